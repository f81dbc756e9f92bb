#include "shell/ProjectFiles.h"

#include "core/Avel.h"
#include "core/ProgramFolder.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "model/file/ProjectFileForm.h"
#include "state/FileDialogs.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QCoreApplication>
#include <QFile>

namespace modMain {

bool PassesVersionGate(qint32 formatVersion, qint32 dbVersionAtSave)
{
    return formatVersion >= 1222 && dbVersionAtSave >= glngDBVersion;
}

QString ProjectFileFilter()
{
    return gstrProductName + QStringLiteral("工法検討システムファイル(*.KDX)|*.KDX|");
}

bool Save_ProjectFile(bool saveMode)
{
    if (!gclsVelkorData)
        return false;
    QString target = gstrProjectFilePath;
    int kind = gintFileKind;
    if (target.isEmpty() || !saveMode) {
        const state::FileChoice choice = state::fileDialogs().save(
            gstrProductName + QStringLiteral("工法検討システムファイルを保存"), ProjectFileFilter());
        if (choice.path.isEmpty())
            return false;
        target = choice.path;
        kind = choice.filter == 1 ? 1 : 0;
    }

    const QString work = core::programFolder() + QStringLiteral("Backup.dat");
    const QString complemented = core::programFolder() + QStringLiteral("Backup.dat2");
    // Until the target holds the new file, the project counts as unsaved.
    const auto fail = [](const QString &why) {
        gclsVelkorData->Set_DataChanged(true);
        MsgError(why);
        return false;
    };
    if (gclsVelkorData->Write_DataFile(work, glngDBVersion) != 0)
        return fail(QStringLiteral("作業ファイル（Backup.dat）を書き込めませんでした。"
                                   "保存できない文字が含まれているか、プログラムフォルダに書き込めません。"));
    modAvel::KillFileSafe(complemented);
    QCoreApplication::processEvents();
    if (!model::ProjectFileForm::complementFile(work, complemented))
        return fail(QStringLiteral("作業ファイル（Backup.dat2）を書き込めませんでした。"));
    QCoreApplication::processEvents();
    if (!modAvel::CopyFileSafe(complemented, target))
        return fail(QStringLiteral("ファイルを保存できませんでした。\n") + target);
    QCoreApplication::processEvents();
    modAvel::KillFileSafe(work);
    gstrProjectFilePath = target;
    gintFileKind = kind;
    return true;
}

} // namespace modMain
