#pragma once

namespace modVelkorCalc {

// The greatest of eight values. A value replaces the running maximum only when
// it is strictly greater, so of equal values the first one is returned.
double Max_Of8(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
               double v8);

} // namespace modVelkorCalc
