#pragma once

#include "controls/WindowUtilities.h"
#include "model/records/FloorRecord.h"
#include "model/records/GirderRecord.h"
#include "model/records/SleeveRecord.h"
#include "engine/RingCheckResult.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/NGAssignment.h"
#include "shell/GridLayout.h"
#include "shell/InputLock.h"
#include "shell/Migration.h"
#include "shell/ScopedFlag.h"
#include "shell/UndoHistory.h"
#include "shell/WindowViews.h"
#include "shell/WorkingRecords.h"
#include "state/FileDialogs.h"
#include "state/MessageSink.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <stdexcept>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTableWidget;
class OutlineGrid;
class clsVELKORData;
class dlgDBSelect;
namespace shell {
class MainInputs;
class ToolRegistry;
}

// The main window's state beside its working records: the modes and the
// guard flags the shell's routines and the views read.
struct MainWindowState
{
    int ActivateStage = 0;   // 0 before the load, 1 loaded, 2 first activation done
    bool ServiceMode = false;
    long StudyMode = 1;      // 1 capacity diagram, 2 placement zone
    bool RowByCode = false;  // mblnRowByCode
    bool Busy = false;       // mblnBusy: a study runs or code selects a list item
    // mblnSeriesByCode and its start- and finish-end twins: code sets the
    // series, and the series' handlers keep the size text.
    bool SeriesByCode = false;
    bool SeriesLFByCode = false;
    bool SeriesRGByCode = false;
    bool ServiceFlag = false; // mblnFlag_Ctrl_F3
    quint8 CalcMode = 0;     // mbytCalcMode: ring family 0 (J, C, S, M) or 1 (A, B)
    QString CheckedDia;      // mstrCheckedDia: zone-mode diameters shown unticked, each "d,"
};

namespace shell {
// The guard flags a view holds for a scope.
enum class WindowFlag { Busy, RowByCode, SeriesByCode, SeriesLFByCode, SeriesRGByCode };
} // namespace shell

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
        // Shows the diagnostics window over the main window.
        std::function<void(QWidget *owner)> showDebug;
        // Hands a document to the desktop; the default opens it there.
        std::function<void(const QString &path)> openDocument;
        // Previews the selection guide of a candidate of the current opening.
        std::function<void(const RingCheckResult &, const GirderRecord &, const SleeveRecord &)> previewSelectionGuide;
        // The old-version message: 1 read the file all the same, 2 not.
        std::function<int()> askOldVersion;
        // The insert dialog over a second project: 1 when floors were copied.
        std::function<int(clsVELKORData &second, qint32 currentFloorId)> insertFloors;
        // The evaluation that brings loaded projects up to date.
        shell::MigrationEvaluator evaluate;
        // Runs the ring generation dialog; the default shows it.
        std::function<void()> chooseRingGenerations;
        // Runs the database choice dialog; the default shows it.
        std::function<void(dlgDBSelect &dialog)> chooseDatabase;
        // What shows the progress of long work; the default a meter over the window.
        std::function<std::unique_ptr<state::Progress>(QWidget *owner)> progress;
    };

    explicit frmMain(const QString &commandLine = QString(), Hooks hooks = {});
    ~frmMain() override;
    // The preview of the service menu's report, once the print layer is there.
    void setSelectionGuidePreview(decltype(Hooks::previewSelectionGuide) preview)
    {
        m_hooks.previewSelectionGuide = std::move(preview);
    }
    bool hasSelectionGuidePreview() const { return bool(m_hooks.previewSelectionGuide); }
    // The diagnostics window of a "/Debug" start, once the report layer is there.
    void setDiagnostics(decltype(Hooks::showDebug) show) { m_hooks.showDebug = std::move(show); }
    bool hasDiagnostics() const { return bool(m_hooks.showDebug); }

    // The modes and guard flags; the views hold a flag through hold().
    const MainWindowState &state() const { return m_state; }
    [[nodiscard]] ScopedFlag hold(shell::WindowFlag flag);
    // The working copies of the current floor, beam and opening.
    shell::WorkingRecords &records() { return m_records; }
    const shell::WorkingRecords &records() const { return m_records; }
    // The views that carry out what the window and the other views ask.
    shell::WindowViews &views() { return m_views; }
    // The input controls of the beam and opening panels.
    shell::MainInputs &inputs() { return *m_inputs; }

    // The red banner of a data-link project being read over status panel 2.
    void ShowCsvBanner(bool show);
    // Opens a project file (double quotes removed; "" asks for one): 0 when
    // it was opened, 1 when nothing was (no file, or it could not be read),
    // -1 when it was refused (not a project, or an old version declined).
    // The project in force stays whole until a file is accepted.
    int OpenProjectFile(const QString &path);
    void mnuFileOpen();
    void mnuFileInsert();
    void mnuFileNew();
    // Replaces the project by a new default one and shows it.
    void NewProject();
    // Lays out the window for its present size.
    void Form_Resize();

    // --- the beam list and the floor tabs -------------------------------------
    OutlineGrid *girderList() const { return m_girderList; }
    QTabBar *floorTabs() const { return m_floorTabs; }
    // A progress display for long work started from this window.
    std::unique_ptr<state::Progress> makeProgress();
    // Refills the beam list of the current floor and shows the floor's data.
    void RefreshGirderList(const QString &tabKey);
    void SelectGirderRow(qint32 girderId);
    // Makes an opening's row of the list current, its beam expanded.
    void SelectSleeveRow(qint32 sleeveId);
    // The tabs in the floors' display order, keyed "ID=<id>"; gives the ID
    // of the floor at position 1.
    qint32 BuildFloorTabs();
    // Only the first tab kept, then built anew; the floor given (0: the one
    // at position 1) becomes current with its tab selected.
    void ResetFloorTabs(qint32 currentFloorId = 0);
    // Selects the floor's tab without running the tab click.
    void SelectFloorTab(qint32 floorId);
    // The floor of a tab key ("" the selected tab): its name and its NG
    // assignment caption.
    void ShowFloorInfo(const QString &tabKey);
    void UpdateFloorOrderTools();

    // --- commands ---------------------------------------------------------
    shell::ToolRegistry &tools() { return *m_tools; }
    // The one handler of every tool: the edit in progress commits, then the
    // tool's command runs.
    void tbrMain_ToolClick(const QString &id);
    // Installs the command of a tool (the targets of later windows).
    // False, and nothing installed, for an id no tool has.
    bool setCommand(const QString &id, std::function<void()> command);
    QStringList installedCommands() const;
    bool hasCommand(const QString &id) const { return m_commands.contains(id); }
    // The window's key preview: Ctrl+F3 switches the service mode on, then
    // writes the trace; every other key goes to the Enter navigation.
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    bool prp_Flag_Ctrl_F3() const { return m_state.ServiceFlag; }
    void setPrp_Flag_Ctrl_F3(int value) { m_state.ServiceFlag = value != 0; }
    void StatusBar1_Click();
    // The project CSV road of the open command: 0 opened, 1 kept the project.
    int OpenProjectCsv(const QString &file, int kind);
    // Makes a project read elsewhere (a project CSV, a data-link import) the
    // project in force and shows it, brought up to date and not modified.
    void AcceptLoadedProject(std::unique_ptr<clsVELKORData> store, qint32 version);
    void tbrMain_TextChange(const QString &id);
    void tbrMain_ComboSelChange(const QString &id);
    void tbrMain_ToolKeyDown(const QString &id, int keyCode, Qt::KeyboardModifiers shift);
    // The input method cannot be switched from here on this platform.
    void ToggleIme() {}
    void ShowRingFamilyLabel();
    // The enabled states of the beam-move tools for the current beam.
    void UpdateMoveTools();

    // --- input lock lists ---------------------------------------------------
    shell::InputLock &inputLock() { return *m_lock; }
    // The lock as the current-row display applies it: the panels' controls
    // found by name and the edit tools.
    void ApplyInputLock();

    // --- study modes --------------------------------------------------------
    void SetLayout_CapacityMode();
    void SetLayout_ZoneMode();
    void applyStudyLayout(bool capacityMode);
    // Closes the gap of the hidden buttons at the top of the stress panel; once.
    void AdjustStressLayout();

    // --- undo ---------------------------------------------------------------
    void PushUndo(std::int32_t kind, std::int32_t sleeveId, double oldValue, double newValue);
    void DoUndo();
    void DoRedo();
    void ResetUndo();
    const UndoHistory &undoHistory() const { return m_undo; }

    // --- the opening's position and height -----------------------------------
    void mobjEditBox_txtHolePos_Validate(const QString &text);
    void mobjEditBox_txtHenshin_Validate(const QString &text);
    // Studies the current opening: the candidate list of the window.
    void ShowSleeveStudy(bool reselect = false, bool recheck = false, bool refill = true);

    // --- the current row --------------------------------------------------
    // Both panels, the guide figure, the tools and the status bar from the
    // working copies; the study of the opening follows.
    void ShowCurrentRow(int row);
    // The computed-stress inputs after a study-mode layout.
    void SetAutoStressControls();
    // The load criteria or the direct load, by the direct-load box.
    void SetLoadInputMode();
    // Enabled with the window background, or disabled with the button face.
    void SetEnabledColor(QWidget *control, bool enabled);
    // Editable with the window background, or locked with the button face.
    void SetLockedColor(QLineEdit *box, bool editable);
    // "偏心量e=…mm" of the opening in the section at its position.
    void ShowEccentricity();
    // The adjacent ring chosen: the minimum centre distance of the two rings.
    void cboPMinVelkor_Click();
    QLabel *statusPanel(int index) const;
    // A control of the panels or the window by name. A name no control has
    // is a fault of the code that asks: it throws std::logic_error.
    QWidget *panelControl(const QString &name) const;
    // The same, nullptr when no control has the name: for the controls a
    // view brings that may not be attached.
    QWidget *findPanelControl(const QString &name) const;
    // A control of a name and kind; throws as panelControl() does, also for
    // a control of another kind.
    template <class T>
    T *namedChild(const QString &name) const
    {
        auto *control = qobject_cast<T *>(panelControl(name));
        if (!control)
            throw std::logic_error("The control \"" + name.toStdString() + "\" is of another kind");
        return control;
    }
    QTabWidget *inputTabs() const { return m_inputTabs; }
    QLabel *guideFigure() const { return m_guide; }

    // --- the change routines of the working records --------------------------
    // The working beam stored and announced: the views study it (re-selecting
    // the models when asked) and rewrite its rows; nothing while the panels
    // are being filled. The panels reach the same routine through records().
    void OnGirderChanged(bool reselect);
    // The working opening stored and announced, as for the beam.
    void OnSleeveChanged();
    // Whether a typed number is the stored one within 0.001 mm.
    static bool IsSameValue(double oldValue, const QString &text);

    // --- batch passes -------------------------------------------------------
    // Every opening of the project studied anew, the list refilled where it
    // stood; the working records come back from the store with it.
    void RestudyProject();
    // Re-selects the rings of the current floor, as the design conditions'
    // button asks; centre is the window that asked.
    void VelkorRun(QWidget *centre);
    // The pass, refused in the placement-zone mode; the list refilled after.
    void RunReassign(modDummy::ReassignMode mode, qint32 floorId);
    // NG model assignment of the current floor on or off.
    void cmdSettingAllSleeve_Click();

    // --- service outputs ----------------------------------------------------
    void OutputCalcText();
    void PrintServiceReport();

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
    // The terms of use, modally; the answer lands in gblnTermsAccepted.
    void ShowTerms();
    // The terms timer: disabled from the start and enabled by nothing; its
    // tick would repeat the terms sequence of the first activation.
    void tmr利用規約_Timer();
    void Form_Paint();
    // False keeps the window open.
    bool Form_Unload();
    void updateCaption();
    void buildTools();
    void registerCommands();
    void registerFileCommands();
    int AskOldVersion();
    void SaveCommand(bool saveMode);
    void ShowFirstBeam();
    void ApplyUndoRecord(bool oldValue, const UndoRecord &record);
    bool MakeSleeveCurrent(std::int32_t sleeveId);
    void MoveCurrentGirder(quint8 direction);
    // The common start of the service outputs: the chosen candidate, or -1.
    int ServiceCandidate();

    class Columns;

    QString m_commandLine;
    Hooks m_hooks;
    MainWindowState m_state;
    shell::WorkingRecords m_records;
    shell::WindowViews m_views;
    clsTrackManage m_track;
    std::unique_ptr<Columns> m_columns;
    bool m_unloaded = false;

    QWidget *m_tabsMain = nullptr;       // ActiveTabsMain
    QTabBar *m_floorTabs = nullptr;
    OutlineGrid *m_girderList = nullptr; // grdGirList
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
    QLabel *m_heightLabel = nullptr;     // lblMinMax(3)
    QLabel *m_heightText = nullptr;      // txtHenshinLabel
    QLabel *m_posLabel = nullptr;        // lblMinMax(4)
    QLabel *m_posText = nullptr;         // txtHolePosLabel
    QList<QLabel *> m_guideLabels;       // Lt and Lo with their values
    QLineEdit *m_widthThickness = nullptr; // txt幅厚比1
    shell::ToolRegistry *m_tools = nullptr;
    QHash<QString, std::function<void()>> m_commands;
    std::unique_ptr<shell::InputLock> m_lock;
    UndoHistory m_undo;
    mutable QHash<QString, QPointer<QWidget>> m_namedControls;
    bool m_stressAdjusted = false;
};

namespace shell {

// The file dialogs and input boxes of the program on the screen.
class WidgetFileDialogs : public state::FileDialogs
{
public:
    state::FileChoice open(const QString &title, const QString &filter) override;
    state::FileChoice save(const QString &title, const QString &filter, const QString &proposed = {}) override;
    QString input(const QString &title, const QString &prompt, const QString &preset) override;
};

// The message boxes of the program on the screen.
class WidgetMessageSink : public state::MessageSink
{
public:
    int show(const QString &title, const QString &text, state::MessageIcon icon,
             state::MessageButtons buttons) override;
};

} // namespace shell
