#pragma once

#include "controls/EnterNavigation.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QTableWidget;
class frmMain;

namespace beams {

// The marks after renumbering: each selected row (1-based, in list order)
// gets the trimmed prefix and the next number from start, zero-filled to
// the digits of the number of marks when zeroFill; the others keep theirs.
QStringList MakeNewNames(const QStringList &marks, const QList<int> &selectedRows, const QString &prefix,
                         double start, bool zeroFill);

} // namespace beams

// "梁符号の一括変更": new marks for any choice of a floor's beams.
class dlgNameAllEdit : public QDialog
{
    Q_OBJECT
public:
    explicit dlgNameAllEdit(QWidget *parent = nullptr);
    // Result 1 with the marks renumbered, 2 leaving them; an empty list
    // shows nothing.
    static int pmtd_CallMain(QWidget *owner, QStringList &marks);

    void Load(const QStringList &marks);
    // The rows chosen, 1-based.
    QList<int> selectedRows() const;
    void cmdCheck_Click();
    void cmdOK_Click();
    void selectAll(bool selected);
    const QStringList &marks() const { return m_marks; }
    int result() const { return m_result; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList renumbered() const;

    QTableWidget *m_list = nullptr;
    QLineEdit *m_prefix = nullptr;
    QLineEdit *m_start = nullptr;
    QCheckBox *m_zero = nullptr;
    zPBCRInput m_crInput;
    QStringList m_marks;
    int m_result = 2;
};

namespace beams {

// The renaming command of the current floor's beams.
void InstallRenameCommand(frmMain &window);

} // namespace beams
