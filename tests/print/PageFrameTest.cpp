/*
 * Checks the print settings stored in the program folder's ini and the page frame helpers: header,
 * footer, page numbers, line positions, blank lines and remark cells. ProgramFolderScope points
 * the program folder at a fresh temporary directory for its lifetime and sets it back to empty on
 * destruction, so each test reads and writes its own Velkor3.ini.
 */
#include "core/Ini.h"
#include "core/ProgramFolder.h"
#include "core/Text.h"
#include "print/PageFrame.h"
#include "print/PrintSetting.h"
#include "support/GuiApp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using core::q;

class ProgramFolderScope
{
public:
    // The constructor body runs after dir is built, so the folder exists when it is installed.
    ProgramFolderScope() { core::setProgramFolder(dir.path()); }
    ~ProgramFolderScope() { core::setProgramFolder(QString()); }
    QString ini() const { return dir.filePath(QStringLiteral("Velkor3.ini")); }
    QTemporaryDir dir;
};

QByteArray fileText(const QString &path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so the contains checks fail instead of
    // reading nothing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(PrintSettingStore, DefaultsReadBackAndStoredForm)
{
    ProgramFolderScope folder;
    // With no ini file yet, reading gives the default setting.
    EXPECT_EQ(print::ReadPrintSetting(), PrintSetting{});
    EXPECT_EQ(print::ReadPrintSetting(0).PrintMode, 0);

    PrintSetting s;
    s.ColorPrint = false;
    s.StartPageNo = 7;
    s.PrintMode = 4;
    s.QuantityTotals = 1;
    print::WritePrintSetting(s);
    EXPECT_EQ(print::ReadPrintSetting(), s);
    const QByteArray text = fileText(folder.ini());
    // Booleans are stored as quoted True or False text, and numbers bare.
    EXPECT_TRUE(text.contains("ColorPrint=\"False\"")) << text.constData();
    EXPECT_TRUE(text.contains("HeaderPrint=\"True\""));
    EXPECT_TRUE(text.contains("StartPageNo=7"));

    // A Boolean that is no Boolean text is False; a page that is no number 0.
    zPBIni ini;
    // The file and section the settings are kept in, as the read that follows shows.
    ini.setPrpFileName(q("Velkor3.ini"));
    ini.setPrpSecName(q("dlg印刷"));
    ini.Write_Value(q("PagePrint"), q("yes"));
    ini.Write_Value(q("StartPageNo"), q("abc"));
    const PrintSetting read = print::ReadPrintSetting();
    EXPECT_FALSE(read.PagePrint);
    EXPECT_EQ(read.StartPageNo, 0);
}

namespace {

struct FooterCase
{
    bool pagePrint, footerPrint, noteFlag, link;
    double shear, ratio;
    const char *footer;
};

} // namespace

TEST(PageFrame, FooterNotesAndPageNumbers)
{
    // Examples: shear 1.2 and ratio 1.25 add the shear note and .80 (1/1.25); ratio 0.8 adds 1.25
    // (1/0.8); ratio 0 adds no ratio note. Page and footer printing off leave "| | " with no
    // number or date. link without noteFlag gives only the CSV line.
    const FooterCase cases[] = {
        {true, true, true, false, 1.2, 1.25,
         "|-3-|24/05/01\r\n設計者にて使用可否をご確認下さい\r\nせん断安全率1.2考慮済み\r\n安全率.80考慮済み"},
        {true, true, true, false, 1.0, 0.8, "|-3-|24/05/01\r\n設計者にて使用可否をご確認下さい\r\n安全率1.25考慮済み"},
        {true, true, true, false, 1.0, 0, "|-3-|24/05/01\r\n設計者にて使用可否をご確認下さい"},
        {false, false, true, false, 1.0, 1.0, "| | \r\n設計者にて使用可否をご確認下さい"},
        {true, true, false, true, 1.2, 1.25, "|-3-|24/05/01\r\nCSVデータによる検討"},
        {true, true, true, true, 1.0, 1.0, "|-3-|24/05/01\r\n設計者にて使用可否をご確認下さい\r\nCSVデータによる検討"},
    };
    FloorRecord first;
    first.ProjectName = q("テスト物件");
    first.ProjectDate = q("24/05/01");
    for (const FooterCase &c : cases) {
        SCOPED_TRACE(c.footer);
        PrintSetting setting;
        setting.StartPageNo = 3;
        setting.PagePrint = c.pagePrint;
        setting.FooterPrint = c.footerPrint;
        first.ShearFactor = c.shear;
        first.CheckRatio = c.ratio;
        print::PrintSurface surface;
        print::ReportContext context;
        context.startDocument(surface, setting);
        surface.StartDoc();
        print::Set_PageHeaderFooter(context, c.link, q("補強リング数量表"), first, setting, 800, c.noteFlag);
        EXPECT_EQ(surface.Footer(), q(c.footer));
        // PageNo starts at StartPageNo 3 and moves to 4 after one frame.
        EXPECT_EQ(context.PageNo, 4); // rises also when no number is printed
    }
}

TEST(PageFrame, HeaderMarginsAndPageCount)
{
    FloorRecord first;
    first.ProjectName = q("テスト物件");
    first.ShearFactor = first.CheckRatio = 1.0;
    PrintSetting setting;
    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, setting);
    surface.StartDoc();
    // The value 1080 sets the left and bottom margins, while the top stays at 800.
    print::Set_PageHeaderFooter(context, false, q("表題"), first, setting, 1080, true);
    surface.NewPage();
    setting.HeaderPrint = false;
    print::Set_PageHeaderFooter(context, false, QString(), first, setting, 800, false);
    surface.EndDoc();
    ASSERT_EQ(surface.pages().size(), 2);
    const print::Page &one = surface.pages()[0];
    EXPECT_EQ(one.Header, q("表題|テスト物件|"));
    EXPECT_EQ(one.Footer, q("|-1-|\r\n設計者にて使用可否をご確認下さい"));
    EXPECT_EQ(one.MarginLeft, 1080);
    EXPECT_EQ(one.MarginTop, 800);
    EXPECT_EQ(one.MarginBottom, 1080);
    const print::Page &two = surface.pages()[1];
    // With the header off, only the bars remain; the footer has no note because noteFlag is false
    // and the project date is empty.
    EXPECT_EQ(two.Header, q("| |"));
    EXPECT_EQ(two.Footer, q("|-2-|"));
    EXPECT_EQ(two.MarginLeft, 800);
}

TEST(PageFrame, LinesBlankLinesAndRemarkCells)
{
    testsupport::guiApp(); // text measures need the fonts
    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, PrintSetting{});
    surface.StartDoc();
    EXPECT_EQ(print::Get_LineY(context, 0, true), 606);
    EXPECT_EQ(print::Get_LineY(context, 0, false), 646);
    context.LinePitch = 330;
    EXPECT_EQ(print::Get_LineY(context, 2, false), 1306);

    context.FontSize = 9;
    surface.setFontSize(9);
    const double y = surface.CurrentY();
    print::Add_BlankLine(context);
    // The blank line is 20 points tall, whatever the current size, and the font size is back to 9
    // afterwards.
    EXPECT_GT(surface.CurrentY() - y, 300); // a line of 20 points
    EXPECT_EQ(surface.FontSize(), 9);

    surface.StartTable();
    // Fourteen columns; the remarks cell read back below is column 13.
    surface.AddTable(q("500|500|500|500|500|500|500|500|500|500|500|500|500|500"), QString(), QString());
    surface.setTableCell(print::Rows, -1, -1, -1, -1, 3);
    print::Set_RemarkCell(context, 1, q("1234567"), -1);
    print::Set_RemarkCell(context, 2, q("12345678"), -1);
    print::Set_RemarkCell(context, 3, q("12345678"), 7);
    EXPECT_EQ(surface.TableCell(print::CellText, 1, 13).toString(), q("1234567"));
    // Seven characters leave the cell's font size unset (0); eight characters give 8, and an
    // explicit size of 7 wins.
    EXPECT_EQ(surface.TableCell(print::CellFontSize, 1, 13).toDouble(), 0);
    EXPECT_EQ(surface.TableCell(print::CellFontSize, 2, 13).toDouble(), 8);
    EXPECT_EQ(surface.TableCell(print::CellFontSize, 3, 13).toDouble(), 7);
    surface.EndTable();
}

// The size rule of a remarks cell alone, as the batch rows read it too.
TEST(PageFrame, RemarkFontSize)
{
    // Fewer than eight characters give no size; eight or more take the given size, or 8 if none is
    // given. "1～2\r\n3～4" counts CR and LF, which makes eight.
    const struct
    {
        const char *text;
        double size;
        std::optional<double> points;
    } cases[] = {
        {"", -1, std::nullopt},
        {"1234567", -1, std::nullopt},
        {"1234567", 6, std::nullopt},
        {"12345678", -1, 8.0},
        {"12345678", 6, 6.0},
        {"1～2～3～4", -1, std::nullopt}, // seven characters, though wider
        {"1～2\r\n3～4", -1, 8.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(print::Get_RemarkFontSize(q(c.text), c.size), c.points) << c.text << " " << c.size;
}
