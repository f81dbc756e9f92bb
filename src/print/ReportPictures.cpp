/*
 * Draws the reports' fixed figures on demand from a table of names, each tied to a drawing family
 * and the title and subtitle that family uses. ReportPicture looks a name up in a cache guarded by
 * one mutex, and on a miss finds the table entry and passes it to draw, which picks the drawing
 * routine by family. The result is kept until DropUnusedReportPictures finds that no page copy
 * shares it. Sizes are chosen so that each figure's pixels map evenly onto the twip box the
 * reports give it.
 */
#include "print/ReportPictures.h"

#include "core/Text.h"
#include "print/FormulaText.h"
#include "print/PrintSurface.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QLineF>

#include <cmath>

namespace print {

namespace {

// Picks the drawing routine in draw. The four check families differ only in whether the box is
// ticked and whether it is drawn in white or black ink.
enum class Family { CheckOn, CheckOff, CheckOnWhite, CheckOffWhite, Cover, Overview, Appendix, Zones, Heading, Formula };

// One figure of the table. For Heading entries the subtitle is a kind tag ("joint", "cantilever",
// "src") that headingFigure branches on, not printed text. For Formula entries a title of "大梁"
// selects the three-case sheet.
struct Entry
{
    const char *name;
    Family family;
    const char *title;    // the heading printed on the figure
    const char *subtitle; // the edition or variant it belongs to
};

// Names as the writers ask for them.
const Entry kEntries[] = {
    {"picCheck_ON", Family::CheckOn, "", ""},
    {"picCheck_OFF", Family::CheckOff, "", ""},
    {"picCheck_ON_White", Family::CheckOnWhite, "", ""},
    {"picCheck_OFF_White", Family::CheckOffWhite, "", ""},
    {"pic表紙", Family::Cover, "梁貫通孔補強リング　検討書", "ベルコール"},
    {"pic表紙_14", Family::Cover, "梁貫通孔補強リング　検討書", "ベルコールⅢ"},
    {"pic表紙_サルドーラ", Family::Cover, "梁貫通孔補強リング　検討書", "サルドーラ"},
    {"pic検討概要", Family::Overview, "検討概要", "データベース形式2"},
    {"pic検討概要_13", Family::Overview, "検討概要", "ベルコール"},
    {"pic検討概要_14", Family::Overview, "検討概要", "ベルコールⅢ"},
    {"pic検討概要_20170915", Family::Overview, "検討概要", "ベルコールⅢ 2017"},
    {"pic検討概要_20231114_ベルコール_318パーセント拡大", Family::Overview, "検討概要 (1/2)", "ベルコールⅢ"},
    {"pic検討概要_20231114_02_ベルコール_318パーセント拡大", Family::Overview, "検討概要 (2/2)", "ベルコールⅢ"},
    {"pic検討概要_20231114_01_サルドーラ_318パーセント拡大", Family::Overview, "検討概要 (1/2)", "サルドーラ"},
    {"pic検討概要_20231114_02_サルドーラ_318パーセント拡大", Family::Overview, "検討概要 (2/2)", "サルドーラ"},
    {"pic検討概要_20231114_01_サルドーラベルコール_318パーセント拡大", Family::Overview, "検討概要 (1/2)",
     "サルドーラ・ベルコール"},
    {"pic検討概要_20231114_02_サルドーラベルコール_318パーセント拡大", Family::Overview, "検討概要 (2/2)",
     "サルドーラ・ベルコール"},
    {"pic検討概要_20210322_サルドーラベルコール_318パーセント拡大", Family::Overview, "検討概要",
     "サルドーラ・ベルコール"},
    {"pic検討概要_20201229_P_318パーセント拡大", Family::Overview, "検討概要", "Pタイプ"},
    {"pic検討概要_20190913_02_318パーセント拡大", Family::Overview, "検討概要 (2/2)", ""},
    {"picS造別紙3_20170915", Family::Appendix, "別紙　S造梁の貫通孔補強", "標準条件"},
    {"picS造別紙3_20230522_01", Family::Appendix, "別紙　S造梁の貫通孔補強", "ピッチ指定"},
    {"picS造別紙3_20230522_02", Family::Appendix, "別紙　S造梁の貫通孔補強", "塑性化領域指定"},
    {"picS造別紙3_20230522_12", Family::Appendix, "別紙　S造梁の貫通孔補強", "ピッチ・塑性化領域指定"},
    {"picS造別紙3", Family::Appendix, "別紙　S造梁の貫通孔補強", ""},
    {"picS造別紙", Family::Appendix, "別紙　S造梁の貫通孔補強", ""},
    {"picS造別紙2", Family::Appendix, "別紙　S造梁の貫通孔補強", ""},
    {"picS造別紙3_20151224", Family::Appendix, "別紙　S造梁の貫通孔補強", ""},
    {"picSRC造別紙", Family::Appendix, "別紙　SRC造梁の貫通孔補強", ""},
    {"picSRC造別紙_20170915", Family::Appendix, "別紙　SRC造梁の貫通孔補強", ""},
    {"picSRC造別紙_20171006_16", Family::Appendix, "別紙　SRC造梁の貫通孔補強", ""},
    {"picZNT適用範囲_色有文字有_20201229", Family::Zones, "P・S・Rタイプの適用範囲", "標準条件"},
    {"picZNT適用範囲_色有文字有_20230522_01", Family::Zones, "P・S・Rタイプの適用範囲", "ピッチ指定"},
    {"picZNT適用範囲_色有文字有_20230522_02", Family::Zones, "P・S・Rタイプの適用範囲", "塑性化領域指定"},
    {"picZNT適用範囲_色有文字有_20230522_12", Family::Zones, "P・S・Rタイプの適用範囲", "ピッチ・塑性化領域指定"},
    {"pic継手あり別紙", Family::Zones, "設置可否ゾーン　継手あり", ""},
    {"pic継手なし別紙", Family::Zones, "設置可否ゾーン　継手なし", ""},
    {"pic継手あり別紙_14", Family::Zones, "設置可否ゾーン　継手あり", "ベルコールⅢ"},
    {"pic継手なし別紙_14", Family::Zones, "設置可否ゾーン　継手なし", "ベルコールⅢ"},
    {"pic継手あり別紙_15", Family::Zones, "設置可否ゾーン　継手あり", ""},
    {"pic継手なし別紙_15", Family::Zones, "設置可否ゾーン　継手なし", ""},
    {"pic継手あり別紙SRC_14", Family::Zones, "設置可否ゾーン　継手あり", "SRC造"},
    {"pic継手なし別紙SRC_14", Family::Zones, "設置可否ゾーン　継手なし", "SRC造"},
    {"pic選定表S", Family::Heading, "S造 大梁", "joint"},
    {"pic選定表S_Kata", Family::Heading, "S造 片持梁", "cantilever"},
    {"pic選定表SRC", Family::Heading, "SRC造 梁", "src"},
    {"pic選定表S小梁", Family::Heading, "S造 小梁", ""},
    {"pic耐力図判定式大梁", Family::Formula, "大梁", ""},
    {"pic耐力図判定式小梁", Family::Formula, "小梁", ""},
};

using core::q;

// Sizes are given in pixels, not points, so text scales with the picture's pixel grid whatever
// resolution the image carries.
QFont font(const char *family, int pixels, bool bold = false)
{
    QFont f(PlatformFont(q(family)));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QImage checkBox(bool ticked, bool white)
{
    // 200 twips square on the page: 60 dots at 432 dpi.
    QImage image = BlankPicture(60, 60);
    // 432 dpi is 432 / 0.0254 ≈ 17008 dots per metre. Placed at its own size, the 60-dot image
    // then measures 60 / 432 inch, which is 200 twips.
    image.setDotsPerMeterX(17008);
    image.setDotsPerMeterY(17008);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = white ? Qt::white : Qt::black;
    p.setPen(QPen(ink, 4));
    // The 6 px margin keeps the 4 px frame pen inside the 60 px image.
    p.drawRect(QRectF(6, 6, 48, 48));
    if (ticked) {
        p.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(15, 31), QPointF(26, 43), QPointF(46, 16)});
    }
    return image;
}

// A 1627 × 192 banner: a pale fill, a dark 24 px bar on the left edge, the title in the band down
// to y 120 and the subtitle from y 112.
QImage cover(const Entry &e)
{
    QImage image = BlankPicture(1627, 192);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 1627, 192), QColor(230, 238, 248));
    p.fillRect(QRect(0, 0, 24, 192), QColor(30, 70, 140));
    p.setPen(QColor(30, 70, 140));
    p.setFont(font("ＭＳ ゴシック", 64, true));
    p.drawText(QRect(60, 10, 1540, 110), Qt::AlignVCenter | Qt::AlignLeft, q(e.title));
    p.setFont(font("ＭＳ ゴシック", 36));
    p.drawText(QRect(60, 112, 1540, 70), Qt::AlignVCenter | Qt::AlignLeft, q(e.subtitle));
    return image;
}

// An H beam in elevation with two reinforced round openings.
void beamElevation(QPainter &p, const QRectF &box)
{
    // Each flange is 8% of the box height and the hole radius is 20%. For a 420 px box that gives
    // 33.6 px flanges, an 84 px hole and a 113.4 px ring. The holes sit at 30% and 65% of the
    // width, and their centre lines run 20 px past the box at top and bottom.
    const double flange = box.height() * 0.08;
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(box.left(), box.top(), box.width(), flange));
    p.drawRect(QRectF(box.left(), box.bottom() - flange, box.width(), flange));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(box.left(), box.top()), QPointF(box.left(), box.bottom()));
    p.drawLine(QPointF(box.right(), box.top()), QPointF(box.right(), box.bottom()));
    const double r = box.height() * 0.2;
    for (double x : {box.left() + box.width() * 0.3, box.left() + box.width() * 0.65}) {
        const QPointF c(x, box.center().y());
        p.setPen(QPen(QColor(30, 70, 140), 10));
        p.drawEllipse(c, r * 1.35, r * 1.35);
        p.setPen(QPen(Qt::black, 3));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
        p.drawLine(QPointF(x, box.top() - 20), QPointF(x, box.bottom() + 20));
    }
}

// Title and subtitle share the band from y 50 to 130, aligned left and right, with a rule at y 140
// under both. Body text therefore starts lower, at y 180 in the overview.
void heading(QPainter &p, const Entry &e, int width)
{
    p.setPen(Qt::black);
    p.setFont(font("ＭＳ ゴシック", 56, true));
    p.drawText(QRect(60, 50, width - 120, 80), Qt::AlignLeft | Qt::AlignVCenter, q(e.title));
    p.setFont(font("ＭＳ ゴシック", 30));
    p.drawText(QRect(60, 50, width - 120, 80), Qt::AlignRight | Qt::AlignVCenter, q(e.subtitle));
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(60, 140, width - 60, 140);
}

// Each entry takes a fixed 50 px step and is not wrapped. An empty QString still takes its step,
// which leaves a blank line between sections.
void paragraphs(QPainter &p, const QStringList &lines, int top, int width)
{
    p.setFont(font("ＭＳ 明朝", 30));
    int y = top;
    for (const QString &line : lines) {
        p.drawText(QRect(80, y, width - 160, 44), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 50;
    }
}

QImage overview(const Entry &e)
{
    // 11160 / 1395 and 15440 / 1930 are both 8 twips per pixel, which is 180 dpi either way, so
    // the page is not distorted.
    const int w = 1395, h = 1930; // the page box, 11160 × 15440 twips
    QImage image = BlankPicture(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    heading(p, e, w);
    paragraphs(p,
               {q("１．検討の目的"),
                q("　梁ウェブの円形貫通孔をリングで補強したＨ形鋼梁について、孔位置に生じる"),
                q("　設計応力と補強後の耐力とを比較し、補強リングの適否を判定する。"), QString(),
                q("２．検討の手順"), q("　(1) 梁の荷重条件と支持条件から孔位置の曲げモーメントとせん断力を求める。"),
                q("　(2) 孔径・梁断面・リング形状から有孔梁の許容耐力と終局耐力を求める。"),
                q("　(3) 長期・短期・終局の各状態で応力が耐力以下であることを確かめる。"),
                q("　(4) 孔の位置・高さ・ピッチが適用範囲にあることを確かめる。")},
               180, w);
    // The first block of nine lines runs from y 180 to 630. The figure sits from y 800 to 1220,
    // its caption at 1300, and the judgement text from 1420.
    beamElevation(p, QRectF(120, 800, w - 240, 420));
    p.setFont(font("ＭＳ 明朝", 30));
    p.drawText(QRect(80, 1300, w - 160, 44), Qt::AlignCenter, q("図　補強リングを設けた梁の立面"));
    paragraphs(p,
               {q("３．判定"), q("　M / Ma ≦ 1.0　かつ　Q / Qa ≦ 1.0 のとき OK とする。"),
                q("　いずれかを満たさない場合は NG とし、解消案を示す。")},
               1420, w);
    return image;
}

QImage appendix(const Entry &e)
{
    const int w = 1250, h = 900;
    QImage image = BlankPicture(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    heading(p, e, w);
    beamElevation(p, QRectF(100, 220, w - 200, 320));
    paragraphs(p,
               {q("・孔径は梁せいの 1/2 以下、かつ設計条件の最大孔径以下とする。"),
                q("・隣接する孔の中心間隔は設計条件の最小ピッチ以上とする。"),
                q("・塑性化領域に設ける孔は設計条件の部材種別制限に従う。")},
               640, w);
    return image;
}

QImage zones(const Entry &e)
{
    // The five band widths add up to 1.0, so the last band ends on the beam's right edge. The
    // colours are symmetric about the middle band.
    const int w = 1250, h = 420;
    QImage image = BlankPicture(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    heading(p, e, w);
    const QRectF beam(100, 200, w - 200, 160);
    const QColor colours[] = {QColor(255, 200, 200), QColor(255, 240, 170), QColor(200, 235, 200),
                              QColor(255, 240, 170), QColor(255, 200, 200)};
    const double parts[] = {0.1, 0.15, 0.5, 0.15, 0.1};
    double x = beam.left();
    for (int i = 0; i < 5; ++i) {
        const double width = beam.width() * parts[i];
        p.fillRect(QRectF(x, beam.top(), width, beam.height()), colours[i]);
        x += width;
    }
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(beam);
    p.setFont(font("ＭＳ ゴシック", 28));
    p.drawText(beam, Qt::AlignCenter, q("設置可能範囲"));
    return image;
}

// The heading figures of the batch table's groups: a beam in elevation with
// its dimension lines, drawn for the 4110 × 1560 twips box they fill (one
// pixel of the 600 × 228 figure is 6.85 twips each way, so a ring stays
// round). The page writes the dimension names (Lo, Lh, E, d, Lt, ed, ...) at
// fixed places of the box; the drawing leaves those places free, puts its
// lines beside them, and its caption in the bottom right corner, inside the
// frame. The cantilever gets no names from the page and carries its own.
void arrowHead(QPainter &p, QPointF tip, QPointF from)
{
    // back points from the tip toward the line's other end, and the two 6 px strokes lie 0.4 rad
    // either side of it.
    const QLineF back(tip, from);
    const double a = std::atan2(back.dy(), back.dx());
    const double s = 6, w = 0.4;
    p.drawLine(tip, tip + QPointF(s * std::cos(a + w), s * std::sin(a + w)));
    p.drawLine(tip, tip + QPointF(s * std::cos(a - w), s * std::sin(a - w)));
}

void dimension(QPainter &p, QPointF a, QPointF b)
{
    // Arrowheads at both ends, each pointing outward from the line.
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// An H beam from x1 to x2 between its flanges' outer faces top and bottom.
void hBeam(QPainter &p, double x1, double x2, double top, double bottom)
{
    // Only the two 8 px flanges are drawn; the web is left open, so openings and dimension lines
    // show on white.
    const double flange = 8;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(x1, top, x2 - x1, flange));
    p.drawRect(QRectF(x1, bottom - flange, x2 - x1, flange));
    p.setBrush(Qt::NoBrush);
}

void column(QPainter &p, double x, double bottom)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    // The column always starts at y 64, so it rises above the beam's top flange in both beam
    // layouts.
    p.drawRect(QRectF(x, 64, 24, bottom - 64));
    p.setBrush(Qt::NoBrush);
}

// A reinforced opening: the hole and its ring.
void opening(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(30, 70, 140), 6));
    // The ring is drawn 7 px outside the hole with a 6 px pen, so it stays clear of the 1.5 px
    // hole outline.
    p.drawEllipse(c, r + 7, r + 7);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(c, r, r);
}

void centreLine(QPainter &p, double x, double y1, double y2)
{
    p.setPen(QPen(Qt::black, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
}

// An opening in a beam between x 40 and 560 with the lines of its names:
// Lo over the span at loY, Lh from the start to the opening at lhY, E at x eX
// from the top of the steel to the opening's centre.
void placedOpening(QPainter &p, QPointF hole, double radius, double loY, double lhY, double eX, double steelTop,
                   double centreLineEnd)
{
    opening(p, hole, radius);
    // The centre line starts 2 px above the Lh line, so it meets the end of that dimension.
    centreLine(p, hole.x(), lhY - 2, centreLineEnd);
    p.setPen(QPen(Qt::black, 1));
    dimension(p, QPointF(40, loY), QPointF(560, loY));
    dimension(p, QPointF(40, lhY), QPointF(hole.x(), lhY));
    dimension(p, QPointF(eX, steelTop), QPointF(eX, hole.y()));
}

void caption(QPainter &p, double left, const QString &text)
{
    p.setPen(Qt::black);
    p.setFont(font("ＭＳ ゴシック", 20, true));
    // The caption's box ends at x 592, 8 px inside the 600 px width, in the band from y 200 to
    // 226.
    p.drawText(QRectF(left, 200, 592 - left, 26), Qt::AlignRight | Qt::AlignVCenter, text);
}

QImage headingFigure(const Entry &e)
{
    QImage image = BlankPicture(1200, 456);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With the scale of 2, all following coordinates are in the 600 × 228 grid, drawn at double
    // resolution.
    p.scale(2, 2);
    const QString kind = q(e.subtitle);
    const QPen thin(Qt::black, 1);

    // The cantilever branch returns early and writes Lo and Lh itself, because the page gives it
    // no names.
    if (kind == q("cantilever")) {
        // Fixed in the column at the left, free at the right; its own names.
        column(p, 16, 200);
        hBeam(p, 40, 470, 82, 182);
        const QPointF hole(150, 132);
        opening(p, hole, 20);
        centreLine(p, 150, 48, 190);
        p.setPen(thin);
        dimension(p, QPointF(40, 30), QPointF(470, 30));
        dimension(p, QPointF(40, 56), QPointF(150, 56));
        p.setPen(Qt::black);
        p.setFont(font("ＭＳ 明朝", 16));
        p.drawText(QRectF(230, 8, 60, 20), Qt::AlignCenter, q("Lo"));
        p.drawText(QRectF(65, 34, 60, 20), Qt::AlignCenter, q("Lh"));
        caption(p, 300, q(e.title));
        return image;
    }
    if (kind == q("src")) {
        // The concrete round the steel H, the hole through both.
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(242, 242, 242));
        // Above the legend line the page writes along the bottom (y 204 on).
        p.drawRect(QRectF(40, 62, 360, 138));
        p.setBrush(Qt::NoBrush);
        hBeam(p, 40, 400, 78, 170);
        // Lo's and Lh's names above their lines, E's right of its line.
        placedOpening(p, QPointF(175, 124), 17, 29, 58, 222, 78, 150);
        dimension(p, QPointF(180, 141), QPointF(180, 200)); // ed, its name left of it
        dimension(p, QPointF(410, 78), QPointF(410, 170));  // 鉄骨梁成
        dimension(p, QPointF(444, 62), QPointF(444, 200));  // RC梁成
        // Short extension lines carry the steel and concrete edges out to the two depth dimensions
        // on the right.
        p.drawLine(QPointF(400, 78), QPointF(414, 78));
        p.drawLine(QPointF(400, 170), QPointF(414, 170));
        p.drawLine(QPointF(400, 62), QPointF(448, 62));
        p.drawLine(QPointF(400, 200), QPointF(448, 200));
        caption(p, 476, q(e.title));
        return image;
    }
    // S造 大梁 and 小梁: columns at both ends, the beam between.
    const bool joint = kind == q("joint");
    column(p, 16, 200);
    column(p, 560, 200);
    hBeam(p, 40, 560, 82, 196);
    // Lo's and Lh's names under their lines, E's right of its line.
    const QPointF hole(165, 154);
    placedOpening(p, hole, 20, 24, 46, 170, 82, 200);
    // d across the hole, run out to the lower left under its name.
    const QPointF along(std::cos(M_PI / 6), -std::sin(M_PI / 6));
    p.drawLine(hole - 48 * along, hole - 20 * along);
    dimension(p, hole - 20 * along, hole + 20 * along);
    if (joint) {
        // The joint near the far end and its distance from that end.
        p.setPen(QPen(Qt::black, 1.5));
        // Two squares straddle the top and bottom flanges between x 410 and 430. Lt runs from
        // their centre at x 420 to the far column face at x 560.
        p.drawRect(QRectF(410, 76, 20, 20));
        p.drawRect(QRectF(410, 182, 20, 20));
        p.setPen(thin);
        p.drawLine(QPointF(420, 40), QPointF(420, 76));
        dimension(p, QPointF(420, 46), QPointF(560, 46)); // Lt
    }
    caption(p, 300, q(e.title));
    return image;
}

void formulaLine(QPainter &p, double x, double y, const QString &markup, int size)
{
    DrawFormulaText(p, QPointF(x, y), markup, size);
}

QImage formula(const Entry &e)
{
    // The boxes the report draws them in: 3900 × 3000 and 3900 × 1000 twips.
    const bool main = q(e.title) == q("大梁");
    // 3900 / 780, 3000 / 600 and 1000 / 200 are all 5 twips per pixel.
    const int w = 780, h = main ? 600 : 200;
    QImage image = BlankPicture(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    struct Case
    {
        const char *label, *moment, *shear;
    };
    const Case cases[] = {
        {"長期時", "M_{dl} ≦ M_{alhf} + (M_{alh} − M_{alhf}){1 − (Q_{dl} / Q_{alh})}", "Q_{dl} ≦ Q_{alh}"},
        {"短期時", "M_{ds} ≦ M_{ashf} + (M_{ash} − M_{ashf}){1 − (Q_{ds} / Q_{ash})}", "Q_{ds} ≦ Q_{ash}"},
        {"終局時", "M_{du} ≦ M_{uhf} + (M_{uh} − M_{uhf}){1 − (Q_{du} / Q_{uh})^{n}}^{1/n}", "Q_{du} ≦ Q_{uh}"},
    };
    // The main-beam sheet gets all three cases; any other title gets only the first. Each case
    // takes 172 px: label at y, moment at +46, shear at +90. Three cases end at 50 + 3 × 172 =
    // 566, and the note on n lands at 570, inside the 600 px height.
    const int count = main ? 3 : 1;
    double y = main ? 50 : 50;
    for (int k = 0; k < count; ++k) {
        formulaLine(p, 16, y, q(cases[k].label), 30);
        formulaLine(p, 30, y + 46, q(cases[k].moment), 28);
        formulaLine(p, 30, y + 90, q("かつ、") + q(cases[k].shear), 28);
        y += 172;
    }
    if (main)
        formulaLine(p, 30, y + 4, q("n：孔径と梁せいによる係数"), 26);
    return image;
}

QImage draw(const Entry &e)
{
    switch (e.family) {
    case Family::CheckOn: return checkBox(true, false);
    case Family::CheckOff: return checkBox(false, false);
    case Family::CheckOnWhite: return checkBox(true, true);
    case Family::CheckOffWhite: return checkBox(false, true);
    case Family::Cover: return cover(e);
    case Family::Overview: return overview(e);
    case Family::Appendix: return appendix(e);
    case Family::Zones: return zones(e);
    case Family::Heading: return headingFigure(e);
    case Family::Formula: return formula(e);
    }
    return {};
}

struct Drawn
{
    QMutex mutex;
    QHash<QString, QImage> byName;
};

Drawn &drawn()
{
    // A function-local static, built once on the first call even when callers arrive together.
    static Drawn d;
    return d;
}

} // namespace

// Drawing happens while the lock is held, so a second caller asking for the same name waits and
// then gets the cached copy instead of drawing again.
QImage ReportPicture(const QString &name)
{
    Drawn &d = drawn();
    QMutexLocker lock(&d.mutex);
    if (const auto it = d.byName.constFind(name); it != d.byName.constEnd())
        return *it;
    // A linear scan of the table, where the first entry with that name wins. An unknown name is
    // not cached, so each later request for it scans again.
    for (const Entry &e : kEntries) {
        if (q(e.name) == name) {
            const QImage image = draw(e);
            d.byName.insert(name, image);
            return image;
        }
    }
    return {};
}

void DropUnusedReportPictures()
{
    // QImage data is implicitly shared, so an entry still copied by a recorded page is not
    // detached and stays. A dropped name is drawn afresh by the next ReportPicture call.
    Drawn &d = drawn();
    QMutexLocker lock(&d.mutex);
    // A picture only the store holds is in no recorded page.
    d.byName.removeIf([](const auto &entry) { return entry.value().isDetached(); });
}

QStringList ReportPictureNames()
{
    // The names come back in table order, including ones that have not been drawn yet.
    QStringList names;
    for (const Entry &e : kEntries)
        names << q(e.name);
    return names;
}

} // namespace print

namespace print {

void DrawReportPicture(PrintSurface &surface, const QString &name, double x, double y, double width, double height)
{
    // Goes through the cache, so the surface receives a shared copy together with the name. A null
    // picture for an unknown name is never passed on.
    const QImage picture = ReportPicture(name);
    if (!picture.isNull())
        surface.DrawPicture(picture, x, y, width, height, name);
}

QImage BlankPicture(int width, int height)
{
    // Premultiplied ARGB filled with opaque white, so antialiased edges blend against white rather
    // than transparency.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace print
