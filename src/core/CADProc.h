#pragma once

// Tolerant comparison and rounding of Doubles, as the drawing and check code
// uses them. (GetPointAngle of the same module lives with the
// geometry in core/Geometry.h.)
namespace zPBCADProc {

// True when |a - b| is strictly below the tolerance: a difference equal to
// the tolerance is unequal, and a tolerance of 0 never gives True.
bool ChkEqualTol(double a, double b, double tolerance);

// Rounds value to digits decimals (negative digits: to tens, hundreds ...).
// Modes: 0 half away from zero, 1 towards zero, 2 away from zero as soon as
// the dropped part reaches a tenth of the last kept digit; any other mode
// gives 0. The scaled value is truncated and multiplied by 10^-digits (not
// divided by 10^digits), so results carry the binary error of that product:
// RoundEx(-1.15, 1, 2) is -12 * 0.1 = -1.2000000000000002. Noise just below a
// whole number is truncated: RoundEx(0.285, 2, 0) is 0.28 (see RoundCy).
// When a step leaves the Double range the result is the value rounded to the
// 15 significant digits of its text form; a value that is not finite gives 0.
double RoundEx(double value, int digits, int mode);

void SwapDbl(double &a, double &b);

} // namespace zPBCADProc
