/*
 * Tests the Jet reader against real Access files, the sample catalogue files and hand-built bytes.
 * A JetDatabase is built from a path and a password; tableNames and readTable return empty
 * optionals when they fail, and a DbTable holds its columns, its rows and a columnIndex lookup by
 * name. The jet::fixedValue and jet::text cases check single-field decoding without any file. The
 * last test swaps file access for MemoryDatabase through setDatabaseOpener and must reset it with
 * an empty opener so later tests read real files again. The PrintTo overloads give readable values
 * when an EXPECT fails.
 */
#include "catalog/Database.h"
#include "catalog/JetDatabase.h"
#include "catalog/jet/JetValueReader.h"
#include "catalog/MemoryDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <ostream>

#include <fcntl.h>
#include <unistd.h>

// Readable failure messages; static so that other tests of this program may
// print these types their own way.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace core {
// Sits in namespace core beside Variant so that gtest's printer finds it by argument-dependent
// lookup; without it a failure shows raw bytes. The type name is printed before the value so that,
// for example, Integer 1 and Double 1 can be told apart.
[[maybe_unused]] static void PrintTo(const Variant &v, std::ostream *os)
{
    switch (v.type()) {
    case Variant::Type::Empty: *os << "Empty"; break;
    case Variant::Type::Null: *os << "Null"; break;
    case Variant::Type::Boolean: *os << (v.toBool() ? "True" : "False"); break;
    case Variant::Type::Integer: *os << "Integer " << v.toInteger(); break;
    case Variant::Type::Double: *os << "Double " << v.toDouble(); break;
    case Variant::Type::String: *os << "String "; PrintTo(v.toString(), os); break;
    case Variant::Type::DateTime:
        *os << "DateTime " << v.toDateTime().toString(Qt::ISODateWithMs).toStdString();
        break;
    }
}
} // namespace core

namespace catalog {
// The column type is printed as its enum number, so a type mismatch shows as two different numbers
// after the colon.
[[maybe_unused]] static void PrintTo(const DbColumn &c, std::ostream *os)
{
    PrintTo(c.name, os);
    *os << ':' << int(c.type);
}
} // namespace catalog

namespace {

using namespace Qt::StringLiterals;
using catalog::DbColumn;
using catalog::DbColumnType;
using catalog::DbTable;
using catalog::JetDatabase;
using core::Variant;
using Row = QVector<Variant>;
using T = DbColumnType;

// VELKOR_TEST_DATA and VELKOR_SAMPLE_DATA are string macros supplied by the build; the name is
// joined to them as UTF-8.
QString realFile(const char *name)
{
    return QStringLiteral(VELKOR_TEST_DATA "/jet-real/") + QString::fromUtf8(name);
}

QString sampleFile(const char *name)
{
    return QStringLiteral(VELKOR_SAMPLE_DATA "/") + QString::fromUtf8(name);
}

// Opens the file afresh with an empty password on each call, so no state is shared between reads.
std::optional<DbTable> read(const QString &path, const char *table)
{
    return JetDatabase(path, QString()).readTable(QString::fromUtf8(table));
}

Variant integer(std::int64_t i) { return Variant(i); }
// Dates are expected at local midnight, which is how a date-only value should come back from the
// reader.
Variant date(int y, int m, int d) { return Variant(QDateTime(QDate(y, m, d), QTime(0, 0))); }

TEST(JetDatabase, ReadsEveryColumnTypeOfAnAccess97File)
{
    const std::optional<DbTable> table = read(realFile("testV1997.mdb"), "Table1");
    ASSERT_TRUE(table);
    // Covers one column of each type the file holds, and the expected rows check both the all-zero
    // row and a row with non-zero values in every column.
    const QVector<DbColumn> columns = {
        {"A", T::Text}, {"B", T::Text},     {"C", T::Byte},     {"D", T::Integer}, {"E", T::Long},
        {"F", T::Double}, {"G", T::DateTime}, {"H", T::Currency}, {"I", T::Boolean},
    };
    const QVector<Row> rows = {
        {"a", "b", integer(0), integer(0), integer(0), 0.0, date(1981, 12, 12), 0.0, false},
        {"abcdefg", "hijklmnop", integer(2), integer(222), integer(333333333), 444.555,
         date(1974, 9, 21), 3.5, true},
    };
    EXPECT_EQ(table->columns, columns);
    EXPECT_EQ(table->rows, rows);
}

// Japanese Access 97 files keep names and texts in Shift-JIS (code page 932,
// with its NEC and IBM extensions). The Access 97 file is given such names and
// texts by replacing ASCII ones with Shift-JIS bytes of the same length.
TEST(JetDatabase, ReadsNamesAndTextsOfAnAccess97FileInTheJapaneseCodePage)
{
    QFile original(realFile("testV1997.mdb"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The whole file is patched in memory and written to a temporary copy, so the sample file
    // itself is never changed.
    QByteArray bytes = original.readAll();
    const struct {
        QByteArray ascii;
        QByteArray shiftJis;
    } replacements[] = {
        {"Table1", "\x95\x5C\x82\x50\x82\x60"},                  // 表１Ａ (5C: a trail byte)
        {"column", "\x95\x5C\xB6\xD7\xD1\x5F"},                  // 表ｶﾗﾑ_
        {"abcdefg", "\xC3\xB7\xBD\xC4\x95\x5C\xB1"},             // ﾃｷｽﾄ表ｱ
        {"hijklmnop", "\x87\x56\x8C\x5E\x87\x40\x87\x41\xB1"},   // Ⅲ型①②ｱ (NEC extensions)
    };
    for (const auto &r : replacements) {
        ASSERT_EQ(r.ascii.size(), r.shiftJis.size());
        // QByteArray::replace changes every occurrence, so the column names column1 to column15 of
        // Table2 all become 表ｶﾗﾑ_1 to 表ｶﾗﾑ_15. Equal lengths, checked just above, keep every
        // offset and stored length in the file valid.
        bytes.replace(r.ascii, r.shiftJis);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"japanese97.mdb"_s);
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();

    const JetDatabase db(path, QString());
    const std::optional<QStringList> names = db.tableNames();
    ASSERT_TRUE(names);
    // Only Table1 was renamed; the other three tables keep their ASCII names and must still be
    // listed.
    EXPECT_THAT(*names, testing::UnorderedElementsAre(u"表１Ａ"_s, u"Table2"_s, u"Table3"_s, u"Table4"_s));

    const std::optional<DbTable> table1 = read(path, "表１Ａ");
    ASSERT_TRUE(table1);
    ASSERT_EQ(table1->rows.size(), 2);
    EXPECT_EQ(table1->rows[1][0], Variant(u"ﾃｷｽﾄ表ｱ"_s));
    EXPECT_EQ(table1->rows[1][1], Variant(u"Ⅲ型①②ｱ"_s));

    const std::optional<DbTable> table2 = read(path, "Table2");
    ASSERT_TRUE(table2);
    ASSERT_GE(table2->columns.size(), 15);
    EXPECT_EQ(table2->columns[0].name, u"表ｶﾗﾑ_1"_s);
    EXPECT_EQ(table2->columns[14].name, u"表ｶﾗﾑ_15"_s);
}

TEST(JetDatabase, ReadsUnicodeCompressedTextsExactly)
{
    const std::optional<DbTable> table = read(realFile("testUnicodeCompV2003.mdb"), "Table");
    ASSERT_TRUE(table);
    QString latin1;
    // Builds the 255 characters U+0001 to U+00FF, so every code unit that one byte of compressed
    // text can hold is checked once.
    for (char16_t c = 1; c <= 0xFF; ++c)
        latin1.append(QChar(c));
    const QStringList texts = {
        u"only ascii chars"_s,
        u"ääkkösiä"_s,
        u"Мир"_s,
        // Greek with the polytonic letters of the extended block (U+1Fxx)
        u"\u03F0\u03B1\u1F76 \u03C4\u1F79\u03C4' \u1F10\u03B3\u1F7C \u039A\u1F7B\u03F0\u03BB\u03C9\u03C0\u03B1"_s,
        u"漢字仮名交じり文"_s,
        u"3L9\u001d52\u0002_AB(¥\u0005!!V"_s,
        u"ümlaut"_s,
        latin1,
    };
    QVector<Row> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.append({integer(i + 1), texts[i]});
    EXPECT_EQ(table->columns, (QVector<DbColumn>{{"ID", T::Long}, {"Unicode", T::Text}}));
    EXPECT_EQ(table->rows, rows);
}

TEST(JetDatabase, ListsTheUserTablesOfEachFile)
{
    const struct {
        QString path;
        QStringList tables;
    } cases[] = {
        {realFile("testV1997.mdb"), {"Table1", "Table2", "Table3", "Table4"}},
        {sampleFile("DataKDX.mdb"), {u"バージョン"_s, "SampleNote"}},
        {sampleFile("DATA.mdb"), {"VQ", "SampleNote"}},
        {sampleFile("Data_new_20.mdb"),
         {"VQ", "ZNT", u"SP金物"_s, u"ロールH内法"_s, u"ロールH外法"_s, "SampleNote"}},
        {sampleFile("Data_new_14.mdb"), {"VQ", u"SP金物"_s, u"ロールH内法"_s, u"ロールH外法"_s, "SampleNote"}},
        {sampleFile("Data_new_13.mdb"), {"VQ", u"ロールH内法"_s, u"ロールH外法"_s, "SampleNote"}},
        {sampleFile("Data_new.mdb"), {"VQ", u"ロールH内法"_s, u"ロールH外法"_s, "SampleNote"}},
    };
    for (const auto &c : cases) {
        // A password is passed here, and the tables must still be listed with it.
        const std::optional<QStringList> names = JetDatabase(c.path, u"secret"_s).tableNames();
        ASSERT_TRUE(names) << c.path.toStdString();
        EXPECT_THAT(*names, testing::UnorderedElementsAreArray(c.tables)) << c.path.toStdString();
    }
}

// Column names and types in table order, as the loader reads some tables by
// position and the others by exact name.
TEST(JetDatabase, GivesColumnsInTableOrderWithTheirExactNames)
{
    const struct {
        const char *file;
        const char *table;
        QVector<DbColumn> columns;
    } cases[] = {
        {"DATA.mdb", "VQ",
         {{"ID", T::Long}, {u"型式"_s, T::Text}, {u"tw範囲(MAX)"_s, T::Double},
          {u"tw範囲(MIN)"_s, T::Double}, {u"ｄ"_s, T::Double}, {u"適用梁成(MIN)"_s, T::Double},
          {"bs", T::Double}, {"T", T::Double}, {"ts", T::Double}, {"d1", T::Double}, {"d2", T::Double},
          {"d3", T::Double}, {"weight", T::Double}, {u"材質"_s, T::Text}, {u"下孔径"_s, T::Double}}},
        {"Data_new_20.mdb", "VQ",
         {{"ID", T::Long}, {u"VQ型式"_s, T::Text}, {u"ｄ"_s, T::Double}, {u"tw範囲(MIN)"_s, T::Double},
          {u"tw範囲(MAX)"_s, T::Double}, {"bs", T::Double}, {"tR", T::Double}, {"T", T::Double},
          {"a", T::Double}, {"d1", T::Double}, {"d2", T::Double}, {"d3", T::Double}, {"d4", T::Double},
          {u"下孔径"_s, T::Double}, {"weight", T::Double}, {u"71_リング外径"_s, T::Double},
          {u"72_WEB面からの突出寸法"_s, T::Double}, {u"73_リングクリア１"_s, T::Double},
          {u"74_リングクリア２"_s, T::Double}}},
        {"Data_new_20.mdb", "ロールH内法",
         {{"ID", T::Long}, {u"サイズ"_s, T::Text}, {"A", T::Double}, {"B", T::Double},
          {"t1", T::Double}, {"t2", T::Double}, {"r", T::Double}}},
        {"DataKDX.mdb", "バージョン", {{"Ver", T::Long}}},
    };
    for (const auto &c : cases) {
        // The comparison covers the order of the columns as well as their names and types, so any
        // reordering of the columns fails.
        const std::optional<DbTable> table = read(sampleFile(c.file), c.table);
        ASSERT_TRUE(table) << c.file << ' ' << c.table;
        EXPECT_EQ(table->columns, c.columns) << c.file << ' ' << c.table;
    }
}

TEST(JetDatabase, ReadsTheSampleCatalogueValuesByType)
{
    const struct {
        const char *file;
        const char *table;
        int rowCount;
        int row;
        const char *column;
        Variant value;
    } cases[] = {
        {"DataKDX.mdb", "バージョン", 1, 0, "Ver", integer(20191)},
        {"DATA.mdb", "VQ", 34, 0, "型式", "100J"},
        {"Data_new_20.mdb", "VQ", 45, 0, "tw範囲(MAX)", 15.75},
        {"Data_new_20.mdb", "VQ", 45, 0, "weight", 1.63},
        {"Data_new_20.mdb", "VQ", 45, 0, "74_リングクリア２", 20.0},
        {"Data_new_20.mdb", "ZNT", 10, 0, "ZNT型式", "P100"},
        {"Data_new_20.mdb", "SP金物", 15, 0, "SP型式", "SP100"},
        {"Data_new_20.mdb", "ロールH内法", 85, 44, "サイズ", "400*200*8*13"},
        {"Data_new_20.mdb", "ロールH内法", 85, 84, "サイズ", "918*303*19*37"},
        {"Data_new_20.mdb", "ロールH外法", 124, 0, "ID", integer(1)},
        {"Data_new_14.mdb", "VQ", 39, 0, "74_リングクリア２", 50.0},
        {"Data_new_13.mdb", "VQ", 26, 0, "73_リングクリア１", Variant::null()},
        {"Data_new_13.mdb", "VQ", 26, 0, "74_リングクリア２", Variant::null()},
        {"Data_new_13.mdb", "VQ", 26, 0, "72_WEB面からの突出寸法", 26.0},
        {"Data_new.mdb", "VQ", 22, 0, "下孔径", 104.0},
    };
    for (const auto &c : cases) {
        // The trace names the file, the table and the column, since the loop's messages would
        // otherwise look alike.
        SCOPED_TRACE(std::string(c.file) + ' ' + c.table + ' ' + c.column);
        const std::optional<DbTable> table = read(sampleFile(c.file), c.table);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->rows.size(), c.rowCount);
        // columnIndex returns -1 for an unknown name, which the assert turns into a clear failure
        // instead of an out-of-range index.
        const int column = table->columnIndex(QString::fromUtf8(c.column));
        ASSERT_GE(column, 0);
        // In Data_new_13 the two clearance columns are empty in the first row and must read as
        // Null, not 0.
        EXPECT_EQ(table->rows[c.row][column], c.value);
    }
}

TEST(JetDatabase, KeepsTheRowsInTableOrder)
{
    const std::optional<DbTable> table = read(sampleFile("Data_new_20.mdb"), "ロールH内法");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 85);
    // The ID column runs 1 to 85 in the stored rows, so any reordering by the reader breaks this
    // sequence.
    for (int i = 0; i < table->rows.size(); ++i)
        EXPECT_EQ(table->rows[i][0], integer(i + 1)) << "row " << i;
}

TEST(JetDatabase, MatchesTableAndColumnNamesExactly)
{
    const JetDatabase db(sampleFile("Data_new_20.mdb"), QString());
    // Each name differs from a real table only by case, a trailing space, full-width letters or a
    // full-width Ｈ. MSysObjects checks that system tables are not given out, and the empty name
    // checks that nothing is matched by default.
    for (const char *name : {"vq", "Vq", "VQ ", "ｖｑ", "ZNt", "ロールＨ内法", "MSysObjects", ""})
        EXPECT_FALSE(db.readTable(QString::fromUtf8(name))) << name;

    const std::optional<DbTable> vq = db.readTable(u"VQ"_s);
    ASSERT_TRUE(vq);
    EXPECT_EQ(vq->columnIndex(u"VQ型式"_s), 1);
    EXPECT_EQ(vq->columnIndex(u"T"_s), 7);
    EXPECT_EQ(vq->columnIndex(u"t"_s), -1);
    EXPECT_EQ(vq->columnIndex(u"vq型式"_s), -1);
    EXPECT_EQ(vq->columnIndex(u"d"_s), -1); // the column is the full-width ｄ
}

// libmdb reports the damage it meets on stderr; where the test causes it on
// purpose, the reports stay out of the test output.
class QuietStderr
{
public:
    // stderr is flushed before the swap so that text already buffered still goes to the real
    // stream. dup keeps the original descriptor, and dup2 points descriptor 2 at /dev/null for the
    // lifetime of this object.
    QuietStderr()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    // Flushes what was written while quiet, so it is discarded, then restores the saved descriptor
    // and closes the copy.
    ~QuietStderr()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved;
};

// A file that is missing, not a Jet file, or cut off is refused quickly; a
// table is never handed out half-read.
TEST(JetDatabase, RefusesWhatItCannotReadWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile sourceFile(sampleFile("Data_new_20.mdb"));
    ASSERT_TRUE(sourceFile.open(QIODevice::ReadOnly));
    const QByteArray source = sourceFile.readAll();
    // Every truncated case cuts the source at a multiple of this page size, except odd-size, which
    // cuts 100 bytes short of the end.
    const int page = 4096;

    QByteArray wrongVersion = source;
    // Changes one byte of the file header, so the file is no longer of a version the reader
    // accepts.
    wrongVersion[0x14] = 5;
    const struct {
        const char *name;
        QByteArray bytes;
        bool refused; // else some tables may still be read whole
    } files[] = {
        {"empty.mdb", {}, true},
        {"text.mdb", "Standard Jet DB, but only in words\n", true},
        {"zeros.mdb", QByteArray(8 * page, '\0'), true},
        {"header.mdb", source.first(page), true},
        {"odd-size.mdb", source.first(source.size() - 100), true},
        {"wrong-version.mdb", wrongVersion, true},
        {"three-pages.mdb", source.first(3 * page), false},
        {"half.mdb", source.first((source.size() / page / 2) * page), false},
        {"last-page-missing.mdb", source.first(source.size() - page), false},
    };
    const JetDatabase whole(sampleFile("Data_new_20.mdb"), QString());
    const std::optional<QStringList> tables = whole.tableNames();
    ASSERT_TRUE(tables);

    // For each damaged file, any table the reader still returns must equal the same table read
    // from the intact file; a partly read table fails this check. Refused files must also give no
    // table list.
    for (const auto &f : files) {
        SCOPED_TRACE(f.name);
        const QString path = dir.filePath(QString::fromUtf8(f.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        out.close();
        // Declared after the file is written and before the reader opens it, so only the reader's
        // own damage reports are silenced.
        QuietStderr quiet;
        const JetDatabase db(path, QString());
        const std::optional<QStringList> names = db.tableNames();
        for (const QString &table : *tables) {
            const std::optional<DbTable> got = db.readTable(table);
            if (got) {
                EXPECT_EQ(*got, *whole.readTable(table)) << table.toStdString();
            }
        }
        if (f.refused) {
            EXPECT_FALSE(names);
        }
    }
    // A missing file and a directory path are both refused, for the table list and for a table
    // read alike.
    for (const QString &path : {dir.filePath(u"missing.mdb"_s), dir.path()}) {
        EXPECT_FALSE(JetDatabase(path, QString()).tableNames()) << path.toStdString();
        EXPECT_FALSE(JetDatabase(path, QString()).readTable(u"VQ"_s)) << path.toStdString();
    }
}

TEST(JetValueReader, DecodesFixedSizeFieldsByType)
{
    // Turns a list of byte values into a QByteArray, so each case spells out its field bytes in
    // file order.
    const auto bytes = [](std::initializer_list<int> b) {
        QByteArray a;
        for (int x : b)
            a.append(char(x));
        return a;
    };
    // Copies the eight bytes of a host double; Jet doubles and date-times are stored as eight-byte
    // doubles, so on a little-endian host these are the bytes a file would hold.
    const auto ole = [](double d) { return QByteArray(reinterpret_cast<const char *>(&d), 8); };
    // Builds the expected local date-time, with an optional millisecond part.
    const auto when = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
        return Variant(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms)));
    };
    const struct {
        DbColumnType type;
        QByteArray bytes;
        std::optional<Variant> value;
    } cases[] = {
        {T::Byte, bytes({0xFF}), integer(255)},
        {T::Integer, bytes({0xFE, 0xFF}), integer(-2)},
        {T::Long, bytes({0x00, 0x00, 0x00, 0x80}), integer(INT32_MIN)},
        {T::Currency, bytes({0xB2, 0x9E, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), -1234.5678},
        {T::Single, bytes({0xCD, 0xCC, 0xCC, 0x3D}), double(0.1f)},
        {T::Double, ole(444.555), 444.555},
        {T::DateTime, ole(0.0), when(1899, 12, 30, 0, 0, 0)},
        {T::DateTime, ole(2.75), when(1900, 1, 1, 18, 0, 0)},
        {T::DateTime, ole(-1.25), when(1899, 12, 29, 6, 0, 0)}, // the fraction is the time, unsigned
        {T::DateTime, ole(27293.0 + 45296.789 / 86400.0), when(1974, 9, 21, 12, 34, 56, 789)},
        {T::DateTime, ole(1.0 - 1e-10), when(1899, 12, 31, 0, 0, 0)},
        {T::DateTime, ole(3e6), std::nullopt},
        {T::Double, bytes({0, 0, 0, 0}), std::nullopt},
        {T::Text, bytes({0x61, 0x00}), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        // fixedValue returns an optional, so the cases that decode and the cases that are refused
        // are compared the same way.
        EXPECT_EQ(catalog::jet::fixedValue(c.type, c.bytes), c.value);
    }
}

TEST(JetValueReader, DecodesTextsOfBothFileVersions)
{
    using catalog::jet::TextEncoding;
    const struct {
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    } cases[] = {
        {QByteArray("\x61\x00\x3A\x04", 4), TextEncoding::Unicode, u"aк"_s},
        {QByteArray("\xFF\xFE" "ab\x00\x3A\x04\x00" "c", 9), TextEncoding::Unicode, u"abкc"_s},
        {QByteArray("\xFF\xFE", 2), TextEncoding::Unicode, QString()},
        {QByteArray("\x3D\xD8\x00\xDE", 4), TextEncoding::Unicode, u"\U0001F600"_s},
        {QByteArray("\x83\x8A\x83\x93\x83\x4F", 6), TextEncoding::CodePage, u"リング"_s},
        {QByteArray("\x87\x54\x5C\x81\x60", 5), TextEncoding::CodePage, u"Ⅰ\\～"_s},
        {QByteArray("\xB1\xB2", 2), TextEncoding::CodePage, u"ｱｲ"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(catalog::jet::text(c.bytes, c.encoding), c.text);
    }
}

TEST(MemoryDatabase, AnswersLikeAFileAndReplacesTheOpener)
{
    using catalog::MemoryDatabase;
    MemoryDatabase db;
    // addTable returns the database, so the calls chain. breakTable keeps ZNT in the list of names
    // but makes reading it fail.
    db.addTable(u"VQ"_s, {{u"VQ型式"_s, T::Text}, {u"ｄ"_s, T::Double}}, {{"100A", 100.0}})
        .addTable(u"ZNT"_s, {{u"ZNT型式"_s, T::Text}})
        .breakTable(u"ZNT"_s);
    // A row with more values than the table has columns is refused by throwing
    // std::invalid_argument.
    EXPECT_THROW(db.addTable(u"X"_s, {{u"a"_s, T::Long}}, {{integer(1), integer(2)}}), std::invalid_argument);

    const QString path = u"/program/Data_new_20.mdb"_s;
    // The opener maps exact paths to databases; the password passed to openDatabase has no effect
    // on the result here.
    catalog::setDatabaseOpener(MemoryDatabase::opener({{path, db}}));
    const std::unique_ptr<catalog::Database> opened = catalog::openDatabase(path, u"pw"_s);
    EXPECT_EQ(opened->tableNames(), QStringList({u"VQ"_s, u"ZNT"_s}));
    EXPECT_EQ(opened->readTable(u"VQ"_s)->rows, (QVector<Row>{{"100A", 100.0}}));
    EXPECT_FALSE(opened->readTable(u"vq"_s));
    EXPECT_FALSE(opened->readTable(u"ZNT"_s));
    // A path that is not in the map still opens, but the database it gives lists no tables.
    EXPECT_FALSE(catalog::openDatabase(u"/program/DATA.mdb"_s, u"pw"_s)->tableNames());

    catalog::setDatabaseOpener({});
    // With the opener reset, openDatabase goes back to reading the real file on disk.
    EXPECT_TRUE(catalog::openDatabase(sampleFile("DataKDX.mdb"), u"pw"_s)->readTable(u"バージョン"_s));
}

} // namespace
