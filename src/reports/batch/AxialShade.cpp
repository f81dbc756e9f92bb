#include "reports/batch/BatchReport.h"

#include "core/VbMath.h"
#include "print/PrintSurface.h"

namespace modPrint {

AxialShade AxialShadeOf(const GirderRecord &g)
{
    if (g.Structure == 2)
        return AxialShade::None;
    if (g.AxialPL == 1)
        return AxialShade::Row;
    return g.AxialVQ == 1 ? AxialShade::NoCell : AxialShade::None;
}

int NoteRowsAfter(const BatchRun &run, AxialShade shade, int baseNoteRows)
{
    switch (shade) {
    case AxialShade::None: return run.NoteRows;
    case AxialShade::Row: return run.NoShadeUsed ? baseNoteRows + 1 : baseNoteRows;
    case AxialShade::NoCell: return run.RowShadeUsed ? baseNoteRows + 1 : baseNoteRows;
    }
    return run.NoteRows;
}

void Shade_AxialRow(BatchRun &run, int r, AxialShade shade, int baseNoteRows)
{
    print::PrintSurface &p = run.printer();
    run.NoteRows = NoteRowsAfter(run, shade, baseNoteRows);
    switch (shade) {
    case AxialShade::None: break;
    case AxialShade::Row:
        p.setTableCell(print::CellBack, r, 1, r, 16, core::Rgb(230, 230, 230));
        run.RowShadeUsed = true;
        break;
    case AxialShade::NoCell:
        p.setTableCell(print::CellBack, r, 1, core::Rgb(255, 255, 0));
        run.NoShadeUsed = true;
        break;
    }
}

} // namespace modPrint
