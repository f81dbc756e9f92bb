#pragma once

#include <QtGlobal>

// The minimum-hole setting (最小孔径) handed to one evaluation: with Flag 1 an
// opening with d <= ratio x D and d <= diameter needs no ring. Ratio U / D and
// diameter per beam group, like the largest-hole limits. Callers pass it
// zeroed except for converted projects, which take floor 1's group.
struct MinHoleRecord
{
    quint8 Flag = 0;
    double MainU = 0;   // 大梁: numerator of the ratio d/D
    double MainD = 0;   // 大梁: denominator
    double MainDia = 0; // 大梁: diameter, mm
    double SubU = 0;    // 小梁: the same three
    double SubD = 0;
    double SubDia = 0;

    friend bool operator==(const MinHoleRecord &, const MinHoleRecord &) = default;
};
