#pragma once

#include <QString>

// One SP part: the pair of sticks from which the S, R+S and B+S ring models
// are made. Lengths in mm; a value the source does not give is 0.
struct SPRecord
{
    QString SPMark;            // "SP型式"
    double D = 0;              // "d": the nominal hole diameter the part serves
    double B1 = 0;
    double B2 = 0;
    double S1 = 0;
    double Sb = 0;             // "sb"
    double Tb = 0;             // "tb"
    double W1 = 0;             // "w1"
    double WebProjection = 0;  // "72_WEB面からの突出寸法"
    double Clear1 = 0;         // "73_リングクリア１"
    double Clear2 = 0;         // "74_リングクリア２"
    double StickLength = 0;    // "75_スティック長さ"
    double StickWidth = 0;     // "76_スティックの巾寸法"
    double StickProjection = 0; // "77_スティックの突出寸法"
    double StickMount = 0;     // "78_スティック取付寸法"
    double StickClear = 0;     // "79_スティッククリア"

    friend bool operator==(const SPRecord &, const SPRecord &) = default;
};
