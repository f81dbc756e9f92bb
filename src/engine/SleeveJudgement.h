#pragma once

#include "engine/PlacementWindows.h"
#include "engine/RingCheckResult.h"

#include <QString>
#include <QVector>

// What the engine answers for one opening: every ring candidate of its
// diameter with its verdict, texts and full result, the overall verdict and
// the chosen ring, and the remedies when they were asked for.

// A change that would make an NG opening acceptable.
struct MoveProposal
{
    bool MoveFound = false;
    double Move = 0;            // mm, positive towards the finish end
    QString MoveModel;          // the ring model the move was found for
    bool SmallerFound = false;
    double SmallerDiameter = 0;
    bool SmallerMoveFound = false;
    double SmallerMove = 0;
    QString SmallerMoveModel;
    bool VerticalFound = false;
    QString VerticalText;       // the height move without its closing "でOK"

    friend bool operator==(const MoveProposal &, const MoveProposal &) = default;
};

// One ring model checked for the opening.
struct SleeveCandidate
{
    QString Mark;
    quint8 Type = 0;
    quint8 Code = 0;
    quint8 SecondCode = 0;
    double EndLimit = 0;          // least distance of the opening centre from the beam end
    double MinPosition = 0;       // least position at which the capacities suffice
    double SecondMinPosition = 0; // the same seen from the finish end
    double EccentricityLimit = 0; // whole mm
    PlacementWindows Zones;       // allowed windows of the check
    RingCheckResult Result;
    double Distance = 0;          // the opening's distance from the governing end
    QString EccentricityText;     // the allowed eccentricity as text
    QString HeightRange;          // allowed heights of the opening centre "a～b"
    QString HeightRemedy;         // "孔が梁外にあります" or the vertical move
    QString VerticalMove;         // "高さを上へa～bmm移動でOK"
    MoveProposal Remedy;          // the horizontal move only

    friend bool operator==(const SleeveCandidate &, const SleeveCandidate &) = default;
};

struct SleeveJudgement
{
    double Diameter = 0;
    QVector<SleeveCandidate> Candidates; // in catalogue order
    quint8 WebRank = 0;           // of the section in force (last candidate checked)
    quint8 OverallCode = 0;
    int Chosen = 0;               // place of the chosen candidate from 1; 0 none
    MoveProposal OpeningRemedy;
    // Values of the main run the remedies and the retries read.
    quint8 Side = 0;              // 0 centre part, 1 start part, 2 end part
    double ZoneLimit = 0;         // end-zone length
    quint8 Spare = 0;
    bool ZoneVerdict = true;      // the end-zone hole rule is kept

    int count() const { return int(Candidates.size()); }
    // The chosen candidate, or nullptr.
    const SleeveCandidate *chosen() const { return Chosen >= 1 && Chosen <= count() ? &Candidates[Chosen - 1] : nullptr; }
};
