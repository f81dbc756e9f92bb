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

class QButtonGroup;
class QLabel;
class QTableWidget;

// "使用リング選択": the ring generation used at each of the fifteen hole
// diameters, with the models it offers there. Its buttons may switch the
// ring database (and with it the catalogue) at once; Cancel puts the
// database and method type of the opening back.
class dlg新旧ベルコール : public QDialog
{
public:
    explicit dlg新旧ベルコール(QWidget *parent = nullptr);
    // Result 1 after OK (floor record 1 stored), else 2.
    static int pmtd_CallMain(QWidget *owner, bool showEdition, quint8 mode);

    void Form_Load(bool showEdition, quint8 mode);
    void cmdSelect_Click(int index);
    void optVelkorCalc_Click(int index);
    void cmdOK_Click();
    // After the dialog closed: a close without OK in mode 1 undoes the
    // database and method type switches.
    void Finish();
    int result() const { return m_result; }
    QTableWidget *list() const { return m_list; }

private:
    void fillModels();
    void applyGeneration(int row, int generation);

    QTableWidget *m_list = nullptr;
    QLabel *m_typeP = nullptr;
    QWidget *m_editions = nullptr;
    QButtonGroup *m_editionGroup = nullptr;
    QString m_keptFile;
    int m_keptMethod = 0;
    quint8 m_mode = 1;
    int m_result = 2;
};
