#pragma once

#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"

#include <optional>

class clsVELKORData;

// An opening is never judged alone: its pitch to the other openings of the
// beam enters their checks. After a change of one opening, or of the beam,
// every other opening is studied again; and the ring of a neighbour is what
// the minimum centre distance of the current opening is measured against.
namespace modDummy {

// Studies another opening of the beam and updates its model choice and its
// stresses in force, both stored without marking the project modified.
// reselect (a beam edit that re-selects) lets an opening with computed
// stresses choose its model afresh; otherwise it keeps the model while that
// is still a candidate. An opening with hand-given stresses keeps its model
// unless re-selecting, and always keeps its hand-given stresses in force.
void ShowPitchCheck(clsVELKORData &store, const GirderRecord &girder, SleeveRecord &sleeve, bool reselect);

// A neighbour without a model gets the one the evaluation itself would
// take (size and type only; the record is not stored). False when the
// opening has no diameter or the evaluation takes none.
bool Get_NeighbourCandidate(const clsVELKORData &store, const GirderRecord &girder, SleeveRecord &sleeve);

// The neighbour whose ring the pitch display shows for the opening: of the
// previous and the next opening along the beam, those with a ring or a
// provisional one; of two, the larger diameter, the previous on a tie.
std::optional<SleeveRecord> PitchNeighbour(const clsVELKORData &store, const GirderRecord &girder, qint32 sleeveId);

} // namespace modDummy
