/*
 * Writes section 3 for beams judged long-term only. It reuses Print_ReinforcedCapacities, then
 * writes its own unholed-beam table, the load basis, the long-term stresses with their stress
 * diagram, and the judgement. The CapacityRun is fixed to one distance and a small beam. The
 * stress pictures come from the "S_" or "K_" family by support mode, or from the KataPin keys when
 * onePinNew holds. Pictures are placed at offsets from a Y taken before each table.
 */
#include "reports/guide/GuideCapacities.h"

#include "core/ComProc.h"
#include "core/Text.h"
#include "reports/guide/GuideSections.h"
#include "model/PrintTexts.h"
#include "reports/guide/FormulaPictures.h"
#include "reports/guide/GuideTables.h"

namespace modPrint {

using core::q;

void Print_GuideCapacitiesLong(print::ReportContext &context, const RingCheckResult &r, const GirderRecord &girder,
                               const SleeveRecord &sleeve, const FloorRecord &project, bool type4)
{
    using namespace guide;
    // The same one-pin test that Print_GuideCapacities uses.
    const bool onePinNew = r.OnePinSide != 0 && project.KataPinMode >= 26;
    const CapacityRun run{context, r, project, girder, sleeve, false, true, type4, onePinNew};
    print::PrintSurface &p = run.p();
    // The stress model of the pictures: simply supported or cantilever.
    const QString prefix = r.SupportMode == 1 ? q("S_") : q("K_");
    // dx is measured from the run's left edge, not from the page.
    const auto picture = [&](const QString &key, double dx, double y) {
        Draw_FormulaImage(context, key, run.left() + dx, y);
    };

    Print_ReinforcedCapacities(run);

    run.heading(q("(2)無孔梁の断面耐力"));
    // Rows are 300, 300, 600 and 600 twips high. Com_Ze therefore sits at row 3 (y2 + 600) and
    // Com_Qale at row 4 (y2 + 1200), the reverse of the general writer's order.
    const double y2 = p.CurrentY();
    StartTable(context, q("1000|2500|1800|3000"), 4);
    Align(p, 6);
    Align(p, 8, 2, 1, 4, 1);
    Height(p, 300);
    Height(p, 600, 3, 4);
    Span(p, 1, 1, 2);
    Cell(p, 1, 1, q("【長期許容耐力】"));
    Cell(p, 2, 1, q("Male="));
    Cell(p, 2, 2, q("Ze･bF/1.5"));
    Cell(p, 2, 3, q("=") + Num(r.Male) + q(" kN･m"));
    Cell(p, 2, 4, q("(梁端部の長期許容曲げ耐力)"));
    Cell(p, 3, 1, q("Ze="));
    Cell(p, 3, 3, q("=") + Num(zPBComProc::RoundCy(r.Ze, 0, 0)) + q(" mm3"));
    Cell(p, 4, 1, q("Qale="));
    Cell(p, 4, 3, q("=") + Num(r.Qale) + q(" kN"));
    Cell(p, 4, 4, q("(梁端部の長期許容せん断耐力)"));
    EndTable(context);
    picture(q("Com_Ze"), 1000, y2 + 600);
    picture(q("Com_Qale"), 1000, y2 + 1200);
    run.blank();
    run.paragraph(q("  D,B,h,tw,tfは図２参照　　　　bF：はり材の材料強度[N/mm2]"));
    run.blank();

    run.heading(q("(3)孔位置応力"));
    run.paragraph(q("  【長期許容時の孔位置応力】"));
    run.paragraph(q("  等分布荷重(w)が作用するときの曲げ、せん断応力を算定する。wは次の1)～3)のうち、最も小さい値を"));
    run.paragraph(q("  用いている（設計者よりwが提示される場合はその数値を使用する）。"));
    for (const QString &line : Get_WBasisLines(r, true))
        run.paragraph(line);
    // The plastic zone plays no part for beams judged long-term only.
    run.paragraph(q("　本検討では、") + Get_WBasisText(r.WCase == 5 ? 1 : r.WCase));
    run.blank();

    // Two rows of 750 twips. The load picture sits in row 1, nudged 100 twips lower for the
    // KataPin variant, and Com_I sits in row 2.
    const double y3 = p.CurrentY();
    StartTable(context, q("1000|3500|2200|2800"), 2);
    Align(p, 6);
    Align(p, 8, 1, 1, 2, 1);
    Height(p, 750);
    Cells_LoadAndStiffness(p, r);
    EndTable(context);
    // A one-pin cantilever has no load picture of its own: none is drawn.
    if (!onePinNew)
        picture(prefix + q("w"), 1000, y3);
    else if (r.SupportMode == 1)
        picture(prefix + q("w_KataPin"), 1000, y3 + 100);
    picture(q("Com_I"), 1000, y3 + 750);

    // Row 1 is 750 and row 2 is 450, so the Qdl picture starts at y4 + 750.
    const double y4 = p.CurrentY();
    StartTable(context, q("1000|3500|500|1800"), 2);
    Align(p, 6);
    Align(p, 8, 1, 1, 2, 1);
    Height(p, 750);
    Height(p, 450, 2);
    Cell(p, 1, 1, q("Mdl="));
    Cell(p, 1, 3, q("="));
    Cell(p, 1, 4, Num(r.Mdl) + q(" kN・m"));
    Cell(p, 2, 1, q("Qdl="));
    Cell(p, 2, 3, q("="));
    Cell(p, 2, 4, Num(r.Qdl) + q(" kN"));
    EndTable(context);
    picture(onePinNew ? q("Com_Mdl_KataPin") : prefix + q("Mdl"), 1000, y4);
    picture(onePinNew ? q("Com_Qdl_KataPin") : prefix + q("Qdl"), 1000, y4 + 750);
    run.blank(2);
    // The diagram is drawn at the Y reached after two blank lines. The nine blank lines after it
    // move the text below its height.
    picture(onePinNew ? q("O_Long_KataPin") : prefix + q("Long"), 500, p.CurrentY());
    run.blank(9);

    run.heading(q("(4)判定"));
    const double y5 = p.CurrentY();
    StartTable(context, q("1000|5500|3600"), 1);
    Align(p, 8);
    Height(p, 600);
    Cell(p, 1, 1, q("長期時:"));
    EndTable(context);
    picture(q("Com_Mdl_Judge"), 1000, y5);
    run.blank();

    Print_JudgementTable(run, 4, r.Mdl, r.Qdl);
    Print_UnitAndSafetyLines(run);
    // The axial-force note appears when either axial flag is 1, unless Structure is 2.
    if ((girder.AxialPL == 1 || girder.AxialVQ == 1) && girder.Structure != 2) {
        run.blank();
        run.paragraph(q("注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
        run.paragraph(q("     設計者にご確認の上、別途補強をしてください。"));
    }
}

} // namespace modPrint
