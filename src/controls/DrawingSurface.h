#pragma once

#include <QColor>
#include <QString>

class QPainter;

// Where a drawing of the program goes: lines and points in twips (y
// downwards) and labels by group and index. The windows give a picture;
// tests give a surface that records the calls.
class DiagramSurface
{
public:
    virtual ~DiagramSurface() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Erases the picture (labels stay as they are).
    virtual void clear() = 0;
    virtual void line(double x1, double y1, double x2, double y2, const QColor &color, int width) = 0;
    virtual void point(double x, double y, const QColor &color, int width) = 0;
    // Places and shows a label; a text of null keeps the label's caption.
    virtual void showLabel(const QString &group, int index, double left, double top, const QString &text) = 0;
    virtual void hideLabel(const QString &group, int index) = 0;
};

namespace controls {

// A surface over a painter, one pixel per 15 twips; labels are written as
// text at their place.
class PainterSurface : public DiagramSurface
{
public:
    PainterSurface(QPainter &painter, double widthTwips, double heightTwips);

    double width() const override { return m_width; }
    double height() const override { return m_height; }
    void clear() override;
    void line(double x1, double y1, double x2, double y2, const QColor &color, int width) override;
    void point(double x, double y, const QColor &color, int width) override;
    void showLabel(const QString &group, int index, double left, double top, const QString &text) override;
    void hideLabel(const QString &, int) override {}

private:
    QPainter &m_painter;
    double m_width;
    double m_height;
};

} // namespace controls
