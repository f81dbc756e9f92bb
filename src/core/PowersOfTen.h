#pragma once

namespace core {

// 10 to the power exponent, exactly as std::pow(10.0, exponent) gives it:
// from a table over the exponents the roundings ask for (their digits and
// the way back), and from pow itself beyond it. Rounding asks for these
// powers for every value it rounds; pow was the engine's largest cost.
double PowerOfTen(int exponent);

} // namespace core
