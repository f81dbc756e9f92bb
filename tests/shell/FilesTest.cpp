/*
 * Tests project file handling through the main window: save and save-as, open, new and insert, the
 * version gate and its old-version dialog, damaged and unwritable files, read-only targets, and
 * two processes saving at once. The Files fixture builds a two-floor project in the global store.
 * plainText writes the store with Write_DataFile and reads the bytes back, which gives a plain
 * text to compare projects by. Test files are made from that text with its second CRLF-terminated
 * line replaced by a chosen format, then passed through ProjectFileForm::complement; a saved file,
 * complemented back, equals the plain text. Replies to file dialogs, messages and the old-version
 * dialog come from Shell members set before each command.
 */
#include "support/WindowFixture.h"

#include "shell/ProjectInsert.h"

#include "catalog/CatalogLoader.h"
#include "shell/Migration.h"
#include "shell/ShellDialogs.h"
#include "shell/ProjectFiles.h"
#include "shell/ToolRegistry.h"

#include "core/Ini.h"
#include "core/TextFile.h"
#include "model/file/ProjectFileForm.h"
#include "evaluation/NewProject.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QProcess>

namespace {

class Files : public Shell
{
protected:
    // A file name inside the test's own folder.
    QString path(const char *name) const { return dir.filePath(q(name)); }

    // The read status is discarded; callers only compare bytes.
    static QByteArray bytesOf(const QString &file)
    {
        QByteArray b;
        core::TextFile::readBytes(file, b);
        return b;
    }

    // Two floors, three beams and four openings with values of their own.
    static void buildProject()
    {
        FloorRecord first;
        gclsVelkorData->Get_Floor(1, first, true);
        first.ProjectName = q("テスト物件");
        gclsVelkorData->Edit_Floor(first, true);
        FloorRecord second = first;
        second.FloorName = q("3FL");
        second.GirderIDs.clear();
        second.OrderNo = 0;
        const qint32 floor2 = gclsVelkorData->Add_Floor(second);
        GirderRecord g;
        gclsVelkorData->Get_Girder(1, g, true);
        // Adds G10 with span 7200 and G11 with span 7300 on the second floor, each with an opening
        // at 1500 + i; G11 also gets a second opening at 4000.
        for (int i = 0; i < 2; ++i) {
            GirderRecord beam = g;
            beam.FloorID = floor2;
            beam.GirderMark = q("G%1").arg(10 + i);
            beam.Span = 7200 + 100 * i;
            const qint32 id = gclsVelkorData->Add_Girder(beam);
            SleeveRecord s;
            s.FloorID = floor2;
            s.GirderID = id;
            s.Position = 1500 + i;
            s.Diameter = 200;
            s.Height = 350.5;
            s.RingMark = q("200R");
            s.RingNo = 9;
            gclsVelkorData->Add_Sleeve(s);
            if (i == 1) {
                s.Position = 4000;
                gclsVelkorData->Add_Sleeve(s);
            }
        }
        // Openings read without their NG number get one; these have theirs.
        for (qint32 g = 1; g <= gclsVelkorData->Get_GirderCount(); ++g) {
            GirderRecord beam;
            gclsVelkorData->Get_Girder(g, beam, true);
            for (qint32 id : std::as_const(beam.SleeveIDs)) {
                SleeveRecord s;
                gclsVelkorData->Get_Sleeve(id, s);
                // Get_NG_CountNo fills NGCode and NGNo from the ring number before the opening is
                // stored back.
                gclsVelkorData->Get_NG_CountNo(s.RingNo, s.NGCode, s.NGNo);
                gclsVelkorData->Edit_Sleeve(s, nullptr, true);
            }
        }
    }

    static QByteArray plainText()
    {
        // Written outside the test folder at the current DB version and removed after reading, so
        // it never shows up among the folder's files.
        const QString plain = QDir::temp().filePath(q("velkor_files_plain.dat"));
        gclsVelkorData->Write_DataFile(plain, glngDBVersion);
        QByteArray b = bytesOf(plain);
        QFile::remove(plain);
        return b;
    }

    // A project file of the current project with its format line replaced.
    QString projectFileOfFormat(const char *name, const QByteArray &format, qint32 dbVersion)
    {
        const QString plain = path("plain.dat");
        gclsVelkorData->Write_DataFile(plain, dbVersion);
        QByteArray text = bytesOf(plain);
        // Finds the ends of the first and second lines; the replace then swaps the whole second
        // line for format. For "A\r\nB\r\nC", firstEnd is 1 and secondEnd is 4, so 4 - 1 - 2 = 1
        // byte, the "B" at index 3, is replaced.
        const qsizetype firstEnd = text.indexOf("\r\n");
        const qsizetype secondEnd = text.indexOf("\r\n", firstEnd + 2);
        text.replace(firstEnd + 2, secondEnd - firstEnd - 2, format);
        const QString file = path(name);
        // Complemented here, as the project file form on disk expects.
        core::TextFile::writeBytes(file, model::ProjectFileForm::complement(text));
        return file;
    }
};

TEST_F(Files, SaveWritesTheComplementAndReopensFieldByField)
{
    auto w = window();
    buildProject();
    const QByteArray before = plainText();

    // Untitled: Save asks for a name.
    const QString target = path("物件.KDX");
    // Queues the reply to the next file dialog.
    dialogs.answers = {{target, 1}};
    w->tbrMain_ToolClick(q("mnuFileSave"));
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].kind, q("save"));
    EXPECT_EQ(dialogs.asked[0].text, gstrProductName + q("工法検討システムファイル(*.KDX)|*.KDX|"));
    EXPECT_EQ(gstrProjectFilePath, target);
    EXPECT_EQ(w->windowTitle(), q("物件.KDX - ") + gstrSystemName);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    // The work files of the save are gone with it.
    EXPECT_TRUE(QDir(dir.path()).entryList({q("Backup.dat*")}, QDir::Files).isEmpty());
    // The saved bytes, complemented back, equal the store's plain text.
    EXPECT_EQ(model::ProjectFileForm::complement(bytesOf(target)), before);

    // Titled: Save writes without asking; Save As always asks.
    w->tbrMain_ToolClick(q("mnuFileSave"));
    EXPECT_EQ(dialogs.asked.size(), 1);
    w->tbrMain_ToolClick(q("mnuFileSaveReName"));
    EXPECT_EQ(dialogs.asked.size(), 2); // cancelled: nothing changes
    EXPECT_EQ(gstrProjectFilePath, target);

    // Reopened, the project equals itself.
    w->NewProject();
    dialogs.answers = {{target, 1}};
    w->tbrMain_ToolClick(q("mnuFileOpen"));
    EXPECT_EQ(gstrProjectFilePath, target);
    const QByteArray after = plainText();
    EXPECT_EQ(after, before);
    // On a mismatch, each differing line is reported with its index, so the failure shows where
    // the two texts part.
    if (after != before) {
        const QList<QByteArray> a = after.split('\n'), b = before.split('\n');
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                ADD_FAILURE() << i << ": " << QString::fromLocal8Bit(a[i]).toStdString() << " vs " << QString::fromLocal8Bit(b[i]).toStdString();
    }
    EXPECT_EQ(gclsVelkorData->Get_FloorCount(), 2);
    EXPECT_EQ(gclsVelkorData->Get_GirderCount(), 3);
    // The update of the opened project showed its progress beam by beam.
    ASSERT_EQ(progressRuns.size(), 1);
    EXPECT_EQ(progressRuns[0].caption, q("データを更新しています"));
    EXPECT_EQ(progressRuns[0].total, 3);
    EXPECT_EQ(progressRuns[0].steps, 3);
    EXPECT_TRUE(progressRuns[0].ended);
    // Every opening is brought up to date; the one of diameter 0 without a
    // candidate once more as a 100 mm hole.
    EXPECT_EQ(evaluated.size(), 5);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    EXPECT_FALSE(gclsVelkorData->Get_LinkFlag());
    EXPECT_EQ(w->findChild<QTabBar *>(q("ActiveTabsMainTabs"))->count(), 2);
    EXPECT_EQ(w->windowTitle(), q("物件.KDX - ") + gstrSystemName);
    EXPECT_FALSE(w->tools().enabled(q("Undo")));
    // Of the two floor tabs the first is current, so only the move to the right is possible.
    EXPECT_TRUE(w->tools().enabled(q("cmdFloorRight")));
    EXPECT_FALSE(w->tools().enabled(q("cmdFloorLeft")));
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Files, FailedSaveKeepsThePreviousFileAndSaysWhy)
{
    auto w = window();
    const QString target = path("keep.KDX");
    dialogs.answers = {{target, 1}};
    // The first save sets the target whose bytes must survive the failures below.
    ASSERT_TRUE(modMain::Save_ProjectFile(true));
    const QByteArray saved = bytesOf(target);

    // Save As into a folder that does not exist: the modified mark stays as
    // it was, unset after the save (the file on disk is current), set after
    // an edit.
    dialogs.answers = {{path("missing/other.KDX"), 1}};
    w->tbrMain_ToolClick(q("mnuFileSaveReName"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged()); // closing will not ask
    messages.messages.clear();
    gclsVelkorData->Set_DataChanged(true);
    dialogs.answers = {{path("missing/other.KDX"), 1}};
    w->tbrMain_ToolClick(q("mnuFileSaveReName"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].text.contains(q("missing/other.KDX")));
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged()); // closing will still ask
    EXPECT_EQ(gstrProjectFilePath, target);
    EXPECT_EQ(bytesOf(target), saved);

    // A name CP932 cannot hold: nothing is written, the file stays.
    GirderRecord g;
    gclsVelkorData->Get_Girder(1, g, true);
    // U+1F600 has no CP932 form, so the encoding fails before anything is written.
    g.GirderMark = QString(QChar(0x1F600));
    gclsVelkorData->Edit_Girder(g, true);
    EXPECT_FALSE(modMain::Save_ProjectFile(true));
    // Two messages in all: the one kept from the folder failure and this one.
    EXPECT_EQ(messages.messages.size(), 2);
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());
    EXPECT_EQ(bytesOf(target), saved);
}

TEST(VersionGate, FormatAndDatabase)
{
    glngDBVersion = 6;
    // With glngDBVersion 6, format 1221 fails and 1222 passes, so the format threshold lies
    // between them. Format 1261 passes with DB 7 and fails with DB 5.
    EXPECT_FALSE(modMain::PassesVersionGate(1221, 6));
    EXPECT_TRUE(modMain::PassesVersionGate(1222, 6));
    EXPECT_TRUE(modMain::PassesVersionGate(1261, 7));
    EXPECT_FALSE(modMain::PassesVersionGate(1261, 5));
    // Reset so that later tests do not see DB version 6.
    glngDBVersion = 0;
}

TEST_F(Files, OldVersionMessageDecides)
{
    auto w = window();
    glngDBVersion = 6;
    struct Case
    {
        qint32 db;
        int answer;
        int asked;
        int result;
    };
    // Each case gives the DB version written, the answer to the old-version dialog, how often it
    // must be asked, and the expected result. DB 5 is below 6 and asks once: answer 2 refuses with
    // -1 and answer 1 accepts with 0. DB 6 passes without asking.
    for (const Case &c : {Case{5, 2, 1, -1}, Case{5, 1, 1, 0}, Case{6, 2, 0, 0}}) {
        const QString file = projectFileOfFormat("gate.KDX", "1261", c.db);
        w->NewProject();
        // A previous path is set, so a refused open can be seen to keep it.
        gstrProjectFilePath = path("previous.KDX");
        oldVersionAsked = 0;
        oldVersionAnswer = c.answer;
        EXPECT_EQ(w->OpenProjectFile(file), c.result) << c.db << ' ' << c.answer;
        EXPECT_EQ(oldVersionAsked, c.asked) << c.db;
        // A refused file never becomes the save target.
        EXPECT_EQ(gstrProjectFilePath, c.result == 0 ? file : path("previous.KDX")) << c.db;
    }
}

TEST_F(Files, OpenCancelledOrRefused)
{
    auto w = window();
    // An undo entry and the changed flag exist before the open. messages.answers replies to the
    // unsaved-data question, and no file dialog reply is queued.
    w->PushUndo(1, 1, 0, 10);
    gclsVelkorData->Set_DataChanged(true);
    messages.answers = {vbYes};
    w->tbrMain_ToolClick(q("mnuFileOpen"));
    EXPECT_EQ(messages.messages.size(), 1); // the unsaved-data question
    // The undo history is cleared even though the open was cancelled.
    EXPECT_FALSE(w->tools().enabled(q("Undo")));
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged()); // a cancelled open saves nothing

    // A refused file leaves a new untitled project.
    glngDBVersion = 6;
    // Format 1261 with DB 5 against the current 6: the gate asks, and answer 2 refuses.
    const QString file = projectFileOfFormat("old.KDX", "1261", 5);
    oldVersionAnswer = 2;
    dialogs.answers = {{file, 1}};
    messages.answers = {vbYes};
    w->tbrMain_ToolClick(q("mnuFileOpen"));
    EXPECT_EQ(oldVersionAsked, 1);
    EXPECT_TRUE(gstrProjectFilePath.isEmpty());
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    EXPECT_TRUE(w->windowTitle().startsWith(q("無題 - ")));
}

TEST_F(Files, NewProjectFollowsThe100mmGeneration)
{
    auto w = window();
    gintKataPinMode = 25;
    gstrProjectFilePath = path("x.KDX");
    gstrDBFileName = q("Data_new_14.mdb");
    // With generation 1 in slot 0, New changes gintKataPinMode from 25 to 26 and the database name
    // from Data_new_14 to Data_new_13, and the first floor records generation 1.
    gbytDBGeneration[0] = 1;
    w->PushUndo(1, 1, 0, 10);
    w->tbrMain_ToolClick(q("mnuFileNew"));
    EXPECT_EQ(gintKataPinMode, 26);
    EXPECT_TRUE(gstrProjectFilePath.isEmpty());
    EXPECT_EQ(w->windowTitle(), q("無題 - ") + gstrSystemName);
    EXPECT_FALSE(w->tools().enabled(q("Undo")));
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    ASSERT_EQ(first.RingGeneration[0], 1);
    EXPECT_EQ(gstrDBFileName, q("Data_new_13.mdb"));
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
}

TEST_F(Files, InsertAddsFloorsAndKeepsTheProjectsOwnSettings)
{
    auto w = window();
    buildProject();
    // The inserted project carries pin mode 25; the open project's 26 must stay in force after the
    // insert.
    gclsVelkorData->pmtd_Edit_VelkorKataPinMode(25);
    const QString other = path("other.KDX");
    dialogs.answers = {{other, 1}};
    ASSERT_TRUE(modMain::Save_ProjectFile(false));

    w->NewProject();
    gintKataPinMode = 26;
    gstrProjectFilePath.clear();
    w->PushUndo(1, 1, 0, 10);
    const QString caption = w->windowTitle();
    dialogs.answers = {{other, 1}};
    // The dialog's answer: every floor, as new floors.
    insertAnswer = [](clsVELKORData &second, qint32 floorId) {
        QList<qint32> floors;
        for (qint32 i = 1; i <= second.Get_FloorCount(); ++i) {
            FloorRecord f;
            if (second.Get_Floor(i, f, true))
                floors << f.FloorID;
        }
        shell::InsertFloors(*gclsVelkorData, second, floors, true, floorId);
        return 1;
    };
    w->tbrMain_ToolClick(q("mnuFileInsert"));
    // The new project's one floor plus two inserted makes 3; its one beam plus three inserted
    // makes 4.
    EXPECT_EQ(gclsVelkorData->Get_FloorCount(), 3);
    EXPECT_EQ(gclsVelkorData->Get_GirderCount(), 4);
    EXPECT_EQ(w->findChild<QTabBar *>(q("ActiveTabsMainTabs"))->tabText(2), q("3FL"));
    EXPECT_EQ(gintKataPinMode, 26);
    // The caption, the save path and the undo history all stay as they were before the insert.
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_TRUE(gstrProjectFilePath.isEmpty());
    EXPECT_TRUE(w->tools().enabled(q("Undo")));
    EXPECT_EQ(dialogs.asked.back().title, q("挿入する") + gstrProductName + q("工法検討システムファイルを開く"));
}

} // namespace

namespace {

// A project from before the one-pin method choice holds none: the old
// method stays in force and is kept with the project.
TEST_F(Files, ProjectWithoutOnePinMethodKeepsTheOldOne)
{
    auto w = window();
    // The project is saved with pin mode 0; after opening it, both the global and the store hold
    // 25.
    gclsVelkorData->pmtd_Edit_VelkorKataPinMode(0);
    const QString file = path("nomethod.KDX");
    dialogs.answers = {{file, 1}};
    ASSERT_TRUE(modMain::Save_ProjectFile(false));
    gintKataPinMode = 0;
    ASSERT_EQ(w->OpenProjectFile(file), 0);
    EXPECT_EQ(gintKataPinMode, 25);
    EXPECT_EQ(gclsVelkorData->Get_KataPinMode(), 25);
}

TEST_F(Files, OldVersionMessageTurnsIntoAQuestionWithCtrlF3)
{
    OldVersionDialog dialog;
    auto *text = dialog.findChild<QLabel *>(q("lblText"));
    auto *yes = dialog.findChild<QPushButton *>(q("cmdOK"));
    auto *no = dialog.findChild<QPushButton *>(q("cmdCancel"));
    EXPECT_EQ(text->text(), q("このファイルは古いバージョンのため、本バージョンでは読み込めません。"));
    // Before Ctrl+F3 only the no button shows, captioned &OK.
    EXPECT_TRUE(yes->isHidden());
    EXPECT_EQ(no->text(), q("&OK"));
    QTest::keyClick(&dialog, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(text->text(), q("このファイルは古いバージョンのファイルですが、読み込みますか？"));
    EXPECT_FALSE(yes->isHidden());
    EXPECT_EQ(no->text(), q("いいえ"));
    // pmtd_CallMain does not return until a button is clicked, so the click is queued on a zero
    // timer to run inside it; yes gives 1 and no gives 2.
    QTimer::singleShot(0, yes, &QPushButton::click);
    EXPECT_EQ(dialog.pmtd_CallMain(), 1);
    QTimer::singleShot(0, no, &QPushButton::click);
    EXPECT_EQ(dialog.pmtd_CallMain(), 2);
}

} // namespace

namespace {

// An empty file lost its content: the damaged-file message, and the project
// in force stays.
TEST_F(Files, EmptyFileIsDamagedAndTheProjectStays)
{
    auto w = window();
    gstrProjectFilePath = path("previous.KDX");
    QFile empty(path("empty.KDX"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Result 1 with the damaged-file message; the old-version dialog is never reached and the
    // previous path stays.
    EXPECT_EQ(w->OpenProjectFile(empty.fileName()), 1);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(q("ファイルが壊れているため読み込めません。")));
    EXPECT_EQ(oldVersionAsked, 0);
    EXPECT_EQ(gstrProjectFilePath, path("previous.KDX"));
}

// A work file that cannot be written is reported with the file and the
// system's reason; nothing else happens.
TEST_F(Files, UnwritableWorkFileIsReported)
{
    auto w = window();
    buildProject();
    const QString target = path("p.KDX");
    dialogs.answers = {{target, 1}};
    ASSERT_TRUE(modMain::Save_ProjectFile(true));
    // A folder where the work file would go.
    const QString work = core::workFile(q("Backup.dat"));
    // A directory at the work file path makes writing it fail with EISDIR, and the open reports
    // that reason together with the target.
    ASSERT_TRUE(QDir().mkpath(work));
    messages.messages.clear();
    EXPECT_EQ(w->OpenProjectFile(target), 1);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(target));
    EXPECT_TRUE(messages.texts()[0].contains(core::TextFile::reasonOf(EISDIR)));

    messages.messages.clear();
    gclsVelkorData->Set_DataChanged(true);
    const QByteArray saved = bytesOf(target);
    // The save fails as well and names the work file; the target's bytes and the changed flag stay
    // as they were.
    EXPECT_FALSE(modMain::Save_ProjectFile(true));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(work));
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());
    EXPECT_EQ(bytesOf(target), saved);
}

// A file the version gate refuses after reading switched the ring database:
// the database, the method and the caption are as before.
TEST_F(Files, RefusedFileKeepsTheCatalogue)
{
    // Copies two sample databases into the test folder, where the reader can switch between them.
    for (const char *db : {"Data_new_20.mdb", "Data_new_13.mdb"})
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(VELKOR_SAMPLE_DATA) + q("/") + q(db), path(db)));
    auto w = window();
    // The generation-1 database in use; a project of generation 3 asks for
    // the newest one.
    gstrDBFileName = q("Data_new_13.mdb");
    gstrDBFilePath = path("Data_new_13.mdb");
    modMain::Read_VelkorDB();
    gintMethodType = 3;
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    first.RingGeneration.fill(3);
    gclsVelkorData->Edit_Floor(first, false);
    const QString file = projectFileOfFormat("gen3.KDX", "1261", -1); // saved before any database version
    const QString caption = w->windowTitle();
    const qint32 dbVersion = glngDBVersion;
    oldVersionAnswer = 2;
    messages.messages.clear();
    // Generation 3 made the reader switch databases before the gate refused the file. The refusal
    // puts back the database name, the method, the DB version and the caption.
    EXPECT_EQ(w->OpenProjectFile(file), -1);
    EXPECT_EQ(oldVersionAsked, 1);
    EXPECT_EQ(gstrDBFileName, q("Data_new_13.mdb"));
    EXPECT_EQ(gintMethodType, 3);
    EXPECT_EQ(glngDBVersion, dbVersion);
    EXPECT_EQ(w->windowTitle(), caption);
}

} // namespace

namespace {

// One instance's save: run as a process of its own by the test below.
TEST(SaveInstances, ChildSave)
{
    const QString folder = qEnvironmentVariable("VELKOR_CHILD_FOLDER");
    // Only the parent test sets this variable, so a normal run skips.
    if (folder.isEmpty())
        GTEST_SKIP() << "run by SaveInstances.TwoInstancesKeepTheirOwnProjects";
    // Starts this process from reset globals, with messages recorded rather than shown.
    state::ResetGlobals();
    core::setProgramFolder(folder);
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    gclsVelkorData = std::make_unique<clsVELKORData>();
    modDummy::Make_NewData(*gclsVelkorData);
    GirderRecord g;
    gclsVelkorData->Get_Girder(1, g, true);
    g.GirderMark = qEnvironmentVariable("VELKOR_CHILD_MARK");
    gclsVelkorData->Edit_Girder(g, false);
    gstrProjectFilePath = qEnvironmentVariable("VELKOR_CHILD_TARGET");
    gintFileKind = 1;
    EXPECT_TRUE(modMain::Save_ProjectFile(true));
    // Releases the store before the process exits.
    gclsVelkorData.reset();
}

// Two instances in one program folder save different projects at the same
// moment: each target holds its own project, never the other's.
TEST(SaveInstances, TwoInstancesKeepTheirOwnProjects)
{
    shelltest::app();
    QTemporaryDir dir;
    // Forty rounds give the two simultaneous saves many chances to overlap. Each child runs only
    // ChildSave through the gtest filter, on the offscreen platform.
    for (int round = 0; round < 40; ++round) {
        QProcess children[2];
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(q("VELKOR_CHILD_FOLDER"), dir.path());
            env.insert(q("VELKOR_CHILD_MARK"), q("G%1").arg(i));
            env.insert(q("VELKOR_CHILD_TARGET"), dir.filePath(q("p%1.KDX").arg(i)));
            env.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
            children[i].setProcessEnvironment(env);
            children[i].start(QCoreApplication::applicationFilePath(), {q("--gtest_filter=SaveInstances.ChildSave")});
        }
        for (QProcess &child : children) {
            // Allows 30 s per child; a nonzero exit prints that child's output.
            ASSERT_TRUE(child.waitForFinished(30000));
            ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        }
        for (int i = 0; i < 2; ++i) {
            QByteArray bytes;
            ASSERT_EQ(core::TextFile::readBytes(dir.filePath(q("p%1.KDX").arg(i)), bytes), core::FileStatus::Ok);
            const QString text = core::TextFile::decode(model::ProjectFileForm::complement(bytes));
            // Each file, complemented and decoded, holds its own quoted mark and not the other
            // child's.
            EXPECT_TRUE(text.contains(q("\"G%1\"").arg(i))) << "round " << round;
            EXPECT_FALSE(text.contains(q("\"G%1\"").arg(1 - i))) << "round " << round;
        }
    }
}

} // namespace

namespace {

// A project file its owner made read-only is not replaced: the save says so
// and the file keeps its bytes; so does an INI file.
TEST_F(Files, ReadOnlyTargetsAreKept)
{
    auto w = window();
    const QString target = path("ro.KDX");
    dialogs.answers = {{target, 1}};
    ASSERT_TRUE(modMain::Save_ProjectFile(true));
    const QByteArray saved = bytesOf(target);
    // ReadOwner alone removes every write permission from the file.
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    messages.messages.clear();
    gclsVelkorData->Set_DataChanged(true);
    EXPECT_FALSE(modMain::Save_ProjectFile(true));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(target));
    // The message carries the target and the system's reason for EACCES.
    EXPECT_TRUE(messages.texts()[0].contains(core::TextFile::reasonOf(EACCES)));
    EXPECT_EQ(bytesOf(target), saved);
    EXPECT_TRUE(gclsVelkorData->Get_DataChanged());

    const QString ini = path("ro.ini");
    ASSERT_EQ(core::TextFile::writeBytes(ini, "[A]\r\nK=1\r\n"), core::FileStatus::Ok);
    QFile::setPermissions(ini, QFileDevice::ReadOwner);
    zPBIni settings;
    settings.setPrpFileName(ini);
    settings.setPrpSecName(q("A"));
    // Write_Value on a read-only INI leaves its bytes as they were.
    settings.Write_Value(q("K"), core::Variant(2));
    EXPECT_EQ(bytesOf(ini), QByteArray("[A]\r\nK=1\r\n"));
}

} // namespace
