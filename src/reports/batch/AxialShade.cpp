/*
 * Shades one batch-table row for axial force and keeps the page's note reservation in step.
 * NoteRowsAfter works out how many note rows the page must keep free below its table, from the
 * shading flags already set on the page. Shade_AxialRow applies that count, then paints the row
 * and sets its own flag.
 */
#include "reports/batch/BatchReport.h"

#include "print/PrintSurface.h"

namespace modPrint {

int NoteRowsAfter(const BatchRun &run, AxialShade shade, int baseNoteRows)
{
    switch (shade) {
    case AxialShade::None: return run.NoteRows;
    // With base 3, a whole-row shading on a page that already shaded a No cell reserves 4 rows,
    // because both notes will print.
    case AxialShade::Row: return run.NoShadeUsed ? baseNoteRows + 1 : baseNoteRows;
    case AxialShade::NoCell: return run.RowShadeUsed ? baseNoteRows + 1 : baseNoteRows;
    }
    return run.NoteRows;
}

void Shade_AxialRow(BatchRun &run, int r, AxialShade shade, int baseNoteRows)
{
    print::PrintSurface &p = run.printer();
    // The count is taken before this row sets its flag, so the first shading of a kind on a page
    // reserves only the base rows.
    run.NoteRows = NoteRowsAfter(run, shade, baseNoteRows);
    switch (shade) {
    case AxialShade::None: break;
    case AxialShade::Row:
        p.setTableCell(print::CellBack, r, 1, r, 16, modDummy::AxialShadeColour(shade));
        run.RowShadeUsed = true;
        break;
    case AxialShade::NoCell:
        p.setTableCell(print::CellBack, r, 1, modDummy::AxialShadeColour(shade));
        run.NoShadeUsed = true;
        break;
    }
}

} // namespace modPrint
