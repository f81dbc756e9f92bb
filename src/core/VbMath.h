#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Booleans as stored in Integer flags and compared by callers:
// True is -1, False is 0.
inline constexpr int vbTrue = -1;
inline constexpr int vbFalse = 0;

// The number rules of the data files and results that several subsystems
// share: the
// two truncations, rounding to a whole number with ties to even (the rule of
// every assignment of a Double to a whole-number type), the fixed-point
// Currency type, and the reading of a decimal text. Plain functions without
// state; a failure is reported through an empty optional, never as inf/NaN.
namespace core {

// A colour number from its parts, red in the low byte, as tables and
// settings store colours.
constexpr int Rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// Truncation towards zero (Fix(-2.5) is -2).
double Fix(double x);

// The greatest whole number not above x (Int(-2.5) is -3).
double Int(double x);

// The nearest whole number, a tie going to the even one (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Independent of the floating-point rounding mode in force.
double RoundHalfEven(double x);

// A Double assigned to a Long (32-bit), Integer (16-bit) or Byte: rounded half
// to even, then range checked; empty when the rounded value does not fit or x
// is not finite.
std::optional<std::int32_t> RoundToLong(double x);
std::optional<std::int16_t> RoundToInteger(double x);
std::optional<std::uint8_t> RoundToByte(double x);

// A Double converted to Currency: a signed 64-bit count of ten-thousandths,
// x rounded to the nearest 0.0001 with ties to the even ten-thousandth. Empty
// when the value is outside the type's range (about +-9.2E+14) or not finite.
std::optional<std::int64_t> ToCurrency(double x);

// The value of a decimal text: surrounding blanks (space, tab), an optional
// sign, digits with an optional "." and further digits (".5" and "5." count,
// "." alone does not), an optional exponent ("e" or "E", optional sign,
// digits). The point is always "." whatever the locale. Anything else, the
// empty text included, gives an empty result; so does a value beyond the
// Double range. A value too small for a Double reads as 0. Group separators,
// hexadecimal prefixes and full-width digits are not numbers here.
std::optional<double> ParseDecimal(QStringView text);

// The number a text begins with: leading blanks, an optional sign, digits
// with at most one "."; what follows is ignored ("1,234" is 1, "150φ" is
// 150). 0 when the text begins with no number.
double LeadingNumber(QStringView text);

} // namespace core
