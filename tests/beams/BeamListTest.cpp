/*
 * Tests of the main window's beam list, run through the Shell fixture. Each test attaches the list
 * and adds beams and openings straight to the store with the two helpers. It then rereads the
 * floor and refreshes the grid before it checks cells, colours, row lookups and commands. Prompts
 * are answered through the fixture's messages and dialogs recorders, so Yes/No questions are
 * scripted by queuing answers beforehand. A ring table set by a test is cleared with
 * testsupport::ClearRings before the test ends.
 */
#include "support/WindowFixture.h"

#include "beams/BeamList.h"
#include "beams/GirderListGrid.h"
#include "beams/NGListDialog.h"

#include "catalog/CatalogGlobals.h"
#include "controls/OutlineGrid.h"
#include "controls/Twips.h"
#include "shell/ProjectFiles.h"
#include "shell/ToolRegistry.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>
#include <QScreen>
#include <QTest>

namespace {

// Keeps the BeamList attached by listed(), so tests can call its tab and NG-list handlers
// directly.
class BeamListTest : public Shell
{
protected:
    // The main window with its beam list.
    std::unique_ptr<frmMain> listed()
    {
        auto w = window();
        // The returned list pointer is stored in list for the test body; the window itself goes
        // back to the caller.
        list = beams::AttachBeamList(*w);
        return w;
    }

    // Copies girder record 1 as a template, then gives the copy the floor, the mark, a span of
    // 8000 and no openings before edit applies the test's own changes. Add_Girder's result is used
    // as the new beam's id.
    static qint32 addBeam(qint32 floorId, const char *mark, std::function<void(GirderRecord &)> edit = {})
    {
        GirderRecord g;
        gclsVelkorData->Get_Girder(1, g, true);
        g.FloorID = floorId;
        g.GirderMark = q(mark);
        g.Span = 8000;
        // Without this, the copy would list the template's openings as its own.
        g.SleeveIDs.clear();
        if (edit)
            edit(g);
        return gclsVelkorData->Add_Girder(g);
    }

    // Reads the girder only to take its floor. It then builds an opening at position with diameter
    // 200, height 300 and AutoStress 1, unless edit changes them.
    static qint32 addOpening(qint32 girderId, double position, std::function<void(SleeveRecord &)> edit = {})
    {
        GirderRecord g;
        gclsVelkorData->Get_Girder(girderId, g);
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirderID = girderId;
        s.Position = position;
        s.Diameter = 200;
        s.Height = 300;
        s.AutoStress = 1;
        if (edit)
            edit(s);
        return gclsVelkorData->Add_Sleeve(s);
    }

    beams::BeamList *list = nullptr;
};

// Builds G2 to G4 with different grades, structure, kind and axial flags, plus NG, ringed and
// hand-set openings. It then checks the colours, texts and NG markers the grid gives each row.
TEST_F(BeamListTest, CellsAndColours)
{
    auto w = listed();
    const qint32 floor = w->records().floor().FloorID;
    const qint32 g2 = addBeam(floor, "G2", [](GirderRecord &g) {
        g.FlangeGrade = q("SS400");
        g.WebGrade = q("SN490");
        g.Structure = 2;
        g.Kind = 1;
    });
    // G3 carries both axial flags and G4 only AxialVQ, so the colour table below can tell the two
    // cases apart.
    const qint32 g3 = addBeam(floor, "G3", [](GirderRecord &g) { g.AxialPL = 1; g.AxialVQ = 1; });
    const qint32 g4 = addBeam(floor, "G4", [](GirderRecord &g) { g.AxialVQ = 1; });
    // NG code 3 with a note in NoteText2, code 3 without notes, and code 9 with a note in
    // NoteText1 give the three marker texts checked in the NgCell table.
    const qint32 ngNotes = addOpening(g2, 1000, [](SleeveRecord &s) { s.NGCode = 3; s.NoteText2 = q("1,3"); });
    const qint32 ngPlain = addOpening(g2, 3000, [](SleeveRecord &s) { s.NGCode = 3; });
    const qint32 lhNg = addOpening(g2, 5000, [](SleeveRecord &s) { s.NGCode = 9; s.NoteText1 = q("2"); });
    // AutoStress 0 with a ring set by hand: the row is expected to be grey, with no NG mark and
    // the ring mark in column 7.
    const qint32 hand = addOpening(g3, 1000, [](SleeveRecord &s) {
        s.AutoStress = 0;
        s.RingNo = 9;
        s.RingSize = 200;
        s.RingMark = q("200R");
    });
    // Two ringed openings closer than the pitch rule allows.
    QVector<RingRecord> rings(1);
    RingRecord r200;
    r200.Mark = q("200R");
    r200.TypeCode = 9;
    r200.D = 200;
    r200.D3 = 285;
    rings << r200;
    // The table is a default-constructed first entry followed by the 200R ring, installed as ring
    // table 1.
    gclsVelkor.Set_RingTable(1, rings);
    const auto ringed = [](SleeveRecord &s) {
        s.RingNo = 9;
        s.RingSize = 200;
        s.RingMark = q("200R");
    };
    // Positions 1000 and 1050 put the two ringed openings 50 apart on G4.
    const qint32 near1 = addOpening(g4, 1000, ringed);
    const qint32 near2 = addOpening(g4, 1050, ringed);
    // The floor is reread before the refresh, so the window sees the beams and openings written
    // straight to the store.
    w->records().readFloor(floor);
    w->RefreshGirderList(QString());
    OutlineGrid &grid = *w->girderList();

    const auto beamRow = [&](qint32 id) { return modMain::FindGirderRow(grid, id); };
    const auto sleeveRow = [&](qint32 id) { return modMain::FindSleeveRow(grid, id); };
    struct Colour
    {
        int row;
        QColor colour;
        const char *kept;
    };
    // Beam G1 of the new project sits at row 2, below the two header rows.
    const int g1 = 2;
    // Column 6 shows the row's colour and column 33 holds the kept colour text. For G3 and the
    // hand-set opening the kept text is the same as for white rows, so the shown colour and the
    // kept value are checked separately.
    for (const Colour &c : {Colour{g1, QColor(255, 255, 255), "16777215"},
                            Colour{beamRow(g2), QColor(192, 255, 192), "12648384"},
                            Colour{beamRow(g3), QColor(192, 192, 192), "16777215"},
                            Colour{beamRow(g4), QColor(255, 255, 0), "12648384"},
                            Colour{sleeveRow(hand), QColor(192, 192, 192), "16777215"}}) {
        EXPECT_EQ(grid.cellBackColor(c.row, 6), c.colour) << c.row;
        EXPECT_EQ(grid.text(c.row, 33), q(c.kept)) << c.row;
    }
    EXPECT_EQ(grid.text(beamRow(g2), 9), q("235/325"));
    EXPECT_EQ(grid.text(beamRow(g2), 4), q("SRC造"));
    EXPECT_EQ(grid.text(beamRow(g2), 5), q("小梁(SRC)"));
    // Column 0 numbers a beam with a trailing space ("2 ") and an opening without one ("2"), the
    // opening's number in blue.
    EXPECT_EQ(grid.text(beamRow(g2), 0), q("2 "));
    EXPECT_EQ(grid.text(sleeveRow(ngPlain), 0), q("2"));
    EXPECT_EQ(grid.cellForeColor(sleeveRow(ngPlain), 0), QColor(0, 0, 255));

    struct NgCell
    {
        qint32 id;
        const char *text;
        bool red;
    };
    // Every NG marker in column 14 is expected white on red; the hand-set opening's cell is empty
    // and not red.
    for (const NgCell &c : {NgCell{ngNotes, "NG※1,3", true}, NgCell{ngPlain, "NG", true},
                            NgCell{lhNg, "Lh_NG※2", true}, NgCell{near1, "P_NG↓", true},
                            NgCell{near2, "P_NG↑", true}, NgCell{hand, "", false}}) {
        const int r = sleeveRow(c.id);
        EXPECT_EQ(grid.text(r, 14), q(c.text)) << c.text;
        EXPECT_EQ(grid.cellBackColor(r, 14) == QColor(255, 0, 0), c.red) << c.text;
        if (c.red) {
            EXPECT_EQ(grid.cellForeColor(r, 14), QColor(Qt::white)) << c.text;
        }
    }
    // Column 8 of the hand-set opening is cyan, and column 7 shows a ring mark only where a ring
    // is set.
    EXPECT_EQ(grid.cellBackColor(sleeveRow(hand), 8), QColor(0, 255, 255));
    EXPECT_EQ(grid.text(sleeveRow(hand), 7), q("200R"));
    EXPECT_TRUE(grid.text(sleeveRow(ngPlain), 7).isEmpty());
    testsupport::ClearRings();

    // A beam row rewritten in place keeps its colour and numbers.
    GirderRecord beam;
    gclsVelkorData->Get_Girder(g2, beam);
    beam.GirderMark = q("G2a");
    // The last row index and the renamed record are passed in. The beam's row is then looked up by
    // id, and its mark, colour and number are expected to follow the record.
    modMain::Set_GirListGridRow(*gclsVelkorData, grid, grid.rows() - 1, beam, false, 0, -1, 1);
    EXPECT_EQ(grid.text(beamRow(g2), 6), q("G2a"));
    EXPECT_EQ(grid.cellBackColor(beamRow(g2), 6), QColor(192, 255, 192));
    EXPECT_EQ(grid.text(beamRow(g2), 0), q("2 "));

    // Mode 2: beam rows only, header row 1 hidden.
    w->tools().comboTool(q("cboMode"))->setCurrentIndex(1);
    modMain::Set_GirListGrid(*gclsVelkorData, grid, floor, 2);
    // Two header rows plus G1 to G4 and no opening rows, so FindSleeveRow gives 0 for an opening
    // that is not listed.
    EXPECT_EQ(grid.rows(), 2 + 4);
    EXPECT_TRUE(grid.isRowHidden(1));
    EXPECT_EQ(modMain::FindSleeveRow(grid, ngNotes), 0);
}

TEST_F(BeamListTest, FloorCommandsAndTabs)
{
    auto w = listed();
    QTabBar *tabs = w->floorTabs();
    shell::ToolRegistry &t = w->tools();
    // On a one-floor project both move commands start disabled.
    EXPECT_FALSE(t.enabled(q("cmdFloorLeft")));
    EXPECT_FALSE(t.enabled(q("cmdFloorRight")));

    // Two added floors give three tabs. The last one is selected and named 2FL, its tab data
    // starts with "ID=", and the list's current row is its first beam, G1, at row 2.
    w->tbrMain_ToolClick(q("mnuEditAddFloor"));
    w->tbrMain_ToolClick(q("mnuEditAddFloor"));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), q("2FL"));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(tabs->tabData(2).toString().startsWith(q("ID=")));
    EXPECT_EQ(w->records().girder().GirderMark, q("G1"));
    EXPECT_EQ(w->girderList()->row(), 2);
    EXPECT_TRUE(t.enabled(q("cmdFloorLeft")));
    EXPECT_FALSE(t.enabled(q("cmdFloorRight")));

    // Copy: openings that are NG or without a model get new NG numbers.
    const qint32 source = w->records().floor().FloorID;
    const qint32 beam = w->records().girder().GirderID;
    const qint32 ngId = addOpening(beam, 4000, [](SleeveRecord &s) { s.NGCode = 3; s.NGNo = 7; });
    addOpening(beam, 6000, [](SleeveRecord &s) { s.RingNo = 9; s.RingSize = 200; s.NGNo = 0; });
    w->records().readFloor(source);
    // Cleared so the size check below counts only the dialog the copy asks.
    dialogs.asked.clear();
    w->tbrMain_ToolClick(q("mnuEditCopyFloor"));
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].title, q("階コピー"));
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_NE(w->records().floor().FloorID, source);
    GirderRecord copied;
    gclsVelkorData->Get_Girder(w->records().floor().GirderIDs.front(), copied);
    // Index 0 is the opening the beam already had; indexes 1 and 2 are the copies of the two
    // openings added here, in order.
    ASSERT_EQ(copied.SleeveIDs.size(), 3);
    SleeveRecord ng, ringed, original;
    gclsVelkorData->Get_Sleeve(copied.SleeveIDs[1], ng);
    gclsVelkorData->Get_Sleeve(copied.SleeveIDs[2], ringed);
    gclsVelkorData->Get_Sleeve(ngId, original);
    // The NG copy gets a fresh positive number, while the ringed copy keeps 0.
    EXPECT_GT(ng.NGNo, 0);
    EXPECT_NE(ng.NGNo, original.NGNo);
    EXPECT_EQ(ringed.NGNo, 0);

    // The first tab is never deleted.
    list->ActiveTabsMain_TabClick(0);
    messages.messages.clear();
    w->tbrMain_ToolClick(q("mnuEditDeleteFloor"));
    EXPECT_EQ(messages.texts(), QStringList{q("1番目の階は削除できません")});

    // Nor is floor record 1 (the project's settings) once moved off the first tab.
    FloorRecord first;
    // Floor record 1 is looked up first so its id can be compared after the move right.
    gclsVelkorData->Get_Floor(1, first, true);
    // From tab 0, cmdFloorRight lands on tab 1, which holds floor record 1. Its delete must be
    // refused too, leaving four floors.
    w->tbrMain_ToolClick(q("cmdFloorRight"));
    EXPECT_EQ(w->records().floor().FloorID, first.FloorID);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(tabs->tabData(1).toString(), q("ID=%1").arg(first.FloorID));
    EXPECT_TRUE(t.enabled(q("cmdFloorLeft")));
    messages.messages.clear();
    w->tbrMain_ToolClick(q("mnuEditDeleteFloor"));
    EXPECT_EQ(messages.texts(), QStringList{q("1番目の階は削除できません")});
    EXPECT_EQ(gclsVelkorData->Get_FloorCount(), 4);

    // Another floor goes with Yes, its tab too.
    list->ActiveTabsMain_TabClick(3);
    // Yes is queued for the confirmation that deleting the floor on tab 3 asks.
    messages.answers = {vbYes};
    w->tbrMain_ToolClick(q("mnuEditDeleteFloor"));
    EXPECT_EQ(gclsVelkorData->Get_FloorCount(), 3);
    EXPECT_EQ(tabs->count(), 3);
}

// Column titles, kinds and numbers show whole: the lock column's title, and
// the kind of an SRC beam once the service mode shows it, at the default
// size; the beam numbers of a floor of a hundred beams or more.
TEST_F(BeamListTest, TitlesKindsAndNumbersShowWhole)
{
    auto w = listed();
    OutlineGrid &grid = *w->girderList();
    // The text, drawn in the cell's font within its margins and grid line,
    // is not cut.
    const auto whole = [&grid](int row, int col, QString text = {}) {
        // When no text is passed, the cell's own text is measured.
        if (text.isEmpty())
            text = grid.text(row, col);
        // Uses the cell's font role when it is set, else the grid's font.
        const QVariant cellFont = grid.model()->index(row, col).data(Qt::FontRole);
        const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : grid.font());
        const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
        // elidedText returns the text unchanged only when it fits the width left after both
        // margins and the grid line. A 60-pixel column with margin 3 leaves 60 - 6 - 1 = 53
        // pixels.
        return metrics.elidedText(text, Qt::ElideRight, grid.columnWidth(col) - 2 * margin - 1) == text;
    };
    EXPECT_TRUE(whole(0, 34));
    // Ctrl+F3 is expected to reveal column 5, the kind column.
    w->Form_KeyDown(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_FALSE(grid.isColumnHidden(5));
    // Row 2 is beam G1, and the text is passed so the widest kind is measured even when the cell
    // shows another.
    EXPECT_TRUE(whole(2, 5, q("片持梁(SRC)")));

    const qint32 small = w->records().floor().FloorID;
    // Column 0's width on the small floor, the reference for both the widening and the restore.
    const int given = grid.columnWidth(0);
    w->tbrMain_ToolClick(q("mnuEditAddFloor"));
    const qint32 large = w->records().floor().FloorID;
    // 101 beams plus the floor's first beam make 102, a three-digit number with its trailing
    // space.
    for (int i = 0; i < 101; ++i)
        addBeam(large, "G");
    w->records().readFloor(large);
    w->RefreshGirderList(QString());
    const int last = modMain::FindGirderRow(grid, w->records().floor().GirderIDs.back());
    ASSERT_EQ(grid.text(last, 0), q("102 "));
    EXPECT_TRUE(whole(last, 0));
    // GirderIDs[99] is the hundredth beam, the first to carry a three-digit number.
    EXPECT_TRUE(whole(modMain::FindGirderRow(grid, w->records().floor().GirderIDs[99]), 0));
    EXPECT_GT(grid.columnWidth(0), given);
    // A floor of few beams shows the column at its given width again.
    list->ActiveTabsMain_TabClick(0);
    ASSERT_EQ(w->records().floor().FloorID, small);
    EXPECT_EQ(grid.columnWidth(0), given);
    list->ActiveTabsMain_TabClick(1);
    ASSERT_EQ(w->records().floor().FloorID, large);
    EXPECT_TRUE(whole(last, 0));
    // The layout keeps the given width, not the one widened for the floor.
    w->show();
    QApplication::processEvents();
    // Queued so any question raised by closing the window is answered Yes and close() can succeed.
    messages.answers = {vbYes};
    EXPECT_TRUE(w->close());
    // NoWidth is read from the frmMain section and converted with toPixels to compare with the
    // pixel width.
    gobjIni.setPrpFileName(q("Velkor3.ini"));
    gobjIni.setPrpSecName(q("frmMain"));
    EXPECT_EQ(controls::toPixels(gobjIni.Read_Int(q("NoWidth"), -1)), given);
}

TEST_F(BeamListTest, NGListListsAndJumps)
{
    auto w = listed();
    // Without NG openings.
    w->tbrMain_ToolClick(q("mnuEditNGList"));
    ASSERT_NE(list->ngList(), nullptr);
    EXPECT_EQ(list->ngList()->infoText(), q("NGは1つも存在しません。"));
    list->ngList()->close();
    // Lets the close take effect before the list is opened again.
    QApplication::processEvents();

    const qint32 floor = w->records().floor().FloorID;
    const qint32 g2 = addBeam(floor, "G2");
    // NG code 12 is expected as Q_NG with a remedy text, and NG code 3 with note 4 as NG※4 with no
    // remedy.
    addOpening(g2, 1000, [](SleeveRecord &s) { s.NGCode = 12; });
    const qint32 far = addOpening(g2, 5000, [](SleeveRecord &s) { s.NGCode = 3; s.NoteText2 = q("4"); });
    w->records().readFloor(floor);
    w->RefreshGirderList(QString());
    const int farRow = modMain::FindSleeveRow(*w->girderList(), far);
    // G2 is collapsed so the later jump can be seen to expand it.
    w->girderList()->setCollapsed(modMain::FindGirderRow(*w->girderList(), g2), true);

    w->tbrMain_ToolClick(q("mnuEditNGList"));
    NGListDialog *ng = list->ngList();
    ASSERT_NE(ng, nullptr);
    EXPECT_EQ(ng->parent(), w.get());
    EXPECT_FALSE(ng->isModal());
    OutlineGrid &grid = *ng->grid();
    // Eleven columns with the last hidden; the rows are the header plus the two NG openings.
    EXPECT_EQ(grid.cols(), 11);
    EXPECT_TRUE(grid.isColumnHidden(10));
    EXPECT_EQ(grid.text(0, 9), q("対処"));
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.text(1, 8), q("Q_NG"));
    EXPECT_EQ(grid.text(1, 9), q("孔径を下げる"));
    // The remedy column has the room its text needs, the number columns theirs.
    EXPECT_GE(grid.columnWidth(9), grid.fontMetrics().horizontalAdvance(q("孔径を下げる")));
    EXPECT_LT(grid.columnWidth(0), grid.columnWidth(2));
    // The window opens wide enough for every column, the remedy the last,
    // as far as the screen allows.
    ng->show();
    QApplication::processEvents();
    // Either the remedy column ends inside the viewport, or the window already spans the screen's
    // available width.
    EXPECT_TRUE(grid.columnViewportPosition(9) + grid.columnWidth(9) <= grid.viewport()->width()
                || ng->width() == ng->screen()->availableGeometry().width());
    EXPECT_GT(ng->width(), controls::toPixels(7020));
    EXPECT_EQ(grid.text(1, 2), q("G2"));
    EXPECT_EQ(grid.cellForeColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(grid.cellBackColor(1, 8), QColor(255, 0, 0));
    EXPECT_EQ(grid.text(2, 8), q("NG※4"));
    EXPECT_TRUE(grid.text(2, 9).isEmpty()); // a kind with notes matches no remedy
    EXPECT_EQ(ng->infoText(), q("全 2 個のNGがあります。"));

    // A click selects the opening in the beam list, expanding its beam.
    w->tbrMain_ToolClick(q("mnuEditNGList")); // the same window comes forward
    EXPECT_EQ(list->ngList(), ng);
    // Moving to row 2 of the NG list, the far opening, is expected to select it in the beam list,
    // expand G2 and make it the current sleeve.
    ng->grdGirList_BeforeRowColChange(2);
    EXPECT_EQ(w->girderList()->row(), farRow);
    EXPECT_FALSE(w->girderList()->isCollapsed(modMain::FindGirderRow(*w->girderList(), g2)));
    EXPECT_EQ(w->records().sleeve().SleeveID, far);

    // Widths are kept.
    grid.setColumnWidth(6, controls::toPixels(1500));
    ng->close();
    QApplication::processEvents();
    gobjIni.setPrpFileName(q("Velkor3.ini"));
    gobjIni.setPrpSecName(q("dlgNGリスト"));
    EXPECT_EQ(gobjIni.Read_Int(q("Width孔位置"), 0), 1500);
}

} // namespace

namespace {

// An opening failing on its height that also stands too close to the next
// one gets a second row for the pitch.
TEST_F(BeamListTest, NGListAddsThePitchRowOfAnEccentricOpening)
{
    auto w = listed();
    // The same ring table as in CellsAndColours: a default first entry, then the 200R ring.
    QVector<RingRecord> rings(1);
    RingRecord r200;
    r200.Mark = q("200R");
    r200.TypeCode = 9;
    r200.D = 200;
    r200.D3 = 285;
    rings << r200;
    gclsVelkor.Set_RingTable(1, rings);
    const qint32 floor = w->records().floor().FloorID;
    const qint32 g2 = addBeam(floor, "G2");
    // An e_NG opening at 1000 and a plain ringed one at 1050, 50 apart.
    addOpening(g2, 1000, [](SleeveRecord &s) {
        s.NGCode = 5; // e_NG
        s.RingNo = 9;
        s.RingSize = 200;
        s.RingMark = q("200R");
    });
    addOpening(g2, 1050, [](SleeveRecord &s) {
        s.RingNo = 9;
        s.RingSize = 200;
        s.RingMark = q("200R");
    });
    w->records().readFloor(floor);
    w->RefreshGirderList(QString());
    list->ShowNGList();
    OutlineGrid &grid = *list->ngList()->grid();
    ASSERT_EQ(grid.rows(), 4); // e_NG, its pitch row, and the neighbour's own pitch NG
    EXPECT_EQ(grid.text(1, 8), q("e_NG"));
    EXPECT_EQ(grid.text(1, 9), q("高さEを変更する"));
    EXPECT_EQ(grid.text(2, 8), q("P_NG↓"));
    EXPECT_EQ(grid.text(2, 9), q("連続孔の間隔を空ける"));
    // The pitch row repeats column 10 of the e_NG row it was added for.
    EXPECT_EQ(grid.text(2, 10), grid.text(1, 10));
    EXPECT_EQ(grid.text(3, 8), q("P_NG↑"));
    // The count is 3, one for each NG row below the header.
    EXPECT_EQ(list->ngList()->infoText(), q("全 3 個のNGがあります。"));
    testsupport::ClearRings();
}

} // namespace

namespace {

// Undoing an edit of another opening makes that opening current and moves
// the list to its row, its beam expanded.
TEST_F(BeamListTest, UndoOfAnotherOpeningMovesTheListToIt)
{
    auto w = listed();
    const qint32 floor = w->records().floor().FloorID;
    const qint32 g2 = addBeam(floor, "G2");
    const qint32 first = addOpening(g2, 1000);
    const qint32 second = addOpening(g2, 5000);
    w->records().readFloor(floor);
    w->RefreshGirderList(QString());
    OutlineGrid &grid = *w->girderList();
    w->SelectSleeveRow(second); // by code: the first beam has no span yet
    ASSERT_EQ(w->records().sleeve().SleeveID, second);
    // The undo entry names the first opening with the values 1000 and 1200; after the undo its
    // stored position is expected to be 1000.
    w->PushUndo(1, first, 1000, 1200);
    // The grid is moved to the beam row and the beam is collapsed, so the undo must both expand G2
    // and move the row.
    grid.setRow(modMain::FindGirderRow(grid, g2));
    grid.setCollapsed(modMain::FindGirderRow(grid, g2), true);
    // The current sleeve record is made the second opening, so the undo acts on an opening other
    // than the current one.
    w->records().editSleeve([second](SleeveRecord &s) { s.SleeveID = second; });

    w->tbrMain_ToolClick(q("Undo"));
    EXPECT_EQ(w->records().sleeve().SleeveID, first);
    EXPECT_EQ(grid.row(), modMain::FindSleeveRow(grid, first));
    EXPECT_FALSE(grid.isCollapsed(modMain::FindGirderRow(grid, g2)));
    SleeveRecord stored;
    gclsVelkorData->Get_Sleeve(first, stored);
    EXPECT_EQ(stored.Position, 1000);
}

} // namespace

namespace {

// An opened project's list, its rows built while the project is brought up
// to date, is the list built afresh from the project as it then stands:
// beams of the current floor only, an opening's NG cleared by the update, a
// collapsed beam, the current row.
TEST_F(BeamListTest, OpenedProjectListsItsBeamsAsBuiltAfresh)
{
    auto w = listed();
    const qint32 floor = w->records().floor().FloorID;
    // A second floor copied from floor 1, renamed 3FL, with no beams and OrderNo 0.
    FloorRecord other;
    gclsVelkorData->Get_Floor(floor, other, true);
    other.FloorName = q("3FL");
    other.GirderIDs.clear();
    other.OrderNo = 0;
    const qint32 otherFloor = gclsVelkorData->Add_Floor(other);
    // G2 starts collapsed, and its first opening is NG before the save.
    const qint32 g2 = addBeam(floor, "G2", [](GirderRecord &g) { g.Collapsed = 2; });
    const qint32 cleared = addOpening(g2, 1000, [](SleeveRecord &s) { s.NGCode = 3; });
    addOpening(g2, 3000);
    const qint32 g10 = addBeam(otherFloor, "G10");
    addOpening(g10, 1500);
    const qint32 g3 = addBeam(floor, "G3", [](GirderRecord &g) { g.AxialVQ = 1; });
    addOpening(g3, 2000, [](SleeveRecord &s) { s.AutoStress = 0; });
    const QString file = dir.filePath(q("listed.KDX"));
    // The save dialog is answered with this path and 1.
    dialogs.answers = {{file, 1}};
    ASSERT_TRUE(modMain::Save_ProjectFile(false));

    ASSERT_EQ(w->OpenProjectFile(file), 0);
    OutlineGrid &grid = *w->girderList();
    // Snapshot of the current row and, for each row, its hidden, outline and collapse state and
    // every cell's text, colours, font size, alignment, check state and data. It lets the opened
    // list be compared whole with a rebuilt one.
    const auto shown = [&] {
        QStringList rows{QString::number(grid.row())};
        for (int r = 0; r < grid.rows(); ++r) {
            QStringList cells{QString::number(grid.isRowHidden(r)), QString::number(grid.outlineLevel(r)),
                              QString::number(grid.isNode(r)), QString::number(grid.isCollapsed(r))};
            for (int c = 0; c < grid.cols(); ++c)
                cells << grid.text(r, c) << grid.cellBackColor(r, c).name() << grid.cellForeColor(r, c).name()
                      << QString::number(grid.cellFontSize(r, c)) << QString::number(int(grid.cellAlignment(r, c)))
                      << QString::number(grid.hasCheckBox(r, c) ? int(grid.cellChecked(r, c)) : -1)
                      << grid.cellData(r, c).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    };
    const QStringList opened = shown();
    // G10 belongs to the other floor and is not listed, so its lookup gives 0.
    EXPECT_EQ(modMain::FindGirderRow(grid, g10), 0);
    EXPECT_GT(modMain::FindGirderRow(grid, g3), modMain::FindGirderRow(grid, g2));
    // The NG opening's row is hidden under collapsed G2, and its NG text is empty after the
    // update.
    EXPECT_TRUE(grid.isRowHidden(modMain::FindSleeveRow(grid, cleared)));
    EXPECT_EQ(grid.text(modMain::FindSleeveRow(grid, cleared), 14), QString());
    EXPECT_EQ(grid.row(), 2);
    w->RefreshGirderList(QString());
    // A refresh from the store as it now stands must give the same snapshot.
    EXPECT_EQ(shown(), opened);
}

// Every command the beam list installs names a tool of the window; a
// misspelt id is refused instead of being dropped without a word.
TEST_F(BeamListTest, InstalledCommandsNameTools)
{
    auto w = listed();
    const QStringList installed = w->installedCommands();
    // Each of these ids must be among the installed commands.
    for (const char *id : {"mnuEditAddFloor", "mnuEditCopyFloor", "mnuEditDeleteFloor", "cmdFloorLeft",
                           "cmdFloorRight", "mnuEditNGList", "mnuFileOpen", "Undo"})
        EXPECT_TRUE(installed.contains(q(id))) << id;
    // Each installed command must name a tool the registry knows.
    for (const QString &id : installed)
        EXPECT_TRUE(w->tools().contains(id)) << qPrintable(id);
    // The misspelt id is refused with false and does not join the installed commands.
    EXPECT_FALSE(w->setCommand(q("mnuEditNGLsit"), [] {}));
    EXPECT_FALSE(w->installedCommands().contains(q("mnuEditNGLsit")));
}

} // namespace

namespace {

// The grid's model keeps Qt's model rules through a refill, a collapse and
// added rows.
TEST_F(BeamListTest, GridModelKeepsTheModelRules)
{
    auto w = listed();
    const qint32 floor = w->records().floor().FloorID;
    const qint32 g2 = addBeam(floor, "G2");
    addOpening(g2, 1000);
    addOpening(g2, 3000);
    w->records().readFloor(floor);
    OutlineGrid &grid = *w->girderList();
    // Created before the refresh so it watches the refill. Fatal mode stops the test at the first
    // model rule broken by any step below.
    QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    w->RefreshGirderList(QString());
    grid.setCollapsed(modMain::FindGirderRow(grid, g2), true);
    grid.setCollapsed(modMain::FindGirderRow(grid, g2), false);
    grid.addRow();
    grid.setText(grid.rows() - 1, 3, q("x"));
    // Shrinking to two rows must leave the model's row count at 2.
    grid.setRows(2);
    EXPECT_EQ(grid.model()->rowCount(), 2);
}

} // namespace
