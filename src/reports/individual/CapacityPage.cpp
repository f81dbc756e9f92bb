/*
 * Draws the M–Q capacity diagram of an individual page: grid and axes, the capacity envelopes for
 * long-term, short-term and ultimate loading, their labels, and the design points checked against
 * them. It then draws the legend, the frame and a made-to-order note. The ReportDiagram maps shear
 * and moment to page coordinates from steps of one quarter of the governing ultimate values.
 * Drawing order matters: lines before labels, so each label can find a clear place. Each passed
 * point sets its mark flag on the page.
 */
#include "core/Text.h"
#include "reports/individual/IndividualPage.h"
#include "reports/individual/ReportDiagram.h"

#include "engine/MQInteraction.h"
#include "engine/ResultPrint.h"
#include "model/PrintTexts.h"
#include "print/PrintSurface.h"

namespace modPrint {

namespace {

using core::q;

struct Loading
{
    // check selects the capacity set used by Chk_MQInteraction and the marker shape.
    int check; // 1 long-term, 2 short-term, 3 ultimate
    double q, m;
    // Points into the page's mark flags; set to true only when the point passes.
    bool *flag;
};

} // namespace

void Print_CapacityDiagram(IndividualRun &run, IndividualPage &page)
{
    print::ReportContext &c = *run.Context;
    print::PrintSurface &p = run.printer();
    const RingCheckResult &r = page.Result;
    const SleeveRecord &s = page.Sleeve;
    const bool colour = run.Setting.ColorPrint;
    const QColor longC = colour ? QColor(0, 255, 0) : QColor(Qt::black);
    const QColor shortC = colour ? QColor(0, 0, 255) : QColor(Qt::black);
    const QColor ultC = colour ? QColor(255, 0, 0) : QColor(Qt::black);
    const QColor black(Qt::black);
    const double off = ReportDiagram::kOffsetY;
    // The mark flags are cleared first, so a point that is off the diagram, failed or not drawn
    // leaves its flag false.
    page.LongMarkOK = false;
    page.ShortMarkOK = {};
    page.UltMarkOK = {};

    Print_Text10(c, 1100, print::Get_LineY(c, 21, false) + off, q("耐力図"));
    ReportDiagram d(c);
    // The axes reach 1.25 times the larger of the governing ultimate design
    // force and the capacity; a tie takes the capacity.
    d.setSteps((r.Qdu > r.Quh ? r.Qdu : r.Quh) / 4, (r.Mdu > r.Muh ? r.Mdu : r.Muh) / 4);
    const double qs = d.stepQ(), ms = d.stepM();

    // The legend, drawn over the grid below it.
    const double y23 = print::Get_LineY(c, 23, false);
    const double pitch = c.LinePitch;
    const QRectF legendBox(QPointF(5550, y23 - 250 + off), QPointF(6850, y23 + 4 * pitch - 250 + off));

    // The diagram needs a chosen ring. When the ring is NG, it also needs auto stress or the
    // show-figure flag. Otherwise only the legend and frame are drawn.
    const bool drawn = s.RingNo > 0 && (s.NGCode == 0 || s.AutoStress == 1 || s.ShowFigOnNG != 0);
    if (drawn) {
        d.Draw_DiagLine(0, 0, 5 * qs, 0, black, 4);
        p.setFontName(q("Times New Roman"));
        p.setFontSize(9);
        p.setFontItalic(true);
        p.setCurrentX(6352);
        p.setCurrentY(print::Get_LineY(c, 42, true) - 200 + off);
        p.Text(q("Q"));
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontItalic(false);
        p.setCurrentX(6552);
        p.Text(q("(kN)"));
        d.Print_TickLabelQ(0, 0, 0);
        for (int i = 1; i <= 4; ++i) {
            // Tick positions are rounded down with RoundDown5 before drawing and labelling, so the
            // grid lines fall on the printed values.
            const double qi = RoundDown5(i * qs);
            d.Draw_DiagLine(qi, 0, qi, 5 * ms, black, 1);
            d.Print_TickLabelQ(i, qi, qint32(qi));
        }
        d.Draw_DiagLine(0, 0, 0, 5 * ms, black, 4);
        p.setFontName(q("Times New Roman"));
        p.setFontSize(9);
        p.setFontItalic(true);
        p.setCurrentX(1377);
        p.setCurrentY(print::Get_LineY(c, 22, false) + 40 + off);
        p.Text(q("M"));
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontItalic(false);
        p.setCurrentX(1127);
        p.setCurrentY(print::Get_LineY(c, 22, false) + 300 + off);
        p.Text(q("(kN･m)"));
        d.Print_TickLabelM(0, 0, 0);
        for (int i = 1; i <= 4; ++i) {
            const double mi = RoundDown5(i * ms);
            d.Draw_DiagLine(0, mi, 5 * qs, mi, black, 1);
            d.Print_TickLabelM(i, mi, qint32(mi));
        }

        // The design points: a passed point gets its loading's symbol, a
        // failed one a cross; a point off the drawn area gets nothing. The
        // labels of the capacities keep clear of their markers and of the
        // legend.
        const auto &ds = s.DesignStress;
        QVector<Loading> points{{1, ds[kQdl], ds[kMdl], &page.LongMarkOK}};
        // The short-term and ultimate points, two of each, are added only when seismic loading
        // applies. Their flags go to slots 1 and 2.
        if (page.SeismicApplies) {
            points << Loading{2, ds[kQds1], ds[kMds1], &page.ShortMarkOK[1]}
                   << Loading{2, ds[kQds2], ds[kMds2], &page.ShortMarkOK[2]}
                   << Loading{3, ds[kQdu1], ds[kMdu1], &page.UltMarkOK[1]}
                   << Loading{3, ds[kQdu2], ds[kMdu2], &page.UltMarkOK[2]};
        }
        const auto onDiagram = [&](const Loading &pt) {
            // The drawn area runs from 0 to five steps on each axis; points outside it are neither
            // marked nor checked.
            return !(pt.m < 0 || pt.q < 0 || pt.m > 5 * ms || pt.q > 5 * qs);
        };
        // The reserved boxes start with the legend and gain one marker box per point on the
        // diagram, so labels keep clear of both.
        QVector<QRectF> taken{legendBox};
        for (const Loading &pt : std::as_const(points)) {
            if (onDiagram(pt))
                taken << d.markerBox(pt.q, pt.m);
        }

        const auto envelope = [&](double M, double Mf, double Q, const QColor &col) {
            // Each envelope runs from (0, M) to (Q, Mf), then straight down to (Q, 0), with a
            // circle at each of the three corners.
            d.Draw_DiagLine(0, M, Q, Mf, col, 20);
            d.Draw_DiagLine(Q, Mf, Q, 0, col, 20);
            for (const auto &[pq, pm] : {std::pair{0.0, M}, std::pair{Q, Mf}, std::pair{Q, 0.0}})
                d.Draw_CircleMarker(pq, pm, col, 30);
        };
        envelope(r.Malh, r.Malhf, r.Qalh, longC);
        if (page.SeismicApplies) {
            envelope(r.Mash, r.Mashf, r.Qash, shortC);
            // Generation 0 draws the ultimate capacity as a straight line. Later generations draw
            // Make_MQCurve's 40-point curve segment by segment, stopping at the shorter of the two
            // vectors.
            if (page.Generation == 0) {
                d.Draw_DiagLine(0, r.Muh, r.Quh, r.Muhf, ultC, 20);
            } else {
                QVector<double> moments, shears;
                modVelkorCalc::Make_MQCurve(r, 40, moments, shears);
                for (int i = 0; i + 1 < moments.size() && i + 1 < shears.size(); ++i)
                    d.Draw_DiagLine(shears[i], moments[i], shears[i + 1], moments[i + 1], ultC, 20);
            }
            d.Draw_DiagLine(r.Quh, r.Muhf, r.Quh, 0, ultC, 20);
            for (const auto &[pq, pm] : {std::pair{0.0, r.Muh}, std::pair{r.Quh, r.Muhf}, std::pair{r.Quh, 0.0}})
                d.Draw_CircleMarker(pq, pm, ultC, 30);
        }
        // The labels once every line is drawn, so that each finds a clear place.
        const auto labels = [&](double M, double Mf, double Q, const char *sub, const char *subf) {
            d.Print_CapacityLabel(q("Q"), q(sub), Q, 0, taken);
            d.Print_CapacityLabel(q("M"), q(subf), Q, Mf, taken);
            d.Print_CapacityLabel(q("M"), q(sub), 0, M, taken);
        };
        labels(r.Malh, r.Malhf, r.Qalh, "alh", "alhf");
        if (page.SeismicApplies) {
            labels(r.Mash, r.Mashf, r.Qash, "ash", "ashf");
            labels(r.Muh, r.Muhf, r.Quh, "uh", "uhf");
        }

        // Generations 1 to 3 make the interaction check use its curve form.
        const bool curve = page.Generation >= 1 && page.Generation <= 3;
        for (const Loading &pt : std::as_const(points)) {
            if (!onDiagram(pt))
                continue;
            double limit = 0;
            bool passed = false;
            const QColor &col = pt.check == 1 ? longC : pt.check == 2 ? shortC : ultC;
            if (pt.check == 1)
                passed = modVelkorCalc::Chk_MQInteraction(1, curve, pt.m, pt.q, r.Malh, r.Malhf, r.Qalh, r.n, limit);
            else if (pt.check == 2)
                passed = modVelkorCalc::Chk_MQInteraction(2, curve, pt.m, pt.q, r.Mash, r.Mashf, r.Qash, r.n, limit);
            else
                passed = modVelkorCalc::Chk_MQInteraction(3, curve, pt.m, pt.q, r.Muh, r.Muhf, r.Quh, r.n, limit);
            if (!passed) {
                // A failed point gets a cross in its loading's colour, and its flag stays false.
                d.Draw_CrossMarker(pt.q, pt.m, col);
                continue;
            }
            *pt.flag = true;
            if (pt.check == 1)
                d.Draw_SquareMarker(pt.q, pt.m, col);
            else if (pt.check == 2)
                d.Draw_CircleMarker(pt.q, pt.m, col, 50);
            else
                d.Draw_TriangleMarker(pt.q, pt.m, col);
        }
    }
    p.setFontName(q("ＭＳ 明朝"));
    p.setFontSize(10);
    p.setFontItalic(false);

    p.setPenWidth(3);
    p.setFillColor(Qt::white);
    p.setFillStyle(0);
    p.setPenColor(Qt::black);
    // The legend box is drawn after the diagram with a white fill, so it sits over the grid lines
    // beneath it.
    p.DrawRectangle(legendBox.left(), legendBox.top(), legendBox.right(), legendBox.bottom());
    Print_Text10(c, 5600, y23 - 200 + off, q("凡例"));
    Print_Text10(c, 5600, y23 + pitch - 200 + off, q("　：長期応力"));
    d.Draw_SquareMarkerAt(5700, y23 + pitch - 100, longC);
    if (page.SeismicApplies) {
        Print_Text10(c, 5600, y23 + 2 * pitch - 200 + off, q("　：短期応力"));
        d.Draw_CircleMarkerAt(5700, y23 + 2 * pitch - 100, shortC);
        Print_Text10(c, 5600, y23 + 3 * pitch - 200 + off, q("　：終局応力"));
        d.Draw_TriangleMarker60At(5700, y23 + 3 * pitch - 100, ultC);
    }

    // The frame.
    p.setPenWidth(6);
    p.setPenColor(Qt::black);
    const double top = print::Get_LineY(c, 22, false) + off, bottom = ReportDiagram::FrameBottom(c);
    p.DrawLine(1100, top, 6952, top);
    p.DrawLine(6952, top, 6952, bottom);
    p.DrawLine(6952, bottom, 1100, bottom);
    p.DrawLine(1100, bottom, 1100, top);

    // Print_DataBlock sets these flags from the ring mark it prints.
    if (page.Is650R || page.Is700R) {
        p.setFontName(q("ＭＳ 明朝"));
        p.setFontSize(10);
        p.setFontItalic(false);
        p.setTextColor(colour ? QColor(255, 0, 0) : QColor(Qt::black));
        // The first note under the diagram.
        p.setCurrentX(1200);
        p.setCurrentY(bottom + 40);
        p.Text(page.Is650R ? q("※650Rは受注生産品となります。対応納期をお問い合わせください。")
                           : q("※700Rは受注生産品となります。対応納期をお問い合わせください。"));
        p.setTextColor(Qt::black);
    }
}

} // namespace modPrint
