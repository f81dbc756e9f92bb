#include "reports/quantity/QuantityRun.h"

#include "print/PrintSurface.h"

namespace modPrint {

namespace {

constexpr int kFloorsPerPart = 10;

} // namespace

bool Layout_CombinedTable(QuantityRun &run)
{
    print::PrintSurface &p = run.printer();
    const RingQuantities &q = run.Quantities;
    const int floors = q.PrintedFloorCount();
    return Layout_FloorParts(run, kFloorsPerPart, [&](const FloorPart &part) {
        const int n = part.count();
        const bool last = part.IsLast;
        // For example, ten floors in the last part give 10+2+1 = 13 columns, and 計 sits at n+3 =
        // 13.
        const int cols = n + 2 + (last ? 1 : 0);
        // Maps floor f to its column. Columns 1 and 2 hold the diameter and the model, so the
        // part's first floor goes in column 3.
        const auto col = [&](int f) { return f - part.First + 3; };

        p.StartTable();
        // The width string needs one entry per column, which is why the last part appends the 計
        // width.
        QString format = QStringLiteral("750|1200") + QStringLiteral("|675").repeated(n);
        if (last)
            format += QStringLiteral("|750");
        p.AddTable(format, QString(), QString());
        p.setTableCell(print::Rows, -1, -1, -1, -1, 1);
        p.setTableCell(print::CellAlign, 1, 1, 1, cols, 7);
        p.setTableCell(print::CellText, 1, 1, QStringLiteral("孔径"));
        p.setTableCell(print::CellText, 1, 2, run.ProductWord + QStringLiteral("型式"));
        for (int f = part.First; f <= part.Last; ++f)
            p.setTableCell(print::CellText, 1, col(f), q.PrintedFloorNames[f]);
        if (last)
            p.setTableCell(print::CellText, 1, n + 3, QStringLiteral("計"));
        // The header is a single row, so the first item row is row 2.
        run.RowNumber = 1;

        Add_QuantityItemRows(run, cols, [&](const QuantityItem &item, int row) {
            for (int f = part.First; f <= part.Last; ++f) {
                if (const qint32 count = item.FloorCounts.value(f); count > 0)
                    p.setTableCell(print::CellText, row, col(f), QString::number(count));
            }
            // Get_ItemTotal sums the counts of every printed floor, so the figure is the same
            // whichever part asks for it. Only the last part prints it, and zero totals stay
            // blank.
            if (const qint64 total = Get_ItemTotal(item, floors); last && total > 0)
                p.setTableCell(print::CellText, row, n + 3, QString::number(total));
        });

        // The total row; the last part's carries the grand total under "計".
        const int row = ++run.RowNumber;
        p.setTableCell(print::Rows, -1, -1, -1, -1, row);
        p.setTableCell(print::CellAlign, row, 1, row, last ? n + 2 : cols, 7);
        // Count columns start at 3. On the last part this second alignment also reaches the 計
        // column, which the first one leaves out.
        p.setTableCell(print::CellAlign, row, 3, row, cols, 8);
        p.setTableCell(print::ColSpan, row, 1, 2);
        p.setTableCell(print::CellText, row, 1, QStringLiteral("計"));
        for (int f = part.First; f <= part.Last; ++f)
            p.setTableCell(print::CellText, row, col(f), QString::number(q.FloorHoleTotals[f]));
        if (last) {
            p.setTableCell(print::CellText, row, n + 3, QString::number(q.HoleTotal()));
            p.setTableCell(print::CellText, row, 2, QStringLiteral("計"));
        }
        p.setTableCell(print::CellBack, 1, 1, 1, cols, QuantityShade(run));
        p.setTableCell(print::CellBack, row, 1, row, cols, QuantityShade(run));
    });
}

} // namespace modPrint
