#pragma once

#include "controls/EnterNavigation.h"
#include "model/records/FloorRecord.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class cls_fenEditBox;
class frmMain;

// The small dialogs of the project and its floors. The meta-object compiler
// takes no names like theirs, so they carry no meta-object of their own.

// "詳細情報の設定": the project's name and date (floor record 1). The person
// in charge is kept but never shown.
class dlg物件詳細設定 : public QDialog
{
public:
    explicit dlg物件詳細設定(QWidget *parent = nullptr);
    // Result 1 on OK, the record then edited; 2 leaves it.
    static int pmtd_CallMain(QWidget *owner, FloorRecord &floor);

    void Load(const FloorRecord &floor);
    void cmdToday_Click();
    void cmdOK_Click();
    const FloorRecord &floor() const { return m_floor; }
    int result() const { return m_result; }

private:
    QPlainTextEdit *m_name = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_person = nullptr;
    FloorRecord m_floor;
    int m_result = 2;
};

// "階詳細設定": the name of a floor.
class dlg階詳細設定 : public QDialog
{
public:
    explicit dlg階詳細設定(QWidget *parent = nullptr);
    static int pmtd_CallMain(QWidget *owner, FloorRecord &floor);

    void Load(const FloorRecord &floor);
    void cmdOK_Click();
    const FloorRecord &floor() const { return m_floor; }
    int result() const { return m_result; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_name = nullptr;
    zPBCRInput m_crInput;
    FloorRecord m_floor;
    int m_result = 2;
};

// "指定階": one floor of the project, in the order the project holds them.
class dlgFloor : public QDialog
{
public:
    explicit dlgFloor(QWidget *parent = nullptr);
    // The chosen floor's ID on OK, 0 when cancelled.
    static qint32 pmtd_CallMain(QWidget *owner, qint32 preset);

    void Load(qint32 preset);
    void cmdOK_Click();
    qint32 floorId() const { return m_floorId; }
    int result() const { return m_result; }

private:
    QComboBox *m_floors = nullptr;
    qint32 m_floorId = 0;
    int m_result = 2;
};

namespace beams {

// The details commands of the settings toolbar: the project's and the
// current floor's.
void InstallDetailCommands(frmMain &window);

} // namespace beams
