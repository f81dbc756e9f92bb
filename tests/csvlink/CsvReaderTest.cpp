#include "csvlink/CsvReader.h"

#include "core/Text.h"
#include "core/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using core::q;

// Q stands for a double quote, C for a carriage return, L for a line feed.
QString record(const char *text)
{
    QString s = q(text);
    s.replace(QLatin1Char('Q'), QLatin1Char('"'));
    s.replace(QLatin1Char('C'), QLatin1Char('\r'));
    s.replace(QLatin1Char('L'), QLatin1Char('\n'));
    return s;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(core::TextFile::encode(text));
    return path;
}

} // namespace

TEST(CsvReader, ParserTable)
{
    struct Case
    {
        const char *text;
        std::vector<const char *> strict;  // fields, or {"error"} for error 5
        std::vector<const char *> lenient; // with IgnoreError
    };
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a,,c", {"a", "", "c"}, {"a", "", "c"}},
        {"a,b,", {"a", "b", ""}, {"a", "b", ""}},
        {"", {""}, {""}},
        {"QQ,x", {"", "x"}, {"", "x"}},
        {"x,QQ", {"x", ""}, {"x", ""}},
        {"Qa,bQ,c", {"a,b", "c"}, {"a,b", "c"}},
        {"QaQQbQ", {"aQb"}, {"aQb"}},
        {"QQQQ", {"QQ"}, {"QQ"}},
        {"QQQaQ", {"Qa"}, {"Qa"}},
        {"QQabc", {"Qabc"}, {"Qabc"}},
        {"aQbQ", {"ab"}, {"ab"}},
        {"abQc,dQ", {"abc,d"}, {"abc,d"}},
        {"abQcQd", {"error"}, {"abc"}},
        {"QaQ ,b", {"error"}, {"a", "b"}},
        {"a,bCc,d", {"a", "b"}, {"a", "b"}},
        {"a,bLc,d", {"a", "bLc", "d"}, {"a", "bLc", "d"}},
    };
    for (const Case &c : cases) {
        for (const bool ignore : {false, true}) {
            CsvReader reader;
            reader.setIgnoreError(ignore);
            const std::vector<const char *> &want = ignore ? c.lenient : c.strict;
            if (want.size() == 1 && q(want[0]) == q("error")) {
                try {
                    reader.ReadLineInternal(record(c.text));
                    ADD_FAILURE() << c.text << " parsed";
                } catch (const CsvError &e) {
                    EXPECT_EQ(e.number(), 5) << c.text;
                    EXPECT_EQ(e.text(), q("書式が不正です。"));
                    EXPECT_EQ(e.source(), q("ReadLineInternal"));
                }
                continue;
            }
            QStringList fields;
            for (const char *f : want)
                fields << record(f);
            EXPECT_EQ(reader.ReadLineInternal(record(c.text)), fields) << c.text << (ignore ? " ignoring" : "");
        }
    }
    // An open quoted field leaves the parser inside it.
    CsvReader reader;
    reader.ReadLineInternal(record("a,Q,b"));
    EXPECT_EQ(reader.parserState(), 5);
}

TEST(CsvReader, LinesRecordsAndTheirEnds)
{
    QTemporaryDir dir;
    // A quoted field over three lines, one of them empty; blank lines between
    // records; a last line without a break.
    const QString path =
        writeFile(dir, q("a.csv"), q("\"h,x\r\na\r\n\r\nb\",c\r\n\r\n1,2\r\n\r\nⅡ,㎡～"));
    CsvReader reader;
    ASSERT_TRUE(reader.OpenStream(path));
    EXPECT_EQ(reader.FilePath(), path);
    EXPECT_FALSE(reader.HasHeader());
    // The header line holds an opening quote: the record goes on.
    const CsvRecord header = reader.ReadHeader();
    EXPECT_TRUE(reader.HasHeader());
    EXPECT_EQ(header, (QStringList{q("h,x\r\na\r\n\r\nb"), q("c")}));
    EXPECT_EQ(reader.ReadToEnd(), (QVector<CsvRecord>{{q("1"), q("2")}, {q("Ⅱ"), q("㎡～")}}));
    EXPECT_TRUE(reader.EndOfStream());

    // Read one at a time, each record knows the line it began on.
    CsvReader each;
    ASSERT_TRUE(each.OpenStream(path));
    each.ReadHeader();
    CsvRecord r;
    ASSERT_TRUE(each.ReadNext(r));
    EXPECT_EQ(each.RecordLine(), 6);
    ASSERT_TRUE(each.ReadNext(r));
    EXPECT_EQ(each.RecordLine(), 8);
    EXPECT_EQ(r, (QStringList{q("Ⅱ"), q("㎡～")}));
    EXPECT_FALSE(each.ReadNext(r));

    // Read whole, the empty line inside the quoted field is lost.
    CsvReader whole;
    ASSERT_TRUE(whole.OpenStream(path));
    EXPECT_EQ(whole.ReadToEnd().front(), (QStringList{q("h,x\r\na\r\nb"), q("c")}));

    // An LF-only file is one record; an unclosed last record is dropped.
    CsvReader lf;
    ASSERT_TRUE(lf.OpenStream(writeFile(dir, q("lf.csv"), q("a,b\nc,d\n"))));
    EXPECT_EQ(lf.ReadToEnd(), (QVector<CsvRecord>{{q("a"), q("b\nc"), q("d\n")}}));
    CsvReader open;
    const QString unclosed = writeFile(dir, q("open.csv"), record("a,b\r\nc,Qd\r\ne\r\n"));
    ASSERT_TRUE(open.OpenStream(unclosed));
    EXPECT_EQ(open.ReadToEnd(), (QVector<CsvRecord>{{q("a"), q("b")}}));
    // A reader that refuses a damaged file names the line the quote opened on.
    CsvReader refusing;
    refusing.setRefuseUnclosed(true);
    ASSERT_TRUE(refusing.OpenStream(unclosed));
    try {
        refusing.ReadToEnd();
        ADD_FAILURE();
    } catch (const CsvError &e) {
        EXPECT_EQ(e.text(), q("2行目: 引用符（\"）が閉じられていません。この行から後を読めません。"));
    }
}

TEST(CsvReader, FailuresAreErrorsNeverLoops)
{
    QTemporaryDir dir;
    CsvReader missing;
    EXPECT_FALSE(missing.OpenStream(dir.filePath(q("none.csv"))));
    EXPECT_EQ(missing.FilePath(), dir.filePath(q("none.csv")));
    EXPECT_EQ(missing.OpenFailure(), q("ファイルが見つかりません。") + dir.filePath(q("none.csv")));
    EXPECT_THROW(missing.ReadHeader(), CsvError);
    EXPECT_THROW(missing.EndOfStream(), CsvError);

    // A last line with one stray quote: the read past the end is an error.
    CsvReader stray;
    ASSERT_TRUE(stray.OpenStream(writeFile(dir, q("stray.csv"), record("//Q head"))));
    EXPECT_THROW(stray.ReadHeader(), CsvError);

    CsvReader empty;
    ASSERT_TRUE(empty.OpenStream(writeFile(dir, q("empty.csv"), QString())));
    EXPECT_THROW(empty.ReadHeader(), CsvError);
    EXPECT_TRUE(empty.ReadToEnd().isEmpty());

    // Bytes that are no CP932 character: the file is refused whole.
    const QString bad = dir.filePath(q("bad.csv"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("a\r\nb,\x81\x7f,c\r\n", 12));
    f.close();
    CsvReader refused;
    EXPECT_FALSE(refused.OpenStream(bad));
    EXPECT_TRUE(refused.OpenFailure().startsWith(q("2行目にShift-JIS（CP932）の文字として読めないバイトがあります。")));

    // A record longer than the parser counts.
    CsvReader longer;
    try {
        longer.ReadLineInternal(QString(40000, QLatin1Char('a')));
        ADD_FAILURE();
    } catch (const CsvError &e) {
        EXPECT_EQ(e.number(), 6);
    }
}
