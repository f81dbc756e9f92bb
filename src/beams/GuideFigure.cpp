/*
 * Chooses and draws the guide figure for a beam. ChooseGuidePicture reduces the beam to one of
 * four pictures, and GuidePictureName gives the widget name of each picture. DrawGuidePicture
 * clears the surface and draws the chosen one in twips: the beam with its supports, the optional
 * joints, the opening and its dimension captions.
 */
#include "beams/GuideFigure.h"

#include <cmath>
#include <numbers>

namespace beams {

GuidePicture ChooseGuidePicture(const GirderRecord &g)
{
    // A beam counts as held at one end when SupportCode is 3 or when it is a cantilever (Kind 2).
    // It has joints only when HasEnds is 1.
    const bool oneEnd = g.SupportCode == 3 || g.Kind == 2;
    const bool joints = g.HasEnds == 1;
    if (oneEnd)
        return joints ? GuidePicture::JointsOneEnd : GuidePicture::NoJointsOneEnd;
    return joints ? GuidePicture::Joints : GuidePicture::NoJoints;
}

QString GuidePictureName(GuidePicture picture)
{
    switch (picture) {
    case GuidePicture::NoJoints: return QStringLiteral("pic継手なし");
    case GuidePicture::Joints: return QStringLiteral("pic継手あり");
    case GuidePicture::NoJointsOneEnd: return QStringLiteral("pic継手なし1");
    case GuidePicture::JointsOneEnd: return QStringLiteral("pic継手あり1");
    }
    // This is reached only for values outside the enum, which get an empty name.
    return QString();
}

namespace {

const QColor kBeam(Qt::black);
const QColor kJoint(0, 0, 192);
const QColor kHole(192, 0, 0);
const QColor kDimension(96, 96, 96);

// A support wall with its hatching; side -1 hatches to the left.
void wall(DiagramSurface &s, double x, double top, double bottom, int side)
{
    s.line(x, top, x, bottom, kBeam, 2);
    // One hatch stroke every 150, each running from (x, y+150) to (x+side*150, y), so side -1
    // leans the hatching to the left of the wall.
    for (double y = top; y < bottom; y += 150)
        s.line(x, y + 150, x + side * 150, y, kBeam, 1);
}

// A dashed vertical line across the beam: the joint.
void joint(DiagramSurface &s, double x, double top, double bottom)
{
    // Dashes 60 long, one every 120, run from 150 above the beam to 150 below it; the last dash is
    // cut at bottom + 150.
    for (double y = top - 150; y < bottom + 150; y += 120)
        s.line(x, y, x, std::min(y + 60, bottom + 150), kJoint, 1);
}

// A dimension line with its end ticks, its caption centred above it.
void dimension(DiagramSurface &s, double x1, double x2, double y, const QString &caption)
{
    s.line(x1, y, x2, y, kDimension, 1);
    s.line(x1, y - 60, x1, y + 60, kDimension, 1);
    s.line(x2, y - 60, x2, y + 60, kDimension, 1);
    s.showLabel(QStringLiteral("dimension"), 0, (x1 + x2) / 2 - 120, y - 230, caption);
}

} // namespace

void DrawGuidePicture(DiagramSurface &s, GuidePicture picture)
{
    s.clear();
    const bool oneEnd = picture == GuidePicture::NoJointsOneEnd || picture == GuidePicture::JointsOneEnd;
    const bool joints = picture == GuidePicture::Joints || picture == GuidePicture::JointsOneEnd;
    const double w = s.width();
    // Left of the figure stand the value labels, right of it the window's
    // buttons.
    const double left = 2100;
    // The figure stretches with the surface. At a width of 5930, right is 4430, so the beam spans
    // 2330.
    const double right = w - 1500;
    const double top = 1300;
    const double bottom = 1900;

    // The beam: flanges and the support at each end.
    s.line(left, top, right, top, kBeam, 2);
    s.line(left, bottom, right, bottom, kBeam, 2);
    wall(s, left, top - 300, bottom + 300, -1);
    if (oneEnd)
        s.line(right, top, right, bottom, kBeam, 1);
    else
        wall(s, right, top - 300, bottom + 300, 1);

    // The joint sits 18% of the span in from each support. For a span of 2330 that is 419.4.
    const double lt = (right - left) * 0.18;
    if (joints) {
        joint(s, left + lt, top, bottom);
        if (!oneEnd)
            joint(s, right - lt, top, bottom);
        dimension(s, left, left + lt, top - 250, QStringLiteral("Lt"));
    }

    // The opening with its position and height.
    const double cx = left + (right - left) * 0.42;
    const double cy = (top + bottom) / 2;
    const double r = 180;
    constexpr int kSegments = 24;
    // The circle is drawn as 24 straight chords of radius 180.
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = 2 * std::numbers::pi * i / kSegments;
        const double a1 = 2 * std::numbers::pi * (i + 1) / kSegments;
        s.line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), kHole, 1);
    }
    dimension(s, left, cx, bottom + 250, QStringLiteral("Lh"));
    s.line(cx, top, cx, cy, kDimension, 1);
    s.showLabel(QStringLiteral("dimension"), 1, cx + 60, top + 20, QStringLiteral("E"));
    dimension(s, left, right, bottom + 550, QStringLiteral("Lo"));
}

} // namespace beams
