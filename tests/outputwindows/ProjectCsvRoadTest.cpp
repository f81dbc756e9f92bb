/*
 * Checks the project CSV road through the shell window. The fixture gives a recorded engine one
 * sleeve candidate, routes the engine service to it, and uninstalls the road on teardown. The test
 * then installs the road, saves the project as CSV, and checks two things: a two-line file is
 * refused without replacing the loaded data, and the saved file reopens with its date.
 */
#include "outputwindows/ProjectCsvRoad.h"

#include "core/TextFile.h"
#include "shell/ProjectFiles.h"
#include "support/RecordedEngine.h"
#include "support/WindowFixture.h"

namespace {

class ProjectCsv : public Shell
{
protected:
    void SetUp() override
    {
        Shell::SetUp();
        // The one sleeve candidate the recorded engine answers with, set before any test opens a
        // CSV.
        SleeveCandidate c;
        c.Mark = q("150S");
        c.Type = 8;
        c.Result.W = 12.5;
        engine.answer.Candidates = {c};
    }
    void TearDown() override
    {
        modMain::InstallProjectCsvRoad({});
        Shell::TearDown();
    }
    QString file(const QString &name, const QStringList &lines)
    {
        const QString path = dir.filePath(name);
        // A failed write marks the test failed without stopping it, and the path is returned
        // either way.
        EXPECT_EQ(core::TextFile::writeLines(path, lines), core::FileStatus::Ok);
        return path;
    }

    testsupport::RecordedEngine engine;
    // Declared after engine, so it is built after the engine and destroyed before it.
    modDummy::EngineServiceOverride use{engine};
};

} // namespace

TEST_F(ProjectCsv, OpenAndSaveRoadsOfTheServiceMode)
{
    auto w = window();
    outputwindows::InstallProjectCsvRoad();
    // Only the filter asked for with true lists the CSV patterns, in both letter cases.
    EXPECT_FALSE(modMain::ProjectFileFilter(false).contains(q("CSV")));
    EXPECT_TRUE(modMain::ProjectFileFilter(true).contains(q("*.CSV *.csv")));

    // Save As with the CSV type writes the long layout and keeps the kind.
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    first.ProjectDate = q("24/01/15");
    gclsVelkorData->Edit_Floor(first, true);
    const QString path = dir.filePath(q("saved.csv"));
    // The dialog answers with this path and type index 2, the CSV type in this test.
    dialogs.answers = {{path, 2}};
    ASSERT_TRUE(modMain::Save_ProjectFile(false, true));
    EXPECT_EQ(gintFileKind, 4);
    EXPECT_FALSE(gclsVelkorData->Get_DataChanged());
    QStringList lines;
    ASSERT_EQ(core::TextFile::readLines(path, lines), core::FileStatus::Ok);
    // 94 commas mean 95 fields on the second line of the long layout.
    EXPECT_EQ(lines[1].count(QLatin1Char(',')), 94);

    // A bad file keeps the project in force and says why.
    clsVELKORData *before = gclsVelkorData.get();
    // Only the first two lines of the saved file, too short to open.
    const QString bad = file(q("bad.csv"), {lines[0], lines[1]});
    messages.messages.clear();
    // OpenProjectCsv returns 1 on refusal and 0 on success.
    EXPECT_EQ(w->OpenProjectCsv(bad, 4), 1);
    EXPECT_EQ(gclsVelkorData.get(), before);
    ASSERT_EQ(messages.messages.size(), 1);

    EXPECT_EQ(w->OpenProjectCsv(path, 4), 0);
    EXPECT_NE(gclsVelkorData.get(), before);
    EXPECT_EQ(gstrProjectFilePath, path);
    EXPECT_GE(gclsVelkorData->Get_SleeveCount(), 1);
    // The project's date comes back with it.
    FloorRecord read;
    gclsVelkorData->Get_Floor(1, read, true);
    EXPECT_EQ(read.ProjectDate, q("24/01/15"));
}
