#pragma once

#include "controls/WindowUtilities.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"
#include "shell/GridLayout.h"
#include "state/MessageSink.h"

#include <QMainWindow>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTableWidget;
namespace shell {
class MainInputs;
}

// The main window's working state, shared by the controllers of the shell,
// the beam list and the study display.
struct MainWindowState
{
    int ActivateStage = 0;   // 0 before the load, 1 loaded, 2 first activation done
    bool ServiceMode = false;
    long StudyMode = 1;      // 1 capacity diagram, 2 placement zone
    FloorRecord Floor;       // mudtFloor
    GirderRecord Girder;     // mudtGirder
    SleeveRecord Sleeve;     // mudtSleeve
    bool RowByCode = false;  // mblnRowByCode
};

// The program's one long-lived window: floor tabs, beam list, input tabs,
// guide figure and the study display, with the status bar and its banner.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // What the window asks of the outside world at its first activation;
    // tests answer without a screen.
    struct Hooks
    {
        // Shows the terms of use modally; the answer lands in gblnTermsAccepted.
        std::function<void(QWidget *owner)> showTerms;
    };

    explicit frmMain(const QString &commandLine = QString(), Hooks hooks = {});
    ~frmMain() override;

    MainWindowState &state() { return m_state; }
    // The input controls of the beam and opening panels.
    shell::MainInputs &inputs() { return *m_inputs; }

    // The red banner of a data-link project being read over status panel 2.
    void ShowCsvBanner(bool show);
    // Opens a project file (double quotes removed): 0 when it was read, a
    // negative value when it was not there or not a readable project; a
    // refused file leaves a new project in force, never the refused path.
    int OpenProjectFile(const QString &path);
    // Lays out the window for its present size.
    void Form_Resize();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Activate();
    void Form_Paint();
    // False keeps the window open.
    bool Form_Unload();
    void BuildFloorTabs();
    void updateCaption();

    class Columns;

    QString m_commandLine;
    Hooks m_hooks;
    MainWindowState m_state;
    clsTrackManage m_track;
    std::unique_ptr<Columns> m_columns;
    bool m_unloaded = false;

    QWidget *m_tabsMain = nullptr;       // ActiveTabsMain
    QTabBar *m_floorTabs = nullptr;
    QTableWidget *m_girderList = nullptr; // grdGirList
    QLabel *m_guide = nullptr;           // picガイド図
    QTabWidget *m_inputTabs = nullptr;   // ActiveTabsInput
    QWidget *m_inputPanel = nullptr;     // TabPanelInput1
    QWidget *m_holePanel = nullptr;      // the opening inputs' tab
    shell::MainInputs *m_inputs = nullptr;
    QGroupBox *m_holeFrame = nullptr;    // fra適用孔径
    QTableWidget *m_holeGrid = nullptr;  // grdHole
    QFrame *m_lowerFrame = nullptr;      // fra下図
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_reselect[2] = {};
    QPushButton *m_settingAll = nullptr;
    QStatusBar *m_status = nullptr;      // StatusBar1
    QLabel *m_panels[3] = {};
    QLabel *m_special = nullptr;
    QLabel *m_banner = nullptr;          // picCSV
};

namespace shell {

// The message boxes of the program on the screen.
class WidgetMessageSink : public state::MessageSink
{
public:
    int show(const QString &title, const QString &text, state::MessageIcon icon,
             state::MessageButtons buttons) override;
};

} // namespace shell
