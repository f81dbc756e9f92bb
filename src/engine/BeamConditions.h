#pragma once

#include <QtGlobal>

// Conditions of the beam that the geometry, capacity and placement routines
// read: structure, RC depths, and the design rules of the opening's input
// as the check puts them in force.
struct BeamConditions
{
    quint8 IsSRC = 0;
    double RCDepthEnds = 0;     // larger end RC depth (centre depth when 0)
    double RCDepthHole = 0;     // RC depth of the part at the opening
    quint8 DepthCheck = 0;      // はり成考慮: beam depth limits apply
    quint8 WebWTRatioCheck = 0; // FC and FD webs barred from the plastic zone
    double MaxRatio = 0;        // largest d/D (2/3 when the input gives 0)
    double MaxDiameter = 0;     // largest hole diameter, mm
    bool MinHoleCheck = false;  // a small enough hole needs no ring
    double MinHoleRatio = 0;    // d/D of the minimum-hole setting
    double MinHoleDiameter = 0; // mm

    friend bool operator==(const BeamConditions &, const BeamConditions &) = default;
};
