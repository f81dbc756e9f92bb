/*
 * Drives the main window's girder list: beam rows with their opening rows beneath, grouped by
 * floor tabs. The constructor writes the two header rows, wires the grid's row, edit, collapse and
 * Enter signals and the panel buttons, and registers the floor menu commands. Making a row current
 * loads its beam and opening into the window's working records, and cell edits are vetted, rounded
 * and passed on to the panel boxes and their validators. Floor commands change the global project
 * store and then rebuild the tabs and the list. Rows set by code are wrapped in the RowByCode
 * flag, which makes grdGirList_BeforeRowColChange skip its input checks.
 */
#include "beams/BeamList.h"

#include "beams/BeamPanel.h"
#include "beams/GirderListGrid.h"
#include "beams/ConditionDialogs.h"
#include "beams/FloorDialog.h"
#include "beams/InsertDialog.h"
#include "beams/RenameDialog.h"
#include "beams/SectionPanel.h"
#include "beams/StructuralEdits.h"
#include "beams/ViewCommands.h"
#include "beams/NGListDialog.h"
#include "catalog/RolledSections.h"
#include "controls/OutlineGrid.h"
#include "controls/EnterNavigation.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "model/records/FloorSettings.h"
#include "shell/MainWindow.h"
#include "state/FileDialogs.h"
#include "state/ModMain.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace beams {

namespace {

// Tab keys carry the floor ID after a three-character prefix; callers treat a result of 0 or less
// as no floor.
qint32 floorIdOfKey(const QString &key)
{
    return zPBComProc::CLngSafe(key.mid(3));
}

} // namespace

BeamList::BeamList(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("BeamList"));
    window.views().beamList.set(*this, *this);
    OutlineGrid *grid = window.girderList();
    // Row 0 holds the beam headings for columns 0 to 15.
    const QStringList row0 = {QString(), QStringLiteral("印刷"), QStringLiteral("梁ID"), QString(),
                              QStringLiteral("構造"), QStringLiteral("種別"), QStringLiteral("梁符号"),
                              QStringLiteral("通り"), QStringLiteral("サイズ"), QStringLiteral("材質"),
                              QStringLiteral("RCはり成"), QStringLiteral("左サイズ"), QStringLiteral("左材質"),
                              QStringLiteral("左RCはり成"), QStringLiteral("長さ Lo"), QStringLiteral("継手距離")};
    for (int c = 0; c < row0.size(); ++c)
        grid->setText(0, c, row0[c]);
    // Columns 16 to 32 are headed by their number less one, so column 16 reads 15.
    for (int c = 16; c <= 32; ++c)
        grid->setText(0, c, QString::number(c - 1));
    // Column 34 is the ring-lock check column that grdGirList_AfterEdit stores as RingLock; it is
    // widened to fit its heading.
    grid->setText(0, 34, QStringLiteral("型式ロック"));
    grid->widenColumnFor(34, grid->text(0, 34));
    // Row 1 heads the opening columns 6 to 9 (diameter, type, Lh, E); of these,
    // grdGirList_AfterEdit takes edits in 6, 8 and 9.
    const QStringList row1 = {QStringLiteral("孔径"), QStringLiteral("型式"), QStringLiteral("孔位置 Lh"),
                              QStringLiteral("高さ E")};
    for (int c = 0; c < row1.size(); ++c)
        grid->setText(1, 6 + c, row1[c]);

    // A studied beam rewrites only the current row, not the whole list.
    connect(&window.records(), &shell::WorkingRecords::beamStudied, this, &BeamList::RewriteBeamRows);
    connect(grid, &OutlineGrid::beforeRowChange, this, &BeamList::grdGirList_BeforeRowColChange);
    connect(grid, &OutlineGrid::rowChanged, this, &BeamList::RowChanged);
    // The grid is editable, but grdGirList_BeforeEdit vets every edit by row, column and link
    // state.
    grid->setEditable(true);
    connect(grid, &OutlineGrid::beforeEdit, this, &BeamList::grdGirList_BeforeEdit);
    connect(grid, &OutlineGrid::afterEdit, this, &BeamList::grdGirList_AfterEdit);
    connect(grid, &OutlineGrid::afterCollapse, this, &BeamList::grdGirList_AfterCollapse);
    // The filter sees Enter before the grid does; see eventFilter.
    grid->installEventFilter(this);
    // The buttons are looked up by name, so a panel without them leaves them unconnected.
    if (auto *next = qobject_cast<QPushButton *>(window.panelControl(QStringLiteral("cmdNext"))))
        connect(next, &QPushButton::clicked, this, &BeamList::cmdNext_Click);
    if (auto *back = qobject_cast<QPushButton *>(window.panelControl(QStringLiteral("cmdBack"))))
        connect(back, &QPushButton::clicked, this, &BeamList::cmdBack_Click);
    connect(window.floorTabs(), &QTabBar::tabBarClicked, this, &BeamList::ActiveTabsMain_TabClick);
    window.setCommand(QStringLiteral("mnuEditAddFloor"), [this] { AddFloor(); });
    window.setCommand(QStringLiteral("mnuEditCopyFloor"), [this] { CopyFloor(); });
    window.setCommand(QStringLiteral("mnuEditDeleteFloor"), [this] { DeleteFloor(); });
    window.setCommand(QStringLiteral("cmdFloorLeft"), [this] { MoveFloorOrder(0); });
    window.setCommand(QStringLiteral("cmdFloorRight"), [this] { MoveFloorOrder(1); });
    window.setCommand(QStringLiteral("mnuEditNGList"), [this] { ShowNGList(); });
    window.UpdateFloorOrderTools();
    RefreshGirderList(QString());
}

void BeamList::RefreshGirderList(const QString &tabKey)
{
    // The flag is held while the list is rebuilt, so the row changes this causes skip the input
    // checks of grdGirList_BeforeRowColChange.
    const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
    modMain::Set_GirListGrid(*gclsVelkorData, *m_window.girderList(), m_window.records().floor().FloorID,
                             m_window.state().StudyMode);
    m_window.ShowFloorInfo(tabKey);
}

// Lets work report each beam position as final through the callback, and builds that beam's rows
// at once. The prebuilt rows are bound only if every beam was reported in order 1, 2, 3, ... and
// the store, floor and study mode are still those captured at the start. Otherwise the list is
// rebuilt in full.
void BeamList::RefreshGirderListAround(const std::function<void(const BeamFinal &)> &work, const QString &tabKey)
{
    const clsVELKORData *store = gclsVelkorData.get();
    const qint32 floorId = m_window.records().floor().FloorID;
    const long mode = m_window.state().StudyMode;
    modMain::GirderListRows rows(floorId, mode);
    qint32 reported = 0; // beams reported in order so far; -1 once out of order
    work([&](qint32 position) {
        // A gap or repeat ends the prebuilding for good. With reports 1, 2, 4, position 4 is not
        // 3, so reported becomes -1, later reports are ignored and the full refresh runs.
        if (reported < 0 || position != reported + 1) {
            reported = -1;
            return;
        }
        reported = position;
        GirderRecord g;
        if (store->Get_Girder(position, g, true))
            modMain::Add_GirListRows(*store, rows, g);
    });
    // Rows built meanwhile stand only for the project, floor and mode the
    // list now shows, every beam of it final.
    const bool whole = gclsVelkorData.get() == store && reported == store->Get_GirderCount()
        && m_window.records().floor().FloorID == floorId && m_window.state().StudyMode == mode;
    if (!whole) {
        RefreshGirderList(tabKey);
        return;
    }
    const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
    {
        const catalog::SteadyDatabaseScope steady;
        // The rows are moved into the grid, so they are bound only once.
        modMain::Bind_GirListGrid(*m_window.girderList(), std::move(rows));
    }
    m_window.ShowFloorInfo(tabKey);
}

// Rewrites only the current row from the working girder; nothing is done while no data row is
// current.
void BeamList::RewriteBeamRows()
{
    OutlineGrid *grid = m_window.girderList();
    if (grid->row() < 1)
        return;
    modMain::Set_GirListGridRow(*gclsVelkorData, *grid, grid->row(), m_window.records().girder(), false, 0, -1,
                                m_window.state().StudyMode);
}

// Unfolds a folded beam row through grdGirList_AfterCollapse, so the stored beam is marked
// unfolded too. A beam that has no row or is already open is left alone.
void BeamList::ExpandGirder(qint32 girderId)
{
    OutlineGrid *grid = m_window.girderList();
    const int row = modMain::FindGirderRow(*grid, girderId);
    // Rows below fixedRows are headers and are never unfolded.
    if (row >= grid->fixedRows() && grid->isCollapsed(row)) {
        grid->setCollapsed(row, false);
        grdGirList_AfterCollapse(row, false);
    }
}

int BeamList::InsertFloors(const clsVELKORData &second, qint32 currentFloorId)
{
    return dlg挿入::pmtd_CallMain(&m_window, second, currentFloorId);
}

void BeamList::SelectGirderRow(qint32 girderId)
{
    // A beam of another floor has no row here: the current row stays.
    OutlineGrid *grid = m_window.girderList();
    // FindGirderRow gives 0 when the beam has no row in the list.
    const int row = modMain::FindGirderRow(*grid, girderId);
    if (row == 0)
        return;
    {
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        grid->setRow(row);
    }
    ScrollIntoView();
}

// Unfolds the opening's beam, then selects the opening row and scrolls to it. An opening with no
// row leaves the selection unchanged.
void BeamList::SelectSleeveRow(qint32 sleeveId)
{
    OutlineGrid *grid = m_window.girderList();
    const int row = modMain::FindSleeveRow(*grid, sleeveId);
    if (row == 0)
        return;
    const int beamRow = modMain::BeamRowOf(*grid, row);
    // Unfolded directly, not through grdGirList_AfterCollapse, so the beam's stored Collapsed
    // value stays as it was.
    if (beamRow >= grid->fixedRows() && grid->isCollapsed(beamRow))
        grid->setCollapsed(beamRow, false);
    {
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        grid->setRow(row);
    }
    ScrollIntoView();
}

// Scrolls only when the current row lies outside the visible range, and then puts that row at the
// top.
void BeamList::ScrollIntoView()
{
    OutlineGrid *grid = m_window.girderList();
    if (grid->row() > grid->bottomRow() || grid->row() < grid->topRow())
        grid->setTopRow(grid->row());
}

// A row made current loads its beam and, for an opening row, that opening;
// a beam row brings its first opening.
void BeamList::RowChanged(int row)
{
    OutlineGrid *grid = m_window.girderList();
    // Header rows and a missing project load nothing.
    if (row < grid->fixedRows() || !gclsVelkorData)
        return;
    const int beamRow = modMain::BeamRowOf(*grid, row);
    GirderRecord girder;
    // A row whose beam is not in the store leaves the working records as they were.
    if (beamRow < grid->fixedRows() || !gclsVelkorData->Get_Girder(modMain::GirderIdOfRow(*grid, beamRow), girder))
        return;
    shell::WorkingRecords &records = m_window.records();
    // The section data is derived before the beam goes into the working records, so they hold the
    // filled section.
    modMain::Set_GirSectionData(girder);
    records.setGirder(girder);
    // A beam row brings its first opening, or opening 0 when it has none. An opening row brings
    // its own opening.
    const qint32 sleeveId = row == beamRow ? (girder.SleeveIDs.isEmpty() ? 0 : girder.SleeveIDs.front())
                                           : modMain::SleeveIdOfRow(*grid, row);
    SleeveRecord sleeve;
    // With ID 0 the default SleeveRecord is stored, which clears the working opening.
    if (sleeveId > 0)
        gclsVelkorData->Get_Sleeve(sleeveId, sleeve);
    records.setSleeve(sleeve);
    records.readFloor(girder.FloorID);
    // Tab 0 is shown for a beam row and tab 1 for an opening row.
    m_window.inputTabs()->setCurrentIndex(row == beamRow ? 0 : 1);
    ShowCurrentRow(row);
    // However far the panel was scrolled, an opening shows its place and
    // size (Lh, E and the diameter head its panel).
    auto *panel = qobject_cast<QScrollArea *>(m_window.inputTabs()->currentWidget());
    if (row != beamRow && panel)
        panel->verticalScrollBar()->setValue(0);
}

namespace {

// Text of the named panel line edit; empty when that control is missing or is not a line edit.
QString inputText(frmMain &window, const char *name)
{
    QWidget *w = window.panelControl(QString::fromUtf8(name));
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return box->text();
    return QString();
}

// A required input is missing: said, and the focus goes there.
void refuse(frmMain &window, const char *name, const char *message, bool &cancel)
{
    modMain::MsgError(QString::fromUtf8(message));
    zPBCtlProc::SetFocusSafe(window.panelControl(QString::fromUtf8(name)));
    cancel = true;
}

// Numbers typed into a cell are kept to one decimal.
QString oneDecimal(const QString &text)
{
    return core::NumberText(zPBCADProc::RoundEx(zPBComProc::CDblSafe(text), 1, 0));
}

} // namespace

// Checks the panel inputs before the grid moves to newRow and cancels the move when one is
// missing. Moves set by code, moves to header rows 0 and 1 and moves past the end go unchecked.
void BeamList::grdGirList_BeforeRowColChange(int, int newRow, bool &cancel)
{
    OutlineGrid *grid = m_window.girderList();
    const MainWindowState &s = m_window.state();
    const shell::WorkingRecords &records = m_window.records();
    if (newRow < 2 || newRow >= grid->rows() || s.RowByCode)
        return;
    // Moving to a beam row needs only Lh, and only in study mode 1.
    if (grid->outlineLevel(newRow) == 0) {
        if (s.StudyMode == 1 && inputText(m_window, "txtHolePos").isEmpty())
            refuse(m_window, "txtHolePos", "孔位置寸法Lhを入力して下さい。", cancel);
        return;
    }
    // Moving to an opening row needs Lo first, and reports only the first missing input.
    if (inputText(m_window, "txtSpan").isEmpty()) {
        refuse(m_window, "txtSpan", "長さLoを入力して下さい。", cancel);
        return;
    }
    // The uniform load is required only when the working opening takes its stress automatically
    // and the working beam has UseDirectW set.
    if (records.sleeve().AutoStress == 1 && records.girder().UseDirectW != 0
        && inputText(m_window, "txtToubun").isEmpty())
        refuse(m_window, "txtToubun", "等分布荷重を入力して下さい。", cancel);
}

// Allows an edit only from row 2 down, and only in service mode or in a project that is not
// linked. On opening rows (outline level 1) columns 6, 8, 9 and 34 may be edited; on other rows
// only column 14, Lo. Editing column 8 on a beam row is therefore cancelled.
void BeamList::grdGirList_BeforeEdit(int row, int col, bool &cancel)
{
    OutlineGrid *grid = m_window.girderList();
    const bool unlocked = m_window.state().ServiceFlag || !gclsVelkorData->Get_LinkFlag();
    const bool opening = grid->outlineLevel(row) == 1;
    const bool editableCell = opening ? (col == 6 || col == 8 || col == 9 || col == 34) : col == 14;
    cancel = !(row >= 2 && unlocked && editableCell);
}

void BeamList::grdGirList_AfterEdit(int row, int col)
{
    OutlineGrid *grid = m_window.girderList();
    if (row < 2)
        return;
    const QString typed = grid->text(row, col);
    // Writes the normalized text back to the cell and into the named panel box, then returns it
    // for the validator.
    const auto pass = [&](const char *box, const QString &text) {
        grid->setText(row, col, text);
        if (auto *edit = qobject_cast<QLineEdit *>(m_window.panelControl(QString::fromUtf8(box))))
            edit->setText(text);
        return text;
    };
    if (grid->outlineLevel(row) == 0) {
        if (col == 14) {
            // Lo is rounded to one decimal and validated by the BeamPanel, if the window has one.
            const QString text = pass("txtSpan", oneDecimal(typed));
            if (auto *panel = m_window.findChild<BeamPanel *>())
                panel->mobjEditBox_txtSpan_Validate(text);
        }
        return;
    }
    switch (col) {
    case 6: {
        // The diameter is only normalized, not rounded, and is handed to the opening view when one
        // is attached.
        const QString text = core::NumberText(zPBComProc::CDblSafe(typed));
        grid->setText(row, col, text);
        if (shell::OpeningInputView *opening = m_window.views().opening.get())
            opening->TakeTypedDiameter(text);
        return;
    }
    case 8:
        m_window.mobjEditBox_txtHolePos_Validate(pass("txtHolePos", oneDecimal(typed)));
        return;
    case 9:
        m_window.mobjEditBox_txtHenshin_Validate(pass("txtHenshin", oneDecimal(typed)));
        return;
    // The ring lock goes into the stored opening, and also into the working copy when that opening
    // is the current one, so the two agree.
    case 34: {
        const qint32 id = modMain::SleeveIdOfRow(*grid, row);
        SleeveRecord sleeve;
        // A row whose opening ID is below 1 or not in the store changes nothing.
        if (id < 1 || !gclsVelkorData->Get_Sleeve(id, sleeve))
            return;
        sleeve.RingLock = grid->cellChecked(row, col) ? 1 : 0;
        if (m_window.records().sleeve().SleeveID == id)
            m_window.records().editSleeve([&sleeve](SleeveRecord &s) { s.RingLock = sleeve.RingLock; });
        gclsVelkorData->Edit_Sleeve(sleeve, nullptr, true);
        return;
    }
    default:
        return;
    }
}

// Stores the fold state of the beam on that row: Collapsed is 2 when folded and 0 when open. An
// unchanged value writes nothing.
void BeamList::grdGirList_AfterCollapse(int row, bool collapsed)
{
    if (row < 2)
        return;
    GirderRecord girder;
    if (!gclsVelkorData->Get_Girder(modMain::GirderIdOfRow(*m_window.girderList(), row), girder))
        return;
    const quint8 state = collapsed ? 2 : 0;
    if (girder.Collapsed == state)
        return;
    girder.Collapsed = state;
    // How the list is folded is no change of the project.
    const bool modified = gclsVelkorData->Get_DataChanged();
    gclsVelkorData->Edit_Girder(girder, false);
    gclsVelkorData->Set_DataChanged(modified);
    // The working beam gets the new value only when it is the beam that was folded.
    if (m_window.records().girder().GirderID == girder.GirderID)
        m_window.records().editGirder([state](GirderRecord &g) { g.Collapsed = state; });
}

// Plain Enter on a data row moves the focus into the panel: the structure box for a beam row, the
// Lh box for an opening row. Modifiers or other keys do nothing.
void BeamList::grdGirList_KeyDown(int key, Qt::KeyboardModifiers shift)
{
    OutlineGrid *grid = m_window.girderList();
    if (grid->row() < 1 || !(key == Qt::Key_Return || key == Qt::Key_Enter) || shift != Qt::NoModifier)
        return;
    if (modMain::GirderIdOfRow(*grid, grid->row()) != 0)
        zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("cboKouzou")));
    else if (modMain::SleeveIdOfRow(*grid, grid->row()) != 0)
        zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("txtHolePos")));
}

// Outside cell editing, Enter is consumed and handled by grdGirList_KeyDown, so the grid's own
// Enter handling never runs. While a cell is edited, Enter goes to the editor.
bool BeamList::eventFilter(QObject *watched, QEvent *event)
{
    OutlineGrid *grid = m_window.girderList();
    if (watched == grid && event->type() == QEvent::KeyPress && !grid->isEditing()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            grdGirList_KeyDown(key->key(), key->modifiers());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Unfolds a folded beam row through grdGirList_AfterCollapse and steps one row down, so the step
// lands on the beam's first opening when its openings follow it. The focus goes to Lh even when no
// data row is current.
void BeamList::cmdNext_Click()
{
    OutlineGrid *grid = m_window.girderList();
    const int row = grid->row();
    if (row >= 2) {
        if (grid->isNode(row) && grid->isCollapsed(row)) {
            grid->setCollapsed(row, false);
            grdGirList_AfterCollapse(row, false);
        }
        grid->setRow(row + 1);
    }
    zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("txtHolePos")));
}

// Selects the first row from row 2 whose beam is the working opening's beam and focuses the beam
// type box. With no such row nothing changes.
void BeamList::cmdBack_Click()
{
    OutlineGrid *grid = m_window.girderList();
    const qint32 girderId = m_window.records().sleeve().GirderID;
    for (int r = 2; r < grid->rows(); ++r) {
        if (modMain::GirderIdOfRow(*grid, r) == girderId) {
            grid->setRow(r);
            zPBCtlProc::SetFocusSafe(m_window.panelControl(QStringLiteral("cboGirType")));
            return;
        }
    }
}

void BeamList::ActiveTabsMain_TabClick(int index)
{
    // Clicks are ignored while the window is Busy, as during DeleteFloor's tab removal, and for no
    // tab.
    if (m_window.state().Busy || index < 0)
        return;
    const QString key = m_window.floorTabs()->tabData(index).toString();
    const qint32 id = floorIdOfKey(key);
    if (id <= 0)
        return;
    const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
    m_window.records().readFloor(id);
    // The tabs are rebuilt before the index is set again, so the clicked tab is the current one
    // afterwards.
    m_window.BuildFloorTabs();
    m_window.floorTabs()->setCurrentIndex(index);
    RefreshGirderList(key);
    // Row 2, the first data row, becomes current while RowByCode is still held.
    m_window.girderList()->setRow(2);
    m_window.ShowFloorInfo(key);
}

// Make_NewData adds a floor to the project and returns its ID. The new floor is made current and
// the list lands near its end.
void BeamList::AddFloor()
{
    const qint32 id = modDummy::Make_NewData(*gclsVelkorData);
    m_window.records().readFloor(id);
    m_window.BuildFloorTabs();
    m_window.SelectFloorTab(id);
    RefreshGirderList(QString());
    {
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        OutlineGrid *grid = m_window.girderList();
        // Row -1 first makes the next setRow a move from no row.
        grid->setRow(-1);
        grid->setRow(grid->rows() - 2);
    }
    ScrollIntoView();
}

// Copies the current floor under a name asked for; an empty name stops the copy.
void BeamList::CopyFloor()
{
    const FloorRecord &current = m_window.records().floor();
    const QString name = state::fileDialogs().input(QStringLiteral("階コピー"),
                                                    QStringLiteral("新しい階名を入力して下さい。"), current.FloorName);
    if (name.isEmpty())
        return;
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    FloorRecord own;
    own.FloorName = name;
    // The copy takes the project settings of floor record 1 with only its own name.
    FloorRecord floor = WithProjectSettingsOf(first, own);
    const qint32 source = current.FloorID;
    const qint32 target = gclsVelkorData->Add_Floor(floor);

    // The snapshot is taken before any beam is added, so the loop never walks the beams it adds.
    const GirderSleeveSnapshot snapshot = gclsVelkorData->Get_GirderSleeveSnapshot();
    for (const GirderRecord &from : snapshot.Girders) {
        if (from.FloorID != source)
            continue;
        GirderRecord beam = from;
        beam.FloorID = target;
        // The copied beam starts with no openings; the copied openings are added below with the
        // new beam's ID.
        beam.SleeveIDs.clear();
        const qint32 beamId = gclsVelkorData->Add_Girder(beam);
        for (qint32 sleeveId : from.SleeveIDs) {
            SleeveRecord sleeve;
            if (!gclsVelkorData->Get_Sleeve(sleeveId, sleeve))
                continue;
            sleeve.FloorID = target;
            sleeve.GirderID = beamId;
            // The NG number is reset and then worked out afresh for the copy's ring and NG code.
            sleeve.NGNo = 0;
            gclsVelkorData->Get_NG_CountNo(sleeve.RingNo, sleeve.NGCode, sleeve.NGNo);
            gclsVelkorData->Add_Sleeve(sleeve);
        }
    }
    m_window.records().readFloor(target);
    m_window.BuildFloorTabs();
    m_window.SelectFloorTab(target);
    RefreshGirderList(QString());
    {
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        m_window.girderList()->setRow(m_window.girderList()->rows() - 2);
    }
    ScrollIntoView();
}

void BeamList::DeleteFloor()
{
    const FloorRecord &current = m_window.records().floor();
    QTabBar *tabs = m_window.floorTabs();
    // Floor record 1 holds the project's settings: it is never deleted,
    // wherever its tab stands.
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    if (tabs->currentIndex() == 0 || current.FloorID == first.FloorID) {
        modMain::MsgError(QStringLiteral("1番目の階は削除できません"));
        return;
    }
    // Answering No keeps the floor.
    if (modMain::MsgYesNo(QStringLiteral("階名「") + current.FloorName
                          + QStringLiteral("」 を削除してもよろしいですか？"))
        == vbNo)
        return;
    gclsVelkorData->Del_Floor(current.FloorID);
    {
        // Busy is held while the tab is removed, so ActiveTabsMain_TabClick ignores clicks
        // meanwhile. The next line then loads whichever tab is now current.
        const ScopedFlag busy = m_window.hold(shell::WindowFlag::Busy);
        tabs->removeTab(tabs->currentIndex());
    }
    ActiveTabsMain_TabClick(tabs->currentIndex());
    m_window.BuildFloorTabs();
    {
        const ScopedFlag byCode = m_window.hold(shell::WindowFlag::RowByCode);
        RefreshGirderList(QString());
        // The last row becomes current after the list is rebuilt.
        m_window.girderList()->setRow(m_window.girderList()->rows() - 1);
    }
    ScrollIntoView();
}

// Direction 0 moves the current floor one place earlier; any other value moves it one place later.
// It swaps OrderNo with the floor holding the target place. From order 3 with direction 0, the
// floor at 2 gets 3 and the current floor gets 2. At either end nothing changes.
void BeamList::MoveFloorOrder(int direction)
{
    shell::WorkingRecords &records = m_window.records();
    const qint32 count = gclsVelkorData->Get_FloorCount();
    const qint32 current = records.floor().OrderNo;
    const qint32 target = direction == 0 ? current - 1 : current + 1;
    if (target < 1 || target > count)
        return;
    for (qint32 i = 1; i <= count; ++i) {
        FloorRecord other;
        if (!gclsVelkorData->Get_Floor(i, other, true) || other.OrderNo != target)
            continue;
        other.OrderNo = current;
        gclsVelkorData->Edit_Floor(other, true);
        // The working floor is read afresh so that only its OrderNo changes before it is saved.
        records.readFloor(records.floor().FloorID);
        records.editFloor([target](FloorRecord &floor) { floor.OrderNo = target; });
        gclsVelkorData->Edit_Floor(records.floor(), true);
        break;
    }
    QTabBar *tabs = m_window.floorTabs();
    // The tabs are disabled while they are rebuilt around the current floor.
    tabs->setEnabled(false);
    m_window.ResetFloorTabs(records.floor().FloorID);
    tabs->setEnabled(true);
}

void BeamList::ShowNGList()
{
    // An open NG list is raised and activated instead of a second one being opened.
    if (m_ngList) {
        m_ngList->raise();
        m_ngList->activateWindow();
        return;
    }
    m_ngList = new NGListDialog(m_window);
    m_ngList->setAttribute(Qt::WA_DeleteOnClose);
    m_ngList->show();
}

// Creates the beam and section panels, the structural edits and the condition commands, and
// installs the detail, rename and view commands on the window. The list itself comes last, so its
// constructor finds the rest in place.
BeamList *AttachBeamList(frmMain &window)
{
    new BeamPanel(window);
    new SectionPanel(window);
    new StructuralEdits(window);
    InstallDetailCommands(window);
    InstallRenameCommand(window);
    new ConditionCommands(window);
    InstallViewCommands(window);
    return new BeamList(window);
}

} // namespace beams
