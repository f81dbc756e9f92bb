#pragma once

#include "beams/DesignConditions.h"
#include "controls/EnterNavigation.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class frmMain;

// The dialogs of the rules the checks run under. The meta-object compiler
// takes no names like the first one's, so none carries a meta-object of its
// own.

// "設計条件": the project's design conditions in floor record 1; Ctrl+F3
// (or the service mode) shows the engineering switches and factors too.
class dlg設計条件 : public QDialog
{
public:
    explicit dlg設計条件(QWidget *parent = nullptr);
    ~dlg設計条件() override;

    bool prp_InputLock() const { return m_inputLock; }
    void setPrp_InputLock(bool locked) { m_inputLock = locked; }
    // 1 after an accepted OK (floor record 1 and every beam stored), else 2.
    int pmtd_CallMain();

    void Form_Load(bool serviceMode);
    void SetInputEnabled(bool enabled);
    void EnterServiceView();
    bool serviceView() const { return m_service; }
    void cmdOK_Click();
    void cmdVelkorRun_Click();
    int result() const { return m_result; }
    QWidget *control(const QString &name) const { return m_controls.value(name); }

    // The batch re-selection of the service view.
    std::function<void(QWidget *centre)> velkorRun;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *box(const char *name) const;
    QCheckBox *check(const char *name) const;
    beams::ConditionInputs readInputs() const;
    void showInputs(const beams::ConditionInputs &in);

    QHash<QString, QWidget *> m_controls;
    QList<QCheckBox *> m_remarks;
    QList<QWidget *> m_serviceOnly;
    QComboBox *m_pitchSRC = nullptr;
    QPlainTextEdit *m_free = nullptr;
    zPBCRInput m_crInput;
    FloorRecord m_floor;
    bool m_inputLock = false;
    bool m_service = false;
    int m_result = 2;
};

// "設計条件の梁毎設定": the conditions as they apply to one beam, read only.
class dlgGirderSetting : public QDialog
{
public:
    explicit dlgGirderSetting(QWidget *parent = nullptr);
    void SetFloor(const FloorRecord &floor) { m_floor = floor; }
    void SetGirder(const GirderRecord &girder) { m_girder = girder; }
    void Form_Load();
    QCheckBox *checkBox(const QString &name) const;
    QLineEdit *valueBox(const QString &name) const;

private:
    FloorRecord m_floor;
    GirderRecord m_girder;
};

// "軸力": whether the beam carries an axial force and how it is treated.
class dlgInput_Jiku : public QDialog
{
public:
    explicit dlgInput_Jiku(QWidget *parent = nullptr);
    // Result 1 with the flags and N handed back.
    static int pmtd_CallMain(QWidget *owner, quint8 &pl, quint8 &vq, double &n, double nyCentre, double nyLeft,
                             double nyRight);
    void Load(quint8 pl, quint8 vq, double n, double nyCentre, double nyLeft, double nyRight);
    void txtInputN_Change();
    void chkVQ_Click();
    void chkPL_Click();
    void cmdOK_Click();
    int result() const { return m_result; }
    quint8 pl() const { return m_pl; }
    quint8 vq() const { return m_vq; }
    double n() const { return m_n; }
    QLabel *label(const QString &name) const;

private:
    void enable(bool inputs, bool limits);

    QCheckBox *m_chkPL = nullptr;
    QCheckBox *m_chkVQ = nullptr;
    QLineEdit *m_input = nullptr;
    QHash<QString, QLabel *> m_labels;
    double m_ny[3] = {}; // centre, left, right
    quint8 m_pl = 0;
    quint8 m_vq = 0;
    double m_n = 0;
    int m_result = 2;
};

// "片ピン時応力計算方法の選択": 25 旧検討 or 26 新検討.
class dlgKataPinModeSelect : public QDialog
{
public:
    explicit dlgKataPinModeSelect(QWidget *parent = nullptr);
    int prpMode() const { return m_mode; }
    void setPrpMode(int mode);
    void cmdOK_Click();

private:
    QComboBox *m_modes = nullptr;
    int m_mode = 26;
};

namespace beams {

// The commands of these dialogs: 設計条件, the per-beam view, 軸力 and the
// one-pin method.
class ConditionCommands : public QObject
{
    Q_OBJECT
public:
    explicit ConditionCommands(frmMain &window);

    // Runs the design conditions dialog, loaded; gives its result. Tests
    // answer it without a screen.
    std::function<int(dlg設計条件 &dialog)> showConditions;
    // The one-pin chooser, preset; gives the method chosen.
    std::function<int(int preset)> chooseKataPin;

private:
    frmMain &m_window;
};

} // namespace beams
