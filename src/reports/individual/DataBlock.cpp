#include "reports/individual/IndividualPage.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "core/Text.h"
#include "engine/Material.h"
#include "engine/ResultCodes.h"
#include "evaluation/PitchNG.h"
#include "evaluation/RingFit.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "state/ModMain.h"

namespace modPrint {

namespace {

using core::q;

// The text columns of the data block, twips from the page's left edge.
constexpr double X1 = 1100, X2 = X1 + 3300, X3 = X2 + 3400, X4 = X3 + 1900, X5 = X4 + 1200;

// The F values of a part: one when web and flange are of one grade, else
// the flange's and the web's.
QString fText(const QString &web, const QString &flange)
{
    // For example a web and flange of one grade print one value, and two grades print
    // "flange/web".
    if (web == flange)
        return modMain::FormatRound3(gobjMaterial.Get_FValue(web));
    return modMain::FormatRound3(gobjMaterial.Get_FValue(flange)) + q("/") + modMain::FormatRound3(gobjMaterial.Get_FValue(web));
}

class Block
{
public:
    // textY and ruleY give the text baseline and the rule line of the same line number through
    // Get_LineY.
    Block(IndividualRun &run) : m_run(run), m_p(run.printer()) {}

    double textY(int line) const { return print::Get_LineY(*m_run.Context, line, false); }
    double ruleY(int line) const { return print::Get_LineY(*m_run.Context, line, true); }
    void text(double x, int line, const QString &t) { print::Print_TextAt(*m_run.Context, x, textY(line), t); }
    // Red with colour printing; the colour is set back to black after it.
    void red(const QString &t)
    {
        // Without colour printing the text stays black, but the colour is reset to black either
        // way.
        if (m_run.Setting.ColorPrint)
            m_p.setTextColor(QColor(255, 0, 0));
        m_p.Text(t);
        m_p.setTextColor(Qt::black);
    }
    void line(double x1, double y1, double x2, double y2) { m_p.DrawLine(x1, y1, x2, y2); }
    // A one-row box of the right-hand part on line L.
    void box(int l)
    {
        // Only the right side of the box is drawn here, from X3 to X5 with the X4 divider. Its
        // left edge at X3 comes from the left block's grid.
        line(X4, ruleY(l), X4, ruleY(l + 1));
        line(X5, ruleY(l), X5, ruleY(l + 1));
        line(X3, ruleY(l), X5, ruleY(l));
        line(X3, ruleY(l + 1), X5, ruleY(l + 1));
    }

    IndividualRun &m_run;
    print::PrintSurface &m_p;
};

} // namespace

void Print_DataBlock(IndividualRun &run, IndividualPage &page)
{
    Block b(run);
    print::PrintSurface &p = run.printer();
    const GirderRecord &g = page.Girder;
    const SleeveRecord &s = page.Sleeve;
    const modDummy::SleeveEvaluation &e = page.Evaluation;

    b.text(X1, 2, q("梁仕様"));
    p.setPenWidth(3);
    // Structure 1 is S and 2 is SRC; any other structure or kind prints a blank in its place.
    QString kind = g.Structure == 1 ? q("S造") : g.Structure == 2 ? q("SRC造") : q(" ");
    kind += g.Kind == 0 ? q("/大梁") : g.Kind == 1 ? q("/小梁") : g.Kind == 2 ? q("/片持梁") : q("/ ");
    kind += Get_SupportNote(g);
    b.text(X1 + 1300, 2, kind);

    qint32 sleevePos = 0, girderPos = 0;
    // The position outputs of Get_SleeveLabel are not used. line3 is kept, because its length
    // decides the grid layout at the end.
    const QString label = run.Store->Get_SleeveLabel(g, s.SleeveID, sleevePos, girderPos);
    const QString line3 = label + q(" ｜ ") + page.Floor.FloorName + q(" ｜ ") + g.GridLines + q(" ｜ ") + g.GirderMark;
    b.text(X1 + 150, 3, q("No｜階名｜通り｜梁符号"));
    b.text(X2 + 150, 3, line3);
    b.text(X1 + 150, 4, q("梁サイズ (F値)"));
    b.text(X2 + 150, 4, Get_SectionName(g) + q(" (") + fText(g.WebGrade, g.FlangeGrade) + q(")"));
    if (g.Structure == 2) {
        b.text(X3 + 150, 4, q("RC梁成(mm)"));
        b.text(X4 + 150, 4, Format_Round1(g.RCDepth));
        b.box(4);
    }

    int L = 5;
    // Kind 2 beams never get end rows, matching Get_GuideCase.
    const bool endParts = g.HasEnds == 1 && g.Kind != 2;
    bool startRow = false;
    if (endParts && g.EndMemberStart == 1) {
        startRow = true;
        b.text(X1 + 150, L, q("端部梁サイズ (F値)"));
        b.text(X2 + 150, L, Get_SectionNameStart(g) + q(" (") + fText(g.WebGradeStart, g.FlangeGradeStart) + q(")"));
        if (g.Structure == 2) {
            b.text(X3 + 150, L, q("端部RC梁成(mm)"));
            b.text(X4 + 150, L, Format_Round1(g.RCDepthStart));
            b.box(L);
        }
        ++L;
    }
    // The finish-end row needs the start row and a different size or web grade, the same rule as
    // the guide's second end row.
    if (startRow && g.EndMemberEnd == 1 && (g.WebGradeEnd != g.WebGradeStart || g.SizeEnd != g.SizeStart)) {
        b.text(X1 + 150, L, q("端部梁サイズ (F値)"));
        b.text(X2 + 150, L, Get_SectionNameEnd(g) + q(" (") + fText(g.WebGradeEnd, g.FlangeGradeEnd) + q(")"));
        ++L;
    }
    if (endParts) {
        QString lt = Format_Round1(g.JointDistStart);
        // For example a start of 1200 and an own finish distance of 1500 print "1200/1500". An
        // equal or zero finish distance prints the start alone.
        if (g.JointDistEndOwn == 1 && g.JointDistEnd > 0 && g.JointDistEnd != g.JointDistStart)
            lt += q("/") + Format_Round1(g.JointDistEnd);
        b.text(X1 + 150, L, q("端部継手距離Lt(mm)"));
        b.text(X2 + 150, L, lt);
        ++L;
    }

    // The opening and its ring.
    const bool conditions = s.AutoStress == 1 && run.Setting.SekkeiPrint;
    b.text(X1 + 150, L, q("貫通孔径｜") + run.ProductWord + q("型式"));
    const QString d = Format_Round1(s.Diameter);
    p.setCurrentX(X2 + 150);
    p.setCurrentY(b.textY(L));
    if (s.RingNo > 0) {
        const QString mark = modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark);
        p.Text(d + q("φ ｜ ") + mark);
        // These flags select the made-to-order note under the capacity diagram.
        if (mark == q("650R"))
            page.Is650R = true;
        else if (mark == q("700R"))
            page.Is700R = true;
        if (s.NGCode != 0) {
            bool fits = true;
            RingRecord ring;
            // If no ring matches the mark, fits stays true and the NG name is printed.
            if (gclsVelkor.Get_RingByMark(mark, ring) > 0) {
                // An opening in the joint zone is checked against the start end section and RC
                // depth, when that end member exists.
                const bool atEnd = e.InJointZone && g.EndMemberStart == 1;
                fits = modDummy::Chk_RingFitsSection(atEnd ? g.SectionStart : g.SectionCentre, g.Structure == 2 ? 1 : 0,
                                                     atEnd ? g.RCDepthStart : g.RCDepth, ring);
            }
            if (!fits) {
                b.red(q(" (納まりNG)"));
            } else {
                QString t = q(" (") + modVelkorCalc::Get_NGName(s.NGCode) + q(")");
                if (modVelkorCalc::Get_NGKind(s.NGCode) == NGKind::Lh) {
                    // The eccentricity suffix is added only when the first candidate place of this
                    // ring type exists (place > 0) and carries the eccentricity code.
                    const int place = modDummy::FirstPlaceOfType(e, s.RingNo);
                    if (place > 0 && e.at(place)->Code == ResultCode::Eccentricity)
                        t += q("(e_NG)");
                }
                b.red(t);
            }
        }
    } else if (s.AutoStress == 1) {
        // Without a ring but with auto stress, the overall NG name of the evaluation is printed in
        // red.
        p.Text(d + q("φ ｜ "));
        QString t = modVelkorCalc::Get_NGName(e.OverallCode);
        const SleeveCandidate *selected = e.chosen();
        if (modVelkorCalc::Get_NGKind(s.NGCode) == NGKind::Lh && selected
            && e.at(modDummy::FirstPlaceOfType(e, selected->Type))->Code == ResultCode::Eccentricity)
            t += q(",e_NG");
        b.red(t);
    } else {
        p.Text(d + q("φ"));
    }
    if (page.Pitch.found())
        b.red(q(",") + page.Pitch.Text);
    if (conditions)
        b.text(X3 + 150, L, q("設計条件"));
    ++L;

    b.text(X1 + 150, L, q("梁内法寸法Lo(mm)"));
    b.text(X2 + 150, L, Format_Round1(g.Span));
    // The load in force: the joint zone's where the opening lies in one.
    const bool inJoint = modDummy::Chk_SleevePosRange(g, s);
    // KeptPairs[2] is used when the opening lies in the joint range, and KeptPairs[1] otherwise.
    const KeptPair &load = inJoint ? g.KeptPairs[2] : g.KeptPairs[1];
    if (conditions) {
        b.text(X3 + 150, L, q("等分布荷重(kN/ｍ)"));
        b.text(X4 + 150, L, Format_Round1(load.Value));
        b.box(L);
    }
    ++L;
    b.text(X1 + 150, L, q("梁端から孔中心までの寸法Lh(mm)"));
    b.text(X2 + 150, L, Format_Round1(s.Position));
    if (conditions) {
        b.text(X3 + 150, L, Get_LoadBasisText(g, load.Code));
        // The load-basis box spans two lines (L to L+2) with no X4 divider, since its two texts
        // run across the whole right-hand part.
        b.line(X5, b.ruleY(L), X5, b.ruleY(L + 2));
        b.line(X3, b.ruleY(L), X5, b.ruleY(L));
        b.line(X3, b.ruleY(L + 2), X5, b.ruleY(L + 2));
    }
    ++L;
    b.text(X1 + 150, L, q("梁天端から孔中心までの高さE(mm)"));
    b.text(X2 + 150, L, Format_Round1(s.Height));
    if (conditions)
        b.text(X3 + 150, L, Get_LoadBasisText2(g, load.Code));
    ++L;

    // The web rank row, and the axial force box with it, is printed only for a positive rank, so L
    // grows only then.
    if (e.WebRank > 0) {
        b.text(X1 + 150, L, q("ウェブの幅厚比"));
        const QString rank = modVelkorCalc::Get_RankName(e.WebRank);
        p.setCurrentX(X2 + 150);
        p.setCurrentY(b.textY(L));
        if (run.Store->Get_WebWTRatioCheck() == 1 && !modDummy::Chk_ResultUsable(*run.Store, page.Result, e.OverallCode))
            b.red(rank + q("(適用範囲外)"));
        else
            p.Text(rank);
        if (g.Structure == 1 && (g.AxialVQ == 1 || g.AxialPL == 1)) {
            b.text(X3 + 150, L, q("設計用軸力(kN)"));
            if (s.NGCode == 27) {
                // The out-of-range axial force prints at 7 pt and is moved 20 down to fit the box.
                // The font size is then restored.
                const double size = p.FontSize();
                p.setFontSize(7);
                p.setCurrentX(X4 + 50);
                p.setCurrentY(b.textY(L) + 20);
                b.red(Format_Round1(g.AxialForce) + q("(適用範囲外)"));
                p.setFontSize(size);
            } else {
                b.text(X4 + 150, L, Format_Round1(g.AxialForce));
            }
            b.box(L);
        }
        ++L;
    }
    if (page.Pitch.found()) {
        p.setCurrentX(X1 + 150);
        p.setCurrentY(b.textY(L));
        // The pitch note prints on line L without incrementing it, so it falls below the closing
        // grid line.
        b.red(q("注）連続孔の適用範囲（P、P')を確認して下さい。"));
    }

    // The grid of the left block; a long line 3 spans the whole block.
    const bool wide = line3.size() > 26;
    p.setPenWidth(3);
    b.line(X1, b.ruleY(3), X1, b.ruleY(L));
    b.line(X2, b.ruleY(3), X2, b.ruleY(L));
    b.line(X3, b.ruleY(wide ? 4 : 3), X3, b.ruleY(L));
    for (int l = 3; l <= L; ++l)
        b.line(X1, b.ruleY(l), X3, b.ruleY(l));
    if (wide) {
        b.line(X5, b.ruleY(3), X5, b.ruleY(4));
        b.line(X3, b.ruleY(3), X5, b.ruleY(3));
        b.line(X3, b.ruleY(4), X5, b.ruleY(4));
    }
}

} // namespace modPrint
