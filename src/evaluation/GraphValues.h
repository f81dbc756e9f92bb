#pragma once

#include "engine/RingCheckResult.h"
#include "state/CapacityValues.h"

namespace modKVVELKORConnect {

// Copies the capacities of one ring candidate into the ten program-wide
// capacity values (state/CapacityValues.h); nothing else changes.
inline void Set_GraphValues(const RingCheckResult &result)
{
    gdblMalh = result.Malh;
    gdblMalhf = result.Malhf;
    gdblQalh = result.Qalh;
    gdblMash = result.Mash;
    gdblMashf = result.Mashf;
    gdblQash = result.Qash;
    gdblMuh = result.Muh;
    gdblMuhf = result.Muhf;
    gdblQuh = result.Quh;
    gdblCurveN = result.n;
}

} // namespace modKVVELKORConnect
