/*
 * Clips a segment to an axis-aligned box by the parametric method: each of the four edges bounds
 * the segment's parameter t from below or above, and the part between the tightest bounds is what
 * lies inside.
 */
#include "print/InkGeometry.h"

#include <algorithm>

namespace print {

std::optional<QLineF> SegmentInside(const QLineF &segment, const QRectF &box)
{
    const QPointF a = segment.p1(), b = segment.p2();
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this edge: outside it, or on it, never enters.
            if (q[i] <= 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // An empty or one-point interval, as where the segment only touches a corner, counts as no
    // overlap.
    if (t0 >= t1)
        return std::nullopt;
    return QLineF(a + (b - a) * t0, a + (b - a) * t1);
}

} // namespace print
