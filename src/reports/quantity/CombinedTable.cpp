#include "reports/quantity/QuantityRun.h"

#include "core/NumberText.h"
#include "print/PrintSurface.h"
#include "reports/quantity/QuantityRows.h"

namespace modPrint {

namespace {

constexpr int kFloorsPerPart = 10;

} // namespace

bool Layout_CombinedTable(QuantityRun &run)
{
    print::PrintSurface &p = run.printer();
    const RingQuantities &q = run.Quantities;
    const int floors = q.PrintedFloorCount();
    for (int s = 0; s < floors; s += kFloorsPerPart) {
        const int e = std::min(s + kFloorsPerPart, floors) - 1; // floors s..e of this part, from 0
        const int n = e - s + 1;
        const bool last = e == floors - 1;
        const int cols = n + 2 + (last ? 1 : 0);
        ++run.PartsOnPage;

        p.StartTable();
        QString format = QStringLiteral("750|1200") + QStringLiteral("|675").repeated(n);
        if (last)
            format += QStringLiteral("|750");
        p.AddTable(format, QString(), QString());
        p.setTableCell(print::Rows, -1, -1, -1, -1, 1);
        p.setTableCell(print::CellAlign, 1, 1, 1, cols, 7);
        p.setTableCell(print::CellText, 1, 1, QStringLiteral("孔径"));
        p.setTableCell(print::CellText, 1, 2, run.ProductWord + QStringLiteral("型式"));
        for (int f = s; f <= e; ++f)
            p.setTableCell(print::CellText, 1, f - s + 3, q.PrintedFloorNames[f]);
        if (last)
            p.setTableCell(print::CellText, 1, n + 3, QStringLiteral("計"));
        run.RowNumber = 1;

        Add_QuantityItemRows(run, cols, [&](const QuantityItem &item, int row) {
            qint64 total = 0;
            for (int f = 0; f < floors; ++f) {
                const qint32 count = item.FloorCounts.value(f);
                if (count <= 0)
                    continue;
                if (f >= s && f <= e)
                    p.setTableCell(print::CellText, row, f - s + 3, QString::number(count));
                total += count;
            }
            if (last && total > 0)
                p.setTableCell(print::CellText, row, n + 3, QString::number(total));
        });

        const int row = ++run.RowNumber;
        p.setTableCell(print::Rows, -1, -1, -1, -1, row);
        if (!last) {
            p.setTableCell(print::CellAlign, row, 1, row, cols, 7);
            p.setTableCell(print::CellAlign, row, 3, row, cols, 8);
            p.setTableCell(print::ColSpan, row, 1, 2);
            p.setTableCell(print::CellText, row, 1, QStringLiteral("計"));
            p.setTableCell(print::CellBack, 1, 1, 1, cols, QuantityShade(run));
            p.setTableCell(print::CellBack, row, 1, row, cols, QuantityShade(run));
            for (int f = s; f <= e; ++f)
                p.setTableCell(print::CellText, row, f - s + 3, QString::number(q.FloorHoleTotals[f]));
            Read_QuantityPart(run);
            p.EndTable();
            Break_AfterQuantityPart(run);
            continue;
        }
        p.setTableCell(print::CellAlign, row, 1, row, n + 2, 7);
        p.setTableCell(print::CellAlign, row, 3, row, n + 3, 8);
        qint64 grand = 0;
        for (int f = s; f <= e; ++f)
            p.setTableCell(print::CellText, row, f - s + 3, QString::number(q.FloorHoleTotals[f]));
        for (int f = 0; f < floors; ++f)
            grand += q.FloorHoleTotals[f];
        p.setTableCell(print::CellText, row, n + 3, QString::number(grand));
        p.setTableCell(print::ColSpan, row, 1, 2);
        p.setTableCell(print::CellText, row, 1, QStringLiteral("計"));
        p.setTableCell(print::CellText, row, 2, QStringLiteral("計"));
        Read_QuantityPart(run);
        if (run.Collect) {
            p.KillDoc();
            return true;
        }
        p.setTableCell(print::CellBack, 1, 1, 1, cols, QuantityShade(run));
        p.setTableCell(print::CellBack, row, 1, row, cols, QuantityShade(run));
    }
    return false;
}

} // namespace modPrint
