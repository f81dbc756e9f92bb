/*
 * Maps capacity-diagram values, Q in kN and M in kN·m, to page twips and draws lines, tick labels
 * and markers through the report context's printer. It also places capacity labels where their ink
 * avoids what is already drawn, and provides the text helpers the report uses with their own
 * fonts. The scales start at 0, so setSteps must run before ToPageX and ToPageY give scaled
 * positions. Methods taking (q, m) convert through ToPageX and ToPageY; the "At" variants take
 * page x and y and add only kOffsetY to y. Print_CapacityLabel reads the shapes already on the
 * last page, so it must run after the lines and markers it should avoid are drawn.
 */
#include "reports/individual/ReportDiagram.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "print/InkGeometry.h"
#include "print/PrintSurface.h"

#include <QSizeF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace modPrint {

namespace {

using core::q;

// The surface keeps the last font set, so every helper sets all three properties before it writes.
void font(print::PrintSurface &p, const char *name, double size, bool italic)
{
    p.setFontName(q(name));
    p.setFontSize(size);
    p.setFontItalic(italic);
}

} // namespace

void ReportDiagram::setSteps(double stepQ, double stepM)
{
    // The axes span five steps: 5200 twips for 5 × stepQ and 5505 twips for 5 × stepM. For
    // example, stepQ 100 gives scaleX = 5200 / 500 = 10.4 twips per kN. A zero step leaves its
    // scale at 0, so every value maps onto the axis instead of dividing by zero.
    m_stepQ = stepQ;
    m_stepM = stepM;
    m_scaleX = stepQ != 0 ? 5200 / (5 * stepQ) : 0;
    m_scaleY = stepM != 0 ? 5505 / (5 * stepM) : 0;
}

qint32 ReportDiagram::ToPageX(double q) const
{
    // Q = 0 lands on the M axis at 1752, and Q = 5 × stepQ lands 5200 twips to its right.
    return qint32(std::floor(m_scaleX * q)) + 1752;
}

qint32 ReportDiagram::ToPageY(double m) const
{
    return qint32(print::Get_LineY(m_c, 22, false) + 5505 - std::floor(m_scaleY * m) + kOffsetY);
}

void ReportDiagram::Draw_DiagLine(double q1, double m1, double q2, double m2, const QColor &colour, double width)
{
    // Pen width and colour are set for each line because the surface keeps whatever the previous
    // drawing left.
    p().setPenWidth(width);
    p().setPenColor(colour);
    p().DrawLine(ToPageX(q1), ToPageY(m1), ToPageX(q2), ToPageY(m2));
}

namespace {

// How far a tick label keeps from the axes: clear of the marker of a design
// point that lies on an axis.
constexpr double kTickClearance = ReportDiagram::kMarkerReach + 10;

} // namespace

void ReportDiagram::Print_TickLabelQ(int index, double value, qint32 whole)
{
    const QString text = core::NumberText(value);
    font(p(), "ＭＳ 明朝", 9, false);
    // The label at index 0 starts 50 twips left of its tick. Any other label is shifted left by 90
    // twips for each whole half of its length: "200" has 3 characters, int(3 / 2) = 1, so it moves
    // 90 left.
    const double x = index == 0 ? ToPageX(whole) - 50 : ToPageX(whole) - int(text.size() / 2) * 90;
    p().TextAt(x, ToPageY(0) + kTickClearance, text);
}

void ReportDiagram::Print_TickLabelM(int index, double value, qint32 whole)
{
    const QString text = core::NumberText(value);
    font(p(), "ＭＳ 明朝", 9, false);
    // Takes the smaller x of two candidates: 50 twips plus 90 per character left of the M axis, or
    // the measured text width plus kTickClearance left of it. The label therefore clears the axis
    // under either measure.
    const double x = std::min(ToPageX(0) - 50 - text.size() * 90.0, ToPageX(0) - kTickClearance - p().TextWidth(text));
    // The label at index 0 is raised 180 twips and the others 90.
    p().TextAt(x, ToPageY(whole) - (index == 0 ? 180 : 90), text);
}

void ReportDiagram::Draw_CircleMarker(double q, double m, const QColor &colour, double radius)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
    p().setFillStyle(0);
    // The radius is given in twips and is not scaled. The fill colour matches the pen.
    p().DrawCircle(ToPageX(q), ToPageY(m), radius);
}

void ReportDiagram::Draw_CircleMarkerAt(double x, double y, const QColor &colour)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
    p().setFillStyle(0);
    // The radius is fixed at 50. Only y gets kOffsetY, because x is already a page position.
    p().DrawCircle(x, y + kOffsetY, 50);
}

void ReportDiagram::square(double x, double y, const QColor &colour)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
    // A 90-twip square centred on (x, y), with corners passed as a comma list in the order
    // top-left, top-right, bottom-right, bottom-left. For example, x 1000 and y 2000 give
    // "955,1955,1045,1955,1045,2045,955,2045". The fill style is set by the caller.
    p().DrawPolygon(QStringLiteral("%1,%2,%3,%2,%3,%4,%1,%4")
                        .arg(core::NumberText(x - 45), core::NumberText(y - 45), core::NumberText(x + 45),
                             core::NumberText(y + 45)));
}

void ReportDiagram::Draw_SquareMarker(double q, double m, const QColor &colour)
{
    p().setFillStyle(0);
    square(ToPageX(q), ToPageY(m), colour);
}

void ReportDiagram::Draw_SquareMarkerAt(double x, double y, const QColor &colour)
{
    p().setFillStyle(0);
    square(x, y + kOffsetY, colour);
}

void ReportDiagram::triangle(double x, double y, const QColor &colour)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
    // The points are (x−60, y+60), (x+60, y+60) and (x, y−60): a base below the point and the apex
    // above. Each reaches 60 twips from the point, which is why kMarkerReach is 61.
    p().DrawPolygon(QStringLiteral("%1,%2,%3,%2,%4,%5")
                        .arg(core::NumberText(x - 60), core::NumberText(y + 60), core::NumberText(x + 60),
                             core::NumberText(x), core::NumberText(y - 60)));
}

void ReportDiagram::Draw_TriangleMarker(double q, double m, const QColor &colour)
{
    p().setFillStyle(0);
    triangle(ToPageX(q), ToPageY(m), colour);
}

void ReportDiagram::Draw_TriangleMarker60At(double x, double y, const QColor &colour)
{
    p().setFillStyle(0);
    triangle(x, y + kOffsetY, colour);
}

void ReportDiagram::Draw_CrossMarker(double q, double m, const QColor &colour)
{
    const double x = ToPageX(q), y = ToPageY(m);
    p().setPenWidth(20);
    p().setPenColor(colour);
    p().setFillColor(colour);
    // Two 100-twip diagonals drawn with a 20-twip pen.
    p().DrawLine(x - 50, y - 50, x + 50, y + 50);
    p().DrawLine(x - 50, y + 50, x + 50, y - 50);
}

QRectF ReportDiagram::markerBox(double q, double m) const
{
    // A square of side 122 centred on the design point.
    return QRectF(ToPageX(q) - kMarkerReach, ToPageY(m) - kMarkerReach, 2 * kMarkerReach, 2 * kMarkerReach);
}

namespace {

// Whether the ink of a shape drawn on the page enters the box: a line and
// every edge of a rectangle or polygon as wide as its pen, a circle over the
// square it stands in, its pen included, a picture over its whole box.
bool inkEnters(const print::Shape &s, const QRectF &box)
{
    const QVector<double> &p = s.Points;
    // Half the pen width, at least 0.5, widens the box so that a stroke whose centre line passes
    // just outside still counts.
    const double half = std::max(1.0, s.PenWidth) / 2;
    const QRectF reach = box.adjusted(-half, -half, half, half);
    const auto edge = [&](double x1, double y1, double x2, double y2) {
        return print::SegmentInside(QLineF(x1, y1, x2, y2), reach).has_value();
    };
    switch (s.Type) {
    case print::Shape::Kind::Line:
        return edge(p[0], p[1], p[2], p[3]);
    case print::Shape::Kind::Rectangle:
        // A rectangle is stored by two opposite corners, and its four edges are rebuilt from them.
        return edge(p[0], p[1], p[2], p[1]) || edge(p[2], p[1], p[2], p[3]) || edge(p[2], p[3], p[0], p[3])
            || edge(p[0], p[3], p[0], p[1]);
    case print::Shape::Kind::Polygon:
        // Consecutive point pairs give the edges of an open chain.
        for (qsizetype i = 0; i + 3 < p.size(); i += 2) {
            if (edge(p[i], p[i + 1], p[i + 2], p[i + 3]))
                return true;
        }
        // The closing edge, from the last point back to the first, is tested only when there are
        // at least three points.
        return p.size() >= 6 && edge(p[p.size() - 2], p[p.size() - 1], p[0], p[1]);
    case print::Shape::Kind::Circle: {
        // Points 0 and 1 are the centre and point 2 is the radius. The whole bounding square is
        // tested, so a box near its corner counts even where the curve misses it.
        const double r = p[2] + half;
        return QRectF(p[0] - r, p[1] - r, 2 * r, 2 * r).intersects(box);
    }
    case print::Shape::Kind::Picture:
        // normalized() lets the two corners come in either order.
        return QRectF(QPointF(p[0], p[1]), QPointF(p[2], p[3])).normalized().intersects(box);
    }
    // A shape of any other kind never blocks a label.
    return false;
}

} // namespace

void ReportDiagram::Print_CapacityLabel(const QString &main, const QString &subscript, double q, double m,
                                        QVector<QRectF> &taken)
{
    // The ink of the letter and of its subscript, which follows it a little
    // lower: each as wide as its text and one em high.
    constexpr double kDrop = 90;
    font(p(), "Times New Roman", 9, true);
    // Width and height are measured in the font each text is set in. The subscript is measured at
    // size 6, the main letter at size 9.
    const QSizeF mainSize(p().TextWidth(main), p().TextHeight(main));
    font(p(), "Times New Roman", 6, true);
    const QSizeF subSize(p().TextWidth(subscript), p().TextHeight(subscript));
    const double width = mainSize.width() + subSize.width();
    // The subscript starts kDrop lower, so the block is at least kDrop plus the subscript's height
    // tall.
    const double height = std::max(mainSize.height(), kDrop + subSize.height());
    const auto inkAt = [&](const QPointF &at) {
        return std::array{QRectF(at, mainSize), QRectF(at + QPointF(mainSize.width(), kDrop), subSize)};
    };

    const QVector<print::Shape> &shapes = p().pages().last().Shapes;
    // Within the drawn area, right of the M axis and above the Q axis.
    const QRectF area(QPointF(ToPageX(0), ToPageY(5 * m_stepM)), QPointF(ToPageX(5 * m_stepQ), ToPageY(0)));
    // A label keeps this far from a drawn line, so that it does not sit on it.
    constexpr double kClearance = 10;
    // A place is free when both inks lie inside the axes and meet no box taken so far.
    const auto free = [&](const QPointF &at) {
        for (const QRectF &ink : inkAt(at)) {
            if (!area.contains(ink))
                return false;
            for (const QRectF &t : std::as_const(taken)) {
                if (t.intersects(ink))
                    return false;
            }
        }
        return true;
    };
    const auto clear = [&](const QPointF &at) {
        for (const QRectF &ink : inkAt(at)) {
            // Each ink is grown by kClearance before it is tested against every shape on the page.
            const QRectF keep = ink.adjusted(-kClearance, -kClearance, kClearance, kClearance);
            if (std::any_of(shapes.begin(), shapes.end(), [&](const print::Shape &s) { return inkEnters(s, keep); }))
                return false;
        }
        return true;
    };

    // Above the point to the right, else below right, above left, below
    // left; where none of these is clear, the same a step further away each
    // time, nearest first. Failing every place, the first that is at least
    // clear of the markers, the legend and the other labels.
    const double px = ToPageX(q), py = ToPageY(m);
    constexpr double kGapX = 50, kGapY = 30, kStep = 45;
    constexpr int kSteps = 12;
    std::optional<QPointF> chosen, fallback;
    // Ring k spreads k extra steps between x and y. For k = 1: i = 0 gives dx 50 and dy 75, while
    // i = 1 gives dx 95 and dy 30. At most 13 rings are tried.
    for (int k = 0; k <= kSteps && !chosen; ++k) {
        for (int i = 0; i <= k && !chosen; ++i) {
            const double dx = kGapX + i * kStep, dy = kGapY + (k - i) * kStep;
            // For places above the point, the label's bottom sits dy above it. For places on the
            // left, its right edge sits dx left of it.
            const QPointF places[] = {{px + dx, py - dy - height}, {px + dx, py + dy},
                                      {px - dx - width, py - dy - height}, {px - dx - width, py + dy}};
            for (const QPointF &at : places) {
                if (!free(at))
                    continue;
                // The first free place is remembered even when it touches a line.
                if (!fallback)
                    fallback = at;
                if (clear(at)) {
                    chosen = at;
                    break;
                }
            }
        }
    }
    // When no place is free either, the nearest above-right place is used even though it overlaps.
    const QPointF at = chosen.value_or(fallback.value_or(QPointF(px + kGapX, py - kGapY - height)));
    // Both inks are recorded so that later labels avoid this one.
    for (const QRectF &ink : inkAt(at))
        taken << ink;
    font(p(), "Times New Roman", 9, true);
    p().TextAt(at.x(), at.y(), main);
    font(p(), "Times New Roman", 6, true);
    // The subscript starts where the main letter ends, kDrop twips lower.
    p().TextAt(at.x() + mainSize.width(), at.y() + kDrop, subscript);
}

void Print_Text10(print::ReportContext &c, double x, double y, const QString &text)
{
    font(*c.Printer, "ＭＳ 明朝", 10, false);
    c.Printer->TextAt(x, y, text);
}

void Print_Text10Copy(print::ReportContext &c, double x, double y, const QString &text)
{
    Print_Text10(c, x, y, text);
}

void Print_Symbol10(print::ReportContext &c, double x, double y, const QString &text)
{
    font(*c.Printer, "Times New Roman", 10, true);
    c.Printer->TextAt(x, y, text);
    // The font is left at 明朝 size 9, so the next text must set its own font; Print_Text10 does.
    font(*c.Printer, "ＭＳ 明朝", 9, false);
}

void Print_Subscript7(print::ReportContext &c, double x, double y, const QString &text)
{
    font(*c.Printer, "Times New Roman", 7, true);
    c.Printer->TextAt(x, y, text);
    font(*c.Printer, "ＭＳ 明朝", 9, false);
}

} // namespace modPrint
