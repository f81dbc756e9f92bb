#pragma once

#include <QtGlobal>

// A beam's own choices over the settings of floor 1. A choice byte is
// 0 use the project setting, 1 off, 2 on.
struct GirderOverrides
{
    quint8 OvrPlasticZone = 0;
    quint8 OvrPlasticZoneGiven = 0; // not 0: the three values below replace floor 1's
    double OvrPlasticZone_D = 0;
    double OvrPlasticZone_L0 = 0;
    double OvrPlasticZoneValue = 0;
    quint8 OvrUltimateCheck = 0;
    quint8 OvrKeptFlag = 0;
    quint8 OvrUseTypeB = 0;
    quint8 OvrUseTypeS = 0;
    quint8 OvrUseTypeRS = 0;

    friend bool operator==(const GirderOverrides &, const GirderOverrides &) = default;
};
