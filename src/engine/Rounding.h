#pragma once

// Whole-millimetre rounding of positions and lengths in the hole check.
namespace modVelkorCalc {

// x itself when it is whole, else the next whole number above it
// (RoundUp(-1.5) is -1). Lower limit positions are rounded up with it.
double RoundUp(double x);

// The greatest whole number not above x (IntPart(-1.5) is -2).
double IntPart(double x);

// Plastic zone length: rounded away from zero to one decimal, then half away
// from zero to a whole number.
double Round_PlasticZone(double x);

} // namespace modVelkorCalc
