#pragma once

#include "engine/RingCheckResult.h"

// The ring check of the selection guide's tests, shared by the report's tests
// and the preview's.
namespace testsupport {

// An S beam G1 of 600x200x11x17 with a 200 mm opening and an S ring.
inline RingCheckResult sRingResult()
{
    RingCheckResult r;
    r.Ring.Mark = QStringLiteral("200S");
    r.Ring.TypeCode = 8;
    r.Ring.SP.D = 200;
    r.Ring.SP.S1 = 9;
    r.Ring.SP.W1 = 6;
    r.D = 600;
    r.B = 200;
    r.tf = 17;
    r.tw = 11;
    r.r = 13;
    r.d = 200;
    r.d3 = 260;
    r.a = 6;
    r.e1 = 219;
    r.e2 = 100;
    r.eMax = 100;
    r.eHole = 0;
    r.HoleLevel = -300;
    r.L = 7199.96;
    r.Lh = 1500;
    r.Lh_Real = 1500;
    r.Lh_Real2 = 1500;
    r.Lp = 1200;
    r.Limits.EndDistance = 150;
    r.WebRatio = 51.5;
    return r;
}

} // namespace testsupport
