/*
 * Tests the program shell: choosing the method and the newest database, the method, terms and
 * about dialogs, and the main layout computed in twips. It also covers the main window's loading,
 * its column-hiding ini keys, the close prompt, the terms timer, and opening a bad command-line
 * file. Further tests check the CSV banner, the input panels with their Enter order and edit-box
 * rules, the Qt translation, the toolbars, and input-method commits. The Shell fixture gives each
 * test a temporary folder, a window factory, and recorders for message boxes (with queued answers)
 * and other dialogs.
 */
#include "support/WindowFixture.h"

#include "shell/GridLayout.h"
#include "model/file/ProjectFileForm.h"
#include "shell/MainInputs.h"
#include "shell/MainLayout.h"
#include "shell/MainWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"

#include "catalog/CatalogGlobals.h"
#include "controls/EditBoxWrapper.h"
#include "controls/Twips.h"
#include "core/ProgramFolder.h"
#include "core/VbMath.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "core/QtTranslation.h"

#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QToolBar>
#include <QInputMethodEvent>


TEST_F(Shell, MethodChoiceAndNewestDatabase)
{
    // asked counts how often ChooseMethod calls the prompt, and each prompt checks that it is
    // offered preset 4.
    int asked = 0;
    const auto answer = [&asked](int reply) {
        return [&asked, reply](int preset) {
            ++asked;
            EXPECT_EQ(preset, 4);
            return reply;
        };
    };
    EXPECT_EQ(modMain::ChooseMethod(QString(), true, answer(3)), 3);
    EXPECT_EQ(modMain::ChooseMethod(QString(), true, answer(4)), 4);
    EXPECT_EQ(asked, 2);
    // With the "/Debug" folder the result is 4 without asking, since asked stays at 2.
    EXPECT_EQ(modMain::ChooseMethod(q("/Debug"), true, answer(3)), 4);
    EXPECT_EQ(asked, 2);

    const QString folder = dir.path() + QLatin1Char('/');
    // Traced: the fixture folder yields Data_new_17.mdb, and a directory named Data_new_19.mdb
    // also counts. A file Data_new_20.mdb wins when the flag is true, but with false the answer
    // stays Data_new_19.mdb.
    EXPECT_EQ(modMain::ChooseNewestDatabase(folder, true), q("Data_new_17.mdb"));
    QDir(dir.path()).mkdir(q("Data_new_19.mdb")); // a folder of that name counts
    EXPECT_EQ(modMain::ChooseNewestDatabase(folder, true), q("Data_new_19.mdb"));
    QFile twenty(folder + q("Data_new_20.mdb"));
    ASSERT_TRUE(twenty.open(QIODevice::WriteOnly));
    twenty.close();
    EXPECT_EQ(modMain::ChooseNewestDatabase(folder, true), q("Data_new_20.mdb"));
    EXPECT_EQ(modMain::ChooseNewestDatabase(folder, false), q("Data_new_19.mdb"));
}

TEST_F(Shell, MethodDialogButtonsAndEsc)
{
    dlgTypeSelect three;
    EXPECT_EQ(three.windowTitle(), q("工法選択"));
    // Sizes are given in twips and converted with toPixels, here 8385 by 3975.
    EXPECT_EQ(three.size(), controls::toPixels(8385, 3975));
    QTest::mouseClick(three.findChild<QPushButton *>(q("cmd_Type3")), Qt::LeftButton);
    EXPECT_EQ(three.prpMode(), 3);
    // Esc sets the mode to 4 even after it was set to 3.
    dlgTypeSelect esc;
    esc.setPrpMode(3);
    QTest::keyClick(&esc, Qt::Key_Escape);
    EXPECT_EQ(esc.prpMode(), 4);
}

TEST_F(Shell, TermsAndAbout)
{
    TermsDialog terms;
    EXPECT_EQ(terms.size(), controls::toPixels(7470, 5040));
    terms.show();
    // The buttons show their pictures, the pointer-over one while the pointer is on them.
    auto *ok = terms.findChild<QPushButton *>(q("btnOK"));
    const auto picture = [&](const char *name) {
        return terms.findChild<QLabel *>(q(name))->pixmap().toImage();
    };
    const auto shown = [&] { return ok->icon().pixmap(ok->iconSize()).toImage(); };
    // The button's icon mirrors the imgOK1 and imgOK2 labels, which stay hidden themselves.
    EXPECT_FALSE(terms.findChild<QLabel *>(q("imgOK2"))->isVisible());
    EXPECT_EQ(shown(), picture("imgOK1"));
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(ok, &enter);
    EXPECT_EQ(shown(), picture("imgOK2"));
    QApplication::sendEvent(ok, &leave);
    EXPECT_EQ(shown(), picture("imgOK1"));
    terms.close(); // Alt+F4 and the close box do nothing
    EXPECT_TRUE(terms.isVisible());
    QTest::keyClick(&terms, Qt::Key_Escape);
    EXPECT_TRUE(terms.isVisible());
    QTest::mouseClick(terms.findChild<QPushButton *>(q("btnCancel")), Qt::LeftButton);
    EXPECT_FALSE(terms.isVisible());
    // Cancel leaves gblnTermsAccepted at 0; OK in a fresh dialog sets it to vbTrue.
    EXPECT_EQ(gblnTermsAccepted, 0);
    TermsDialog again;
    again.show();
    QTest::mouseClick(again.findChild<QPushButton *>(q("btnOK")), Qt::LeftButton);
    EXPECT_EQ(gblnTermsAccepted, vbTrue);

    // Minor and revision are shown with two digits each: 12 and 4 give 6.12.04, while 5 and 123
    // give 6.05.23, keeping only the last two digits of 123.
    EXPECT_EQ(shell::AboutTitle(12, 4), q("ベルコール・サルドーラ工法検討システム Ver6.12.04"));
    EXPECT_EQ(shell::AboutTitle(5, 123), q("ベルコール・サルドーラ工法検討システム Ver6.05.23"));
    AboutDialog about;
    EXPECT_TRUE(about.findChild<QLabel *>(q("Label1"))->text().startsWith(q("ベルコール・サルドーラ工法検討システム Ver6.")));
}

TEST(MainLayout, ZoneFramesAndButtonsFollowTheBeamList)
{
    shell::MainLayoutInput in;
    // The expectations treat the default width as 13365 twips, the value the width arithmetic
    // below starts from.
    in.X = in.Y = 60;
    in.N = 690;
    // Design size: a narrow beam list puts fra下図 in its bottom right corner.
    shell::MainLayout l = shell::Form_ResizeLayout(in);
    EXPECT_EQ(l.tabsMain.left, 60);
    EXPECT_EQ(l.tabsMain.width, 13365 - 180 - 60);
    // Worked: the tabs are 13365 - 240 = 13125 wide, so the list is 13125 - 180 - 60 - 6300 - 160
    // = 6425.
    EXPECT_EQ(l.girderList.width, l.tabsMain.width - 180 - 60 - 6300 - 160);
    EXPECT_FALSE(l.framesSideBySide);
    EXPECT_EQ(l.lowerFrame.left + l.lowerFrame.width, l.girderList.left + l.girderList.width);
    EXPECT_EQ(l.inputTabs.left, l.girderList.left + l.girderList.width + 120);
    EXPECT_EQ(l.back.top, l.guide.top);
    // The buttons stack down from the back button: reselect 675 below it, then settingAll 615 +
    // 360 below reselect.
    EXPECT_EQ(l.reselect.top, l.back.top + 675);
    EXPECT_EQ(l.settingAll.top, l.reselect.top + 615 + 360);

    // The frames stand side by side once the list is 11715 twips wide.
    in.W = 13365 + (11715 - l.girderList.width);
    l = shell::Form_ResizeLayout(in);
    EXPECT_EQ(l.girderList.width, 11715);
    EXPECT_TRUE(l.framesSideBySide);
    EXPECT_EQ(l.holeFrame.left, l.lowerFrame.left + l.lowerFrame.width);
    // One twip narrower and the frames stack again, so 11715 is the exact threshold.
    in.W -= 1;
    EXPECT_FALSE(shell::Form_ResizeLayout(in).framesSideBySide);

    // Taller: the list and the input tabs grow alike, the guide moves down.
    shell::MainLayoutInput taller = in;
    // All 1000 extra twips go to the list height, the input tabs height and the guide's top.
    taller.H += 1000;
    const shell::MainLayout t = shell::Form_ResizeLayout(taller);
    const shell::MainLayout s = shell::Form_ResizeLayout(in);
    EXPECT_EQ(t.girderList.height - s.girderList.height, 1000);
    EXPECT_EQ(t.inputTabs.height - s.inputTabs.height, 1000);
    EXPECT_EQ(t.guide.top - s.guide.top, 1000);
}

TEST_F(Shell, MainWindowLoadsTheNewProjectAndKeepsItsPlacement)
{
    auto w = window();
    EXPECT_EQ(w->objectName(), q("frmMain"));
    EXPECT_EQ(w->windowTitle(), q("無題 - ") + gstrProductName + q("工法検討システム4"));
    EXPECT_EQ(gclsVelkorData->Get_FloorCount(), 1);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    EXPECT_EQ(w->records().girder().GirderMark, q("G1"));
    // Minimum width is 12700 twips.
    EXPECT_EQ(w->minimumSize().width(), controls::toPixels(12700));

    // No section: the beam list shows columns 0, 3, 6, 7, 8, 9, 14 and 34.
    auto *grid = w->findChild<QTableView *>(q("grdGirList"));
    QList<int> shown;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            shown << c;
    }
    EXPECT_EQ(shown, (QList<int>{0, 3, 6, 7, 8, 9, 14, 34}));

    // Closing an unchanged project asks nothing and writes the layout.
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.messages.isEmpty());
    // gobjIni is shared state, so the file and section are set before each read or write.
    gobjIni.setPrpFileName(q("Velkor3.ini"));
    gobjIni.setPrpSecName(q("frmMain"));
    EXPECT_NE(gobjIni.Read_Int(q("NameWidth"), -1), -1);
    // The closing layout writes NameWidth and DiaWidth with equal values, and writes no NoHidden
    // key.
    EXPECT_EQ(gobjIni.Read_Int(q("NameWidth"), -1), gobjIni.Read_Int(q("DiaWidth"), -2));
    EXPECT_EQ(gobjIni.Read_Str(q("NoHidden"), q("absent")), q("absent"));

    // The hidden keys: No with 1 hides column 0, with yes shows it; Velkor
    // hides column 7, Tori alone does not.
    gobjIni.Write_Value(q("NoHidden"), q("1"));
    gobjIni.Write_Value(q("ToriHidden"), q("True"));
    auto second = window();
    grid = second->findChild<QTableView *>(q("grdGirList"));
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_FALSE(grid->isColumnHidden(7));
    // Column 1 is hidden whatever the keys say.
    EXPECT_TRUE(grid->isColumnHidden(1));
    gobjIni.setPrpFileName(q("Velkor3.ini"));
    gobjIni.setPrpSecName(q("frmMain"));
    gobjIni.Write_Value(q("NoHidden"), q("yes"));
    gobjIni.Write_Value(q("VelkorHidden"), q("True"));
    auto third = window();
    grid = third->findChild<QTableView *>(q("grdGirList"));
    EXPECT_FALSE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(7));
}

TEST_F(Shell, UnsavedProjectAsksBeforeClosing)
{
    auto w = window();
    w->show();
    QApplication::processEvents();
    gclsVelkorData->Set_DataChanged(true);
    // Answering No keeps the window open, and exactly one prompt is shown; Yes then lets it close.
    messages.answers = {vbNo};
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(messages.texts(), QStringList{q("データが保存されていません。終了してもよろしいですか？")});
    messages.answers = {vbYes};
    EXPECT_TRUE(w->close());
}

TEST_F(Shell, DecliningTheTermsEndsTheProgram)
{
    auto w = window(false);
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Shell, TermsTimerIsIdleAndATickAsksAgain)
{
    auto w = window();
    w->show();
    QApplication::processEvents();
    auto *timer = w->findChild<QTimer *>(q("tmr利用規約"));
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive());
    // The timer is idle with a 300 ms interval. Starting it at 0 makes it fire at once; after one
    // tick it has stopped and the terms were accepted again.
    EXPECT_EQ(timer->interval(), 300);
    gblnTermsAccepted = 0;
    timer->start(0);
    QTest::qWait(20);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(gblnTermsAccepted, vbTrue); // asked again, accepted
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Shell, CommandLineFileThatIsNoProjectLeavesANewProject)
{
    const QString bogus = dir.filePath(q("bogus.KDX"));
    QFile f(bogus);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is written in project-file form but holds no project. Opening it leaves the new
    // project without a path and shows one input dialog.
    f.write(model::ProjectFileForm::complement("not a project\r\n"));
    f.close();
    auto w = window(true, q("\"") + bogus + q("\""));
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(gstrProjectFilePath.isEmpty());
    EXPECT_EQ(gclsVelkorData->Get_FloorCount(), 1);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    // The old-file notice, with the download page to copy.
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].kind, q("input"));
    EXPECT_EQ(dialogs.asked[0].title, q("注意"));
    EXPECT_TRUE(dialogs.asked[0].text.endsWith(q("\r\n\r\n\r\n弊社ホームページ ：")));
}

TEST_F(Shell, CsvBannerLiesOverTheSecondStatusPanel)
{
    auto w = window();
    w->show();
    QApplication::processEvents();
    w->ShowCsvBanner(true);
    auto *banner = w->findChild<QLabel *>(q("picCSV"));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), q("データ連動csv読込中"));
    w->ShowCsvBanner(false);
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(Shell, InputPanelsListsOrderAndRules)
{
    auto w = window();
    shell::MainInputs &in = w->inputs();

    // Fixed lists; an empty catalogue leaves the two catalogue lists empty.
    EXPECT_EQ(in.combo(q("cboGirType"))->itemText(0), q("1 - 大梁"));
    EXPECT_EQ(in.combo(q("cboSupport"))->itemText(2), q("3 - 片ピン"));
    EXPECT_EQ(in.combo(q("cboSeriesRG"))->itemText(1), q("2 - ロールH(外法)"));
    EXPECT_EQ(in.combo(q("cboZaiRG_W"))->itemText(1), q("490N/m㎡"));
    EXPECT_EQ(in.combo(q("cboZaiLF_F"))->itemData(0).toInt(), 400);
    EXPECT_EQ(in.combo(q("cboVelkorHole"))->count(), 0);
    EXPECT_EQ(in.combo(q("cboPMinVelkor"))->currentIndex(), -1);
    // The hole list takes the given diameters, and the first name becomes the current minimum
    // entry.
    in.FillCatalogLists({100, 125, 150}, {q("100A"), q("P100")});
    EXPECT_EQ(in.combo(q("cboVelkorHole"))->itemText(1), q("125"));
    EXPECT_EQ(in.combo(q("cboPMinVelkor"))->currentText(), q("100A"));

    // The Enter order: 62 stops; the taper boxes share group 0.
    zPBCRInput &nav = in.crInput();
    // Entries are numbered from 1, so 62 is the last stop, cmdBack.
    ASSERT_EQ(nav.count(), 62);
    EXPECT_EQ(nav.entry(1).control->objectName(), q("cboKouzou"));
    EXPECT_EQ(nav.entry(37).group, 11);
    EXPECT_EQ(nav.entry(44).control->objectName(), q("chkTerpar_R"));
    EXPECT_EQ(nav.entry(44).group, 0);
    EXPECT_EQ(nav.entry(62).control, w->findChild<QWidget *>(q("cmdBack")));

    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const auto focusOn = [](QWidget *c) {
        c->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    QWidget *depthRG = in.control(q("txtRCHariseiRG"));
    focusOn(depthRG);
    QTest::keyClick(depthRG, Qt::Key_Return);
    QApplication::processEvents();
    // Return on the RG depth box moves the focus to the next Enter stop, chkTepar_L.
    EXPECT_EQ(QApplication::focusWidget(), in.control(q("chkTepar_L")));

    // Shift+Enter on the first entry goes to the last usable one (cmdBack is hidden).
    QWidget *first = in.control(q("cboKouzou"));
    focusOn(first);
    QTest::keyClick(first, Qt::Key_Return, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), q("cboVelkor"));
    // Ctrl+Return is not handled, so KeyDown returns false.
    EXPECT_FALSE(nav.KeyDown(Qt::Key_Return, Qt::ControlModifier));

    // The wrappers: whole numbers in the lengths, one or three decimals elsewhere.
    ASSERT_NE(in.editBox(q("txtFutanHaba")), nullptr);
    // A combo box has no edit wrapper, so editBox gives null.
    EXPECT_EQ(in.editBox(q("cboPMinVelkor")), nullptr);
    struct Case
    {
        const char *box;
        const char *typed;
        const char *shown;
    };
    // Traced: "12.5" in the span becomes "125" because the dot is refused. "7." gives "7", "1.25"
    // is cut to one decimal as "1.2", "1.2345" to three as "1.234", and the minus in "-5" is
    // refused.
    for (const Case &c : {Case{"txtSpan", "12.5", "125"}, Case{"txtHolePos", "3.0", "30"},
                          Case{"txtJointDisRG", "7.", "7"}, Case{"txtHenshin", "1.25", "1.2"},
                          Case{"txtToubun", "1.2345", "1.234"}, Case{"txtMDL", "-5", "5"}}) {
        auto *edit = qobject_cast<QLineEdit *>(in.control(q(c.box)));
        ASSERT_NE(edit, nullptr) << c.box;
        // Refused keys call beep, replaced here with a no-op so the test makes no sound.
        in.editBox(q(c.box))->engine().beep = [] {};
        edit->clear();
        QTest::keyClicks(edit, q(c.typed));
        EXPECT_EQ(edit->text(), q(c.shown)) << c.box;
    }
}

namespace {

// Standard buttons speak Japanese once Qt's translation is installed.
TEST(QtTranslation, StandardButtonsInJapanese)
{
    shelltest::app();
    ASSERT_TRUE(core::InstallQtTranslation(*QCoreApplication::instance()));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The '&' mnemonic marker is removed before comparing the Yes text.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')).left(3), QStringLiteral("はい("));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
}

} // namespace

namespace {

// At the window's default size every tool of every toolbar is shown: the
// toolbars wrap onto more rows rather than hide tools behind "»".
TEST_F(Shell, EveryToolShowsAtTheDefaultSize)
{
    auto w = window();
    w->show();
    QApplication::processEvents();
    int tools = 0;
    // Hidden toolbars, separators and invisible actions are skipped. Every counted tool must have
    // a visible widget, and more than 20 counted shows the toolbars were found.
    for (QToolBar *bar : w->findChildren<QToolBar *>()) {
        if (bar->isHidden())
            continue;
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            ++tools;
            QWidget *shown = bar->widgetForAction(a);
            ASSERT_NE(shown, nullptr) << a->text().toStdString();
            EXPECT_TRUE(shown->isVisible()) << a->text().toStdString();
        }
    }
    EXPECT_GT(tools, 20);
}

} // namespace

namespace {

// An input method's commit into the span box of the real window: kana is
// refused, full-width digits come in narrow.
TEST_F(Shell, SpanBoxTakesInputMethodCommitsByItsRules)
{
    auto w = window();
    w->show();
    auto *span = qobject_cast<QLineEdit *>(w->inputs().control(q("txtSpan")));
    ASSERT_NE(span, nullptr);
    span->clear();
    QInputMethodEvent commit;
    // Kana is dropped and the full-width digits become narrow, giving "12000".
    commit.setCommitString(q("あ１２０００"));
    QApplication::sendEvent(span, &commit);
    EXPECT_EQ(span->text(), q("12000"));
}

} // namespace
