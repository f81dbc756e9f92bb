/*
 * Writes the capacity part of section 3 for the general case. Print_GuideCapacities packs the
 * report context, results, records and flags into one CapacityRun and passes it to every writer in
 * turn. The order is reinforced-opening capacities, unholed beam capacities, long-term stresses,
 * then either the one-pin or the other-beam stresses. Each writer continues from the printer's
 * current Y. The tables place formula pictures at offsets from a Y taken just before each table,
 * so row heights and picture offsets must change together.
 */
#include "reports/guide/GuideCapacities.h"

#include "core/ComProc.h"
#include "core/Text.h"
#include "reports/guide/FormulaPictures.h"
#include "reports/guide/GuideSections.h"
#include "reports/guide/GuideTables.h"

namespace modPrint {

namespace guide {

using core::q;

void Print_ReinforcedCapacities(const CapacityRun &run)
{
    print::PrintSurface &p = run.p();
    const RingCheckResult &r = run.r;
    // The heading names the reinforcement family by the type4 flag; the table below it is the same
    // for both.
    run.heading(run.type4 ? q("(1)サルドーラ補強による貫通孔断面の耐力【サルドーラ評定評価式より】")
                          : q("(1)ベルコール補強による貫通孔断面の耐力【ベルコール評定評価式より】"));
    // A header row plus the three long-term rows Malh, Malhf and Qalh.
    StartTable(run.context, q("1800|1000|700|1000|5000"), 4);
    Align(p, 6);
    Align(p, 8, 2, 1, 4, 2);
    Height(p, 300);
    Cell(p, 1, 1, q("【長期許容耐力】"));
    Cell(p, 1, 5, q("（各耐力説明）"));
    const struct
    {
        const char *label;
        double value;
        const char *unit, *letter, *explanation;
    } rows[] = {{"Malh=", r.Malh, "kN･m", "・・・a ", "a：純曲げ時の貫通孔補強断面の曲げ耐力"},
                {"Malhf=", r.Malhf, "kN･m", "・・・b ", "b：せん断耐力を考慮した貫通孔補強断面の曲げ耐力"},
                {"Qalh=", r.Qalh, "kN", "・・・c ", "c：純せん断時の貫通孔補強断面のせん断耐力"}};
    // Rows 2 to 4 follow the order of rows[]. Each row fills all five columns: label, value, unit,
    // letter and the letter's meaning.
    for (int i = 0; i < 3; ++i) {
        Cell(p, i + 2, 1, q(rows[i].label));
        Cell(p, i + 2, 2, Num(rows[i].value));
        Cell(p, i + 2, 3, q(rows[i].unit));
        Cell(p, i + 2, 4, q(rows[i].letter));
        Cell(p, i + 2, 5, q(rows[i].explanation));
    }
    EndTable(run.context);

    // Small beams show only long-term capacities, so the short-term and ultimate table is left
    // out.
    if (!run.smallBeam) {
        StartTable(run.context, q("1800|1000|700|1000|1800|1000|700|1000"), 4);
        Align(p, 6);
        Align(p, 8, 2, 1, 4, 2);
        Align(p, 8, 2, 5, 4, 6);
        Height(p, 300);
        Cell(p, 1, 1, q("【短期許容耐力】"));
        Cell(p, 1, 5, q("【終局耐力】"));
        const struct
        {
            const char *label;
            double value;
            const char *unit, *letter;
        } cols[2][3] = {{{"Mash=", r.Mash, "kN･m", "・・・a "}, {"Mashf=", r.Mashf, "kN･m", "・・・b "},
                         {"Qash=", r.Qash, "kN", "・・・c "}},
                        {{"Muh=", r.Muh, "kN･m", "・・・a "}, {"Muhf=", r.Muhf, "kN･m", "・・・b "},
                         {"Quh=", r.Quh, "kN", "・・・c "}}};
        // Two groups of four columns side by side: short-term at columns 1 to 4, ultimate at 5 to
        // 8. For example, side 1 with i = 2 puts Quh in row 4, column 5 onward.
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 3; ++i) {
                const int c = 1 + 4 * side;
                Cell(p, i + 2, c, q(cols[side][i].label));
                Cell(p, i + 2, c + 1, Num(cols[side][i].value));
                Cell(p, i + 2, c + 2, q(cols[side][i].unit));
                Cell(p, i + 2, c + 3, q(cols[side][i].letter));
            }
        }
        EndTable(run.context);
    }
    run.blank();
}

namespace {

void beamCapacities(const CapacityRun &run)
{
    print::PrintSurface &p = run.p();
    const RingCheckResult &r = run.r;
    run.heading(q("(2)無孔梁の断面耐力"));
    // Pictures are drawn after EndTable at this Y plus the heights of the rows above their own
    // row.
    const double y0 = p.CurrentY();
    // Ze is printed rounded through RoundCy, and one string serves both branches.
    const QString ze = q("=") + Num(zPBComProc::RoundCy(r.Ze, 0, 0)) + q(" mm3");
    if (run.smallBeam) {
        StartTable(run.context, q("800|2800|1800|3000"), 4);
        Align(p, 6);
        Height(p, 300);
        // Rows 3 and 4 are 600 twips high to hold Com_Qale and Com_Ze, drawn in their formula
        // column.
        Height(p, 600, 3, 4);
        Span(p, 1, 1, 2);
        Cell(p, 1, 1, q("【長期許容耐力】"));
        Cell(p, 2, 1, q("Male="));
        Cell(p, 2, 2, q("Ze・bF/1.5"));
        Cell(p, 2, 3, q("=") + Num(r.Male) + q(" kN･m"));
        Cell(p, 2, 4, q("(梁端部の長期許容曲げ耐力)"));
        Cell(p, 3, 1, q("Qale="));
        Cell(p, 3, 3, q("=") + Num(r.Qale) + q(" kN"));
        Cell(p, 3, 4, q("(梁端部の長期許容せん断耐力)"));
        Cell(p, 4, 1, q("Ze="));
        Cell(p, 4, 3, ze);
        EndTable(run.context);
        // Row 3 starts at 300 + 300 = 600; row 4 starts at 600 + 600 = 1200.
        run.picture("Com_Qale", 800, y0 + 600);
        run.picture("Com_Ze", 800, y0 + 1200);
    } else {
        // Ten rows. Rows 1, 4 and 8 are headings, and rows 6, 9 and 10 are raised to 600 twips to
        // make room for pictures.
        StartTable(run.context, q("800|2800|1800|3000"), 10);
        Align(p, 6);
        Height(p, 300);
        Height(p, 600, 6);
        p.setTableCell(print::RowHeight, 9, 1, 10, 3, 600);
        Span(p, 1, 1, 2);
        Span(p, 4, 1, 2);
        Span(p, 8, 1, 2);
        Cell(p, 1, 1, q("【長期許容耐力】"));
        Cell(p, 2, 1, q("Male="));
        Cell(p, 2, 2, q("Mase/1.5"));
        Cell(p, 2, 3, q("=") + Num(r.Male) + q(" kN･m"));
        Cell(p, 2, 4, q("(梁端部の長期許容曲げ耐力)"));
        Cell(p, 3, 1, q("Qale="));
        Cell(p, 3, 2, q("Qase/1.5"));
        Cell(p, 3, 3, q("=") + Num(r.Qale) + q(" kN"));
        Cell(p, 3, 4, q("(梁端部の長期許容せん断耐力)"));
        Cell(p, 4, 1, q("【短期許容耐力】"));
        Cell(p, 5, 1, q("Mase ="));
        Cell(p, 5, 2, q("Ze･bF"));
        Cell(p, 5, 3, q("=") + Num(r.Mase) + q(" kN･m"));
        Cell(p, 5, 4, q("(梁端部の短期許容曲げ耐力)"));
        Cell(p, 6, 1, q("Ze="));
        Cell(p, 6, 3, ze);
        Cell(p, 7, 1, q("Qase ="));
        Cell(p, 7, 2, q("Que"));
        Cell(p, 7, 3, q("=") + Num(r.Qase) + q(" kN"));
        Cell(p, 7, 4, q("(梁端部の短期許容せん断耐力)"));
        Cell(p, 8, 1, q("【終局耐力】"));
        Cell(p, 9, 1, q("Mue="));
        Cell(p, 9, 3, q("=") + Num(r.Mue) + q(" kN･m"));
        Cell(p, 9, 4, q("(無孔梁の全塑性モーメント)"));
        Cell(p, 10, 1, q("Que="));
        Cell(p, 10, 3, q("=") + Num(r.Que_Edge) + q(" kN"));
        Cell(p, 10, 4, q("(無孔梁の終局せん断耐力)"));
        EndTable(run.context);
        // Offsets follow the row heights. Rows 1 to 5 at 300 twips each give 1500 for row 6 (Ze).
        // Adding row 6 at 600 and rows 7 and 8 at 300 gives 2700 for row 9 (Mue). Row 9's 600
        // gives 3300 for row 10 (Que).
        run.picture("Com_Ze", 800, y0 + 1500);
        run.picture("Com_Mue", 800, y0 + 2700);
        run.picture("Com_Que", 800, y0 + 3300);
    }
    run.blank();
    run.paragraph(q("  D,B,h,tw,tfは図２参照　　　　bF：はり材の材料強度[N/mm2]"));
    run.blank();
}

} // namespace

} // namespace guide

// onePin is true only when the result names a one-pin side and the project's KataPinMode is 26 or
// more. It chooses which stress writer runs last.
void Print_GuideCapacities(print::ReportContext &context, const RingCheckResult &r, const FloorRecord &project,
                           const GirderRecord &girder, const SleeveRecord &sleeve, bool twoDistances,
                           bool smallBeam, bool type4)
{
    guide::CapacityRun run{context, r, project, girder, sleeve, twoDistances, smallBeam, type4,
                           r.OnePinSide != 0 && project.KataPinMode >= 26};
    guide::Print_ReinforcedCapacities(run);
    guide::beamCapacities(run);
    guide::Print_LongTermStresses(run);
    if (run.onePin)
        guide::Print_OnePinStresses(run);
    else
        guide::Print_OtherBeamStresses(run);
}

} // namespace modPrint
