#pragma once

#include "engine/CoreCheck.h"
#include "engine/SleeveCalcInput.h"

#include <cstdint>

// The local state of one check of an opening with one ring, shared by its
// three stages (preparation and limits, windows and range text, checks and
// result). Lives for one call.
struct CoreRun
{
    const CoreCheckCall &call;
    const SleeveCalcInput &input;
    CoreCheckOutput &out;

    std::uint8_t code = 0;
    std::uint8_t geometryCode = 0;
    bool onePinGate = false;     // one-pin method in force for this opening
    bool flagA = false;          // plastic-zone flag of the geometry validation
    bool flagB = false;          // its plastic-zone rank flag
    bool eccentricityFlag = false;
    bool webRatioFlag = false;
    bool movedToPlasticZone = false;
    bool longTermNG = false;
    bool shortTermNG = false;
    bool ultimateNG = false;
};
