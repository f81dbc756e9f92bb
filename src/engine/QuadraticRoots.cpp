/*
 * Evaluates the discriminant through the checked helpers and returns Real false with both roots 0
 * when it is negative. For example, a = 1, b = -3, c = 2 gives Minus 1 and Plus 2.
 */
#include "engine/QuadraticRoots.h"

#include "engine/CheckedMath.h"

namespace modVelkorCalc {

QuadraticRoots Solve_Quadratic(double a, double b, double c)
{
    using engine::checkedDiv;
    using engine::checkedFinite;
    QuadraticRoots roots;
    const double disc = checkedFinite(b * b - 4.0 * a * c);
    if (disc < 0)
        return roots;
    const double root = engine::checkedSqrt(disc);
    roots.Real = true;
    roots.Minus = checkedDiv(-b - root, 2.0 * a);
    roots.Plus = checkedDiv(-b + root, 2.0 * a);
    return roots;
}

} // namespace modVelkorCalc
