#pragma once

#include "engine/PlacementWindows.h"

#include <QString>

#include <array>

// Inputs and answers of the zone check of a beam fixed at x = 0 and pinned at
// x = L. Lengths in m, positions in mm, forces kN, moments kN·m, W kN/m; the
// depth D and the diameter d in mm.

// What the ultimate step search reads besides the engine state.
struct KataPinScanInput
{
    double d = 0;
    double Mue = 0;
    double QueEdge = 0; // Que_Edge
    double I = 0;       // mm⁴; only a part of the cache key
    double W = 0;
    double Muef = 0;    // Muef(Mpf)
    double ku = 1;      // check-ratio factor
};

struct KataPinZoneInput
{
    bool AllTerms = false; // support condition 0: short-term and ultimate checks take part
    double D = 0;
    double L = 0;
    double d = 0;
    double W = 0;
    double Qm1 = 0;
    double Qm2 = 0;
    double Qk1 = 0;
    double Qk2 = 0;
    double Qalh = 0;
    double Qash = 0;
    double Quh = 0;
    double Malh = 0;
    double Malhf = 0;
    double Mash = 0;
    double Mashf = 0;
    bool Waived = false;  // the end distance at x = 0 is waived (between joints)
    double rRMinus = 0;   // long-term roots of the caller, m
    double rRPlus = 0;
    double rQPlus = 0;
    double cC1 = 0;       // long-term quadratic R of the caller
    double cC2 = 0;
    double cC3 = 0;
    KataPinScanInput Scan;
};

struct KataPinZoneResult
{
    // kpLh_1_r, kpLh_1_l, kpLh_2_r, kpLh_2_l, kpLh_3_r, kpLh_3_l
    std::array<double, 6> Limits{};
    PlacementWindows Windows;
    QString Text;
    double Minimum = 0;
};
