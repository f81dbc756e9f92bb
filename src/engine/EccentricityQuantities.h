#pragma once

// Eccentricity of the opening and its limits, from the geometry validation, mm.
struct EccentricityQuantities
{
    double eHole = 0; // |D/2 - |E'||
    double e1 = 0;
    double e2 = 0;
    double e3 = 0;
    double eMax = 0;

    friend bool operator==(const EccentricityQuantities &, const EccentricityQuantities &) = default;
};
