#include "core/Text.h"
#include "reports/individual/IndividualPage.h"
#include "reports/individual/ReportDiagram.h"

#include "core/CADProc.h"
#include "engine/ResultPrint.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"
#include "state/Globals.h"

#include <cmath>

namespace modPrint {

namespace {

using core::q;

// The columns of the stress table.
constexpr double C[] = {1100, 2040, 3020, 4070, 4980, 5960, 7010, 7920, 8900, 9950};
// Shown where a row does not apply to the beam.
const QString kDash = QStringLiteral("   -");
// A capacity or ratio of a ring that was not checked: the opening has none.
const QString kNoRing = QStringLiteral("   ―");

QString value(double v)
{
    // Rounded to one decimal place, then aligned.
    return Format_Align1(Format_Round1(v));
}

QString ratio(double r)
{
    // Rounded to two decimal places, then aligned.
    return Format_Align2(Format_Round2(r));
}

} // namespace

void Print_StressTable(IndividualRun &run, IndividualPage &page)
{
    print::ReportContext &c = *run.Context;
    print::PrintSurface &p = run.printer();
    const RingCheckResult &r = page.Result;
    const SleeveRecord &s = page.Sleeve;
    const GirderRecord &g = page.Girder;
    const auto y = [&](int n) { return print::Get_LineY(c, n, false); };
    const auto mid = [&](int a, int b) { return std::nearbyint((y(a) + y(b)) * 0.5); };
    const auto text = [&](double x, double yy, const QString &t) { Print_Text10(c, x, yy, t); };

    text(C[0], y(13), q("応力算定表"));
    // The unit line in pieces one after the other, the symbols in their own font.
    text(C[6] + 800, y(13), q("（単位 "));
    // Each piece starts at the surface's current x, where the previous piece ended. The symbols
    // are raised 10 twips.
    Print_Symbol10(c, p.CurrentX(), y(13) - 10, q("M"));
    text(p.CurrentX(), y(13), q(" : "));
    Print_Text10Copy(c, p.CurrentX(), y(13), q("kN･m"));
    text(p.CurrentX(), y(13), q("、"));
    Print_Symbol10(c, p.CurrentX(), y(13) - 10, q("Q"));
    text(p.CurrentX(), y(13), q(" : kN）"));

    text(C[1], mid(14, 15), q("     孔位置応力"));
    text(C[3], mid(14, 15), q("           補強耐力"));
    text(C[6], y(14), q("      判定（応力／耐力）"));
    text(C[6], y(15), q(" MQ検定比"));
    text(C[7], y(15), q(" Q検定比"));
    text(C[8], y(15), q("   判定"));
    text(1380, mid(16, 17), q("長期"));
    text(1380, y(18), q("短期"));
    text(1380, y(19), q(" 正"));
    text(1380, y(20), q(" 負"));
    text(1380, y(21), q("終局"));
    text(1380, y(22), q(" 正"));
    text(1380, y(23), q(" 負"));

    // Rows are long-term, short-term and ultimate. Columns are the design M and Q followed by
    // three capacities. The second string is each symbol's subscript.
    const char *const symbols[3][5][2] = {
        {{"M", "dl"}, {"Q", "dl"}, {"M", "alh"}, {"M", "alhf"}, {"Q", "alh"}},
        {{"M", "ds"}, {"Q", "ds"}, {"M", "ash"}, {"M", "ashf"}, {"Q", "ash"}},
        {{"M", "du"}, {"Q", "du"}, {"M", "uh"}, {"M", "uhf"}, {"Q", "uh"}},
    };
    const int symbolLines[] = {16, 18, 21};
    for (int k = 0; k < 3; ++k) {
        for (int col = 0; col < 5; ++col) {
            const double x = C[col + 1] + 300;
            Print_Symbol10(c, x, y(symbolLines[k]), q(symbols[k][col][0]));
            // The subscript is placed 170 twips right of the symbol and 90 twips lower.
            Print_Subscript7(c, ReportDiagram::Get_SubscriptX(qint32(x)),
                             ReportDiagram::Get_SubscriptY(qint32(y(symbolLines[k]))), q(symbols[k][col][1]));
        }
    }

    const auto &ds = s.DesignStress;
    const bool seismic = page.SeismicApplies;
    const bool checked = page.Chosen != 0;
    const auto capacity = [&](double v) { return checked ? value(v) : kNoRing; };
    const auto cell = [&](int col, double yy, const QString &t) { text(C[col] + 150, yy, t); };
    // The long-term row always shows its stresses.
    cell(1, y(17), value(ds[kMdl]));
    cell(2, y(17), value(ds[kQdl]));
    cell(3, y(17), capacity(r.Malh));
    cell(4, y(17), capacity(r.Malhf));
    cell(5, y(17), capacity(r.Qalh));
    // The short-term and ultimate rows each have a positive loading on line1 and a negative one on
    // line2. Their capacities are shared by both loadings, so they are printed once, centred
    // between the two lines.
    const struct
    {
        int line1, line2;
        double m1, q1, m2, q2, cap[3];
    } rows[] = {
        {19, 20, ds[kMds1], ds[kQds1], ds[kMds2], ds[kQds2], {r.Mash, r.Mashf, r.Qash}},
        {22, 23, ds[kMdu1], ds[kQdu1], ds[kMdu2], ds[kQdu2], {r.Muh, r.Muhf, r.Quh}},
    };
    for (const auto &row : rows) {
        cell(1, y(row.line1), seismic ? value(row.m1) : kDash);
        cell(2, y(row.line1), seismic ? value(row.q1) : kDash);
        cell(1, y(row.line2), seismic ? value(row.m2) : kDash);
        cell(2, y(row.line2), seismic ? value(row.q2) : kDash);
        for (int k = 0; k < 3; ++k)
            cell(3 + k, mid(row.line1, row.line2), seismic ? capacity(row.cap[k]) : kDash);
    }

    // Ratios and verdicts.
    const bool colour = run.Setting.ColorPrint;
    // When the row does not apply, three dashes are printed. When no candidate was chosen, long
    // dashes replace the ratios, but a verdict is still printed. OK needs both the result's
    // verdict and the diagram's mark inside. NG is printed in red only when colour printing is on,
    // and black is restored afterwards.
    const auto verdictRow = [&](double yy, bool applies, double mq, double qr, bool judge, bool mark) {
        if (!applies) {
            cell(6, yy, kDash);
            cell(7, yy, kDash);
            cell(8, yy, kDash);
            return;
        }
        if (!checked) {
            cell(6, yy, kNoRing);
            cell(7, yy, kNoRing);
        } else {
            // A shear failure leaves no M-Q ratio to show.
            cell(6, yy, qr > 1 && zPBCADProc::ChkEqualTol(mq, 0, 0.001) ? kDash : ratio(mq));
            cell(7, yy, ratio(qr));
        }
        const bool ok = judge && mark;
        if (!ok && colour)
            p.setTextColor(QColor(255, 0, 0));
        cell(8, yy, ok ? q("  OK") : q("  NG"));
        p.setTextColor(Qt::black);
    };
    // The long-term row always applies.
    verdictRow(mid(16, 17), true, r.RatioMl, r.RatioQl, r.OkL, page.LongMarkOK);
    // The ultimate rows also need the store's ultimate-check setting.
    const bool ultimate = run.Store->Get_UltimateCheck() == 1 && seismic;
    for (int k = 1; k <= 2; ++k) {
        // Only elements 1 and 2 (positive and negative) of each array are printed.
        verdictRow(y(18 + k), seismic, modVelkorCalc::Adjust_Ratio(r.RatioMs[size_t(k)]), r.RatioQs[size_t(k)],
                   r.OkS[size_t(k)], page.ShortMarkOK[size_t(k)]);
        verdictRow(y(21 + k), ultimate, modVelkorCalc::Adjust_Ratio(r.RatioMu[size_t(k)]), r.RatioQu[size_t(k)],
                   r.OkU[size_t(k)], page.UltMarkOK[size_t(k)]);
    }

    // The grid.
    const auto Y = [&](int n) { return print::Get_LineY(c, n, true); };
    p.setPenColor(Qt::black);
    const auto line = [&](double x1, double y1, double x2, double y2) { p.DrawLine(x1, y1, x2, y2); };
    // 30-twip rules for the frame and the section borders.
    p.setPenWidth(30);
    line(C[0], Y(16), C[0], Y(24));
    line(C[1], Y(14), C[1], Y(16));
    line(C[9], Y(14), C[9], Y(24));
    line(C[1], Y(14), C[9], Y(14));
    for (int n : {16, 18, 21, 24})
        line(C[0], Y(n), C[9], Y(n));
    // 5-twip rules inside the sections.
    p.setPenWidth(5);
    line(C[6], Y(15), C[9], Y(15));
    line(C[1], Y(17), C[6], Y(17));
    for (int n : {19, 22})
        line(C[0], Y(n), C[9], Y(n));
    for (int n : {20, 23}) {
        line(C[0], Y(n), C[3], Y(n));
        line(C[6], Y(n), C[9], Y(n));
    }
    for (int col : {1, 2, 4, 5})
        line(C[col], Y(16), C[col], Y(24));
    for (int col : {3, 6})
        line(C[col], Y(14), C[col], Y(24));
    for (int col : {7, 8}) {
        // Columns 7 and 8 are broken at the heading rows 18–19 and 21–22, which carry no ratios.
        line(C[col], Y(15), C[col], Y(18));
        line(C[col], Y(19), C[col], Y(21));
        line(C[col], Y(22), C[col], Y(24));
    }

    // Notes under the table.
    const bool byHand = s.AutoStress == 0;
    const QString given = q("注意:指定応力で検討しています。");
    // Notes on axial force apply to every structure except 2. AxialVQ takes precedence over
    // AxialPL, and the note on specified stresses moves 200 twips lower for each line printed
    // before it.
    if (g.Structure != 2 && (g.AxialPL == 1 || g.AxialVQ == 1)) {
        if (g.AxialVQ == 1) {
            text(1100, y(24), q("注意:") + run.ProductWord + q("補強で設計用軸力を考慮して検討しています。"));
            if (byHand)
                text(1100, y(24) + 200, given);
        } else {
            text(1100, y(24), q("注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"));
            text(1100, y(24) + 200, q("     設計者にご確認の上、別途補強をしてください。"));
            if (byHand)
                text(1100, y(24) + 400, given);
        }
    } else if (byHand) {
        text(1100, y(24), given);
    }

    // The judgement formulas, for the generations that have them.
    if (run.Store->Get_RingGenerationBySize(s.Diameter) != 0) {
        // The caption stands over the box, clear of its rule.
        const QString caption = q("判定式");
        // The font is set before TextHeight so that the caption is measured in the font it is
        // printed in, and ends 10 twips above the box's top rule.
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        Print_Text10(c, 7150, 8650 - 10 - p.TextHeight(caption), caption);
        // The picture is 3000 twips tall when SeismicApplies holds and 1000 otherwise, both inside
        // the same box.
        if (seismic)
            print::DrawReportPicture(p, q("pic耐力図判定式大梁"), 7200, 8800, 3900, 3000);
        else
            print::DrawReportPicture(p, q("pic耐力図判定式小梁"), 7200, 8800, 3900, 1000);
        p.setPenWidth(6);
        p.setPenColor(Qt::black);
        line(7100, 8650, 11300, 8650);
        line(11300, 8650, 11300, 12000);
        line(11300, 12000, 7100, 12000);
        line(7100, 12000, 7100, 8650);
    }

    if (g.Structure == 2) {
        // Under the diagram, after the note of a made-to-order ring, clear of the footer.
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        // The note starts one text line lower when the 650R or 700R note precedes it.
        double at = ReportDiagram::FrameBottom(c) + 40;
        if (page.Is650R || page.Is700R)
            at += p.TextHeight(q("※"));
        for (const char *note : {"本検討は、S造部分の耐力検討のみです。",
                                 "RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認ください。"}) {
            Print_Text10(c, 2000, at, q(note));
            at += p.TextHeight(q(note));
        }
    }

    // The font is reset before the header and footer are written.
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    p.setFontItalic(false);
    print::Set_PageHeaderFooter(c, run.LinkFlag, gstrProductName + q("工法 耐力図"), run.Project, run.Setting, 800, true);
}

} // namespace modPrint
