#pragma once

#include <QtGlobal>

// The axial-force, plastic-zone and minimum-hole conditions of the input,
// handed to every check of one run.
struct CheckConditions
{
    quint8 AxialPL = 0;
    quint8 AxialVQ = 0;
    double AxialForce = 0; // N, kN
    quint8 PlasticZoneGiven = 0;
    double PlasticZone_D = 0;
    double PlasticZone_L0 = 0;
    double PlasticZoneValue = 0;
    bool MinHoleCheck = false;
    double MinHoleRatio = 0;
    double MinHoleDiameter = 0;

    friend bool operator==(const CheckConditions &, const CheckConditions &) = default;
};
