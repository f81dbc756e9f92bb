#pragma once

// End shears of the short-term (Qk) and ultimate (Qm) load states, and the
// distances of the ultimate and short-term states. The engine's state holds
// the shears in N, a finished result in kN.
struct EndShearQuantities
{
    double Qk = 0;
    double QkDash = 0;
    double QkDDash = 0;
    double Qm = 0;
    double QmDash = 0;
    double QmDDash = 0;
    double Qk1 = 0;  // one-pin method, both loading directions
    double Qk1Dash = 0;
    double Qk1DDash = 0;
    double Qk2 = 0;
    double Qk2Dash = 0;
    double Qk2DDash = 0;
    double Qm1 = 0;
    double Qm1Dash = 0;
    double Qm1DDash = 0;
    double Qm2 = 0;
    double Qm2Dash = 0;
    double Qm2DDash = 0;
    double X1 = 0;      // distance of the ultimate load state, mm
    double X1Metre = 0; // the same in m for the one-pin zone check
    double Xs = 0;      // one-pin short-term distance, mm

    friend bool operator==(const EndShearQuantities &, const EndShearQuantities &) = default;
};
