#pragma once

#include "engine/NGKind.h"
#include "engine/SleeveJudgement.h"
#include "evaluation/MinHoleRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

class clsVELKORData;
struct SleeveCalcInput;

// How the rest of the program evaluates one opening of a beam: the engine run
// at the real position, the candidates in the display order of the ring
// types, the hand-given stresses checked, and for beams with end parts the
// results for the centre part and the end parts near the joints.
namespace modDummy {

// Results of the candidates of one placement, in display order.
struct ResultSet
{
    QVector<RingCheckResult> Results;
    QStringList HeightRanges;
    QVector<quint8> Codes;
    quint8 WebRank = 0;

    friend bool operator==(const ResultSet &, const ResultSet &) = default;
};

// The engine's candidates in the display order of the ring types.
struct OrderedCandidates
{
    double Diameter = 0;
    QVector<SleeveCandidate> Candidates;
    quint8 WebRank = 0;
    quint8 OverallCode = 0;
    int Chosen = 0; // place from 1 in the order, 0 none
    MoveProposal OpeningRemedy;

    int count() const { return int(Candidates.size()); }
    ResultSet set() const;
};

// One opening evaluated: its candidates in display order with their records
// at the real position, and the result sets of the other placements the
// study looks at, in the same order.
struct SleeveEvaluation
{
    double Diameter = 0;
    // At the opening's position; codes after the hand-stress tests.
    QVector<SleeveCandidate> Candidates;
    quint8 WebRank = 0;
    ResultSet Centre;     // the centre part of the beam
    ResultSet End;        // the end part the opening is in, or at the start joint
    ResultSet StartZone;  // the opening alone in the start-end joint zone
    ResultSet FinishZone; // the opening alone in the finish-end joint zone
    quint8 OverallCode = 0;
    bool CentreIsReal = false;
    MoveProposal OpeningRemedy;
    int Chosen = 0;       // place from 1 in the display order, 0 none
    bool InJointZone = false;
    quint8 ZoneSide = 0;  // 1 start-end zone, 2 finish-end zone

    int count() const { return int(Candidates.size()); }
    // The candidate at a place counted from 1 (the chosen place, a list
    // position + 1); nullptr outside the list.
    const SleeveCandidate *at(int place) const
    {
        return place >= 1 && place <= count() ? &Candidates[place - 1] : nullptr;
    }
    const SleeveCandidate *chosen() const { return at(Chosen); }
    // The real-position candidates as a result set.
    ResultSet Real() const;
    // The kind of the overall code; Unknown when the run stopped because the
    // opening needs no reinforcement (it was never judged).
    NGKind Kind() const;
};

struct EvaluationCall
{
    bool CandidateFlag = false;
    quint8 CheckOption = 0;
    MinHoleRecord MinHole;
    QString MarkFilter;
    bool RangeTableMode = false;
    bool Remedies = false;
    quint8 RangeTableRun = 0;
    bool Trace = false; // the candidates' results carry the calculation trace
};

// The engine on the input; the candidates reordered by type (every candidate
// of types 7, 13 and 15, the first of any other type). Returns the number of
// places filled.
int Get_RingCandidates(const clsVELKORData &store, bool candidateFlag, const SleeveCalcInput &input,
                       const QString &filter, quint8 checkOption, bool remedies, OrderedCandidates &out,
                       bool trace = false);

// One placement: the real-position set, the centre and end sets. Returns the
// number of candidates of its last engine run.
int Calc_SleeveAllRingMain(const clsVELKORData &store, const EvaluationCall &call, const GirderRecord &girder,
                           const SleeveRecord &sleeve, SleeveEvaluation &out);

// The placement and the two joint-zone sets. Returns the number of candidates
// at the real position.
int Calc_SleeveAllRing(const clsVELKORData &store, const EvaluationCall &call, const GirderRecord &girder,
                       const SleeveRecord &sleeve, SleeveEvaluation &out);

// The ten design stresses at the hole of a result, in the order an
// opening keeps them (MDL, QDL, MDS, QDS, MDS2, QDS2, MDU, QDU, MDU2, QDU2).
inline std::array<double, kStressCount> DesignStressesOf(const RingCheckResult &r)
{
    return {r.Mdlh, r.Qdlh, r.Mdsh1, r.Qdsh1, r.Mdsh2, r.Qdsh2, r.Mduh1, r.Qduh1, r.Mduh2, r.Qduh2};
}

// Whether a candidate's result may be offered: never a P ring, nor an FD web
// beyond 95 while the width-thickness rule is on.
bool Chk_ResultUsable(const clsVELKORData &store, const RingCheckResult &result, quint8 typeCode);

// Whether a candidate is checked against long-term forces alone: beams on
// the simply supported or cantilever model, 小梁 on any model but both ends
// fixed, and every 片持梁.
bool IsLongTermOnly(const RingCheckResult &result);
// The overall verdict of a candidate: its long-term check alone where only
// that applies, else the long-term, both short-term and both ultimate checks.
bool JudgeResultOK(const RingCheckResult &result);

} // namespace modDummy
