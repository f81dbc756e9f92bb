/*
 * Rounds and converts Doubles, and reads decimal text into Doubles. RoundHalfEven is the one
 * rounding step: the conversions to 32-, 16- and 8-bit integers and to currency units go through
 * it and give nothing, not a wrapped value, when the result leaves the target range. ParseDecimal
 * reads a whole trimmed text strictly; LeadingNumber cuts the numeric start off a longer text,
 * parses it with ParseDecimal and takes 0 when that gives nothing.
 */
#include "core/VbMath.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace core {

// Drops the fraction toward zero: Fix(-2.7) is -2, where Int(-2.7) is -3.
double Fix(double x)
{
    return std::trunc(x);
}

// Rounds toward minus infinity, so a negative fraction moves away from zero.
double Int(double x)
{
    return std::floor(x);
}

double RoundHalfEven(double x)
{
    // Infinities and NaN pass through unchanged.
    if (!std::isfinite(x))
        return x;
    const double below = std::floor(x);
    const double rest = x - below; // exact: below and x share their exponent range
    if (rest > 0.5)
        return below + 1;
    if (rest < 0.5)
        return below;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (below -3, fmod
    // -1) gives -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

namespace {

template<typename T>
std::optional<T> roundInto(double x, double lowest, double highest)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double r = RoundHalfEven(x);
    // The range is checked after rounding, so 32767.4 fits a 16-bit integer while 32767.5 rounds
    // to 32768 and is refused.
    if (r < lowest || r > highest)
        return std::nullopt;
    return static_cast<T>(r);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<std::int32_t> RoundToLong(double x)
{
    return roundInto<std::int32_t>(x, -2147483648.0, 2147483647.0);
}

std::optional<std::int16_t> RoundToInteger(double x)
{
    return roundInto<std::int16_t>(x, -32768.0, 32767.0);
}

std::optional<std::uint8_t> RoundToByte(double x)
{
    return roundInto<std::uint8_t>(x, 0.0, 255.0);
}

std::optional<std::int64_t> ToCurrency(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    // Currency counts ten-thousandths: 1.5 becomes 15000; a product too large for a Double becomes
    // infinity and is refused below.
    const double units = RoundHalfEven(x * 10000.0);
    // 2^63 is exactly representable; every Double below it fits the int64.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(units) || units < -limit || units >= limit)
        return std::nullopt;
    return static_cast<std::int64_t>(units);
}

std::optional<double> ParseDecimal(QStringView text)
{
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && isBlank(text[pos]))
        ++pos;
    while (end > pos && isBlank(text[end - 1]))
        --end;

    // Most numbers of a file are whole and short: read exactly without the
    // general path (15 digits stay below 2^53).
    {
        qsizetype at = pos;
        const bool minus = at < end && text[at] == QLatin1Char('-');
        if (at < end && (minus || text[at] == QLatin1Char('+')))
            ++at;
        // Only plain whole numbers of 1 to 15 digits after an optional sign take this path; "1.5"
        // or a lone "-" falls through to the general path.
        if (end > at && end - at <= 15) {
            qint64 whole = 0;
            qsizetype i = at;
            for (; i < end && isDigit(text[i]); ++i)
                whole = whole * 10 + (text[i].unicode() - '0');
            if (i == end)
                return minus ? -double(whole) : double(whole);
        }
    }

    // The text as std::from_chars reads it (no '+'); numbers of a file fit
    // the inline room, longer ones spill to the heap.
    QVarLengthArray<char, 48> number;
    bool negative = false;
    if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        negative = text[pos] == QLatin1Char('-');
        if (negative)
            number.append('-');
        ++pos;
    }

    // Mantissa; remember where its first non-zero digit stands, to tell an
    // overflow from an underflow when the value leaves the Double range.
    int wholeDigits = 0;
    int digits = 0;
    int leadingZeros = 0;
    bool nonZeroSeen = false;
    bool point = false;
    // At most one point is taken anywhere in the mantissa, so ".5" and "5." both read; the loop
    // stops at the first other character.
    for (; pos < end; ++pos) {
        const QChar c = text[pos];
        if (isDigit(c)) {
            if (!point)
                ++wholeDigits;
            ++digits;
            if (c != QLatin1Char('0'))
                nonZeroSeen = true;
            else if (!nonZeroSeen)
                ++leadingZeros;
            number.append(char(c.unicode()));
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number.append('.');
        } else {
            break;
        }
    }
    // A text with no digit, such as an empty one, "+" or ".", is refused.
    if (digits == 0)
        return std::nullopt;

    long exponent = 0;
    if (pos < end && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        number.append('e');
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
            negativeExponent = text[pos] == QLatin1Char('-');
            if (negativeExponent)
                number.append('-');
            ++pos;
        }
        const qsizetype exponentStart = pos;
        for (; pos < end && isDigit(text[pos]); ++pos) {
            number.append(char(text[pos].unicode()));
            // Accumulation stops past 100000 so a huge exponent cannot overflow; either way it is
            // far outside the Double range.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[pos].unicode() - '0');
        }
        // An e without digits, as in "1e" or "1e+", is refused.
        if (pos == exponentStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left after the number, such as "1,000" or "12kg", makes the whole text invalid.
    if (pos != end)
        return std::nullopt;

    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    if (res.ptr != number.data() + number.size())
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        // A mantissa of only zeros reads as 0 whatever the exponent.
        if (!nonZeroSeen)
            return 0.0;
        // Decimal exponent of the first significant digit: above 0 the value
        // was too large, otherwise too small.
        const long magnitude = long(wholeDigits) - 1 - leadingZeros + exponent;
        // "1e400" gives magnitude 400 and is refused as too large; "0.001e-400" gives 1-1-3-400 =
        // -403 and becomes 0.
        if (magnitude > 0)
            return std::nullopt;
        return 0.0;
    }
    if (res.ec != std::errc())
        return std::nullopt;
    return value;
}

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    bool point = false;
    // Only a sign, digits and one point are taken, no exponent: "12.5kg" gives 12.5, "1e5" gives
    // 1, and text with no leading number gives 0.
    while (i < text.size() && (isDigit(text[i]) || (text[i] == QLatin1Char('.') && !point))) {
        point = point || text[i] == QLatin1Char('.');
        ++i;
    }
    return ParseDecimal(text.mid(start, i - start)).value_or(0);
}

} // namespace core
