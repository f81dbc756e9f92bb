#pragma once

#include "engine/SleeveCalcInput.h"

#include <QVector>

#include <cstdint>

// The notes of a ring candidate besides strength: the plastic zone at the
// beam end (how many holes, their diameters, web rank, axial force, SRC
// limits, distance from the end) and the fit of the ring in the section.
// The note numbers select the legends' texts; the flags steer the display
// form of the range text. No result code is changed here.
namespace modVelkorCalc {

struct PlacementCheckInput
{
    const SleeveCalcInput *Input = nullptr; // Span, SupportCode, holes, limits, kind
    std::uint8_t CandidateCode = 0;
    quint8 TaperFlag = 0;          // of the end zone in force
    bool StressGivenByHand = false;
    double GoverningDepth = 0;     // H' of the stronger end section
    double MaxRatio = 0;           // largest d/D as the check took it (2/3 when the input gives 0)
    bool Plastic = false;          // the plastic zone is considered
    quint8 EndMode = 0;            // 0 fixed, 1 simply supported, 2 cantilever
    quint8 AxialPL = 0;
    quint8 AxialVQ = 0;
    bool LongTermFailed = false;
    bool ShortTermFailed = false;
    bool UltimateFailed = false;
    double MinEndDistance = 0;     // RoundUp(d/2 + max(D/12, 100))
    bool NewOnePin = false;        // checked by the one-pin method
    double WorkSpan = 0;           // the rounded span of the working record
    double Lp = 0;
    double LhReal = 0;             // from the end being checked
    bool MeasuredFromFinishEnd = false;
    quint8 IsSRC = 0;
    double Drc = 0;
    double d = 0;
    double D = 0;
    double B = 0;
    double tw = 0;
    double tf = 0;
    double r = 0;
    quint8 Rank = 0;               // 1 to 4: FA to FD
    double d3 = 0;
    double d6 = 0;
    double w2 = 0;
    double a = 0;
    double SPd = 0;                // stick part d, S1 and w1
    double SPS1 = 0;
    double SPw1 = 0;
    quint8 TypeGroup = 0;          // 1 ring, 2 stick part, 3 both, 4 P plate
    quint8 CalcMethod = 0;
    double F = 0;                  // flange strength
};

struct PlacementNotes
{
    QVector<quint8> ZoneCodes;         // 1 capacity, 2 plastic-zone rule, 3 end distance
    QVector<quint8> SectionCodes;      // 1 to 6
    QVector<quint8> SectionErrorCodes; // 6
    qint16 SectionErrorCount = 0;
    quint8 PZCountNG = 0;
    quint8 PZDiameterNG = 0;
    quint8 PZCountSRCNG = 0;
    quint8 PZRankNG = 0;
    quint8 PZAxialNG = 0;

    friend bool operator==(const PlacementNotes &, const PlacementNotes &) = default;
};

// Both steps below, from cleared notes.
void Chk_Placement(const PlacementCheckInput &in, PlacementNotes &notes);
void Chk_PlasticZoneRules(const PlacementCheckInput &in, PlacementNotes &notes);
void Chk_SectionFit(const PlacementCheckInput &in, PlacementNotes &notes);

} // namespace modVelkorCalc
