/*
 * Resolves the tool's data folder, or a given folder, to an absolute native path with a trailing
 * separator.
 */
#include "model/para/ToolDataFolder.h"

#include "core/File.h"
#include "core/ProgramFolder.h"
#include "model/records/StdRemarks.h"

#include <QDir>

namespace model {

QString ToolDataFolder()
{
    return ResolveToolFolder(QString());
}

QString ResolveToolFolder(const QString &folder)
{
    // nativePath runs before the relative test, so the test checks the converted form.
    QString resolved = core::nativePath(folder.isEmpty() ? VELKOR_Data::Get_ImportFolder() : folder);
    if (QDir::isRelativePath(resolved))
        resolved = core::programFolder() + resolved;
    return zPBFile().AddFolderYen(resolved);
}

} // namespace model
