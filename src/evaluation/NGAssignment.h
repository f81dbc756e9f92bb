#pragma once

#include "engine/NGKind.h"
#include "engine/RingCheckResult.h"

#include <QString>

class clsVELKORData;
namespace state {
class Progress;
}

// Re-selecting the rings of many openings in one pass, and the NG model
// assignment of a floor: NG openings shown with the model the study chose
// although it fails, and those models taken away again.
namespace modDummy {

enum class ReassignMode : quint8 {
    Reselect,  // every unlocked opening takes its first passing model
    AssignNG,  // NG openings of the floor get their chosen model
    RestoreNG, // the assigned models of the floor are taken away
};

// The pass over the beams of floorId (0: every floor); progress counts every
// beam of the project. The openings are evaluated on threads threads (0: one
// per core; see BeamPass.h): the project ends the same with any number.
void ReassignSleeves(clsVELKORData &store, ReassignMode mode, qint32 floorId, state::Progress *progress = nullptr,
                     int threads = 0);

// Whether a candidate may be assigned to an opening of the NG kind given.
bool IsAssignable(NGKind kind, const RingCheckResult &result);

// Why the diagram of an assigned model is for reference only.
QString GetReferenceNote(const RingCheckResult &result, NGKind kind);

} // namespace modDummy
