#include "holes/CapacityDiagram.h"

#include "core/NumberText.h"
#include "engine/ResultPrint.h"
#include "model/PrintTexts.h"
#include "model/VelkorData.h"
#include "state/CapacityValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

const QString kQ = QStringLiteral("lblQ");
const QString kM = QStringLiteral("lblM");
const QString kSymbol = QStringLiteral("lblQMhf");
const QString kSubscript = QStringLiteral("lblQMhfwith");
const QString kPar = QStringLiteral("lblPar");

double intOf(double v)
{
    return std::floor(v);
}

void hideAll(DiagramSurface &s)
{
    for (int i = 0; i <= 6; ++i) {
        s.hideLabel(kQ, i);
        s.hideLabel(kM, i);
    }
    for (int i = 0; i <= 14; ++i) {
        s.hideLabel(kSymbol, i);
        s.hideLabel(kSubscript, i);
    }
    for (int i = 0; i <= 2; ++i)
        s.hideLabel(kPar, i);
}

// The axis labels' room, twips: the tick values and the units in the labels'
// small font, a character of the code page's single-byte half at most 110
// twips wide and any other at most 165; the symbols Q and M in theirs.
constexpr double kAxisTextHeight = 195;
constexpr double kAxisSymbolWidth = 150;

double axisTextWidth(const QString &text)
{
    double width = 0;
    for (const QChar c : text)
        width += c.unicode() < 0x100 ? 110 : 165;
    return width;
}

// One transform from diagram values to twips, with the label offsets of its
// window: the drawing steps the main and the enlarged diagram share.
struct Plot
{
    DiagramSurface &surface;
    double originX = 0;
    double originY = 0;
    double scaleX = 0;
    double scaleY = 0;
    double qTickTop = 50;
    double mTickLeft = 500;
    double rightLimit = 0;

    struct Pending
    {
        int index;
        double left;
        double top;
    };
    mutable std::vector<Pending> pending;  // value labels not yet shown
    mutable std::vector<QRectF> obstacles; // what they keep clear of

    double x(double q) const { return scaleX * q + originX; }
    double y(double m) const { return originY - scaleY * m; }

    void line(double q1, double m1, double q2, double m2, const QColor &c, int width) const
    {
        surface.line(x(q1), y(m1), x(q2), y(m2), c, width);
    }
    void dot(double q, double m, const QColor &c) const
    {
        surface.point(x(q), y(m), c, 6);
        keepClear(q, m, 45); // a dot of 6 pixels
    }
    // Something drawn at q, m reaching half twips each way that no value
    // label may cover.
    void keepClear(double q, double m, double half) const
    {
        obstacles.push_back(QRectF(x(q) - half, y(m) - half, 2 * half, 2 * half));
    }

    void qLabel(int i, double value, double position) const
    {
        surface.showLabel(kQ, i, intOf(x(position)) - (i != 0 ? 100 : 0), intOf(y(0)) + qTickTop,
                          core::NumberText(value));
    }
    void mLabel(int i, double value, double position) const
    {
        surface.showLabel(kM, i, intOf(x(0)) - mTickLeft, intOf(y(position)) - (i != 0 ? 50 : 0),
                          core::NumberText(value));
    }
    // A capacity's label beside its corner; shown by placeLabels.
    void valueLabel(int i, double q, double m) const
    {
        double left = intOf(x(q)) + 50;
        if (i <= 5)
            left = std::min(left, rightLimit);
        double top = intOf(y(m)) - (i <= 2 ? 300 : i <= 5 ? 240 : 260);
        if (i >= 6 && top < 0)
            top = 0;
        pending.push_back({i, left, top});
    }

    // The labels, the outermost outline's first, each moved the least way
    // up or down, in small steps, that clears the labels placed before it,
    // the outline corners and the design points' markers: close capacities
    // keep readable labels beside their own corners.
    void placeLabels() const
    {
        constexpr double kStep = 60;
        std::vector<QRectF> taken = obstacles;
        const auto clear = [&](const QRectF &box) {
            return std::none_of(taken.cbegin(), taken.cend(), [&](const QRectF &t) { return t.intersects(box); });
        };
        const double lowest = surface.height() - DiagramValueLabelBox(0, 0, 0).height();
        for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
            const Pending &p = *it;
            double top = p.top;
            for (int k = 1; k <= 40 && !clear(DiagramValueLabelBox(p.index, p.left, top)); ++k) {
                const double step = (k + 1) / 2 * kStep;
                const double tried = k % 2 == 1 ? p.top - step : p.top + step;
                if (tried >= 0 && tried <= lowest)
                    top = tried;
            }
            taken.push_back(DiagramValueLabelBox(p.index, p.left, top));
            surface.showLabel(kSymbol, p.index, p.left, top, QString());
            surface.showLabel(kSubscript, p.index, p.left + 150, top + 75, QString());
        }
        pending.clear();
        obstacles.clear();
    }

    // Axes, grid and ticks over five steps each way, and the axes' titles.
    void frame(double stepQ, double stepM) const
    {
        line(0, 0, 0, 5 * stepM, kBlack, 2);
        qLabel(0, 0, 0);
        for (int i = 1; i <= 4; ++i) {
            const double t = modPrint::RoundDown5(i * stepQ);
            line(t, 0, t, 5 * stepM, kCyan, 1);
            qLabel(i, t, t);
        }
        line(0, 0, 5 * stepQ, 0, kBlack, 2);
        mLabel(0, 0, 0);
        for (int i = 1; i <= 4; ++i) {
            const double t = modPrint::RoundDown5(i * stepM);
            line(0, t, 5 * stepQ, t, kCyan, 1);
            mLabel(i, t, t);
        }
        titles();
    }

    // M and its unit beside the top of the M axis, right of it, where no tick
    // value stands (those are left of the axis). Q and its unit in a row
    // below the Q tick values, ending at the picture's right edge under the
    // end of the axis: clear of the values however long they are.
    void titles() const
    {
        const double mLeft = intOf(x(0)) + 65;
        surface.showLabel(kM, 5, mLeft, 0, QString());
        surface.showLabel(kM, 6, mLeft + 140, 0, QString());
        const double row = intOf(y(0)) + qTickTop + kAxisTextHeight;
        const double unitLeft = surface.width() - 30 - axisTextWidth(DiagramLabelCaption(kQ, 6));
        surface.showLabel(kQ, 6, unitLeft, row, QString());
        surface.showLabel(kQ, 5, unitLeft - kAxisSymbolWidth, row, QString());
    }

    // One outline: the moment line, the shear line, its corners and labels.
    void outline(double m0, double mf, double qf, const QColor &c, int labelBase) const
    {
        line(0, m0, qf, mf, c, 2);
        line(qf, mf, qf, 0, c, 2);
        dot(0, m0, c);
        dot(qf, mf, c);
        dot(qf, 0, c);
        valueLabel(labelBase, qf, 0);
        valueLabel(labelBase + 3, qf, mf);
        valueLabel(labelBase + 6, 0, m0);
    }

    void ultimate(const DiagramValues &v, const SleeveRecord &sleeve, const RingCheckResult &result, int segments) const
    {
        if (clsVELKORData::Get_RingGeneration(sleeve.RingNo) != 0) {
            QVector<double> moments, shears;
            modVelkorCalc::Make_MQCurve(result, segments, moments, shears);
            for (int i = 0; i < segments && i + 1 < moments.size(); ++i)
                line(shears[i], moments[i], shears[i + 1], moments[i + 1], kRed, 2);
        } else {
            line(0, v.Muh, v.Quh, v.Muhf, kRed, 2);
        }
        line(v.Quh, v.Muhf, v.Quh, 0, kRed, 2);
        dot(0, v.Muh, kRed);
        dot(v.Quh, v.Muhf, kRed);
        dot(v.Quh, 0, kRed);
        valueLabel(2, v.Quh, 0);
        valueLabel(5, v.Quh, v.Muhf);
        valueLabel(8, 0, v.Muh);
    }
};

// The main window's diagram: origin 3300 twips left of the right edge, 2700 down.
Plot mainPlot(DiagramSurface &surface, const DiagramScale &scale)
{
    return {surface, surface.width() - 3300, 2700, scale.X, scale.Y, 50, 500, surface.width() - 495, {}, {}};
}

struct DesignPoint
{
    double q = 0;
    double m = 0;
    bool placed() const { return q >= 0 && m >= 0; }
};

// The five design points: long-term, short-term 1 and 2, ultimate 1 and 2.
std::array<DesignPoint, 5> designPoints(const SleeveRecord &s)
{
    std::array<DesignPoint, 5> p;
    for (int i = 0; i < 5; ++i)
        p[i] = {s.DesignStress[2 * i + 1], s.DesignStress[2 * i]};
    return p;
}

} // namespace

QString DiagramLabelCaption(const QString &group, int index)
{
    static const char *const symbols[] = {"Q", "Q", "Q", "M", "M", "M", "M", "M", "M"};
    static const char *const subscripts[] = {"alh", "ash", "uh", "alhf", "ashf", "uhf", "alh", "ash", "uh"};
    if (group == kQ && index == 5)
        return QStringLiteral("Q");
    if (group == kQ && index == 6)
        return QStringLiteral("(kN)");
    if (group == kM && index == 5)
        return QStringLiteral("M");
    if (group == kM && index == 6)
        return QStringLiteral("(kN・m)");
    if (group == kSymbol && index >= 0 && index <= 8)
        return QString::fromLatin1(symbols[index]);
    if (group == kSubscript && index >= 0 && index <= 8)
        return QString::fromLatin1(subscripts[index]);
    return QString();
}

QRectF DiagramValueLabelBox(int index, double left, double top)
{
    // The symbol in the label's font, its subscript beside it 75 twips lower.
    constexpr double kSymbolWidth = 150;
    constexpr double kCharWidth = 110;
    constexpr double kHeight = 300;
    const double subscript = DiagramLabelCaption(kSubscript, index).size() * kCharWidth;
    return QRectF(left, top, kSymbolWidth + subscript, kHeight);
}

DiagramValues DiagramValues::of(const RingCheckResult &r)
{
    return {r.Malh, r.Malhf, r.Qalh, r.Mash, r.Mashf, r.Qash, r.Muh, r.Muhf, r.Quh};
}

bool CapacityDiagram::IsFrameBeam(const GirderRecord &girder)
{
    return girder.Kind == 0 && (girder.SupportCode == 1 || girder.SupportCode == 3);
}

double CapacityDiagram::Get_DiagramX(double q) const
{
    return m_scale.X * q + (m_surface.width() - 3300);
}

double CapacityDiagram::Get_DiagramY(double m) const
{
    return 2700 - m_scale.Y * m;
}

void CapacityDiagram::Clear_StrengthDiagram()
{
    m_surface.clear();
    hideAll(m_surface);
}

void CapacityDiagram::Draw_StrengthDiagram(const GirderRecord &girder, const SleeveRecord &sleeve,
                                           const RingCheckResult &result, const DiagramValues &v)
{
    if ((v.Quh == 0 && v.Muh == 0) || sleeve.RingNo == 0) {
        Clear_StrengthDiagram();
        return;
    }
    m_stepQ = Get_AxisStep(v.Quh);
    m_stepM = Get_AxisStep(v.Muh);
    if (m_stepQ != 0)
        m_scale.XList[0] = 3300 / (5 * m_stepQ);
    if (m_stepM != 0)
        m_scale.YList[0] = 2700 / (5 * m_stepM);
    for (int i = 1; i <= 3; ++i)
        m_scale.XList[i] = m_scale.YList[i] = 1000;
    // The lists keep their entries; a sorted copy gives the smallest.
    std::array<double, 4> xs = m_scale.XList, ys = m_scale.YList;
    Sort_Ascending(xs);
    Sort_Ascending(ys);
    m_scale.X = xs[0];
    m_scale.Y = ys[0];
    // At the cap five steps still span the axes.
    if (m_scale.X < m_scale.XList[0])
        m_stepQ = 660 / m_scale.X;
    if (m_scale.Y < m_scale.YList[0])
        m_stepM = 540 / m_scale.Y;
    Clear_StrengthDiagram();

    const Plot plot = mainPlot(m_surface, m_scale);
    plot.frame(m_stepQ, m_stepM);
    plot.outline(v.Malh, v.Malhf, v.Qalh, kGreen, 0);
    if (IsFrameBeam(girder)) {
        plot.outline(v.Mash, v.Mashf, v.Qash, kBlue, 1);
        plot.ultimate(v, sleeve, result, 20);
    }
    // The design points' markers come later, at most 60 twips each way.
    for (const DesignPoint &p : designPoints(sleeve)) {
        if (p.placed())
            plot.keepClear(p.q, p.m, 60);
    }
    plot.placeLabels();
}

void CapacityDiagram::Draw_StrengthDiagramLoads(int kind, const GirderRecord &girder, const SleeveRecord &sleeve,
                                                const RingCheckResult &result, const DiagramValues &v,
                                                const DiagramJudgements &j)
{
    if ((v.Quh == 0 && v.Muh == 0) || sleeve.RingNo == 0)
        return;
    const bool frame = IsFrameBeam(girder);
    if (kind < 1 || kind > 3 || (kind != 1 && !frame))
        return;
    Draw_StrengthDiagram(girder, sleeve, result, v);

    const std::array<DesignPoint, 5> p = designPoints(sleeve);
    const auto longPoint = [&](bool always) {
        if (always || p[0].placed())
            Draw_LongMarker(p[0].q, p[0].m, kGreen, j.Long);
    };
    const auto shortPoints = [&](bool always) {
        for (int c = 1; c <= 2; ++c) {
            if (always || p[c].placed())
                Draw_ShortMarker(p[c].q, p[c].m, kBlue, j.Short[c]);
        }
    };
    const auto ultPoints = [&](bool always) {
        for (int c = 1; c <= 2; ++c) {
            if (always || p[2 + c].placed())
                Draw_UltMarker(p[2 + c].q, p[2 + c].m, kRed, j.Ult[c]);
        }
    };
    if (kind == 1) {
        longPoint(true);
        if (frame) {
            shortPoints(false);
            ultPoints(false);
        }
    } else if (kind == 2) {
        shortPoints(true);
        longPoint(false);
        ultPoints(false);
    } else {
        ultPoints(true);
        longPoint(false);
        shortPoints(false);
    }
}

void CapacityDiagram::Draw_DiagramLine(double q1, double m1, double q2, double m2, const QColor &color, int width)
{
    mainPlot(m_surface, m_scale).line(q1, m1, q2, m2, color, width);
}

void CapacityDiagram::Draw_DiagramPoint(double q, double m, const QColor &color)
{
    mainPlot(m_surface, m_scale).dot(q, m, color);
}

void CapacityDiagram::Show_DiagramQLabel(int index, double value, int position)
{
    mainPlot(m_surface, m_scale).qLabel(index, value, position);
}

void CapacityDiagram::Show_DiagramMLabel(int index, double value, double position)
{
    mainPlot(m_surface, m_scale).mLabel(index, value, position);
}

void CapacityDiagram::Show_DiagramValueLabel(int index, double q, double m)
{
    const Plot plot = mainPlot(m_surface, m_scale);
    plot.valueLabel(index, q, m);
    plot.placeLabels();
}

void CapacityDiagram::cross(double x, double y, double half, const QColor &color)
{
    m_surface.line(x - half, y - half, x + half, y + half, color, 3);
    m_surface.line(x - half, y + half, x + half, y - half, color, 3);
}

void CapacityDiagram::Draw_LongMarker(double q, double m, const QColor &color, bool passed)
{
    const double x = Get_DiagramX(q), y = Get_DiagramY(m);
    if (!passed) {
        cross(x, y, 60, color);
        return;
    }
    for (int k = -60; k <= 60; k += 10)
        m_surface.line(x + k, y - 60, x + k, y + 60, color, 1);
}

void CapacityDiagram::Draw_ShortMarker(double q, double m, const QColor &color, bool passed)
{
    const double x = Get_DiagramX(q), y = Get_DiagramY(m);
    if (!passed)
        cross(x, y, 50, color);
    else
        m_surface.point(x, y, color, 8);
}

void CapacityDiagram::Draw_UltMarker(double q, double m, const QColor &color, bool passed)
{
    const double x = Get_DiagramX(q), y = Get_DiagramY(m);
    if (!passed) {
        cross(x, y, 50, color);
        return;
    }
    for (int h : {60, 40, 20}) {
        m_surface.line(x - h, y + h, x + h, y + h, color, 2);
        m_surface.line(x - h, y + h, x, y - h, color, 2);
        m_surface.line(x + h, y + h, x, y - h, color, 2);
    }
}

void DrawEnlargedDiagram(DiagramSurface &surface, const DiagramScale &mainScale, double mainWidth,
                         double mainHeight, const DiagramValues &v, const GirderRecord &girder,
                         const SleeveRecord &sleeve, const RingCheckResult &result)
{
    hideAll(surface);
    const double picWidth = std::round(surface.width());
    const double plotWidth = picWidth - 675;
    const double plotBottom = std::round(surface.height()) - 555;
    const double scaleX = plotWidth / (mainWidth - 675) * mainScale.X;
    const double scaleY = plotBottom / (mainHeight - 555) * mainScale.Y;
    // Without a main drawing yet the scales are 0 and everything stands at
    // the origin.
    const double stepQ = scaleX != 0 ? plotWidth / 5 / scaleX : 0;
    const double stepM = scaleY != 0 ? plotBottom / 5 / scaleY : 0;
    surface.clear();

    const Plot plot{surface, picWidth - plotWidth, plotBottom, scaleX, scaleY, 80, 530, picWidth - 495, {}, {}};
    plot.frame(stepQ, stepM);
    plot.outline(v.Malh, v.Malhf, v.Qalh, kGreen, 0);
    const bool frame = CapacityDiagram::IsFrameBeam(girder);
    if (frame) {
        plot.outline(v.Mash, v.Mashf, v.Qash, kBlue, 1);
        plot.ultimate(v, sleeve, result, 40);
    }
    const std::array<DesignPoint, 5> p = designPoints(sleeve);
    for (const DesignPoint &d : p) {
        if (d.q != 0 && d.m != 0)
            plot.keepClear(d.q, d.m, 45);
    }
    plot.placeLabels();
    const auto dotIfSet = [&](const DesignPoint &d, const QColor &c) {
        if (d.q != 0 && d.m != 0)
            plot.dot(d.q, d.m, c);
    };
    dotIfSet(p[0], kGreen);
    if (frame) {
        dotIfSet(p[1], kBlue);
        dotIfSet(p[2], kBlue);
        dotIfSet(p[3], kRed);
        dotIfSet(p[4], kRed);
    }
}
