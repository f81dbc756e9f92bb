#pragma once

#include "model/records/IdList.h"
#include "print/PrintSetting.h"
#include "print/ReportRegistry.h"

#include <QDialog>
#include <QVector>

#include <functional>

class OutlineGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class cls_fenEditBox;
class clsVELKORData;

// "印刷": the floors, beams and openings to print (their print flags live in
// the project and are written at once, without marking it modified), the
// report kind and the print options; preview, print and printer setup.
// Menu mode 1 offers the six kinds of the capacity-diagram study, mode 2 the
// two of the placement-zone study. Ctrl+F3 adds the service view.
class dlg印刷 : public QDialog
{
public:
    // serviceMenuShown: the main window shows its service menu, and the
    // dialog opens in the service view.
    dlg印刷(QWidget *owner, qint32 mode, clsVELKORData &store, bool serviceMenuShown = false);
    ~dlg印刷() override;

    // Shows the dialog modally over owner; returns when it is closed.
    static void ShowDialog(QWidget *owner, qint32 mode, bool serviceMenuShown = false);
    // How ShowDialog shows it; tests drive the dialog instead.
    static std::function<void(dlg印刷 &)> &modalHook();

    // The beams to print: ticked floors in tab order, their ticked beams in
    // the floor's order.
    IdList Get_PrintGirderList() const;
    void Set_GirList();

    const PrintSetting &setting() const { return m_setting; }
    qint32 mode() const { return m_mode; }
    bool serviceView() const { return m_service; }
    // The report kind of the shown menu's selection; 0 when none is selected.
    int selectedKind() const;

    void cmdPrint_Click();
    void cmdPreview_Click();
    void cmdPrintSet_Click();
    // The service view's CSV files of the quantity table.
    void Write_QuantityCsv();
    void Write_TotalsCsv();
    bool Get_TotalsCsvPath();
    // The data-link export of the beams to print (the button is never shown);
    // the data link installs it.
    static std::function<void(const IdList &girderIds)> &linkExport();
    void cmd_CSV_bSJ_Click();
    void cmdSelect_Click(int index);
    void tbrMain_ToolClick(const QString &tool);
    void Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Form_Unload();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void optStyle_Click(int index);
    void lstFloor_Click();
    void lstFloor_ItemCheck(int line);
    void grdGirList_BeforeEdit(int row, int col, bool &cancel);
    void grdGirList_AfterEdit(int row, int col);
    void grdGirList_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void txtPage_LostFocus();
    void chkPage_Click();
    // Sets a row's tick and the flag of its beam or opening as the select
    // buttons do.
    void tickRow(int row, bool ticked);
    bool individualStyle() const;
    print::ReportRequest request() const;
    void layoutControls();

    clsVELKORData &m_store;
    qint32 m_mode = 1;
    PrintSetting m_setting;
    QVector<qint32> m_floorIds;
    qint32 m_currentFloorId = 0;
    bool m_serviceMenuShown = false;
    bool m_service = false;
    bool m_loading = false;
    bool m_unloaded = false;

    QGroupBox *m_floorFrame = nullptr;
    QListWidget *m_floors = nullptr;
    QGroupBox *m_beamFrame = nullptr;
    OutlineGrid *m_grid = nullptr;
    QPushButton *m_select[2] = {};
    QPushButton *m_linkCsv = nullptr;
    QGroupBox *m_style = nullptr;
    QRadioButton *m_styles[6] = {};
    QLabel *m_totalsLabel = nullptr;
    QComboBox *m_totals = nullptr;
    QLabel *m_rowsLabel = nullptr;
    QComboBox *m_rows = nullptr;
    QPushButton *m_csv = nullptr;
    QPushButton *m_csv2 = nullptr;
    QGroupBox *m_style2 = nullptr;
    QRadioButton *m_styles2[2] = {};
    QGroupBox *m_options = nullptr;
    QCheckBox *m_color = nullptr;
    QCheckBox *m_header = nullptr;
    QCheckBox *m_footer = nullptr;
    QCheckBox *m_page = nullptr;
    QCheckBox *m_sekkei = nullptr;
    QLineEdit *m_startPage = nullptr;
    QCheckBox *m_dispMaker = nullptr;
    QLineEdit *m_makerText = nullptr;
    QLabel *m_makerLabel = nullptr;
    QWidget *m_buttons = nullptr;
    QMenu *m_popup = nullptr;
    cls_fenEditBox *m_pageBox = nullptr;
};
