/*
 * Prints the design-condition part of a sheet and the appendix figures. It writes the title and
 * heading rule and, for non-SRC beams with an axial flag, an axial-force warning. It then draws
 * the zone figure at the upper right, chosen by the sheet's family, and the appendix figure at the
 * bottom. When the stresses come from beam data (BeamAutoStress 1), it adds load, load-basis and
 * design axial-force rows under the heading. zoneDiagram covers the plain case, drawing the zone
 * picture and placing its labels and subscripts by hand.
 */
#include "reports/installrange/RangeSheet.h"

#include "core/ComProc.h"
#include "core/NumberText.h"
#include "engine/Material.h"
#include "model/PrintTexts.h"
#include "print/FrontMatter.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

namespace modPrint::installrange {

namespace {

void zoneDiagram(Run &run, const Sheet &s)
{
    print::PrintSurface &p = run.p();
    // The joint variant is used when end rows are shown and the start joint distance is positive.
    const bool joint = s.endFlag == 1 && s.g.JointDistStart > 0;
    print::DrawReportPicture(p, joint ? q("pic継手あり別紙") : q("pic継手なし別紙"), 5700, 3150, 5500, 2200);
    struct Label
    {
        double x, y;
        const char *t;
    };
    // Label positions are fixed points on the picture drawn at 5700,3150 with size 5500×2200, so
    // moving or resizing the picture means moving every label.
    const QVector<Label> withJoint = {
        {6250, 4250, "柱"}, {10350, 4250, "柱"}, {7800, 3980, "Ａタイプ設置可能範囲"}, {6630, 3980, "Ａタイプ"},
        {9610, 3980, "Ａタイプ"}, {7800, 4350, "Ｂタイプ設置可能範囲"}, {6630, 4350, "Ｂタイプ"}, {9610, 4350, "Ｂタイプ"},
        {7000, 3250, "L"}, {9600, 3250, "L"}, {6900, 3390, "L"}, {9750, 3390, "L"}, {6520, 3490, "L"},
        {10140, 3490, "L"}, {6470, 3590, "L"}, {10190, 3590, "L"}, {6800, 4750, "Lt"}, {9800, 4750, "Lt"},
        {8300, 4850, "L"}};
    const QVector<Label> without = {{6300, 4250, "柱"}, {10250, 4250, "柱"}, {7750, 4080, "Ａタイプ設置可能範囲"},
                                    {7750, 4500, "Ｂタイプ設置可能範囲"}, {7000, 3430, "L"}, {9650, 3430, "L"},
                                    {6750, 3590, "L"}, {9890, 3590, "L"}, {8300, 4850, "L"}};
    p.setFontSize(6);
    for (const Label &l : joint ? withJoint : without)
        text(run, l.x, l.y, q(l.t));
    // These 4-point subscripts sit next to the 6-point "L" labels, turning them into L with A/B
    // and h; "o" marks the centre L.
    const QVector<Label> subsJoint = {{6950, 3290, "A"}, {7070, 3290, "h"}, {9550, 3290, "A"}, {9670, 3290, "h"},
                                      {6850, 3430, "B"}, {6970, 3430, "h"}, {9700, 3430, "B"}, {9820, 3430, "h"},
                                      {6470, 3530, "A"}, {6590, 3530, "h"}, {10090, 3530, "A"}, {10210, 3530, "h"},
                                      {6420, 3630, "B"}, {6540, 3630, "h"}, {10140, 3630, "B"}, {10260, 3630, "h"},
                                      {8370, 4890, "o"}};
    const QVector<Label> subs = {{6950, 3470, "A"}, {7070, 3470, "h"}, {9600, 3470, "A"}, {9720, 3470, "h"},
                                 {6700, 3630, "B"}, {6820, 3630, "h"}, {9840, 3630, "B"}, {9960, 3630, "h"},
                                 {8370, 4890, "o"}};
    p.setFontSize(4);
    for (const Label &l : joint ? subsJoint : subs)
        text(run, l.x, l.y, q(l.t));
}

} // namespace

void Print_Conditions(Run &run, Sheet &s)
{
    print::PrintSurface &p = run.p();
    const GirderRecord &g = s.g;
    constexpr double C1 = 1100, C2 = 3000, C3 = 4000, C4 = 5500;
    p.setFontSize(s.bodySize);
    text(run, 1100, lineY(run, 10), q("設計条件"));
    const bool sub = g.Kind == 1;
    // Built from the upper and lower hole limits of the sub-beam fields for Kind 1 and of the
    // main-beam fields otherwise, as "≦" upper "/" lower.
    s.ratioText = q("≦") + zPBComProc::CStrSafe(sub ? g.MaxHoleSubU : g.MaxHoleMainU) + q("/")
                  + zPBComProc::CStrSafe(sub ? g.MaxHoleSubD : g.MaxHoleMainD);
    line(run, C1, lineY(run, 11, true), C3, lineY(run, 11, true));
    if (g.Structure != 2 && (g.AxialPL == 1 || g.AxialVQ == 1)) {
        p.setFontSize(6);
        if (g.AxialVQ == 1) {
            text(run, 1100, lineY(run, 14), q("注意:") + run.product + q("補強で設計用軸力を考慮して検討しています。"));
        } else {
            text(run, 1100, lineY(run, 13), q("注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
            text(run, 1100, lineY(run, 13) + 130, q("     設計者にご確認の上、別途補強をしてください。"));
        }
    }
    p.setFontSize(6);
    const bool joint = s.endFlag == 1 && g.JointDistStart > 0;
    // The figures of a later family's sheet are that family's; the first
    // generation's sheet shows those of the beam's later rings.
    const bool later = s.family != Family::First;
    const bool gen3 = later ? thirdFamily(s.family) : s.gen3;
    const bool second = later ? secondLineFamily(s.family) : s.second;
    // The third-family figure takes precedence over the second-line one; only when neither applies
    // is the labelled zone diagram drawn.
    if (gen3) {
        const char *name = g.Structure == 2 ? (joint ? "pic継手あり別紙SRC_14" : "pic継手なし別紙SRC_14")
                                            : (joint ? "pic継手あり別紙_14" : "pic継手なし別紙_14");
        print::DrawReportPicture(p, q(name), 5700, 3150, 5500, 2200);
    } else if (second) {
        print::DrawReportPicture(p, joint ? q("pic継手あり別紙_15") : q("pic継手なし別紙_15"), 5700, 3000, 5500, 2200);
    } else {
        zoneDiagram(run, s);
        p.setFontSize(6);
        text(run, 5700, 5050, q("Ａの領域：梁端部から L 以上の距離にある領域、Ｂの領域：梁端部から L 以上の距離にある領域"));
        p.setFontSize(4);
        text(run, 6920, 5090, q("A"));
        text(run, 7030, 5090, q("h"));
        text(run, 9620, 5090, q("B"));
        text(run, 9730, 5090, q("h"));
    }
    p.setFontSize(10);
    if (g.Structure == 2) {
        // The SRC picture depends on the select mode: values under 17 use the older picture. The
        // pitch ratio is then printed over it.
        print::DrawReportPicture(p, gintVelkorSelectMode < 17 ? q("picSRC造別紙") : q("picSRC造別紙_20170915"), 1000, 11500,
                                 10000, 3300);
        text(run, 6720, 11830, core::NumberText(run.project.PitchRatioSRC) + q("d"));
    } else if (gen3) {
        // Under select mode 17 a stored picture is drawn; from 17 on, the figure is drawn from the
        // appendix variant.
        if (gintVelkorSelectMode < 17)
            print::DrawReportPicture(p, q("picS造別紙3_20151224"), 1000, 11500, 10000, 3300);
        else
            Draw_S造別紙3(*run.c, run.variant, 1000, 11500, 10000, 3300);
    } else if (second) {
        Draw_ZNT適用範囲(*run.c, run.variant, 1000, 11500, 10000, 3300);
    } else {
        print::DrawReportPicture(p, q("picS造別紙"), 1000, 11500, 10000, 3300);
        // The pitch ratio followed by "d" is written into the picture's blank.
        text(run, 6420, 11850, core::NumberText(run.project.PitchRatioS) + q("d"));
    }
    if (g.BeamAutoStress == 1) {
        // Only the first kept load pair is printed: its value in the row at 11 and its basis texts
        // spanning C1–C4 in the row at 12.
        const KeptPair &load = g.KeptPairs[0];
        text(run, C1 + 150, lineY(run, 11), q("等分布荷重(kN/ｍ)"));
        text(run, C2 + 150, lineY(run, 11), Align_DecimalText(Format_Round1(load.Value)));
        for (double x : {C1, C2, C3})
            line(run, x, lineY(run, 11, true), x, lineY(run, 12, true));
        line(run, C1, lineY(run, 12, true), C4, lineY(run, 12, true));
        text(run, C1 + 150, lineY(run, 12), Get_LoadBasisText(g, load.Code) + Get_LoadBasisText2(g, load.Code));
        for (double x : {C1, C4})
            line(run, x, lineY(run, 12, true), x, lineY(run, 13, true));
        line(run, C1, lineY(run, 13, true), C4, lineY(run, 13, true));
        if (g.AxialVQ == 1) {
            text(run, C1 + 150, lineY(run, 13), q("設計軸力(kN)"));
            const double ny = modVelkorCalc::Calc_Ny(g.SectionCentre);
            // The limit is a quarter of Ny, rounded by RoundCy. For example, Ny 4000 gives 1000,
            // so a force of −1200 (absolute 1200) gets "(適用範囲外)", in red when printing in colour.
            const double limit = zPBComProc::RoundCy(0.25 * ny, 1, 0);
            QString n = Align_DecimalText(Format_Round1(g.AxialForce));
            const bool outside = std::abs(g.AxialForce) > limit;
            if (outside) {
                n += q("(適用範囲外)");
                if (run.setting.ColorPrint)
                    p.setTextColor(QColor(255, 0, 0));
            }
            text(run, C2 + 150, lineY(run, 13), n);
            // Black is restored whether or not the red was set.
            p.setTextColor(Qt::black);
            for (double x : {C1, C2, C4})
                line(run, x, lineY(run, 13, true), x, lineY(run, 14, true));
            line(run, C1, lineY(run, 14, true), C4, lineY(run, 14, true));
        }
    }
}

} // namespace modPrint::installrange
