#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using core::FileStatus;
using core::TextFile;

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(TextFile, Cp932RoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + q("/ベルコール.txt");
    const QStringList lines = {q("ベルコールⅢ"), q("㎡"), q("～"), QString(), q("400*200*8*13")};

    ASSERT_EQ(TextFile::writeLines(path, lines), FileStatus::Ok);
    QByteArray bytes;
    ASSERT_EQ(TextFile::readBytes(path, bytes), FileStatus::Ok);
    // The code page's own bytes, every line ended by CR LF.
    EXPECT_EQ(bytes, QByteArray("\x83\x78\x83\x8b\x83\x52\x81\x5b\x83\x8b\x87\x56\r\n"
                                "\x87\x75\r\n"
                                "\x81\x60\r\n"
                                "\r\n"
                                "400*200*8*13\r\n"));

    QStringList back;
    ASSERT_EQ(TextFile::readLines(path, back), FileStatus::Ok);
    EXPECT_EQ(back, lines);
}

TEST(TextFile, LineEnds)
{
    const struct {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {q("a")}},
        {"a\r\n", {q("a")}},
        {"a\nb", {q("a"), q("b")}},
        {"a\r\nb\n\r\nc\r\n", {q("a"), q("b"), QString(), q("c")}},
        {"a\rb\r\n", {q("a\rb")}}, // a lone CR stays in its line
        {"\n\n", {QString(), QString()}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextFile::splitLines(q(c.text)), c.lines) << c.text;
}

TEST(TextFile, ReadFailuresAreTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList lines = {q("stale")};
    EXPECT_EQ(TextFile::readLines(dir.path() + q("/missing.txt"), lines), FileStatus::Missing);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(TextFile::readLines(QString(), lines), FileStatus::Missing);
    EXPECT_EQ(TextFile::readLines(dir.path(), lines), FileStatus::Unreadable);
}

TEST(TextFile, FailedWritesKeepThePreviousFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + q("/Backup.dat");
    ASSERT_EQ(TextFile::writeLines(path, {q("old")}), FileStatus::Ok);

    // A character without a CP932 form is an error, and nothing is written.
    EXPECT_EQ(TextFile::writeLines(path, {q("new"), q("\u301C")}), FileStatus::Unencodable);
    EXPECT_EQ(TextFile::writeLines(path, {q("\U0001F600")}), FileStatus::Unencodable);
    QStringList back;
    ASSERT_EQ(TextFile::readLines(path, back), FileStatus::Ok);
    EXPECT_EQ(back, QStringList{q("old")});

    EXPECT_EQ(TextFile::writeLines(dir.path() + q("/no/such/folder.txt"), {q("x")}),
              FileStatus::NotWritten);
    EXPECT_EQ(TextFile::writeLines(dir.path(), {q("x")}), FileStatus::NotWritten);
    EXPECT_TRUE(QDir(dir.path()).exists());
}

TEST(TextFile, Bytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + q("/Backup.dat2");
    const QByteArray data("\x00\xff\r\n\x1a", 5);
    ASSERT_EQ(TextFile::writeBytes(path, data), FileStatus::Ok);
    QByteArray back;
    ASSERT_EQ(TextFile::readBytes(path, back), FileStatus::Ok);
    EXPECT_EQ(back, data);
}
