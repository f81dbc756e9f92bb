#include "core/PowersOfTen.h"

#include <array>
#include <cmath>

namespace core {

namespace {

constexpr int kLowest = -32;
constexpr int kHighest = 32;

// Filled by the library's pow as the program runs, so every entry is the
// very Double pow gives. The call goes through a pointer the compiler cannot
// see through: it would fold the powers into the correctly rounded ones,
// which pow need not give (its 10^23 is one unit in the last place above).
const std::array<double, kHighest - kLowest + 1> &powers()
{
    static const auto table = [] {
        double (*volatile libraryPow)(double, double) = &::pow;
        std::array<double, kHighest - kLowest + 1> t{};
        for (int e = kLowest; e <= kHighest; ++e)
            t[std::size_t(e - kLowest)] = libraryPow(10.0, e);
        return t;
    }();
    return table;
}

} // namespace

double PowerOfTen(int exponent)
{
    if (exponent < kLowest || exponent > kHighest)
        return std::pow(10.0, exponent);
    return powers()[std::size_t(exponent - kLowest)];
}

} // namespace core
