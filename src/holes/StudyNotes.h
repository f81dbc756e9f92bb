#pragma once

#include "engine/NGKind.h"
#include "evaluation/EvaluationDriver.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <QString>

#include <optional>

// What the study panel writes under the guide figure and the diagram: the
// allowed positions of the model in view and the notes of the opening.
namespace holes {

// The ranges of Lh in which the model shown (or, with none shown, the
// evaluation's own choice) may be placed: "a～b" texts joined by " or ", one
// line per part of a beam with end conditions (lines joined by CR LF).
// shown is the place of the model shown, 0 none; kataPinMode the one-pin
// stress method in force.
QString LhMinText(const modDummy::SleeveEvaluation &e, const GirderRecord &girder, const SleeveRecord &sleeve,
                  int shown, int kataPinMode);

// The note under the study: the text the floor's NG model assignment gave
// the opening, the made-to-order note of the 650R and 700R models, or the
// pitch warning of an assignment whose verdict is a pitch NG. verdict is the
// kind the study's verdict shows. nullopt: the note is hidden.
std::optional<QString> SubInfoText(const FloorRecord &floor, const SleeveRecord &sleeve, NGKind verdict);

} // namespace holes
