#pragma once

// Capacities of the beam end and of the opened, reinforced section, with the
// by-products the trace prints. N and N·mm.
struct CapacityQuantities
{
    double Mue = 0;
    double Que = 0;
    double Que_Edge = 0;
    double uQd = 0;
    double Quh = 0;
    double Muef = 0;     // Muef(Mpf)
    double dDash = 0;    // d'
    double Msp = 0;
    double Muh = 0;
    double Muhf = 0;
    double Mase = 0;
    double Qase = 0;
    double sQd = 0;
    double Mash = 0;
    double Mashf = 0;
    double Qash = 0;
    double Male = 0;
    double Qale = 0;
    double Malh = 0;
    double Malhf = 0;
    double Qalh = 0;
    double n = 0;        // exponent of the ultimate interaction (method 2)
    double Ze = 0;
    double Z = 0;
    double Zf = 0;
    double I = 0;        // gross moment of inertia, mm⁴
    double Mpw = 0;
    double Mps = 0;
    double MpwpDash = 0; // Mpwp'
    double Mpsp = 0;

    friend bool operator==(const CapacityQuantities &, const CapacityQuantities &) = default;
};
