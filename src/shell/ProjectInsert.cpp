/*
 * Copies floors, with their beams and openings, from one project into another. Make_EmptyFloor
 * keeps a floor's settings but drops its beam and drawing-aid id lists. InsertFloors either builds
 * each new floor from the target's floor 1 that way or sends every beam into one existing floor.
 * Beams and openings are added as new records, and each opening is re-pointed to its new beam and
 * floor.
 */
#include "shell/ProjectInsert.h"

#include "model/VelkorData.h"

namespace shell {

FloorRecord Make_EmptyFloor(const FloorRecord &base)
{
    FloorRecord floor = base;
    floor.GirderIDs.clear();
    floor.AssistLineIDs.clear();
    floor.AssistCircleIDs.clear();
    floor.AssistArcIDs.clear();
    floor.AssistTextIDs.clear();
    return floor;
}

int InsertFloors(clsVELKORData &target, const clsVELKORData &source, const QList<qint32> &floorIds,
                 bool asNewFloors, qint32 intoFloorId)
{
    int beams = 0;
    for (qint32 floorId : floorIds) {
        FloorRecord from;
        if (!source.Get_Floor(floorId, from))
            continue;
        // Without asNewFloors every source floor lands in intoFloorId.
        qint32 targetFloor = intoFloorId;
        if (asNewFloors) {
            FloorRecord first;
            target.Get_Floor(1, first, true);
            FloorRecord floor = Make_EmptyFloor(first);
            floor.FloorName = from.FloorName;
            // The new floor takes floor 1's settings but the source floor's name, with its kept
            // ids cleared and order 0.
            floor.KeptIDs.clear();
            floor.OrderNo = 0;
            targetFloor = target.Add_Floor(floor);
        }
        for (qint32 girderId : std::as_const(from.GirderIDs)) {
            GirderRecord girder;
            if (!source.Get_Girder(girderId, girder))
                continue;
            const IdList sleeves = girder.SleeveIDs;
            girder.FloorID = targetFloor;
            const qint32 newGirder = target.Add_Girder(girder);
            // The count returned is of beams added; unreadable source floors, beams and openings
            // are skipped silently.
            ++beams;
            for (qint32 sleeveId : sleeves) {
                SleeveRecord sleeve;
                if (!source.Get_Sleeve(sleeveId, sleeve))
                    continue;
                sleeve.FloorID = targetFloor;
                // The opening takes the id Add_Girder returned, not the source beam's.
                sleeve.GirderID = newGirder;
                target.Add_Sleeve(sleeve);
            }
        }
    }
    return beams;
}

} // namespace shell
