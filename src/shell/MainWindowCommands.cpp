// The main window's commands: the one tool handler with its prologue, the
// service mode and key preview, the settings toolbar's text and combo tools,
// the study-mode layouts, undo of opening edits and the service outputs.

#include "shell/MainWindow.h"

#include "catalog/CatalogLoader.h"
#include "shell/CatalogDialogs.h"

#include "evaluation/EngineService.h"

#include "controls/EnterNavigation.h"
#include "controls/OutlineGrid.h"
#include "controls/Twips.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/ProgramFolder.h"
#include "core/ShellEx.h"
#include "core/TextFile.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/ShellDialogs.h"
#include "shell/ToolRegistry.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Tools whose commands arrive with the windows that carry them out; they
// stay disabled until their command is installed.
const char *const kPendingCommands[] = {
    "ID_CSV_Read", "ID_CSV_Write", "mnuFilePrint", "mnuFilePara", "ID_FileUseVelkor", "ID_UseFile", "ID_KataPinMode",
    "mnuEditAddGir", "mnuEditCopyGir", "mnuEditCopyGir_Floor", "mnuEditDeleteGir", "mnuEditGirderPos_Up",
    "mnuEditGirderPos_Dn", "mnuEditNameAll", "mnuEditAddVQ", "mnuEditCopyVQ", "mnuEditDeleteVQ",
    "mnuEditAddFloor", "mnuEditCopyFloor", "mnuEditDeleteFloor", "mnuEditNGList", "mnuViewOpen",
    "mnuViewClose", "mnuViewSortName", "mnuViewSortTori", "cmd物件", "cmd階", "cmdFloorLeft",
    "cmdFloorRight", "P1Select", "P1UnSelect",
};

// The stress panel's controls that the first activation moves up by 500
// twips, closing the gap of the two hidden buttons at its top.
const char *const kStressMoved[] = {
    "Label1", "Label4", "Label5", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12",
    "Label6(1)", "Label6(2)", "Label6(3)", "lbl設計応力(0)", "Line1(2)", "Line1(3)",
    "txtMDL", "txtMDS", "txtMDS2", "txtMDU", "txtMDU2", "txtQDL", "txtQDS", "txtQDS2", "txtQDU", "txtQDU2",
    "txtJudgeLong", "txtJudgeShort1", "txtJudgeShort2", "txtJudgeULT1", "txtJudgeULT2",
    "txtMalh", "txtMalhf", "txtQalh", "txtMash", "txtMashf", "txtQash", "txtMuh", "txtMuhf", "txtQuh",
    "fra判定", "pic耐力図",
};

// Twips, converted to pixels by controls::toPixels. The note under the capacity diagram keeps 600
// − 500 = 100 twips of gap below the diagram.
constexpr double kStressShift = 500;

} // namespace

// The pending tools are disabled before the two registration passes, so setCommand enables only
// those that get a command. Undo and Redo are disabled last because setCommand never enables them;
// their state follows the history alone.
void frmMain::buildTools()
{
    m_tools = new shell::ToolRegistry(this);
    // The input lock works on the registry, so the registry is created first.
    m_lock = std::make_unique<shell::InputLock>(*m_tools);
    connect(m_tools, &shell::ToolRegistry::ToolClick, this, &frmMain::tbrMain_ToolClick);
    connect(m_tools, &shell::ToolRegistry::TextChange, this, &frmMain::tbrMain_TextChange);
    connect(m_tools, &shell::ToolRegistry::ComboSelChange, this, &frmMain::tbrMain_ComboSelChange);
    connect(m_tools, &shell::ToolRegistry::ToolKeyDown, this, &frmMain::tbrMain_ToolKeyDown);
    // A right-click on the beam list opens the "PopUp2" menu at the click point, mapped from list
    // coordinates to the screen; the hole grid below does the same with "PopUp1".
    m_girderList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_girderList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_tools->popup(QStringLiteral("PopUp2"))->popup(m_girderList->mapToGlobal(at)); });
    m_holeGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_holeGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_tools->popup(QStringLiteral("PopUp1"))->popup(m_holeGrid->mapToGlobal(at)); });
    for (const char *id : kPendingCommands)
        m_tools->setEnabled(QString::fromUtf8(id), false);
    registerCommands();
    registerFileCommands();
    m_tools->setEnabled(QStringLiteral("Undo"), false);
    m_tools->setEnabled(QStringLiteral("Redo"), false);
}

void frmMain::registerCommands()
{
    // Closing through close() runs closeEvent and its unload checks, as the window's own close box
    // does.
    setCommand(QStringLiteral("mnuFileExit"), [this] { close(); });
    setCommand(QStringLiteral("mnuHelpVersion"), [this] {
        AboutDialog about(this);
        about.exec();
    });
    // A user who declines the terms on a second reading (gblnTermsAccepted left at 0) loses the
    // window.
    setCommand(QStringLiteral("mnuHelpKiyaku"), [this] {
        ShowTerms();
        if (gblnTermsAccepted == 0)
            close();
    });
    setCommand(QStringLiteral("mnuHelpOpen"), [this] {
        // The existence check needs the full path; the shell call passes only the bare name, with
        // the program folder as its working directory.
        const QString help = core::programFolder() + QStringLiteral("Velkor3.chm");
        // A help file that is not there is said, not passed over.
        if (!QFileInfo::exists(help)) {
            modMain::MsgError(QStringLiteral("ヘルプファイルが見つかりません。\r\n") + help);
            return;
        }
        if (m_hooks.openDocument)
            m_hooks.openDocument(help);
        else
            zPBShellEx::ShellExec(0, QStringLiteral("Velkor3.chm"), core::programFolder(), 5, QStringLiteral("open"));
    });
    setCommand(QStringLiteral("ID_FileUseVelkor"), [this] {
        // The three modes are kept before the dialog, so only a real change in one of them costs a
        // restudy of every opening in the project.
        const int select = gintVelkorSelectMode;
        const int kataPin = gintKataPinMode;
        const int method = gintMethodType;
        if (m_hooks.chooseRingGenerations)
            m_hooks.chooseRingGenerations();
        else
            dlg新旧ベルコール::pmtd_CallMain(this, m_tools->visible(QStringLiteral("mnuServiceMode")), 1);
        // The dialog may have switched the product line and with it the titles.
        updateCaption();
        if (select != gintVelkorSelectMode || kataPin != gintKataPinMode || method != gintMethodType)
            RestudyProject();
    });
    setCommand(QStringLiteral("ID_UseFile"), [this] {
        const QString kept = gstrDBFileName;
        dlgDBSelect dialog;
        dialog.setPrpMode(true);
        if (m_hooks.chooseDatabase)
            m_hooks.chooseDatabase(dialog);
        else
            dialog.exec();
        // The database is read again only when the dialog left a different file name; the path is
        // rebuilt from the program folder before the read.
        if (gstrDBFileName == kept)
            return;
        gstrDBFilePath = core::programFolder() + gstrDBFileName;
        modMain::Read_VelkorDB();
    });
    setCommand(QStringLiteral("mnuHelpPDF"), [] {});
    setCommand(QStringLiteral("Undo"), [this] { DoUndo(); });
    setCommand(QStringLiteral("Redo"), [this] { DoRedo(); });
    // The service output entry replays Ctrl+F3, so it takes the key's path. With the service menu
    // already visible, that path writes the calculation trace.
    setCommand(QStringLiteral("mnuServiceOutput"), [this] { Form_KeyDown(Qt::Key_F3, Qt::ControlModifier); });
    setCommand(QStringLiteral("mnuServicePrint"), [this] { PrintServiceReport(); });
    // Direction 1 moves the beam left and 2 moves it right, as Edit_GirderUpDown takes them.
    setCommand(QStringLiteral("mnuEditMoveLeft"), [this] { MoveCurrentGirder(1); });
    setCommand(QStringLiteral("mnuEditMoveRight"), [this] { MoveCurrentGirder(2); });
}

// Installing a second command for the same id replaces the first (QHash::insert). Undo and Redo
// are left to PushUndo, DoUndo and DoRedo, so they stay disabled until there is something to step
// through.
bool frmMain::setCommand(const QString &id, std::function<void()> command)
{
    // A command for a tool the window does not have could never run.
    if (!m_tools->contains(id)) {
        qWarning("No tool \"%s\" for the command installed", qPrintable(id));
        return false;
    }
    m_commands.insert(id, std::move(command));
    if (id != QLatin1String("Undo") && id != QLatin1String("Redo"))
        m_tools->setEnabled(id, true);
    return true;
}

QStringList frmMain::installedCommands() const
{
    return m_commands.keys();
}

void frmMain::tbrMain_ToolClick(const QString &id)
{
    // The control being left validates and stores a value still being typed,
    // and the study it starts ends, before the command looks at the data.
    zPBCtlProc::SetFocusSafe(m_girderList);
    // The focus change queues the leaving control's validation. Processing events here runs it,
    // and any study it starts, before the command reads the working records.
    QApplication::processEvents();
    const auto it = m_commands.constFind(id);
    // A tool with no command, or with an empty function, does nothing when clicked.
    if (it != m_commands.constEnd() && *it)
        (*it)();
}

void frmMain::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift)
{
    // Only Ctrl held alone with F3 is the service key. Ctrl+Shift+F3 or plain F3 goes to the Enter
    // navigation like any other key.
    const Qt::KeyboardModifiers held = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!(held == Qt::ControlModifier && keyCode == Qt::Key_F3)) {
        if (m_inputs)
            m_inputs->crInput().KeyDown(keyCode, shift);
        return;
    }
    // The first press switches the service mode on by showing the service menu. Each later press,
    // with the menu visible, writes the calculation trace instead.
    if (m_tools->visible(QStringLiteral("mnuServiceMode"))) {
        OutputCalcText();
    } else {
        m_girderList->setColumnHidden(5, false);
        // Its longest kind whole, whatever width the column last had.
        m_girderList->widenColumnFor(5, QStringLiteral("片持梁(SRC)"));
        m_tools->setVisible(QStringLiteral("mnuServiceMode"), true);
    }
    // These run on every press: the service tools and the girder setting button become visible,
    // and the whole input lock is released. Redraw is off meanwhile, so the toolbar repaints once.
    m_tools->setVisible(QStringLiteral("ID_UseFile"), true);
    m_tools->setVisible(QStringLiteral("ID_KataPinMode"), true);
    if (m_inputs) {
        if (QWidget *button = m_inputs->control(QStringLiteral("cmdGirderSetting")))
            button->setVisible(true);
    }
    m_state.ServiceFlag = true;
    m_tools->setRedraw(false);
    m_lock->Release();
    m_tools->setRedraw(true);
    // The tools shown now may need another toolbar row.
    Form_Resize();
}

void frmMain::StatusBar1_Click()
{
    // The diagnostics open only for a command line that is exactly "/Debug", and only after a
    // diagnostics function has been installed.
    if (m_commandLine != QLatin1String("/Debug"))
        return;
    if (m_hooks.showDebug)
        m_hooks.showDebug(this);
}

void frmMain::tbrMain_ToolKeyDown(const QString &id, int keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    // Only text-box tools react. The IME toggle does nothing on this platform, so these keys pass
    // without effect.
    if (m_tools->kind(id) != shell::ToolRegistry::Kind::TextBox)
        return;
    // The conversion key and the two codes of the half/full-width key.
    if (keyCode == Qt::Key_Henkan || keyCode == Qt::Key_Zenkaku_Hankaku || keyCode == Qt::Key_Hankaku
        || keyCode == Qt::Key_Zenkaku)
        ToggleIme();
}

void frmMain::tbrMain_TextChange(const QString &id)
{
    if (!gclsVelkorData)
        return;
    const QString text = m_tools->text(id);
    if (id == QLatin1String("txtKouji")) {
        // The project name is kept in the floor record fetched by Get_Floor(1, …, true). The
        // current floor is then reread so that its working copy matches the store.
        FloorRecord first;
        gclsVelkorData->Get_Floor(1, first, true);
        first.ProjectName = text;
        gclsVelkorData->Edit_Floor(first, true);
        m_records.readFloor(m_records.floor().FloorID);
    } else if (id == QLatin1String("txtFloor")) {
        // The typed name goes to the selected tab at once and then to the store; no tab is renamed
        // when none is selected.
        FloorRecord floor;
        gclsVelkorData->Get_Floor(m_records.floor().FloorID, floor);
        floor.FloorName = text;
        if (m_floorTabs->currentIndex() >= 0)
            m_floorTabs->setTabText(m_floorTabs->currentIndex(), text);
        gclsVelkorData->Edit_Floor(floor, true);
        m_records.readFloor(m_records.floor().FloorID);
    }
}

void frmMain::tbrMain_ComboSelChange(const QString &id)
{
    if (id == QLatin1String("cboMode")) {
        // Only the exact zone-study text gives mode 2; any other text gives 1. Choosing the mode
        // already in force returns before any relayout.
        const long mode = m_tools->text(id) == QStringLiteral("設置可否ゾーンによる検討") ? 2 : 1;
        if (mode == m_state.StudyMode)
            return;
        m_state.StudyMode = mode;
        if (gclsVelkorData) {
            FloorRecord first;
            gclsVelkorData->Get_Floor(1, first, true);
            // The mode is stored as mode − 1, so the capacity mode is 0 and the zone mode 1.
            first.StudyMode = quint8(mode - 1);
            gclsVelkorData->Edit_Floor(first, false);
            m_records.readFloor(m_records.floor().FloorID);
        }
        if (mode == 1)
            SetLayout_CapacityMode();
        else
            SetLayout_ZoneMode();
        // The beam's ID is taken before the refill, so after the list is rebuilt for the new mode
        // the same beam is selected again.
        const qint32 girderId = m_records.girder().GirderID;
        RefreshGirderList(QString());
        SelectGirderRow(girderId);
    } else if (id == QLatin1String("ID_cboCalcMode")) {
        // No toolbar carries this tool; the branch stays for the ring family's sake.
        const int index = m_tools->listIndex(id);
        // The list index becomes the ring family. A change while no project is open is dropped,
        // yet focus still returns to the beam list.
        if (index != m_state.CalcMode && gclsVelkorData) {
            m_state.CalcMode = quint8(index);
            FloorRecord first;
            gclsVelkorData->Get_Floor(1, first, true);
            first.CalcMode = m_state.CalcMode;
            gclsVelkorData->Edit_Floor(first, true);
            ShowRingFamilyLabel();
        }
        zPBCtlProc::SetFocusSafe(m_girderList);
    }
}

void frmMain::ShowRingFamilyLabel()
{
    // Any nonzero CalcMode shows the A, B family.
    const bool ab = m_state.CalcMode != 0;
    m_tools->setListIndex(QStringLiteral("ID_cboCalcMode"), ab ? 1 : 0);
    m_tools->setText(QStringLiteral("lbl使用タイプ"), ab ? QStringLiteral("（A，Bタイプ）") : QStringLiteral("（J，C，S，Mタイプ）"));
}

// A beam moves within its floor only, so the tools follow the floor's order:
// nothing is offered that the store would refuse.
void frmMain::UpdateMoveTools()
{
    const IdList &ids = m_records.floor().GirderIDs;
    // at is −1 when the current beam is not in the floor's list, which disables both tools.
    // Example: IDs {10, 20, 30} with beam 30 give at = 2, so left is enabled and right is not,
    // since 2 < 2 fails.
    const int at = int(ids.indexOf(m_records.girder().GirderID));
    m_tools->setEnabled(QStringLiteral("mnuEditMoveLeft"), at > 0);
    m_tools->setEnabled(QStringLiteral("mnuEditMoveRight"), at >= 0 && at < ids.size() - 1);
}

void frmMain::MoveCurrentGirder(quint8 direction)
{
    // Nothing changes when no project is open or the store refuses the move.
    if (!gclsVelkorData || !gclsVelkorData->Edit_GirderUpDown(m_records.girder().GirderID, direction))
        return;
    // The opening's ID is kept before the floor is reread. MakeSleeveCurrent then finds the beam
    // that now holds it.
    const std::int32_t sleeveId = m_records.sleeve().SleeveID;
    // The contents moved to the neighbouring ID; the opening leads to them.
    m_records.readFloor(m_records.floor().FloorID);
    MakeSleeveCurrent(sleeveId);
    UpdateMoveTools();
}

// --- lock lists --------------------------------------------------------------

void frmMain::ApplyInputLock()
{
    QList<QWidget *> controls;
    // Controls are found by object name anywhere under the window; a listed name that no child has
    // is skipped.
    for (const QString &name : shell::LockedControlNames()) {
        if (auto *w = findChild<QWidget *>(name))
            controls << w;
    }
    // With no project open, the link flag counts as false.
    m_lock->Apply(gclsVelkorData && gclsVelkorData->Get_LinkFlag(), m_state.ServiceFlag, controls,
                  shell::LockedToolIds());
}

// --- study modes -------------------------------------------------------------

// The capacity-diagram mode shows the navigation and re-selection buttons
// and the guide's height and position; the zone mode the hole and lower
// frames and the width-thickness box.
void frmMain::applyStudyLayout(bool capacityMode)
{
    // The five capacity-mode buttons are shown or hidden together.
    for (QWidget *w : {static_cast<QWidget *>(m_back), static_cast<QWidget *>(m_next),
                       static_cast<QWidget *>(m_reselect[0]), static_cast<QWidget *>(m_reselect[1]),
                       static_cast<QWidget *>(m_settingAll)})
        w->setVisible(capacityMode);
    m_holeFrame->setVisible(!capacityMode);
    m_lowerFrame->setVisible(!capacityMode);
    // Over the list's empty lower part while they are shown.
    if (!capacityMode) {
        m_holeFrame->raise();
        m_lowerFrame->raise();
    }
    for (QWidget *w : {m_heightLabel, m_heightText, m_posLabel, m_posText})
        w->setVisible(capacityMode);
    m_widthThickness->setVisible(!capacityMode);
}

void frmMain::SetLayout_CapacityMode()
{
    applyStudyLayout(true);
    SetAutoStressControls();

    // The adjacent model list anew, keeping its choice where it still exists.
    if (QComboBox *models = m_inputs ? m_inputs->combo(QStringLiteral("cboPMinVelkor")) : nullptr) {
        // The list is refilled while its choice is kept by text. Kept text that is no longer
        // usable falls back to the first mark, or to −1 for an empty list. Example: "X" kept,
        // marks {"A", "B"}: index 0.
        const QString kept = models->currentText();
        const QStringList marks = shell::MainInputs::UsableModelMarks();
        models->clear();
        models->addItems(marks);
        const int at = int(marks.indexOf(kept));
        models->setCurrentIndex(at >= 0 ? at : (marks.isEmpty() ? -1 : 0));
    }
}

void frmMain::SetLayout_ZoneMode()
{
    applyStudyLayout(false);
    SetAutoStressControls();
}

void frmMain::AdjustStressLayout()
{
    // The flag is set before any move, so a later call, from any caller, moves nothing twice.
    if (m_stressAdjusted)
        return;
    m_stressAdjusted = true;
    const int shift = controls::toPixels(kStressShift);
    // Every listed control and each child named "Image1(…" goes up by the shift. The design-stress
    // frame shrinks by the same amount, so its bottom edge follows them.
    for (const char *name : kStressMoved) {
        if (auto *w = findChild<QWidget *>(QString::fromUtf8(name)))
            w->move(w->x(), w->y() - shift);
    }
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->objectName().startsWith(QLatin1String("Image1(")))
            w->move(w->x(), w->y() - shift);
    }
    if (auto *frame = findChild<QWidget *>(QStringLiteral("fra設計応力")))
        frame->resize(frame->width(), frame->height() - shift);
    auto *judge = findChild<QWidget *>(QStringLiteral("fra判定"));
    auto *diagram = findChild<QWidget *>(QStringLiteral("pic耐力図"));
    auto *note = findChild<QWidget *>(QStringLiteral("lblSubInfo"));
    // The note goes to the judgment frame's left edge, 100 twips under the diagram. It stays put
    // when any of the three controls is missing.
    if (judge && diagram && note)
        note->move(judge->x(), diagram->y() + diagram->height() + controls::toPixels(600 - kStressShift));
}

// --- undo --------------------------------------------------------------------

void frmMain::PushUndo(std::int32_t kind, std::int32_t sleeveId, double oldValue, double newValue)
{
    // While ApplyUndoRecord replays a value, the validation handlers call here again. The flag
    // keeps that replay out of the history.
    if (m_undo.applying())
        return;
    m_undo.Push({kind, sleeveId, oldValue, newValue});
    m_tools->setEnabled(QStringLiteral("Undo"), true);
    // Each new edit disables Redo.
    m_tools->setEnabled(QStringLiteral("Redo"), false);
}

void frmMain::DoUndo()
{
    // A null record means there is nothing to step back to; the tool states are then left as they
    // were.
    const UndoRecord *record = m_undo.StepBack();
    if (!record)
        return;
    ApplyUndoRecord(true, *record);
    m_tools->setEnabled(QStringLiteral("Undo"), m_undo.canUndo());
    m_tools->setEnabled(QStringLiteral("Redo"), true);
}

void frmMain::DoRedo()
{
    const UndoRecord *record = m_undo.StepForward();
    if (!record)
        return;
    ApplyUndoRecord(false, *record);
    m_tools->setEnabled(QStringLiteral("Undo"), true);
    m_tools->setEnabled(QStringLiteral("Redo"), m_undo.canRedo());
}

void frmMain::ResetUndo()
{
    m_undo.Reset();
    m_tools->setEnabled(QStringLiteral("Undo"), false);
    m_tools->setEnabled(QStringLiteral("Redo"), false);
}

void frmMain::ApplyUndoRecord(bool oldValue, const UndoRecord &record)
{
    // The value goes through the same validation handler as a typed one, so storing, studying and
    // refilling the list happen as for a user edit. The applying flag keeps PushUndo from
    // recording it.
    m_undo.setApplying(true);
    // The list follows the restored opening.
    if (m_records.sleeve().SleeveID != record.SleeveID && MakeSleeveCurrent(record.SleeveID))
        SelectSleeveRow(record.SleeveID);
    // An opening of another floor, or one deleted since, is passed over.
    if (m_records.sleeve().SleeveID == record.SleeveID) {
        // Undo (true) writes the record's OldValue, and redo writes its NewValue. Kind 1 is the
        // position; any other kind goes to the height box.
        const QString text = core::NumberText(oldValue ? record.OldValue : record.NewValue);
        const bool position = record.Kind == 1;
        auto *box = qobject_cast<QLineEdit *>(
            m_inputs->control(position ? QStringLiteral("txtHolePos") : QStringLiteral("txtHenshin")));
        box->setText(text);
        if (position)
            mobjEditBox_txtHolePos_Validate(box->text());
        else
            mobjEditBox_txtHenshin_Validate(box->text());
        zPBCtlProc::SetFocusSafe(box);
    }
    m_undo.setApplying(false);
}

// The opening becomes current when it belongs to a beam of the current floor.
bool frmMain::MakeSleeveCurrent(std::int32_t sleeveId)
{
    // Only the current floor's beams are searched, in their order, and the first beam listing the
    // ID wins. If that beam is found but its opening cannot be read, the result is false.
    if (!gclsVelkorData)
        return false;
    for (qint32 girderId : m_records.floor().GirderIDs) {
        GirderRecord girder;
        if (!gclsVelkorData->Get_Girder(girderId, girder) || !girder.SleeveIDs.contains(sleeveId))
            continue;
        SleeveRecord sleeve;
        if (!gclsVelkorData->Get_Sleeve(sleeveId, sleeve))
            return false;
        modMain::Set_GirSectionData(girder);
        m_records.setGirder(girder);
        m_records.setSleeve(sleeve);
        // Filling the boxes while this flag is held keeps the change routines from firing. The
        // flag ends at return, when the ScopedFlag is destroyed.
        const ScopedFlag filling = m_records.fillingPanels();
        if (auto *pos = qobject_cast<QLineEdit *>(m_inputs->control(QStringLiteral("txtHolePos"))))
            pos->setText(core::NumberText(sleeve.Position));
        if (auto *height = qobject_cast<QLineEdit *>(m_inputs->control(QStringLiteral("txtHenshin"))))
            height->setText(core::NumberText(sleeve.Height));
        return true;
    }
    return false;
}

// --- the opening's position and height ----------------------------------------

bool frmMain::IsSameValue(double oldValue, const QString &text)
{
    // Typed text is converted with CDblSafe. Example: stored 1500 and "1500.0004" count as the
    // same, so no edit is made; "1500.002" is an edit.
    return zPBCADProc::ChkEqualTol(oldValue, zPBComProc::CDblSafe(text), 0.001);
}

void frmMain::mobjEditBox_txtHolePos_Validate(const QString &text)
{
    if (IsSameValue(m_records.sleeve().Position, text))
        return;
    // The edit studies the beam, then shows the refilled list's row and the
    // opening's row again: the repeated runs are answered once.
    const modDummy::RunCacheScope runs;
    // The ID is kept because the refill below reorders the rows; it is used to find the opening's
    // row again.
    const std::int32_t id = m_records.sleeve().SleeveID;
    m_posText->setText(qobject_cast<QLineEdit *>(m_inputs->control(QStringLiteral("txtHolePos")))->text());
    m_posText->adjustSize();
    const double old = m_records.sleeve().Position;
    m_records.editSleeve([&text](SleeveRecord &s) { s.Position = zPBComProc::CDblSafe(text); });
    PushUndo(1, id, old, m_records.sleeve().Position);
    // While the window is busy (a study running, or code selecting a list item) the assigned ring
    // is kept; a user's edit clears it.
    if (!m_state.Busy)
        m_records.clearAssignedRing();
    OnSleeveChanged();
    // The beam's openings are listed in position order: the list is refilled
    // where it stood and the opening's row, wherever it went, made current.
    const int top = m_girderList->topRow();
    RefreshGirderList(QString());
    m_girderList->setTopRow(top);
    SelectSleeveRow(id);
}

void frmMain::mobjEditBox_txtHenshin_Validate(const QString &text)
{
    if (IsSameValue(m_records.sleeve().Height, text))
        return;
    const double old = m_records.sleeve().Height;
    m_records.editSleeve([&text](SleeveRecord &s) { s.Height = zPBComProc::CDblSafe(text); });
    PushUndo(2, m_records.sleeve().SleeveID, old, m_records.sleeve().Height);
    // Unlike a position edit, a height edit clears the ring even while the window is busy. The
    // eccentricity is shown again before the opening is stored.
    m_records.clearAssignedRing();
    m_heightText->setText(qobject_cast<QLineEdit *>(m_inputs->control(QStringLiteral("txtHenshin")))->text());
    m_heightText->adjustSize();
    ShowEccentricity();
    OnSleeveChanged();
}

void frmMain::OnSleeveChanged()
{
    m_records.storeSleeve();
}

void frmMain::OnGirderChanged(bool reselect)
{
    m_records.storeGirder(reselect);
}

void frmMain::ShowSleeveStudy(bool reselect, bool recheck, bool refill)
{
    // When a study panel view exists, it does the whole study. The NG text it fills is not used
    // here.
    if (shell::StudyPanelView *study = m_views.study.get()) {
        QString ngText;
        study->ShowSleeveStudy(reselect, recheck, refill, ngText);
        return;
    }
    // No study panel: the candidates alone, as the service outputs read them.
    m_records.setStudy({});
    if (!gclsVelkorData)
        return;
    modDummy::SleeveEvaluation study;
    modDummy::EvaluationCall call;
    call.Trace = true; // the service output writes it
    modDummy::Calc_SleeveAllRing(*gclsVelkorData, call, m_records.girder(), m_records.sleeve(), study);
    m_records.setStudy(std::move(study));
}

// --- service outputs ---------------------------------------------------------

int frmMain::ServiceCandidate()
{
    // The service outputs need the service mode, which the visible service menu marks, and they
    // refuse the zone mode.
    if (!m_tools->visible(QStringLiteral("mnuServiceMode")))
        return -1;
    if (m_state.StudyMode == 2) {
        modMain::MsgError(QStringLiteral("設置可否モードでは出力できません。"));
        return -1;
    }
    // The opening is studied again first, so the candidates match the current values.
    ShowSleeveStudy();
    const modDummy::SleeveEvaluation &study = m_records.study();
    const SleeveRecord &sleeve = m_records.sleeve();
    for (int i = 0; i < study.count(); ++i) {
        // The first candidate whose Type equals the opening's ring number is used. Ring number 0
        // means no ring is chosen and never matches.
        if (study.Candidates[i].Type == sleeve.RingNo && sleeve.RingNo != 0)
            return i;
    }
    modMain::MsgError(QStringLiteral("補強リングが正しく選択されていません。"));
    return -1;
}

void frmMain::OutputCalcText()
{
    const int chosen = ServiceCandidate();
    if (chosen < 0)
        return;
    const QString path = core::writableFile(QStringLiteral("Calc.txt"));
    // An old trace must never pass for the present one: it goes first, and a
    // trace that cannot be written is reported, not replaced by the old file.
    QFile::remove(path);
    // If the old file could not be removed, it still exists, and that case is reported the same
    // way as a failed write.
    if (QFile::exists(path)
        || core::TextFile::writeLines(path, m_records.study().Candidates[chosen].Result.TraceLines)
               != core::FileStatus::Ok) {
        modMain::MsgError(QStringLiteral("計算結果ファイルを書き込めませんでした。\n") + path + QStringLiteral("\n")
                          + core::TextFile::lastError());
        return;
    }
    if (m_hooks.openDocument)
        m_hooks.openDocument(path);
    else
        zPBShellEx::ShellExec(0, path, QString(), 5, QStringLiteral("open"));
}

void frmMain::PrintServiceReport()
{
    const int chosen = ServiceCandidate();
    if (chosen < 0)
        return;
    // With no preview installed, the command stops after the study and the candidate check.
    if (m_hooks.previewSelectionGuide)
        m_hooks.previewSelectionGuide(m_records.study().Candidates[chosen].Result, m_records.girder(),
                                      m_records.sleeve());
}
