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
    chooseFloor = [this](qint32 preset) { return dlgFloor::pmtd_CallMain(&m_window, preset); };
    window.setCommand(QStringLiteral("mnuEditAddGir"), [this] { AddGirder(false); });
    window.setCommand(QStringLiteral("mnuEditCopyGir"), [this] { AddGirder(true); });
    window.setCommand(QStringLiteral("mnuEditCopyGir_Floor"), [this] {
        const qint32 floor = chooseFloor ? chooseFloor(m_window.state().Floor.FloorID) : 0;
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
    m_window.RefreshGirderList(QString());
    m_window.SelectGirderRow(girderId);
}

QList<qint32> StructuralEdits::selectedGirders() const
{
    const OutlineGrid &grid = *m_window.girderList();
    QList<qint32> ids;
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
    MainWindowState &s = m_window.state();
    if (!copy) {
        modDummy::Make_DefaultGirder(*gclsVelkorData, s.Girder, s.Sleeve, s.Floor.FloorID);
        selectGirder(s.Girder.GirderID);
        return;
    }
    const IdList openings = s.Girder.SleeveIDs;
    GirderRecord beam = s.Girder;
    if (targetFloorId != 0)
        beam.FloorID = targetFloorId;
    beam.SleeveIDs.clear();
    beam.GirderID = gclsVelkorData->Add_Girder(beam);
    for (const qint32 id : openings) {
        SleeveRecord opening;
        if (!gclsVelkorData->Get_Sleeve(id, opening))
            continue;
        opening.GirderID = beam.GirderID;
        opening.FloorID = beam.FloorID;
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
    MainWindowState &s = m_window.state();
    OutlineGrid *grid = m_window.girderList();
    QList<qint32> ids;
    if (grid->selectedRows().size() > 1) {
        ids = selectedGirders();
        FloorRecord floor;
        gclsVelkorData->Get_Floor(s.Floor.FloorID, floor);
        if (ids.size() == floor.GirderIDs.size()) {
            modMain::MsgError(QStringLiteral("すべての梁は削除できません。"));
            return;
        }
        if (modMain::MsgYesNo(QStringLiteral("現在選択している梁 ") + QString::number(ids.size())
                              + QStringLiteral(" 本を削除してもよろしいですか？"))
            == vbNo)
            return;
    } else {
        if (modMain::MsgYesNo(QStringLiteral("梁 「") + s.Girder.GirderMark
                              + QStringLiteral("」 を削除してもよろしいですか？"))
            == vbNo)
            return;
        ids = {s.Girder.GirderID};
    }
    const int top = grid->topRow();
    for (const qint32 id : std::as_const(ids))
        gclsVelkorData->Del_Girder(id);
    s.RowByCode = true;
    m_window.RefreshGirderList(QString());
    s.RowByCode = false;
    grid->setTopRow(top);
}

void StructuralEdits::MoveGirders(quint8 direction)
{
    MainWindowState &s = m_window.state();
    QList<qint32> places;
    QList<qint32> ids;
    int at = -1;
    for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
        GirderRecord g;
        if (!gclsVelkorData->Get_GirderByIndex(i, g) || g.FloorID != s.Floor.FloorID)
            continue;
        if (g.GirderID == s.Girder.GirderID)
            at = int(ids.size());
        places << i;
        ids << g.GirderID;
    }
    if (ids.size() < 2)
        return;
    const int other = direction == 3 ? at - 1 : at + 1;
    if (at >= 0 && other >= 0 && other < ids.size()) {
        GirderRecord current;
        GirderRecord neighbour;
        gclsVelkorData->Get_GirderByIndex(places[at], current);
        gclsVelkorData->Get_GirderByIndex(places[other], neighbour);
        IdList &order = s.Floor.GirderIDs;
        const qsizetype a = order.indexOf(current.GirderID);
        const qsizetype b = order.indexOf(neighbour.GirderID);
        if (a >= 0 && b >= 0) {
            order.swapItemsAt(a, b);
            gclsVelkorData->Edit_Floor(s.Floor, true);
        }
        gclsVelkorData->Edit_GirderByIndex(places[at], neighbour, true);
        gclsVelkorData->Edit_GirderByIndex(places[other], current, true);
    }
    selectGirder(s.Girder.GirderID);
}

void StructuralEdits::AddSleeve(bool copy)
{
    MainWindowState &s = m_window.state();
    const int top = m_window.girderList()->topRow();
    SleeveRecord opening;
    if (copy) {
        opening = s.Sleeve;
        opening.NGNo = 0;
        gclsVelkorData->Get_NG_CountNo(opening.RingNo, opening.NGCode, opening.NGNo);
    } else {
        opening.FloorID = s.Floor.FloorID;
        opening.GirderID = s.Girder.GirderID;
        opening.ShowFigOnNG = 1;
        opening.AutoStress = 1;
        opening.Height = s.Girder.SectionCentre.H / 2;
        const auto *ends = qobject_cast<QCheckBox *>(m_window.panelControl(QStringLiteral("chk端部")));
        opening.JointCheck = ends && ends->isChecked() ? 1 : 0;
        if (opening.JointCheck == 1) {
            s.Girder.JointCheck = 1;
            m_window.OnGirderChanged(true);
        }
        s.Sleeve = opening;
    }
    gclsVelkorData->Add_Sleeve(opening);
    if (!copy)
        s.Sleeve = opening;
    finishSleeveAddition(opening.SleeveID, top);
}

void StructuralEdits::finishSleeveAddition(qint32 sleeveId, int topRow)
{
    MainWindowState &s = m_window.state();
    OutlineGrid *grid = m_window.girderList();
    s.RowByCode = true;
    m_window.RefreshGirderList(QString());
    grid->setRow(modMain::FindSleeveRow(*grid, sleeveId));
    s.RowByCode = false;
    const int beamRow = modMain::BeamRowOf(*grid, grid->row());
    if (beamRow >= grid->fixedRows() && grid->isCollapsed(beamRow)) {
        grid->setCollapsed(beamRow, false);
        emit grid->afterCollapse(beamRow, false);
    }
    grid->setTopRow(topRow);
    const int row = grid->row();
    if (modMain::GirderIdOfRow(*grid, row) != 0)
        zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("cboGirType")));
    else if (modMain::SleeveIdOfRow(*grid, row) != 0)
        zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("txtHolePos")));
}

void StructuralEdits::DeleteSleeves()
{
    MainWindowState &s = m_window.state();
    OutlineGrid *grid = m_window.girderList();
    QList<QList<qint32>> groups;
    QList<qint32> beams;
    int total = 0;
    const QList<int> rows = grid->selectedRows();
    if (rows.size() > 1) {
        for (const int row : rows) {
            const qint32 id = modMain::SleeveIdOfRow(*grid, row);
            SleeveRecord opening;
            if (id == 0 || !gclsVelkorData->Get_Sleeve(id, opening)) {
                modMain::MsgError(QStringLiteral("補強リング削除のコマンドで梁は削除できません。"));
                return;
            }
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
        groups = {{s.Sleeve.SleeveID}};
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
