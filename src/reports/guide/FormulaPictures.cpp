/*
 * Builds the guide's formula pictures on demand from the fixed table kEntries. Each entry has a
 * key, a pixel size and a kind: a formula typeset from markup, a stress diagram, or a drawing.
 * FormulaPicture checks a mutex-guarded cache and then scans the table for the first entry whose
 * key matches. It renders that entry through draw and stores the result, so each key is drawn at
 * most once per run. FormulaPictureText and FormulaPictureKeys read the table directly and never
 * touch the cache. Draw_FormulaImage fetches a picture and hands it to the printer at five twips
 * per pixel.
 */
#include "reports/guide/FormulaPictures.h"

#include "core/Text.h"
#include "print/FormulaText.h"
#include "print/PageFrame.h"
#include "print/PrintSurface.h"
#include "reports/guide/FormulaDrawings.h"

#include <QHash>
#include <QMutex>
#include <QPainter>

namespace modPrint {

namespace {

using drawings::Draft;
using drawings::Loading;
using drawings::Support;

using core::q;

// Chooses which of the Entry fields draw reads: the markup, the support and loading pair, or the
// draft.
enum class Kind : quint8 { Formula, Diagram, Drawing };

// One row of the store. Only the fields that belong to its kind mean anything; the others keep
// their defaults.
struct Entry
{
    const char *key;
    int width, height; // pixels
    Kind kind;
    // Empty for diagrams and drawings, which is why FormulaPictureText returns "" for them.
    const char *formula = ""; // lines joined by '\n'
    Support support = Support::Simple;
    Loading loading = Loading::Long;
    Draft draft = Draft::RingSection;
};

// Aggregate initialisation stops after the text, so support, loading and draft keep their
// defaults.
constexpr Entry formula(const char *key, int w, int h, const char *text)
{
    return {key, w, h, Kind::Formula, text};
}
constexpr Entry diagram(const char *key, int w, int h, Support s, Loading l)
{
    return {key, w, h, Kind::Diagram, "", s, l};
}
constexpr Entry drawing(const char *key, int w, int h, Draft d)
{
    // The support and loading placeholders are spelled out only to reach the draft member by
    // position.
    return {key, w, h, Kind::Drawing, "", Support::Simple, Loading::Long, d};
}

// Builds the moment formula by string-literal concatenation. Q must therefore be a literal; it
// names the shear term, for example "Q_{k1}" for Mds1 or "Q_{m2}" for Mdu2.
#define MDS_KATAPIN(Q) "|−" Q "(L_{0} − L_{h}) + (w/2)((5/4)L_{0}·L_{h} − L_{h}^{2}) − w·L_{0}^{2}/8|"
#define QDS_KATAPIN(Q) "|" Q " + w((5/8)L_{0} − L_{h})|"
// M and X are spliced in as literals. X appears four times, so the Qk1 and Qm1 entries differ only
// in the pair passed.
#define QDASH_KATAPIN(M, X)                                                                                    \
    "−(" M "/(L_{0} − " X ") − w/(2(L_{0} − " X "))·((5/4)L_{0}·" X " − " X "^{2} − (1/4)L_{0}^{2}))"

// The store in its order; sizes in pixels. The load pictures ("O_w", ...)
// show the minimum alone: they stand in the cell right of the table's "w=".
const Entry kEntries[] = {
    formula("Com_e1", 380, 115, "D/2 − (t_{f} + r + d_{3}/2 + 5)"),
    formula("e1_2", 420, 115, "D/2 − (t_{f} + r + d/2 + S + 35)"),
    formula("e1_3", 424, 121, "D/2 − (t_{f} + r + d_{3}/2 + S + 30)"),
    formula("Com_e2", 217, 111, "½(⅔D − d)"),
    formula("e1_RS", 419, 119, "D/2 − (t_{f} + 25 + d_{3}/2 + S + 2a_{1})"),
    formula("e1_S", 501, 122, "D/2 − (t_{f} + 25 + d/2 + S + 2a_{1})"),
    formula("Com_e3", 226, 111, "D_{rc}/2 − d/2 − e_{d}"),
    formula("Com_I", 340, 114, "B·D^{3}/12 − (B − t_{w})·h^{3}/12"),
    formula("Com_LhVer1", 347, 122, "D/10 + d/2"),
    formula("Com_Lh", 347, 122, "max(D/12, 100) + ½d"),
    formula("Com_Mdl", 458, 128, "|w/2·(L_{0}·L_{h} − L_{h}^{2}) − w·L_{0}^{2}/12|"),
    formula("Com_Mdl_Judge", 1059, 129,
            "M_{dl} ≦ M_{alhf} + (M_{alh} − M_{alhf})·{1 − (Q_{dl}/Q_{alh})}　かつ、Q_{dl} ≦ Q_{alh}"),
    formula("Com_Mds", 768, 132, "|−Q_{k}(L_{0}/2 − L_{h}) + (w/2)(L_{0}·L_{h} − L_{h}^{2}) − w·L_{0}^{2}/12|"),
    formula("Com_Mds_Judge", 1064, 130,
            "M_{ds} ≦ M_{ashf} + (M_{ash} − M_{ashf})·{1 − (Q_{ds}/Q_{ash})}　かつ、Q_{ds} ≦ Q_{ash}"),
    formula("Com_Mdu", 511, 118, "|−M_{ue} − (Q_{m} − w·L_{h}/2)(L_{0} − L_{h})|"),
    formula("Com_Mdu_Judge_AB", 1056, 170,
            "M_{du} ≦ M_{uhf} + (M_{uh} − M_{uhf})·{1 − (Q_{du}/Q_{uh})^{n}}^{1/n}　かつ、Q_{du} ≦ Q_{uh}"),
    formula("Com_Mdu_Judge_JCSM", 1055, 155,
            "M_{du} ≦ M_{uhf} + (M_{uh} − M_{uhf})·{1 − (Q_{du}/Q_{uh})}　かつ、Q_{du} ≦ Q_{uh}"),
    formula("Com_Mue", 536, 124, "B·t_{f}·(D − t_{f})·_{b}F + (t_{w}·h^{2}/4)·_{b}F"),
    formula("Com_Qale", 232, 113, "t_{w}·h·_{b}F/(1.5·√3)"),
    formula("Com_Qdl", 214, 121, "|w·(L_{0}/2 − L_{h})|"),
    formula("Com_Qds", 289, 115, "|Q_{k} + w(L_{0}/2 − L_{h})|"),
    formula("Com_Qdu", 289, 109, "|Q_{m} + w(L_{0}/2 − L_{h})|"),
    formula("Com_Qk'", 277, 104, "−2·M_{ase}/L_{0} + w·L_{0}/6"),
    formula("Com_Qk''", 270, 119, "−(Q_{ase} − w·L_{0}/2)"),
    formula("Com_Qm'", 320, 124, "−(2·M_{ue}/(L_{0} − X_{1}) − w·X_{1}/2)"),
    formula("Com_Qm''", 249, 114, "−(Q_{ue} − w·L_{0}/2)"),
    formula("Com_Que", 197, 120, "t_{w}·h·_{b}F/√3"),
    formula("Com_X1", 196, 107, "L_{0} − 2·√(M_{ue}/w)"),
    formula("Com_Ze", 344, 104, "B·D^{2}/6 − (B − t_{w})·h^{3}/(6·D)"),
    drawing("Draft1_AB", 1097, 741, Draft::RingAB),
    drawing("Draft1_JCSM", 1097, 741, Draft::RingFirstGeneration),
    drawing("Draft1_1", 1187, 458, Draft::RingSection),
    drawing("Draft1_2", 1365, 369, Draft::SPStick),
    drawing("Draft2_H3", 801, 859, Draft::BeamSection),
    drawing("Draft2", 801, 859, Draft::BeamSectionPlain),
    drawing("Draft3_K", 1816, 522, Draft::ElevationCantilever),
    drawing("Draft3_O", 1816, 522, Draft::ElevationBothEnds),
    drawing("Draft3_S", 1816, 522, Draft::ElevationBothEnds),
    diagram("K_Long", 1428, 215, Support::Cantilever, Loading::Long),
    formula("K_Mdl", 218, 116, "(w/2)·(L_{0} − L_{h})^{2}"),
    formula("K_Qdl", 197, 75, "w·(L_{0} − L_{h})"),
    formula("K_w", 654, 137, "min{2·M_{ale}·λ/L_{0}^{2}, Q_{ale}·λ/L_{0}, 8·E·I/(δ_{c}·L_{0}^{3}), P·L_{w}/10^{6}}"),
    diagram("O_Long", 1490, 302, Support::Fixed, Loading::Long),
    diagram("O_Short", 1535, 314, Support::Fixed, Loading::Short),
    diagram("O_Ult", 1341, 368, Support::Fixed, Loading::Ultimate),
    formula("O_w", 871, 123,
            "min{12·M_{ale}·λ/L_{0}^{2}, 2·Q_{ale}·λ/L_{0}, 384·E·I/(δ_{o}·L_{0}^{3}), P·L_{w}/10^{6}, "
            "4·M_{ue}/(L_{0} − L_{p})^{2}}"),
    diagram("S_Long", 1539, 261, Support::Simple, Loading::Long),
    formula("S_Mdl", 292, 123, "|(w/2)·L_{h}·(L_{0} − L_{h})|"),
    formula("S_Qdl", 217, 120, "|w·(L_{0}/2 − L_{h})|"),
    formula("S_w", 731, 144,
            "min{8·M_{ale}·λ/L_{0}^{2}, 2·Q_{ale}·λ/L_{0}, 384·E·I/(5·δ_{k}·L_{0}^{3}), P·L_{w}/10^{6}}"),
    formula("O_w_KataPin", 888, 123,
            "min{8·M_{ale}·λ/L_{0}^{2}, 8·Q_{ale}·λ/(5·L_{0}), 185·E·I/(δ_{o}·L_{0}^{3}), P·L_{w}/10^{6}, "
            "2·M_{ue}/(L_{0} − L_{p})^{2}}"),
    formula("S_w_KataPin", 731, 110,
            "min{8·M_{ale}·λ/L_{0}^{2}, 8·Q_{ale}·λ/(5·L_{0}), 185·E·I/(δ_{o}·L_{0}^{3}), P·L_{w}/10^{6}}"),
    formula("Com_Mdl_KataPin", 519, 134, "|w/2·((5/4)L_{0}·L_{h} − L_{h}^{2}) − w·L_{0}^{2}/8|"),
    formula("Com_Qdl_KataPin", 280, 94, "|w·(5/8·L_{0} − L_{h})|"),
    formula("Mds1_KataPin", 834, 130, MDS_KATAPIN("Q_{k1}")),
    formula("Qds1_KataPin", 390, 87, QDS_KATAPIN("Q_{k1}")),
    formula("Qk1Dash_KataPin", 820, 123, QDASH_KATAPIN("M_{ase}", "X_{s}")),
    formula("Qk1DashDash_KataPin", 337, 130, "−(Q_{ase} − 3·w·L_{0}/8)"),
    formula("Mds2_KataPin", 834, 118, MDS_KATAPIN("Q_{k2}")),
    formula("Qds2_KataPin", 397, 85, QDS_KATAPIN("Q_{k2}")),
    formula("Qk2Dash_KataPin", 180, 113, "(M_{ase} − w·L_{0}^{2}/8)/L_{0}"),
    formula("Qk2DashDash_KataPin", 298, 130, "(Q_{ase} − 5·w·L_{0}/8)"),
    formula("Xs_KataPin", 620, 104, "L_{0} − √(2·M_{ase}/w)　(0 ≦ X_{s} ≦ L_{0})"),
    formula("Mdu1_KataPin", 846, 127, MDS_KATAPIN("Q_{m1}")),
    formula("Qdu1_KataPin", 407, 90, QDS_KATAPIN("Q_{m1}")),
    formula("Qm1Dash_KataPin", 850, 124, QDASH_KATAPIN("M_{ue}", "X_{1}")),
    formula("Qm1DashDash_KataPin", 323, 136, "−(Q_{ue} − 3·w·L_{0}/8)"),
    formula("X1_KataPin", 229, 124, "L_{0} − √(2·M_{ue}/w)"),
    formula("Mdu2_KataPin", 847, 135, MDS_KATAPIN("Q_{m2}")),
    formula("Qdu2_KataPin", 404, 93, QDS_KATAPIN("Q_{m2}")),
    formula("Qm2Dash_KataPin", 169, 117, "(M_{ue} − w·L_{0}^{2}/8)/L_{0}"),
    formula("Qm2DashDash_KataPin", 283, 131, "(Q_{ue} − 5·w·L_{0}/8)"),
    diagram("O_Long_KataPin", 1590, 299, Support::FixedPin, Loading::Long),
    diagram("O_Short_1_KataPin", 1599, 328, Support::FixedPin, Loading::Short),
    diagram("O_Short_2_KataPin", 1603, 283, Support::FixedPin, Loading::ShortReverse),
    diagram("O_Ult_KataPin", 1599, 342, Support::FixedPin, Loading::Ultimate),
    formula("e1_P", 425, 123, "D/2 − (t_{f} + i) − d_{3}/2"),
    drawing("Draft1_1_P", 733, 342, Draft::RingSecondLine),
    drawing("Draft2_P", 559, 826, Draft::BeamSectionSecondLine),
};

#undef MDS_KATAPIN
#undef QDS_KATAPIN
#undef QDASH_KATAPIN

// A formula set as large as its box allows, left aligned, centred in height.
QImage typeset(const Entry &e)
{
    // Each picture gets a white background, so it covers whatever lies under it on the page.
    QImage image(e.width, e.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    // A formula holding no '\n' yields one line, and an empty formula yields one empty line.
    const QStringList lines = q(e.formula).split(QLatin1Char('\n'));
    // Eight percent of the height is kept free on every side. For the 115 pixel tall "Com_e1" this
    // gives 9.2 pixels.
    const double pad = e.height * 0.08;
    // Starting size fills the free height at 1.3 sizes per line: (115 − 18.4) / 1.3 ≈ 74.3 pixels
    // for a one-line formula.
    double pixels = (e.height - 2 * pad) / (lines.size() * 1.3);
    // Font sizes are whole pixels, so the width is not quite proportional:
    // shrink until every line fits.
    for (int round = 0; round < 8; ++round) {
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, print::FormulaTextWidth(line, pixels));
        if (widest <= e.width - 2 * pad)
            break;
        // Scales the size by the share of width that fits, then drops half a pixel so rounding
        // cannot leave it just too wide. The size never falls below 4. Example: with 361.6 pixels
        // free and a widest line of 500, 74.3 becomes about 53.2. After eight rounds the last size
        // is used as it stands.
        pixels = std::max(4.0, pixels * (e.width - 2 * pad) / widest - 0.5);
    }
    const double lineHeight = pixels * 1.3;
    // Centres the block of lines in the height, then moves down 1.05 sizes to the point
    // DrawFormulaText takes for the first line. For one line at 74.3 pixels: (115 − 96.6) / 2 +
    // 78.0 ≈ 87.2.
    double y = (e.height - lineHeight * lines.size()) / 2 + pixels * 1.05;
    for (const QString &line : lines) {
        print::DrawFormulaText(p, QPointF(pad, y), line, pixels);
        y += lineHeight;
    }
    return image;
}

QImage draw(const Entry &e)
{
    switch (e.kind) {
    case Kind::Formula: return typeset(e);
    case Kind::Diagram: return drawings::StressDiagrams(e.width, e.height, e.support, e.loading);
    case Kind::Drawing: return drawings::DraftDrawing(e.width, e.height, e.draft);
    }
    // Reached only for a kind value outside the three enumerators; it gives a null image.
    return {};
}

} // namespace

// The lock is held while a missing picture is drawn, so concurrent callers of one key wait and
// share one drawing. Keys not in the table are never cached, and every such call scans the table
// again.
QImage FormulaPicture(const QString &key)
{
    static QMutex mutex;
    static QHash<QString, QImage> drawn;
    QMutexLocker lock(&mutex);
    if (const auto it = drawn.constFind(key); it != drawn.constEnd())
        return *it;
    for (const Entry &e : kEntries) {
        // If two entries shared a key, only the first would ever be drawn.
        if (q(e.key) == key) {
            const QImage image = draw(e);
            drawn.insert(key, image);
            return image;
        }
    }
    return {};
}

QString FormulaPictureText(const QString &key)
{
    for (const Entry &e : kEntries) {
        if (q(e.key) == key)
            return q(e.formula);
    }
    return {};
}

QStringList FormulaPictureKeys()
{
    QStringList keys;
    for (const Entry &e : kEntries)
        keys << q(e.key);
    return keys;
}

// Places a picture by key. The printer receives its top left corner and its size on paper.
void Draw_FormulaImage(print::ReportContext &context, const QString &key, double x, double y)
{
    const QImage picture = FormulaPicture(key);
    if (picture.isNull())
        return;
    // Single precision, as the sizes on paper have always been computed.
    const float width = float(picture.width()) * float(kTwipsPerFormulaPixel);
    // Example: the 380 × 115 pixel "Com_e1" becomes 1900 × 575 twips.
    const float height = float(picture.height()) * float(kTwipsPerFormulaPixel);
    // The key goes to DrawPicture along with the image.
    context.Printer->DrawPicture(picture, x, y, width, height, key);
}

} // namespace modPrint
