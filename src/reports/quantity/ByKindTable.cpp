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
    for (int s = 0; s < floors; s += kFloorsPerPart) {
        const int e = std::min(s + kFloorsPerPart, floors) - 1; // floors s..e of this part, from 0
        const int n = e - s + 1;
        const bool last = e == floors - 1;
        const int cols = 2 * n + 2 + (last ? 1 : 0);
        const auto mainCol = [s](int f) { return 2 * (f - s) + 3; };
        ++run.PartsOnPage;

        p.StartTable();
        QString format = QStringLiteral("750|1200") + QStringLiteral("|550").repeated(2 * n);
        if (last)
            format += QStringLiteral("|750");
        p.AddTable(format, QString(), QString());
        p.setTableCell(print::Rows, -1, -1, -1, -1, 2);
        p.setTableCell(print::CellAlign, 1, 1, 2, cols, 7);
        p.setTableCell(print::RowSpan, 1, 1, 2);
        p.setTableCell(print::RowSpan, 1, 2, 2);
        for (int f = s; f <= e; ++f)
            p.setTableCell(print::ColSpan, 1, mainCol(f), 2);
        p.setTableCell(print::CellText, 1, 1, QStringLiteral("孔径"));
        p.setTableCell(print::CellText, 1, 2, run.ProductWord + QStringLiteral("型式"));
        for (int f = s; f <= e; ++f) {
            p.setTableCell(print::CellText, 1, mainCol(f), q.PrintedFloorNames[f]);
            p.setTableCell(print::CellText, 2, mainCol(f), QStringLiteral("大梁"));
            p.setTableCell(print::CellText, 2, mainCol(f) + 1, QStringLiteral("小梁"));
            p.setTableCell(print::CellFontSize, 2, mainCol(f), 2, mainCol(f) + 1, 9.5);
        }
        if (last) {
            p.setTableCell(print::CellText, 1, 2 * n + 3, QStringLiteral("計"));
            p.setTableCell(print::RowSpan, 1, 2 * n + 3, 2);
        }
        run.RowNumber = 2;

        Add_QuantityItemRows(run, cols, [&](const QuantityItem &item, int row) {
            qint64 total = 0;
            for (int f = 0; f < floors; ++f) {
                if (item.FloorCounts.value(f) <= 0)
                    continue;
                if (f >= s && f <= e) {
                    if (const qint32 main = item.MainBeamCounts.value(f); main > 0)
                        p.setTableCell(print::CellText, row, mainCol(f), QString::number(main));
                    if (const qint32 sub = item.SubBeamCounts.value(f); sub > 0)
                        p.setTableCell(print::CellText, row, mainCol(f) + 1, QString::number(sub));
                }
                total += item.FloorCounts.value(f);
            }
            if (last && total > 0)
                p.setTableCell(print::CellText, row, 2 * n + 3, QString::number(total));
        });

        const int row = ++run.RowNumber;
        p.setTableCell(print::Rows, -1, -1, -1, -1, row);
        p.setTableCell(print::CellAlign, row, 1, row, last ? 2 * n + 2 : cols, 7);
        p.setTableCell(print::CellAlign, row, 3, row, cols, 8);
        for (int f = s; f <= e; ++f) {
            p.setTableCell(print::CellText, row, mainCol(f), QString::number(q.FloorMainHoleTotals[f]));
            p.setTableCell(print::CellText, row, mainCol(f) + 1, QString::number(q.FloorSubHoleTotals[f]));
        }
        if (last) {
            qint64 grand = 0;
            for (int f = 0; f < floors; ++f)
                grand += q.FloorHoleTotals[f];
            p.setTableCell(print::CellText, row, 2 * n + 3, QString::number(grand));
        }
        p.setTableCell(print::ColSpan, row, 1, 2);
        p.setTableCell(print::CellText, row, 1, QStringLiteral("計"));
        p.setTableCell(print::CellBack, 1, 1, 2, cols, QuantityShade(run));
        p.setTableCell(print::CellBack, row, 1, row, cols, QuantityShade(run));
        Read_QuantityPart(run);
        if (!last) {
            p.EndTable();
            Break_AfterQuantityPart(run);
            continue;
        }
        if (run.Collect) {
            p.KillDoc();
            return true;
        }
    }
    return false;
}

} // namespace modPrint
