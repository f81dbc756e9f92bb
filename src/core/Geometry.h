#pragma once

// Plane geometry shared by the beam records, the sorts and the remedy texts.
// Angles are in degrees, from the positive X axis towards the positive Y axis,
// in [0, 360).

// A point or a vector in plan, in mm.
struct Point2D {
    double X = 0;
    double Y = 0;

    friend bool operator==(const Point2D &, const Point2D &) = default;
};

// A segment from P1 to P2, or the infinite line through them; P1 == P2 is
// allowed (a beam without a plan line) and has the angle 0.
struct Line2D {
    Point2D P1;
    Point2D P2;

    friend bool operator==(const Line2D &, const Line2D &) = default;
};

namespace core {

// The value of pi the whole system uses for angles. It is a 15-digit
// literal, not M_PI, so that angles in stored files match bit for bit; the
// derived factors below are exact consequences of it.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 2 * kPi;         // 6.28318530717958
inline constexpr double kRadToDeg = 180.0 / kPi;  // 57.29577951308238

} // namespace core

namespace zPBCADProc {

// Direction angle from P1 to P2. Directions within 0.001 of horizontal,
// vertical or diagonal snap to the exact whole angle, so equal points give 0.
double GetPointAngle(const Point2D &P1, const Point2D &P2);

} // namespace zPBCADProc

namespace modAvel {

// The direction angle of a line from its P1 to its P2.
double GetLineAngle(const Line2D &L);

} // namespace modAvel
