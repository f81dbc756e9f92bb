#pragma once

#include "beams/NGListDialog.h"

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
// window it serves.
class BeamList : public QObject
{
    Q_OBJECT
public:
    explicit BeamList(frmMain &window);

    void RefreshGirderList(const QString &tabKey);
    void SelectGirderRow(qint32 girderId);
    void SelectSleeveRow(qint32 sleeveId);
    // Both panels, the tools, the status bar and the study for a row whose
    // records the window's working copies hold.
    void ShowCurrentRow(int row);
    void ActiveTabsMain_TabClick(int index);
    void AddFloor();
    void CopyFloor();
    void DeleteFloor();
    // 0 one place left, any other value one place right.
    void MoveFloorOrder(int direction);
    // The NG list, one window at a time.
    void ShowNGList();
    NGListDialog *ngList() const { return m_ngList; }

private:
    void RowChanged(int row);
    void applyFill(const ControlFill &fill);
    void ScrollIntoView();

    frmMain &m_window;
    QPointer<NGListDialog> m_ngList;
};

// Gives the window its beam list.
BeamList *AttachBeamList(frmMain &window);

} // namespace beams
