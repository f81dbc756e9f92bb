/*
 * Implements the small arithmetic of the hole check. The maxima and minima replace their running
 * value only on a strict comparison. Rounding goes through the core and CAD rounding routines, the
 * load and level roundings test the printed hundredths digit first, and the quadratic solver uses
 * the checked operations.
 */
#include "engine/EngineArithmetic.h"

#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/VbMath.h"
#include "engine/CheckedMath.h"

#include <cmath>
#include <initializer_list>

namespace modVelkorCalc {

double Max_Array(std::span<const double> values)
{
    // An empty span gives 0; otherwise the first element is compared with itself first, which
    // changes nothing.
    double result = values.empty() ? 0.0 : values.front();
    for (double v : values) {
        if (v > result)
            result = v;
    }
    return result;
}

double Min_Array(std::span<const double> values)
{
    double result = values.empty() ? 0.0 : values.front();
    for (double v : values) {
        if (v < result)
            result = v;
    }
    return result;
}

double Max_Of8(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
               double v8)
{
    const double values[] = {v1, v2, v3, v4, v5, v6, v7, v8};
    return Max_Array(values);
}

double Max2(double a, double b)
{
    // On a tie, or when either value is NaN, the comparison fails and a is returned, so argument
    // order matters.
    return a < b ? b : a;
}

double Min2(double a, double b)
{
    return a < b ? a : b;
}

double Max3(double a, double b, double c)
{
    const double m = Max2(a, b);
    return m < c ? c : m;
}

double Max4(double a, double b, double c, double d)
{
    const double m = Max3(a, b, c);
    return m < d ? d : m;
}

double Min3(double a, double b, double c)
{
    const double m = Min2(a, b);
    return m > c ? c : m;
}

double Min4(double a, double b, double c, double d)
{
    const double m = Min3(a, b, c);
    return m > d ? d : m;
}

double RoundUp(double x)
{
    // For example, RoundUp(2.0) stays 2 and RoundUp(2.1) gives 3.
    const double whole = core::Int(x);
    return whole == x ? x : whole + 1.0;
}

double IntPart(double x)
{
    return core::Int(x);
}

double Round_PlasticZone(double x)
{
    // Rounding in two steps differs from rounding once: 12.44 first becomes 12.5 and then 13,
    // while one half-away rounding to a whole number would give 12.
    return zPBCADProc::RoundEx(zPBCADProc::RoundEx(x, 1, 2), 0, 0);
}

double RoundVar(const core::Variant &value, const core::Variant &digits)
{
    // RoundVar and TruncVar differ only in the last RoundCy argument, 0 for rounding half away and
    // 1 for truncation.
    return zPBComProc::RoundCy(zPBComProc::CDblSafe(value), zPBComProc::CIntSafe(digits), 0);
}

double TruncVar(const core::Variant &value, const core::Variant &digits)
{
    return zPBComProc::RoundCy(zPBComProc::CDblSafe(value), zPBComProc::CIntSafe(digits), 1);
}

double Round_HoleLevel(double H, double e)
{
    // The fraction times 100 is rounded half to even and tested as text. For e = -250.37 this is
    // -37, whose text ends in 7, so with H = 600 (300 - 250.37 > 0) RoundEx(e, 1, 1) runs before
    // the final rounding.
    const double hundredths = core::RoundHalfEven((e - core::Fix(e)) * 100.0);
    const QString digits = core::NumberText(hundredths);
    double r = e;
    if (!digits.endsWith(QLatin1Char('0')))
        r = H / 2 - std::abs(e) > 0 ? zPBCADProc::RoundEx(e, 1, 1) : zPBCADProc::RoundEx(e, 1, 2);
    return zPBCADProc::RoundEx(r, 0, 0);
}

double Round_Load(double x)
{
    const double whole = core::Fix(x);
    const double hundredths = core::RoundHalfEven((x - whole) * 100.0);
    // The test is made on the printed hundredths, so a value whose text ends
    // in 0 keeps every digit it has.
    if (core::NumberText(hundredths).endsWith(QLatin1Char('0')))
        return x;
    return zPBCADProc::RoundEx(x, 1, 0);
}

void Select_ByGirderKind(std::uint8_t kind, double a, double b, double c, double d, double e,
                         double f, double &r1, double &r2, double &r3)
{
    if (kind == 1) {
        r1 = d;
        r2 = e;
        r3 = f;
    } else {
        r1 = a;
        r2 = b;
        r3 = c;
    }
}

core::Variant CVarByte(std::uint8_t, std::uint8_t value)
{
    return core::Variant(int(value));
}

QuadraticRoots Solve_Quadratic(double a, double b, double c)
{
    using engine::checkedDiv;
    using engine::checkedFinite;
    QuadraticRoots roots;
    // The product and the difference can leave the Double range for large coefficients, so the
    // discriminant is checked before its sign is tested.
    const double disc = checkedFinite(b * b - 4.0 * a * c);
    // Example: a = -1, b = 0, c = 4 give disc 16 and root 4; Minus = -4 / -2 = 2 and Plus = 4 / -2
    // = -2, so Minus is the larger root.
    if (disc < 0)
        return roots;
    const double root = engine::checkedSqrt(disc);
    roots.Real = true;
    roots.Minus = checkedDiv(-b - root, 2.0 * a);
    roots.Plus = checkedDiv(-b + root, 2.0 * a);
    return roots;
}

} // namespace modVelkorCalc
