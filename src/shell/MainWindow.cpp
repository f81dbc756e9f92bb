/*
 * Builds and runs the main window. buildControls creates the beam list, guide figure, scrolled
 * input tabs, the two zone-mode frames, the buttons and a three-panel status bar. Form_Load then
 * sets the state, creates the MainInputs and loads the first floor and beam. Geometry comes from
 * shell::Form_ResizeLayout in twips, which Form_Resize converts to pixels. The first show queues
 * Form_Activate, which runs once, shows the terms and may open the command-line project. Closing
 * passes through Form_Unload, which m_unloaded keeps to a single run, and WidgetMessageSink shows
 * the program's messages as QMessageBox dialogs.
 */
#include "shell/MainWindow.h"

#include "controls/EditBoxWrapper.h"
#include "controls/InputRules.h"
#include "controls/OutlineGrid.h"
#include "controls/ScreenMetrics.h"
#include "controls/Twips.h"
#include "controls/WheelGuard.h"
#include "core/ProgramFolder.h"
#include "core/VbMath.h"
#include "core/ComProc.h"
#include "model/GirSectionData.h"
#include "model/PrintTexts.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "model/file/ProjectFileForm.h"
#include "shell/MainInputs.h"
#include "shell/MainLayout.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"
#include "shell/ToolRegistry.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QFont>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using controls::TwipsRect;

namespace {

// The grid's column count; designWidth and the hidden columns in buildControls index columns 0 to
// 34 of it.
constexpr int kGirderColumns = 35;

// Design widths of the beam list's columns, twips.
double designWidth(int column)
{
    // Every column not listed here gets 900 twips, so column 10 and the hidden columns 20, 21, 24
    // and 25 all start at 900.
    switch (column) {
    case 0: return 345;
    case 1: case 2: case 4: case 5: return 495;
    case 3: return 300;
    case 6: case 7: return 855;
    case 8: return 1500;
    case 34: return 1095;
    default: return 900;
    }
}

} // namespace

// The beam list's columns as the layout keys see them.
class frmMain::Columns : public shell::ColumnGrid
{
public:
    // Holds the grid without owning it; the grid is a child widget of m_tabsMain, so Qt deletes it
    // with the window.
    explicit Columns(OutlineGrid *grid) : m_grid(grid) {}
    // A column widened for its texts keeps the width it was given.
    double columnWidth(int column) const override { return controls::toTwips(m_grid->columnOwnWidth(column)); }
    // Layout keys give widths in twips; the grid takes pixels, so each width is converted on the
    // way in and back out in columnWidth.
    void setColumnWidth(int column, double twips) override { m_grid->setColumnWidth(column, controls::toPixels(twips)); }
    void setColumnHidden(int column, bool hidden) override { m_grid->setColumnHidden(column, hidden); }

private:
    OutlineGrid *m_grid;
};

// Order matters: the wheel guard and gobjGetSys come first, then buildControls, because Form_Load
// uses the widgets, m_columns and the screen metrics.
frmMain::frmMain(const QString &commandLine, Hooks hooks)
    : m_commandLine(commandLine), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmMain"));
    // Every window of the program opens under this one: from here on no
    // passing wheel edits a box of any of them.
    controls::InstallWheelGuard();
    // Screen metrics of the screen this window is on; Form_Load and Form_Resize later read border
    // widths and the non-client height from it.
    gobjGetSys = zPBGetSys(controls::MetricsOfScreen(screen()));
    setWindowTitle(QStringLiteral("無題 - ベルコールⅡ工法検討システム4"));
    // The timer is created stopped; tmr利用規約_Timer looks it up by this object name to stop it.
    auto *termsTimer = new QTimer(this);
    termsTimer->setObjectName(QStringLiteral("tmr利用規約"));
    termsTimer->setInterval(300);
    connect(termsTimer, &QTimer::timeout, this, &frmMain::tmr利用規約_Timer);
    buildControls();
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    // The same outer size in twips that MainLayoutInput assumes by default, so the first layout
    // matches its defaults.
    resize(controls::toPixels(13365, 11070));
    auto *central = new QWidget(this);
    setCentralWidget(central);

    m_tabsMain = new QWidget(central);
    m_tabsMain->setObjectName(QStringLiteral("ActiveTabsMain"));
    m_floorTabs = new QTabBar(m_tabsMain);
    m_floorTabs->setObjectName(QStringLiteral("ActiveTabsMainTabs"));
    m_floorTabs->move(0, 0);

    m_girderList = new OutlineGrid(m_tabsMain);
    m_girderList->setObjectName(QStringLiteral("grdGirList"));
    m_girderList->setCols(kGirderColumns);
    // Two fixed header rows, so data rows start at index 2; Form_Load selects row 2 only when the
    // grid has more than two rows.
    m_girderList->setRows(2);
    m_girderList->setFixedRows(2);
    m_girderList->setTreeColumn(3);
    m_girderList->setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    for (int c = 0; c < kGirderColumns; ++c) {
        m_girderList->setColumnWidth(c, controls::toPixels(designWidth(c)));
        // Columns 20, 21, 24 and 25 are hidden in the design.
        if (c == 20 || c == 21 || c == 24 || c == 25)
            m_girderList->setColumnHidden(c, true);
    }
    // The adapter that Form_Load and Form_Unload hand to LoadGridLayout and SaveGridLayout.
    m_columns = std::make_unique<Columns>(m_girderList);

    m_guide = new QLabel(m_tabsMain);
    m_guide->setObjectName(QStringLiteral("picガイド図"));
    m_guide->setFrameShape(QFrame::Box);

    m_inputTabs = new QTabWidget(m_tabsMain);
    m_inputTabs->setObjectName(QStringLiteral("ActiveTabsInput"));
    // Each panel scrolls inside its tab: at any window size its boxes keep
    // the size their numbers need.
    const auto scrolled = [](QWidget *panel) {
        auto *area = new QScrollArea;
        area->setObjectName(panel->objectName() + QStringLiteral("Scroll"));
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(panel);
        return area;
    };
    m_inputPanel = new QWidget;
    m_inputPanel->setObjectName(QStringLiteral("TabPanelInput1"));
    // Tab index 0 is the beam panel and index 1 the ring panel; Form_Load shows cmdNext or cmdBack
    // from this index.
    m_inputTabs->addTab(scrolled(m_inputPanel), QStringLiteral("梁"));
    m_holePanel = new QWidget;
    m_holePanel->setObjectName(QStringLiteral("TabPanelInput2"));
    m_inputTabs->addTab(scrolled(m_holePanel), QStringLiteral("補強リング"));

    // The zone mode's frames: the diameters that go into the report, and
    // the model shown on the figure with its verdict and the web ranks.
    m_holeFrame = new QGroupBox(QStringLiteral("適用孔径　　検討書に出力する孔径をチェック"), m_tabsMain);
    m_holeFrame->setObjectName(QStringLiteral("fra適用孔径"));
    m_holeFrame->hide();
    QFont compact = m_holeFrame->font();
    compact.setPointSizeF(compact.pointSizeF() * 0.85);
    m_holeFrame->setFont(compact);
    auto *holeLayout = new QVBoxLayout(m_holeFrame);
    holeLayout->setContentsMargins(4, 2, 4, 2);
    holeLayout->setSpacing(2);
    // Starts with no rows and two columns; rows are added elsewhere, cells cannot be edited, and a
    // click selects a whole row.
    m_holeGrid = new QTableWidget(0, 2, m_holeFrame);
    m_holeGrid->setObjectName(QStringLiteral("grdHole"));
    m_holeGrid->setHorizontalHeaderLabels({QStringLiteral("出力"), QStringLiteral("孔径")});
    m_holeGrid->verticalHeader()->hide();
    m_holeGrid->verticalHeader()->setDefaultSectionSize(m_holeGrid->fontMetrics().height() + 4);
    m_holeGrid->horizontalHeader()->setStretchLastSection(true);
    m_holeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_holeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_holeGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    holeLayout->addWidget(m_holeGrid);
    auto *holeButtons = new QHBoxLayout;
    for (const auto &[name, text] : {std::pair{"cmdSelect(0)", "すべて選択 "}, std::pair{"cmdSelect(1)", "すべて解除 "},
                                     std::pair{"cmdPreview", "判定表プレビュー"}}) {
        auto *b = new QPushButton(QString::fromUtf8(text), m_holeFrame);
        b->setObjectName(QString::fromUtf8(name));
        // The print command enables the preview when the range report is there.
        b->setEnabled(b->objectName() != QLatin1String("cmdPreview"));
        holeButtons->addWidget(b);
    }
    holeLayout->addLayout(holeButtons);

    m_lowerFrame = new QFrame(m_tabsMain);
    m_lowerFrame->setObjectName(QStringLiteral("fra下図"));
    m_lowerFrame->hide();
    // A small frame: captions in a smaller type, the model and its verdict
    // on one line, the two web ranks on the next.
    QFont small = m_lowerFrame->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_lowerFrame->setFont(small);
    // Row 0 holds the caption across four columns and row 1 holds the verdict in columns 2 and 3.
    // Row 1's columns 0 and 1 stay empty until Form_Load moves cboVelkor into them.
    auto *lowerLayout = new QGridLayout(m_lowerFrame);
    lowerLayout->setContentsMargins(1, 1, 1, 1);
    lowerLayout->setSpacing(1);
    lowerLayout->addWidget(new QLabel(QStringLiteral("左の図に表示する型式"), m_lowerFrame), 0, 0, 1, 4);
    auto *verdict = new QLineEdit(m_lowerFrame);
    verdict->setObjectName(QStringLiteral("txtベルコール判定"));
    verdict->setReadOnly(true);
    lowerLayout->addWidget(verdict, 1, 2, 1, 2);
    lowerLayout->addWidget(new QLabel(QStringLiteral("幅厚比"), m_lowerFrame), 2, 0);
    m_widthThickness = new QLineEdit(m_lowerFrame);
    m_widthThickness->setObjectName(QStringLiteral("txt幅厚比1"));
    m_widthThickness->setReadOnly(true);
    lowerLayout->addWidget(m_widthThickness, 2, 1);
    lowerLayout->addWidget(new QLabel(QStringLiteral(":端部"), m_lowerFrame), 2, 2);
    auto *endRank = new QLineEdit(m_lowerFrame);
    endRank->setObjectName(QStringLiteral("txt幅厚比2"));
    endRank->setReadOnly(true);
    lowerLayout->addWidget(endRank, 2, 3);

    const auto button = [this](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), m_tabsMain);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    // cmdBack and cmdNext get the same rectangle in Form_Resize, so only one of them is ever
    // visible: back starts hidden.
    m_back = button("cmdBack", "梁の入力へ");
    m_back->hide();
    m_next = button("cmdNext", "補強リングの入力へ");
    // The two reselect buttons also share one rectangle; their enabling follows chkSekkei in
    // SetAutoStressControls.
    m_reselect[0] = button("cmd再引当(0)", "補強リング再引当");
    m_reselect[1] = button("cmd再引当(1)", "補強リング再引当");
    m_settingAll = button("cmdSettingAllSleeve", "NG型式割当オン");
    connect(m_settingAll, &QPushButton::clicked, this, &frmMain::cmdSettingAllSleeve_Click);

    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setSizeGripEnabled(false);
    setStatusBar(m_status);
    // Minimum widths are 1500, 3000 and 1500 twips, and only the third panel stretches. Panel 1 is
    // the one Form_Paint covers with the banner.
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(m_status);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setMinimumWidth(controls::toPixels(i == 1 ? 3000 : 1500));
        m_status->addWidget(m_panels[i], i == 2 ? 1 : 0);
    }
    // A permanent widget on the right of the status bar; Form_Load shows it only when
    // gblnUnknownRingKind is vbTrue.
    m_special = new QLabel(QStringLiteral("未知の型式あり"), m_status);
    m_special->setObjectName(QStringLiteral("Special"));
    m_status->addPermanentWidget(m_special);
    m_special->hide();

    // The opening's height and position written on the guide figure.
    const auto guideLabel = [this](const char *name, const char *text, int top) {
        auto *l = new QLabel(QString::fromUtf8(text), m_guide);
        l->setObjectName(QString::fromUtf8(name));
        l->move(controls::toPixels(60), controls::toPixels(top));
        return l;
    };
    m_heightLabel = guideLabel("lblMinMax(3)", "高さE =", 60);
    m_heightText = guideLabel("txtHenshinLabel", "", 60);
    m_heightText->move(controls::toPixels(900), controls::toPixels(60));
    m_posLabel = guideLabel("lblMinMax(4)", "Lh =", 360);
    m_posText = guideLabel("txtHolePosLabel", "", 360);
    m_posText->move(controls::toPixels(900), controls::toPixels(360));
    // The beam's joint distance and span echoed on the figure.
    m_guideLabels = {guideLabel("lblMinMax(5)", "Lt =", 660), guideLabel("txtLtLabel", "", 660),
                     guideLabel("lblSpan", "Lo =", 960), guideLabel("txtSpanLabel", "", 960)};
    m_guideLabels[1]->move(controls::toPixels(900), controls::toPixels(660));
    m_guideLabels[3]->move(controls::toPixels(900), controls::toPixels(960));

    // Created under the central widget and hidden; Form_Paint reparents it to the window itself so
    // it can lie over the status bar.
    m_banner = new QLabel(central);
    m_banner->setObjectName(QStringLiteral("picCSV"));
    m_banner->setStyleSheet(QStringLiteral("background: red; color: white; border: none;"));
    m_banner->hide();
    // The window watches its status bar so the banner follows the bar's resizes and moves and a
    // mouse release on it reaches StatusBar1_Click.
    m_status->installEventFilter(this);
    buildTools();
}

void frmMain::Form_Load()
{
    // Stage 1 makes showEvent queue Form_Activate; Form_Activate moves it to 2 so it never runs
    // twice.
    m_state.ActivateStage = 1;
    m_state.ServiceMode = false;
    updateCaption();
    // Restores the saved beam-list layout through m_columns; Form_Unload makes the matching
    // SaveGridLayout call.
    WidgetForm placed(this, 2);
    shell::LoadGridLayout(placed, *m_columns);
    m_state.StudyMode = 1;
    m_inputs = new shell::MainInputs(m_inputPanel, m_holePanel, m_next, m_back, this);
    // The model shown on the zone figure stands in its own frame.
    if (QWidget *model = m_inputs->control(QStringLiteral("cboVelkor"))) {
        delete model->parentWidget()->findChild<QLabel *>(QStringLiteral("lblcboVelkor"));
        model->setParent(m_lowerFrame);
        model->setProperty("caption", QStringLiteral("左の図に表示する型式"));
        qobject_cast<QGridLayout *>(m_lowerFrame->layout())->addWidget(model, 1, 0, 1, 2);
    }
    SetLayout_CapacityMode();
    // Of the two navigation buttons, the one that leads to the other input tab.
    m_next->setVisible(m_inputTabs->currentIndex() == 0);
    m_back->setVisible(m_inputTabs->currentIndex() == 1);
    modMain::New_Project();
    m_special->setVisible(gblnUnknownRingKind == vbTrue);
    // FillCatalogLists expects the window to be held busy while it selects the first model, so
    // Busy is set only around the list filling.
    m_state.Busy = true;
    m_inputs->FillLists();
    m_state.Busy = false;

    // The least size the layout needs, twips.
    const double statusHeight = controls::toTwips(m_status->sizeHint().height());
    float borderX = 0, borderY = 0;
    gobjGetSys.GetFormBorderWidth(2, borderX, borderY);
    if (gobjGetSys.GetOSPlatformName().contains(QStringLiteral("Vista"))) {
        m_track.TrackMinHeight = std::int32_t(std::lround(statusHeight + borderY + 9900));
        m_track.TrackMinWidth = 12800;
    } else {
        m_track.TrackMinHeight = std::int32_t(std::lround(statusHeight + 9900));
        m_track.TrackMinWidth = 12700;
    }
    m_track.apply(this);
    // The wrappers must exist before editBox is asked for txtHolePos and txtHenshin below; editBox
    // returns nullptr for a box without one.
    m_inputs->RegisterEnterOrder();
    m_inputs->CreateEditBoxes();
    // Keys of every registered control reach Form_KeyDown first, through MainInputs' event filter.
    m_inputs->keyPreview = [this](int key, Qt::KeyboardModifiers modifiers) { Form_KeyDown(key, modifiers); };
    connect(m_inputs->editBox(QStringLiteral("txtHolePos")), &cls_fenEditBox::Validate, this,
            &frmMain::mobjEditBox_txtHolePos_Validate);
    connect(m_inputs->editBox(QStringLiteral("txtHenshin")), &cls_fenEditBox::Validate, this,
            &frmMain::mobjEditBox_txtHenshin_Validate);

    // With no floor id given, the first floor in display order becomes the current tab.
    ResetFloorTabs();
    RefreshGirderList(QString());
    // RowByCode marks the selection of the first data row as made by code rather than by the user.
    m_state.RowByCode = true;
    if (m_girderList->rows() > 2)
        m_girderList->setRow(2);
    m_state.RowByCode = false;
    // Loads girder 1 with its section data and, when it has sleeves, its first sleeve as the
    // current records.
    m_records.editCurrent([](GirderRecord &girder, SleeveRecord &sleeve) {
        gclsVelkorData->Get_Girder(1, girder);
        modMain::Set_GirSectionData(girder);
        if (!girder.SleeveIDs.isEmpty())
            gclsVelkorData->Get_Sleeve(girder.SleeveIDs.front(), sleeve);
    });
    // Loading the first beam counts as no change, so closing right away does not ask to save.
    gclsVelkorData->Set_DataChanged(false);
    for (const char *id : {"ID_UseFile", "ID_KataPinMode", "ID_CSV_Read", "ID_CSV_Write"})
        m_tools->setVisible(QString::fromUtf8(id), false);
    UpdateMoveTools();
    // Runs last, so the layout sees the final status bar, toolbars and frames.
    Form_Resize();
}

// Position p in 1 to count is filled by the floor whose OrderNo is p, searching floors 1 to count
// each time, and a position no floor claims is skipped. Tabs carry the key "ID=<FloorID>", for
// example "ID=12". The result is the floor id at position 1, or 0 if no floor has that position.
qint32 frmMain::BuildFloorTabs()
{
    // Tabs follow the floors' display order; the first tab always stays.
    const qint32 count = gclsVelkorData->Get_FloorCount();
    qint32 firstId = 0;
    for (qint32 p = 1; p <= count; ++p) {
        FloorRecord floor;
        bool found = false;
        for (qint32 i = 1; i <= count && !found; ++i)
            found = gclsVelkorData->Get_Floor(i, floor, true) && floor.OrderNo == p;
        if (!found)
            continue;
        const QString key = QStringLiteral("ID=%1").arg(floor.FloorID);
        // The floor at position 1 always reuses tab 0, which is created only if the bar is empty;
        // that floor also supplies the project name shown in txtKouji.
        if (p == 1) {
            if (m_floorTabs->count() == 0)
                m_floorTabs->addTab(QString());
            m_floorTabs->setTabData(0, key);
            m_floorTabs->setTabText(0, floor.FloorName);
            firstId = floor.FloorID;
            m_tools->setText(QStringLiteral("txtKouji"), modPrint::ReplaceCrLfBySpace(floor.ProjectName));
            continue;
        }
        // A tab that already carries this floor's key is renamed in place rather than added twice.
        int at = -1;
        for (int t = 0; t < m_floorTabs->count() && at < 0; ++t) {
            if (m_floorTabs->tabData(t).toString() == key)
                at = t;
        }
        if (at < 0)
            at = m_floorTabs->addTab(floor.FloorName);
        m_floorTabs->setTabData(at, key);
        m_floorTabs->setTabText(at, floor.FloorName);
    }
    UpdateFloorOrderTools();
    return firstId;
}

// All tabs but the first are removed while Busy is set, then rebuilt. A currentFloorId of 0 or
// less selects the first floor, and that floor's record is read.
void frmMain::ResetFloorTabs(qint32 currentFloorId)
{
    m_state.Busy = true;
    while (m_floorTabs->count() > 1)
        m_floorTabs->removeTab(m_floorTabs->count() - 1);
    m_state.Busy = false;
    const qint32 first = BuildFloorTabs();
    const qint32 current = currentFloorId > 0 ? currentFloorId : first;
    SelectFloorTab(current);
    m_records.readFloor(current);
    UpdateFloorOrderTools();
}

// An id that no tab carries leaves the current tab unchanged.
void frmMain::SelectFloorTab(qint32 floorId)
{
    const QString key = QStringLiteral("ID=%1").arg(floorId);
    for (int t = 0; t < m_floorTabs->count(); ++t) {
        if (m_floorTabs->tabData(t).toString() == key) {
            m_state.Busy = true;
            m_floorTabs->setCurrentIndex(t);
            m_state.Busy = false;
            return;
        }
    }
}

// Without a beam list view only the floor's information is refreshed.
void frmMain::RefreshGirderList(const QString &tabKey)
{
    if (shell::BeamListView *list = m_views.beamList.get())
        list->RefreshGirderList(tabKey);
    else
        ShowFloorInfo(tabKey);
}

void frmMain::SelectGirderRow(qint32 girderId)
{
    if (shell::BeamListView *list = m_views.beamList.get())
        list->SelectGirderRow(girderId);
}

void frmMain::SelectSleeveRow(qint32 sleeveId)
{
    if (shell::BeamListView *list = m_views.beamList.get())
        list->SelectSleeveRow(sleeveId);
}

// Hands the chosen member of m_state to a ScopedFlag; every WindowFlag value has a case, so the
// end is never reached.
ScopedFlag frmMain::hold(shell::WindowFlag flag)
{
    switch (flag) {
    case shell::WindowFlag::Busy: return ScopedFlag(m_state.Busy);
    case shell::WindowFlag::RowByCode: return ScopedFlag(m_state.RowByCode);
    case shell::WindowFlag::SeriesByCode: return ScopedFlag(m_state.SeriesByCode);
    case shell::WindowFlag::SeriesLFByCode: return ScopedFlag(m_state.SeriesLFByCode);
    case shell::WindowFlag::SeriesRGByCode: return ScopedFlag(m_state.SeriesRGByCode);
    }
    Q_UNREACHABLE();
}

// An empty key falls back to the current tab's key. mid(3) drops "ID=", so "ID=12" gives 12; an id
// of 0 or less, or no loaded data, leaves everything as it was.
void frmMain::ShowFloorInfo(const QString &tabKey)
{
    QString key = tabKey;
    if (key.isEmpty() && m_floorTabs->currentIndex() >= 0)
        key = m_floorTabs->tabData(m_floorTabs->currentIndex()).toString();
    const qint32 id = zPBComProc::CLngSafe(key.mid(3));
    if (id <= 0 || !gclsVelkorData)
        return;
    m_records.readFloor(id);
    m_tools->setText(QStringLiteral("txtFloor"), m_records.floor().FloorName);
    // NGAssignMode 1 gives the button its オフ caption; any other value gives オン.
    m_settingAll->setText(m_records.floor().NGAssignMode == 1 ? QStringLiteral("NG型式割当オフ")
                                                          : QStringLiteral("NG型式割当オン"));
}

void frmMain::updateCaption()
{
    // An untitled project names the product; once a file is open, the title shows the file name
    // without its folder followed by gstrSystemName.
    if (gstrProjectFilePath.isEmpty())
        setWindowTitle(QStringLiteral("無題 - ") + gstrProductName + QStringLiteral("工法検討システム4"));
    else
        setWindowTitle(QFileInfo(gstrProjectFilePath).fileName() + QStringLiteral(" - ") + gstrSystemName);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first activation runs once the window is on the screen.
    if (m_state.ActivateStage == 1)
        QMetaObject::invokeMethod(this, &frmMain::Form_Activate, Qt::QueuedConnection);
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}

void frmMain::ShowTerms()
{
    // A hook given to the constructor replaces the built-in TermsDialog, for example to show the
    // terms elsewhere.
    if (m_hooks.showTerms) {
        m_hooks.showTerms(this);
    } else {
        TermsDialog terms(this);
        terms.exec();
    }
}

void frmMain::tmr利用規約_Timer()
{
    if (auto *timer = findChild<QTimer *>(QStringLiteral("tmr利用規約")))
        timer->stop();
    ShowTerms();
    // If the terms are declined, the window unloads and closes; m_unloaded keeps Form_Unload's
    // result so closeEvent does not run it again.
    if (gblnTermsAccepted != vbTrue) {
        m_unloaded = Form_Unload();
        close();
    }
}

void frmMain::Form_Activate()
{
    if (m_state.ActivateStage != 1)
        return;
    m_state.ActivateStage = 2;
    // The stress layout and the first beam are shown before the terms, so the window is complete
    // behind the dialog.
    AdjustStressLayout();
    ShowFirstBeam();
    ShowTerms();
    if (gblnTermsAccepted != vbTrue) {
        // Declining ends the program, without asking about the new project.
        m_unloaded = Form_Unload();
        close();
        return;
    }
    if (!m_commandLine.isEmpty()) {
        // A refused file never stays in force: a new project takes its place.
        if (OpenProjectFile(m_commandLine) < 0)
            NewProject();
        // Whether the file opened or a new project replaced it, the freshly loaded data counts as
        // unchanged.
        gclsVelkorData->Set_DataChanged(false);
    }
}

void frmMain::ShowCsvBanner(bool show)
{
    // Showing places the banner at once through Form_Paint; hiding leaves its geometry as it was.
    if (show) {
        m_banner->setText(QStringLiteral("データ連動csv読込中"));
        m_banner->setContentsMargins(controls::toPixels(60), controls::toPixels(30), 0, 0);
        m_banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_banner->show();
        m_banner->raise();
        Form_Paint();
    } else {
        m_banner->hide();
    }
}

// Does nothing while the banner is hidden, so status-bar resizes cost nothing then.
void frmMain::Form_Paint()
{
    if (!m_banner->isVisible())
        return;
    // Over the second panel of the status bar.
    const QLabel *panel = m_panels[1];
    const QPoint origin = panel->mapTo(this, QPoint(0, 0));
    // The banner is inset 35 twips from the left of panel 1 and 52 twips from the bar's top, and
    // is 55 twips narrower and lower. For example, a panel at 1500 twips and 3000 wide gives left
    // 1535 and width 2945.
    const double left = controls::toTwips(origin.x()) + 35;
    const double top = controls::toTwips(m_status->geometry().top()) + 52;
    const double width = controls::toTwips(panel->width()) - 55;
    const double height = controls::toTwips(m_status->height()) - 55;
    m_banner->setParent(this);
    m_banner->setGeometry(TwipsRect{left, top, width, height}.toPixels());
    m_banner->show();
    m_banner->raise();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Both branches only react; the event always continues to the base class, so the status bar
    // still handles it.
    if (watched == m_status && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Form_Paint();
    if (watched == m_status && event->type() == QEvent::MouseButtonRelease)
        StatusBar1_Click();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize()
{
    shell::MainLayoutInput in;
    const QRect frame = frameGeometry();
    // Toolbars wrap onto more rows at this width; the layout counts one row.
    const int extraToolRows = m_tools ? m_tools->wrapToolBars(width()) : 0;
    in.W = controls::toTwips(frame.width());
    in.H = controls::toTwips(frame.height() - extraToolRows);
    in.statusHeight = controls::toTwips(m_status->height());
    float x = 0, y = 0;
    gobjGetSys.GetFormBorderWidth(2, x, y);
    in.X = x;
    in.Y = y;
    in.N = gobjGetSys.GetFormNoneClientHeight(2, 1);
    // The grid's height is taken from the frame's current height, so it follows the previous
    // resize, as MainLayout.cpp notes.
    in.holeFrameHeight = controls::toTwips(m_holeFrame->height());
    const shell::MainLayout l = shell::Form_ResizeLayout(in);
    // The layout reports a non-positive size for a window too small to hold it, and then nothing
    // is moved.
    if (l.tabsMain.width <= 0 || l.tabsMain.height <= 0)
        return; // minimised: nothing to lay out
    m_tabsMain->setGeometry(l.tabsMain.toPixels());
    m_floorTabs->resize(m_tabsMain->width(), controls::toPixels(360));
    m_girderList->setGeometry(l.girderList.toPixels());
    m_inputTabs->setGeometry(l.inputTabs.toPixels());
    m_guide->setGeometry(l.guide.toPixels());
    m_holeGrid->resize(m_holeGrid->width(), std::max(0, controls::toPixels(l.holeGridHeight)));
    m_holeFrame->setGeometry(l.holeFrame.toPixels());
    m_lowerFrame->setGeometry(l.lowerFrame.toPixels());
    // Both frames are put at the bottom of the stacking order among m_tabsMain's children.
    m_holeFrame->lower();
    m_lowerFrame->lower();
    m_back->setGeometry(l.back.toPixels());
    // Next and back share one rectangle, as do the two reselect buttons; only one of each pair is
    // shown at a time.
    m_next->setGeometry(l.back.toPixels());
    m_reselect[0]->setGeometry(l.reselect.toPixels());
    m_reselect[1]->setGeometry(l.reselect.toPixels());
    m_settingAll->setGeometry(l.settingAll.toPixels());
    Form_Paint();
}

// Returns true at once once the window is unloaded. Otherwise, unsaved data asks the user first,
// and a No keeps the window open. Only after that are the grid layout saved, the other forms
// unloaded and the input rules ended.
bool frmMain::Form_Unload()
{
    if (m_unloaded)
        return true;
    if (gclsVelkorData && gclsVelkorData->Get_DataChanged()
        && modMain::MsgYesNo(QStringLiteral("データが保存されていません。終了してもよろしいですか？")) == vbNo)
        return false;
    WidgetForm placed(this, 2);
    shell::SaveGridLayout(placed, *m_columns);
    modAvel::UnloadOtherForms(this);
    modCtlInput::TermInputRules();
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The close is ignored when Form_Unload refuses, and marked unloaded otherwise, so later
    // closes skip the question.
    if (!m_unloaded && !Form_Unload()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    QMainWindow::closeEvent(event);
}

namespace shell {

int WidgetMessageSink::show(const QString &title, const QString &text, state::MessageIcon icon,
                            state::MessageButtons buttons)
{
    // The box's parent is whichever window is active, so it opens over a dialog as well as over
    // the main window.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    // Exclamation maps to QMessageBox::Warning; any icon not listed leaves the box without one.
    switch (icon) {
    case state::MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case state::MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case state::MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case state::MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (buttons) {
    case state::MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case state::MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case state::MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case state::MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A box sizes itself to its text: no maximise button, and as wide as
    // its title needs.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The spacer spans the last row of the box's grid and is as wide as controls::TitleWidth says,
    // so the box is never narrower than that.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(controls::TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Yes, No and Cancel map to their values; any other result, Ok included, gives vbOK.
    switch (box.exec()) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    default: return vbOK;
    }
}

} // namespace shell
