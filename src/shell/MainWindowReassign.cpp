// The batch passes of the main window: re-selecting the rings of the
// current floor, and the NG model assignment of a floor.
#include "shell/MainWindow.h"

#include "controls/OutlineGrid.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/NGAssignment.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

void frmMain::RestudyProject()
{
    // Every ring of the whole project is re-selected, not just this floor's, and the list is
    // rebuilt afterwards.
    modDummy::ReSelect_AllRing(*gclsVelkorData, makeProgress().get());
    // The first visible row is kept so that the rebuilt list reopens at the same place; RowByCode
    // stays true only while the rows are replaced.
    const int top = m_girderList->topRow();
    m_state.RowByCode = true;
    RefreshGirderList(QString());
    m_state.RowByCode = false;
    m_girderList->setTopRow(top);
}

void frmMain::VelkorRun(QWidget *)
{
    // The question asked of the user speaks of this floor: the pass keeps to it.
    RunReassign(modDummy::ReassignMode::Reselect, m_records.floor().FloorID);
}

void frmMain::RunReassign(modDummy::ReassignMode mode, qint32 floorId)
{
    // A StudyMode of 2 refuses the pass with a message and changes nothing.
    if (m_state.StudyMode == 2) {
        modMain::MsgError(QStringLiteral("一括再引当ては「耐力図による検討」のときのみ行えます。"));
        return;
    }
    // The wait cursor is restored only after the list has been rebuilt.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modDummy::ReassignSleeves(*gclsVelkorData, mode, floorId, makeProgress().get());
    const int top = m_girderList->topRow();
    m_state.RowByCode = true;
    RefreshGirderList(QString());
    m_state.RowByCode = false;
    m_girderList->setTopRow(top);
    QApplication::restoreOverrideCursor();
}

void frmMain::cmdSettingAllSleeve_Click()
{
    // on is the floor's mode before the toggle: 1 means NG assignment is active, so a yes turns it
    // off and restores the models.
    const bool on = m_records.floor().NGAssignMode == 1;
    const QString question = on ? QStringLiteral("割当した型式を元に戻します。\r\nよろしいですか?")
                                : QStringLiteral("NG型式割当を行います。\r\nよろしいですか?");
    if (modMain::MsgYesNo(question) == vbNo)
        return;
    m_settingAll->setText(QStringLiteral("NG型式割当オフ"));
    m_records.editFloor([on](FloorRecord &floor) { floor.NGAssignMode = on ? 0 : 1; });
    if (on) {
        if (auto *note = findChild<QLabel *>(QStringLiteral("lblSubInfo")))
            note->hide();
    }
    // The toggled floor is stored before the pass runs over it.
    gclsVelkorData->Edit_Floor(m_records.floor(), true);
    RunReassign(on ? modDummy::ReassignMode::RestoreNG : modDummy::ReassignMode::AssignNG, m_records.floor().FloorID);
}
