#pragma once

#include "engine/BeamConditions.h"
#include "engine/CapacityQuantities.h"
#include "engine/EccentricityQuantities.h"
#include "engine/EndShearQuantities.h"
#include "engine/HoleForceQuantities.h"
#include "engine/InteractionCoefficients.h"
#include "engine/LimitQuantities.h"
#include "engine/LoadQuantities.h"
#include "engine/PlacementWindows.h"
#include "engine/PositionQuantities.h"
#include "engine/RingQuantities.h"
#include "engine/SectionQuantities.h"
#include "engine/SleeveWork.h"

// The working quantities the engine's routines share while one opening is
// checked with one ring: the variables of the engine module, under the
// names its calculation trace prints, grouped by
// what they describe. Every check of a ring overwrites them, so after a
// candidate loop they hold the last candidate's values.
//
// Units inside: mm, N/mm², W in N/mm, moments N·mm, shears N; the hole forces
// are already kN·m and kN.
struct EngineState
{
    SleeveWork Work;                 // the opening as the main run prepared it
    RingQuantities Ring;             // candidate ring and its dimensions
    SectionQuantities Section;       // section at the hole, materials, rank
    BeamConditions Beam;             // SRC and RC depths
    PositionQuantities Position;     // Lh, Lh_Real, Lp
    LoadQuantities Load;             // load criteria in force, factors, governing W
    CapacityQuantities Capacity;     // beam end and reinforced opening
    InteractionCoefficients Coefficients;
    EndShearQuantities Shears;       // Qk, Qm and the one-pin end shears
    LimitQuantities Limits;          // limit positions and quadratic coefficients
    HoleForceQuantities Forces;      // design forces at the opening
    EccentricityQuantities Eccentricity;
    PlacementWindows Windows;        // allowed windows of the placement routine

    // Reset points of the check of one ring: the design forces are cleared
    // when the candidate is copied in; the zone lengths, interaction
    // coefficients, end shears and capacities once the load criteria are set.
    void clearHoleForces() { Forces = HoleForceQuantities{}; }
    void clearCapacityWork()
    {
        Limits = LimitQuantities{};
        Coefficients = InteractionCoefficients{};
        Shears = EndShearQuantities{};
        Capacity = CapacityQuantities{};
    }

    friend bool operator==(const EngineState &, const EngineState &) = default;
};
