#include "core/Text.h"
#include "print/PageRender.h"
#include "print/PrintSurface.h"
#include "support/GuiApp.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::q;

QGuiApplication &app()
{
    return testsupport::guiApp();
}

// A two-page document: a header and a footer, a paragraph, a right-aligned
// text and a table with a spanned heading.
void writeSample(print::PrintSurface &s)
{
    s.StartDoc();
    s.setFontName(q("ＭＳ 明朝"));
    s.setFontSize(10);
    s.setHeader(q("|補強リング数量表|"));
    s.setFooter(q("|-1-|24/05/01\r\nCSVデータによる検討"));
    s.Paragraph(q("物件名：テスト"));
    s.setCurrentX(8000);
    s.setTextAlign(8);
    s.Text(q("右寄せ"));
    s.setTextAlign(6);
    s.StartTable();
    s.AddTable(q("1150|8600|1000"), QString(), QString());
    s.setTableCell(print::Rows, -1, -1, -1, -1, 3);
    s.setTableCell(print::ColSpan, 1, 1, 2);
    s.setTableCell(print::CellText, 1, 1, q("見出し"));
    s.setTableCell(print::CellText, 2, 6, q("最後の列")); // past the last column: the last
    s.setTableCell(print::CellAlign, 2, 1, 3, 3, 7);
    s.EndTable();
    s.NewPage();
    s.setFooter(q("|-2-|24/05/01"));
    s.Paragraph(q("二頁目"));
    s.EndDoc();
}

} // namespace

TEST(PrintSurface, RecordsPagesTextsAndTables)
{
    app();
    print::PrintSurface s;
    writeSample(s);
    const QVector<print::Page> &pages = s.pages();
    ASSERT_EQ(pages.size(), 2);
    const print::Page &first = pages[0];
    EXPECT_EQ(first.Footer, q("|-1-|24/05/01\r\nCSVデータによる検討"));
    ASSERT_EQ(first.Texts.size(), 2);
    EXPECT_EQ(first.Texts[0].X, first.MarginLeft);
    // Flush right: the text ends at x.
    EXPECT_NEAR(first.Texts[1].X + s.TextWidth(q("右寄せ")), 8000, 1);
    ASSERT_EQ(first.Tables.size(), 1);
    const print::Table &t = first.Tables[0];
    EXPECT_EQ(t.rows(), 3);
    EXPECT_EQ(t.cols(), 3);
    EXPECT_EQ(t.Cells[0][0].ColSpan, 2);
    EXPECT_EQ(t.Cells[1][2].Text, q("最後の列"));
    EXPECT_EQ(t.Cells[2][1].Align, 7);
    // The table follows the flow; the cells read back.
    EXPECT_GT(t.Y, first.Texts[0].Y);
    EXPECT_EQ(s.TableCell(print::CellText, 1, 1).toString(), q("見出し"));
    EXPECT_EQ(s.TableCell(print::Rows).toInt(), 3);
    // A new page starts at the top.
    EXPECT_EQ(pages[1].Texts[0].Y, pages[1].MarginTop);
    EXPECT_EQ(pages[1].Footer, q("|-2-|24/05/01"));

    // Written again, the same pages.
    print::PrintSurface again;
    writeSample(again);
    EXPECT_TRUE(again.pages() == s.pages());
    again.KillDoc();
    EXPECT_TRUE(again.pages().isEmpty());
}

// A long report repeats its labels, fonts, frame lines and figures on every
// page: each is recorded once and shared, whoever made the copy passed in.
TEST(PrintSurface, RepeatsAreRecordedOnce)
{
    app();
    const auto picture = [](QRgb colour) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    print::PrintSurface s;
    s.StartDoc();
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            s.NewPage();
        s.setFooter(QString::fromUtf8("|頁|"));
        s.setFontName(QString::fromUtf8("ＭＳ 明朝"));
        s.Paragraph(QString::fromUtf8("耐力図"));
        s.Paragraph(QString::number(page));
        s.DrawLine(100, 100, 2000, 100);
        s.DrawPicture(picture(qRgb(0, 0, 255)), 0, 0, 600, 450);
        s.StartTable();
        s.AddTable(q("1000"), QString(), QString());
        s.setTableCell(print::Rows, -1, -1, -1, -1, 1);
        s.setTableCell(print::CellText, 1, 1, QString::fromUtf8("判定"));
        s.EndTable();
    }
    s.DrawPicture(picture(qRgb(255, 0, 0)), 0, 0, 600, 450);
    s.EndDoc();

    const QVector<print::Page> &pages = s.pages();
    ASSERT_EQ(pages.size(), 3);
    const print::Page &first = pages[0];
    for (const print::Page &p : pages) {
        EXPECT_EQ(p.Footer.constData(), first.Footer.constData());
        EXPECT_EQ(p.Texts[0].Text.constData(), first.Texts[0].Text.constData());
        EXPECT_EQ(p.Texts[1].Font.constData(), first.Texts[0].Font.constData());
        EXPECT_EQ(p.Shapes[0].Points.constData(), first.Shapes[0].Points.constData());
        EXPECT_EQ(p.Shapes[1].Picture.constBits(), first.Shapes[1].Picture.constBits());
        EXPECT_EQ(p.Tables[0].Cells[0][0].Text.constData(), first.Tables[0].Cells[0][0].Text.constData());
    }
    // What differs stays apart, and everything reads back as written.
    EXPECT_EQ(pages[2].Texts[1].Text, q("2"));
    EXPECT_EQ(pages[2].Texts[0].Text, q("耐力図"));
    EXPECT_EQ(pages[2].Shapes[0].Points, (QVector<double>{100, 100, 2000, 100}));
    const QImage &red = pages[2].Shapes.last().Picture;
    EXPECT_NE(red.constBits(), first.Shapes[1].Picture.constBits());
    EXPECT_EQ(red.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(first.Shapes[1].Picture.pixel(0, 0), qRgb(0, 0, 255));
}

namespace {

// A page as a report writes it: the page number comes with the footer, set
// last; the pen colour it sets carries to the next page.
void writeNumberedPage(print::PrintSurface &s, int number)
{
    s.setFontName(q("ＭＳ 明朝"));
    s.TextAt(1000, 1000, q("耐力図"));
    s.Text(QString::number(number * 7.5));
    s.DrawLine(100, 100 + number, 2000, 100);
    s.setPenColor(Qt::red);
    s.DrawLine(100, 200, 2000, 200 + number);
    s.StartTable();
    s.AddTable(q("1000|800"), QString(), QString());
    s.setTableCell(print::Rows, -1, -1, -1, -1, 1);
    s.setTableCell(print::CellText, 1, 1, q("判定"));
    s.setTableCell(print::CellText, 1, 2, q("OK"));
    s.EndTable();
    s.setFooter(QStringLiteral("|-%1-|").arg(number));
}

} // namespace

// Pages laid out apart from the settings a page leaves, and joined in order,
// are the pages written in order, sharing what they repeat with the document.
// A branch that began otherwise than the page it would take is refused, and
// the document is left as it was.
TEST(PrintSurface, PagesLaidOutApartJoinAsWrittenInOrder)
{
    app();
    print::PrintSurface inOrder;
    inOrder.StartDoc();
    for (int n = 1; n <= 4; ++n) {
        if (n > 1)
            inOrder.NewPage();
        writeNumberedPage(inOrder, n);
    }
    inOrder.EndDoc();

    print::PrintSurface joined;
    joined.StartDoc();
    writeNumberedPage(joined, 1);
    // Pages 3 and 4 begin as page 2 does, but for the footer the page before
    // left, of a number they cannot know.
    const print::PrintSurface startedAs = joined.branch();
    for (int n = 2; n <= 4; ++n) {
        print::PrintSurface apart = startedAs.branch();
        writeNumberedPage(apart, n);
        apart.EndDoc();
        joined.NewPage();
        ASSERT_TRUE(joined.join(std::move(apart))) << n;
    }
    joined.EndDoc();
    ASSERT_EQ(joined.pages().size(), 4);
    EXPECT_TRUE(joined.pages() == inOrder.pages());
    const print::Page &first = joined.pages()[0];
    const print::Page &last = joined.pages()[3];
    EXPECT_EQ(last.Texts[0].Text.constData(), first.Texts[0].Text.constData());
    EXPECT_EQ(last.Tables[0].Cells[0][0].Text.constData(), first.Tables[0].Cells[0][0].Text.constData());

    struct Refused
    {
        const char *name;
        std::function<void(print::PrintSurface &apart)> writeApart;
        std::function<void(print::PrintSurface &document)> beforeJoin;
    };
    const auto nextFooter = [](print::PrintSurface &document) { document.setFooter(q("|-2-|")); };
    const Refused cases[] = {
        {"the branch read the footer it began with",
         [](print::PrintSurface &apart) { apart.setFooter(apart.Footer() + q("※")); }, nextFooter},
        {"the branch kept the footer it began with", [](print::PrintSurface &apart) { apart.NewPage(); },
         nextFooter},
        {"the settings changed since the branch began", [](print::PrintSurface &) {},
         [](print::PrintSurface &document) { document.setFontSize(12); }},
        {"the table read back changed since the branch began", [](print::PrintSurface &) {},
         [](print::PrintSurface &document) {
             document.StartTable();
             document.AddTable(q("500"), QString(), QString());
         }},
        {"the page it would take is written on", [](print::PrintSurface &) {},
         [](print::PrintSurface &document) { document.DrawLine(0, 0, 10, 10); }},
    };
    for (const Refused &c : cases) {
        print::PrintSurface document;
        document.StartDoc();
        writeNumberedPage(document, 1);
        print::PrintSurface apart = document.branch();
        c.writeApart(apart);
        apart.TextAt(500, 500, q("別"));
        apart.EndDoc();
        document.NewPage();
        c.beforeJoin(document);
        const QVector<print::Page> before = document.pages();
        EXPECT_FALSE(document.join(std::move(apart))) << c.name;
        EXPECT_TRUE(document.pages() == before) << c.name;
    }
}

TEST(PrintSurface, LinePitchOfTheReportFont)
{
    app();
    print::PrintSurface s;
    s.StartDoc();
    s.setFontName(q("ＭＳ 明朝"));
    s.setFontSize(10);
    // One line of 10 pt is one em, 200 twips, as the page frame counts lines:
    // pinned, since every report's line count follows from it.
    EXPECT_EQ(s.TextHeight(q("A")), 200);
    const double y = s.CurrentY();
    s.Paragraph(QString());
    EXPECT_DOUBLE_EQ(s.CurrentY() - y, s.TextHeight(q("A")));
    // Every report font draws its line, ascent and descent, within it, so
    // that lines one under the other stay clear of each other.
    QImage twips(1, 1, QImage::Format_ARGB32); // 1440 dots per inch
    twips.setDotsPerMeterX(56693);
    twips.setDotsPerMeterY(56693);
    for (const char *name : {"ＭＳ 明朝", "ＭＳ ゴシック", "Times New Roman"}) {
        for (const bool bold : {false, true}) {
            const QFontMetricsF fm(print::ReportFont(q(name), 10, bold, false), &twips);
            EXPECT_LE(fm.ascent() + fm.descent(), 200) << name;
            EXPECT_GT(fm.ascent() + fm.descent(), 190) << name;
        }
    }
}

// A cell centred in height has its figures and its ideographs in the middle
// of the row, as much room above them as below, whatever the font's descent.
TEST(PrintSurface, CentredCellTextStandsInTheMiddleOfItsRow)
{
    app();
    print::PrintSurface s;
    s.StartDoc();
    s.setFontName(q("ＭＳ 明朝"));
    s.setFontSize(8);
    s.setTableBorder(0); // the text alone is drawn
    s.setCurrentY(1000);
    s.StartTable();
    s.AddTable(q("2000"), QString(), QString());
    s.setTableCell(print::Rows, -1, -1, -1, -1, 2);
    s.setTableCell(print::RowHeight, 1, -1, 2, -1, 180);
    s.setTableCell(print::CellText, 1, 1, q("152.5"));
    s.setTableCell(print::CellAlign, 1, 1, 8);
    s.setTableCell(print::CellText, 2, 1, q("終局判定"));
    s.EndTable();
    const print::Table &t = s.pages().front().Tables.front();

    // Drawn at 1440 dots per inch, a dot a twip, the table's corner at (0, 0).
    QImage image(int(t.Widths[0]), 360, QImage::Format_ARGB32);
    image.setDotsPerMeterX(56693);
    image.setDotsPerMeterY(56693);
    {
        QPainter painter(&image);
        painter.translate(-t.X, -t.Y);
        print::RenderPage(s.pages().front(), painter);
    }
    for (int row = 0; row < 2; ++row) {
        int top = -1, bottom = -1;
        for (int y = row * 180; y < (row + 1) * 180; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        ASSERT_GE(top, 0) << row;
        const int above = top - row * 180, below = (row + 1) * 180 - 1 - bottom;
        EXPECT_NEAR(above, below, 6) << "row " << row + 1;
    }
}

TEST(PrintSurface, PdfHasThePagesAndTheFooter)
{
    app();
    print::PrintSurface s;
    writeSample(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(q("a.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(s.pages(), path, error)) << error.toStdString();
    QProcess info;
    info.start(q("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(q("Pages:\\s+2"))));
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"-1-", "24/05/01", "CSVデータによる検討", "見出し", "二頁目"})
        EXPECT_TRUE(out.contains(q(expected))) << expected;

    // A folder that cannot be written gives the cause.
    EXPECT_FALSE(print::WritePdf(s.pages(), q("/nonexistent/folder/b.pdf"), error));
    EXPECT_FALSE(error.isEmpty());
}
