/*
 * Converts the Variants with CDblSafe and CIntSafe and hands them to RoundCy, whose last argument
 * picks rounding (0) or truncation (1).
 */
#include "engine/VariantRounding.h"

#include "core/ComProc.h"

namespace modVelkorCalc {

double RoundVar(const core::Variant &value, const core::Variant &digits)
{
    return zPBComProc::RoundCy(zPBComProc::CDblSafe(value), zPBComProc::CIntSafe(digits), 0);
}

double TruncVar(const core::Variant &value, const core::Variant &digits)
{
    return zPBComProc::RoundCy(zPBComProc::CDblSafe(value), zPBComProc::CIntSafe(digits), 1);
}

} // namespace modVelkorCalc
