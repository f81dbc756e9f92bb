#pragma once

#include <QDialog>

class QComboBox;

// "使用ファイルの選択": the ring database file the catalogue is loaded from
// (or, in the other mode, a ring master file). Sets gstrDBFileName and
// gintDBFormat; loading is the caller's.
class dlgDBSelect : public QDialog
{
    Q_OBJECT
public:
    explicit dlgDBSelect(QWidget *parent = nullptr);

    bool prpMode() const { return m_mode; }
    void setPrpMode(bool databases);
    void cmdOK_Click();

private:
    QComboBox *m_files = nullptr;
    bool m_mode = true;
};
