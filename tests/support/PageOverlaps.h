#pragma once

#include "print/InkGeometry.h"
#include "print/PageRender.h"
#include "print/PrintSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <cmath>

// Whether the texts of a recorded page stand clear: no text box crosses a
// rule or another text box. A text box is the text's font ascent plus
// descent over the width of its ink (leading and trailing blanks draw
// nothing); a rule is a line, an edge of a rectangle or polygon, a circle, or
// a rule of a table, as wide as its pen, and hidden where an opaque fill or a
// picture drawn later covers it. Touching is not crossing, except in a
// table: the glyphs of a cell (not its font's ascent and descent) keep
// kInkClearance from every rule, or its text reads as standing on the rule.
namespace testsupport {

// About two dots at 250 dpi: closer, a glyph and a rule run together.
inline constexpr double kInkClearance = 12;

struct PageText
{
    QRectF Box;
    QString Text;
    QRectF Ink; // a table text's: from its highest glyph's top to its lowest glyph's foot
};

struct PageRule
{
    QLineF Line;
    double Width = 1;
    QVector<QRectF> Covers; // opaque fills and pictures drawn over it
};

// A device of 1440 dots per inch (56693 a metre), as the page surface measures on.
inline const QImage &twipDevice()
{
    static QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(56693);
    device.setDotsPerMeterY(56693);
    return device;
}

// The box of one line of text whose advance starts at x and whose top is y.
inline QRectF inkBox(const QFontMetricsF &fm, const QString &text, double x, double y)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].isSpace())
        ++first;
    while (last > first && text[last - 1].isSpace())
        --last;
    if (first == last)
        return {};
    const double left = fm.horizontalAdvance(text.left(first));
    const double width = fm.horizontalAdvance(text.mid(first, last - first));
    return QRectF(x + left, y, width, fm.ascent() + fm.descent());
}

// Where the glyphs of lines laid out in laid draw: from the top of the text's
// highest glyph on the first line to the foot of its lowest on the last.
inline QRectF inkOfLines(const QFontMetricsF &fm, const QRectF &laid, const QString &lines)
{
    QString glyphs = lines;
    glyphs.remove(QLatin1Char('\n'));
    const QRectF tight = fm.tightBoundingRect(glyphs);
    return QRectF(QPointF(laid.left(), laid.top() + fm.ascent() + tight.top()),
                  QPointF(laid.right(), laid.bottom() - fm.descent() + tight.bottom()));
}

inline QVector<PageText> PageTexts(const print::Page &page)
{
    QVector<PageText> out;
    for (const print::TextRun &r : page.Texts) {
        const QFontMetricsF fm(print::ReportFont(r.Font, r.Size, r.Bold, r.Italic), &twipDevice());
        const QRectF box = inkBox(fm, r.Text, 0, 0);
        if (box.isEmpty())
            continue;
        QTransform turn;
        turn.translate(r.X, r.Y);
        turn.rotate(-r.Angle / 10.0);
        out << PageText{turn.mapRect(box), r.Text, {}};
    }
    for (const print::Table &t : page.Tables) {
        for (const auto &[r, c, cellBox] : print::TableCellBoxes(t)) {
            const print::TableCell &cell = t.Cells[r][c];
            if (cellBox.width() <= 0 || cell.Text.trimmed().isEmpty())
                continue;
            const QFontMetricsF fm(print::ReportFont(t.Font, cell.FontSize > 0 ? cell.FontSize : t.FontSize, cell.Bold,
                                                     false),
                                   &twipDevice());
            // The lines as the painter lays them out, unclipped.
            const int flags = int(print::CellAlignment(cell)) | Qt::TextWordWrap;
            const QString lines = print::CellLines(cell.Text);
            const QRectF laid = fm.boundingRect(print::CellTextArea(cellBox, cell, fm), flags, lines);
            out << PageText{laid, cell.Text, inkOfLines(fm, laid, lines)};
        }
    }
    // The header and the footer bands.
    const QFontMetricsF band(print::ReportFont(page.HeaderFont, page.HeaderSize, false, false), &twipDevice());
    for (const print::BandLine &line : print::PageBandLines(page, band)) {
        const QRectF box = inkBox(band, line.Text, line.TopLeft.x(), line.TopLeft.y());
        if (!box.isEmpty())
            out << PageText{box, line.Text, {}};
    }
    return out;
}

inline PageRule rule(const QLineF &line, double width)
{
    PageRule r;
    r.Line = line;
    r.Width = width;
    return r;
}

// The four edges of a box.
inline QVector<PageRule> edges(const QRectF &b, double width)
{
    return {rule(QLineF(b.topLeft(), b.topRight()), width), rule(QLineF(b.topRight(), b.bottomRight()), width),
            rule(QLineF(b.bottomRight(), b.bottomLeft()), width), rule(QLineF(b.bottomLeft(), b.topLeft()), width)};
}

inline QVector<PageRule> PageRules(const print::Page &page)
{
    QVector<PageRule> out;
    for (int i = 0; i < page.Shapes.size(); ++i) {
        const print::Shape &s = page.Shapes[i];
        const double w = std::max(1.0, s.PenWidth);
        const QVector<double> &p = s.Points;
        const qsizetype before = out.size();
        switch (s.Type) {
        case print::Shape::Kind::Line:
            out << rule(QLineF(p[0], p[1], p[2], p[3]), w);
            break;
        case print::Shape::Kind::Rectangle:
            out << edges(QRectF(QPointF(p[0], p[1]), QPointF(p[2], p[3])), w);
            break;
        case print::Shape::Kind::Polygon:
            for (int i = 0; i + 3 < p.size(); i += 2)
                out << rule(QLineF(p[i], p[i + 1], p[i + 2], p[i + 3]), w);
            if (p.size() >= 6)
                out << rule(QLineF(p[p.size() - 2], p[p.size() - 1], p[0], p[1]), w);
            break;
        case print::Shape::Kind::Circle:
            // A marker: its centre with the circle's reach.
            out << rule(QLineF(p[0], p[1], p[0], p[1]), 2 * p[2] + w);
            break;
        case print::Shape::Kind::Picture:
            break;
        }
        // The shapes drawn after this one that hide what lies under them.
        for (int j = i + 1; j < page.Shapes.size(); ++j) {
            const print::Shape &over = page.Shapes[j];
            const bool opaque = over.Type == print::Shape::Kind::Picture
                || (over.Type == print::Shape::Kind::Rectangle && over.Filled);
            if (!opaque)
                continue;
            const QRectF cover = QRectF(QPointF(over.Points[0], over.Points[1]), QPointF(over.Points[2], over.Points[3]))
                                     .normalized();
            for (qsizetype k = before; k < out.size(); ++k)
                out[k].Covers << cover;
        }
    }
    for (const print::Table &t : page.Tables) {
        const auto &[xs, ys] = print::GridOf(t);
        if (t.Border != 0) {
            // Every cell's box, hidden columns left out.
            for (const print::CellBox &cell : print::TableCellBoxes(t)) {
                if (cell.Box.width() > 0)
                    out << edges(cell.Box, 10);
            }
        }
        for (auto it = t.RowRules.cbegin(); it != t.RowRules.cend(); ++it) {
            if (it.key() >= 0 && it.key() <= t.rows())
                out << rule(QLineF(xs.front(), ys[it.key()], xs.back(), ys[it.key()]), it.value());
        }
        for (auto it = t.ColumnRules.cbegin(); it != t.ColumnRules.cend(); ++it) {
            if (it.key() >= 0 && it.key() <= t.cols())
                out << rule(QLineF(xs[it.key()], ys.front(), xs[it.key()], ys.back()), it.value());
        }
    }
    return out;
}

// Whether a rule, as wide as its pen, enters the inside of the box.
inline bool crosses(const PageRule &rule, const QRectF &box)
{
    // The rule's ink reaches half its width from its line.
    const QRectF inner = box.adjusted(-rule.Width / 2, -rule.Width / 2, rule.Width / 2, rule.Width / 2);
    const std::optional<QLineF> inside = print::SegmentInside(rule.Line, inner);
    if (!inside)
        return false;
    // The part inside the box is hidden where a cover holds all of it.
    const QPointF from = inside->p1(), to = inside->p2();
    for (const QRectF &cover : rule.Covers) {
        if (cover.contains(from) && cover.contains(to))
            return false;
    }
    return true;
}

// One line per text crossing a rule or another text: what it is and where.
inline QStringList PageOverlaps(const print::Page &page)
{
    QStringList out;
    const QVector<PageText> texts = PageTexts(page);
    const QVector<PageRule> rules = PageRules(page);
    const auto where = [](const PageText &t) {
        return QStringLiteral("\"%1\" (%2,%3 %4x%5)")
            .arg(t.Text)
            .arg(std::lround(t.Box.x()))
            .arg(std::lround(t.Box.y()))
            .arg(std::lround(t.Box.width()))
            .arg(std::lround(t.Box.height()));
    };
    const auto rule = [](const PageRule &r) {
        return QStringLiteral(" the rule %1,%2-%3,%4")
            .arg(std::lround(r.Line.x1()))
            .arg(std::lround(r.Line.y1()))
            .arg(std::lround(r.Line.x2()))
            .arg(std::lround(r.Line.y2()));
    };
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF &ink = texts[i].Ink;
        const QRectF near = ink.adjusted(-kInkClearance, -kInkClearance, kInkClearance, kInkClearance);
        for (const PageRule &r : rules) {
            // A table text is judged by its glyphs: the font's descent
            // below them is empty.
            if (crosses(r, ink.isEmpty() ? texts[i].Box : ink)) {
                out << where(texts[i]) + QStringLiteral(" crosses") + rule(r);
                break;
            }
            if (!ink.isEmpty() && crosses(r, near)) {
                out << where(texts[i]) + QStringLiteral(" stands on") + rule(r);
                break;
            }
        }
        for (int j = i + 1; j < texts.size(); ++j) {
            if (!texts[i].Box.intersected(texts[j].Box).isEmpty())
                out << where(texts[i]) + QStringLiteral(" crosses ") + where(texts[j]);
        }
    }
    return out;
}

} // namespace testsupport
