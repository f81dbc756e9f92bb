#pragma once

#include <QDialog>

class QRadioButton;
class QTableWidget;
class clsVELKORData;

// "ファイルの挿入": the floors of another project to take over, and how: as
// new floors or into the floor open now.
class dlg挿入 : public QDialog
{
public:
    explicit dlg挿入(QWidget *parent = nullptr);
    // Result 1 when floors were copied into the open project.
    static int pmtd_CallMain(QWidget *owner, const clsVELKORData &second, qint32 currentFloorId);

    void Load(const clsVELKORData &second, qint32 currentFloorId);
    void cmdSelectAll_Click(bool ticked);
    void cmdOK_Click();
    int result() const { return m_result; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const clsVELKORData *m_second = nullptr;
    qint32 m_currentFloorId = 0;
    QTableWidget *m_list = nullptr;
    QRadioButton *m_modes[2] = {};
    int m_result = 2;
};
