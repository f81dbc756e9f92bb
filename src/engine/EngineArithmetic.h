#pragma once

#include "core/Variant.h"

#include <cstdint>
#include <span>

// The small arithmetic of the hole check: maxima and minima, whole-millimetre
// and Variant rounding, the rounding of the design load, quadratic roots and
// the factor default.
namespace modVelkorCalc {

// --- maxima and minima --------------------------------------------------------

// The greatest (smallest) of values, the first of them the start value: a
// later one replaces it only when strictly greater (smaller). Callers pass the
// elements from index 1 on.
double Max_Array(std::span<const double> values);
double Min_Array(std::span<const double> values);

// The greatest of eight values. A value replaces the running maximum only when
// it is strictly greater, so of equal values the first one is returned.
double Max_Of8(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
               double v8);

// The small maxima and minima of the placement-limit routines. Ties and the
// order of the comparisons are kept as the limits rely on them: a later value
// replaces the running result only when strictly beyond it.
double Max2(double a, double b);
double Min2(double a, double b);
double Max3(double a, double b, double c);
double Max4(double a, double b, double c, double d);
double Min3(double a, double b, double c);
double Min4(double a, double b, double c, double d);

// --- rounding -----------------------------------------------------------------

// x itself when it is whole, else the next whole number above it
// (RoundUp(-1.5) is -1). Lower limit positions are rounded up with it.
double RoundUp(double x);

// The greatest whole number not above x (IntPart(-1.5) is -2).
double IntPart(double x);

// Plastic zone length: rounded away from zero to one decimal, then half away
// from zero to a whole number.
double Round_PlasticZone(double x);

// Rounding of the placement-limit routines: value and digits arrive as
// Variants and go through RoundCy (core/ComProc.h), so representation noise
// such as 234.99999999997 counts as 235.
// Half away from zero to digits decimals.
double RoundVar(const core::Variant &value, const core::Variant &digits);
// Towards zero to digits decimals.
double TruncVar(const core::Variant &value, const core::Variant &digits);

// Rounding of the governing design load W (N/mm). A load whose hundredths
// digit (the fraction scaled by 100, rounded half to even) ends in 0 is kept
// as it is, further digits included (12.304 stays 12.304); any other load is
// rounded half away from zero to one decimal (12.34 gives 12.3).
double Round_Load(double x);

// The level of an opening centre (negative downwards from the top of a beam
// of depth H) in whole millimetres: a level whose hundredths digit is 0 is
// taken as it is, any other is first cut to one decimal (away from zero when
// the centre lies outside the half depth), then rounded half away from zero.
double Round_HoleLevel(double H, double e);

// --- selection and conversion ---------------------------------------------------

// Picks one of two triples by beam kind: kind 1 (小梁) takes (d, e, f), every
// other kind (a, b, c).
void Select_ByGirderKind(std::uint8_t kind, double a, double b, double c, double d, double e,
                         double f, double &r1, double &r2, double &r3);

// A Variant holding the second Byte; the first is ignored (callers pass the
// record's kind there out of habit).
core::Variant CVarByte(std::uint8_t unused, std::uint8_t value);

// --- quadratics -----------------------------------------------------------------

// Roots of a x² + b x + c = 0 as the placement limits take them:
// r- = (-b - √disc) / (2a) and r+ = (-b + √disc) / (2a), computed exactly so
// (with a < 0, r- is the larger root). A negative discriminant gives no roots
// and never reaches the square root; each caller has its own replacement
// value for that case. a = 0 with disc >= 0 faults (engine::EngineFault).
struct QuadraticRoots
{
    bool Real = false; // disc >= 0
    double Minus = 0;  // r-
    double Plus = 0;   // r+
};

QuadraticRoots Solve_Quadratic(double a, double b, double c);

} // namespace modVelkorCalc

namespace engine {

// A design factor of the input (終局応力割増, the shear factor, 検定比指定) left
// at 0 counts as 1.
inline double factorInForce(double factor)
{
    return factor == 0 ? 1.0 : factor;
}

} // namespace engine
