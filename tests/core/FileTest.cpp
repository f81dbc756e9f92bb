/*
 * Checks the zPBFile path helpers, the existence checks and MakeFolder. Every path case runs
 * twice, once with '\' and once with '/', and must give the same '/'-separated result. Results on
 * paths that have no folder are compared with the current folder, as trimmed by current(). The
 * file-system tests work inside a QTemporaryDir, which is removed when each test ends.
 */
#include "core/File.h"

#include "core/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using core::q;

// The same path written with "\" and with "/".
QStringList bothForms(const char *windowsForm)
{
    const QString w = q(windowsForm);
    // The second form is a copy with every backslash turned into '/'. Both forms then feed the
    // same expectations.
    QString u = w;
    u.replace(u'\\', u'/');
    return {w, u};
}

// The current folder as the members hand it back, without a trailing '/'.
QString current()
{
    QString c = QDir::currentPath();
    // A trailing '/' is chopped so the value compares equal to what the helpers return when asked
    // for no separator.
    if (c.endsWith(u'/'))
        c.chop(1);
    return c;
}

} // namespace

TEST(File, DriveName)
{
    const zPBFile f;
    // The second argument adds a trailing '/'. A UNC path has "//server" as its drive, with or
    // without a share after it. A native path has an empty drive, or "/" when the separator is
    // asked for.
    const struct {
        const char *path;
        const char *plain;
        const char *yen;
    } cases[] = {
        {"D:\\x\\y", "D:", "D:/"},
        {"\\\\srv\\share\\f", "//srv", "//srv/"},
        {"\\\\srv", "//srv", "//srv/"},
        {"/home/u/f.txt", "", "/"}, // a native path has the root as its drive
    };
    for (const auto &c : cases) {
        for (const QString &p : bothForms(c.path)) {
            EXPECT_EQ(f.GetDrvName(p, false), q(c.plain)) << p.toStdString();
            EXPECT_EQ(f.GetDrvName(p, true), q(c.yen)) << p.toStdString();
        }
    }
    // A relative path takes the drive of the current folder.
    EXPECT_EQ(f.GetDrvName(q("a\\b.txt"), true), f.GetDrvName(QDir::currentPath(), true));
}

TEST(File, FolderName)
{
    const zPBFile f;
    // A trailing separator makes the whole path the folder. A drive root gives the bare drive, and
    // the third argument 0 keeps the drive.
    const struct {
        const char *path;
        const char *plain; // vblnYen False
        const char *yen;   // vblnYen True
    } cases[] = {
        {"C:\\dir\\file.txt", "C:/dir", "C:/dir/"},
        {"C:\\dir\\", "C:/dir", "C:/dir/"},
        {"C:\\file.txt", "C:", "C:/"},
        {"C:\\", "C:", "C:/"},
        {"dir\\", "dir", "dir/"},
        {"/home/u/f.txt", "/home/u", "/home/u/"},
    };
    for (const auto &c : cases) {
        for (const QString &p : bothForms(c.path)) {
            EXPECT_EQ(f.GetFolderName(p, false, 0), q(c.plain)) << p.toStdString();
            EXPECT_EQ(f.GetFolderName(p, true, 0), q(c.yen)) << p.toStdString();
        }
    }
    // A bare name, a drive-relative name and an empty path all resolve to the current folder.
    for (const char *p : {"file.txt", "C:file.txt", ""}) {
        EXPECT_EQ(f.GetFolderName(q(p), false, 0), current()) << p;
        EXPECT_EQ(f.GetFolderName(q(p), true, 0), current() + u'/') << p;
    }
}

TEST(File, FolderNameWithoutDrive)
{
    const zPBFile f;
    // Mode 1 drops the drive and the leading separator ("a/"). Mode 2 drops only the drive ("/a").
    // A native path gives the same results as the drive form.
    for (const QString &p : bothForms("C:\\a\\b.txt")) {
        EXPECT_EQ(f.GetFolderName(p, true, 1), q("a/"));
        EXPECT_EQ(f.GetFolderName(p, false, 2), q("/a"));
    }
    EXPECT_EQ(f.GetFolderName(q("/a/b.txt"), true, 1), q("a/"));
    EXPECT_EQ(f.GetFolderName(q("/a/b.txt"), false, 2), q("/a"));
}

TEST(File, FileAndExtensionName)
{
    const zPBFile f;
    // Only the last dot splits off the extension ("b.c.txt" gives "b.c"). Mode 2 always ends in a
    // dot, so a name without one gains it, and an empty name gives ".".
    const struct {
        const char *path;
        const char *whole;     // vintExtension 0
        const char *noExt;     // 1
        const char *keepDot;   // 2
    } cases[] = {
        {"C:\\a\\b.c.txt", "b.c.txt", "b.c", "b.c."},
        {"C:b.txt", "b.txt", "b", "b."},
        {"C:\\a\\", "", "", "."},
        {"C:\\a\\name", "name", "name", "name."},
        {"C:\\a\\name.", "name.", "name", "name."},
    };
    for (const auto &c : cases) {
        for (const QString &p : bothForms(c.path)) {
            EXPECT_EQ(f.GetFileName(p, 0), q(c.whole)) << p.toStdString();
            EXPECT_EQ(f.GetFileName(p, 1), q(c.noExt)) << p.toStdString();
            EXPECT_EQ(f.GetFileName(p, 2), q(c.keepDot)) << p.toStdString();
        }
    }

    // Only the last path part is searched, so a dot in a folder name is no extension. With true,
    // the result is "." even when there is none.
    for (const QString &p : bothForms("a.b\\c")) {
        EXPECT_EQ(f.GetExtName(p, false), QString()); // the dot belongs to a folder
        EXPECT_EQ(f.GetExtName(p, true), q("."));
    }
    // The name after a drive prefix still yields its extension.
    EXPECT_EQ(f.GetExtName(q("x:y.KDX"), false), q("KDX"));
    EXPECT_EQ(f.GetExtName(q("C:noext"), true), q("."));
}

TEST(File, AddFolderYen)
{
    const zPBFile f;
    // Trailing NUL characters imitate a fixed-length buffer. AddFolderYen strips them, like
    // trailing blanks, before adding exactly one '/'. An empty input gives "/".
    QString buffer = q("/opt/velkor");
    buffer += QChar(0);
    buffer += QChar(0);
    const struct {
        QString in;
        const char *out;
    } cases[] = {
        {q("/opt/velkor"), "/opt/velkor/"},
        {q("/opt/velkor/"), "/opt/velkor/"},
        {q("/opt/velkor  "), "/opt/velkor/"},
        {buffer, "/opt/velkor/"},  // a fixed-length buffer
        {q("C:\\dir\\"), "C:/dir/"},
        {QString(), "/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(f.AddFolderYen(c.in), q(c.out)) << c.in.toStdString();
}

TEST(File, ExistenceChecks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const zPBFile f;
    const QString folder = dir.path();
    // A non-ASCII file name checks that the existence test sees names outside ASCII.
    const QString file = folder + q("/ベルコール.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();

    EXPECT_TRUE(f.ChkFileExists(file));
    // ChkFileExists accepts folders too, with either kind of trailing separator, while
    // ChkFolderExists rejects a plain file. An empty path is false for both.
    EXPECT_TRUE(f.ChkFileExists(folder));           // a folder counts as well
    EXPECT_TRUE(f.ChkFileExists(folder + u'/'));
    EXPECT_TRUE(f.ChkFileExists(folder + u'\\'));
    EXPECT_FALSE(f.ChkFileExists(folder + q("/missing.txt")));
    EXPECT_FALSE(f.ChkFileExists(QString()));

    EXPECT_TRUE(f.ChkFolderExists(folder));
    EXPECT_TRUE(f.ChkFolderExists(folder + u'/'));
    EXPECT_FALSE(f.ChkFolderExists(file));
    EXPECT_FALSE(f.ChkFolderExists(folder + q("/missing")));
    EXPECT_FALSE(f.ChkFolderExists(QString()));
}

TEST(File, MakeFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const zPBFile f;

    // The mixed separators and the non-ASCII level must all be handled, with every missing level
    // created.
    const QString deep = dir.path() + q("/一/two\\three");
    EXPECT_TRUE(f.MakeFolder(deep));
    EXPECT_TRUE(QFileInfo(dir.path() + q("/一/two/three")).isDir());
    // A folder that already exists counts as success.
    EXPECT_TRUE(f.MakeFolder(deep + u'/')); // already there

    QFile blocker(dir.path() + q("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file in the way makes the call fail, and nothing is created under it.
    EXPECT_FALSE(f.MakeFolder(dir.path() + q("/file/below")));
    EXPECT_FALSE(QFileInfo(dir.path() + q("/file/below")).exists());

    // Levels made before a failure stay.
    QFile blocker2(dir.path() + q("/a/b"));
    // blocker2's path is set up before its parent exists. The file is created only once MakeFolder
    // has made "/a", so that "/a/b" later blocks "/a/b/c".
    ASSERT_TRUE(f.MakeFolder(dir.path() + q("/a")));
    ASSERT_TRUE(blocker2.open(QIODevice::WriteOnly));
    blocker2.close();
    EXPECT_FALSE(f.MakeFolder(dir.path() + q("/a/b/c")));
    // The failure leaves the levels it already made in place.
    EXPECT_TRUE(QFileInfo(dir.path() + q("/a")).isDir());
}
