/*
 * Carries out the beam and opening edit commands of the main window, each bound to a menu command
 * name in the constructor. Every command reads the window's working records, writes through the
 * global project data, then refills the girder list and either selects a beam or restores the
 * scroll place. Deletes of several rows first gather the selected ids, refuse to empty a floor of
 * beams or a beam of openings, and ask once before deleting anything. The floor chooser is a
 * replaceable function, so the copy onto another floor can run without its dialog.
 */
#include "beams/StructuralEdits.h"

#include "beams/FloorDialog.h"
#include "beams/GirderListGrid.h"
#include "controls/EnterNavigation.h"
#include "controls/OutlineGrid.h"
#include "evaluation/NewProject.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"
#include "state/ModMain.h"

#include <QCheckBox>

#include <algorithm>

namespace beams {

StructuralEdits::StructuralEdits(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("StructuralEdits"));
    // The default chooser opens the floor dialog preset to the current floor; assigning
    // chooseFloor later changes what the copy-to-floor command asks.
    chooseFloor = [this](qint32 preset) { return dlgFloor::pmtd_CallMain(&m_window, preset); };
    window.setCommand(QStringLiteral("mnuEditAddGir"), [this] { AddGirder(false); });
    window.setCommand(QStringLiteral("mnuEditCopyGir"), [this] { AddGirder(true); });
    window.setCommand(QStringLiteral("mnuEditCopyGir_Floor"), [this] {
        // A missing chooser or a cancelled choice (0) leaves the project untouched; only a
        // positive floor id leads to a copy.
        const qint32 floor = chooseFloor ? chooseFloor(m_window.records().floor().FloorID) : 0;
        if (floor > 0)
            AddGirder(true, floor);
    });
    window.setCommand(QStringLiteral("mnuEditDeleteGir"), [this] { DeleteGirders(); });
    window.setCommand(QStringLiteral("mnuEditGirderPos_Up"), [this] { MoveGirders(3); });
    window.setCommand(QStringLiteral("mnuEditGirderPos_Dn"), [this] { MoveGirders(4); });
    window.setCommand(QStringLiteral("mnuEditAddVQ"), [this] { AddSleeve(false); });
    window.setCommand(QStringLiteral("mnuEditCopyVQ"), [this] { AddSleeve(true); });
    window.setCommand(QStringLiteral("mnuEditDeleteVQ"), [this] { DeleteSleeves(); });
}

void StructuralEdits::selectGirder(qint32 girderId)
{
    // The list is refilled before the row is selected, so a beam that was just added or moved has
    // a row to be found.
    m_window.RefreshGirderList(QString());
    m_window.SelectGirderRow(girderId);
}

QList<qint32> StructuralEdits::selectedGirders() const
{
    const OutlineGrid &grid = *m_window.girderList();
    QList<qint32> ids;
    // An opening row carries no beam id, so its beam is read through the opening; an unreadable
    // opening adds nothing. A beam and its opening rows collapse to one id, and the sort gives
    // ascending order whatever the order of selection.
    for (const int row : grid.selectedRows()) {
        qint32 id = modMain::GirderIdOfRow(grid, row);
        if (id == 0) {
            SleeveRecord opening;
            if (gclsVelkorData->Get_Sleeve(modMain::SleeveIdOfRow(grid, row), opening))
                id = opening.GirderID;
        }
        if (id != 0 && !ids.contains(id))
            ids << id;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void StructuralEdits::AddGirder(bool copy, qint32 targetFloorId)
{
    shell::WorkingRecords &records = m_window.records();
    if (!copy) {
        const qint32 floorId = records.floor().FloorID;
        // The default beam and its opening are built into the current records for the current
        // floor, and the list is then selected by the GirderID those records hold.
        records.editCurrent([floorId](GirderRecord &girder, SleeveRecord &sleeve) {
            modDummy::Make_DefaultGirder(*gclsVelkorData, girder, sleeve, floorId);
        });
        selectGirder(records.girder().GirderID);
        return;
    }
    // The opening ids are taken before the copy's list is cleared, since each is re-added as a new
    // opening of the copy.
    const IdList openings = records.girder().SleeveIDs;
    GirderRecord beam = records.girder();
    if (targetFloorId != 0)
        beam.FloorID = targetFloorId;
    // The copy starts with no openings of its own; Add_Girder's returned id is what every copied
    // opening is then tied to.
    beam.SleeveIDs.clear();
    beam.GirderID = gclsVelkorData->Add_Girder(beam);
    for (const qint32 id : openings) {
        SleeveRecord opening;
        if (!gclsVelkorData->Get_Sleeve(id, opening))
            continue;
        opening.GirderID = beam.GirderID;
        opening.FloorID = beam.FloorID;
        // NGNo is zeroed and then set by Get_NG_CountNo for the opening's RingNo and NGCode,
        // instead of keeping the original's value.
        opening.NGNo = 0;
        gclsVelkorData->Get_NG_CountNo(opening.RingNo, opening.NGCode, opening.NGNo);
        gclsVelkorData->Add_Sleeve(opening);
    }
    // A copy onto another floor has no row here: the row that was current
    // stays, with its records.
    selectGirder(beam.GirderID);
}

void StructuralEdits::DeleteGirders()
{
    const shell::WorkingRecords &records = m_window.records();
    OutlineGrid *grid = m_window.girderList();
    QList<qint32> ids;
    // With several rows selected the ids come from selectedGirders; with one, the current beam is
    // deleted, whichever row is selected.
    if (grid->selectedRows().size() > 1) {
        ids = selectedGirders();
        FloorRecord floor;
        gclsVelkorData->Get_Floor(records.floor().FloorID, floor);
        // A selection as large as the floor's beam list is refused: 3 of 3 beams stops here, 2 of
        // 3 goes on to the question.
        if (ids.size() == floor.GirderIDs.size()) {
            modMain::MsgError(QStringLiteral("すべての梁は削除できません。"));
            return;
        }
        if (modMain::MsgYesNo(QStringLiteral("現在選択している梁 ") + QString::number(ids.size())
                              + QStringLiteral(" 本を削除してもよろしいですか？"))
            == vbNo)
            return;
    } else {
        if (modMain::MsgYesNo(QStringLiteral("梁 「") + records.girder().GirderMark
                              + QStringLiteral("」 を削除してもよろしいですか？"))
            == vbNo)
            return;
        ids = {records.girder().GirderID};
    }
    // The top row is taken before the deletes and set back after the refill, so the view keeps its
    // scroll place.
    const int top = grid->topRow();
    for (const qint32 id : std::as_const(ids))
        gclsVelkorData->Del_Girder(id);
    {
        // The RowByCode flag is held only for the refill, marking the row changes it makes as made
        // by code.
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        m_window.RefreshGirderList(QString());
    }
    grid->setTopRow(top);
}

void StructuralEdits::MoveGirders(quint8 direction)
{
    shell::WorkingRecords &records = m_window.records();
    const qint32 floorId = records.floor().FloorID;
    const qint32 currentId = records.girder().GirderID;
    QList<qint32> places;
    QList<qint32> ids;
    int at = -1;
    // Beams are indexed from 1; only those on the current floor are gathered, places keeping each
    // one's global index and at the current beam's position among them.
    for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
        GirderRecord g;
        if (!gclsVelkorData->Get_GirderByIndex(i, g) || g.FloorID != floorId)
            continue;
        if (g.GirderID == currentId)
            at = int(ids.size());
        places << i;
        ids << g.GirderID;
    }
    // With fewer than two beams on the floor nothing can swap, and the list is not refilled
    // either.
    if (ids.size() < 2)
        return;
    // Direction 3 pairs the beam with the one before it, any other value with the one after; at
    // the first or last place, or with the current beam not found (at -1), nothing swaps but the
    // list is still refilled.
    const int other = direction == 3 ? at - 1 : at + 1;
    if (at >= 0 && other >= 0 && other < ids.size()) {
        GirderRecord current;
        GirderRecord neighbour;
        gclsVelkorData->Get_GirderByIndex(places[at], current);
        gclsVelkorData->Get_GirderByIndex(places[other], neighbour);
        // The floor's own order list is swapped and saved only when both ids are in it; the global
        // records are swapped by writing each into the other's index.
        const IdList &order = records.floor().GirderIDs;
        const qsizetype a = order.indexOf(current.GirderID);
        const qsizetype b = order.indexOf(neighbour.GirderID);
        if (a >= 0 && b >= 0) {
            records.editFloor([a, b](FloorRecord &floor) { floor.GirderIDs.swapItemsAt(a, b); });
            gclsVelkorData->Edit_Floor(records.floor(), true);
        }
        gclsVelkorData->Edit_GirderByIndex(places[at], neighbour, true);
        gclsVelkorData->Edit_GirderByIndex(places[other], current, true);
    }
    // The current beam keeps its id, so the same beam is selected at its new place.
    selectGirder(records.girder().GirderID);
}

void StructuralEdits::AddSleeve(bool copy)
{
    shell::WorkingRecords &records = m_window.records();
    const int top = m_window.girderList()->topRow();
    SleeveRecord opening;
    if (copy) {
        // A copy keeps every field of the current opening except its recomputed NGNo, and the
        // current records are left as they were.
        opening = records.sleeve();
        opening.NGNo = 0;
        gclsVelkorData->Get_NG_CountNo(opening.RingNo, opening.NGCode, opening.NGNo);
    } else {
        opening.FloorID = records.floor().FloorID;
        opening.GirderID = records.girder().GirderID;
        opening.ShowFigOnNG = 1;
        opening.AutoStress = 1;
        // A new opening sits at half the centre section's depth: a depth of 400 gives 200.
        opening.Height = records.girder().SectionCentre.H / 2;
        // The end checkbox of the panel sets JointCheck; when it is checked the beam is marked too
        // through changeGirder.
        const auto *ends = qobject_cast<QCheckBox *>(m_window.panelControl(QStringLiteral("chk端部")));
        opening.JointCheck = ends->isChecked() ? 1 : 0;
        if (opening.JointCheck == 1)
            records.changeGirder([](GirderRecord &g) { g.JointCheck = 1; }, true);
        records.setSleeve(opening);
    }
    gclsVelkorData->Add_Sleeve(opening);
    // The current opening is set again after Add_Sleeve; opening.SleeveID is then what
    // finishSleeveAddition looks for in the refilled list.
    if (!copy)
        records.setSleeve(opening);
    finishSleeveAddition(opening.SleeveID, top);
}

void StructuralEdits::finishSleeveAddition(qint32 sleeveId, int topRow)
{
    OutlineGrid *grid = m_window.girderList();
    {
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        m_window.RefreshGirderList(QString());
        // The row is placed while the flag is held, so the jump to the opening's row counts as
        // made by code, like the refill.
        grid->setRow(modMain::FindSleeveRow(*grid, sleeveId));
    }
    const int beamRow = modMain::BeamRowOf(*grid, grid->row());
    // A folded beam row in the body of the list is unfolded, with afterCollapse(beamRow, false)
    // emitted, so the opening's row shows.
    if (beamRow >= grid->fixedRows() && grid->isCollapsed(beamRow)) {
        grid->setCollapsed(beamRow, false);
        emit grid->afterCollapse(beamRow, false);
    }
    grid->setTopRow(topRow);
    // Focus goes to the beam type box on a beam row and to the hole position box on an opening
    // row; on any other row it stays.
    const int row = grid->row();
    if (modMain::GirderIdOfRow(*grid, row) != 0)
        zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("cboGirType")));
    else if (modMain::SleeveIdOfRow(*grid, row) != 0)
        zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("txtHolePos")));
}

void StructuralEdits::DeleteSleeves()
{
    OutlineGrid *grid = m_window.girderList();
    QList<QList<qint32>> groups;
    QList<qint32> beams;
    int total = 0;
    const QList<int> rows = grid->selectedRows();
    if (rows.size() > 1) {
        // Every selected row must be a readable opening; a beam row among them stops the command
        // with an error before any delete.
        for (const int row : rows) {
            const qint32 id = modMain::SleeveIdOfRow(*grid, row);
            SleeveRecord opening;
            if (id == 0 || !gclsVelkorData->Get_Sleeve(id, opening)) {
                modMain::MsgError(QStringLiteral("補強リング削除のコマンドで梁は削除できません。"));
                return;
            }
            // Openings are grouped by beam in the order each beam first appears, beams and groups
            // sharing an index.
            qsizetype group = beams.indexOf(opening.GirderID);
            if (group < 0) {
                beams << opening.GirderID;
                groups << QList<qint32>();
                group = beams.size() - 1;
            }
            groups[group] << id;
            ++total;
        }
        for (qsizetype g = 0; g < groups.size(); ++g) {
            GirderRecord beam;
            gclsVelkorData->Get_Girder(beams[g], beam);
            // Deleting every opening of a beam is refused: both of a beam's 2 openings stops here,
            // one of its 2 passes.
            if (groups[g].size() == beam.SleeveIDs.size()) {
                modMain::MsgError(QStringLiteral("梁のすべての補強リングを削除することはできません。"));
                return;
            }
        }
        if (modMain::MsgYesNo(QStringLiteral("現在選択している ") + QString::number(total)
                              + QStringLiteral(" 個の補強リングを削除してもよろしいですか？"))
            == vbNo)
            return;
    } else {
        if (modMain::MsgYesNo(QStringLiteral("現在選択している補強リングを削除してもよろしいですか？")) == vbNo)
            return;
        // A single delete takes the current opening rather than the selected row, without the
        // last-opening check that several rows get.
        groups = {{m_window.records().sleeve().SleeveID}};
    }
    const int top = grid->topRow();
    for (const QList<qint32> &group : std::as_const(groups)) {
        for (const qint32 id : group)
            gclsVelkorData->Del_Sleeve(id);
    }
    m_window.RefreshGirderList(QString());
    grid->setTopRow(top);
}

} // namespace beams
