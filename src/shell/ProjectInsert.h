#pragma once

#include "model/records/FloorRecord.h"

#include <QList>

class clsVELKORData;

namespace shell {

// A floor made from base for inserted beams: its beam list and its drawing
// entities emptied, every setting kept.
FloorRecord Make_EmptyFloor(const FloorRecord &base);

// Copies floors of a second project into target: each as a new floor (a
// copy of target's floor 1 without beams, named after the inserted floor)
// or all into the floor intoFloorId. Beams and openings get new IDs; the
// openings keep their beam. Gives the number of beams copied.
int InsertFloors(clsVELKORData &target, const clsVELKORData &source, const QList<qint32> &floorIds,
                 bool asNewFloors, qint32 intoFloorId);

} // namespace shell
