#pragma once

#include <cstdint>

// The one strength test of an opening: a design moment M and shear Q against
// the moment-shear interaction line (or, for the ultimate check of the later
// ring generations, the curve of exponent n) given by the moment capacity Mp,
// the flange moment M0 and the shear capacity Qu.
namespace modVelkorCalc {

// kind: 1 long-term, 2 short-term, 3 ultimate; the curve applies to kind 3
// only. Returns true when the point passes; limit receives the moment limit
// for Q (0 when none was computed). A zero Mp, M0 or Qu, or M = Q = 0, passes
// without a limit; Q above Qu fails without one; a power that cannot be
// formed fails with limit 0.
bool Chk_MQInteraction(std::uint8_t kind, bool curve, double M, double Q, double Mp, double M0,
                       double Qu, double n, double &limit);

// The core's form: the curve for every calculation method but 1.
bool Chk_MQ(std::uint8_t calcMethod, std::uint8_t kind, double M, double Q, double Mp, double M0,
            double Qu, double n, double &limit);

} // namespace modVelkorCalc
