/*
 * Turns one opening into a row of the batch table. Study_BatchRow evaluates the opening: once on a
 * copy whose missing far end copies the start end, and once more on the beam as given when a
 * right-end run is needed. Print_BatchRow writes the view's 16 cells into the open table, calling
 * pageFor first so that a row that would overrun the notes closes the page and opens a new one
 * with its heading. Along the way it records block starts and shading flags, which Close_BatchPage
 * later turns into row spans and notes.
 */
#include "reports/batch/BatchReport.h"

#include "core/VbColor.h"
#include "core/VbMath.h"
#include "engine/RangeText.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"

namespace modPrint {

namespace {

// The alignment of each column of an opening's row.
constexpr int kAligns[] = {8, 7, 7, 7, 6, 8, 8, 8, 8, 8, 8, 7, 7, 7, 6, 7};

// A new page of the group when the row does not fit above the notes.
void pageFor(BatchRun &run, const GirderRecord &g)
{
    print::PrintSurface &p = run.printer();
    // Example: 40 rows per page with 3 note rows reserved and 36 lines used. A 2-line row gives 38
    // > 37, so the page closes and the row opens the next page with PageLines 2.
    if (run.PageLines + run.LineNeed > run.Context->RowsPerPage - run.NoteRows) {
        Close_BatchPage(run);
        p.NewPage();
        p.setMarginLeft(1080);
        p.setMarginRight(1080);
        // Continuation pages hold 40 rows, against the 30 that Print_BatchStyle sets for a group's
        // first page with its legend box.
        run.Context->RowsPerPage = 40;
        // The figure follows from structure and kind: Structure 2 gives 3, or 4 for Kind 1; any
        // other structure gives 1, or 2 for Kind 1. These match the figures of the group's first
        // page.
        const int figure = g.Structure == 2 ? (g.Kind == 1 ? 4 : 3) : (g.Kind == 1 ? 2 : 1);
        Print_BatchHeading(*run.Context, gblnType4Mode != 0, figure, 0, false);
        run.TableRow = 1;
        run.PageLines = run.LineNeed;
    } else {
        run.PageLines += run.LineNeed;
    }
}

} // namespace

BatchRowStudy Study_BatchRow(const clsVELKORData &store, const FloorRecord &project, const GirderRecord &g,
                             const SleeveRecord &sleeve, const modDummy::BeamPitchCheck &pitch)
{
    BatchRowStudy study;
    // The beam with a far end like its start end where it has none of its own.
    GirderRecord completed = g;
    // Only the first evaluation uses this completed copy; the second runs on g unchanged.
    if (completed.JointDistEndOwn == 0) {
        completed.EndMemberEnd = completed.EndMemberStart;
        completed.SectionEnd = completed.SectionStart;
        completed.RCDepthEnd = completed.RCDepthStart;
        completed.TaperEnd = completed.TaperStart;
        completed.JointDistEnd = completed.JointDistStart;
        completed.JointDistEndOwn = 1;
    }
    modDummy::SleeveEvaluation first;
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, completed, sleeve, first);
    study.First = modDummy::Make_RowEvaluation(store, std::move(first));
    // Without a right-end run, Second is a copy of First, so a view can always read both.
    study.Second = study.First;
    if (BatchRowParts::of(g).RightEndRun) {
        modDummy::EvaluationCall call;
        // CheckOption is 1 only when the project pin mode is 26 or more and the support code is 3.
        // The end results' range texts are then mirrored against the span.
        call.CheckOption = project.KataPinMode >= 26 && g.SupportCode == 3 ? 1 : 0;
        modDummy::SleeveEvaluation second;
        modDummy::Calc_SleeveAllRing(store, call, g, sleeve, second);
        for (RingCheckResult &r : second.End.Results)
            modVelkorCalc::Mirror_RangeText(r.RangeText, g.Span);
        study.Second = modDummy::Make_RowEvaluation(store, std::move(second));
    }
    study.Pitch = modDummy::Find_PitchNG(pitch, sleeve);
    qint32 sleevePos = 0, girderPos = 0;
    study.Label = store.Get_SleeveLabel(g, sleeve.SleeveID, sleevePos, girderPos);
    FloorRecord floor;
    store.Get_Floor(g.FloorID, floor);
    study.FloorName = floor.FloorName;
    return study;
}

BatchRowSettings BatchSettingsOf(const BatchRun &run)
{
    BatchRowSettings settings;
    settings.ColorPrint = run.Setting.ColorPrint;
    settings.PinMode = gintKataPinMode;
    settings.ProjectPinMode = run.Project.KataPinMode;
    return settings;
}

bool Print_BatchRow(BatchRun &run, const GirderRecord &girder, const BatchRowView &view)
{
    print::PrintSurface &p = run.printer();
    p.setFontSize(10);
    // With SelectionRows 1 only NG rows print. An OK row returns false before any page or row
    // counter changes.
    if (run.Setting.SelectionRows == 1 && !view.ng())
        return false;
    if (view.ng()) {
        run.NGOnPage = true;
        // A page that already needs both shading notes keeps its reservation.
        run.NoteRows = std::max(run.NoteRows, 3);
    }
    // LineNeed must be set before pageFor, which counts it against the lines left on the page.
    run.LineNeed = view.Lines;
    pageFor(run, girder);
    // The row number is taken after pageFor, which resets TableRow to 1 on a new page, so every
    // page's first data row is 2.
    const int r = ++run.TableRow;

    p.setTableCell(print::Rows, -1, -1, -1, -1, r);
    p.setTableCell(print::RowHeight, r, -1, r, -1, view.Height);
    // Ten thousand rows make many cells: each is set at once.
    for (int col = 1; col <= 16; ++col) {
        const BatchCell &cell = view.cell(col);
        print::TableCell &written = p.BuildingCell(r, col);
        written.Align = kAligns[col - 1];
        written.Text = cell.Text;
        if (cell.FontSize)
            written.FontSize = *cell.FontSize;
        if (cell.Fore)
            written.Fore = core::vbColor(*cell.Fore);
    }
    // A beam's block of rows starts at the page's first row or its first printed opening.
    if (r == 2)
        run.BlockStarts = {r};
    else if (run.LastBlockGirder != girder.GirderID)
        run.BlockStarts << r;
    // Kept so that the next row of the same beam joins this block; Close_BatchPage spans the beam
    // columns over each block.
    run.LastBlockGirder = girder.GirderID;

    // Axial shading reserves a base of 3 note rows.
    Shade_AxialRow(run, r, view.Shade, 3);
    // A hand-given opening shades the judge cell and switches the No note to its "(No)" form.
    if (view.HandGiven) {
        run.JudgeShadeUsed = true;
        run.NoNote = QStringLiteral("注意:表中の網掛け部(No)の梁は") + run.ProductWord
                     + QStringLiteral("補強で設計用軸力を考慮して検討しています。");
        p.setTableCell(print::CellBack, r, 16, core::Rgb(0, 255, 255));
    }
    return true;
}

} // namespace modPrint
