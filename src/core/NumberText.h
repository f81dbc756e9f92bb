#pragma once

#include <QString>

#include <array>
#include <string_view>

// The one place where a Double becomes text the way the project files write
// it: at most 15 significant digits, no trailing zeros, "." as decimal point,
// exponent form ("1E+16", "1E-05", "1.5E-07") outside 1E-04 <= |v| < 1E+15.
namespace core {

enum class LeadingZero {
    Keep, // "0.5", "-0.25": the standard conversion (CStr, Str$ without the blank)
    Drop, // ".5", "-.25": the form of numbers in the project data file
};

// Non-finite values have no text; they give "".
QString NumberText(double value, LeadingZero zero = LeadingZero::Keep);
// The same text as ASCII characters in buffer, for writers that build long
// texts without a string per number.
using NumberChars = std::array<char, 32>;
std::string_view NumberText(double value, LeadingZero zero, NumberChars &buffer);

} // namespace core
