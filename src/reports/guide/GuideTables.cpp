/*
 * Wraps the PrintSurface table calls used by the guide. StartTable sets the font, border, column
 * format and row count. Cells, alignments, heights and spans are then set by row and column.
 * EndTable must close each table before pictures are drawn over it.
 */
#include "reports/guide/GuideTables.h"

#include "core/NumberText.h"
#include "model/PrintTexts.h"

namespace modPrint::guide {

void StartTable(print::ReportContext &context, const QString &format, int rows, int border)
{
    print::PrintSurface &p = *context.Printer;
    p.setFontSize(context.FontSize);
    p.StartTable();
    // kGuideBorder defers to the context: GuideTableBorder chooses 7 or 0. Any other value is
    // passed through as given.
    p.setTableBorder(border == kGuideBorder ? (context.GuideTableBorder ? 7 : 0) : border);
    p.AddTable(format, {}, {});
    p.setTableCell(print::Rows, -1, -1, -1, -1, rows);
}

void EndTable(print::ReportContext &context)
{
    print::PrintSurface &p = *context.Printer;
    p.setTableCell(print::CellBold, -1, -1, -1, -1, true);
    p.EndTable();
    // What follows a ruled table starts clear of its bottom rule.
    if (p.pages().last().Tables.last().Border != 0)
        p.setCurrentY(p.CurrentY() + kRuleGap);
}

void Cell(print::PrintSurface &p, int row, int col, const QString &text)
{
    p.setTableCell(print::CellText, row, col, text);
}

void Align(print::PrintSurface &p, int align, int r1, int c1, int r2, int c2)
{
    // A negative r2 or c2 makes the range a single cell. For example, Align(p, 8, 1, 1, 4, 1)
    // covers rows 1–4 of column 1.
    p.setTableCell(print::CellAlign, r1, c1, r2 < 0 ? r1 : r2, c2 < 0 ? c1 : c2, align);
}

void Height(print::PrintSurface &p, double twips, int r1, int r2)
{
    p.setTableCell(print::RowHeight, r1, -1, r2 < 0 ? r1 : r2, -1, twips);
}

void Span(print::PrintSurface &p, int row, int col, int columns)
{
    p.setTableCell(print::ColSpan, row, col, columns);
}

void RowSpan(print::PrintSurface &p, int row, int col, int rows)
{
    p.setTableCell(print::RowSpan, row, col, rows);
}

QString Num(double value)
{
    return core::NumberText(value);
}

void Cells_LoadAndStiffness(print::PrintSurface &p, const RingCheckResult &r)
{
    Cell(p, 1, 1, QStringLiteral("w="));
    // WCase 0 marks a w specified directly, and the unit text says so.
    const QString unit = r.WCase == 0 ? QStringLiteral(" kN/m(直接指定による)") : QStringLiteral(" kN/m");
    Cell(p, 1, 4, QStringLiteral("=") + Num(r.W) + unit);
    Cell(p, 2, 1, QStringLiteral("I ="));
    Cell(p, 2, 3, QStringLiteral("=") + Num(r.I) + QStringLiteral(" mm4"));
    Cell(p, 2, 4, QStringLiteral("E = 205000 N/mm2"));
}

QString Ratio(double value)
{
    return Format_Fixed2(value);
}

} // namespace modPrint::guide
