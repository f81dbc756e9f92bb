/*
 * Tests the print dialog dlg印刷 and the preview dialog dlgプレビュー on a two-floor project. Messages,
 * file dialogs, printer output and desktop opening are routed into recorders, so each test can
 * check what would have been said, asked, printed or opened. Settings go to Velkor3.ini in a
 * temporary program folder, so each test starts with no stored settings and sees the dialog's
 * defaults. SetUp builds the data, installs a writer for every report kind and swaps in the
 * desktop opener. TearDown undoes each of these, along with the modal hooks, so nothing carries
 * into the next test. The tests cover stored defaults and geometry, the tick rules of the beam and
 * opening grid, the Ctrl+F3 service view, printing and previewing, PDF paths, a failing writer and
 * CSV export.
 */
#include "core/Text.h"
#include "outputwindows/PagePreview.h"
#include "outputwindows/PreviewDialog.h"
#include "outputwindows/PrintDialog.h"
#include "outputwindows/PrinterOutput.h"

#include "beams/GirderListGrid.h"
#include "controls/OutlineGrid.h"
#include "controls/Twips.h"
#include "core/Ini.h"
#include "core/ProgramFolder.h"
#include "core/ShellEx.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "state/FileDialogs.h"
#include "state/Globals.h"
#include "state/MessageSink.h"
#include "support/WidgetApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using core::q;

// A writer that draws one page naming the beams it was given.
void sampleWriter(print::PrintSurface &s, const print::ReportRequest &r)
{
    // Each kind renders exactly one page, which the print and preview checks count on; the
    // paragraph shows how many beams the request carried.
    s.StartDoc();
    s.Paragraph(QStringLiteral("beams %1").arg(r.GirderIds.size()));
    s.EndDoc();
}

// A project of two floors with two beams each, every beam with two openings;
// writers for every kind; a fresh program folder; recorded messages, file
// dialogs, printer and desktop.
class PrintDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::widgetApp();
        // Pointing the program folder at the temporary directory keeps ini and CSV writes inside
        // it and out of other tests.
        core::setProgramFolder(folder.path());
        state::ResetGlobals();
        modDummy::Make_NewData(store);
        FloorRecord f1;
        store.Get_Floor(1, f1, true);
        GirderRecord g;
        store.Get_Girder(f1.GirderIDs.front(), g);
        SleeveRecord s;
        store.Get_Sleeve(g.SleeveIDs.front(), s);
        // The copy's ID is cleared before it is added, as for each copy below; it lies 1000
        // further along the same beam.
        s.SleeveID = 0;
        s.Position += 1000;
        store.Add_Sleeve(s);
        GirderRecord g2 = g;
        g2.GirderID = 0;
        g2.SleeveIDs.clear();
        g2.GirderMark = q("G2");
        // G2 keeps the first beam's floor and G3 moves to floor 2, so floor 1 has two beams and
        // floor 2 has one.
        store.Add_Girder(g2);
        FloorRecord f2 = f1;
        f2.FloorID = 0;
        f2.GirderIDs.clear();
        f2.FloorName = q("2F");
        const qint32 floor2 = store.Add_Floor(f2);
        GirderRecord g3 = g2;
        g3.GirderID = 0;
        g3.FloorID = floor2;
        g3.GirderMark = q("G3");
        store.Add_Girder(g3);
        // Every floor is marked for printing and numbered in order, so both floors appear in the
        // dialog's floor list.
        for (qint32 i = 1; i <= store.Get_FloorCount(); ++i) {
            FloorRecord f;
            store.Get_Floor(i, f, true);
            f.PrintFlag = 1;
            f.OrderNo = i;
            store.Edit_Floor(f, false);
        }
        // Cleared so the tests can show that the dialog's tick edits never mark the project as
        // changed.
        store.Set_DataChanged(false);
        for (int k = 1; k <= print::kReportKinds; ++k)
            print::InstallReportWriter(print::ReportKind(k), sampleWriter);
        // Each file handed to the desktop is recorded and reported as opened; the previous opener
        // is put back in TearDown.
        previousOpener = zPBShellEx::setDesktopOpener([this](const QString &file, const QString &) {
            opened << file;
            return true;
        });
    }
    void TearDown() override
    {
        print::ClearReportWriters();
        // The hooks are lambdas capturing a finished test's locals by reference, so they must not
        // outlive it.
        dlg印刷::modalHook() = nullptr;
        dlgプレビュー::modalHook() = nullptr;
        zPBShellEx::setDesktopOpener(previousOpener);
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }

    // The dialog's grid row of a beam or an opening.
    static int beamRow(const OutlineGrid &grid, qint32 id) { return modMain::FindGirderRow(grid, id); }
    static int sleeveRow(const OutlineGrid &grid, qint32 id) { return modMain::FindSleeveRow(grid, id); }
    // A user's click on a row's tick.
    static void tick(OutlineGrid &grid, int row, bool on)
    {
        // The check state is set through the grid's model on column 1, the tick column, so the
        // dialog reacts as it would to a click.
        grid.model()->setData(grid.model()->index(row, 1), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    GirderRecord girder(qint32 id) const
    {
        GirderRecord g;
        store.Get_Girder(id, g);
        return g;
    }
    SleeveRecord sleeve(qint32 id) const
    {
        SleeveRecord s;
        store.Get_Sleeve(id, s);
        return s;
    }
    void writeSetting(const char *key, const char *value)
    {
        zPBIni ini;
        ini.setPrpFileName(q("Velkor3.ini"));
        ini.setPrpSecName(q("dlg印刷"));
        // Written before a dialog is constructed, so that dialog reads the value as stored.
        ini.Write_Value(q(key), q(value));
    }

    QTemporaryDir folder;
    clsVELKORData store;
    state::RecordingMessageSink messages;
    // Each scoped member is declared after its recorder, so it is destroyed first and the recorder
    // outlives the redirection.
    state::ScopedMessageSink useMessages{messages};
    state::RecordingFileDialogs files;
    state::ScopedFileDialogs useFiles{files};
    outputwindows::RecordingPrinterOutput printer;
    outputwindows::ScopedPrinterOutput usePrinter{printer};
    QStringList opened;
    zPBShellEx::DesktopOpener previousOpener;
};

} // namespace

TEST_F(PrintDialog, FirstOpeningTakesTheDefaultsAndClosingStoresThem)
{
    {
        // Closed and destroyed inside its own block, so the stored settings are on disk before the
        // file is read.
        dlg印刷 dialog(nullptr, 1, store);
        for (const char *name : {"chkColor", "chkHeader", "chkFooter", "chkPage", "chkSekkei"})
            EXPECT_TRUE(dialog.findChild<QCheckBox *>(q(name))->isChecked()) << name;
        EXPECT_EQ(dialog.findChild<QLineEdit *>(q("txtPage"))->text(), q("1"));
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(q("optStyle(2)"))->isChecked());
        EXPECT_EQ(dialog.findChild<QComboBox *>(q("cbo数量表集計"))->currentIndex(), 0);
        EXPECT_EQ(dialog.findChild<QComboBox *>(q("cbo選定表出力"))->currentIndex(), 0);
        EXPECT_EQ(dialog.selectedKind(), int(print::ReportKind::Quantity));
        dialog.findChild<QCheckBox *>(q("chkColor"))->setChecked(false);
        dialog.findChild<QLineEdit *>(q("txtPage"))->setText(q("5"));
        dialog.reject();
    }
    QFile ini(folder.filePath(q("Velkor3.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // Flags are stored as quoted "True"/"False" and numbers bare; even a rejected dialog stores
    // what was changed.
    EXPECT_TRUE(text.contains("ColorPrint=\"False\"")) << text.constData();
    EXPECT_TRUE(text.contains("HeaderPrint=\"True\""));
    EXPECT_TRUE(text.contains("StartPageNo=5"));
    EXPECT_TRUE(text.contains("PrintMode=2"));

    // Mode 2 reads the stored colour flag, offers the install-range kind and hides the design
    // checkbox and the style frame.
    dlg印刷 zone(nullptr, 2, store);
    EXPECT_FALSE(zone.findChild<QCheckBox *>(q("chkColor"))->isChecked());
    EXPECT_TRUE(zone.findChild<QRadioButton *>(q("optStyle2(0)"))->isChecked());
    EXPECT_EQ(zone.selectedKind(), int(print::ReportKind::InstallRange));
    EXPECT_TRUE(zone.findChild<QCheckBox *>(q("chkSekkei"))->isHidden());
    EXPECT_TRUE(zone.findChild<QGroupBox *>(q("fraStyle"))->isHidden());
}

// Opened and closed again and again, the dialog keeps its place.
TEST_F(PrintDialog, ReopensWhereItWasClosed)
{
    QList<QRect> frames;
    for (int i = 0; i < 3; ++i) {
        dlg印刷 dialog(nullptr, 1, store);
        dialog.show();
        // Processing events lets the shown window get its final frame before it is measured.
        QCoreApplication::processEvents();
        frames << dialog.frameGeometry();
        dialog.reject();
    }
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(PrintDialog, TicksWriteTheFlagsAndFollowTheRules)
{
    writeSetting("PrintMode", "0"); // the individual style lists the openings
    dlg印刷 dialog(nullptr, 1, store);
    auto *grid = dialog.findChild<OutlineGrid *>(q("grdGirList"));
    FloorRecord f1;
    store.Get_Floor(1, f1, true);
    const qint32 beam = f1.GirderIDs.front();
    const qint32 opening = girder(beam).SleeveIDs.front();
    const qint32 other = girder(beam).SleeveIDs.back();

    // Unticking a beam leaves its openings.
    tick(*grid, beamRow(*grid, beam), false);
    // The beam's flag is written to the project at once, and its openings keep their ticks and
    // NoPrint values.
    EXPECT_EQ(girder(beam).PrintFlag, 0);
    EXPECT_EQ(sleeve(opening).NoPrint, 0);
    EXPECT_TRUE(grid->cellChecked(sleeveRow(*grid, opening), 1));
    EXPECT_FALSE(dialog.Get_PrintGirderList().contains(beam));

    // Ticking an opening of an unticked beam ticks the beam; unticking it
    // again leaves the beam ticked.
    tick(*grid, sleeveRow(*grid, other), false);
    EXPECT_EQ(sleeve(other).NoPrint, 1);
    tick(*grid, sleeveRow(*grid, other), true);
    EXPECT_EQ(sleeve(other).NoPrint, 0);
    EXPECT_EQ(girder(beam).PrintFlag, 1);
    EXPECT_TRUE(grid->cellChecked(beamRow(*grid, beam), 1));
    tick(*grid, sleeveRow(*grid, other), false);
    EXPECT_EQ(girder(beam).PrintFlag, 1);

    // Only the tick column edits.
    bool cancel = false;
    emit grid->beforeEdit(beamRow(*grid, beam), 6, cancel);
    EXPECT_TRUE(cancel);

    // An unticked floor gives no beam, whatever its beams' flags.
    auto *floors = dialog.findChild<QListWidget *>(q("lstFloor"));
    ASSERT_EQ(floors->count(), 2);
    // Floor 1 holds two beams and floor 2 one, all ticked, so unchecking floor 1 drops the list
    // from 3 to 1.
    EXPECT_EQ(dialog.Get_PrintGirderList().size(), 3);
    floors->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.Get_PrintGirderList().size(), 1);
    floors->item(0)->setCheckState(Qt::Checked);

    // Select all and the popup's tools write every row; other floors and back
    // show the stored ticks.
    dialog.cmdSelect_Click(1);
    EXPECT_EQ(girder(beam).PrintFlag, 0);
    EXPECT_EQ(sleeve(opening).NoPrint, 1);
    grid->selectRow(sleeveRow(*grid, opening));
    dialog.tbrMain_ToolClick(q("P1Select"));
    EXPECT_EQ(sleeve(opening).NoPrint, 0);
    floors->setCurrentRow(1);
    // Leaving the floor and coming back rebuilds the grid from the stored flags, so the ticks
    // shown are those the tools wrote.
    floors->setCurrentRow(0);
    EXPECT_FALSE(grid->cellChecked(beamRow(*grid, beam), 1));
    EXPECT_TRUE(grid->cellChecked(sleeveRow(*grid, opening), 1));
    EXPECT_FALSE(grid->cellChecked(sleeveRow(*grid, other), 1));

    // Another style hides the opening rows.
    dialog.findChild<QRadioButton *>(q("optStyle(1)"))->setChecked(true);
    // Either outcome is accepted: a hidden row, or a row lookup that returns 0.
    EXPECT_TRUE(grid->isRowHidden(sleeveRow(*grid, opening)) || sleeveRow(*grid, opening) == 0);
    EXPECT_FALSE(store.Get_DataChanged());
}

TEST_F(PrintDialog, ServiceViewOpensOnceByCtrlF3Only)
{
    dlg印刷 dialog(nullptr, 1, store);
    auto *option = dialog.findChild<QRadioButton *>(q("optStyle(0)"));
    auto *quantity = dialog.findChild<QRadioButton *>(q("optStyle(2)"));
    const int y0 = option->y();
    const int yQuantity = quantity->y();
    // Ctrl+Shift+F3 does nothing; Ctrl+F3 turns the view on, and a second press leaves it on
    // instead of turning it off.
    dialog.Form_KeyDown(Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(dialog.serviceView());
    dialog.Form_KeyDown(Qt::Key_F3, Qt::ControlModifier);
    dialog.Form_KeyDown(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_TRUE(dialog.serviceView());
    // Opening the view moves the first style option down 300 twips, leaves the quantity option in
    // place, shows the CSV button and sets the settings frame to 1155 twips.
    EXPECT_EQ(option->y(), y0 + controls::toPixels(300));
    EXPECT_EQ(quantity->y(), yQuantity);
    EXPECT_FALSE(dialog.findChild<QWidget *>(q("cmdCSV"))->isHidden());
    EXPECT_EQ(dialog.findChild<QGroupBox *>(q("fraPrintSetting"))->height(), controls::toPixels(1155));
}

TEST_F(PrintDialog, PrintAndPreviewRenderTheChosenKindForTheTickedBeams)
{
    print::ReportRequest seen;
    print::InstallReportWriter(print::ReportKind::Quantity, [&](print::PrintSurface &s, const print::ReportRequest &r) {
        seen = r;
        sampleWriter(s, r);
    });
    dlg印刷 dialog(nullptr, 1, store);
    // Printing sends one document of one page, and the writer receives exactly the ticked beams.
    dialog.cmdPrint_Click();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].size(), 1);
    EXPECT_EQ(seen.GirderIds, dialog.Get_PrintGirderList());
    EXPECT_FALSE(seen.MakerFlag);

    int shown = 0;
    // The hook runs where the modal preview would; printing from inside it adds a second printed
    // document.
    dlgプレビュー::modalHook() = [&](dlgプレビュー &preview) {
        ++shown;
        EXPECT_EQ(preview.kind(), print::ReportKind::Quantity);
        EXPECT_EQ(preview.preview().pages().size(), 1);
        preview.cmdPrint_Click();
    };
    dialog.cmdPreview_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(printer.printed.size(), 2);
}

// Enter in the page box of the preview's bar goes to the page; it does not
// print. The print button lies over the bar clear of its controls.
TEST_F(PrintDialog, PreviewBarTakesEnterAndLeavesThePrintButtonFree)
{
    print::InstallReportWriter(print::ReportKind::Batch, [](print::PrintSurface &s, const print::ReportRequest &) {
        s.StartDoc();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                s.NewPage();
            s.Paragraph(QString::number(page));
        }
        s.EndDoc();
    });
    print::ReportRequest request;
    request.Store = &store;
    int shown = 0;
    dlgプレビュー::modalHook() = [&](dlgプレビュー &preview) {
        preview.show();
        auto *box = preview.findChild<QLineEdit *>(q("pageNumber"));
        box->setText(q("3"));
        QTest::keyClick(box, Qt::Key_Return);
        // Return in the page box moves to page 3 and prints nothing.
        shown = preview.previewControl().currentPage();
        const QRect button = preview.findChild<QPushButton *>(q("cmdPrint"))->geometry();
        QToolBar *bar = preview.previewControl().bar();
        // The button's centre lies inside the bar, yet no visible tool button, page box or zoom
        // box overlaps it.
        EXPECT_TRUE(QRect(bar->mapTo(&preview, QPoint()), bar->size()).contains(button.center()));
        QList<QWidget *> controls;
        for (QWidget *w : bar->findChildren<QToolButton *>())
            controls << w;
        controls << box << preview.findChild<QComboBox *>(q("zoomFactor"));
        for (QWidget *w : controls)
            EXPECT_FALSE(w->isVisible() && QRect(w->mapTo(&preview, QPoint()), w->size()).intersects(button))
                << w->objectName().toStdString();
    };
    dlgプレビュー::Preview_BatchStyle(nullptr, request);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(printer.printed.isEmpty());
}

TEST_F(PrintDialog, PdfExportRemembersFolderAndNamePerKind)
{
    QTemporaryDir chosen;
    const QString target = chosen.filePath(q("数量.pdf"));
    // Each answer is a path and a result; once the list is used up, later save dialogs count as
    // cancelled.
    files.answers = {{target, 1}};
    print::ReportRequest request;
    request.Store = &store;
    dlgプレビュー::modalHook() = [](dlgプレビュー &preview) { preview.cmdPDF_Click(); };
    dlgプレビュー::Preview_QuantityTable(nullptr, request);
    ASSERT_EQ(files.asked.size(), 1);
    // The first proposal is the program folder plus the kind's own default name, with a filter in
    // "description|pattern|" form.
    EXPECT_EQ(files.asked[0].preset, core::programFolder() + q("ベルコール数量表.pdf"));
    EXPECT_EQ(files.asked[0].text, q("PDFファイル(*.PDF)|*.PDF|"));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(messages.texts(), QStringList{q("「数量.pdf」のPDF出力が完了しました")});
    EXPECT_EQ(opened, QStringList{target});

    // The next export of the kind proposes the chosen path, another kind the
    // chosen folder with its own name; a cancelled dialog writes nothing.
    dlgプレビュー::Preview_QuantityTable(nullptr, request);
    EXPECT_EQ(files.asked[1].preset, target);
    dlgプレビュー::Preview_BatchStyle(nullptr, request);
    EXPECT_EQ(files.asked[2].preset, chosen.path() + q("/一括スタイル(選定表形式).pdf"));
    // The two later dialogs found no answer left and were cancelled, so no new message appears.
    EXPECT_EQ(messages.messages.size(), 1);

    // A folder that is not there: the error is said, with its cause.
    files.answers = {{chosen.filePath(q("no/such/x.pdf")), 1}};
    dlgプレビュー::Preview_BatchStyle(nullptr, request);
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_TRUE(messages.texts().back().startsWith(q("「x.pdf」のPDF出力でエラーが起きました\n\nエラー内容=")))
        << messages.texts().back().toStdString();
    EXPECT_EQ(messages.messages.back().icon, state::MessageIcon::Critical);
}

TEST_F(PrintDialog, AFailingWriterIsStoppedAndSaid)
{
    print::InstallReportWriter(print::ReportKind::Batch, [](print::PrintSurface &s, const print::ReportRequest &) {
        s.StartDoc();
        s.Paragraph(q("half"));
        // The writer throws after starting a document and drawing a paragraph.
        throw std::runtime_error("broken");
    });
    print::PrintSurface surface;
    print::ReportRequest request;
    // The failure is caught inside RenderReport, which returns false and keeps none of the
    // half-drawn pages.
    EXPECT_FALSE(print::RenderReport(print::ReportKind::Batch, surface, request));
    EXPECT_TRUE(surface.pages().isEmpty());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(q("broken")));
    EXPECT_FALSE(store.Get_DataChanged());
}

TEST_F(PrintDialog, ServiceViewCsvFilesAreWrittenOpenedOrRefused)
{
    print::InstallQuantityCollector([](print::PrintSurface &, const print::ReportRequest &) {
        // One header row, a 150-diameter row and a total row; diameter 0 marks rows that are not
        // ring sizes.
        return QVector<print::QuantityRow>{
            {0, {q("型式"), q("1F"), q("計")}}, {150, {q("150S"), q("1"), q("1")}}, {0, {q("計"), q("1"), q("1")}}};
    });
    dlg印刷 dialog(nullptr, 1, store);
    dialog.Write_QuantityCsv();
    const QString quantity = core::programFile(q("数量表.csv"));
    EXPECT_EQ(opened, QStringList{quantity});
    QFile file(quantity);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each field is quoted and lines end in CR LF; the file, in the program folder, is handed to
    // the desktop.
    EXPECT_TRUE(file.readAll().contains("\r\n\"150S\",\"1\",\"1\"\r\n"));
    file.close();

    // A cancelled save dialog keeps the path and writes nothing.
    const QString kept = gstrTotalsCsvPath;
    // No answer is queued, so the save dialog is cancelled, and it had proposed the remembered
    // path.
    dialog.Write_TotalsCsv();
    EXPECT_EQ(gstrTotalsCsvPath, kept);
    EXPECT_EQ(files.asked.back().preset, kept);
    EXPECT_EQ(files.asked.back().text, q("集計用CSVファイル(*.CSV)|*.CSV|"));

    // A path that cannot be written is said with its name, and nothing is opened.
    const QString bad = folder.filePath(q("none/集計.csv"));
    files.answers = {{bad, 1}};
    dialog.Write_TotalsCsv();
    // The chosen path is remembered even though writing to it fails, the message names it, and
    // nothing new is opened.
    EXPECT_EQ(gstrTotalsCsvPath, bad);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(bad));
    EXPECT_EQ(opened.size(), 1);

    const QString good = folder.filePath(q("集計.csv"));
    files.answers = {{good, 1}};
    dialog.Write_TotalsCsv();
    EXPECT_EQ(opened.last(), good);
}
