/*
 * Implements the checked arithmetic of the engine. Each helper tests its operands or its result
 * and throws EngineFault through the local fault function, so callers never get inf, NaN or an
 * integer out of range.
 */
#include "engine/CheckedMath.h"

#include "core/VbMath.h"

#include <cmath>

namespace engine {

namespace {

[[noreturn]] void fault(const char *what)
{
    throw EngineFault(what);
}

} // namespace

double checkedDiv(double a, double b)
{
    if (b == 0.0)
        fault("division by zero");
    return checkedFinite(a / b);
}

double checkedSqrt(double x)
{
    // Written as !(x >= 0.0) so that a NaN argument also faults; a plain x < 0.0 test would pass
    // NaN on to std::sqrt.
    if (!(x >= 0.0))
        fault("square root of a negative value");
    return std::sqrt(x);
}

double checkedPow(double base, double exponent)
{
    if (base == 0.0 && exponent < 0.0)
        fault("division by zero in a power");
    // The exponent is compared with its whole part, so (-2)^3 passes and gives -8, while a
    // negative base with a fractional exponent faults.
    if (base < 0.0 && exponent != std::trunc(exponent))
        fault("power of a negative value");
    return checkedFinite(std::pow(base, exponent));
}

double checkedFinite(double x)
{
    if (!std::isfinite(x))
        fault("overflow");
    return x;
}

std::int16_t toInt16(double x)
{
    const auto v = core::RoundToInteger(x);
    // The core conversion gives an empty result when the rounded value is out of range, and that
    // empty case becomes the fault.
    if (!v)
        fault("overflow of an Integer");
    return *v;
}

std::int32_t toInt32(double x)
{
    const auto v = core::RoundToLong(x);
    if (!v)
        fault("overflow of a Long");
    return *v;
}

std::uint8_t toByte(double x)
{
    const auto v = core::RoundToByte(x);
    if (!v)
        fault("overflow of a Byte");
    return *v;
}

} // namespace engine
