#pragma once

#include "catalog/SPRecord.h"

#include <QString>

// One ring model of the catalogue. Lengths in mm; a value the source does
// not give is 0. Which fields a row fills depends on its table: the old
// models (codes 1 to 4), the VQ models (5 to 7, 9, 10, 13) or the ZNT
// models (14, 15); the generated rows (8, 11, 12) carry their SP part.
struct RingRecord
{
    QString Mark;              // "150A", "P150", "250R+S" or the catalogue's own text
    quint8 TypeCode = 0;       // 1 to 15; 0 when the kind was not recognised
    double TwMax = 0;          // "tw範囲(MAX)"
    double D = 0;              // "ｄ": nominal hole diameter
    double Bs = 0;
    double T = 0;
    double LegacyDim = 0;      // column 8 of the old models' table; not used in checks
    double D1 = 0;
    double D2 = 0;
    double D3 = 0;             // outer size in the pitch rule
    double Weight = 0;
    double PilotHole = 0;      // "下孔径"
    double OuterDia = 0;       // "71_リング外径"
    double WebProjection = 0;  // "72_WEB面からの突出寸法"
    double Clear1 = 0;         // "73_リングクリア１"
    double Clear2 = 0;         // "74_リングクリア２"
    double D4 = 0;
    double A = 0;
    double TR = 0;             // "tR"
    double TwMin = 0;          // "tw範囲(MIN)"
    double Extra1 = 0;         // Extra1 to Extra4: only the ring master files carry them
    double Extra2 = 0;
    double Extra3 = 0;
    double Extra4 = 0;
    double PBs = 0;            // P models: "bs" of the ZNT table
    double PBh = 0;            // "bh"
    double PD4 = 0;            // "d4" of the ZNT table
    double PD5 = 0;            // "d5"
    double PD6 = 0;            // "d6": the P ring's outer size in the pitch rule
    double PW2 = 0;            // "w2"
    double PAP = 0;            // "AP"
    double PDs = 0;            // "ds(下孔径)"
    qint16 Combined = 0;       // -1 on the rows made by clsVelkor::MakeData_Velkor3
    SPRecord SP;               // the SP part of a generated row; empty otherwise

    friend bool operator==(const RingRecord &, const RingRecord &) = default;
};
