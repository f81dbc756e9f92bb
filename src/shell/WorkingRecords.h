#pragma once

#include "evaluation/EvaluationDriver.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"
#include "shell/ScopedFlag.h"

#include <QObject>

#include <utility>

namespace shell {

// The main window's working copies of the current floor, beam and opening,
// with the last study of the opening. Every view reads them here and changes
// them only through here. A stored change is announced: the study of the
// current mode shows it first (openingEdited, beamEdited), then the beam's
// rows of the list (beamStudied), whichever views are there to hear it.
class WorkingRecords : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const FloorRecord &floor() const { return m_floor; }    // mudtFloor
    const GirderRecord &girder() const { return m_girder; } // mudtGirder
    const SleeveRecord &sleeve() const { return m_sleeve; } // mudtSleeve
    // The last study of the current opening: its candidates in display order.
    const modDummy::SleeveEvaluation &study() const { return m_study; }

    // Code fills the panels (mblnFilling): edits change the working copies
    // only; nothing is stored, studied or announced.
    bool filling() const { return m_filling; }
    [[nodiscard]] ScopedFlag fillingPanels() { return ScopedFlag(m_filling); }

    // Records taken as they are, as the project holds them or as a study
    // found them: nothing stored, nothing announced.
    void setFloor(const FloorRecord &floor) { m_floor = floor; }
    void setGirder(const GirderRecord &girder) { m_girder = girder; }
    void setSleeve(const SleeveRecord &sleeve) { m_sleeve = sleeve; }
    void setStudy(modDummy::SleeveEvaluation study) { m_study = std::move(study); }
    // The floor of the ID read from the project; false, and the working
    // floor as the store left it, when there is none.
    bool readFloor(qint32 floorId);

    // A working copy edited in place; stored by a change routine.
    template <class Edit>
    void editFloor(Edit &&edit) { edit(m_floor); }
    template <class Edit>
    void editGirder(Edit &&edit) { edit(m_girder); }
    template <class Edit>
    void editSleeve(Edit &&edit) { edit(m_sleeve); }
    // The beam and its opening edited together, as a study derives them.
    template <class Edit>
    void editCurrent(Edit &&edit) { edit(m_girder, m_sleeve); }

    // An edit of the user: the working copy edited, then stored and
    // announced by its change routine.
    template <class Edit>
    void changeGirder(Edit &&edit, bool reselect)
    {
        edit(m_girder);
        storeGirder(reselect);
    }
    template <class Edit>
    void changeSleeve(Edit &&edit)
    {
        edit(m_sleeve);
        storeSleeve();
    }

    // The change routines. The working beam stored and announced; reselect
    // asks the study to choose the models afresh.
    void storeGirder(bool reselect);
    // The working opening stored, its beam's opening order taken back from
    // the store, and announced.
    void storeSleeve();
    // The working opening's study shown again, though the change was stored
    // another way.
    void announceOpeningEdit();
    // A study of the current beam is done: its rows follow.
    void announceStudied();
    // The assigned ring of the working opening cleared.
    void clearAssignedRing();

signals:
    // The working opening changed in the project.
    void openingEdited();
    // The working beam changed in the project.
    void beamEdited(bool reselect);
    // The current beam was studied after a change: what the study assigned
    // is in the project.
    void beamStudied();

private:
    FloorRecord m_floor;
    GirderRecord m_girder;
    SleeveRecord m_sleeve;
    modDummy::SleeveEvaluation m_study;
    bool m_filling = false;
};

} // namespace shell
