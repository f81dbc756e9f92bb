#include "reports/individual/ReportDiagram.h"

#include "core/NumberText.h"
#include "core/Text.h"
#include "print/PrintSurface.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace modPrint {

namespace {

using core::q;

void font(print::PrintSurface &p, const char *name, double size, bool italic)
{
    p.setFontName(q(name));
    p.setFontSize(size);
    p.setFontItalic(italic);
}

} // namespace

void ReportDiagram::setSteps(double stepQ, double stepM)
{
    m_stepQ = stepQ;
    m_stepM = stepM;
    m_scaleX = stepQ != 0 ? 5200 / (5 * stepQ) : 0;
    m_scaleY = stepM != 0 ? 5505 / (5 * stepM) : 0;
}

qint32 ReportDiagram::ToPageX(double q) const
{
    return qint32(std::floor(m_scaleX * q)) + 1752;
}

qint32 ReportDiagram::ToPageY(double m) const
{
    return qint32(print::Get_LineY(m_c, 22, false) + 5505 - std::floor(m_scaleY * m) + kOffsetY);
}

void ReportDiagram::Draw_DiagLine(double q1, double m1, double q2, double m2, const QColor &colour, double width)
{
    p().setPenWidth(width);
    p().setPenColor(colour);
    p().DrawLine(ToPageX(q1), ToPageY(m1), ToPageX(q2), ToPageY(m2));
}

void ReportDiagram::Print_TickLabelQ(int index, double value, qint32 whole)
{
    const QString text = core::NumberText(value);
    font(p(), "ＭＳ 明朝", 9, false);
    const double x = index == 0 ? ToPageX(whole) - 50 : ToPageX(whole) - int(text.size() / 2) * 90;
    p().TextAt(x, ToPageY(0) + 40, text);
}

void ReportDiagram::Print_TickLabelM(int index, double value, qint32 whole)
{
    const QString text = core::NumberText(value);
    font(p(), "ＭＳ 明朝", 9, false);
    p().TextAt(ToPageX(0) - 50 - text.size() * 90, ToPageY(whole) - (index == 0 ? 180 : 90), text);
}

void ReportDiagram::Draw_CircleMarker(double q, double m, const QColor &colour, double radius)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
    p().setFillStyle(0);
    p().DrawCircle(ToPageX(q), ToPageY(m), radius);
}

void ReportDiagram::Draw_CircleMarkerAt(double x, double y, const QColor &colour)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
    p().setFillStyle(0);
    p().DrawCircle(x, y + kOffsetY, 50);
}

void ReportDiagram::square(double x, double y, const QColor &colour)
{
    p().setPenWidth(1);
    p().setPenColor(colour);
    p().setFillColor(colour);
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
    p().DrawLine(x - 50, y - 50, x + 50, y + 50);
    p().DrawLine(x - 50, y + 50, x + 50, y - 50);
}

QRectF ReportDiagram::markerBox(double q, double m) const
{
    // The largest marker, the triangle, reaches 60 from its point; its pen one more.
    return QRectF(ToPageX(q) - 61, ToPageY(m) - 61, 122, 122);
}

namespace {

// Whether a line drawn on the page enters the box.
bool lineEnters(const print::Shape &s, const QRectF &box)
{
    if (s.Type != print::Shape::Kind::Line)
        return false;
    const double half = std::max(1.0, s.PenWidth) / 2;
    const QRectF b = box.adjusted(-half, -half, half, half);
    const QLineF line(s.Points[0], s.Points[1], s.Points[2], s.Points[3]);
    if (b.contains(line.p1()) || b.contains(line.p2()))
        return true;
    const QLineF edges[] = {{b.topLeft(), b.topRight()}, {b.topRight(), b.bottomRight()},
                            {b.bottomRight(), b.bottomLeft()}, {b.bottomLeft(), b.topLeft()}};
    for (const QLineF &edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

void ReportDiagram::Print_CapacityLabel(const QString &main, const QString &subscript, double q, double m,
                                        QVector<QRectF> &taken)
{
    font(p(), "Times New Roman", 9, true);
    const double mainWidth = p().TextWidth(main), mainHeight = p().TextHeight(main);
    font(p(), "Times New Roman", 6, true);
    // The subscript follows the letter, a little lower.
    constexpr double kDrop = 90;
    const double width = mainWidth + p().TextWidth(subscript);
    const double height = std::max(mainHeight, kDrop + p().TextHeight(subscript));
    const double px = ToPageX(q), py = ToPageY(m);
    constexpr double kGap = 30;
    const QRectF candidates[] = {
        {px + 50, py - kGap - height, width, height}, {px + 50, py + kGap, width, height},
        {px - 50 - width, py - kGap - height, width, height}, {px - 50 - width, py + kGap, width, height}};
    const QVector<print::Shape> &shapes = p().pages().last().Shapes;
    // Within the drawn area, right of the M axis and above the Q axis.
    const QRectF area(QPointF(ToPageX(0), ToPageY(5 * m_stepM)), QPointF(ToPageX(5 * m_stepQ), ToPageY(0)));
    const auto clear = [&](const QRectF &box) {
        if (!area.contains(box))
            return false;
        for (const QRectF &t : std::as_const(taken)) {
            if (t.intersects(box))
                return false;
        }
        return std::none_of(shapes.begin(), shapes.end(), [&](const print::Shape &s) { return lineEnters(s, box); });
    };
    QRectF box = candidates[0];
    for (const QRectF &c : candidates) {
        if (clear(c)) {
            box = c;
            break;
        }
    }
    taken << box;
    font(p(), "Times New Roman", 9, true);
    p().TextAt(box.x(), box.y(), main);
    font(p(), "Times New Roman", 6, true);
    p().TextAt(box.x() + mainWidth, box.y() + kDrop, subscript);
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
    font(*c.Printer, "ＭＳ 明朝", 9, false);
}

void Print_Subscript7(print::ReportContext &c, double x, double y, const QString &text)
{
    font(*c.Printer, "Times New Roman", 7, true);
    c.Printer->TextAt(x, y, text);
    font(*c.Printer, "ＭＳ 明朝", 9, false);
}

} // namespace modPrint
