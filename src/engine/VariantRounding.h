#pragma once

#include "core/Variant.h"

// Rounding of the placement-limit routines: value and digits arrive as
// Variants and go through RoundCy (core/ComProc.h), so representation noise
// such as 234.99999999997 counts as 235.
namespace modVelkorCalc {

// Half away from zero to digits decimals.
double RoundVar(const core::Variant &value, const core::Variant &digits);

// Towards zero to digits decimals.
double TruncVar(const core::Variant &value, const core::Variant &digits);

} // namespace modVelkorCalc
