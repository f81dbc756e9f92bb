#include "core/Text.h"
#include "reports/guide/GuideSections.h"
#include "reports/guide/GuideTables.h"

namespace modPrint::guide {

using core::q;

// The case values do not follow the printed numbering. For example, WCase 4 prints "1)" (floor
// load), and 1, 2 or any unlisted value falls to "2)" (capacity).
QString Get_WBasisText(int basis)
{
    switch (basis) {
    case 0: return q("等分布荷重を直接指定して検討を行う");
    case 3: return q("3)たわみで決定");
    case 4: return q("1)床荷重で決定");
    case 5: return q("4)塑性化領域で決定");
    default: return q("2)長期許容耐力で決定");
    }
}

// A basis whose WCaseUse flag is off keeps its line but gains the "not considered" suffix. The
// fourth line switches between D and Drc in the Lp formula according to IsSRC.
QStringList Get_WBasisLines(const RingCheckResult &r, bool smallBeam)
{
    const QString off = q("   →未考慮");
    // WCaseUse holds the floor load, capacity, deflection and plastic zone, in this order.
    const auto line = [&](const QString &text, int use) { return r.WCaseUse[size_t(use)] ? text : text + off; };
    QStringList lines{
        line(q("   1)床荷重P=") + Num(r.FloorLoad) + q("N/m2、負担幅Lw=") + Num(r.LoadWidth) + q("とした時のw"), 0),
        line(q("   2)無孔梁の長期許容耐力(M,Q)×λ(") + Num(r.StrengthPercent) + q("%)となるw"), 1),
        line(q("   3)梁のたわみδが1/") + Num(r.DeflectionLimit) + q("となるw"), 2)};
    if (!smallBeam)
        lines << line(r.IsSRC == 0 ? q("   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2D)")
                                   : q("   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2Drc)"),
                      3);
    return lines;
}

void Print_LongTermStresses(const CapacityRun &run)
{
    print::PrintSurface &p = run.p();
    const RingCheckResult &r = run.r;
    run.heading(q("(3)孔位置応力"));
    if (run.sleeve.AutoStress != 1)
        return;

    // Every branch prints exactly one line, even if empty, so the layout below stays at the same
    // height. A one-pin beam of the new method gets an empty paragraph; another one-pin side gets
    // the doubled-Lo note.
    if (r.OnePinSide != 0)
        run.paragraph(run.onePin ? QString() : q("                           ※片ピン扱いとしてLo→Lo×2で検討"));
    else if (r.JointCheck == 1)
        run.paragraph(run.ltUnequal
                          ? q("         ※継手位置を考慮して検討するため、以下Lo→Lo－(Lt始＋Lt終)、Lh→Lh-Lt始として検討する")
                          : q("             ※継手位置を考慮して検討するため、以下Lo→Lo－2×Lt、Lh→Lh-Ltとして検討する"));
    else
        run.blank();

    run.paragraph(q("  【長期許容時の孔位置応力】"));
    run.paragraph(q("   等分布荷重(w)が作用するときの曲げ、せん断応力を算定する。wは次の") + (run.smallBeam ? q("1)～3)") : q("1)～4)"))
                  + q("のうち、最も小さい値を"));
    run.paragraph(q("   用いている（設計者よりwが提示される場合はその数値を使用する）。"));
    for (const QString &line : Get_WBasisLines(r, run.smallBeam))
        run.paragraph(line);
    run.paragraph(q("　　本検討では、") + Get_WBasisText(r.WCase));
    run.blank();

    const double y1 = p.CurrentY();
    StartTable(run.context, q("1000|3500|2200|2800"), 2);
    Align(p, 6);
    Align(p, 8, 1, 1, 4, 1);
    Height(p, 600);
    Span(p, 3, 2, 2);
    Cells_LoadAndStiffness(p, r);
    EndTable(run.context);
    if (run.onePin && run.smallBeam)
        run.picture("S_w_KataPin", 1000, y1 - 100);
    else if (run.onePin)
        run.picture("O_w_KataPin", 1000, y1);
    else if (run.smallBeam)
        run.picture("S_w", 1000, y1 - 100);
    else
        run.picture("O_w", 1000, y1);
    run.picture("Com_I", 1000, y1 + 600);

    run.blank();
    run.picture(run.onePin ? "O_Long_KataPin" : "O_Long", 500, p.CurrentY());
    // Eight blank lines reserve room under the diagram drawn at the current Y.
    run.blank(8);

    const double y3 = p.CurrentY();
    StartTable(run.context, q("1000|3500|500|1800"), 2);
    Align(p, 6);
    Align(p, 8, 1, 1, 2, 1);
    Height(p, 600);
    Cell(p, 1, 1, q("Mdl="));
    Cell(p, 1, 3, q("="));
    Cell(p, 1, 4, Num(r.Mdlh) + q(" kN・m"));
    Cell(p, 2, 1, q("Qdl="));
    Cell(p, 2, 3, q("="));
    Cell(p, 2, 4, Num(r.Qdlh) + q(" kN"));
    EndTable(run.context);
    // The Mdl and Qdl formula pictures fill column 2 of the two 600-high rows that start at y3.
    run.picture(run.onePin ? "Com_Mdl_KataPin" : "Com_Mdl", 1000, y3);
    run.picture(run.onePin ? "Com_Qdl_KataPin" : "Com_Qdl", 1000, y3 + 600);
}

} // namespace modPrint::guide
