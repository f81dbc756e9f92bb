#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace print {

// The part of a segment that lies inside a box (Liang-Barsky clipping); none
// where the segment misses the box or only runs along one of its edges. The
// layout keeps labels off drawn lines with it, and the page checks find texts
// on rules with it, so the two agree on what touching is.
std::optional<QLineF> SegmentInside(const QLineF &segment, const QRectF &box);

} // namespace print
