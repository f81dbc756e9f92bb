#include "print/ReportPictures.h"

#include "print/FormulaText.h"
#include "print/PrintSurface.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QFontMetricsF>

namespace print {

namespace {

enum class Family { CheckOn, CheckOff, CheckOnWhite, CheckOffWhite, Cover, Overview, Appendix, Zones, Heading, Formula };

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
    {"pic選定表S", Family::Heading, "S造 大梁", ""},
    {"pic選定表S_Kata", Family::Heading, "S造 大梁 (一端ピン)", ""},
    {"pic選定表SRC", Family::Heading, "SRC造 梁", ""},
    {"pic選定表S小梁", Family::Heading, "S造 小梁", ""},
    {"pic耐力図判定式大梁", Family::Formula, "大梁", ""},
    {"pic耐力図判定式小梁", Family::Formula, "小梁", ""},
};

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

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
    image.setDotsPerMeterX(17008);
    image.setDotsPerMeterY(17008);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = white ? Qt::white : Qt::black;
    p.setPen(QPen(ink, 4));
    p.drawRect(QRectF(6, 6, 48, 48));
    if (ticked) {
        p.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(15, 31), QPointF(26, 43), QPointF(46, 16)});
    }
    return image;
}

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

// A web opening in the section of an H beam with its dimension names.
QImage headingFigure(const Entry &e)
{
    const int w = 600, h = 300;
    QImage image = BlankPicture(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    beamElevation(p, QRectF(40, 60, 360, 180));
    p.setPen(Qt::black);
    p.setFont(font("ＭＳ ゴシック", 26, true));
    p.drawText(QRect(410, 40, 180, 60), Qt::AlignLeft | Qt::AlignVCenter, q(e.title));
    p.setFont(font("ＭＳ 明朝", 22));
    p.drawText(QRect(410, 110, 180, 150), Qt::AlignLeft | Qt::AlignTop, q("d：孔径\nLh：孔位置\ne：孔の高さ"));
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
    static Drawn d;
    return d;
}

} // namespace

QImage ReportPicture(const QString &name)
{
    Drawn &d = drawn();
    QMutexLocker lock(&d.mutex);
    if (const auto it = d.byName.constFind(name); it != d.byName.constEnd())
        return *it;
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
    Drawn &d = drawn();
    QMutexLocker lock(&d.mutex);
    // A picture only the store holds is in no recorded page.
    d.byName.removeIf([](const auto &entry) { return entry.value().isDetached(); });
}

QStringList ReportPictureNames()
{
    QStringList names;
    for (const Entry &e : kEntries)
        names << q(e.name);
    return names;
}

} // namespace print

namespace print {

void DrawReportPicture(PrintSurface &surface, const QString &name, double x, double y, double width, double height)
{
    const QImage picture = ReportPicture(name);
    if (!picture.isNull())
        surface.DrawPicture(picture, x, y, width, height, name);
}

QImage BlankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace print
