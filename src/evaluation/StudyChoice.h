#pragma once

#include "evaluation/EvaluationDriver.h"
#include "model/records/IdList.h"
#include "model/records/SleeveRecord.h"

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

// Every opening of the beams with the model and verdict its study gives it,
// judged afresh through the run cache. The reports print from a copy so
// treated: an opening never studied (saved before a re-selection, inserted
// or brought in by the data link) is printed with the verdict the window
// shows for it, never with an "OK" nobody established.
void Take_StudyChoices(clsVELKORData &store, const IdList &girderIds);

} // namespace modDummy
