#include "reports/quantity/QuantityRun.h"

#include "core/NumberText.h"
#include "print/PrintSurface.h"
#include "reports/quantity/QuantityRows.h"
#include "state/Globals.h"

namespace modPrint {

namespace {

constexpr int kFloorsPerPart = 10;
constexpr int kPageBreakRows = 34;

int shade(const QuantityRun &run)
{
    return run.Setting.ColorPrint ? vbRgb(204, 255, 255) : vbRgb(180, 180, 180);
}

void readBack(QuantityRun &run)
{
    Add_QuantityTableRows(Read_QuantityTableRows(run.printer()), run.Rows);
}

// Whether an item gets a row: a counted diameter, a shown item, and a B+S
// model only when it was counted on some printed floor.
bool rowShown(const QuantityDiameterGroup &g, const QuantityItem &item)
{
    if (!g.HasCounts || !item.Shown)
        return false;
    if (item.Name.contains(QStringLiteral("B+S")))
        return std::any_of(item.FloorCounts.begin(), item.FloorCounts.end(), [](qint32 n) { return n > 0; });
    return true;
}

} // namespace

void QuantityRun::pageSetup() const
{
    print::Set_PageHeaderFooter(*Context, LinkFlag, gstrProductName + QStringLiteral("工法 数量表"), Project, Setting,
                                800, true);
}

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

        for (const QuantityDiameterGroup &g : run.Groups.Groups) {
            int firstRow = 0;
            for (int j = 1; j <= g.ItemCount(); ++j) {
                const QuantityItem &item = g.Items[j];
                if (!rowShown(g, item))
                    continue;
                const int row = ++run.RowNumber;
                p.setTableCell(print::Rows, -1, -1, -1, -1, row);
                p.setTableCell(print::CellAlign, row, 1, row, 2, 7);
                p.setTableCell(print::CellAlign, row, 3, row, cols, 8);
                if (firstRow == 0)
                    firstRow = row;
                p.setTableCell(print::RowSpan, firstRow, 1, row - firstRow + 1);
                if (run.Setting.ColorPrint && j >= g.FirstNGIndex && !item.IsOwnMark)
                    p.setTableCell(print::CellFore, row, 2, row, cols, 255);
                p.setTableCell(print::CellText, row, 1, QStringLiteral("φ") + core::NumberText(g.Diameter));
                p.setTableCell(print::CellText, row, 2, item.Name);
                qint64 total = 0;
                for (int f = 0; f < floors; ++f) {
                    const qint32 count = item.FloorCounts.value(f);
                    if (count <= 0)
                        continue;
                    if (f >= s && f <= e)
                        p.setTableCell(print::CellText, row, f - s + 3, QString::number(count));
                    total += count;
                }
                if (total > 0 && item.Name == QStringLiteral("650R"))
                    run.Flag650R = true;
                if (total > 0 && item.Name == QStringLiteral("700R"))
                    run.Flag700R = true;
                if (last && total > 0)
                    p.setTableCell(print::CellText, row, n + 3, QString::number(total));
            }
        }

        const int row = ++run.RowNumber;
        p.setTableCell(print::Rows, -1, -1, -1, -1, row);
        if (!last) {
            p.setTableCell(print::CellAlign, row, 1, row, cols, 7);
            p.setTableCell(print::CellAlign, row, 3, row, cols, 8);
            p.setTableCell(print::ColSpan, row, 1, 2);
            p.setTableCell(print::CellText, row, 1, QStringLiteral("計"));
            p.setTableCell(print::CellBack, 1, 1, 1, cols, shade(run));
            p.setTableCell(print::CellBack, row, 1, row, cols, shade(run));
            for (int f = s; f <= e; ++f)
                p.setTableCell(print::CellText, row, f - s + 3, QString::number(q.FloorHoleTotals[f]));
            readBack(run);
            p.EndTable();
            if (run.RowNumber > kPageBreakRows) {
                run.pageSetup();
                p.NewPage();
                run.PageBroken = true;
                p.Paragraph(QStringLiteral("　　　"));
                print::Add_BlankLine(*run.Context);
                run.PartsOnPage = 1;
            } else {
                print::Add_BlankLine(*run.Context);
            }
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
        readBack(run);
        if (run.Collect) {
            p.KillDoc();
            return true;
        }
        p.setTableCell(print::CellBack, 1, 1, 1, cols, shade(run));
        p.setTableCell(print::CellBack, row, 1, row, cols, shade(run));
    }
    return false;
}

} // namespace modPrint
