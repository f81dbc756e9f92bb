#pragma once

#include "evaluation/EvaluationDriver.h"
#include "model/records/GirderRecord.h"
#include "model/records/IdList.h"
#include "model/records/SleeveRecord.h"

#include <functional>

class clsVELKORData;

// Which ring model an opening takes when it is studied, in one place: the
// study of the current opening in the main window and every report judge an
// opening by these rules, so that an opening has one model and one verdict
// on screen and on paper. Places of candidates count from 1 in display
// order; 0 is "no model".
namespace modDummy {

// Whether candidate k may be chosen: it passes, is no B+S and, when the
// model is chosen afresh, no free-text model.
bool CandidatePasses(const clsVELKORData &store, const SleeveEvaluation &e, int k, bool reselect);
int FirstPassing(const clsVELKORData &store, const SleeveEvaluation &e, bool reselect);

// The opening takes candidate k (0: no model, the evaluation's own code and
// provisional type).
void AssignCandidate(SleeveRecord &sleeve, const SleeveEvaluation &e, int k);
// No model fits: the assignment is reset to the evaluation's verdict.
void ResetAssignment(SleeveRecord &sleeve, const SleeveEvaluation &e);

// The model the study shows without choosing afresh: the assigned one while
// it is a candidate; for computed stresses otherwise the first that passes (0
// when none does). -1 leaves the record as it is: hand-given stresses whose
// model is no candidate, or a locked model that is no longer one.
int StudyChoice(const clsVELKORData &store, const SleeveEvaluation &e, const SleeveRecord &sleeve);

// What the study of an opening writes into the records besides the model,
// with the model shown at place shown: for computed stresses the design
// stresses of that model (of the engine's own choice for an NG opening), its
// plastic-zone length, and the beam's loads of the same result (of an opening
// of 100 mm at mid-span when no model is shown).
struct StudyRecords
{
    bool StoreSleeve = false;
    bool LoadShown = false;   // the beam's loads were taken
    bool LoadCleared = false; // the beam's loads were cleared
    int LoadCriterion = 0;    // the figure of the load criterion taken
};
StudyRecords Take_StudyRecords(const clsVELKORData &store, const SleeveEvaluation &e, GirderRecord &girder,
                               SleeveRecord &sleeve, int shown);

// The design stresses the study gives an opening of computed stresses that
// carries no model: an NG opening's are those of the engine's own choice (its
// first candidate when it chose none), for its stresses do not depend on a
// ring; any other opening's, or one without candidates, are zero.
std::array<double, kStressCount> StressesWithoutModel(const SleeveEvaluation &e);

// Every opening of the beams with the model and verdict its study gives it,
// judged afresh through the run cache, and each beam with the loads its
// studies take, as the window studying every opening in turn. The reports
// and the data-link export write from a copy so treated (StudiedCopy): an
// opening never studied (saved before a re-selection, inserted or brought in
// by the data link) goes out with the verdict the window shows for it, never
// with an "OK" nobody established.
// The beams are studied on threads threads (0: one per core; see
// BeamPass.h), a beam listed twice once: the project ends the same with any
// number.
// read (when given) is called for every beam the project holds, on the
// thread that studied it, as soon as it is studied: with the project as the
// pass began, the beam (its section data filled) and its openings as the
// study leaves them (a beam without a span as they are), while the runs of
// their study are still at hand in the run cache.
// stored (when given) is called on the calling thread with the ID of each
// beam listed, beam after beam in their order, once what its study gives is
// stored (and read).
using StudiedBeamRead = std::function<void(const clsVELKORData &project, const GirderRecord &girder,
                                           const QVector<SleeveRecord> &sleeves)>;
void Take_StudyChoices(clsVELKORData &store, const IdList &girderIds, int threads = 0,
                       const StudiedBeamRead &read = {}, const std::function<void(qint32 girderId)> &stored = {});
// A copy of the project with the study choices of those beams taken, the
// project itself untouched. Made inside a run cache scope, the study's runs
// stay there for the writer's own evaluations of the openings.
clsVELKORData StudiedCopy(const clsVELKORData &store, const IdList &girderIds, int threads = 0);

} // namespace modDummy
