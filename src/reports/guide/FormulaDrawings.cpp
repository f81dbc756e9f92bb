/*
 * Paints the explanatory pictures of the report guide onto blank images: bending and shear
 * diagrams for a beam under a chosen support and loading, and schematic drafts of rings, a stick
 * plate, beam sections and beam elevations. StressDiagrams splits the image into a moment panel
 * and a shear panel, each drawn by diagramPanel from the closed-form curves of curveOf.
 * DraftDrawing sends each Draft to one of four painters. All geometry is set as fractions of the
 * image width and height, and text and line sizes follow from one pixel size computed from the
 * image, so each picture scales with the size requested. arrowHead and dimension save and restore
 * the painter state, while label leaves its font set on the painter.
 */
#include "reports/guide/FormulaDrawings.h"

#include "core/Text.h"
#include "print/FormulaText.h"
#include "print/PrintSurface.h"
#include "print/ReportPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace modPrint::drawings {

namespace {

using core::q;

QFont mincho(double pixels)
{
    // The pixel size is clamped to at least 1, so very small scales still give a usable font.
    QFont f(print::PlatformFont(q("ＭＳ 明朝")));
    f.setPixelSize(std::max(1, int(pixels)));
    return f;
}

void label(QPainter &p, QPointF at, const QString &text, double pixels, Qt::Alignment align = Qt::AlignCenter)
{
    p.setFont(mincho(pixels));
    // The text box is 800 wide and two text sizes tall, centred on at by default; left alignment
    // starts it at at and right alignment ends it there, so at is the anchor for the chosen side.
    const QRectF box(at.x() - 400, at.y() - pixels, 800, pixels * 2);
    QRectF r = box;
    if (align & Qt::AlignLeft)
        r = QRectF(at.x(), at.y() - pixels, 800, pixels * 2);
    else if (align & Qt::AlignRight)
        r = QRectF(at.x() - 800, at.y() - pixels, 800, pixels * 2);
    // Only the horizontal bits of align are used; the text is always centred vertically on at.y.
    p.drawText(r, Qt::AlignVCenter | (align & Qt::AlignHorizontal_Mask), text);
}

// A symbol in formula type (italic, subscripts), centred on at.
void symbol(QPainter &p, QPointF at, const QString &markup, double pixels)
{
    // Half the measured width shifts the text left to centre it; the 0.35 text-size drop places
    // the baseline so the glyphs sit about centred on at.y.
    const double w = print::FormulaTextWidth(markup, pixels);
    print::DrawFormulaText(p, QPointF(at.x() - w / 2, at.y() + pixels * 0.35), markup, pixels);
}

void arrowHead(QPainter &p, QPointF tip, QPointF from, double size)
{
    // The two back corners lie size away from tip, 0.4 rad on either side of the direction from
    // from to tip, which gives a triangle pointing at tip.
    const double a = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    QPolygonF head;
    head << tip << QPointF(tip.x() - size * std::cos(a - 0.4), tip.y() - size * std::sin(a - 0.4))
         << QPointF(tip.x() - size * std::cos(a + 0.4), tip.y() - size * std::sin(a + 0.4));
    p.save();
    // Filled in the current pen colour; save and restore keep the caller's brush.
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// A dimension line between two points with its symbol beside it.
void dimension(QPainter &p, QPointF a, QPointF b, const QString &markup, double pixels, double offset = 0)
{
    p.save();
    // Line width scales with the text size and never drops below 1 pixel.
    p.setPen(QPen(Qt::black, std::max(1.0, pixels / 12)));
    p.drawLine(a, b);
    arrowHead(p, a, b, pixels * 0.5);
    arrowHead(p, b, a, pixels * 0.5);
    // Orientation follows the larger extent, so a 45° line counts as horizontal.
    const bool horizontal = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const QPointF mid = (a + b) / 2;
    // Horizontal dimensions put the symbol 0.7 text sizes above the line and vertical ones one
    // text size to its left; a negative offset moves it the other way, so with offset -2.6 px a
    // vertical symbol lands 1.6 px to the right.
    symbol(p, horizontal ? QPointF(mid.x(), mid.y() - pixels * 0.7 - offset) : QPointF(mid.x() - pixels - offset, mid.y()),
           markup, pixels);
    p.restore();
}

// --- stress diagrams ---------------------------------------------------------------

struct Curve
{
    // m gives the moment and q the shear at a position x from 0 to 1 along the span.
    std::function<double(double)> m, q;
};

// Moments and shears of a unit uniform load on a unit span, the loading's
// end moments added: x from the left end, sagging moments positive.
Curve curveOf(Support support, Loading loading)
{
    // The end-moment share k is 0 for Long, 0.22 for Ultimate and 0.14 for every other loading;
    // ShortReverse flips its sign.
    const double k = loading == Loading::Long ? 0 : loading == Loading::Ultimate ? 0.22 : 0.14;
    const double sign = loading == Loading::ShortReverse ? -1 : 1;
    switch (support) {
    case Support::Simple:
        // Simply supported: the moment peaks at 1/8 at mid-span and the shear runs from 0.5 to
        // -0.5.
        return {[](double x) { return x * (1 - x) / 2; }, [](double x) { return 0.5 - x; }};
    case Support::Cantilever:
        // Fixed at the left end (x = 0): a hogging moment of -1/2 there falls to 0 at the free
        // end, and the shear runs from 1 to 0.
        return {[](double x) { return -(1 - x) * (1 - x) / 2; }, [](double x) { return 1 - x; }};
    case Support::Fixed:
        // Fixed at both ends: the parabola is shifted by the fixed-end moment -1/12, plus an
        // antisymmetric term k(1 - 2x); its slope of -2k is why the shear carries sign*2k. Under
        // Long loading the moment at x = 0 is -1/12.
        return {[=](double x) { return x * (1 - x) / 2 - 1.0 / 12 + sign * k * (1 - 2 * x); },
                [=](double x) { return 0.5 - x - sign * 2 * k; }};
    case Support::FixedPin:
        // Fixed at the left and pinned at the right: the moment is -1/8 at the fixed end and 0 at
        // the pin (5/8 - 1/2 - 1/8), and k(1 - x) also vanishes at the pin. The shear is the
        // slope, 5/8 - x - sign*k.
        return {[=](double x) { return 5.0 / 8 * x - x * x / 2 - 1.0 / 8 + sign * k * (1 - x); },
                [=](double x) { return 5.0 / 8 - x - sign * k; }};
    }
    // Reached only for a Support value outside the four cases, and then the curve holds empty
    // functions.
    return {};
}

void supportMark(QPainter &p, QPointF at, bool fixed, bool left, double size)
{
    p.save();
    p.setPen(QPen(Qt::black, std::max(1.0, size / 10)));
    if (fixed) {
        // A fixed end is drawn as a vertical wall with six ticks, size/3 apart, slanting outward:
        // to the left for a left support.
        const double x = at.x();
        p.drawLine(QPointF(x, at.y() - size), QPointF(x, at.y() + size));
        for (double y = at.y() - size; y < at.y() + size; y += size / 3)
            p.drawLine(QPointF(x, y), QPointF(left ? x - size / 3 : x + size / 3, y + size / 3));
    } else {
        // A pin is drawn as a triangle whose apex sits on the beam axis.
        QPolygonF tri;
        tri << at << QPointF(at.x() - size * 0.6, at.y() + size) << QPointF(at.x() + size * 0.6, at.y() + size);
        p.drawPolygon(tri);
    }
    p.restore();
}

void diagramPanel(QPainter &p, const QRectF &box, Support support, Loading loading, bool moment, double pixels)
{
    // f, below, captures curve by reference; curve lives until the function returns, so f stays
    // valid for every use here.
    const Curve curve = curveOf(support, loading);
    // Drawn upwards positive; moments on the tension side, sagging below the axis.
    const std::function<double(double)> f = moment ? std::function<double(double)>([&](double x) { return -curve.m(x); })
                                                   : curve.q;
    // Both extremes start at 0, which keeps the zero axis inside the plotted range even when the
    // curve has a single sign; 101 samples cover x = 0..1.
    double top = 0, bottom = 0;
    for (int i = 0; i <= 100; ++i) {
        top = std::max(top, f(i / 100.0));
        bottom = std::min(bottom, f(i / 100.0));
    }
    // The floor prevents a division by zero for a flat curve.
    const double span = std::max(1e-9, top - bottom);
    // The insets leave 1.5 text sizes on each side and 1.8 at the top and bottom for labels.
    const QRectF plot(box.left() + pixels * 1.5, box.top() + pixels * 1.8, box.width() - pixels * 3,
                      box.height() - pixels * 3.6);
    // The axis lies top/span of the way down: with top 0.1 and bottom -0.15 the span is 0.25, so
    // the axis sits 40% down the plot.
    const double baseY = plot.top() + plot.height() * top / span;
    const auto yOf = [&](double v) { return baseY - (v / span) * plot.height(); };

    p.save();
    const double line = std::max(1.0, pixels / 10);
    p.setPen(QPen(Qt::black, line));
    p.drawLine(QPointF(plot.left(), baseY), QPointF(plot.right(), baseY));
    // The left support is fixed for every support but Simple. The right one is fixed only for
    // Fixed, a pin for Simple and FixedPin, and absent for a cantilever.
    const bool leftFixed = support != Support::Simple;
    const bool rightFixed = support == Support::Fixed;
    supportMark(p, QPointF(plot.left(), baseY), leftFixed, true, pixels * 0.8);
    if (support != Support::Cantilever)
        supportMark(p, QPointF(plot.right(), baseY), rightFixed, false, pixels * 0.8);

    // The path starts and ends on the axis, so its fill closes against the axis.
    QPainterPath path(QPointF(plot.left(), baseY));
    for (int i = 0; i <= 100; ++i) {
        const double x = i / 100.0;
        path.lineTo(plot.left() + x * plot.width(), yOf(f(x)));
    }
    path.lineTo(plot.right(), baseY);
    p.setBrush(QColor(215, 228, 245));
    p.setPen(QPen(QColor(30, 70, 140), line * 1.5));
    p.drawPath(path);

    // The opening, a red dot on the diagram.
    const double xh = 0.28;
    // The opening always sits at 0.28 of the span, with a dashed drop line to the axis.
    const QPointF hole(plot.left() + xh * plot.width(), yOf(f(xh)));
    p.setPen(QPen(Qt::red, line));
    p.setBrush(Qt::red);
    p.drawEllipse(hole, pixels * 0.25, pixels * 0.25);
    p.setPen(QPen(Qt::red, line, Qt::DashLine));
    p.drawLine(QPointF(hole.x(), baseY), hole);
    // The caption sits near the top, 3.2 text sizes right of the hole, with an arrowed leader from
    // just left of it to the dot.
    const QPointF tag(hole.x() + pixels * 3.2, box.top() + pixels * 0.9);
    p.setPen(QPen(Qt::red, line));
    p.drawLine(tag + QPointF(-pixels * 2.2, pixels * 0.4), hole);
    arrowHead(p, hole, tag + QPointF(-pixels * 2.2, pixels * 0.4), pixels * 0.4);
    p.setPen(Qt::red);
    label(p, tag, moment ? q("曲げ応力") : q("せん断応力"), pixels * 0.8, Qt::AlignLeft);
    p.setPen(Qt::black);
    // Only the Long loading labels the hole position under the panel.
    if (loading == Loading::Long)
        label(p, QPointF(hole.x(), box.bottom() - pixels * 0.6), q("孔位置"), pixels * 0.8);
    // Ultimate moment panels also mark x = 0.72 with a dotted line, dimension X1 from the left end
    // to it and tag the moment there.
    if (loading == Loading::Ultimate && moment) {
        const double x1 = plot.left() + 0.72 * plot.width();
        p.setPen(QPen(Qt::black, line, Qt::DotLine));
        p.drawLine(QPointF(x1, baseY), QPointF(x1, yOf(f(0.72))));
        dimension(p, QPointF(plot.left(), box.bottom() - pixels * 0.9), QPointF(x1, box.bottom() - pixels * 0.9),
                  q("X_{1}"), pixels * 0.8);
        symbol(p, QPointF(x1 + pixels, yOf(f(0.72)) + pixels * 0.6), q("M"), pixels * 0.8);
    }
    p.setPen(Qt::black);
    // The panel title goes at the top left, at full text size.
    label(p, QPointF(box.left() + pixels * 1.2, box.top() + pixels * 0.9), moment ? q("M図") : q("Q図"), pixels,
          Qt::AlignLeft);
    p.restore();
}

// --- drafts --------------------------------------------------------------------------

void hatchRect(QPainter &p, const QRectF &r)
{
    p.save();
    // Hatched with Qt's diagonal pattern in grey; the outline uses the caller's pen.
    p.setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
    p.drawRect(r);
    p.restore();
}

// A ring in section at the web: the two halves of its profile about the hole.
void ringProfile(QPainter &p, QPointF centre, double hole, double outer, double thick, double flange, bool secondLine)
{
    // side -1 draws the half above the centre and +1 the half below, because y grows downward.
    for (const int side : {-1, 1}) {
        QPolygonF shape;
        const double inner = centre.y() + side * hole / 2;
        const double out = centre.y() + side * outer / 2;
        // A second-line ring is a plain bar of width thick from the hole edge to the outer edge.
        if (secondLine) {
            shape << QPointF(centre.x() - thick / 2, inner) << QPointF(centre.x() + thick / 2, inner)
                  << QPointF(centre.x() + thick / 2, out) << QPointF(centre.x() - thick / 2, out);
        } else {
            // Otherwise a neck of width thick runs flange deep from the hole edge, and then the
            // profile takes width flange out to the outer edge.
            shape << QPointF(centre.x() - thick / 2, inner) << QPointF(centre.x() + thick / 2, inner)
                  << QPointF(centre.x() + thick / 2, inner + side * flange)
                  << QPointF(centre.x() + flange / 2, inner + side * flange)
                  << QPointF(centre.x() + flange / 2, out) << QPointF(centre.x() - flange / 2, out)
                  << QPointF(centre.x() - flange / 2, inner + side * flange)
                  << QPointF(centre.x() - thick / 2, inner + side * flange);
        }
        p.save();
        p.setBrush(QColor(200, 200, 200));
        p.drawPolygon(shape);
        p.restore();
    }
}

void ringDrawing(QPainter &p, int w, int h, Draft draft, double size)
{
    // Second-line rings have no flange and get a w2 width. First-generation rings add a front
    // view, move the section to 0.64 of the width and scale text to 0.75. The other drafts draw
    // the section alone.
    const bool second = draft == Draft::RingSecondLine;
    const bool front = draft == Draft::RingFirstGeneration;
    const double px = front ? size * 0.75 : size;
    const double sectionX = front ? w * 0.64 : w * 0.5;
    // The lower tenth stays free for the caption printed over it.
    const QPointF c(sectionX, h * 0.44);
    // Hole and outer diameters are 0.38 and 0.64 of the height.
    const double hole = h * 0.38, outer = h * 0.64;
    const double thick = second ? w * 0.05 : w * 0.07, flange = second ? 0 : w * 0.025;
    p.setPen(QPen(Qt::black, px / 8));
    // flange is doubled here, so the profile's neck depth and wide width are both w*0.05.
    ringProfile(p, c, hole, outer, thick, flange * 2, second);
    p.setPen(QPen(Qt::black, px / 12, Qt::DashDotLine));
    p.drawLine(QPointF(c.x() - thick * 2, c.y()), QPointF(c.x() + thick * 2, c.y()));
    // The diameter dimensions stand to the right of the section, and their -2.6 px offset puts
    // each symbol on the right of its line.
    const double dx = c.x() + thick * 1.6;
    dimension(p, QPointF(dx, c.y() - hole / 2), QPointF(dx, c.y() + hole / 2), q("d"), px, -px * 2.6);
    dimension(p, QPointF(dx + px * 2.4, c.y() - outer / 2), QPointF(dx + px * 2.4, c.y() + outer / 2),
              second ? q("d_{3}") : q("d_{3}"), px, -px * 2.6);
    if (!second) {
        // Flanged rings add d2, d1 and the two plate widths, to the left of, above and below the
        // section.
        const double mx = c.x() - thick * 1.6;
        dimension(p, QPointF(mx, c.y() - outer / 2 + px), QPointF(mx, c.y() + outer / 2 - px), q("d_{2}"), px);
        dimension(p, QPointF(mx - px * 2.4, c.y() - hole / 2 - flange * 2), QPointF(mx - px * 2.4, c.y() + hole / 2 + flange * 2),
                  q("d_{1}"), px);
        dimension(p, QPointF(c.x() - thick / 2, c.y() - outer / 2 - px), QPointF(c.x() + thick / 2, c.y() - outer / 2 - px),
                  q("b_{s}"), px * 0.9);
        dimension(p, QPointF(c.x() - flange, c.y() + outer / 2 + px), QPointF(c.x() + flange, c.y() + outer / 2 + px),
                  q("b_{sf}"), px * 0.9, -px * 1.6);
    } else {
        dimension(p, QPointF(c.x() - thick / 2, c.y() - outer / 2 - px), QPointF(c.x() + thick / 2, c.y() - outer / 2 - px),
                  q("w_{2}"), px * 0.9);
    }
    if (front) {
        // The front view a little smaller, clear of the section's dimensions.
        const QPointF f(w * 0.2, h * 0.44);
        // The front view is drawn at 0.8 scale: the outer disc, a white disc out to the flange
        // radius, then the hole circle.
        const double k = 0.8;
        p.setPen(QPen(Qt::black, px / 8));
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(f, k * outer / 2, k * outer / 2);
        p.setBrush(Qt::white);
        p.drawEllipse(f, k * (hole / 2 + flange * 2), k * (hole / 2 + flange * 2));
        p.drawEllipse(f, k * hole / 2, k * hole / 2);
        p.setPen(QPen(Qt::black, px / 12, Qt::DashDotLine));
        p.drawLine(QPointF(f.x() - k * outer / 2 - px, f.y()), QPointF(f.x() + k * outer / 2 + px, f.y()));
        p.drawLine(QPointF(f.x(), f.y() - k * outer / 2 - px), QPointF(f.x(), f.y() + k * outer / 2 + px));
        dimension(p, QPointF(f.x() + k * (hole / 2 + flange * 2), f.y() + k * outer / 2 + px),
                  QPointF(f.x() + k * outer / 2, f.y() + k * outer / 2 + px), q("h_{1}"), px * 0.9, -px * 1.6);
        p.setPen(Qt::black);
        // Captions are placed only in this layout, low in the picture under each view.
        label(p, QPointF(f.x(), h - px * 0.8), q("正面図"), px);
        label(p, QPointF(c.x(), h - px * 0.8), q("断面図"), px);
    }
}

void spStick(QPainter &p, int w, int h, double px)
{
    // The plate spans 76% of the width, from 38% to 60% of the height.
    const QRectF bar(w * 0.12, h * 0.38, w * 0.76, h * 0.22);
    p.setPen(QPen(Qt::black, px / 8));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(bar);
    p.setBrush(Qt::NoBrush);
    // The weld along its foot.
    p.setPen(QPen(Qt::black, px / 10));
    // Weld ticks run every 0.8 text sizes along the bottom edge.
    for (double x = bar.left(); x < bar.right(); x += px * 0.8)
        p.drawLine(QPointF(x, bar.bottom()), QPointF(x + px * 0.4, bar.bottom() + px * 0.5));
    dimension(p, QPointF(bar.left(), bar.top() - px * 1.2), QPointF(bar.right(), bar.top() - px * 1.2), q("L_{sp}"), px);
    dimension(p, QPointF(bar.right() + px * 1.5, bar.top()), QPointF(bar.right() + px * 1.5, bar.bottom()), q("S"), px,
              -px * 3);
    dimension(p, QPointF(bar.left() - px * 1.5, bar.bottom()), QPointF(bar.left() - px * 1.5, bar.bottom() + px * 0.5 + px),
              q("a_{1}"), px);
}

void beamSection(QPainter &p, int w, int h, Draft draft, double px)
{
    // The I-section fills 30%–78% of the width and 10%–90% of the height; the flange and web
    // thicknesses are fixed fractions as well.
    const double left = w * 0.3, right = w * 0.78, top = h * 0.1, bottom = h * 0.9;
    const double tf = h * 0.045, tw = w * 0.04;
    const double cx = (left + right) / 2;
    p.setPen(QPen(Qt::black, px / 8));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(left, top, right - left, tf));
    p.drawRect(QRectF(left, bottom - tf, right - left, tf));
    p.drawRect(QRectF(cx - tw / 2, top + tf, tw, bottom - top - 2 * tf));
    // The ring across the web at the hole.
    const QPointF hole(cx, (top + bottom) / 2 + h * 0.05);
    // The hole centre sits 5% of the height below mid-depth.
    const double outer = h * 0.34, thick = w * 0.16;
    p.setBrush(QColor(170, 170, 170));
    const bool second = draft == Draft::BeamSectionSecondLine;
    for (const int side : {-1, 1}) {
        // The ring plates take 0.32 to 0.5 of the outer size on each side of the hole.
        const double y1 = hole.y() + side * outer * 0.32, y2 = hole.y() + side * outer / 2;
        p.drawRect(QRectF(QPointF(cx - thick / 2, std::min(y1, y2)), QPointF(cx + thick / 2, std::max(y1, y2))));
    }
    // Only BeamSection adds the darker plates further out, at 0.62; the other beam sections keep
    // just the plates above.
    if (draft == Draft::BeamSection) {
        p.setBrush(QColor(120, 120, 120));
        for (const int side : {-1, 1})
            p.drawRect(QRectF(cx - thick * 0.35, hole.y() + side * outer * 0.62 - tf / 2, thick * 0.7, tf));
    }
    p.setPen(QPen(Qt::black, px / 12, Qt::DashDotLine));
    p.drawLine(QPointF(cx - thick, hole.y()), QPointF(cx + thick, hole.y()));
    dimension(p, QPointF(left, top - px * 0.9), QPointF(right, top - px * 0.9), q("B"), px * 0.9, -px * 0.2);
    dimension(p, QPointF(left - px * 2.2, top), QPointF(left - px * 2.2, bottom), q("D"), px);
    dimension(p, QPointF(left - px * 0.6, top + tf), QPointF(left - px * 0.6, bottom - tf), q("h"), px * 0.9);
    dimension(p, QPointF(right + px * 0.8, top), QPointF(right + px * 0.8, top + tf), q("t_{f}"), px * 0.8, -px * 2.8);
    dimension(p, QPointF(cx - tw / 2, bottom - tf - px * 1.2), QPointF(cx + tw / 2, bottom - tf - px * 1.2), q("t_{w}"),
              px * 0.8, -px * 2.2);
    // The second-line variant dimensions j from the top flange to the ring's upper edge and marks
    // r.
    if (second) {
        dimension(p, QPointF(right + px * 0.8, top + tf), QPointF(right + px * 0.8, hole.y() - outer / 2), q("j"), px * 0.9,
                  -px * 2.8);
        symbol(p, QPointF(cx + tw * 1.6, top + tf + px * 0.8), q("r"), px * 0.8);
    }
}

void elevation(QPainter &p, int w, int h, bool cantilever, double px)
{
    const double top = h * 0.3, bottom = h * 0.62;
    const double colW = w * 0.04;
    // A cantilever runs to 88% of the width with no right column; otherwise the beam ends at the
    // right column's face.
    const double left = w * 0.08, right = cantilever ? w * 0.88 : w * 0.92 - colW;
    p.setPen(QPen(Qt::black, px / 8));
    hatchRect(p, QRectF(left - colW, h * 0.08, colW, h * 0.8));
    if (!cantilever)
        hatchRect(p, QRectF(right, h * 0.08, colW, h * 0.8));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.setBrush(Qt::NoBrush);
    // The joint at Lt from the end.
    const double joint = left + (right - left) * 0.16;
    p.setPen(QPen(Qt::black, px / 10, Qt::DashLine));
    p.drawLine(QPointF(joint, top - px * 0.5), QPointF(joint, bottom + px * 0.5));
    if (!cantilever) {
        const double joint2 = right - (right - left) * 0.16;
        p.drawLine(QPointF(joint2, top - px * 0.5), QPointF(joint2, bottom + px * 0.5));
    }
    // The opening with its ring.
    const QPointF hole(left + (right - left) * 0.34, (top + bottom) / 2 + (bottom - top) * 0.06);
    // The hole radius is 0.22 of the beam depth, and the ring is a blue circle 1.35 times larger.
    const double r = (bottom - top) * 0.22;
    p.setPen(QPen(QColor(30, 70, 140), px * 0.45));
    p.drawEllipse(hole, r * 1.35, r * 1.35);
    p.setPen(QPen(Qt::black, px / 8));
    p.setBrush(Qt::white);
    p.drawEllipse(hole, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, px / 12, Qt::DashDotLine));
    // The centre line reaches below the beam to meet the Lh dimension.
    p.drawLine(QPointF(hole.x(), top - px * 1.5), QPointF(hole.x(), bottom + px * 3.2));
    dimension(p, QPointF(hole.x() - r, hole.y()), QPointF(hole.x() + r, hole.y()), q("d"), px * 0.8, -px * 0.1);
    dimension(p, QPointF(hole.x() + r * 2.2, top), QPointF(hole.x() + r * 2.2, hole.y()), q("E"), px * 0.9, -px * 2.6);
    // Lt and Lh stack below the beam, and Lo runs above it.
    dimension(p, QPointF(left, bottom + px * 1.4), QPointF(joint, bottom + px * 1.4), q("L_{t}"), px * 0.9);
    dimension(p, QPointF(left, bottom + px * 3.0), QPointF(hole.x(), bottom + px * 3.0), q("L_{h}"), px * 0.9);
    dimension(p, QPointF(left, top - px * 1.8), QPointF(right, top - px * 1.8), q("L_{o}"), px);
}

} // namespace

QImage StressDiagrams(int width, int height, Support support, Loading loading)
{
    QImage image = print::BlankPicture(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Text size is a ninth of the height, at least 10 pixels; the panels split the width with one
    // text size of gap between them.
    const double px = std::max(10.0, height / 9.0);
    const double half = width / 2.0;
    diagramPanel(p, QRectF(0, 0, half - px * 0.5, height), support, loading, true, px);
    diagramPanel(p, QRectF(half + px * 0.5, 0, half - px * 0.5, height), support, loading, false, px);
    return image;
}

QImage DraftDrawing(int width, int height, Draft draft)
{
    QImage image = print::BlankPicture(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Text size is a sixteenth of the shorter side, at least 12 pixels.
    const double px = std::max(12.0, std::min(width, height) / 16.0);
    // RingAB and RingSection fall through to the plain section layout of ringDrawing.
    switch (draft) {
    case Draft::RingFirstGeneration:
    case Draft::RingAB:
    case Draft::RingSection:
    case Draft::RingSecondLine:
        ringDrawing(p, width, height, draft, px);
        break;
    case Draft::SPStick:
        spStick(p, width, height, px);
        break;
    case Draft::BeamSection:
    case Draft::BeamSectionPlain:
    case Draft::BeamSectionSecondLine:
        beamSection(p, width, height, draft, px);
        break;
    case Draft::ElevationBothEnds:
    case Draft::ElevationCantilever:
        elevation(p, width, height, draft == Draft::ElevationCantilever, px);
        break;
    }
    return image;
}

} // namespace modPrint::drawings
