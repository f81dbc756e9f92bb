/*
 * Checks zPBIni, which reads and writes keys in a sectioned settings file encoded as CP932 with
 * CRLF line ends. The fixture points the program folder at a temporary folder, so bare file names
 * land there. It also reads and writes the raw bytes, so tests can check the exact file content.
 * An object works only after the file name is set and then the section name. Until then reads give
 * empty or zero values and writes do nothing.
 */
#include "core/Ini.h"

#include "core/ProgramFolder.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using core::q;

// Expected file bytes are built with the same encoder the class writes with.
QByteArray sjis(const char *utf8)
{
    return core::TextFile::encode(q(utf8));
}

class IniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty folder in TearDown puts the program folder back to its default.
        ASSERT_TRUE(dir.isValid());
        core::setProgramFolder(dir.path());
        path = dir.path() + q("/test.ini");
    }
    void TearDown() override { core::setProgramFolder(QString()); }

    QByteArray bytes() const
    {
        QByteArray b;
        // The read status is ignored, so a missing file shows up as an empty array.
        core::TextFile::readBytes(path, b);
        return b;
    }
    void putBytes(const QByteArray &b) const
    {
        // A failing ASSERT here returns from this helper only, while the test still records the
        // failure.
        ASSERT_EQ(core::TextFile::writeBytes(path, b), core::FileStatus::Ok);
    }
    // A ready object on the test file and the given section.
    zPBIni bound(const char *section = "Sec") const
    {
        // The file name is set before the section, the only order that makes the object ready.
        zPBIni ini;
        ini.setPrpFileName(path);
        ini.setPrpSecName(q(section));
        return ini;
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(IniTest, OnlyFileThenSectionMakesItReady)
{
    putBytes("[Sec]\r\nk=5\r\n[Other]\r\nk=7\r\n");

    // An unready object returns empty text and 0, ignoring the defaults, and its writes are
    // dropped. That is why "new" later reads back as the default. Setting the section again after
    // the file makes it ready.
    zPBIni fresh;
    EXPECT_EQ(fresh.Read_Str(q("k"), q("d")), QString());

    zPBIni sectionFirst;
    sectionFirst.setPrpSecName(q("Sec"));
    sectionFirst.setPrpFileName(path);
    EXPECT_EQ(sectionFirst.prpSecName(), q("Sec"));
    EXPECT_EQ(sectionFirst.Read_Str(q("k"), q("d")), QString());
    EXPECT_EQ(sectionFirst.Read_Int(q("k"), 9), 0);
    EXPECT_EQ(sectionFirst.Read_Dbl(q("k"), 9), 0.0);
    sectionFirst.Write_Value(q("new"), 1);
    sectionFirst.setPrpSecName(q("Sec")); // set once more: now ready
    EXPECT_EQ(sectionFirst.Read_Str(q("new"), q("none")), q("none"));
    EXPECT_EQ(sectionFirst.Read_Int(q("k"), 9), 5);

    zPBIni ini = bound();
    ini.setPrpSecName(q("Other")); // another section keeps it ready
    EXPECT_EQ(ini.Read_Int(q("k"), 0), 7);
    // A blank name is ignored. Setting any file name again, even the same one, leaves the object
    // unready until a section follows.
    ini.setPrpFileName(q("   "));  // a blank name keeps the binding
    EXPECT_EQ(ini.prpFileName(), path);
    EXPECT_EQ(ini.Read_Int(q("k"), 0), 7);
    ini.setPrpFileName(path);      // another file binding: not ready
    EXPECT_EQ(ini.Read_Int(q("k"), 0), 0);
    ini.setPrpSecName(q("Sec"));
    // An empty key gives empty text, not the default.
    EXPECT_EQ(ini.Read_Str(QString(), q("d")), QString()); // empty key
    EXPECT_EQ(ini.Read_Int(q("k"), 0), 5);
}

TEST_F(IniTest, BareNameMeansTheProgramFolder)
{
    zPBIni ini;
    // A bare name is resolved against the program folder, and the first write creates the file
    // there.
    ini.setPrpFileName(q("Velkor3.ini"));
    EXPECT_EQ(ini.prpFileName(), dir.path() + q("/Velkor3.ini"));
    ini.setPrpSecName(q("frmMain"));
    ini.Write_Value(q("Left"), 120);
    EXPECT_TRUE(QFile::exists(dir.path() + q("/Velkor3.ini")));

    ini.setPrpFileName(path);
    EXPECT_EQ(ini.prpFileName(), path);
}

TEST_F(IniTest, ReadStr)
{
    // Blanks around keys and values are trimmed. A quoted value loses its quotes and its trailing
    // blank inside them, but keeps the leading one. A lone opening quote stays as text.
    putBytes("[Sec]\r\n"
             "Empty=\r\n"
             "Plain =  two words  \r\n"
             "Quoted=\" in quotes \"\r\n"
             "MixedCase=x\r\n"
             "Half=\"open\r\n");
    // Section and key names match without regard to letter case.
    zPBIni ini = bound("sec"); // names without regard to letter case
    const struct {
        const char *key;
        const char *value;
    } cases[] = {
        {"Missing", "default"},
        {"Empty", ""},
        {"Plain", "two words"},
        {"Quoted", " in quotes"}, // trailing blank goes, leading one stays
        {"MIXEDCASE", "x"},
        {"Half", "\"open"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.Read_Str(q(c.key), q("default")), q(c.value)) << c.key;

    // A missing section or a missing file gives the default.
    ini.setPrpSecName(q("NoSuchSection"));
    EXPECT_EQ(ini.Read_Str(q("Plain"), q("default")), q("default"));
    ini.setPrpFileName(dir.path() + q("/missing.ini"));
    ini.setPrpSecName(q("Sec"));
    EXPECT_EQ(ini.Read_Str(q("Plain"), q("default")), q("default"));
}

TEST_F(IniTest, StrValueRoundTrip)
{
    zPBIni ini = bound();
    // Write_StrValue stores the text in quotes, so the text "False" stays text. The leading blank
    // survives reading back, and the trailing one does not.
    ini.Write_StrValue(q("Blanks"), q(" text "));
    ini.Write_StrValue(q("Flag"), q("False"));
    EXPECT_EQ(ini.Read_Str(q("Blanks"), QString()), q(" text"));
    EXPECT_EQ(ini.Read_Str(q("Flag"), q("True")), q("False"));
    EXPECT_TRUE(bytes().contains("Flag=\"False\"\r\n"));
}

TEST_F(IniTest, LongValuesComeBackWholeUpTo20001Bytes)
{
    zPBIni ini = bound();
    // Reads return at most 20001 bytes of the encoded value, and anything longer is cut. Lengths
    // around 128, 256 and 10001 check that no smaller limit applies.
    const struct {
        int length;
        int expected;
    } cases[] = {
        {127, 127}, {128, 128}, {255, 255}, {256, 256}, {257, 257}, {300, 300},
        {1024, 1024}, {5000, 5000}, {10001, 10001}, {20001, 20001}, {20002, 20001},
        {25000, 20001},
    };
    for (const auto &c : cases) {
        QString value(c.length, u'x');
        value[0] = u'a';
        ini.Write_Value(q("Long"), value);
        const QString got = ini.Read_Str(q("Long"), QString());
        EXPECT_EQ(got.size(), c.expected) << c.length;
        EXPECT_EQ(got, value.left(c.expected)) << c.length;
    }
    // 300 double-byte characters are 600 bytes: whole as well.
    const QString japanese(300, QChar(0x30D9)); // ベ
    ini.Write_Value(q("Long"), japanese);
    EXPECT_EQ(ini.Read_Str(q("Long"), QString()), japanese);
    // 10001 of them are 20002 bytes: the cut at 20001 takes no half character.
    ini.Write_Value(q("Long"), QString(10001, QChar(0x30D9)));
    EXPECT_EQ(ini.Read_Str(q("Long"), QString()), QString(10000, QChar(0x30D9)));
    // A default goes through the same buffers.
    EXPECT_EQ(ini.Read_Str(q("Missing"), QString(300, u'd')), QString(300, u'd'));
    // A default longer than the limit is cut the same way.
    EXPECT_EQ(ini.Read_Str(q("Missing"), QString(20002, u'd')), QString(20001, u'd'));
}

TEST_F(IniTest, ReadDbl)
{
    // Empty or unparsable text gives the default. Blanks and quotes are removed before parsing,
    // and exponent form is accepted.
    putBytes("[Sec]\r\nA=12.5\r\nB=abc\r\nC=\r\nD= -3e2 \r\nE=\"7\"\r\n");
    zPBIni ini = bound();
    const struct {
        const char *key;
        double value;
    } cases[] = {
        {"A", 12.5}, {"B", 0.25}, {"C", 0.25}, {"D", -300}, {"E", 7}, {"Missing", 0.25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.Read_Dbl(q(c.key), 0.25), c.value) << c.key;
}

TEST_F(IniTest, ReadInt)
{
    // A fraction is truncated (12.7 gives 12) and an overflow clamps to the 32-bit maximum. Unlike
    // Read_Dbl, non-numeric or empty text gives 0. Only a missing key gives the default 33.
    putBytes("[Sec]\r\nA=42\r\nB=-15\r\nC=12.7\r\nD=abc\r\nE=\r\nF=\"8\"\r\nG=99999999999\r\n");
    zPBIni ini = bound();
    const struct {
        const char *key;
        std::int32_t value;
    } cases[] = {
        {"A", 42}, {"B", -15}, {"C", 12}, {"D", 0}, {"E", 0}, {"F", 8},
        {"G", 2147483647}, {"Missing", 33},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.Read_Int(q(c.key), 33), c.value) << c.key;
}

TEST_F(IniTest, WriteValueTexts)
{
    zPBIni ini = bound();
    // true is written as "True" and numbers in their general form. A null value writes no line at
    // all, and the first write creates the section.
    ini.Write_Value(q("Bool"), true);
    ini.Write_Value(q("Whole"), 3);
    ini.Write_Value(q("Fraction"), 262.5);
    ini.Write_Value(q("Byte"), std::uint8_t(1));
    ini.Write_Value(q("Null"), core::Variant::null());
    EXPECT_EQ(bytes(), QByteArray("[Sec]\r\nBool=True\r\nWhole=3\r\nFraction=262.5\r\nByte=1\r\n"));
    // An existing key is rewritten on its own line, keeping the order of the others.
    ini.Write_Value(q("Whole"), 4); // replaced in place
    EXPECT_EQ(bytes(), QByteArray("[Sec]\r\nBool=True\r\nWhole=4\r\nFraction=262.5\r\nByte=1\r\n"));
}

TEST_F(IniTest, JapaneseNamesInCp932AndOtherLinesKept)
{
    // LF line ends, a comment, an odd line and a byte that is no CP932 text.
    const QByteArray before = sjis("; 設定\n[dlg印刷]\n用紙=Ａ４\n\xe3\x81\x8a\n\n[dlgプレビュー]\nPDF_Folder=\"/tmp\"\n");
    putBytes(before + QByteArray("raw\xff\xfe\n"));

    zPBIni ini = bound("DLG印刷");
    EXPECT_EQ(ini.Read_Str(q("用紙"), QString()), q("Ａ４"));
    ini.Write_StrValue(q("表題"), q("ベルコールⅢ　㎡～"));
    ini.Write_Value(q("用紙"), q("Ａ３"));
    ini.setPrpSecName(q("新しい"));
    ini.Write_Value(q("鍵"), 1);

    // A new key goes at the end of its section, before the blank line. A new section is added at
    // the end of the file.
    const QByteArray expected =
        sjis("; 設定\r\n[dlg印刷]\r\n用紙=Ａ３\r\n\xe3\x81\x8a\r\n表題=\"ベルコールⅢ　㎡～\"\r\n\r\n"
             "[dlgプレビュー]\r\nPDF_Folder=\"/tmp\"\r\n")
        + QByteArray("raw\xff\xfe\r\n") + sjis("[新しい]\r\n鍵=1\r\n");
    EXPECT_EQ(bytes(), expected);

    ini.setPrpSecName(q("dlg印刷"));
    EXPECT_EQ(ini.Read_Str(q("表題"), QString()), q("ベルコールⅢ　㎡～"));
}

TEST_F(IniTest, WritingCreatesFolderAndFile)
{
    zPBIni ini;
    ini.setPrpFileName(dir.path() + q("/a/b/new.ini"));
    ini.setPrpSecName(q("Sec"));
    ini.Write_Value(q("k"), 1);
    EXPECT_EQ(ini.Read_Int(q("k"), 0), 1);
}

TEST_F(IniTest, RefusedWritesLeaveTheFileAlone)
{
    putBytes("[Sec]\r\nk=1\r\n");
    const QByteArray before = bytes();
    zPBIni ini = bound();
    // Text CP932 cannot encode, a value with a line break, a key holding '=' and an empty key are
    // all refused. The file stays byte for byte the same.
    ini.Write_StrValue(q("k"), q("no CP932 form: \U0001F600"));
    ini.Write_Value(q("k"), q("two\r\nlines"));      // would add a line of its own
    ini.Write_Value(q("a=b"), 2);                     // would read back as key "a"
    ini.Write_Value(QString(), 2);
    EXPECT_EQ(bytes(), before);

    // A file standing where the folder should be: nothing written, no crash.
    zPBIni blocked;
    // The write into a path that would need a folder where a file stands fails quietly, and the
    // read gives the default.
    blocked.setPrpFileName(path + q("/inner.ini"));
    blocked.setPrpSecName(q("Sec"));
    blocked.Write_Value(q("k"), 2);
    EXPECT_EQ(blocked.Read_Int(q("k"), 9), 9);
    EXPECT_EQ(bytes(), before);
}

TEST_F(IniTest, DeleteKeyAndSection)
{
    putBytes("[A]\r\nk=1\r\nm=2\r\n[B]\r\nk=3\r\n");
    zPBIni ini = bound("A");
    // Deleting a key or section matches without regard to case and leaves the other lines as they
    // were.
    ini.Delete_KeyName(q("K"));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nm=2\r\n[B]\r\nk=3\r\n"));
    ini.Delete_SecName(q("b"));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nm=2\r\n"));
    // An empty section name empties the whole file.
    ini.Delete_SecName(QString());
    EXPECT_EQ(bytes(), QByteArray());
}

namespace {

// Another program rewrites the file in place with the same size and the same
// time: the next read sees the new value.
TEST_F(IniTest, SameSizeAndTimeRewriteIsSeen)
{
    putBytes("[Sec]\r\nKey=1\r\n");
    zPBIni ini = bound();
    EXPECT_EQ(ini.Read_Str(q("Key"), QString()), q("1"));
    QFile f(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write("[Sec]\r\nKey=2\r\n");
    // The write keeps the size at 14 bytes and restores the old modification time. The read seeing
    // "2" shows that matching size and time are not trusted to mean the file is unchanged.
    f.setFileTime(modified, QFileDevice::FileModificationTime);
    f.close();
    ASSERT_EQ(QFileInfo(path).size(), 14);
    EXPECT_EQ(ini.Read_Str(q("Key"), QString()), q("2"));
}

} // namespace
