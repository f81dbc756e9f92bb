#pragma once

#include "engine/EngineState.h"

// The beam of the engine's placement tests: 400 x 200 with a 200 mm ring on a
// 7000 mm span, capacities in N and N·mm as the capacity routine leaves them,
// strength ratio 1, deflection limits 1/300, 1/300 and 1/250 and a load width
// of 7000 mm. Each test adds the section, ultimate and load values it needs.
namespace testsupport {

inline void SetPlacementBeam(EngineState &s)
{
    s.Work.L0 = 7000;
    s.Ring.d = 200;
    CapacityQuantities &c = s.Capacity;
    c.I = 229648682.67;
    c.Male = 248.8e6;
    c.Qale = 374277;
    c.Malh = 271.5e6;
    c.Malhf = 160.5e6;
    c.Qalh = 410554;
    c.Mase = 373.2e6;
    c.Qase = 561415;
    c.Mash = 407.2e6;
    c.Mashf = 240.8e6;
    c.Qash = 615831;
    c.Mue = 417.9e6;
    c.Que_Edge = 561415;
    c.Quh = 654860;
    LoadQuantities &l = s.Load;
    l.StrengthRatio = 1;
    l.DeflectionRatios = {300, 300, 250};
    l.LoadWidth = 7000;
}

} // namespace testsupport
