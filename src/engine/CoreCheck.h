#pragma once

#include "engine/PlacementWindows.h"
#include "engine/RingCheckResult.h"
#include "engine/ZoneOrder.h"

#include <QString>

#include <cstdint>

// The records of one check of an opening with one ring model: what selects
// the candidates, what the main run hands every check besides the opening's
// input, and what the check gives back.

// Options of one run that select the candidates.
struct CandidateOptions
{
    bool CandidateFlag = false; // the run searches the candidates (argument 1 of the entry)
    QString MarkFilter;         // "" = every mark
    quint8 AllowTypeJ = 0;      // 0 drops type 1
    quint8 AllowTypeM = 0;      // 0 drops type 4 for diameters of 100 to 300 mm

    friend bool operator==(const CandidateOptions &, const CandidateOptions &) = default;
};

// What the main run derives for every check of one opening.
struct CoreCheckCall
{
    bool CandidateFlag = false;        // of the CandidateOptions
    bool PlasticZoneConsidered = false;
    std::uint8_t SupportMode = 0;      // 0 both ends fixed, 1 simply supported, 2 cantilever
    std::uint8_t OnePinSide = 0;       // 0 none, 1 or 2
    double ForcePosition = 0;          // Lh used for the forces
    double RCDepthEnds = 0;            // the larger end RC depth (centre depth when 0)
    double RCDepthHole = 0;            // RC depth of the part at the opening
    bool ZoneOK = true;                // the end-zone hole rule is kept
    ZoneOrder Zone;
    int DbFormat = 0;                  // 1 for ring databases of the new format
    std::uint8_t CheckOption = 0;
};

// What one check gives back besides its code.
struct CoreCheckOutput
{
    double MinPosition = 0;
    double SecondMinPosition = 0;  // seen from the finish end
    double EccentricityLimit = 0;  // integer part of eMax
    double EndLimit = 0;           // d/2 + max(D/12, 100), rounded up
    quint8 WebRank = 0;
    PlacementWindows Windows;
    RingCheckResult Result;
    quint8 SecondCode = 0;         // 5 or 14 beside the code
};
