#pragma once

#include "csvlink/LinkCsvReader.h"
#include "csvlink/LinkImport.h"
#include "csvlink/LinkImportRules.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The three windows of the data-link import: the disclaimer, the import
// settings and the check of the read rows.

// "免責事項": accepting sets gblnTermsAccepted.
class dlgCSVStart : public QDialog
{
public:
    explicit dlgCSVStart(QWidget *owner = nullptr);
    static std::function<void(dlgCSVStart &)> &modalHook();
    // Shows the window modally; the answer lands in gblnTermsAccepted.
    static void ShowOver(QWidget *owner);
    void btnOK_Click();
    void btnCancel_Click();
};

// "インポート条件設定".
class dlgCSVImport_Setting : public QDialog
{
public:
    explicit dlgCSVImport_Setting(QWidget *owner = nullptr);
    static std::function<void(dlgCSVImport_Setting &)> &modalHook();
    // Shows the window modally with its defaults; the settings when OK
    // passed, nothing when the user cancelled.
    static std::optional<modMain::LinkImportSettings> ShowOver(QWidget *owner);

    bool prpCancel() const { return m_cancel; }
    void setPrpCancel(bool cancel) { m_cancel = cancel; }
    const modMain::LinkImportSettings &settings() const { return m_settings; }
    // The settings one by one; meaningful once OK has passed.
    double prpValue_VQ_Pitch_S() const { return m_settings.PitchS; }
    double prpValue_VQ_Pitch_SRC() const { return m_settings.PitchSRC; }
    double prpValue_Hole_Input_U_1() const { return m_settings.MainU; }
    double prpValue_Hole_Input_D_1() const { return m_settings.MainD; }
    double prpValue_Hole_Input_U_2() const { return m_settings.SubU; }
    double prpValue_Hole_Input_D_2() const { return m_settings.SubD; }
    quint8 prpCheck_Use_S() const { return m_settings.UseS; }
    quint8 prpCheck_Use_R() const { return m_settings.UseR; }
    quint8 prpCheck_Use_RS() const { return m_settings.UseRS; }
    quint8 prpCheck_Use_B() const { return m_settings.UseB; }
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Chk_Pitch_S();
    void Chk_Pitch_SRC();
    void Chk_HoleRatio_1();
    void Chk_HoleRatio_2();
    void ShowNotice(QLabel *note, const QString &text, bool show);
    void ShowError(const QString &text, QLineEdit *box);
    csvlink::SettingsTexts texts() const;

    bool m_cancel = true;
    modMain::LinkImportSettings m_settings;
    std::array<QLineEdit *, 6> m_boxes{};
    QLabel *m_pitchS = nullptr, *m_pitchSRC = nullptr, *m_ratioMain = nullptr, *m_ratioSub = nullptr;
    QCheckBox *m_useS = nullptr, *m_useR = nullptr, *m_useRS = nullptr, *m_useB = nullptr;
};

// "インポート一覧": 1 confirmed, 2 back to the settings.
class dlgCSVImport_Check : public QDialog
{
public:
    explicit dlgCSVImport_Check(const modMain::LinkCsvData &data, QWidget *owner = nullptr);
    static std::function<void(dlgCSVImport_Check &)> &modalHook();
    // Shows the rows; on result 1 the excluded error rows lose their flags.
    static int pmtd_CallMain(QWidget *owner, modMain::LinkCsvData &data);

    int result() const { return m_result; }
    const csvlink::ImportCheck &check() const { return m_check; }
    void grdDisp_Data_RowColChange(int row);
    void cmdChange_OFF_Click();
    void cmdChange_ON_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    static QIcon RowIconPicture(csvlink::RowIcon icon);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Set_RowIcons();
    void Show_GirderNotices(int row);

    const modMain::LinkCsvData &m_data;
    csvlink::ImportCheck m_check;
    int m_result = 2;
    bool m_loading = false;
    QTableWidget *m_rows = nullptr, *m_all = nullptr, *m_girder = nullptr;
    QPushButton *m_off = nullptr, *m_on = nullptr, *m_back = nullptr, *m_ok = nullptr;
    QLabel *m_allTitle = nullptr, *m_girderTitle = nullptr;
    QWidget *m_legend = nullptr;
};
