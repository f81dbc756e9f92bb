/*
 * Text helpers of zPBComProc: narrowing full-width to half-width, converting to and from CP932
 * byte strings held one byte per character, byte length, case-insensitive splitting, the
 * digit-layout split and the numeric sort key. StrConvSafe and AnsiByteLength share toCodePage.
 * When CP932 is unavailable it gives empty bytes, so StrConvSafe returns the text unchanged and
 * AnsiByteLength gives 0.
 */
#include "core/ComProc.h"

#include "core/Cp932.h"

#include <algorithm>
#include <utility>

namespace zPBComProc {

namespace {

// Full-width katakana and punctuation in the order of their half-width forms
// U+FF61 to U+FF9F.
const QString &halfWidthKanaSources()
{
    // Index i of this text maps to the half-width U+FF61 + i, so the order must match that block
    // exactly. The last two entries are the standalone sound marks.
    static const QString sources = QStringLiteral(
        "。「」、・ヲァィゥェォャュョッー"
        "アイウエオカキクケコサシスセソタチツテトナニヌネノ"
        "ハヒフヘホマミムメモヤユヨラリルレロワン゛゜");
    return sources;
}

void appendNarrowKatakana(QString &out, QChar c)
{
    const QString &sources = halfWidthKanaSources();
    QChar base = c;
    QChar mark;
    // Voiced and semi-voiced kana (ガ, パ, ヴ) become the plain kana followed
    // by the half-width sound mark.
    const QString parts = c.decomposition();
    // Only canonical two-part decompositions ending in the combining voiced (U+3099) or
    // semi-voiced (U+309A) mark are split, so ガ gives カ followed by U+FF9E.
    if (c.decompositionTag() == QChar::Canonical && parts.size() == 2) {
        if (parts[1].unicode() == 0x3099)
            mark = QChar(0xFF9E);
        else if (parts[1].unicode() == 0x309A)
            mark = QChar(0xFF9F);
        if (!mark.isNull())
            base = parts[0];
    }
    // A character that is not split is looked up as it is: 「 at index 1 gives U+FF62.
    const qsizetype index = sources.indexOf(base);
    if (index < 0) {
        out += c; // no half-width form (ヮ, ヵ, ヶ, ヰ, ヱ)
        return;
    }
    out += QChar(char16_t(0xFF61 + index));
    if (!mark.isNull())
        out += mark;
}

QString toNarrow(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Full-width ASCII forms shift down by 0xFEE0, so Ａ (U+FF21) gives A.
        if (u >= 0xFF01 && u <= 0xFF5E)
            out += QChar(char16_t(u - 0xFF01 + 0x21));
        else if (u == 0x3000)
            out += QLatin1Char(' ');
        else if ((u >= 0x30A1 && u <= 0x30FA) || (u >= 0x3001 && u <= 0x300D) || u == 0x30FB
                 || u == 0x30FC || u == 0x309B || u == 0x309C)
            appendNarrowKatakana(out, c);
        else
            out += c;
    }
    return out;
}

// One character per byte, so that the length of the result is the byte count.
QString bytesAsText(const QByteArray &bytes)
{
    // Latin-1 maps each byte 0x00 to 0xFF to the same code point, so toLatin1 in the vbUnicode
    // branch recovers the bytes exactly.
    return QString::fromLatin1(bytes);
}

QByteArray toCodePage(const QString &text)
{
    if (!core::Cp932Available())
        return {};
    QStringEncoder encoder = core::Cp932Encoder();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // Like the system conversion, put "?" for each character the code page
    // cannot hold, keeping the rest.
    bytes.clear();
    // Each character, or surrogate pair, is encoded again with a fresh encoder, so an error in one
    // character does not spoil the others.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder single = core::Cp932Encoder();
        const QByteArray one = single.encode(QStringView(text).mid(i, length));
        bytes += single.hasError() || one.isEmpty() ? QByteArray("?") : one;
        i += length - 1;
    }
    return bytes;
}

} // namespace

QString StrConvSafe(const QString &text, int mode)
{
    switch (mode) {
    case vbNarrow:
        return toNarrow(text);
    case vbFromUnicode: {
        if (text.isEmpty())
            return text;
        const QByteArray bytes = toCodePage(text);
        // Empty bytes, as when CP932 is unavailable, leave the text unchanged.
        return bytes.isEmpty() ? text : bytesAsText(bytes);
    }
    case vbUnicode: {
        // A character above U+00FF cannot come from vbFromUnicode, so such text is returned
        // unchanged.
        const bool byteString = std::all_of(text.cbegin(), text.cend(),
                                            [](QChar c) { return c.unicode() <= 0xFF; });
        if (!byteString)
            return text;
        if (!core::Cp932Available())
            return text;
        return core::Cp932Decoder().decode(text.toLatin1());
    }
    default:
        return text;
    }
}

int AnsiByteLength(const QString &text)
{
    return int(toCodePage(text).size());
}

std::int32_t SplitStr(const QString &text, const QString &delimiter, QStringList &parts)
{
    if (text.isEmpty() || delimiter.isEmpty()) {
        parts = QStringList{text};
        return 0;
    }
    // n is the number of parts minus one: "a,,b" split at "," gives three parts and 2.
    parts = text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return std::int32_t(parts.size() - 1);
}

void SplitDigitFormat(const QString &text, std::int32_t &wholeDigits, std::int32_t &decimalDigits)
{
    wholeDigits = 0;
    decimalDigits = 0;
    // Only the first point splits. For "8.5.2" the decimals come from "5.2" through CLngSafe,
    // which gives 5.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        wholeDigits = CLngSafe(text);
        return;
    }
    wholeDigits = CLngSafe(text.left(point));
    decimalDigits = CLngSafe(text.mid(point + 1));
}

QString FormatDigitRuns(const QString &text, int width, int maxRuns, const QString &charList)
{
    const auto isDigit = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    };
    const auto padded = [](const QString &digits, int w) {
        return digits.size() < w ? QString(w - digits.size(), QLatin1Char('0')) + digits : digits;
    };

    QString key;
    qsizetype pos = 0;
    const qsizetype length = text.size();
    // Each pass pads one digit run and copies the non-digit text after it. The loop ends when the
    // text runs out, when the run limit is reached, or when the width reaches 0.
    for (int run = 0;; ++run) {
        // With maxRuns 0 and width 8, the runs get widths 8, 7, 6 and so on.
        const int w = maxRuns >= 1 ? width : width - run;
        if ((maxRuns >= 1 && run >= maxRuns) || (maxRuns < 1 && w <= 0))
            return key + text.mid(pos);

        const qsizetype digitsStart = pos;
        while (pos < length && isDigit(text[pos]))
            ++pos;
        const QString digits = text.mid(digitsStart, pos - digitsStart);
        if (pos >= length)
            return key + padded(digits, w); // an empty last run gives w zeros

        if (!digits.isEmpty()) {
            key += padded(digits, w);
        } else if (charList.isEmpty()) {
            // Only the first run can be empty here: names starting with a
            // letter sort after every name starting with a number.
            key += QString(std::max(w, 0), QLatin1Char('9'));
        } else {
            // found is the 1-based position of the first character in charList. Positions 1 to 9
            // give the digit 0 to 8; anything else, not found included, gives 9. With charList
            // "FGH" and width 8, "G1" gives "99999991G0000001". The key is assigned rather than
            // appended, since it is still empty on the first run.
            const qsizetype found = charList.indexOf(text[pos], 0, Qt::CaseInsensitive) + 1;
            const int k = found >= 1 && found <= 9 ? int(found - 1) : 9;
            key = QString(std::max(w - 1, 0), QLatin1Char('9')) + QChar(QLatin1Char('0' + k));
        }

        const qsizetype textStart = pos;
        while (pos < length && !isDigit(text[pos]))
            ++pos;
        // Non-digit text is copied as it is, letter case included.
        key += text.mid(textStart, pos - textStart);
        if (pos >= length)
            return key;
    }
}

void SwapInt(int &a, int &b)
{
    std::swap(a, b);
}

void SwapLng(std::int32_t &a, std::int32_t &b)
{
    std::swap(a, b);
}

void SwapStr(QString &a, QString &b)
{
    a.swap(b);
}

} // namespace zPBComProc
