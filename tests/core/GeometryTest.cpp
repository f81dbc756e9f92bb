#include "core/Geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, SystemPiAndItsFactors)
{
    // The 15-digit value, not the full double of pi.
    EXPECT_EQ(core::kPi, 3.14159265358979);
    EXPECT_EQ(core::kTwoPi, 6.28318530717958);
    EXPECT_EQ(core::kRadToDeg, 57.29577951308238);
}

TEST(Geometry, PointAngleFromOrigin)
{
    const struct {
        double x, y;
        double angle;
    } cases[] = {
        {0, 0, 0},                       // equal points
        {-5, 0.0005, 180},               // horizontal snap, leftwards
        {5, -0.0009, 0},                 // horizontal snap, rightwards
        {0.0005, -3, 270},               // vertical snap, downwards
        {0.0005, 3, 90},                 // vertical snap, upwards
        {2, 2.0005, 45},                 // diagonal snaps
        {-2, 2, 135},
        {-2, -2, 225},
        {2, -2.0009, 315},
        {1, 2, 63.434948822922074},      // arctangent with the system's pi
        {-1, 2, 116.56505117707793},
        {-1, -2, 243.4349488229221},
        {1, -2, 296.5650511770779},
    };
    for (const auto &c : cases) {
        // Exact: the snapped angles are whole, the others bit for bit.
        EXPECT_EQ(zPBCADProc::GetPointAngle(Point2D{}, Point2D{c.x, c.y}), c.angle)
            << c.x << ", " << c.y;
    }
}

TEST(Geometry, ToleranceIsStrictlyBelow)
{
    // A difference equal to the tolerance does not snap: about 0.0573 degrees.
    const double a = zPBCADProc::GetPointAngle(Point2D{}, Point2D{1, 0.001});
    EXPECT_GT(a, 0.0);
    EXPECT_NEAR(a, 0.0573, 0.0001);
}

TEST(Geometry, PointAngleDependsOnDifferenceOnly)
{
    const Point2D from{100, 200};
    EXPECT_EQ(zPBCADProc::GetPointAngle(from, Point2D{101, 202}), 63.434948822922074);
    EXPECT_EQ(zPBCADProc::GetPointAngle(Point2D{101, 202}, from), 243.4349488229221);
}

TEST(Geometry, LineAngle)
{
    EXPECT_EQ(modAvel::GetLineAngle(Line2D{}), 0.0); // a beam without a plan line
    EXPECT_EQ(modAvel::GetLineAngle(Line2D{{0, 0}, {-1, -2}}), 243.4349488229221);
    EXPECT_EQ(modAvel::GetLineAngle(Line2D{{3, 3}, {3, -7}}), 270.0);
}
