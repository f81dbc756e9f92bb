/*
 * Checks the program-wide start-up values: ResetGlobals must put every global back after a test
 * has scrambled them, and the newest database name is picked from what lies in the program folder.
 * For each test the fixture points the program folder at a fresh temporary directory, so the
 * database, totals CSV and settings paths that ResetGlobals builds all lie in a folder holding
 * only the files a test adds with touch.
 */
#include "state/Globals.h"

#include "core/ProgramFolder.h"
#include "core/VbMath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StartUpValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        core::setProgramFolder(folder.path());
    }
    // The program folder is set back to empty so the temporary directory, which is removed with
    // the fixture, is not left in force.
    void TearDown() override { core::setProgramFolder(QString()); }

    // Makes an empty file of that name: opening for writing creates it, and it is closed when f
    // leaves scope.
    void touch(const QString &name)
    {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
};

} // namespace

// Each global is first set away from its start-up value, so a check below can pass only if
// ResetGlobals wrote that value.
TEST_F(StartUpValues, ResetPutsEveryGlobalBack)
{
    gintTypeSelectAllowed = vbFalse;
    gintMethodType = 3;
    gintKataPinMode = 25;
    gintConvertSizeFlag = vbFalse;
    gstrProductName = "サルドーラ";
    gstrSystemName = "サルドーラ工法検討システム4";
    gintDBFormat = 2;
    gstrDBFileName = "Data_new.mdb";
    gintVelkorSelectMode = 17;
    gblnType3Mode = vbTrue;
    gblnType4Mode = vbTrue;
    glngDBVersion = 20191;
    gbytDBGeneration.fill(2);
    gblnUnknownRingKind = vbTrue;
    gstrLinkFolder = "x";
    gblnTermsAccepted = vbTrue;
    gstrProjectFilePath = "a.KDX";
    gintFileKind = 1;
    gstrLinkCsvPath = "b.csv";
    gobjIni.setPrpFileName(folder.filePath("left.ini"));
    gobjIni.setPrpSecName("Left");

    state::ResetGlobals();

    const QString programFolder = core::programFolder();
    EXPECT_EQ(gintTypeSelectAllowed, -1);
    EXPECT_EQ(gintMethodType, 4);
    EXPECT_EQ(gintKataPinMode, 26);
    EXPECT_EQ(gintConvertSizeFlag, -1);
    EXPECT_EQ(gstrProductName, QStringLiteral("ベルコールⅡ"));
    EXPECT_EQ(gstrSystemName, QStringLiteral("ベルコールⅡ工法検討システム4"));
    EXPECT_EQ(gintDBFormat, 1);
    // The folder holds no numbered database, so the name is Data_new_17.mdb, and the file name and
    // path follow it.
    EXPECT_EQ(gstrNewestDBFileName, QStringLiteral("Data_new_17.mdb"));
    EXPECT_EQ(gstrDBFileName, gstrNewestDBFileName);
    EXPECT_EQ(gstrDBFilePath, programFolder + "Data_new_17.mdb");
    EXPECT_EQ(gintVelkorSelectMode, 0);
    EXPECT_EQ(gblnType3Mode, 0);
    EXPECT_EQ(gblnType4Mode, 0);
    EXPECT_EQ(glngDBVersion, 0);
    EXPECT_EQ(gbytDBGeneration, (std::array<std::uint8_t, 15>{}));
    EXPECT_EQ(gblnUnknownRingKind, 0);
    EXPECT_TRUE(gstrLinkFolder.isEmpty());
    EXPECT_EQ(gstrTotalsCsvPath, programFolder + QStringLiteral("集計用.csv"));
    EXPECT_EQ(gblnTermsAccepted, 0);
    EXPECT_TRUE(gstrProjectFilePath.isEmpty());
    EXPECT_EQ(gintFileKind, 0);
    EXPECT_TRUE(gstrLinkCsvPath.isEmpty());

    // gobjIni unbound: a read gives the empty text, not the default.
    EXPECT_EQ(gobjIni.Read_Str("k", "default"), QString());
    // The settings file is bound into the empty program folder, so it does not exist there and a
    // read returns the default given.
    EXPECT_EQ(gobjIniSetting.prpFileName(), programFolder + "VelkorSetting_3.ini");
    EXPECT_EQ(gobjIniSetting.prpSecName(), QStringLiteral("File"));
    EXPECT_EQ(gobjIniSetting.Read_Str("k", "default"), QStringLiteral("default")); // bound
}

TEST_F(StartUpValues, NewestDatabaseOfTheProgramFolder)
{
    const QString dir = core::programFolder();
    // With nothing in the folder the answer is 17; once 19 exists it wins, so the highest number
    // present is taken.
    EXPECT_EQ(state::NewestDatabaseFileName(dir, true), QStringLiteral("Data_new_17.mdb"));

    touch("Data_new_19.mdb");
    EXPECT_EQ(state::NewestDatabaseFileName(dir, true), QStringLiteral("Data_new_19.mdb"));

    // A folder of that name counts as the file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Data_new_20.mdb"));
    EXPECT_EQ(state::NewestDatabaseFileName(dir, true), QStringLiteral("Data_new_20.mdb"));
    // Without the method choice the newest one is not looked for.
    EXPECT_EQ(state::NewestDatabaseFileName(dir, false), QStringLiteral("Data_new_19.mdb"));

    // ResetGlobals takes the 20 that only the searching call finds.
    state::ResetGlobals();
    EXPECT_EQ(gstrDBFileName, QStringLiteral("Data_new_20.mdb"));
    EXPECT_EQ(gstrDBFilePath, dir + "Data_new_20.mdb");
}
