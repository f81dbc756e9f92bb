/*
 * Checks how zPBShellEx tidies a request in NormalizeRequest, and which codes ShellExec returns
 * without opening anything. A file that cannot be found gives 2, and a print request on an
 * existing file gives 31.
 */
#include "core/ShellEx.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ShellEx, RequestIsTidied)
{
    const struct {
        const char *folder;
        int showMode;
        const char *verb;
        const char *wantFolder;
        int wantShow;
        const char *wantVerb;
    } cases[] = {
        {"", 5, "open", "", 5, "open"},
        {"/opt/velkor", 1, "print", "/opt/velkor/", 1, "print"},
        {"/opt/velkor/", 0, " explore ", "/opt/velkor/", 0, "explore"},
        {"  /opt/velkor  ", 6, "Open", "/opt/velkor/", 6, "open"}, // letter case counts
        {"C:\\dir\\", 9, "OPEN", "C:\\dir\\", 5, "open"},
        {"   ", -1, "edit", "   ", 5, "open"},
    };
    // The file name passes through unchanged in every case. A padded path is trimmed and gains a
    // trailing slash, but a folder of blanks only is kept as given. Show modes 9 and -1 fall back
    // to 5, and the verb is trimmed and lowercased.
    for (const auto &c : cases) {
        const auto r = zPBShellEx::NormalizeRequest(QStringLiteral("f.txt"), QString::fromUtf8(c.folder),
                                                    c.showMode, QString::fromUtf8(c.verb));
        EXPECT_EQ(r.Folder, QString::fromUtf8(c.wantFolder)) << c.folder;
        EXPECT_EQ(r.ShowMode, c.wantShow) << c.showMode;
        EXPECT_EQ(r.Verb, QString::fromUtf8(c.wantVerb)) << c.verb;
        EXPECT_EQ(r.File, QStringLiteral("f.txt"));
    }
}

TEST(ShellEx, MissingFileIsReportedWithoutStartingAnything)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(zPBShellEx::ShellExec(0, dir.path() + QStringLiteral("/Calc.txt"), QString(), 5,
                                    QStringLiteral("open")),
              2);
    // A bare name paired with the empty temporary folder as its folder is missing too, as is an
    // empty name with no folder.
    EXPECT_EQ(zPBShellEx::ShellExec(0, QStringLiteral("Velkor3.chm"), dir.path(), 5,
                                    QStringLiteral("open")),
              2);
    EXPECT_EQ(zPBShellEx::ShellExec(0, QString(), QString(), 5, QStringLiteral("open")), 2);
}

TEST(ShellEx, PrintingHasNoDesktopHandler)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.path() + QStringLiteral("/数量表.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(zPBShellEx::ShellExec(0, file.fileName(), QString(), 5, QStringLiteral("print")), 31);
}
