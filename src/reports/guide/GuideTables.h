#pragma once

#include "print/PageFrame.h"
#include "engine/RingCheckResult.h"
#include "print/PrintSurface.h"

#include <QString>

// The tables of the selection guide: body font, columns and row count at
// the start; every table ends in bold, as the whole guide prints.
namespace modPrint::guide {

inline constexpr int kGuideBorder = -1; // the guide's own table-border switch
// The space between a ruled table and the text above or below it.
inline constexpr double kRuleGap = 20;

void StartTable(print::ReportContext &context, const QString &format, int rows, int border = kGuideBorder);
void EndTable(print::ReportContext &context);
void Cell(print::PrintSurface &p, int row, int col, const QString &text);
// Alignment 6, 7 or 8 over a block of cells; r1 -1 for the whole table.
void Align(print::PrintSurface &p, int align, int r1 = -1, int c1 = -1, int r2 = -1, int c2 = -1);
// Row heights: one row, a block of rows, or (row -1) every row.
void Height(print::PrintSurface &p, double twips, int r1 = -1, int r2 = -1);
void Span(print::PrintSurface &p, int row, int col, int columns);
void RowSpan(print::PrintSurface &p, int row, int col, int rows);

// The load and stiffness rows of the long-term stress tables: w in row 1,
// I and E in row 2.
void Cells_LoadAndStiffness(print::PrintSurface &p, const RingCheckResult &r);

// A number in its shortest form (12, 12.5, -4.1).
QString Num(double value);
// A check ratio with two decimals (0.85, 1.01).
QString Ratio(double value);

} // namespace modPrint::guide
