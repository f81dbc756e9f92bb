#include "core/ProgramFolder.h"

#include "core/Ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Restores the folder of the executable and the environment after each test.
class ProgramFolderTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        core::setProgramFolder(QString());
        if (hadXdg)
            qputenv("XDG_CONFIG_HOME", xdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
};

} // namespace

TEST_F(ProgramFolderTest, FolderOfTheExecutable)
{
    // No application object here: the folder comes from the running binary.
    const QString folder = core::programFolder();
    EXPECT_TRUE(folder.endsWith(u'/'));
    const QString binary = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    EXPECT_TRUE(QFileInfo::exists(folder + binary)) << folder.toStdString();
}

TEST_F(ProgramFolderTest, OverrideAndFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    core::setProgramFolder(dir.path());
    EXPECT_EQ(core::programFolder(), dir.path() + u'/');
    EXPECT_EQ(core::programFile(QStringLiteral("Data_new_20.mdb")),
              dir.path() + QStringLiteral("/Data_new_20.mdb"));
    // A writable program folder takes the written files too.
    EXPECT_EQ(core::writableFile(QStringLiteral("Backup.dat")),
              dir.path() + QStringLiteral("/Backup.dat"));
}

TEST_F(ProgramFolderTest, WrittenFilesGoToTheUserFolderWhenTheProgramFolderIsMissing)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    core::setProgramFolder(home.path() + QStringLiteral("/not/there"));

    const QString user = home.path() + QStringLiteral("/velkor/");
    EXPECT_EQ(core::userFolder(), user);
    EXPECT_EQ(core::writableFile(QStringLiteral("Velkor3.ini")), user + QStringLiteral("Velkor3.ini"));
    EXPECT_TRUE(QFileInfo(user).isDir());

    // A relative value is not a valid base folder.
    qputenv("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(core::userFolder(), QDir::homePath() + QStringLiteral("/.config/velkor/"));
}

// A read-only install ships read-only files: the user's copy is writable by
// its owner, so the settings written to it are kept.
TEST_F(ProgramFolderTest, TheUsersCopyOfAShippedFileIsWritable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shipped = dir.filePath(QStringLiteral("Velkor3.ini"));
    const QString copy = dir.filePath(QStringLiteral("user.ini"));
    QFile f(shipped);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[frmMain]\r\nWindowState=0\r\n");
    f.close();
    ASSERT_TRUE(QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    ASSERT_TRUE(core::copyAsOwnFile(shipped, copy));
    EXPECT_EQ(QFile::permissions(copy), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    zPBIni ini;
    ini.setPrpFileName(copy);
    ini.setPrpSecName(QStringLiteral("frmMain"));
    ini.Write_Value(QStringLiteral("WindowState"), 2);
    EXPECT_EQ(ini.Read_Int(QStringLiteral("WindowState"), 0), 2);
    EXPECT_EQ(QFile::permissions(shipped) & QFileDevice::WriteOwner, 0);
}

namespace {

// Work files carry the instance's process number; those of instances that
// are gone are removed, those of running ones stay.
TEST_F(ProgramFolderTest, WorkFilesBelongToOneInstance)
{
    QTemporaryDir dir;
    core::setProgramFolder(dir.path());
    const QString own = core::workFile(QStringLiteral("Backup.dat"));
    EXPECT_EQ(own, dir.filePath(QStringLiteral("Backup.dat.%1").arg(QCoreApplication::applicationPid())));
    // Process 1 always runs; a number beyond the kernel's limit never does.
    const QStringList names = {own, dir.filePath(QStringLiteral("Backup.dat.1")),
                               dir.filePath(QStringLiteral("Backup.dat2.99999999")),
                               dir.filePath(QStringLiteral("Backup.dat.notanumber"))};
    for (const QString &name : names) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    core::removeStaleWorkFiles({QStringLiteral("Backup.dat"), QStringLiteral("Backup.dat2")});
    EXPECT_TRUE(QFile::exists(names[0]));
    EXPECT_TRUE(QFile::exists(names[1]));
    EXPECT_FALSE(QFile::exists(names[2]));
    EXPECT_TRUE(QFile::exists(names[3]));
}

} // namespace
