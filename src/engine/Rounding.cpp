/*
 * Rounding helpers for positions, lengths and the plastic zone.
 */
#include "engine/Rounding.h"

#include "core/CADProc.h"
#include "core/VbMath.h"

namespace modVelkorCalc {

double RoundUp(double x)
{
    const double whole = core::Int(x);
    return whole == x ? x : whole + 1.0;
}

double IntPart(double x)
{
    return core::Int(x);
}

double Round_PlasticZone(double x)
{
    // Two steps: 12.41 becomes 12.5, then 13, where a single rounding gives 12.
    return zPBCADProc::RoundEx(zPBCADProc::RoundEx(x, 1, 2), 0, 0);
}

} // namespace modVelkorCalc
