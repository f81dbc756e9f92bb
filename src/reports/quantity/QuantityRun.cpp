/*
 * Drives the floor parts of section 1 and fills the item rows shared by both layouts.
 * Layout_FloorParts calls the layout's writer once for each part of the floors and reads back each
 * table into run.Rows. It ends every part's table except the last and breaks the page when a part
 * is long. Add_QuantityItemRows numbers the shown items through run.RowNumber and hands each row
 * to the layout's count callback.
 */
#include "reports/quantity/QuantityRun.h"

#include "core/NumberText.h"
#include "core/VbMath.h"
#include "print/PrintSurface.h"
#include "reports/quantity/QuantityRows.h"
#include "state/Globals.h"

#include <stdexcept>

namespace modPrint {

namespace {

constexpr int kPageBreakRows = 34;

} // namespace

void QuantityRun::pageSetup() const
{
    print::Set_PageHeaderFooter(*Context, LinkFlag, gstrProductName + QStringLiteral("工法 数量表"), Project, Setting,
                                800, true);
}

bool Chk_QuantityRowShown(const QuantityDiameterGroup &g, const QuantityItem &item)
{
    // An item is listed only when its group has counts and it is marked Shown. A B+S item also
    // needs a positive count on some floor.
    if (!g.HasCounts || !item.Shown)
        return false;
    if (item.Name.contains(QStringLiteral("B+S")))
        return std::any_of(item.FloorCounts.begin(), item.FloorCounts.end(), [](qint32 n) { return n > 0; });
    return true;
}

int QuantityShade(const QuantityRun &run)
{
    return run.Setting.ColorPrint ? core::Rgb(204, 255, 255) : core::Rgb(180, 180, 180);
}

void Read_QuantityPart(QuantityRun &run)
{
    if (!Add_QuantityTableRows(Read_QuantityTableRows(run.printer()), run.Rows))
        throw std::runtime_error("数量表の行数が表ごとに異なります。");
}

void Break_AfterQuantityPart(QuantityRun &run)
{
    print::PrintSurface &p = run.printer();
    // After a break PartsOnPage becomes 1. Without one, a blank line separates this part from the
    // next.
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
}

bool Layout_FloorParts(QuantityRun &run, int perPart, const std::function<void(const FloorPart &part)> &writePart)
{
    print::PrintSurface &p = run.printer();
    const int floors = run.Quantities.PrintedFloorCount();
    // For example, 13 floors in parts of 6 give floors 0–5, 6–11 and 12–12, and only the last of
    // these has IsLast. With no floors the loop never runs and the result is false.
    for (int first = 0; first < floors; first += perPart) {
        FloorPart part;
        part.First = first;
        part.Last = std::min(first + perPart, floors) - 1;
        part.IsLast = part.Last == floors - 1;
        ++run.PartsOnPage;
        writePart(part);
        // Read back before EndTable, while the part's table is still current on the surface.
        Read_QuantityPart(run);
        if (!part.IsLast) {
            p.EndTable();
            Break_AfterQuantityPart(run);
        } else if (run.Collect) {
            p.KillDoc();
            return true;
        }
    }
    return false;
}

qint64 Get_ItemTotal(const QuantityItem &item, int floors)
{
    qint64 total = 0;
    for (int f = 0; f < floors; ++f) {
        // value() gives 0 past the end of the array, and non-positive counts are left out of the
        // sum.
        if (const qint32 count = item.FloorCounts.value(f); count > 0)
            total += count;
    }
    return total;
}

void Set_QuantityItemCells(QuantityRun &run, const QuantityDiameterGroup &g, int position, int row, int firstRow,
                           int lastCol)
{
    print::PrintSurface &p = run.printer();
    const QuantityItem &item = g.Items[position];
    // Set again on each row, so the diameter cell grows to span from the group's first shown row
    // down to this one.
    p.setTableCell(print::RowSpan, firstRow, 1, row - firstRow + 1);
    // In colour, the NG kind rows get their own text colour, while the own-mark rows after them
    // keep the default.
    if (run.Setting.ColorPrint && position >= g.FirstNGIndex && !item.IsOwnMark)
        p.setTableCell(print::CellFore, row, 2, row, lastCol, 255);
    p.setTableCell(print::CellText, row, 1, QStringLiteral("φ") + core::NumberText(g.Diameter));
    p.setTableCell(print::CellText, row, 2, item.Name);
    if (item.Name == QStringLiteral("650R") || item.Name == QStringLiteral("700R")) {
        const bool counted = std::any_of(item.FloorCounts.begin(), item.FloorCounts.end(), [](qint32 n) { return n > 0; });
        if (counted)
            (item.Name == QStringLiteral("650R") ? run.Flag650R : run.Flag700R) = true;
    }
}

void Add_QuantityItemRows(QuantityRun &run, int lastCol,
                          const std::function<void(const QuantityItem &item, int row)> &counts)
{
    print::PrintSurface &p = run.printer();
    for (const QuantityDiameterGroup &g : run.Groups.Groups) {
        // Reset for each group, so each diameter's span starts at its own first shown row.
        int firstRow = 0;
        for (int j = 1; j <= g.ItemCount(); ++j) {
            const QuantityItem &item = g.Items[j];
            if (!Chk_QuantityRowShown(g, item))
                continue;
            const int row = ++run.RowNumber;
            // The row count is raised before any cell of the new row is set.
            p.setTableCell(print::Rows, -1, -1, -1, -1, row);
            p.setTableCell(print::CellAlign, row, 1, row, 2, 7);
            p.setTableCell(print::CellAlign, row, 3, row, lastCol, 8);
            if (firstRow == 0)
                firstRow = row;
            Set_QuantityItemCells(run, g, j, row, firstRow, lastCol);
            counts(item, row);
        }
    }
}

} // namespace modPrint
