/*
 * Tests the main window's command layer: the menu, toolbar and popup layout with its shortcuts and
 * enabled states, the prologue that commits a value still being typed, the Ctrl+F3 service mode
 * and its trace output, study-mode switching, undo and redo of position and height edits, beam
 * moves within a floor, the first-activation layout step, and the input lock of linked data. The
 * Commands fixture extends Shell and uses its window(), dir, messages, opened and previewed
 * members as they are shown here. Its shown() helper makes the window visible and active so that
 * key clicks reach the focused widget. TearDown clears the ring tables and the check cache before
 * the base teardown, so the rings set by one test are gone before the next. UndoHistory is also
 * tested on its own, without a window.
 */
#include "support/WindowFixture.h"

#include "shell/InputLock.h"
#include "shell/MainInputs.h"
#include "shell/ToolRegistry.h"
#include "shell/UndoHistory.h"

#include "catalog/CatalogGlobals.h"
#include "controls/Twips.h"
#include "core/TextFile.h"
#include "engine/CheckEngine.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirSectionData.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace {

// Fixture for the window tests below; it adds showing, focusing and lookup helpers on top of
// Shell.
class Commands : public Shell
{
protected:
    // The two clears run before Shell::TearDown, while the base fixture's state still exists.
    void TearDown() override
    {
        testsupport::ClearRings();
        modVelkorCalc::Clear_CheckCache();
        Shell::TearDown();
    }

    // Builds the window through Shell::window with true and the given command line, then shows and
    // activates it. The wait fails the test if the window never becomes active. The event pump
    // lets show-time work, such as the stress panel layout, finish before the caller touches any
    // widget.
    std::unique_ptr<frmMain> shown(const QString &commandLine = QString())
    {
        auto w = window(true, commandLine);
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QApplication::processEvents();
        return w;
    }

    // Pumps events twice, so that events posted while the focus change is handled are also
    // delivered before the caller starts typing.
    static void focusOn(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Looks the control up by name in the window's input table; qobject_cast gives null when that
    // control is not a QLineEdit.
    static QLineEdit *edit(frmMain &w, const char *name)
    {
        return qobject_cast<QLineEdit *>(w.inputs().control(q(name)));
    }

    // The current opening as stored.
    static SleeveRecord storedSleeve(frmMain &w)
    {
        SleeveRecord s;
        // Reads the opening from the global store by the working record's id, so tests see what
        // was committed rather than what the edit box shows.
        gclsVelkorData->Get_Sleeve(w.records().sleeve().SleeveID, s);
        return s;
    }
};

// StepBack returns the entry it undoes, or null when none is left. After three pushes, the first
// StepBack yields the Kind 2 entry and the second yields the entry whose NewValue is 1600. Entries
// are numbered from 1, as entry(1) shows.
TEST(UndoHistory, PushStepAndCut)
{
    UndoHistory h;
    EXPECT_EQ(h.StepBack(), nullptr);
    h.Push({1, 5, 1200, 1500});
    h.Push({1, 5, 1500, 1600});
    h.Push({2, 5, 300, 250});
    ASSERT_EQ(h.StepBack()->Kind, 2);
    EXPECT_EQ(h.StepBack()->NewValue, 1600);
    EXPECT_TRUE(h.canRedo());
    h.Push({1, 6, 0, 900}); // cuts off the two undone entries
    EXPECT_EQ(h.top(), 2);
    EXPECT_EQ(h.entry(1), (UndoRecord{1, 5, 1200, 1500}));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.StepForward(), nullptr);
    // While applying is set, as during an undo replay, Push records nothing, so replaying a change
    // never adds it to the history again.
    h.setApplying(true);
    h.Push({1, 7, 0, 1});
    EXPECT_EQ(h.top(), 2); // applying records nothing
}

TEST_F(Commands, MenusToolbarsPopupsAndShortcuts)
{
    auto w = window();
    shell::ToolRegistry &t = w->tools();
    EXPECT_EQ(t.placeCaptions(q("メニューバー")),
              (QStringList{q("ファイル(&F)"), q("編集(&E)"), q("表示(&V)"), q("ヘルプ(&H)"), q("確認モード(&S)")}));
    // placeIds lists a place's tool ids in order, with "-" for each separator: 20 entries with 7
    // separators leave 13 file commands.
    const QStringList file = t.placeIds(q("mnuFile"));
    EXPECT_EQ(file.size(), 20);
    EXPECT_EQ(file.count(q("-")), 7);
    EXPECT_EQ(file.first(), q("mnuFileNew"));
    EXPECT_EQ(file.last(), q("mnuFileExit"));
    EXPECT_EQ(t.placeIds(q("mnuEdit")).size(), 12);
    EXPECT_EQ(t.placeIds(q("mnuView")).size(), 7);
    EXPECT_EQ(t.placeCaptions(q("mnuHelp")), (QStringList{q("利用規約(&R)"), q("バージョン情報(&A)")}));
    EXPECT_EQ(t.placeIds(q("PopUp2")), (QStringList{q("mnuViewOpen"), q("mnuViewClose"), q("-"),
                                                     q("mnuViewSortName"), q("mnuViewSortTori")}));
    EXPECT_EQ(t.placeIds(q("PopUp1")), (QStringList{q("P1Select"), q("P1UnSelect")}));
    EXPECT_EQ(t.toolBarNames(),
              (QStringList{q("ツールバー"), q("ツールバーベルコール"), q("設定用ツールバー"), q("ツールバー階"),
                           q("ツールバー梁"), q("ツールバーNG"), q("設定用ツールバー2"), q("ツールバー2"),
                           q("ツールバー3")}));
    EXPECT_EQ(t.placeCaptions(q("ツールバー梁")).at(2), q("梁ｺﾋﾟｰ(階)"));
    EXPECT_EQ(t.text(q("mnuEditCopyGir_Floor")), q("梁のコピー(階指定)(&C)"));
    EXPECT_EQ(t.text(q("mnuFileVelkor")), q("使用ベルコール..."));
    EXPECT_EQ(t.comboTool(q("cboMode"))->itemText(1), q("設置可否ゾーンによる検討"));

    struct Key
    {
        const char *id;
        const char *keys;
    };
    // An empty key string makes an empty QKeySequence, so the exit command is checked to have no
    // shortcut at all.
    for (const Key &k : {Key{"mnuFileNew", "Ctrl+N"}, Key{"mnuFileOpen", "Ctrl+O"}, Key{"mnuFileSave", "Ctrl+S"},
                         Key{"mnuFilePrint", "Ctrl+P"}, Key{"mnuEditMoveLeft", "Ctrl+U"},
                         Key{"mnuEditMoveRight", "Ctrl+W"}, Key{"mnuServiceOutput", "Ctrl+F3"},
                         Key{"mnuServicePrint", "Ctrl+F4"}, Key{"mnuFileExit", ""}})
        EXPECT_EQ(t.shortcut(q(k.id)), QKeySequence(q(k.keys))) << k.id;

    // Tools of no place exist; the service menu and four file tools are hidden.
    for (const char *id : {"mnuHelpOpen", "mnuHelpPDF", "mnuEditMoveLeft", "mnuEditMoveRight", "lbl使用タイプ"})
        EXPECT_TRUE(t.contains(q(id))) << id;
    for (const char *id : {"mnuServiceMode", "ID_UseFile", "ID_KataPinMode", "ID_CSV_Read", "ID_CSV_Write"})
        EXPECT_FALSE(t.visible(q(id))) << id;
    // Commands of later windows wait disabled; undo has no history yet.
    EXPECT_FALSE(t.enabled(q("mnuFilePrint")));
    EXPECT_TRUE(t.enabled(q("mnuFileSave")));
    EXPECT_FALSE(t.enabled(q("Undo")));
    EXPECT_FALSE(t.enabled(q("Redo")));
    EXPECT_TRUE(t.enabled(q("mnuHelpVersion")));
    // One floor with one beam: the beam cannot move.
    EXPECT_FALSE(t.enabled(q("mnuEditMoveLeft")));
    EXPECT_FALSE(t.enabled(q("mnuEditMoveRight")));
}

// Every command first commits the edit in progress: a position still being
// typed is stored before the command looks at the project.
TEST_F(Commands, PrologueStoresTheValueBeingTyped)
{
    auto w = shown();
    double seen = -1;
    int runs = 0;
    // The replaced save command reads the position from the store, not from the box, so seen
    // becomes 2500 only if the prologue committed the typed text before calling it.
    w->setCommand(q("mnuFileSave"), [&] {
        seen = storedSleeve(*w).Position;
        ++runs;
    });
    EXPECT_TRUE(w->tools().enabled(q("mnuFileSave")));
    w->findChild<QTabWidget *>(q("ActiveTabsInput"))->setCurrentIndex(1);
    QLineEdit *pos = edit(*w, "txtHolePos");
    focusOn(pos);
    pos->selectAll();
    QTest::keyClicks(pos, q("2500"));
    // Ctrl+S is sent to the box itself while the text is still uncommitted; the shortcut reaches
    // mnuFileSave from there.
    QTest::keyClick(pos, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 2500);
    // Committing the typed position is what marks the project as changed.
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());

    // Menu titles and tools without a command run the prologue alone.
    w->tbrMain_ToolClick(q("mnuServiceMode"));
    w->tbrMain_ToolClick(q("mnuFileVelkor"));
    w->tbrMain_ToolClick(q("mnuHelpPDF"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Commands, CtrlF3OpensTheServiceModeThenWritesTheTrace)
{
    auto w = shown();
    shell::ToolRegistry &t = w->tools();
    auto *grid = w->findChild<QTableView *>(q("grdGirList"));
    // Column 5 of the beam list is hidden until the service mode shows it.
    EXPECT_TRUE(grid->isColumnHidden(5));

    // A tool locked by the data link comes back with the service mode.
    t.setEnabled(q("mnuHelpVersion"), true);
    // The lock saves the tool's state, enabled, before it is disabled; entering the service mode
    // is expected to restore that saved state.
    w->inputLock().AddToolLock(q("mnuHelpVersion"));
    t.setEnabled(q("mnuHelpVersion"), false);

    // Shift+Ctrl+F3 and F3 alone go to the Enter navigation, which ignores them.
    w->Form_KeyDown(Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
    w->Form_KeyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_FALSE(t.visible(q("mnuServiceMode")));

    QWidget *name = w->inputs().control(q("txtName"));
    focusOn(name);
    // Ctrl+F3 sent to a focused input reaches the window's key handling and opens the service
    // mode.
    QTest::keyClick(name, Qt::Key_F3, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(t.visible(q("mnuServiceMode")));
    EXPECT_TRUE(w->prp_Flag_Ctrl_F3());
    EXPECT_TRUE(t.visible(q("ID_UseFile")));
    EXPECT_TRUE(t.visible(q("ID_KataPinMode")));
    // Of the hidden tools, ID_UseFile and ID_KataPinMode come back and ID_CSV_Read stays hidden.
    EXPECT_FALSE(t.visible(q("ID_CSV_Read")));
    EXPECT_FALSE(grid->isColumnHidden(5));
    EXPECT_FALSE(w->inputs().control(q("cmdGirderSetting"))->isHidden());
    EXPECT_TRUE(t.enabled(q("mnuHelpVersion")));
    EXPECT_TRUE(messages.messages.isEmpty()); // the first press writes nothing

    // The second press wants the assigned model: the new opening has none.
    QTest::keyClick(name, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(messages.texts(), QStringList{q("補強リングが正しく選択されていません。")});
    // The failed model check writes no Calc.txt.
    EXPECT_FALSE(QFile::exists(dir.filePath(q("Calc.txt"))));
}

using testsupport::Ring;

TEST_F(Commands, ServiceTraceOfTheAssignedModel)
{
    auto w = shown();
    gintVelkorSelectMode = 17;
    gintMethodType = 3;
    gintKataPinMode = 25;
    gbytDBGeneration.fill(2);
    // The parameter file is marked unread and its reader is cleared before the study runs.
    modDummy::ResetParaIniLoaded();
    modDummy::setParaIniReader(nullptr);
    // rows starts with one default row, so the two rings land at indices 1 and 2, and the last
    // index passed to Set_RingTable is 3 - 1 = 2.
    QVector<RingRecord> rows(1);
    rows << Ring("200R", 9, 200, 35, 35, 5.5, 285) << Ring("200B", 10, 200, 41, 42, 8, 304);
    gclsVelkor.Set_RingTable(int(rows.size()) - 1, rows);
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    // The first floor's ring generation is set to 2 in every slot, matching gbytDBGeneration.
    first.RingGeneration.fill(2);
    gclsVelkorData->Edit_Floor(first, false);

    shell::WorkingRecords &s = w->records();
    s.editGirder([](GirderRecord &g) {
        g.Span = 10000;
        g.SizeKind = 3;
        g.Size = q("600*200*11*17");
        g.SizeStart = g.SizeEnd = g.Size;
    });
    // The beam is stored with its size first; Set_GirSectionData then fills the working copy's
    // section data from that size.
    gclsVelkorData->Edit_Girder(s.girder(), true);
    s.editGirder([](GirderRecord &g) { modMain::Set_GirSectionData(g); });
    s.editSleeve([](SleeveRecord &o) {
        o.Position = 2500;
        o.Diameter = 200;
        o.Height = 300;
    });
    gclsVelkorData->Edit_Sleeve(s.sleeve(), nullptr, true);
    // ShowSleeveStudy fills study().Candidates. The first candidate's type then becomes the
    // opening's ring, so the service output has an assigned model to trace.
    w->ShowSleeveStudy();
    ASSERT_FALSE(s.study().Candidates.isEmpty());
    s.editSleeve([&s](SleeveRecord &o) { o.RingNo = s.study().Candidates.front().Type; });
    const QStringList trace = s.study().Candidates.front().Result.TraceLines;
    // More than 100 lines shows that the check wrote a full trace, which the output below must
    // reproduce exactly.
    ASSERT_GT(trace.size(), 100);

    // Zone mode refuses; the file stays untouched.
    w->Form_KeyDown(Qt::Key_F3, Qt::ControlModifier);
    // cboMode index 1 maps to StudyMode 2; the output refuses in that mode.
    w->tools().comboTool(q("cboMode"))->setCurrentIndex(1);
    EXPECT_EQ(w->state().StudyMode, 2);
    w->tbrMain_ToolClick(q("mnuServiceOutput"));
    EXPECT_EQ(messages.texts(), QStringList{q("設置可否モードでは出力できません。")});
    EXPECT_FALSE(QFile::exists(dir.filePath(q("Calc.txt"))));
    w->tools().comboTool(q("cboMode"))->setCurrentIndex(0);

    // A stale trace of another opening is replaced, never shown.
    QFile stale(dir.filePath(q("Calc.txt")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old trace of another opening\r\n");
    stale.close();
    // The output rewrites Calc.txt with the trace lines joined by CRLF plus a final CRLF, encoded
    // by TextFile, and then opens the file from the program folder.
    w->tbrMain_ToolClick(q("mnuServiceOutput"));
    QByteArray bytes;
    ASSERT_EQ(core::TextFile::readBytes(dir.filePath(q("Calc.txt")), bytes), core::FileStatus::Ok);
    EXPECT_EQ(bytes, core::TextFile::encode(trace.join(q("\r\n")) + q("\r\n")));
    EXPECT_EQ(opened, QStringList{core::programFolder() + q("Calc.txt")});

    // The detailed report previews the same candidate.
    w->tbrMain_ToolClick(q("mnuServicePrint"));
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_EQ(previewed.front().TraceLines, trace);
    // Only the zone-mode message is there; neither successful output step added a message.
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST_F(Commands, StudyModeAndTextTools)
{
    auto w = shown();
    shell::ToolRegistry &t = w->tools();
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    QComboBox *mode = t.comboTool(q("cboMode"));
    // Index 1 gives StudyMode 2 and index 0 gives StudyMode 1. The switch changes which panels are
    // shown, but leaves the stored floor's StudyMode and the changed flag untouched.
    mode->setCurrentIndex(1);
    EXPECT_EQ(w->state().StudyMode, 2);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged()); // a study mode is no edit
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    EXPECT_EQ(first.StudyMode, 1);
    EXPECT_TRUE(w->findChild<QPushButton *>(q("cmdNext"))->isHidden());
    EXPECT_TRUE(w->findChild<QPushButton *>(q("cmdSettingAllSleeve"))->isHidden());
    EXPECT_FALSE(w->findChild<QWidget *>(q("fra適用孔径"))->isHidden());
    EXPECT_FALSE(w->findChild<QWidget *>(q("txt幅厚比1"))->isHidden());
    EXPECT_TRUE(w->findChild<QWidget *>(q("txtHolePosLabel"))->isHidden());
    mode->setCurrentIndex(0);
    EXPECT_EQ(w->state().StudyMode, 1);
    EXPECT_TRUE(w->findChild<QWidget *>(q("fra下図"))->isHidden());
    EXPECT_FALSE(w->findChild<QWidget *>(q("txtHenshinLabel"))->isHidden());

    // Code setting a text tool is no edit; typing is, and renames the tab.
    QLineEdit *floorName = t.textTool(q("txtFloor"));
    // 2FL was filled in by code, and that did not mark the project as changed.
    EXPECT_EQ(floorName->text(), q("2FL"));
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    floorName->selectAll();
    QTest::keyClicks(floorName, q("3FL"));
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());
    EXPECT_EQ(w->findChild<QTabBar *>(q("ActiveTabsMainTabs"))->tabText(0), q("3FL"));
    EXPECT_EQ(w->records().floor().FloorName, q("3FL"));
    // No selectAll here, so the keys are appended to the existing project name; that is why the
    // stored name is checked with endsWith.
    QTest::keyClicks(t.textTool(q("txtKouji")), q("Bldg"));
    gclsVelkorData->Get_Floor(1, first, true);
    EXPECT_TRUE(first.ProjectName.endsWith(q("Bldg")));
}

TEST_F(Commands, DebugClickOnlyWithTheExactCommandLine)
{
    // Only the exact /Debug line calls the hook: lower case and an extra argument both leave it
    // uncalled. Each pass prepares startup again and builds a window directly, with a terms hook
    // that sets gblnTermsAccepted.
    for (const char *line : {"/Debug", "/debug", "/Debug x"}) {
        int shownCount = 0;
        modMain::PrepareStartup(q("x"), {});
        frmMain::Hooks hooks;
        hooks.showTerms = [](QWidget *) { gblnTermsAccepted = vbTrue; };
        hooks.showDebug = [&](QWidget *) { ++shownCount; };
        frmMain w(q(line), hooks);
        QTest::mouseClick(w.findChild<QStatusBar *>(q("StatusBar1")), Qt::LeftButton);
        EXPECT_EQ(shownCount, q(line) == q("/Debug") ? 1 : 0) << line;
    }
}

TEST_F(Commands, UndoAndRedoReplayThePositionThroughItsBox)
{
    auto w = shown();
    shell::ToolRegistry &t = w->tools();
    w->records().editSleeve([](SleeveRecord &s) {
        s.RingNo = 9;
        s.RingMark = q("200R");
    });
    gclsVelkorData->Edit_Sleeve(w->records().sleeve(), nullptr, false);
    // Each validated value that differs from the stored one pushes an entry, so 1200 and then 1500
    // give two.
    w->mobjEditBox_txtHolePos_Validate(q("1200"));
    w->mobjEditBox_txtHolePos_Validate(q("1500"));
    w->mobjEditBox_txtHolePos_Validate(q("1500.0004")); // below the tolerance: no entry
    EXPECT_EQ(w->undoHistory().top(), 2);
    EXPECT_TRUE(t.enabled(q("Undo")));

    // Undo feeds the old value back through the same validation as typing, which is why the box
    // text and the ring follow it.
    w->tbrMain_ToolClick(q("Undo"));
    EXPECT_EQ(storedSleeve(*w).Position, 1200);
    EXPECT_EQ(edit(*w, "txtHolePos")->text(), q("1200"));
    EXPECT_EQ(storedSleeve(*w).RingNo, 0); // the ring is cleared as for a typed value
    EXPECT_EQ(w->undoHistory().top(), 2);  // replaying records nothing
    w->tbrMain_ToolClick(q("Undo"));
    EXPECT_FALSE(t.enabled(q("Undo")));
    EXPECT_TRUE(t.enabled(q("Redo")));
    w->tbrMain_ToolClick(q("Redo"));
    w->tbrMain_ToolClick(q("Redo"));
    EXPECT_EQ(storedSleeve(*w).Position, 1500);
    EXPECT_FALSE(t.enabled(q("Redo")));

    // Height goes through its own box; an entry of an opening elsewhere is
    // passed over but counted.
    const double height = storedSleeve(*w).Height;
    w->mobjEditBox_txtHenshin_Validate(q("250"));
    EXPECT_EQ(storedSleeve(*w).Height, 250);
    // An entry for opening id 9999, which is not the current one.
    w->PushUndo(1, 9999, 100, 200);
    w->tbrMain_ToolClick(q("Undo"));
    // The entries are two position edits, the height edit and the foreign entry; undoing the
    // fourth one leaves pos at 3 and the position unchanged.
    EXPECT_EQ(w->undoHistory().pos(), 3);
    EXPECT_EQ(storedSleeve(*w).Position, 1500);
    w->tbrMain_ToolClick(q("Undo"));
    EXPECT_EQ(storedSleeve(*w).Height, height);
    // ResetUndo empties the history, so both tools turn off.
    w->ResetUndo();
    EXPECT_FALSE(t.enabled(q("Undo")));
    EXPECT_FALSE(t.enabled(q("Redo")));
}

} // namespace

namespace {

// A beam moves within its floor only; the tools offer no move the store
// would refuse.
TEST_F(Commands, BeamMovesStayInTheFloor)
{
    auto w = shown();
    shell::ToolRegistry &t = w->tools();
    w->tbrMain_ToolClick(q("mnuEditMoveRight")); // one beam: nothing moves
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());

    const shell::WorkingRecords &s = w->records();
    GirderRecord second;
    second.FloorID = s.floor().FloorID;
    second.GirderMark = q("G2");
    // A second beam G2 is added to the same floor. readFloor reloads the working floor so that
    // GirderIDs holds both beams, and UpdateMoveTools re-evaluates: the first beam can only move
    // right.
    gclsVelkorData->Add_Girder(second);
    w->records().readFloor(s.floor().FloorID);
    w->UpdateMoveTools();
    EXPECT_FALSE(t.enabled(q("mnuEditMoveLeft")));
    EXPECT_TRUE(t.enabled(q("mnuEditMoveRight")));

    const qint32 sleeveId = s.sleeve().SleeveID;
    // Moving right swaps the beam contents between the slots. G1 keeps its opening and that
    // opening's id, now sits in the last slot, and so can only move left.
    w->tbrMain_ToolClick(q("mnuEditMoveRight"));
    EXPECT_EQ(s.girder().GirderMark, q("G1"));
    EXPECT_EQ(s.girder().GirderID, s.floor().GirderIDs.last()); // the contents took the second slot
    EXPECT_EQ(s.sleeve().SleeveID, sleeveId);
    EXPECT_TRUE(t.enabled(q("mnuEditMoveLeft")));
    EXPECT_FALSE(t.enabled(q("mnuEditMoveRight")));
}

TEST_F(Commands, FirstActivationClosesTheStressPanelGap)
{
    modMain::PrepareStartup(q("x"), {});
    frmMain::Hooks hooks;
    hooks.showTerms = [](QWidget *) { gblnTermsAccepted = vbTrue; };
    frmMain w(QString(), hooks);
    // Creates a named child at twip coordinates; each value is converted to pixels on its own, so
    // the checks below convert the same way.
    const auto place = [&w](const char *name, int top, int height) {
        auto *c = new QWidget(&w);
        c->setObjectName(q(name));
        c->setGeometry(controls::toPixels(300), controls::toPixels(top), controls::toPixels(2000),
                       controls::toPixels(height));
        return c;
    };
    QWidget *judge = place("fra判定", 3000, 900);
    QWidget *diagram = place("pic耐力図", 4500, 3000);
    QWidget *note = place("lblSubInfo", 0, 300);
    // The judge frame is moved to 450 twips, so the note is checked against this x and not the
    // initial 300.
    judge->move(controls::toPixels(450), judge->y());
    w.show();
    QApplication::processEvents();
    // On first showing, the diagram rises by 500 twips, from 4500 to 4000.
    EXPECT_EQ(diagram->y(), controls::toPixels(4500) - controls::toPixels(500));
    EXPECT_EQ(note->x(), judge->x());
    // The note sits 100 twips below the diagram's bottom, at the judge frame's x.
    EXPECT_EQ(note->y(), diagram->y() + diagram->height() + controls::toPixels(100));
    // Once per window.
    w.AdjustStressLayout();
    // The second call does not shift the diagram again.
    EXPECT_EQ(diagram->y(), controls::toPixels(4500) - controls::toPixels(500));
}

} // namespace

namespace {

TEST_F(Commands, InputLockOfLinkedData)
{
    auto w = window();
    shell::InputLock &lock = w->inputLock();
    shell::ToolRegistry &t = w->tools();
    QWidget *name = w->inputs().control(q("txtName"));
    QWidget *span = w->inputs().control(q("txtSpan"));
    // span is disabled before any lock, so its own state has to come back when the lock is
    // released.
    span->setEnabled(false); // its own rule disables it

    // Same control or tool twice: one entry, the first state kept.
    lock.AddCtlLock(name);
    name->setEnabled(false);
    lock.AddCtlLock(name);
    EXPECT_EQ(lock.controlCount(), 1);
    EXPECT_TRUE(lock.savedState(name));
    name->setEnabled(true);
    t.setEnabled(q("mnuHelpVersion"), true);
    lock.AddToolLock(q("mnuHelpVersion"));
    t.setEnabled(q("mnuHelpVersion"), false);
    lock.AddToolLock(q("mnuHelpVersion"));
    EXPECT_EQ(lock.toolCount(), 1);
    EXPECT_TRUE(lock.savedToolState(q("mnuHelpVersion")));
    // Ends the manual locks before ApplyInputLock is tested from a clean start.
    lock.Release();

    // Linked data locks the panels, their captions included, and the edit tools.
    gclsVelkorData->Set_LinkFlag(true);
    w->ApplyInputLock();
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(w->findChild<QWidget *>(q("lblStdF"))->isEnabled());
    EXPECT_FALSE(w->findChild<QWidget *>(q("lbl端部部材(0)"))->isEnabled());
    EXPECT_FALSE(t.enabled(q("cboMode")));
    // The tool's state before the lock, enabled, is kept for the release.
    EXPECT_TRUE(lock.savedToolState(q("cboMode")));
    // A rule that enables a locked control takes effect and is remembered.
    lock.SetEnabled(name, true);
    EXPECT_TRUE(name->isEnabled());
    // Applying again disables the control anyway; the remembered enabled state is what the release
    // restores.
    w->ApplyInputLock();
    EXPECT_FALSE(name->isEnabled());

    // A project without the link after a linked one is unlocked.
    gclsVelkorData->Set_LinkFlag(false);
    w->ApplyInputLock();
    EXPECT_TRUE(name->isEnabled());
    EXPECT_FALSE(span->isEnabled()); // its own state back
    EXPECT_TRUE(t.enabled(q("cboMode")));
    EXPECT_EQ(lock.controlCount(), 0);
    EXPECT_EQ(lock.toolCount(), 0);

    // The service mode releases it too.
    gclsVelkorData->Set_LinkFlag(true);
    w->ApplyInputLock();
    EXPECT_FALSE(name->isEnabled());
    w->Form_KeyDown(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_TRUE(name->isEnabled());
    // In the service mode, ApplyInputLock does not lock again, even though the link flag is still
    // set.
    w->ApplyInputLock();
    EXPECT_TRUE(name->isEnabled());
}

} // namespace
