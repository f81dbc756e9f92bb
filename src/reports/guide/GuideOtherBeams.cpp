/*
 * Prints the short-term and ultimate stresses at the opening for beams that are not one-pin beams
 * of the new method, then the full judgement page. A small beam goes straight to the small-beam
 * judgement. The short-term part starts a new page, and the ultimate part follows in the same
 * flow. Each part prints a diagram, a positive-loading stress table with formula pictures, and for
 * the negative loading only a substitution note and a two-row table of values.
 */
#include "core/Text.h"
#include "reports/guide/GuideSections.h"
#include "reports/guide/GuideTables.h"

namespace modPrint::guide {

namespace {

using core::q;

// The negative loading: Mds, Qds (or Mdu, Qdu) without pictures.
void negativeTable(const CapacityRun &run, const char *m, double mValue, const char *qLabel, double qValue)
{
    // Two 300-high rows of label, value and unit, with no formula pictures.
    print::PrintSurface &p = run.p();
    StartTable(run.context, q("1000|1000|1800"), 2);
    Align(p, 6);
    Align(p, 8, 1, 1, 2, 1);
    Height(p, 300);
    Cell(p, 1, 1, q(m));
    Cell(p, 1, 2, Num(mValue));
    Cell(p, 1, 3, q(" kN・m"));
    Cell(p, 2, 1, q(qLabel));
    Cell(p, 2, 2, Num(qValue));
    Cell(p, 2, 3, q(" kN"));
    EndTable(run.context);
}

void shortTerm(const CapacityRun &run)
{
    print::PrintSurface &p = run.p();
    const RingCheckResult &r = run.r;
    p.NewPage();
    run.paragraph(q("  【短期許容時の孔位置応力】"));
    run.paragraph(q("  長期の応力を考慮し、はり端部が無孔ばりの短期許容曲げ耐力となるように水平力（地震時）を作用させる。"));
    run.paragraph(q("  正負両方向の水平力に対して孔位置の曲げ､せん断応力を算定する｡ "));
    // The diagram is drawn 60 below the current Y, and nine blank lines clear it. y0 adds the same
    // 60, so the pictures sit 60 below each row's top. Row 3, Qk, holds its formula as text, which
    // leaves the 1200 position free.
    run.picture("O_Short", 500, p.CurrentY() + 60);
    run.blank(9);
    run.paragraph(q("  ●正加力（Lh≦1/2･Loでの検討時）"));
    const double y0 = p.CurrentY() + 60;
    const EndShearQuantities &s = r.Shears;
    Print_StressTable(run, q("1000|3900|500|1800"),
                {{"Mds=", "", r.Mdsh1, " kN・m"},
                 {"Qds=", "", r.Qdsh1, " kN"},
                 {"Qk=", "max(Qk',Qk'')", s.Qk, " kN"},
                 {"Qk'=", "", s.QkDash, " kN"},
                 {"Qk''=", "", s.QkDDash, " kN"}},
                false);
    run.picture("Com_Mds", 1000, y0);
    run.picture("Com_Qds", 1000, y0 + 600);
    run.picture("Com_Qk'", 1000, y0 + 1500);
    run.picture("Com_Qk''", 1000, y0 + 2100);
    run.blank();
    run.paragraph(q("  ●負加力（Lh>1/2･Loでの検討時）"));
    run.paragraph(q("上記Mds、Qds式のLhをLh'=Lo-Lhと置換えて検討"));
    negativeTable(run, "Mds=", r.Mdsh2, "Qds=", r.Qdsh2);
}

void ultimate(const CapacityRun &run)
{
    print::PrintSurface &p = run.p();
    const RingCheckResult &r = run.r;
    run.blank();
    run.paragraph(q("  【終局時の孔位置応力】"));
    run.paragraph(q("  長期の応力を考慮し両はり端部（または端部近傍）が無孔ばりの終局曲げ耐力Mue(=全塑性曲げ"));
    run.paragraph(q("  モーメントMp)となるようにし､正負両方向の水平力に対して孔位置の曲げ､せん断応力を算定する｡ "));
    // The ultimate diagram needs ten blank lines, one more than the short-term one.
    run.picture("O_Ult", 500, p.CurrentY() + 60);
    run.blank(10);
    run.paragraph(q("  ●正加力（Lh≦1/2･Loでの検討時）"));
    const double y0 = p.CurrentY() + 60;
    const EndShearQuantities &s = r.Shears;
    Print_StressTable(run, q("1000|1500|2000|500|1800"),
                {{"Mdu=", "", r.Mduh1, " kN・m"},
                 {"Qdu=", "", r.Qduh1, " kN"},
                 {"Qm=", "max(Qm',Qm'')", s.Qm, " kN"},
                 {"Qm'=", "", s.QmDash, " kN"},
                 {"Qm''=", "", s.QmDDash, " kN"},
                 {"X1=", "かつ0≦X1≦Lo/2", s.X1, " mm"}},
                true);
    run.picture("Com_Mdu", 1000, y0);
    run.picture("Com_Qdu", 1000, y0 + 600);
    run.picture("Com_Qm'", 1000, y0 + 1500);
    run.picture("Com_Qm''", 1000, y0 + 2100);
    // X1 is the sixth row, which starts 2700 below the table's top.
    run.picture("Com_X1", 1000, y0 + 2700);
    run.blank();
    run.paragraph(q("  ●負加力（Lh>1/2･Loでの検討時）"));
    run.paragraph(q("上記Mdu、Qdu式のLhをLh'=Lo-Lhと置換えて検討"));
    negativeTable(run, "Mdu=", r.Mduh2, "Qdu=", r.Qduh2);
}

} // namespace

void Print_OtherBeamStresses(const CapacityRun &run)
{
    if (run.smallBeam) {
        Print_SmallBeamJudgement(run);
        return;
    }
    if (run.sleeve.AutoStress == 1) {
        shortTerm(run);
        ultimate(run);
    } else {
        run.paragraph(q("   Mdl、Qdl、Mds、Qds、Mdu、Qdu=指定応力による"));
    }
    Print_JudgementPage(run);
}

} // namespace modPrint::guide
