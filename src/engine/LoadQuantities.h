#pragma once

#include <array>

#include <QtGlobal>

// The load criteria of the design conditions as the check puts them in force,
// the factors, and the governing uniform load the placement routines find.
struct LoadQuantities
{
    quint8 WDirect = 0;          // W given directly
    double WDirectValue = 0;     // N/mm
    quint8 WFloorLoad = 0;       // criterion: floor load
    double FloorLoad = 0;        // N/m²; 10000 with the criterion off
    double LoadWidth = 0;        // mm
    quint8 WLongTerm = 0;        // criterion: long-term strength
    double StrengthRatio = 0;    // percent / 100; 1 with the criterion off
    double StrengthPercent = 0;  // 100 with the criterion off
    quint8 WDeflection = 0;      // criterion: deflection
    std::array<double, 3> DeflectionRatios{}; // per support mode 0, 1, 2
    double DeflectionLimit = 0;  // the one of the support mode in force
    quint8 WMpLimit = 0;         // criterion: Mp limit (off for a 小梁)
    double ShearFactor = 0;      // ks = 1 / せん断応力割増
    double UltimateFactor = 0;   // ke
    double CheckRatio = 0;       // ku
    double W = 0;                // governing uniform load, N/mm
    qint16 WCase = 0;            // governing criterion 1 to 5, 0 when W is given
    std::array<bool, 6> WUse{};  // criteria 1 to 5 that took part; slot 0 unused

    friend bool operator==(const LoadQuantities &, const LoadQuantities &) = default;
};
