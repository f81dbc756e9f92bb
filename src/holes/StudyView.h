#pragma once

#include "engine/NGKind.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/StudyChoice.h"
#include "holes/CapacityDiagram.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>

#include <array>
#include <optional>

class clsVELKORData;

// What the study panel of the current opening shows, built from the
// evaluation and the records alone: texts, colour codes and states. No
// widget is read or written here; the study display binds the view.
namespace holes {

// The colour code of a judgement box.
enum class BoxColour : quint8 {
    Default,      // the box keeps its colours
    NoJudgement,  // pale green
    OK,           // light cyan
    NG,           // white on red
    Plain,        // the button face: nothing to judge
};

struct BoxView
{
    QString Text;
    std::optional<QString> ToolTip; // the text itself when not given
    BoxColour Colour = BoxColour::Default;

    QString toolTip() const { return ToolTip.value_or(Text); }
    friend bool operator==(const BoxView &, const BoxView &) = default;
};

struct StudyView
{
    BoxView Fit, WebRatio, PMin, Provisional, Verdict, EMax, DD, DDrc;
    NGKind VerdictKind = NGKind::None; // the kind the verdict shows; None for OK or no verdict
    BoxView Load;                   // the beam's design load as studied; empty without one
    bool ProvisionalEnabled = false;
    // The ten design stresses; nullopt leaves a box as the user typed it.
    std::array<std::optional<BoxView>, 10> Stresses;
    // The verdict of each pair of stress boxes; nullopt leaves their colours.
    std::array<std::optional<bool>, 5> StressPairOK;
    std::array<BoxView, 9> Capacities;
    std::array<BoxView, 5> Judgements;
    int LoadCriterion = 0;          // the "※" shown beside load box 1 to 4; 0 none
    bool ReselectEnabled = false;
    QString LhMin;                  // the allowed positions, lines joined by CR LF
    bool NGFigureOption = false;    // the "NG時耐力図表示" box is offered
    QString NGText;                 // the verdict of an NG model shown, for the caller

    // The diagram.
    RingCheckResult Result;         // of the model shown
    DiagramValues Values;
    DiagramJudgements Judged;
    double CurveN = 0;
};

// The places of the candidates count from 1 in display order; 0 is "no
// model". The study chooses models by the rules the reports judge by.
using modDummy::AssignCandidate;
using modDummy::CandidatePasses;
using modDummy::FirstPassing;
using modDummy::ResetAssignment;

// The records as the study leaves them: design stresses and loads taken
// from the model shown, the provisional value, hand-given stresses in force
// and the verdict of hand-given stresses. With it come whether the opening is
// to be stored, the load box and its criterion, and the capacities of the
// model shown with the judgements of the design stresses against them.
struct StudyDerivation
{
    bool StoreSleeve = false;
    int LoadCriterion = 0;
    bool LoadShown = false;   // the load box shows KeptPairs[0]; else it is empty
    bool CapacitiesShown = false;
    DiagramValues Values;
    double CurveN = 0;
    bool Judged = false;      // no judgement without a model or capacities
    DiagramJudgements Judgements;
};
StudyDerivation DeriveStudyRecords(const clsVELKORData &store, const modDummy::SleeveEvaluation &e,
                                   GirderRecord &girder, SleeveRecord &sleeve, int shown);

// The panel's view of the records as derived. modelText and adjacentText are the texts of the model
// and adjacent-model lists (the minimum pitch reads them). The allowed positions follow the one-pin
// stress method in force.
StudyView BuildStudyView(const clsVELKORData &store, const modDummy::SleeveEvaluation &e, const GirderRecord &girder,
                         const SleeveRecord &sleeve, int shown, const StudyDerivation &derived,
                         const QString &modelText, const QString &adjacentText);

// "#####0.0": one decimal, rounded half away from zero.
QString FormatStudyValue(double value);

} // namespace holes
