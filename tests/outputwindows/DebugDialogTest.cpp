/*
 * Drives the diagnostics window dlgDebug1 through its static modal hook. A CountingEngine answers
 * every evaluation, and the desktop opener is replaced so that opened paths are only recorded. The
 * window opens from the status bar only for a main window started with /Debug. cmdTest prints
 * nothing for one candidate, prints at least three pages for two, and shows one message when the
 * first girder has no sleeve. cmdTest2 writes one text file per candidate plus AllInfo.txt into
 * TestDataFolder and then opens that folder.
 */
#include "outputwindows/DebugDialog.h"

#include "core/ShellEx.h"
#include "core/TextFile.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

using namespace shelltest;

namespace {

// Answers every run with the candidates given, and keeps the requests.
class CountingEngine final : public modDummy::EngineService
{
public:
    // Every candidate gets the same type, ranges and forces and differs only by mark. Qalh 0
    // leaves the Q ratio without a divisor.
    SleeveJudgement run(const modDummy::EngineRequest &request) override
    {
        requests << request;
        SleeveJudgement j;
        j.Diameter = request.Input.Diameter;
        for (const QString &mark : marks) {
            SleeveCandidate c;
            c.Mark = mark;
            c.Type = 8;
            c.HeightRange = q("100～500");
            c.Result.Ring.Mark = mark;
            c.Result.Ring.TypeCode = 8;
            c.Result.D = 600;
            c.Result.eMax = 100;
            c.Result.RangeText = q("150～2000");
            c.Result.Mdl = 10;
            c.Result.Mdl_Right = 40;
            c.Result.Qdl = 5;
            c.Result.Qalh = 0; // a ratio without divisor
            j.Candidates << c;
        }
        return j;
    }
    QStringList marks;
    QList<modDummy::EngineRequest> requests;
};

class Diagnostics : public Shell
{
protected:
    void SetUp() override
    {
        Shell::SetUp();
        // The previous opener is kept for TearDown. The replacement records each path and reports
        // success without opening anything.
        previous = zPBShellEx::setDesktopOpener([this](const QString &file, const QString &) {
            desktop << file;
            return true;
        });
    }
    void TearDown() override
    {
        // The hook is static, so it is cleared here to keep it from firing in later tests.
        dlgDebug1::modalHook() = nullptr;
        zPBShellEx::setDesktopOpener(previous);
        Shell::TearDown();
    }
    // Opens the window and runs test on it.
    void drive(const std::function<void(dlgDebug1 &)> &test)
    {
        // ShowOver runs the hook set here on the window it shows, so test does its clicks inside
        // that call.
        dlgDebug1::modalHook() = test;
        dlgDebug1::ShowOver(nullptr);
    }

    CountingEngine engine;
    // While use exists, evaluation requests go to engine, which is how requests are counted.
    modDummy::EngineServiceOverride use{engine};
    zPBShellEx::DesktopOpener previous;
    QStringList desktop;
};

} // namespace

TEST_F(Diagnostics, StatusBarOpensTheWindowOnlyUnderDebug)
{
    int shown = 0;
    dlgDebug1::modalHook() = [&](dlgDebug1 &dialog) {
        ++shown;
        EXPECT_EQ(dialog.windowTitle(), q("Form1"));
        const auto *kind = dialog.findChild<QComboBox *>(q("cboKind"));
        ASSERT_TRUE(kind);
        EXPECT_EQ(kind->count(), 3);
        EXPECT_EQ(kind->itemText(2), q("2:片持ち梁"));
        EXPECT_TRUE(dialog.findChild<QRadioButton *>(q("Option1(0)"))->isChecked());
        EXPECT_TRUE(dialog.findChild<QPushButton *>(q("cmdTest")));
        EXPECT_TRUE(dialog.findChild<QPushButton *>(q("cmdTest2")));
    };
    // A window started with no arguments ignores the click. One started with /Debug opens the
    // diagnostics window once.
    auto plain = window(true, q(""));
    outputwindows::InstallDiagnostics(*plain);
    plain->StatusBar1_Click();
    EXPECT_EQ(shown, 0);
    auto debug = window(true, q("/Debug"));
    outputwindows::InstallDiagnostics(*debug);
    debug->StatusBar1_Click();
    EXPECT_EQ(shown, 1);
}

TEST_F(Diagnostics, PrintTestNeedsBeamsOpeningsAndCandidates)
{
    auto w = window();
    ASSERT_TRUE(gclsVelkorData);
    modDummy::Make_NewData(*gclsVelkorData);
    GirderRecord first;
    gclsVelkorData->Get_Girder(1, first, true);
    // The ID of the first girder's first sleeve is kept so that sleeve can be deleted later.
    const qint32 sleeveId = first.SleeveIDs.front();

    engine.marks = {q("100S")};
    drive([&](dlgDebug1 &dialog) {
        dialog.cmdTest_Click(); // 通常 with a single candidate
        EXPECT_TRUE(dialog.printer().pages().isEmpty());
        engine.marks = {q("100S"), q("100RS")};
        dialog.cmdTest_Click();
        ASSERT_GE(dialog.printer().pages().size(), 3);
        bool second = false;
        for (const print::Page &page : dialog.printer().pages())
            for (const print::Table &t : page.Tables)
                for (const auto &row : t.Cells)
                    for (const print::TableCell &c : row)
                        second = second || c.Text == q("100RS");
        EXPECT_TRUE(second);
    });
    // One request per click, and the first asks for no remedies.
    EXPECT_EQ(engine.requests.size(), 2);
    EXPECT_FALSE(engine.requests.front().Remedies);

    // With the first girder's sleeve gone, cmdTest stops with a single message.
    gclsVelkorData->Del_Sleeve(sleeveId);
    messages.messages.clear();
    drive([&](dlgDebug1 &dialog) { dialog.cmdTest_Click(); });
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.front().text, q("スリーブデータがありません"));
}

TEST_F(Diagnostics, ValueCheckWritesAFilePerCandidateAndOpensTheFolder)
{
    auto w = window();
    // The second mark holds slashes and dots. Each slash becomes an underscore in the file name,
    // so the file stays in the folder.
    engine.marks = {q("100S"), q("../A/B")};
    drive([&](dlgDebug1 &dialog) { dialog.cmdTest2_Click(); });
    const QString folder = dlgDebug1::TestDataFolder();
    ASSERT_EQ(engine.requests.size(), 1);
    // The value check sends a single request with OnePin 1 and Position 2000.
    EXPECT_EQ(engine.requests.front().Input.OnePin, 1);
    EXPECT_EQ(engine.requests.front().Input.Position, 2000);
    // A mark never names a path: it stays inside the folder.
    EXPECT_TRUE(QFile::exists(folder + q("Rad100S.txt")));
    EXPECT_TRUE(QFile::exists(folder + q("Rad.._A_B.txt")));
    QStringList lines;
    ASSERT_EQ(core::TextFile::readLines(folder + q("Rad100S.txt"), lines), core::FileStatus::Ok);
    // The mark 100S appears split into diameter 100 and type S, followed by the range text as Ln
    // and the height range as E.
    EXPECT_EQ(lines.value(0), q("\"径=100, タイプ=S, Ln=150～2000, E=100～500\""));
    // With D 600 and eMax 100: 600/2 - 100 = 200 and 600/2 + 100 = 400.
    EXPECT_EQ(lines.value(1), q("\"1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= 200～400\""));
    // 0.25 equals Mdl 10 divided by Mdl_Right 40. The Q ratio, whose Qalh is 0, prints as a dash.
    EXPECT_TRUE(lines.contains(q("\"MQ判定=0.25\"")));
    EXPECT_TRUE(lines.contains(q("\"Q判定=-\"")));
    EXPECT_TRUE(lines.contains(q("\"\"")));
    ASSERT_EQ(core::TextFile::readLines(folder + q("AllInfo.txt"), lines), core::FileStatus::Ok);
    // Two lines for the two candidates.
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(desktop, QStringList{folder});

    // With no candidates, AllInfo.txt is still written, empty, and the folder is still opened.
    engine.marks.clear();
    desktop.clear();
    drive([&](dlgDebug1 &dialog) { dialog.cmdTest2_Click(); });
    QByteArray bytes;
    ASSERT_EQ(core::TextFile::readBytes(folder + q("AllInfo.txt"), bytes), core::FileStatus::Ok);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(desktop, QStringList{folder});
}
