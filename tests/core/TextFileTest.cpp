#include "core/TextFile.h"

#include "core/Cp932.h"
#include "core/QtTranslation.h"
#include "core/Text.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using core::FileStatus;
using core::TextFile;

using core::q;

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

// Characters copied as bytes must give what the converter gives, and a
// character without a CP932 form is told wherever it stands.
TEST(TextFile, EncodeMatchesTheConverterCharacterForCharacter)
{
    QString all;
    for (char16_t c = 0; c < 0x80; ++c)
        all += QChar(c);
    all += q("梁ベルコール～\\~");
    QStringEncoder converter = core::Cp932Encoder();
    bool ok = false;
    EXPECT_EQ(TextFile::encode(all, &ok), QByteArray(converter.encode(all)));
    EXPECT_TRUE(ok);

    for (const char *unencodable : {"\u00E9 12", "12 \u00E9", "1 \u00E9 梁 2"}) {
        TextFile::encode(q(unencodable), &ok);
        EXPECT_FALSE(ok) << unencodable;
    }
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
    for (const auto &c : cases) {
        EXPECT_EQ(TextFile::splitLines(q(c.text)), c.lines) << c.text;
        EXPECT_EQ(core::TextLines::count(q(c.text)), c.lines.size()) << c.text;
    }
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

// Bytes that are no CP932 character would come back as substitutes and be
// saved as other bytes: such a file is refused. Real control bytes are text.
TEST(TextFile, BytesThatAreNoCp932CharacterRefuseTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *what;
        QByteArray bytes;
        FileStatus status;
    } cases[] = {
        {"lead byte without its trail byte", QByteArray("ab\x81\r\n"), FileStatus::Undecodable},
        {"undefined lead byte", QByteArray("\xA0x\r\n"), FileStatus::Undecodable},
        {"undefined double byte", QByteArray("\x85\x40\r\n"), FileStatus::Undecodable},
        {"lead byte at the end of the file", QByteArray("ab\x81"), FileStatus::Undecodable},
        {"real control characters", QByteArray("a\x1A\x7F" "b\r\n"), FileStatus::Ok},
        {"Shift-JIS text", TextFile::encode(q("ベルコール～㎡\r\n")), FileStatus::Ok},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what));
        ASSERT_EQ(TextFile::writeBytes(path, c.bytes), FileStatus::Ok);
        QStringList lines{q("stale")};
        EXPECT_EQ(TextFile::readLines(path, lines), c.status) << c.what;
        EXPECT_EQ(lines.isEmpty(), c.status != FileStatus::Ok) << c.what;
    }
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

// A full disk, played by a file size limit: the write fails and says so,
// whether the data would have sat in a buffer (small) or not, and the
// previous file stays whole.
TEST(TextFile, WriteOntoAFullDiskFailsAndKeepsThePreviousFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(q("project.KDX"));
    const QByteArray old(300, 'o');
    ASSERT_EQ(TextFile::writeBytes(path, old), FileStatus::Ok);

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus smallWrite = TextFile::writeBytes(path, QByteArray(4 * 1024, 'n'));
    const FileStatus largeWrite = TextFile::writeBytes(path, QByteArray(64 * 1024, 'n'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(smallWrite, FileStatus::NotWritten);
    EXPECT_EQ(largeWrite, FileStatus::NotWritten);
    QByteArray back;
    ASSERT_EQ(TextFile::readBytes(path, back), FileStatus::Ok);
    EXPECT_EQ(back, old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{q("project.KDX")});
}

// A save killed between writing its temporary file and renaming it leaves
// that file behind; the next save of the same target clears it, and nothing
// of other files.
TEST(TextFile, LeftoversOfAnInterruptedSaveGoAtTheNextSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList others = {q("a.KDX.velkor-save-Ab12Cd"), q("b.KDX.backup"), q("b.KDX.velkor-save-x")};
    for (const QString &name : QStringList{q("b.KDX.velkor-save-Ab12Cd"), q("b.KDX.velkor-save-zzzzzz")} + others)
        ASSERT_EQ(TextFile::writeBytes(dir.filePath(name), "left"), FileStatus::Ok);
    ASSERT_EQ(TextFile::writeBytes(dir.filePath(q("b.KDX")), "saved"), FileStatus::Ok);
    QStringList expected = others + QStringList{q("b.KDX")};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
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

// A file made read-only keeps its bytes and the write says why; a write to a
// symbolic link reaches the file it points to and the link stays a link.
// The reason is in Japanese, worded alike whether the write refused the file
// itself, Qt's file step failed or a system call did.
TEST(TextFile, ReadOnlyTargetsAreKeptAndLinksFollowed)
{
    testsupport::testApp<QCoreApplication>();
    ASSERT_TRUE(core::InstallQtTranslation(*QCoreApplication::instance()));
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.KDX"));
    ASSERT_EQ(core::TextFile::writeBytes(kept, "old"), core::FileStatus::Ok);
    QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(core::TextFile::writeBytes(kept, "new"), core::FileStatus::NotWritten);
    EXPECT_EQ(core::TextFile::lastError(), q("許可されていません"));
    EXPECT_EQ(core::TextFile::writeBytes(dir.filePath(q("missing/new.KDX")), "new"), core::FileStatus::NotWritten);
    EXPECT_EQ(core::TextFile::lastError(), q("そのようなファイルやディレクトリはありません"));
    // Errors Qt leaves to the system's English are worded by the program, in
    // a Qt file step (a folder that is a file) as for a system code.
    EXPECT_EQ(core::TextFile::writeBytes(kept + q("/new.KDX"), "new"), core::FileStatus::NotWritten);
    EXPECT_EQ(core::TextFile::lastError(), q("フォルダーではありません"));
    EXPECT_EQ(core::TextFile::reasonOf(EPERM), q("操作は許可されていません"));
    EXPECT_EQ(core::TextFile::reasonOf(EROFS), q("読み込み専用のファイルシステムです"));
    QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes;
    ASSERT_EQ(core::TextFile::readBytes(kept, bytes), core::FileStatus::Ok);
    EXPECT_EQ(bytes, "old");

    QDir(dir.path()).mkdir(QStringLiteral("real"));
    const QString real = dir.filePath(QStringLiteral("real/data.KDX"));
    ASSERT_EQ(core::TextFile::writeBytes(real, "old"), core::FileStatus::Ok);
    const QString link = dir.filePath(QStringLiteral("link.KDX"));
    ASSERT_TRUE(QFile::link(QStringLiteral("real/data.KDX"), link));
    ASSERT_EQ(core::TextFile::writeBytes(link, "new"), core::FileStatus::Ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ASSERT_EQ(core::TextFile::readBytes(real, bytes), core::FileStatus::Ok);
    EXPECT_EQ(bytes, "new");
}
