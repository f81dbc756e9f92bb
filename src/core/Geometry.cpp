/*
 * Direction angles in degrees in [0, 360): directions close to an axis or a diagonal snap to whole
 * angles, and the rest come from atan with a quadrant correction.
 */
#include "core/Geometry.h"

#include <cmath>

namespace zPBCADProc {

double GetPointAngle(const Point2D &P1, const Point2D &P2)
{
    constexpr double tol = 0.001; // always strictly below
    const double dx = P2.X - P1.X;
    const double dy = P2.Y - P1.Y;

    if (std::abs(dy) < tol)
        return P1.X > P2.X ? 180.0 : 0.0;
    if (std::abs(dx) < tol)
        return P1.Y > P2.Y ? 270.0 : 90.0;
    if (std::abs(std::abs(dx) - std::abs(dy)) < tol) {
        if (P1.X >= P2.X)
            return P1.Y >= P2.Y ? 225.0 : 135.0;
        return P1.Y >= P2.Y ? 315.0 : 45.0;
    }

    // atan gives (-90°, 90°); dx < 0 adds 180°. For example, dx = -1 and dy = 2 gives -63.43° +
    // 180° = 116.57°.
    double a = std::atan(dy / dx);
    if (dx < 0)
        a += core::kPi;
    else if (a < 0)
        a += core::kTwoPi;
    return a * core::kRadToDeg;
}

} // namespace zPBCADProc

namespace modAvel {

double GetLineAngle(const Line2D &L)
{
    return zPBCADProc::GetPointAngle(L.P1, L.P2);
}

} // namespace modAvel
