#pragma once

// Design forces at the opening, kN·m and kN, with the long-term moment limit
// that the moment-shear check fills in.
struct HoleForceQuantities
{
    double Mdlh = 0;
    double Qdlh = 0;
    double Mdl_Right = 0;
    double Mdsh1 = 0;
    double Qdsh1 = 0;
    double Mdsh2 = 0;
    double Qdsh2 = 0;
    double Mduh1 = 0;
    double Qduh1 = 0;
    double Mduh2 = 0;
    double Qduh2 = 0;

    friend bool operator==(const HoleForceQuantities &, const HoleForceQuantities &) = default;
};
