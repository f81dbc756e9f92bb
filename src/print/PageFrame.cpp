/*
 * Sets up each report page's frame on the print surface and places lines and remark cells through
 * a shared report context. startDocument must run first, because the other functions use its
 * Printer without a null check. Set_PageHeaderFooter reads the page number and then advances it.
 */
#include "print/PageFrame.h"

#include "core/NumberText.h"
#include "model/PrintTexts.h"

namespace print {

void ReportContext::startDocument(PrintSurface &printer, const PrintSetting &setting)
{
    Printer = &printer;
    PageNo = setting.StartPageNo;
}

void Set_PageHeaderFooter(ReportContext &c, bool linkFlag, const QString &title, const FloorRecord &first,
                          const PrintSetting &setting, double leftMargin, bool noteFlag)
{
    PrintSurface &p = *c.Printer;
    p.setHeaderFont(QStringLiteral("ＭＳ 明朝"), 10, false);
    p.setMarginLeft(leftMargin);
    p.setMarginTop(800);
    p.setMarginRight(1080);
    p.setMarginBottom(1080);
    p.setHeader(setting.HeaderPrint ? title + QStringLiteral("|") + first.ProjectName + QStringLiteral("|")
                                    : title + QStringLiteral("| |"));
    // The number is read before the increment at the end, so the first page shows the setting's
    // start number.
    const QString pagePart = setting.PagePrint ? QStringLiteral("-%1-").arg(c.PageNo) : QStringLiteral(" ");
    const QString datePart = setting.FooterPrint ? first.ProjectDate : QStringLiteral(" ");
    QString footer = QStringLiteral("|") + pagePart + QStringLiteral("|") + datePart;
    if (noteFlag) {
        footer += QStringLiteral("\r\n設計者にて使用可否をご確認下さい");
        if (first.ShearFactor != 1.0)
            footer += QStringLiteral("\r\nせん断安全率") + core::NumberText(first.ShearFactor) + QStringLiteral("考慮済み");
        // A ratio of 0 is treated like 1 and adds no safety-factor note.
        if (first.CheckRatio != 1.0 && first.CheckRatio != 0)
            footer += QStringLiteral("\r\n安全率") + modPrint::Format_SafetyFactor(first.CheckRatio) + QStringLiteral("考慮済み");
    }
    p.setFooter(footer);
    // The CSV line follows any notes as the last line of the footer's right part.
    if (linkFlag)
        p.setFooter(p.Footer() + QStringLiteral("\r\nCSVデータによる検討"));
    ++c.PageNo;
}

double Get_LineY(const ReportContext &c, int line, bool noGap)
{
    return double(c.LinePitch) * line + 606 + (noGap ? 0 : 40);
}

void Add_BlankLineSize(ReportContext &c, double size)
{
    c.Printer->setFontSize(size);
    // The empty paragraph draws nothing but moves down one line at the size just set; the body
    // size is then restored for the lines after.
    c.Printer->Paragraph(QString());
    c.Printer->setFontSize(c.FontSize);
}

void Add_BlankLine(ReportContext &c)
{
    Add_BlankLineSize(c, 20);
}

void Print_TextAt(ReportContext &c, double x, double y, const QString &text)
{
    c.Printer->TextAt(x, y, text);
}

void Set_RemarkCell(ReportContext &c, int row, const QString &text, double size)
{
    if (const std::optional<double> points = Get_RemarkFontSize(text, size))
        c.Printer->setTableCell(CellFontSize, row, 13, *points);
    c.Printer->setTableCell(CellText, row, 13, text);
}

std::optional<double> Get_RemarkFontSize(const QString &text, double size)
{
    if (text.size() <= 7)
        return std::nullopt;
    return size == -1 ? 8.0 : size;
}

} // namespace print
