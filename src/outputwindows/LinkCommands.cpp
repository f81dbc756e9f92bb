/*
 * Wires the data-link CSV import and export into the main window, with gstrLinkCsvPath and
 * gclsVelkorData as the state they share. Export runs Save_bSJCsv, which picks a path, then
 * Write_bSJCsv, which writes every beam from Get_AllGirderList at the version from
 * Get_LinkExportVer. Import runs ImportLinkCsv in a fixed order: resolve a path, prepare the sizes
 * once, then loop through the settings window, a fresh read and the check window. Only when
 * Import_LinkCsv has returned a new store does it replace the loaded project. InstallLinkCommands
 * registers the read and write commands and the print dialog's export callback.
 */
#include "outputwindows/LinkCommands.h"

#include "core/ShellEx.h"
#include "core/Text.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkExport.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "outputwindows/LinkDialogs.h"
#include "outputwindows/PrintDialog.h"
#include "shell/MainWindow.h"
#include "state/FileDialogs.h"
#include "state/Globals.h"
#include "state/MessageSink.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QFileInfo>

namespace {

using core::q;

// The hourglass for as long as a long step runs.
struct WaitCursor
{
    // As a scope guard its destructor restores the cursor on every exit from the block, an
    // exception included, so a failed step never leaves the hourglass showing.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString captionOf(const QString &path)
{
    // For example "/data/beams.CSV" gives "beams.CSV - " followed by gstrSystemName.
    return QFileInfo(path).fileName() + q(" - ") + gstrSystemName;
}

} // namespace

namespace modMain {

IdList Get_AllGirderList(const clsVELKORData &store)
{
    IdList ids;
    for (const FloorRecord &floor : FloorsInTabOrder(store)) {
        for (const qint32 id : floor.GirderIDs) {
            GirderRecord g;
            // The record is only a probe and is thrown away; an id the store no longer resolves is
            // left out rather than exported empty, while an id listed twice is kept twice.
            if (store.Get_Girder(id, g))
                ids << id;
        }
    }
    return ids;
}

double Get_LinkExportVer(const clsVELKORData &store)
{
    // A project that did not come from a data link exports at 2.0.
    return store.Get_LinkFlag() ? store.Get_LinkVer() : 2.0;
}

bool Write_bSJCsv(const QString &path)
{
    // Needs a loaded project; Save_bSJCsv checks that before it calls this.
    const clsVELKORData &store = *gclsVelkorData;
    QString written;
    // The name reported back in written is not used here, since path already names the file.
    return modPrint::Write_LinkCsvFile(store, Get_LinkExportVer(store), Get_AllGirderList(store), path, written);
}

bool Save_bSJCsv(bool mode)
{
    if (!gclsVelkorData)
        return false;
    // ID_CSV_Write passes false, so it always asks; only a true mode with a remembered path saves
    // without a dialog.
    if (gstrLinkCsvPath.isEmpty() || !mode) {
        const state::FileChoice choice = state::fileDialogs().save(
            gstrProductName + q("工法検討システムファイルを保存"), q("bSJ仕様のCSVファイル(*.CSV)|*.CSV|"));
        if (choice.path.isEmpty())
            return false;
        // The path is remembered only once a file is chosen; a cancelled dialog keeps the previous
        // one.
        gstrLinkCsvPath = choice.path;
    }
    bool written = false;
    try {
        WaitCursor wait;
        written = Write_bSJCsv(gstrLinkCsvPath);
    } catch (const std::exception &e) {
        MsgError(q("ファイルを保存できませんでした。\n") + gstrLinkCsvPath + q("\n") + QString::fromUtf8(e.what()));
        return false;
    }
    if (!written) {
        MsgError(q("ファイルを保存できませんでした。\n") + gstrLinkCsvPath);
        return false;
    }
    // The modified flag is cleared only after a successful write, so a failed save still counts as
    // unsaved.
    gclsVelkorData->Set_DataChanged(false);
    return true;
}

} // namespace modMain

namespace outputwindows {

int ImportLinkCsv(frmMain &window, const QString &path, bool &cancel)
{
    // Reset first, so every return except a cancelled settings window reports false.
    cancel = false;
    if (!path.isEmpty()) {
        // Surrounding quotes are dropped, e.g. "\"/data/a b.CSV\"" becomes /data/a b.CSV.
        gstrLinkCsvPath = QString(path).remove(QLatin1Char('"'));
    } else {
        gstrLinkCsvPath = state::fileDialogs()
                              .open(gstrProductName + q("工法検討システムファイルを開く"),
                                    q("bSJ仕様CSVファイル(*.CSV)|*.CSV|"))
                              .path;
    }
    // A missing file or a directory ends the import with 1, and cancel stays false; the global
    // path already holds the rejected value.
    if (gstrLinkCsvPath.isEmpty() || !QFileInfo(gstrLinkCsvPath).isFile())
        return 1;
    // Every reading of this import, and the import itself, share them.
    const QVector<double> sizes = modMain::Prepare_LinkImport();
    // Each pass re-asks the settings and re-reads the file with the same sizes; only a confirmed
    // check leaves the loop.
    for (;;) {
        const std::optional<modMain::LinkImportSettings> settings = dlgCSVImport_Setting::ShowOver(&window);
        if (!settings) {
            cancel = true;
            return 1;
        }
        modMain::LinkCsvData data;
        try {
            WaitCursor wait;
            data = modMain::Read_LinkCsv(gstrLinkCsvPath, sizes);
        } catch (const std::exception &e) {
            modMain::MsgError(q("ファイルを読み込めませんでした。\n") + gstrLinkCsvPath + q("\n")
                              + QString::fromUtf8(e.what()));
            return 1;
        }
        // Closing the check window also leaves its result at 2, so it leads back to the settings
        // as well.
        if (dlgCSVImport_Check::pmtd_CallMain(&window, data) == 2)
            continue;

        // The new project is built apart: the one in force stays until it is done.
        std::unique_ptr<clsVELKORData> store;
        qint32 version = 0;
        try {
            WaitCursor wait;
            store = modMain::Import_LinkCsv(version, *settings, data);
        } catch (const std::exception &e) {
            modMain::MsgError(q("インポートできませんでした。\n") + QString::fromUtf8(e.what()));
            return 1;
        }
        // Undo is reset before the new store is taken, so no undo step reaches back into the old
        // project.
        window.ResetUndo();
        window.AcceptLoadedProject(std::move(store), version);
        // No project file goes with the imported data; the caption names the CSV file instead.
        gstrProjectFilePath.clear();
        window.setWindowTitle(captionOf(gstrLinkCsvPath));
        return 0;
    }
}

void InstallLinkCommands(frmMain &window)
{
    window.setCommand(q("ID_CSV_Read"), [&window] {
        if (gclsVelkorData->Get_DataChanged()
            && modMain::MsgYesNo(q("データが保存されていません。ファイルを開いてよろしいですか？\r\n"
                                   "（「はい」を選んだ場合、保存されていない現在のデータは失われます。）"))
                   == vbNo)
            return;
        // Cleared before showing, because only the disclaimer's buttons set it; closing the window
        // any other way counts as a refusal.
        gblnTermsAccepted = 0;
        dlgCSVStart::ShowOver(&window);
        if (gblnTermsAccepted == 0)
            return;
        bool cancel = false;
        // Only an import that happened leaves the banner and an unmodified project.
        if (ImportLinkCsv(window, QString(), cancel) != 0)
            return;
        gclsVelkorData->Set_DataChanged(false);
        window.ShowCsvBanner(true);
    });
    window.setCommand(q("ID_CSV_Write"), [&window] {
        // The reminder only informs: the save below runs whatever the answer.
        if (modMain::MsgYesNo(q("設計者様に設計条件を確認してもらいましたか？")) == vbNo)
            state::ShowMessage(gstrSystemName,
                               q("チェックシートを出力します。\n設計条件の内容を設計者様に確認してください。\n"
                                 "チェックシート保存後にcsvファイルをエクスポートできます。"),
                               state::MessageIcon::Information, state::MessageButtons::Ok);
        if (modMain::Save_bSJCsv(false))
            window.setWindowTitle(captionOf(gstrLinkCsvPath));
    });
    // The print dialog's export: the ticked beams to the default file, then opened.
    dlg印刷::linkExport() = [](const IdList &ids) {
        if (!gclsVelkorData)
            return;
        QString written;
        bool ok = false;
        try {
            WaitCursor wait;
            // With an empty path the writer picks the file and reports it in written, and that
            // name is the one the error text and the open step use.
            ok = modPrint::Write_LinkCsvFile(*gclsVelkorData, modMain::Get_LinkExportVer(*gclsVelkorData), ids,
                                             QString(), written);
        } catch (const std::exception &e) {
            modMain::MsgError(q("ファイルを保存できませんでした。\n") + QString::fromUtf8(e.what()));
            return;
        }
        if (!ok) {
            modMain::MsgError(q("ファイルを保存できませんでした。\n") + written);
            return;
        }
        // The file is opened only if it exists as a file.
        if (QFileInfo(written).isFile())
            zPBShellEx::ShellExec(0, written, QString(), 1, q("open"));
    };
}

} // namespace outputwindows
