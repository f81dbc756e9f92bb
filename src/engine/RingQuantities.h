#pragma once

#include "catalog/RingRecord.h"
#include "catalog/SPRecord.h"

// The ring model being checked and the dimensions the formulas read.
struct RingQuantities
{
    RingRecord Ring;        // copy of the candidate
    SPRecord SP;            // its stick part
    quint8 CalcMethod = 0;  // 1 for types 1 to 4, 2 for 5 to 15, 0 otherwise
    quint8 TypeGroup = 0;   // 2 type 8; 3 types 11, 12; 4 types 14, 15; 1 the rest
    double d = 0;
    double bs = 0;          // for the P group the bs of the ZNT table
    double bsf = 0;         // catalogue T
    double d1 = 0;
    double d2 = 0;
    double d3 = 0;
    double d6 = 0;
    double w2 = 0;
    double Ap = 0;
    double ds = 0;
    double a = 0;
    double tR = 0;
    double Pr = 0;          // ring projection, method 1
    double tRP = 0;         // equivalent radial width of the P plate
    double tRPDash = 0;     // tRP': the same with scaled thicknesses
    double R = 0;           // d / h

    friend bool operator==(const RingQuantities &, const RingQuantities &) = default;
};
