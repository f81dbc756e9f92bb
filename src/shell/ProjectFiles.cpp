/*
 * Serves the project-file commands: the version gate for loaded files, the optional CSV read and
 * write pair installed at run time, the dialog filter built from it, and the save. The CSV pair
 * lives in one function-local static, so InstallProjectCsvRoad replaces it for every later filter
 * and save. Saving picks a target and a kind. CSV kinds then go through the installed writer;
 * anything else is written to work files that are copied over the target. Any failure restores the
 * unsaved-edits mark the save found.
 */
#include "shell/ProjectFiles.h"

#include "core/Avel.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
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
    // Both conditions must hold. Format 1222 with a saved database version equal to glngDBVersion
    // passes; format 1221 fails whatever the database.
    return formatVersion >= 1222 && dbVersionAtSave >= glngDBVersion;
}

namespace {

ProjectCsvRoad &road()
{
    // One instance for the process, created on first use.
    static ProjectCsvRoad installed;
    return installed;
}

} // namespace

void InstallProjectCsvRoad(ProjectCsvRoad installed)
{
    road() = std::move(installed);
}

const ProjectCsvRoad &projectCsvRoad()
{
    return road();
}

QString ProjectFileFilter(bool serviceMode)
{
    QString filter = gstrProductName + QStringLiteral("工法検討システムファイル(*.KDX)|*.KDX|");
    // The CSV entry appears only when both read and write are installed.
    if (serviceMode && road().read && road().write)
        filter += gstrProductName + QStringLiteral("工法検討システムCSVファイル(*.CSV)|*.CSV *.csv|");
    return filter;
}

bool Save_ProjectFile(bool saveMode, bool serviceMode)
{
    if (!gclsVelkorData)
        return false;
    QString target = gstrProjectFilePath;
    int kind = gintFileKind;
    // A refused save changes nothing: the mark of unsaved edits neither.
    const bool changed = gclsVelkorData->Get_DataChanged();
    if (target.isEmpty() || !saveMode) {
        const state::FileChoice choice = state::fileDialogs().save(
            gstrProductName + QStringLiteral("工法検討システムファイルを保存"), ProjectFileFilter(serviceMode));
        if (choice.path.isEmpty())
            return false;
        target = choice.path;
        // Filter 1 gives kind 1, filter 2 gives kind 4 (the long CSV), and any other gives 0.
        kind = choice.filter == 1 ? 1 : choice.filter == 2 ? 4 : 0;
    }

    // A CSV kind with no installed writer falls through to the KDX path.
    if (IsProjectCsvKind(kind) && road().write) {
        if (!road().write(*gclsVelkorData, target, kind)) {
            gclsVelkorData->Set_DataChanged(changed);
            MsgError(QStringLiteral("ファイルを保存できませんでした。\n") + target + QStringLiteral("\n")
                     + core::TextFile::lastError());
            return false;
        }
        gclsVelkorData->Set_DataChanged(false);
        gstrProjectFilePath = target;
        gintFileKind = kind;
        return true;
    }

    // Work files of this instance only: another instance saving at the same
    // moment has its own.
    const QString work = core::workFile(QStringLiteral("Backup.dat"));
    const QString complemented = core::workFile(QStringLiteral("Backup.dat2"));
    const auto removeWorkFiles = [&] {
        modAvel::KillFileSafe(work);
        modAvel::KillFileSafe(complemented);
    };
    const auto fail = [&](const QString &what, const QString &file) {
        // The cause is read before the work files are removed.
        const QString cause = core::TextFile::lastError();
        removeWorkFiles();
        gclsVelkorData->Set_DataChanged(changed);
        MsgError(what + QStringLiteral("\n") + file + QStringLiteral("\n") + cause);
        return false;
    };
    if (gclsVelkorData->Write_DataFile(work, glngDBVersion) != 0)
        return fail(QStringLiteral("作業ファイルを書き込めませんでした。"), work);
    QCoreApplication::processEvents();
    if (!model::ProjectFileForm::complementFile(work, complemented))
        return fail(QStringLiteral("作業ファイルを書き込めませんでした。"), complemented);
    QCoreApplication::processEvents();
    // The file copied over the target is the complemented one, never the raw work file.
    if (!modAvel::CopyFileSafe(complemented, target))
        return fail(QStringLiteral("ファイルを保存できませんでした。"), target);
    QCoreApplication::processEvents();
    removeWorkFiles();
    gstrProjectFilePath = target;
    gintFileKind = kind;
    return true;
}

} // namespace modMain
