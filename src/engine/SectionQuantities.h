#pragma once

#include <QtGlobal>

// The beam section in force at the opening and its materials, as the check of
// one ring prepares them: flange and web strengths of the section at the hole
// and of the section for the beam-end capacity, web rank, squash loads and
// the section dimensions the capacity formulas read.
struct SectionQuantities
{
    double bF = 0;      // F of the flange at the hole, N/mm²
    double Fw = 0;      // F of the web at the hole
    double bF2 = 0;     // F of the flange of the end-capacity section
    double Fw2 = 0;     // F of its web
    qint16 ZaiKind = 0; // material kinds of flange and web
    qint16 ZaiKindWeb = 0;
    double F325a = 0;   // both 325: strength of ring plate and stick part
    double F325b = 0;
    double Fmin1 = 0;   // min(bF, Fw, 325)
    double Fmin2 = 0;   // min(bF2, Fw2, 325)
    double Fmax2 = 0;   // max(bF2, Fw2)
    quint8 Rank = 0;    // ランク: web rank 1 to 4 of the section at the hole
    double WebRatio = 0; // (D - 2 tf) / tw
    double Ny1 = 0;     // squash loads, kN: section at the hole,
    double Ny4 = 0;     //   centre section,
    double Ny5 = 0;     //   start part (centre value when its depth is 0),
    double Ny6 = 0;     //   finish part (start value when its depth is 0)
    double AN = 0;      // flange area that carries the axial force, mm²
    double B = 0;       // section at the hole
    double D = 0;
    double tf = 0;
    double tw = 0;
    double h = 0;       // D - 2 tf
    double r = 0;       // 0.8 tw for a built-up section
    double tfDash = 0;  // tf': flange reduced by the axial force
    double hDash = 0;   // h' = D - 2 tf'

    friend bool operator==(const SectionQuantities &, const SectionQuantities &) = default;
};
