#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core {
namespace {

// Set only by setProgramFolder; empty means "the executable's folder".
QString &overrideFolder()
{
    static QString folder;
    return folder;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (tests, tools) the kernel still knows.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

QString programFolder()
{
    const QString &o = overrideFolder();
    return withSlash(o.isEmpty() ? executableFolder() : o);
}

QString programFile(const QString &name)
{
    return programFolder() + name;
}

QString userFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative value.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return withSlash(base) + QStringLiteral("velkor/");
}

QString writableFolder()
{
    const QString program = programFolder();
    const QFileInfo info(program);
    if (info.isDir() && info.isWritable())
        return program;
    const QString user = userFolder();
    QDir().mkpath(user);
    return user;
}

QString writableFile(const QString &name)
{
    return writableFolder() + name;
}

void setProgramFolder(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace core
