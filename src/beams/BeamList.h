#pragma once

#include "beams/NGListDialog.h"
#include "shell/WindowViews.h"

#include <QObject>
#include <QPointer>
#include <QString>

class frmMain;

namespace beams {
struct ControlFill;
}

namespace beams {

// The main window's beam list and floor tabs: the list filled for the
// current floor, a row made current loading its beam and opening, the tab
// clicks, the floor commands and the NG list window. Lives as a child of the
// window it serves, the one beam list the window has.
class BeamList : public QObject, public shell::BeamListView
{
    Q_OBJECT
public:
    explicit BeamList(frmMain &window);

    void RefreshGirderList(const QString &tabKey) override;
    void RefreshGirderListAround(const std::function<void(const BeamFinal &)> &work, const QString &tabKey) override;
    void SelectGirderRow(qint32 girderId) override;
    void SelectSleeveRow(qint32 sleeveId) override;
    // Both panels, the tools, the status bar and the study for a row whose
    // records the window's working copies hold.
    void ShowCurrentRow(int row) override;
    void ExpandGirder(qint32 girderId) override;
    int InsertFloors(const clsVELKORData &second, qint32 currentFloorId) override;
    void ActiveTabsMain_TabClick(int index);
    void AddFloor();
    void CopyFloor();
    void DeleteFloor();
    // 0 one place left, any other value one place right.
    void MoveFloorOrder(int direction);
    // The list under the user's hands: a row change refused until the
    // inputs it needs are given, cells edited in place, collapse stored,
    // Enter and the two buttons between the beam and opening inputs.
    void grdGirList_BeforeRowColChange(int oldRow, int newRow, bool &cancel);
    void grdGirList_BeforeEdit(int row, int col, bool &cancel);
    void grdGirList_AfterEdit(int row, int col);
    void grdGirList_AfterCollapse(int row, bool collapsed);
    void grdGirList_KeyDown(int key, Qt::KeyboardModifiers shift);
    void cmdNext_Click();
    void cmdBack_Click();
    // The NG list, one window at a time.
    void ShowNGList();
    NGListDialog *ngList() const { return m_ngList; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RowChanged(int row);
    // The current beam's rows written again from the working copy.
    void RewriteBeamRows();
    void applyFill(const ControlFill &fill);
    void ScrollIntoView();

    frmMain &m_window;
    QPointer<NGListDialog> m_ngList;
};

// Gives the window its beam list.
BeamList *AttachBeamList(frmMain &window);

} // namespace beams
