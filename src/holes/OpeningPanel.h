#pragma once

#include "shell/WindowViews.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

class QComboBox;
class frmMain;

namespace holes {

// The index of the diameter a typed text stands for in a list of diameter
// texts: the item equal to the number the text starts with, else the first
// item not smaller, else the last; an empty text the first item; -1 for an
// empty list.
int SnapIndex(const QStringList &items, const QString &typed);

// The opening panel's handlers beyond the position and the height: the
// diameter, computed or hand-given stresses, the ten stress boxes, the joint
// flag and the diagram flag. Each edits the working opening and hands it to
// its change routine.
class OpeningPanel : public QObject, public shell::OpeningInputView
{
    Q_OBJECT
public:
    explicit OpeningPanel(frmMain &window);

    void TakeTypedDiameter(const QString &text) override;

    void cboVelkorHole_Click();
    void cboVelkorHole_LostFocus();
    // The typed diameter becomes one of the list's; the choice is taken.
    void SnapHoleDiameter(QComboBox *combo);
    void chkSekkei2_Click();
    // A stress box: index 0 to 9 in the record's order.
    void StressBox_Validate(int index, const QString &text);
    void chkJoint_Click();
    void chkFigView_Click();
    // The hidden buttons of the stress frame: the computed stresses of the
    // assigned model into both sets, or both sets to zero.
    void cmdCopy_Click();
    void cmdReset_Click();

private:
    frmMain &m_window;
    QPointer<QPushButton> m_copy;
    QPointer<QPushButton> m_reset;
};

} // namespace holes
