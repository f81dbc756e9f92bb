/*
 * Writes section 2 of the guide, the fit of the ring in the beam section, and opens section 3 with
 * its figures. Print_GuideFitChecks runs web thickness, eccentricity, legends, end distance and
 * figures in that order, each continuing at the printer's current Y. The public Get_ functions
 * share ownSticklessCode and upperBound, so a printed bound, its values and its OK/NG verdict come
 * from the same rule. The globals gintDBFormat, gintVelkorSelectMode and gblnType4Mode pick among
 * variants of bounds, legends, formulas and figures.
 */
#include "reports/guide/GuideFitChecks.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "print/PrintSurface.h"
#include "reports/guide/FormulaPictures.h"
#include "reports/guide/GuideTables.h"
#include "state/Globals.h"

#include <cmath>

namespace modPrint {

namespace {

using core::q;

QString num(double v)
{
    return core::NumberText(v);
}

// Comparisons of printed values: a difference below the last printed digit
// is no difference.
constexpr double kTolerance = 1e-9;

// An absolute tolerance. For example, 25.0000000001 ≦ 25 counts as true.
bool lessEq(double a, double b)
{
    return a <= b + kTolerance;
}

// Codes 8, 14 and 15 take the fixed web bound of 32. Codes 14 and 15 are also the second-line
// codes.
bool ownSticklessCode(quint8 code)
{
    return code == 8 || code == 14 || code == 15;
}

bool secondLine(quint8 code)
{
    return code == 14 || code == 15;
}

// Example with format 1: a = 8 gives 28, and a = 10 is capped at 32. With any other format, a = 9
// is capped at 25.
double upperBound(const RingCheckResult &r)
{
    if (gintDBFormat == 1)
        return 3.5 * r.a > 32 ? 32 : 3.5 * r.a;
    return 3 * r.a > 25 ? 25 : 3 * r.a;
}

using guide::Cell;
using guide::EndTable;
using guide::StartTable;

// Leaves the print position at the caption, and later writes start from there unless they set Y
// themselves.
void caption(print::PrintSurface &p, double x, double y, const QString &text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.setTextAlign(6);
    p.Text(text);
}

void webThickness(print::ReportContext &context, const RingCheckResult &r)
{
    print::PrintSurface &p = *context.Printer;
    const quint8 family = context.GuideRingFamily;
    StartTable(context, q("2100|2100|6000"), 2);
    p.setTableCell(print::CellAlign, -1, -1, -1, -1, 6);
    p.setTableCell(print::CellAlign, 2, 2, 7);
    p.setTableCell(print::RowHeight, -1, -1, -1, -1, 300);
    Cell(p, 1, 1, q("(1)ウェブ厚"));
    // Only family 2 gets rule text; other families leave this cell empty.
    Cell(p, 1, 2, Get_WebThicknessRule(family, r));
    Cell(p, 1, 3, q("tw：梁ウェブ厚"));
    Cell(p, 2, 1, Get_WebThicknessValues(family, r));
    Cell(p, 2, 2, Get_WebThicknessVerdict(family, r));
    // The stickless codes leave the row 2 legend cell empty.
    if (family == 1)
        Cell(p, 2, 3, q("bs：ﾍﾞﾙｺｰﾙ厚(図1参照)　bsf：ﾍﾞﾙｺｰﾙﾌﾗﾝｼﾞ部厚(図1参照)"));
    else if (!ownSticklessCode(r.Ring.TypeCode))
        Cell(p, 2, 3, q("a：ﾍﾞﾙｺｰﾙ溶接のど厚(図1参照)"));
    EndTable(context);
}

void eccentricity(print::ReportContext &context, const RingCheckResult &r)
{
    print::PrintSurface &p = *context.Printer;
    const bool src = r.IsSRC != 0;
    const double y0 = p.CurrentY();
    const int rows = src ? 6 : 5;
    // When Lh exceeds Lp only e1 bounds the range; otherwise the text names min{e1,e2}, or
    // min{e1,e2,e3} for SRC.
    const bool e1Only = r.Lh > r.Lp;
    const QString name = src ? q("min{e1,e2,e3}") : e1Only ? q("e1") : q("min{e1,e2}");
    // Example: D = 600 and eMax = 150 give 150～450. E is the absolute HoleLevel, so its sign plays
    // no part.
    const double lower = r.D * 0.5 - r.eMax, upper = r.D * 0.5 + r.eMax;
    const double E = std::abs(r.HoleLevel);

    StartTable(context, q("800|4200|500|2900|2000"), rows);
    p.setTableCell(print::CellAlign, -1, -1, -1, -1, 6);
    p.setTableCell(print::CellAlign, 1, 3, rows, 3, 7);
    p.setTableCell(print::RowHeight, 1, -1, 1, -1, 300);
    p.setTableCell(print::RowHeight, 2, -1, 3, -1, 450);
    // Rows 4 onward are 600 twips high to hold the e1, e2 and e3 pictures.
    p.setTableCell(print::RowHeight, 4, -1, rows, -1, 600);
    for (int row = 1; row <= 3; ++row)
        p.setTableCell(print::ColSpan, row, 1, 2);
    Cell(p, 1, 1, q("(2)偏心量(e)の範囲"));
    Cell(p, 2, 1, q("   1/2D-") + name + q(" ≦ E ≦ 1/2D+") + name + q("  "));
    Cell(p, 2, 3, q("="));
    Cell(p, 2, 4, num(lower) + q("～") + num(upper));
    // Both verdicts use lessEq, so values equal to a bound up to the tolerance pass.
    Cell(p, 2, 5, lessEq(lower, E) && lessEq(E, upper) ? q("OK") : q("NG"));
    Cell(p, 3, 1, src ? q("   e ≦ min{e1, e2, e3}  ") : e1Only ? q("   e ≦ e1  ") : q("   e ≦ min{e1, e2}  "));
    Cell(p, 3, 3, q("="));
    Cell(p, 3, 4, num(r.eMax));
    Cell(p, 3, 5, lessEq(r.eHole, r.eMax) ? q("OK") : q("NG"));
    const EccentricityFormula e1 = Get_E1Formula(r);
    Cell(p, 4, 1, q("   e1="));
    Cell(p, 4, 3, q("="));
    Cell(p, 4, 4, e1.Text);
    Cell(p, 4, 5, num(r.e1));
    Cell(p, 5, 1, q("   e2="));
    Cell(p, 5, 3, q("="));
    Cell(p, 5, 4, q("1/2・(2/3・") + num(r.D) + q("-") + num(r.d) + q(")="));
    Cell(p, 5, 5, num(r.e2));
    if (src) {
        Cell(p, 6, 1, q("   e3="));
        Cell(p, 6, 3, q("="));
        Cell(p, 6, 4, num(r.RCDepthEnd) + q("/2-") + num(r.d) + q("/2") + q("-180="));
        Cell(p, 6, 5, num(r.e3));
    }
    EndTable(context);

    const double x = p.MarginLeft() + 800;
    // Offsets follow the row heights: 300 + 450 + 450 = 1200 for row 4 (e1), then 1800 for row 5
    // and 2400 for row 6. The e1 picture key comes with the e1 text from Get_E1Formula.
    Draw_FormulaImage(context, e1.Picture, x, y0 + 1200);
    Draw_FormulaImage(context, q("Com_e2"), x, y0 + 1800);
    if (src)
        Draw_FormulaImage(context, q("Com_e3"), x, y0 + 2400);
}

void legends(print::ReportContext &context, const RingCheckResult &r)
{
    print::PrintSurface &p = *context.Printer;
    const quint8 code = r.Ring.TypeCode;
    const bool src = r.IsSRC != 0;
    p.Paragraph(q("   E：はり天端から孔中心までの高さ寸法 e：はり中心から孔中心までの高さ寸法　　D：梁せい"));
    // The later legend set applies only from select mode 17 and never to SRC beams.
    const bool secondSet = gintVelkorSelectMode >= 17 && !src;
    if (code == 8)
        p.Paragraph(secondSet ? q("   tf：梁ﾌﾗﾝｼﾞ厚　　a1：SPｽﾃｨｯｸ溶接高さ　　S：SPｽﾃｨｯｸ幅　　d：貫通孔径")
                              : q("   tf：梁ﾌﾗﾝｼﾞ厚　　r：ﾌｨﾚｯﾄ半径　　S：SPスティック幅　　d：貫通孔径"));
    else if (code == 11)
        p.Paragraph(secondSet
                        ? q("   tf：梁ﾌﾗﾝｼﾞ厚　a1：SPｽﾃｨｯｸ溶接高さ　d3：ﾍﾞﾙｺｰﾙの最外径  S：SPｽﾃｨｯｸ幅  d：貫通孔径(ﾍﾞﾙｺｰﾙ内径)")
                        : q("   tf：梁ﾌﾗﾝｼﾞ厚　r：ﾌｨﾚｯﾄ半径　d3：ベルコールの最外径  S：SPスティック幅  d：貫通孔径(ベルコール内径)"));
    else if (secondLine(code))
        p.Paragraph(q("   tf：梁ﾌﾗﾝｼﾞ厚　　r：ﾌｨﾚｯﾄ半径　　d3：サルドーラの最外径　　d：貫通孔径(サルドーラ内径)"));
    else
        p.Paragraph(q("   tf：梁ﾌﾗﾝｼﾞ厚　　r：ﾌｨﾚｯﾄ半径　　d3：ベルコールの最外径　　d：貫通孔径(ベルコール内径)"));
    if (src) {
        p.Paragraph(q("   Drc：RCはり成    ed：RC面から貫通孔までの縁あき=180"));
    } else if (secondLine(code)) {
        p.Paragraph(q("   w2：サルドーラ溶接高さ　　i=max(j,r+2w2)"));
        p.Paragraph(q("                j=25(B≦125の場合)、30(B≦400の場合)、40(400＜B≦600の場合)、70(600＜Bの場合)"));
    } else {
        // An empty line stands in where the other branches write their extra legends.
        p.Paragraph(QString());
    }
}

void endDistance(print::ReportContext &context, const RingCheckResult &r)
{
    print::PrintSurface &p = *context.Printer;
    const bool src = r.IsSRC != 0;
    const double y1 = p.CurrentY();
    StartTable(context, q("900|1800|3100|3000"), 2);
    p.setTableCell(print::CellAlign, -1, -1, -1, -1, 6);
    p.setTableCell(print::RowHeight, -1, -1, -1, -1, 300);
    // The non-SRC row is 600 twips high to hold Com_Lh, drawn at its top (y1 + 300).
    p.setTableCell(print::RowHeight, 2, -1, 2, -1, src ? 300 : 600);
    p.setTableCell(print::ColSpan, 1, 1, 3);
    Cell(p, 1, 1, q("(3)梁端から孔中心距離(Lh)の適用制限 "));
    Cell(p, 2, 1, q("   Lh≧"));
    if (src) {
        Cell(p, 2, 2, q("0.4・Drc"));
        Cell(p, 2, 3, q("=0.4・") + num(r.RCDepthEnd) + q("="));
    } else {
        Cell(p, 2, 3, q("=max(") + num(r.D) + q("/12,100)") + q("+1/2・") + num(r.d) + q("="));
    }
    const double lmin = r.Limits.EndDistance;
    // No tolerance applies here: a minimum exactly equal to Lh_Real prints ≦ and OK.
    Cell(p, 2, 4,
         lmin > r.Lh_Real ? num(lmin) + q("     >     ") + num(r.Lh_Real) + q("     NG")
                          : num(lmin) + q("     ≦     ") + num(r.Lh_Real) + q("     OK"));
    EndTable(context);
    if (!src)
        Draw_FormulaImage(context, q("Com_Lh"), p.MarginLeft() + 900, y1 + 300);
}

void figures(print::ReportContext &context, const RingCheckResult &r, const GirderRecord &girder, const GuideCase &g)
{
    print::PrintSurface &p = *context.Printer;
    const quint8 code = r.Ring.TypeCode;
    const bool src = r.IsSRC != 0;
    const bool secondLineRing = gblnType4Mode && secondLine(code);
    const double left = p.MarginLeft();
    // Every figure and caption below is placed from this Y, 50 twips under the current position.
    const double yf = p.CurrentY() + 100 - 50;
    const double xf = left + 200;

    // Family 1 uses its own first drawing. Otherwise the second-line drawing needs both Type4 mode
    // and a second-line code.
    if (context.GuideRingFamily == 1)
        Draw_FormulaImage(context, q("Draft1_JCSM"), xf, yf);
    else
        Draw_FormulaImage(context, secondLineRing ? q("Draft1_1_P") : q("Draft1_1"), xf, yf);
    caption(p, xf + 1000, yf + 2200, secondLineRing ? q("図１－１．サルドーラ") : q("図１－１．ベルコール"));
    // The SP stick figure appears for non-SRC codes up to 4 and codes 8 to 13.
    if (!src && (code <= 4 || (code >= 8 && code <= 13))) {
        Draw_FormulaImage(context, q("Draft1_2"), xf, yf + 2400);
        caption(p, xf + 1000, yf + 4000, q("図１－２．ＳＰスティック"));
    }
    const double x2 = left + 6500;
    // Unlike figure 1, the beam section picks the second-line drawing by code alone.
    Draw_FormulaImage(context, secondLine(code) ? q("Draft2_P") : q("Draft2_H3"), x2, yf - 250);
    caption(p, x2 + 800, yf + 3900, q("図２．梁断面寸法"));
    if (!src) {
        p.Paragraph(QString());
        p.Paragraph(QString());
    }

    caption(p, left, yf + 4240, q("３．耐力検討"));
    const double x3 = left + 100;
    const char *const pictures[] = {"Draft3_O", "Draft3_S", "Draft3_K"};
    // SupportCase 0 shows Draft3_O, 1 shows Draft3_S and 2 shows Draft3_K. Values below 0 fall to
    // Draft3_O and values above 2 to Draft3_K.
    Draw_FormulaImage(context, q(pictures[std::clamp(g.SupportCase, 0, 2)]), x3, yf + 4500);
    // Y is set outright below the elevation drawing, whatever the earlier writes left.
    p.setCurrentY(yf + 7140);
    const QString base = q("Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離");
    const QString joint = q("  Lt:梁端部から継手までの寸法(mm)=");
    // With the joint check on, the joint distance is added, and two distances print start/end.
    if (r.JointCheck == 1 && g.TwoDistances)
        p.Paragraph(base + joint + num(girder.JointDistStart) + q("/") + num(girder.JointDistEnd));
    else if (r.JointCheck == 1)
        p.Paragraph(base + joint + num(girder.JointDistStart));
    else
        p.Paragraph(base);
    p.Paragraph(QString());
    caption(p, x3 + 3000, yf + 7440, q("図３．貫通孔位置等の寸法"));
}

} // namespace

// Returns empty for every family but 2, so the rule cell is blank for them.
QString Get_WebThicknessRule(quint8 family, const RingCheckResult &r)
{
    if (family != 2)
        return {};
    // The cell states the bound the value and the verdict use: the stickless
    // models take webs up to 32 under either database format.
    if (ownSticklessCode(r.Ring.TypeCode))
        return q("tw≦32");
    return gintDBFormat == 1 ? q("a≦tw≦min(32,3.5a)") : q("a≦tw≦min(25,3a)");
}

// Shows the same bounds that Get_WebThicknessVerdict tests, branch for branch.
QString Get_WebThicknessValues(quint8 family, const RingCheckResult &r)
{
    if (family == 1)
        return q("   tw=") + num(r.tw) + q("≦bs-bsf=") + num(r.bs) + q("-") + num(r.bsf) + q("=") + num(r.bs - r.bsf);
    if (ownSticklessCode(r.Ring.TypeCode))
        return num(r.tw) + q("≦32");
    return num(r.a) + q("≦") + num(r.tw) + q("≦") + num(upperBound(r));
}

QString Get_WebThicknessVerdict(quint8 family, const RingCheckResult &r)
{
    bool ok = false;
    if (family == 1)
        ok = lessEq(r.tw, r.bs - r.bsf);
    else if (ownSticklessCode(r.Ring.TypeCode))
        ok = lessEq(r.tw, 32);
    else
        ok = lessEq(r.a, r.tw) && lessEq(r.tw, upperBound(r));
    return ok ? q("OK") : q("NG");
}

// Returns the e1 working text together with the key of its formula picture. The select mode
// chooses between the two formula editions. Codes 8 and 11 have their own forms in both editions,
// and second-line codes have one only from mode 17; all other cases use Com_e1. Example for mode
// 17, code 8: D = 600, tf = 19, stick diameter 100, S = 50, a1 = 6 give
// "600/2-(19+25+100/2+50+2・6)=".
EccentricityFormula Get_E1Formula(const RingCheckResult &r)
{
    const quint8 code = r.Ring.TypeCode;
    const bool edition17 = gintVelkorSelectMode >= 17;
    const QString head = num(r.D) + q("/2") + q("-(") + num(r.tf) + q("+");
    // The stick's own diameter is what the engine takes for d.
    const double stickD = r.Ring.SP.D > 0 ? r.Ring.SP.D : r.d;
    const QString S = num(r.Ring.SP.S1), a1 = num(r.Ring.SP.W1);
    if (edition17 && code == 8)
        return {head + q("25") + q("+") + num(stickD) + q("/2+") + S + q("+2・") + a1 + q(")="), q("e1_S")};
    if (edition17 && code == 11)
        return {head + q("25") + q("+") + num(r.d3) + q("/2+") + S + q("+2・") + a1 + q(")="), q("e1_RS")};
    if (edition17 && secondLine(code))
        return {head + num(r.PClearance) + q(")-") + num(r.d6) + q("/2="), q("e1_P")};
    if (!edition17 && code == 8)
        return {head + num(r.r) + q("+") + num(stickD) + q("/2+") + S + q("+35") + q(")="), q("e1_2")};
    if (!edition17 && code == 11)
        return {head + num(r.r) + q("+") + num(r.d3) + q("/2+") + S + q("+30") + q(")="), q("e1_3")};
    return {head + num(r.r) + q("+") + num(r.d3) + q("/2+5") + q(")="), q("Com_e1")};
}

// Starts with the section heading; each part then writes below the one before.
void Print_GuideFitChecks(print::ReportContext &context, const RingCheckResult &r, const GirderRecord &girder,
                          const GuideCase &guide)
{
    print::PrintSurface &p = *context.Printer;
    p.Paragraph(q("２．梁断面の納まり検討"));
    webThickness(context, r);
    eccentricity(context, r);
    legends(context, r);
    endDistance(context, r);
    figures(context, r, girder, guide);
}

} // namespace modPrint
