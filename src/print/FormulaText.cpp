/*
 * Sets one line of formula markup. pieces cuts the markup into runs, each with a font and an
 * upward rise. DrawFormulaText and FormulaTextWidth both walk those runs and add each run's
 * measured advance, so the width drawing returns equals the width measured alone.
 */
#include "print/FormulaText.h"

#include "print/PrintSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace print {

namespace {

QFont formulaFont(const char *family, double pixels, bool italic)
{
    QFont f(PlatformFont(QString::fromUtf8(family)));
    // The size rounds to the nearest pixel and is at least 1, so a tiny or zero size still gives a
    // usable font.
    f.setPixelSize(std::max(1, int(pixels + 0.5)));
    f.setItalic(italic);
    return f;
}

struct Piece
{
    QString text;
    QFont font;
    double rise = 0; // upwards, pixels
};

QVector<Piece> pieces(const QString &markup, double pixels)
{
    // Ideographic punctuation and kana through CJK ideographs (U+3000 to U+9FFF) and full-width
    // forms (U+FF00 to U+FFEF) count as Japanese.
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    const QFont base = formulaFont("Times New Roman", pixels, true);
    const QFont small = formulaFont("Times New Roman", pixels * 0.6, true);
    QVector<Piece> out;
    qsizetype i = 0;
    while (i < markup.size()) {
        const bool sub = markup.mid(i, 2) == QLatin1String("_{");
        const bool sup = markup.mid(i, 2) == QLatin1String("^{");
        Piece piece;
        if (sub || sup) {
            // An unclosed brace takes the rest of the markup and moves i past the end. For
            // example, "x_{ab" gives "x" and then the subscript "ab".
            qsizetype close = markup.indexOf(QLatin1Char('}'), i);
            if (close < 0)
                close = markup.size();
            piece.text = markup.mid(i + 2, close - i - 2);
            i = close + 1;
            piece.font = small;
            // Scripts use 0.6 of the size; subscripts drop 0.3 of it and superscripts rise 0.45.
            // At 20 px a subscript is a 12 px font set 6 px below the baseline.
            piece.rise = sub ? -pixels * 0.3 : pixels * 0.45;
        } else {
            // A run of Japanese text or of symbols, whichever comes first.
            const bool kana = japanese.match(markup.mid(i, 1)).hasMatch();
            qsizetype next = i;
            // A run stops at the next script marker or where the character class changes. Its
            // first character passes both tests, so each run holds at least one character and the
            // loop always advances.
            while (next < markup.size() && markup.mid(next, 2) != QLatin1String("_{")
                   && markup.mid(next, 2) != QLatin1String("^{")
                   && japanese.match(markup.mid(next, 1)).hasMatch() == kana)
                ++next;
            piece.text = markup.mid(i, next - i);
            i = next;
            piece.font = kana ? formulaFont("ＭＳ 明朝", pixels, false) : base;
        }
        out << piece;
    }
    return out;
}

} // namespace

double DrawFormulaText(QPainter &painter, QPointF origin, const QString &markup, double pixels)
{
    double x = origin.x();
    for (const Piece &piece : pieces(markup, pixels)) {
        painter.setFont(piece.font);
        // The rise counts upward while y grows downward, hence the subtraction.
        painter.drawText(QPointF(x, origin.y() - piece.rise), piece.text);
        x += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
    }
    return x - origin.x();
}

double FormulaTextWidth(const QString &markup, double pixels)
{
    double width = 0;
    for (const Piece &piece : pieces(markup, pixels))
        width += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
    return width;
}

} // namespace print
