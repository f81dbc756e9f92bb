/*
 * Paints a diagram straight onto a QPainter. Each call converts its twip coordinates to pixels
 * through the Twips helpers and draws at once, so the surface keeps only the painter and its size.
 */
#include "controls/DrawingSurface.h"

#include "controls/Twips.h"

#include <QPainter>

namespace controls {

PainterSurface::PainterSurface(QPainter &painter, double widthTwips, double heightTwips)
    : m_painter(painter), m_width(widthTwips), m_height(heightTwips)
{
}

void PainterSurface::clear()
{
    m_painter.fillRect(QRectF(0, 0, toPixels(m_width), toPixels(m_height)), Qt::white);
}

void PainterSurface::line(double x1, double y1, double x2, double y2, const QColor &color, int width)
{
    m_painter.setPen(QPen(color, width));
    m_painter.drawLine(QPointF(toPixelsF(x1), toPixelsF(y1)), QPointF(toPixelsF(x2), toPixelsF(y2)));
}

void PainterSurface::point(double x, double y, const QColor &color, int width)
{
    m_painter.setPen(QPen(color, width));
    m_painter.drawPoint(QPointF(toPixelsF(x), toPixelsF(y)));
}

void PainterSurface::showLabel(const QString &, int, double left, double top, const QString &text)
{
    m_painter.setPen(Qt::black);
    // drawText takes a baseline, so the font's ascent is added to put the label's top at top;
    // group and index are ignored.
    m_painter.drawText(QPointF(toPixelsF(left), toPixelsF(top) + m_painter.fontMetrics().ascent()), text);
}

} // namespace controls
