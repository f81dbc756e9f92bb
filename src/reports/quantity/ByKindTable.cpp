/*
 * Lays out section 1 of the quantity table in the by-kind form, with two count columns per printed
 * floor (大梁 and 小梁). Layout_FloorParts splits the printed floors into parts of six. For each part
 * this code writes a two-row header, fills one row per shown item through Add_QuantityItemRows,
 * and then adds a total row. Only the last part gets the 計 column, which holds each item's total
 * over all printed floors.
 */
#include "reports/quantity/QuantityRun.h"

#include "print/PrintSurface.h"

namespace modPrint {

namespace {

constexpr int kFloorsPerPart = 6;

} // namespace

bool Layout_ByKindTable(QuantityRun &run)
{
    print::PrintSurface &p = run.printer();
    const RingQuantities &q = run.Quantities;
    const int floors = q.PrintedFloorCount();
    return Layout_FloorParts(run, kFloorsPerPart, [&](const FloorPart &part) {
        const int n = part.count();
        const bool last = part.IsLast;
        // Each floor takes two columns after the hole-diameter and model columns, and the last
        // part adds 計. For example, six floors in the last part give 2*6+2+1 = 15 columns.
        const int cols = 2 * n + 2 + (last ? 1 : 0);
        // Returns the 大梁 column of floor f; its 小梁 column is the next one. With First = 6, floor 6
        // maps to column 3 and floor 8 to column 7.
        const auto mainCol = [&](int f) { return 2 * (f - part.First) + 3; };

        p.StartTable();
        // Must give exactly cols widths: two fixed widths, two per floor, and one more for 計 on
        // the last part.
        QString format = QStringLiteral("750|1200") + QStringLiteral("|550").repeated(2 * n);
        if (last)
            format += QStringLiteral("|750");
        p.AddTable(format, QString(), QString());
        // The two header rows are declared before any cell is addressed. Item rows then grow the
        // count from here.
        p.setTableCell(print::Rows, -1, -1, -1, -1, 2);
        p.setTableCell(print::CellAlign, 1, 1, 2, cols, 7);
        // Columns 1 and 2 span both header rows, because only the floor headings split into 大梁 and
        // 小梁.
        p.setTableCell(print::RowSpan, 1, 1, 2);
        p.setTableCell(print::RowSpan, 1, 2, 2);
        for (int f = part.First; f <= part.Last; ++f)
            p.setTableCell(print::ColSpan, 1, mainCol(f), 2);
        p.setTableCell(print::CellText, 1, 1, QStringLiteral("孔径"));
        p.setTableCell(print::CellText, 1, 2, run.ProductWord + QStringLiteral("型式"));
        for (int f = part.First; f <= part.Last; ++f) {
            p.setTableCell(print::CellText, 1, mainCol(f), q.PrintedFloorNames[f]);
            p.setTableCell(print::CellText, 2, mainCol(f), QStringLiteral("大梁"));
            p.setTableCell(print::CellText, 2, mainCol(f) + 1, QStringLiteral("小梁"));
            p.setTableCell(print::CellFontSize, 2, mainCol(f), 2, mainCol(f) + 1, 9.5);
        }
        if (last) {
            p.setTableCell(print::CellText, 1, 2 * n + 3, QStringLiteral("計"));
            p.setTableCell(print::RowSpan, 1, 2 * n + 3, 2);
        }
        // The header takes rows 1 and 2, so Add_QuantityItemRows numbers the first item row 3.
        run.RowNumber = 2;

        Add_QuantityItemRows(run, cols, [&](const QuantityItem &item, int row) {
            for (int f = part.First; f <= part.Last; ++f) {
                // A floor with no count leaves both of its cells blank, even when a beam-class
                // array holds a value there.
                if (item.FloorCounts.value(f) <= 0)
                    continue;
                if (const qint32 main = item.MainBeamCounts.value(f); main > 0)
                    p.setTableCell(print::CellText, row, mainCol(f), QString::number(main));
                if (const qint32 sub = item.SubBeamCounts.value(f); sub > 0)
                    p.setTableCell(print::CellText, row, mainCol(f) + 1, QString::number(sub));
            }
            // The total runs over every printed floor, not just this part's floors, and is written
            // only on the last part.
            if (const qint64 total = Get_ItemTotal(item, floors); last && total > 0)
                p.setTableCell(print::CellText, row, 2 * n + 3, QString::number(total));
        });

        // The total row follows the last item row. Its alignment and shading are set only after
        // its number is known.
        const int row = ++run.RowNumber;
        p.setTableCell(print::Rows, -1, -1, -1, -1, row);
        p.setTableCell(print::CellAlign, row, 1, row, last ? 2 * n + 2 : cols, 7);
        p.setTableCell(print::CellAlign, row, 3, row, cols, 8);
        for (int f = part.First; f <= part.Last; ++f) {
            p.setTableCell(print::CellText, row, mainCol(f), QString::number(q.FloorMainHoleTotals[f]));
            p.setTableCell(print::CellText, row, mainCol(f) + 1, QString::number(q.FloorSubHoleTotals[f]));
        }
        if (last)
            p.setTableCell(print::CellText, row, 2 * n + 3, QString::number(q.HoleTotal()));
        // The total label spans the diameter and model columns.
        p.setTableCell(print::ColSpan, row, 1, 2);
        p.setTableCell(print::CellText, row, 1, QStringLiteral("計"));
        p.setTableCell(print::CellBack, 1, 1, 2, cols, QuantityShade(run));
        p.setTableCell(print::CellBack, row, 1, row, cols, QuantityShade(run));
    });
}

} // namespace modPrint
