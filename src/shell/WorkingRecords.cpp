/*
 * Stores the working copies into the project through gclsVelkorData and raises the edit signals,
 * doing neither while the panels are being filled or no project is loaded.
 */
#include "shell/WorkingRecords.h"

#include "model/ModelGlobals.h"
#include "model/VelkorData.h"

namespace shell {

bool WorkingRecords::readFloor(qint32 floorId)
{
    return gclsVelkorData && gclsVelkorData->Get_Floor(floorId, m_floor);
}

void WorkingRecords::storeGirder(bool reselect)
{
    if (m_filling || !gclsVelkorData)
        return;
    gclsVelkorData->Edit_Girder(m_girder, true);
    emit beamEdited(reselect);
    announceStudied();
}

void WorkingRecords::storeSleeve()
{
    if (m_filling || !gclsVelkorData)
        return;
    gclsVelkorData->Edit_Sleeve(m_sleeve, nullptr, true);
    // Storing an opening can change its beam's opening list, so the working beam takes the stored
    // list back.
    GirderRecord stored;
    if (gclsVelkorData->Get_Girder(m_girder.GirderID, stored))
        m_girder.SleeveIDs = stored.SleeveIDs;
    announceOpeningEdit();
}

void WorkingRecords::announceOpeningEdit()
{
    emit openingEdited();
    announceStudied();
}

void WorkingRecords::announceStudied()
{
    // Nothing is announced while the panels are being filled.
    if (!m_filling)
        emit beamStudied();
}

// Touches the working opening only; nothing is stored or announced until a change routine runs.
void WorkingRecords::clearAssignedRing()
{
    m_sleeve.RingNo = 0;
    m_sleeve.RingSize = 0;
    m_sleeve.NGCode = 0;
    m_sleeve.RingMark.clear();
    m_sleeve.NoteText1.clear();
    m_sleeve.NoteText2.clear();
}

} // namespace shell
