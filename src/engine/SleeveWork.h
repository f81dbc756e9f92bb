#pragma once

#include "model/records/SectionRecord.h"

#include <array>

// One opening and its beam as seen from the governing beam end, rebuilt by
// every main run and copied into the engine state by every check.
// Flags are bool; the two-slot and ten-slot arrays are
// 0-based (HandStresses in the order Mdl, Qdl, Mds1, Qds1, Mds2, Qds2, Mdu1,
// Qdu1, Mdu2, Qdu2; JointDistKept start then finish).
struct SleeveWork
{
    SectionRecord SectionInForce;          // the part of the beam that holds the opening
    SectionRecord EndCapacitySection;      // for the capacity at the beam end
    SectionRecord StrongerEndSection;      // stronger end part; the centre section when its H is 0
    SectionRecord EndCapacitySectionCopy1; // copy of the end capacity section
    SectionRecord CentreSection;           // SectionCentre of the input
    SectionRecord StartPartSection;        // SectionLeft of the input
    SectionRecord EndPartSection;          // SectionRight of the input
    SectionRecord EndCapacitySectionCopy2; // copy of the end capacity section (deflection)
    double L0 = 0;                         // span used in the calculation
    double HoleLevel = 0;                  // opening centre from the beam top, negative downwards
    double StartJointLength = 0;           // JointDistLeft with joints considered; 0 in an end part
    double FinishJointLength = 0;          // JointDistRight, same rule
    double MeasuringSideJointLength = 0;   // joint length of the end the distance is measured from
    double Span = 0;                       // span of the input, whole mm
    bool MeasuredFromFinishEnd = false;
    quint8 TaperFlag = 0;                  // taper of the end part that holds the opening
    quint8 ConsiderW = 0;
    bool BetweenJoints = false;            // joints present and the opening in the centre part
    bool InEndPart = false;
    double JointDistance = 0;              // JointDistLeft (JointDistRight for the one-pin end part)
    bool StressGivenByHand = false;
    std::array<double, 10> HandStresses{};
    quint8 PartInForce = 0;                // 0 centre, 1 start part, 2 end part
    std::array<double, 2> JointDistKept{}; // not cleared for an opening in an end part

    friend bool operator==(const SleeveWork &, const SleeveWork &) = default;
};
