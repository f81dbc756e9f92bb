#include "core/CADProc.h"

#include "core/ComProc.h"
#include "core/PowersOfTen.h"
#include "core/RoundOffset.h"
#include "core/VbMath.h"

#include <cmath>
#include <utility>

namespace zPBCADProc {

bool ChkEqualTol(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

double RoundEx(double value, int digits, int mode)
{
    if (!std::isfinite(value))
        return 0;
    const double scale = core::PowerOfTen(digits);
    const double unscale = core::PowerOfTen(-digits);
    const double x = core::RoundOffset(value, scale, mode);
    const double result = core::Fix(x) * unscale;
    // A power or product that leaves the Double range cannot round: the value
    // is answered through its text form instead.
    if (!std::isfinite(scale) || !std::isfinite(unscale) || !std::isfinite(x) || !std::isfinite(result))
        return zPBComProc::CleanDbl(value);
    return result;
}

void SwapDbl(double &a, double &b)
{
    std::swap(a, b);
}

} // namespace zPBCADProc
