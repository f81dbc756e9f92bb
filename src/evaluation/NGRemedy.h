#pragma once

#include "engine/NGKind.h"
#include "engine/RingCheckResult.h"
#include "engine/SleeveJudgement.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>
#include <QVector>

#include <functional>

class clsVELKORData;
struct SleeveCalcInput;

// What to do with an opening that cannot be reinforced where it is: its NG
// text with the move or the diameter that would help, its judgement as the
// reports see it, and for a whole beam spaced positions for its NG openings.
namespace modMain {

struct NGRemedy
{
    QVector<quint8> Types;     // per candidate, engine order
    QVector<quint8> Codes;
    QString NGText;
    QString SecondNGText;      // an Lh_NG opening whose model also fails on eccentricity
    quint8 OverallCode = 0;
    QString SelectedText;      // the selected candidate's height remedy
    int SelectedIndex = 0;     // of the first run, from 1
    bool MoveGiven = false;
    double Move = 0;           // mm along the beam, positive towards the finish end
};

// Evaluates the opening (diameter d) and words the result: "なし", or the NG
// kind, its notes, the ring model and a remedy ("スパン中央側に300ｍｍ移動でＯＫ",
// "孔径を250φに変更すると適用可能", ...). Returns the candidate count of the
// last engine run.
int Make_NGRemedyText(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                      double d, NGRemedy &out);

// The same on a prepared input with the engine run given (judge runs it at
// the input's position, remedies on).
using Judge = std::function<SleeveJudgement(const SleeveCalcInput &input)>;
int Make_NGRemedyText(const GirderRecord &girder, const SleeveCalcInput &input, double d, const Judge &judge,
                      NGRemedy &out);

// The names of the grid lines the texts point to: base (the one written in
// the grid-line text) and forward (the next one); both empty when they
// cannot be told.
void Get_NeighbourToriNames(const QString &gridLines, const QString &name1, const QString &name2,
                            QString &forward, QString &base);
// The same for a beam: its grid-line text and the names it stores for its
// start and finish sides.
void Get_NeighbourToriNames(const GirderRecord &girder, QString &forward, QString &base);
// The grids at the two ends of a beam whose grid-line text names both, the
// start's before "-" ("Y1 X1-X2": X1 and X2); false, both empty, when the
// text names one grid only ("Y1-3", "Y1-X9"). For a beam, names it stores for
// its sides go first: then the text is not read and the answer is false.
bool Get_EndGridNames(const QString &gridLines, QString &startGrid, QString &finishGrid);
bool Get_EndGridNames(const GirderRecord &girder, QString &startGrid, QString &finishGrid);

struct HolePitchInfo
{
    double NextPitch = 0;
    bool PrevNG = false;
    double PrevPitch = 0;
};

struct HoleNGInfo
{
    NGKind Kind = NGKind::None; // None when OK; Pitch for a pitch-only NG
    QString Model;        // the model that stands for the opening (a move's model when one was found)
    QString OKModel;      // the model when it passes
    QString HeightText;
    bool LhAndE = false;  // an Lh_NG model that also fails on eccentricity
    bool PitchOnly = false;
    bool PitchToo = false;
    QVector<quint8> Notes1;
    QVector<quint8> Notes2;
    MoveProposal Remedy;
    HolePitchInfo Pitch;
    RingCheckResult Result;
};

// The opening as the reports judge it; true when it is not OK.
bool Get_HoleNGInfo(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                    HoleNGInfo &out);

// True when the opening moved to position passes, or fails by its pitch only.
bool Chk_SleeveAtTrialPos(const clsVELKORData &store, const GirderRecord &girder, const SleeveRecord &sleeve,
                          double position);

struct LhNGGroup
{
    double Position = 0;
    QVector<int> Indices; // from 1, in the order found
};

struct PitchPairGroup
{
    QVector<int> Indices; // from 1
};

struct NGProposal
{
    bool Done = false;
    QVector<double> Positions; // per opening; 0 without a proposal
    QVector<quint8> Ends;      // 0 none, 1 from the beam start, 2 from the finish end
    QVector<PitchPairGroup> Pairs;
};

// Proposed positions for the Lh_NG openings of a beam (openings in the order
// of its list), spaced at the required pitch where remedies meet.
void Make_NGProposal(const clsVELKORData &store, const GirderRecord &girder, const QVector<SleeveRecord> &openings,
                     NGProposal &out);

// Lh_NG openings grouped by the position their remedy leads to, within 0.1:
// openings 1..split from the start, the rest from the finish end inwards.
void Group_LhNGSleeves(QVector<LhNGGroup> &startGroups, QVector<LhNGGroup> &finishGroups,
                       const QVector<SleeveRecord> &openings, const QVector<MoveProposal> &remedies,
                       const QVector<NGKind> &kinds, int split);

// The pair (before, current) joins the first chain holding before, or starts one.
void Add_SleevePairGroup(QVector<PitchPairGroup> &pairs, int current, int before);

} // namespace modMain
