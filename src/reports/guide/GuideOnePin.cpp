/*
 * Prints the short-term and ultimate stresses at the opening for one-pin beams studied by the new
 * method, then the full judgement page. A small beam goes straight to the small-beam judgement
 * instead. When stresses are computed, each state starts a new page with opening(), and loading()
 * prints its positive and negative loadings. Each loading draws a diagram, skips blank lines to
 * clear it, prints a stress table, and draws the formula pictures at offsets from the table's top.
 */
#include "core/Text.h"
#include "reports/guide/GuideSections.h"
#include "reports/guide/GuideTables.h"

namespace modPrint::guide {

namespace {

using core::q;

struct Picture
{
    const char *key;
    // Offset of the picture below the top of the stress table.
    double dy;
};

// One loading of one state: the diagram, the stress table and the formula
// pictures in its empty cells.
void loading(const CapacityRun &run, const char *diagram, int blanks, const QString &format, bool spanFormula,
             const QVector<StressRow> &rows, const QVector<Picture> &pictures)
{
    print::PrintSurface &p = run.p();
    run.picture(diagram, 500, p.CurrentY());
    run.blank(blanks);
    // The table starts only after the blank lines, so y0 is its top edge and each Picture's dy is
    // measured from there.
    const double y0 = p.CurrentY();
    Print_StressTable(run, format, rows, spanFormula);
    for (const Picture &picture : pictures)
        run.picture(picture.key, 1000, y0 + picture.dy);
}

void opening(const CapacityRun &run, const char *title, const char *line1, const char *line2)
{
    run.p().NewPage();
    run.paragraph(q(title));
    run.paragraph(q(line1));
    run.paragraph(q(line2));
    run.blank();
    run.paragraph(q("  ●正加力"));
    run.blank();
}

void negativeOpening(const CapacityRun &run)
{
    run.blank();
    run.paragraph(q("  ●負加力"));
    run.blank();
}

} // namespace

void Print_OnePinStresses(const CapacityRun &run)
{
    const RingCheckResult &r = run.r;
    const EndShearQuantities &s = r.Shears;
    if (run.smallBeam) {
        Print_SmallBeamJudgement(run);
        return;
    }
    if (run.sleeve.AutoStress == 1) {
        const QString shortFormat = q("1000|4200|500|1800");
        opening(run, "  【短期許容時の孔位置応力】",
                "  長期の応力を考慮し、はり端部（または端部近傍）が無孔ばりの短期許容曲げ耐力となるように",
                "  水平力（地震時）を作用させる。正負両方向の水平力に対して孔位置の曲げ､せん断応力を算定する｡ ");
        // Row tops in the stress table fall at 0, 600, 1200, 1500, 2100 and 2700, because row 3 is
        // only 300 high. The pictures at 0, 700, 1500, 2100 and 2750 therefore sit in rows 1, 2,
        // 4, 5 and 6. Row 3 carries its max formula as text and gets no picture.
        loading(run, "O_Short_1_KataPin", 9, shortFormat, false,
                {{"Mds1 =", "", r.Mdsh1, " kN・m"},
                 {"Qds1 =", "", r.Qdsh1, " kN"},
                 {"Qk1  =", "max(Qk1',Qk1'')", s.Qk1, " kN"},
                 {"Qk1' =", "", s.Qk1Dash, " kN"},
                 {"Qk1''=", "", s.Qk1DDash, " kN"},
                 {"Xs   =", "", s.Xs, " mm"}},
                {{"Mds1_KataPin", 0}, {"Qds1_KataPin", 700}, {"Qk1Dash_KataPin", 1500},
                 {"Qk1DashDash_KataPin", 2100}, {"Xs_KataPin", 2750}});
        negativeOpening(run);
        loading(run, "O_Short_2_KataPin", 8, shortFormat, false,
                {{"Mds2 =", "", r.Mdsh2, " kN・m"},
                 {"Qds2 =", "", r.Qdsh2, " kN"},
                 {"Qk2  =", "min(Qk2',Qk2'')", s.Qk2, " kN"},
                 {"Qk2' =", "", s.Qk2Dash, " kN"},
                 {"Qk2''=", "", s.Qk2DDash, " kN"}},
                {{"Mds2_KataPin", 0}, {"Qds2_KataPin", 700}, {"Qk2Dash_KataPin", 1500}, {"Qk2DashDash_KataPin", 2100}});

        // The ultimate tables pass spanFormula, so the formula column is two wide and the value
        // moves to the fifth column. The X1 row's condition text goes into the second of the two
        // columns.
        const QString ultimateFormat = q("1000|1500|3000|500|1800");
        opening(run, "  【終局時の孔位置応力】",
                "  長期の応力を考慮し両はり端部（または端部近傍）が無孔ばりの終局曲げ耐力Mue(=全塑性曲げ",
                "  モーメントMp)となるようにし､正負両方向の水平力に対して孔位置の曲げ､せん断応力を算定する｡ ");
        loading(run, "O_Ult_KataPin", 9, ultimateFormat, true,
                {{"Mdu1 =", "", r.Mduh1, " kN・m"},
                 {"Qdu1 =", "", r.Qduh1, " kN"},
                 {"Qm1  =", "max(Qm1',Qm1'')", s.Qm1, " kN"},
                 {"Qm1' =", "", s.Qm1Dash, " kN"},
                 {"Qm1''=", "", s.Qm1DDash, " kN"},
                 {"X1   =", "かつ0≦X1≦Lo", s.X1, " mm"}},
                {{"Mdu1_KataPin", 0}, {"Qdu1_KataPin", 700}, {"Qm1Dash_KataPin", 1500},
                 {"Qm1DashDash_KataPin", 2100}, {"X1_KataPin", 2700}});
        negativeOpening(run);
        // The negative diagram serves the ultimate state too.
        loading(run, "O_Short_2_KataPin", 8, ultimateFormat, true,
                {{"Mdu2 =", "", r.Mduh2, " kN・m"},
                 {"Qdu2 =", "", r.Qduh2, " kN"},
                 {"Qm2  =", "min(Qm2',Qm2'')", s.Qm2, " kN"},
                 {"Qm2' =", "", s.Qm2Dash, " kN"},
                 {"Qm2''=", "", s.Qm2DDash, " kN"}},
                {{"Mdu2_KataPin", 0}, {"Qdu2_KataPin", 700}, {"Qm2Dash_KataPin", 1500}, {"Qm2DashDash_KataPin", 2100}});
    } else {
        // With specified stresses, only this note precedes the judgement page.
        run.paragraph(q("   Mdl、Qdl、Mds、Qds、Mdu、Qdu=指定応力による"));
    }
    Print_JudgementPage(run);
}

} // namespace modPrint::guide
