/*
 * Lets the user pick floors, beams and openings to print, a report style and print options, then
 * print, preview or write CSV files. The constructor builds the widgets, then Form_Load fills them
 * from the saved PrintSetting and the store. Widget signals keep m_setting current, while floor
 * and grid ticks are written straight into the store's records. request() bundles m_setting with
 * the ticked beams of the checked floors for printing, preview and CSV. m_loading is raised while
 * code fills widgets so their signals write nothing back, and Form_Unload saves position and
 * settings once, from done or the destructor.
 */
#include "outputwindows/PrintDialog.h"

#include "beams/GirderListGrid.h"
#include "controls/EditBoxWrapper.h"
#include "controls/OutlineGrid.h"
#include "controls/Twips.h"
#include "controls/WindowUtilities.h"
#include "core/ComProc.h"
#include "core/ProgramFolder.h"
#include "core/ShellEx.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "outputwindows/PreviewDialog.h"
#include "outputwindows/PrinterOutput.h"
#include "print/DocumentMemory.h"
#include "print/PrintSurface.h"
#include "print/QuantityCsv.h"
#include "state/FileDialogs.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using print::ReportKind;

using core::q;

// Captions of the first menu; an option's index is the value kept in PrintSetting::PrintMode and
// matches kStyleKinds.
const char *const kStyles[] = {"個別スタイル（耐力図形式）", "一括スタイル（選定表形式）", "補強リング数量表",
                               "検討書作成", "断面算定表", "NG解消提案書"};
// Captions of the second menu; the index is the value kept in PrintMode2 and matches kStyle2Kinds.
const char *const kStyles2[] = {"設置可否判定表", "検討書作成"};
// The report kind of each option of the two menus.
const ReportKind kStyleKinds[] = {ReportKind::Individual, ReportKind::Batch,       ReportKind::Quantity,
                                  ReportKind::Study,      ReportKind::SectionCalc, ReportKind::NGProposal};
// selectedKind returns these kinds as int; the menus offer no SelectionGuide entry.
const ReportKind kStyle2Kinds[] = {ReportKind::InstallRange, ReportKind::Study};

// The grid's visible columns, their captions and widths in twips.
struct Column
{
    // Grid column the caption and width go to; Set_GirList hides every other column but 0.
    int col;
    const char *caption;
    double width;
};
// Column 1 holds the print ticks; the widths are twips and are converted on use.
const Column kCaptions[] = {{1, "印刷", 500},    {6, "梁符号", 1000}, {7, "通り", 800},
                            {8, "サイズ", 2100}, {9, "材質", 1000},   {14, "梁長さ", 900}};

// The only column whose cells grdGirList_BeforeEdit lets through.
constexpr int kTickCol = 1;
// Twips between the second menu's options, and the shift the service view gives the first menu's
// options.
constexpr double kOptionStep = 300;

// A print flag is no change of the project: the modified flag stays as it
// was, although the store marks every stored opening.
void storeSleeveFlag(clsVELKORData &store, const SleeveRecord &sleeve)
{
    // The flag is read before the edit and put back after it, so a changed project stays changed
    // and an unchanged one stays unchanged.
    const bool changed = store.Get_DataChanged();
    store.Edit_Sleeve(sleeve, nullptr, false);
    store.Set_DataChanged(changed);
}

// Sets the object name and hands the widget back, so a widget can be made, named and stored in one
// expression; findChild relies on these names.
template <typename T>
T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Takes twips and converts the whole rectangle to pixels.
void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(controls::TwipsRect{left, top, width, height}.toPixels());
}

// dy is in twips; only the vertical position changes.
void moveBy(QWidget *w, double dy)
{
    w->move(w->x(), w->y() + controls::toPixels(dy));
}

} // namespace

// The dialog keeps a reference to the store, which must outlive it. A mode of 1 selects the
// six-style menu, 2 the two-style menu.
dlg印刷::dlg印刷(QWidget *owner, qint32 mode, clsVELKORData &store, bool serviceMenuShown)
    : QDialog(owner), m_store(store), m_mode(mode), m_serviceMenuShown(serviceMenuShown)
{
    setObjectName(q("dlg印刷"));
    setWindowTitle(q("印刷"));
    // The layout rules count the window's outer size: 10680 × 7380 twips.
    resize(controls::toPixels(10680 - 120, 7380 - 500));
    // Form_Load fills widgets that buildControls makes, so the order must stay.
    buildControls();
    Form_Load();
}

dlg印刷::~dlg印刷()
{
    // Runs Form_Unload again after done; its m_unloaded guard makes the save happen once.
    Form_Unload();
}

std::function<void(dlg印刷 &)> &dlg印刷::modalHook()
{
    // One hook for every dialog; while set, ShowDialog hands it the built dialog in place of exec.
    static std::function<void(dlg印刷 &)> hook;
    return hook;
}

void dlg印刷::ShowDialog(QWidget *owner, qint32 mode, bool serviceMenuShown)
{
    // Without loaded data no dialog is shown.
    if (!gclsVelkorData)
        return;
    // The dialog lives on the stack, so its destructor saves the settings even on the hook path,
    // where done may never run.
    dlg印刷 dialog(owner, mode, *gclsVelkorData, serviceMenuShown);
    if (modalHook())
        modalHook()(dialog);
    else
        dialog.exec();
}

void dlg印刷::buildControls()
{
    m_floorFrame = named(new QGroupBox(q("印刷対象階"), this), q("fra階高"));
    place(m_floorFrame, 60, 60, 3060, 3000);
    m_floors = named(new QListWidget(m_floorFrame), q("lstFloor"));
    place(m_floors, 120, 240, 2820, 2700);
    // Reloads the grid through lstFloor_Click, which does nothing unless the floor id changes.
    connect(m_floors, &QListWidget::currentRowChanged, this, [this] { lstFloor_Click(); });
    // itemChanged also fires when Form_Load sets check states; the m_loading guard keeps those
    // from being written back to the floors.
    connect(m_floors, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_loading)
            lstFloor_ItemCheck(m_floors->row(item));
    });

    m_beamFrame = named(new QGroupBox(q("印刷対象梁"), this), q("fra梁"));
    m_grid = named(new OutlineGrid(m_beamFrame), q("grdGirList"));
    m_grid->setEditable(true);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Right-button releases on the grid reach eventFilter, which opens the popup.
    m_grid->viewport()->installEventFilter(this);
    // beforeEdit stores the flag a tick edit gives; afterEdit then brings an opening's beam into
    // the print.
    connect(m_grid, &OutlineGrid::beforeEdit, this, [this](int r, int c, bool &cancel) { grdGirList_BeforeEdit(r, c, cancel); });
    connect(m_grid, &OutlineGrid::afterEdit, this, [this](int r, int c) { grdGirList_AfterEdit(r, c); });
    m_select[0] = named(new QPushButton(q("すべて選択 "), m_beamFrame), q("cmdSelect(0)"));
    m_select[1] = named(new QPushButton(q("すべて解除 "), m_beamFrame), q("cmdSelect(1)"));
    for (int i = 0; i < 2; ++i) {
        m_select[i]->resize(controls::toPixels(1500, 375));
        connect(m_select[i], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
    }
    m_linkCsv = named(new QPushButton(q("CSVエクスポート"), m_beamFrame), q("cmd_CSV_bSJ"));
    // Runs the linkExport callback with the printed beams.
    m_linkCsv->setVisible(false);
    connect(m_linkCsv, &QPushButton::clicked, this, [this] { cmd_CSV_bSJ_Click(); });

    m_popup = named(new QMenu(q("ポップアップ1"), this), q("PopUp1"));
    QAction *selectTool = m_popup->addAction(q("選択"));
    selectTool->setObjectName(q("P1Select"));
    QAction *unselectTool = m_popup->addAction(q("解除"));
    unselectTool->setObjectName(q("P1UnSelect"));
    connect(selectTool, &QAction::triggered, this, [this] { tbrMain_ToolClick(q("P1Select")); });
    connect(unselectTool, &QAction::triggered, this, [this] { tbrMain_ToolClick(q("P1UnSelect")); });

    // The full menu: 補強リング数量表 and its totals choice on top, room for
    // the service view's totals CSV below them.
    m_style = named(new QGroupBox(q("印刷スタイル"), this), q("fraStyle"));
    // Index 2 sits on top at 240 with the totals combo below it at 520; the others follow from 840
    // in steps of 300.
    const double optionTop[] = {840, 1140, 240, 1740, 2040, 2340};
    for (int i = 0; i < 6; ++i) {
        m_styles[i] = named(new QRadioButton(q(kStyles[i]), m_style), QStringLiteral("optStyle(%1)").arg(i));
        place(m_styles[i], 120, optionTop[i], 2700, 270);
        connect(m_styles[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optStyle_Click(i);
        });
    }
    m_totalsLabel = named(new QLabel(q("集計："), m_style), q("lbl数量表集計"));
    place(m_totalsLabel, 400, 560, 600, 240);
    m_totals = named(new QComboBox(m_style), q("cbo数量表集計"));
    place(m_totals, 1000, 520, 1900, 300);
    m_rowsLabel = named(new QLabel(q("出力："), m_style), q("lbl選定表出力"));
    place(m_rowsLabel, 400, 1460, 600, 240);
    m_rows = named(new QComboBox(m_style), q("cbo選定表出力"));
    place(m_rows, 1000, 1420, 1900, 300);
    m_csv = named(new QPushButton(q("CSV"), m_style), q("cmdCSV"));
    place(m_csv, 2300, 220, 600, 300);
    m_csv2 = named(new QPushButton(q("集計用CSV"), m_style), q("cmdCSV2"));
    place(m_csv2, 1000, 840, 1900, 300);
    m_csv->setVisible(false);
    m_csv2->setVisible(false);
    connect(m_csv, &QPushButton::clicked, this, [this] { Write_QuantityCsv(); });
    connect(m_csv2, &QPushButton::clicked, this, [this] { Write_TotalsCsv(); });
    // Index 1 stores 1; any other index, including -1 for an empty combo, stores 0. The rows combo
    // below works the same way.
    connect(m_totals, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_setting.QuantityTotals = quint8(i == 1 ? 1 : 0); });
    connect(m_rows, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_setting.SelectionRows = quint8(i == 1 ? 1 : 0); });
    // Only the size counts here; layoutControls sets the frame's position.
    place(m_style, 60, 0, 3060, 2955);

    m_style2 = named(new QGroupBox(q("印刷スタイル"), this), q("fraStyle2"));
    for (int i = 0; i < 2; ++i) {
        m_styles2[i] = named(new QRadioButton(q(kStyles2[i]), m_style2), QStringLiteral("optStyle2(%1)").arg(i));
        place(m_styles2[i], 120, 240 + i * kOptionStep, 2700, 270);
        connect(m_styles2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_setting.PrintMode2 = i;
        });
    }
    place(m_style2, 60, 0, 3060, 900);

    m_options = named(new QGroupBox(q("印刷設定"), this), q("fraPrintSetting"));
    m_color = named(new QCheckBox(q("カラー印刷"), m_options), q("chkColor"));
    m_header = named(new QCheckBox(q("ヘッダー（物件名）を印刷"), m_options), q("chkHeader"));
    m_footer = named(new QCheckBox(q("フッター（日付）を印刷"), m_options), q("chkFooter"));
    m_page = named(new QCheckBox(q("ページ番号を印刷"), m_options), q("chkPage"));
    m_sekkei = named(new QCheckBox(q("設計条件を印刷"), m_options), q("chkSekkei"));
    place(m_color, 120, 240, 1700, 270);
    place(m_header, 1900, 240, 2700, 270);
    place(m_footer, 4600, 240, 2600, 270);
    place(m_sekkei, 120, 540, 1700, 270);
    place(m_page, 1900, 540, 1900, 270);
    auto *pageLabel = named(new QLabel(q("印刷開始ページ番号"), m_options), q("lblPage"));
    place(pageLabel, 3800, 560, 1700, 240);
    m_startPage = named(new QLineEdit(m_options), q("txtPage"));
    place(m_startPage, 5500, 520, 800, 300);
    m_dispMaker = named(new QCheckBox(q("メーカー表示"), m_options), q("chkDispMaker"));
    place(m_dispMaker, 120, 840, 1500, 270);
    m_makerText = named(new QLineEdit(m_options), q("txtMakerDisp"));
    place(m_makerText, 1700, 820, 3000, 300);
    m_makerLabel = named(new QLabel(q("表示"), m_options), q("lblMakerDisp"));
    place(m_makerLabel, 4800, 860, 600, 240);
    for (QWidget *w : {static_cast<QWidget *>(m_dispMaker), static_cast<QWidget *>(m_makerText),
                       static_cast<QWidget *>(m_makerLabel)})
        w->setVisible(false);
    m_makerText->installEventFilter(this);
    // Each checkbox paired with the PrintSetting member its toggle writes.
    const std::pair<QCheckBox *, bool PrintSetting::*> flags[] = {
        {m_color, &PrintSetting::ColorPrint},   {m_header, &PrintSetting::HeaderPrint},
        {m_footer, &PrintSetting::FooterPrint}, {m_page, &PrintSetting::PagePrint},
        {m_sekkei, &PrintSetting::SekkeiPrint},
    };
    for (const auto &[box, field] : flags) {
        // Copied into the lambda: clang 14 cannot capture a structured binding.
        connect(box, &QCheckBox::toggled, this, [this, member = field](bool on) {
            m_setting.*member = on;
            // Toggling the page-number box also enables or greys out the start-page field.
            if (member == &PrintSetting::PagePrint)
                chkPage_Click();
        });
    }
    connect(m_startPage, &QLineEdit::editingFinished, this, [this] { txtPage_LostFocus(); });
    // The options frame's position comes from layoutControls; its height grows in the service
    // view.
    place(m_options, 0, 0, 7380, 855);

    m_buttons = named(new QWidget(this), q("fraButton"));
    place(m_buttons, 0, 0, 7200, 450);
    const std::pair<const char *, const char *> buttons[] = {
        {"cmdPrintSet", "     プリンタ設定"}, {"cmdPreview", "       プレビュー"},
        {"cmdPrint", "        印刷"},         {"cmdCancel", "閉じる"}};
    for (int i = 0; i < 4; ++i) {
        // The captions' leading spaces are trimmed away; the object names are what findChild looks
        // up below.
        auto *b = named(new QPushButton(q(buttons[i].second).trimmed(), m_buttons), q(buttons[i].first));
        place(b, i * 1800, 0, 1700, 450);
    }
    auto *setup = m_buttons->findChild<QPushButton *>(q("cmdPrintSet"));
    setup->setIcon(QIcon::fromTheme(q("document-properties")));
    auto *preview = m_buttons->findChild<QPushButton *>(q("cmdPreview"));
    preview->setIcon(QIcon::fromTheme(q("document-print-preview")));
    auto *printButton = m_buttons->findChild<QPushButton *>(q("cmdPrint"));
    printButton->setIcon(QIcon::fromTheme(q("document-print")));
    connect(setup, &QPushButton::clicked, this, [this] { cmdPrintSet_Click(); });
    connect(preview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(printButton, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // Closing rejects, which goes through done and so saves the settings.
    connect(m_buttons->findChild<QPushButton *>(q("cmdCancel")), &QPushButton::clicked, this, &QDialog::reject);
}

void dlg印刷::Form_Load()
{
    // Holds every handler that writes back or reloads the grid while the widgets are filled.
    m_loading = true;
    WidgetForm placed(this, 2);
    // Restores the dialog's saved position from the ini file under its object name.
    zKVForm::LoadFormPos(placed, q("Velkor3.ini"), objectName(), 0, 0, -1, -1);
    m_setting = print::ReadPrintSetting();
    // Setting widgets fires their handlers, which rewrite m_setting, so the values read are kept
    // apart and restored after. Checking option 3, for example, calls optStyle_Click(3); the first
    // item added to a combo fires an index of 0, which would reset QuantityTotals to 0.
    const PrintSetting read = m_setting;
    m_color->setChecked(read.ColorPrint);
    m_header->setChecked(read.HeaderPrint);
    m_footer->setChecked(read.FooterPrint);
    m_page->setChecked(read.PagePrint);
    m_sekkei->setChecked(read.SekkeiPrint);
    m_startPage->setText(QString::number(read.StartPageNo));
    chkPage_Click();
    // Mode 1 shows the six-style menu and the design-conditions box, mode 2 the two-style menu;
    // any other mode shows neither menu.
    m_style->setVisible(m_mode == 1);
    m_style2->setVisible(m_mode == 2);
    m_sekkei->setVisible(m_mode == 1);

    // Kinds whose writer is not installed stay disabled.
    for (int i = 0; i < 6; ++i)
        m_styles[i]->setEnabled(print::HasReportWriter(kStyleKinds[i]));
    for (int i = 0; i < 2; ++i)
        m_styles2[i]->setEnabled(print::HasReportWriter(kStyle2Kinds[i]));
    // A stored mode outside the menu checks no option, so selectedKind returns 0 and print and
    // preview do nothing. A disabled option can still be the checked one.
    if (read.PrintMode >= 0 && read.PrintMode < 6)
        m_styles[read.PrintMode]->setChecked(true);
    if (read.PrintMode2 >= 0 && read.PrintMode2 < 2)
        m_styles2[read.PrintMode2]->setChecked(true);
    m_setting.PrintMode = read.PrintMode;
    m_setting.PrintMode2 = read.PrintMode2;

    m_totals->addItems({q("大梁・小梁合計"), q("大梁・小梁別")});
    m_totals->setCurrentIndex(read.QuantityTotals == 1 ? 1 : 0);
    m_rows->addItems({q("すべて"), q("NGのみ")});
    m_rows->setCurrentIndex(read.SelectionRows == 1 ? 1 : 0);
    // Restores the raw stored values; a value such as 2 is kept as it is, even though the combo
    // shows index 0.
    m_setting.QuantityTotals = read.QuantityTotals;
    m_setting.SelectionRows = read.SelectionRows;

    // The floors in tab order.
    for (const FloorRecord &floor : FloorsInTabOrder(m_store)) {
        // m_floorIds grows in step with the list, so a row number indexes both.
        auto *item = new QListWidgetItem(floor.FloorName, m_floors);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(floor.PrintFlag == 1 ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, floor.FloorID);
        m_floorIds << floor.FloorID;
    }
    // Lowered before choosing the row, so the selection signal reloads the grid through
    // lstFloor_Click; the direct call after it finds the same floor and returns.
    m_loading = false;
    if (m_floors->count() > 0)
        m_floors->setCurrentRow(0);
    lstFloor_Click();

    // The start-page field is handed to this edit-box helper with its options set here.
    m_pageBox = new cls_fenEditBox(this);
    m_pageBox->setPrpTextBox(m_startPage);
    m_pageBox->setPrpNumeric(true);
    m_pageBox->setPrpMinusOK(false);
    m_pageBox->setPrpMinorityOK(false);
    m_pageBox->setPrpNullStringOK(false);

    // The main window's service menu shown: the service view from the start.
    if (m_serviceMenuShown)
        Form_KeyDown(Qt::Key_F3, Qt::ControlModifier);
    layoutControls();
}

void dlg印刷::Form_Unload()
{
    // Both done and the destructor call this; only the first pass saves.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Takes the start page from the field first, since editingFinished may not have fired.
    txtPage_LostFocus();
    WidgetForm placed(this, 2);
    zKVForm::SaveFormPos(placed, q("Velkor3.ini"), objectName());
    print::WritePrintSetting(m_setting);
}

void dlg印刷::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void dlg印刷::chkPage_Click()
{
    m_startPage->setEnabled(m_page->isChecked());
    QPalette p = m_startPage->palette();
    // A disabled field is painted in the button colour rather than the base colour.
    p.setColor(QPalette::Base, m_page->isChecked() ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    m_startPage->setPalette(p);
}

void dlg印刷::txtPage_LostFocus()
{
    // Any text in the field becomes StartPageNo through CLngSafe.
    m_setting.StartPageNo = zPBComProc::CLngSafe(m_startPage->text());
}

void dlg印刷::optStyle_Click(int index)
{
    // Only style 0 shows opening rows, so the grid reloads only when switching into or out of it:
    // 1 to 3 keeps the grid, 1 to 0 reloads it. While loading, Form_Load fills the grid itself.
    const int previous = m_setting.PrintMode;
    m_setting.PrintMode = index;
    // The design-conditions box is enabled only for styles 0 and 3.
    m_sekkei->setEnabled(index == 0 || index == 3);
    // Opening rows belong to the individual style alone.
    if (!m_loading && (previous == 0 || index == 0) && previous != index)
        Set_GirList();
}

bool dlg印刷::individualStyle() const
{
    // Read from the option itself, not from m_setting.PrintMode.
    return m_styles[0]->isChecked();
}

int dlg印刷::selectedKind() const
{
    // The first checked option of the menu shown for the mode gives the kind; 0 when none is
    // checked.
    if (m_mode == 1) {
        for (int i = 0; i < 6; ++i) {
            if (m_styles[i]->isChecked())
                return int(kStyleKinds[i]);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            if (m_styles2[i]->isChecked())
                return int(kStyle2Kinds[i]);
        }
    }
    return 0;
}

void dlg印刷::lstFloor_Click()
{
    // A current row of -1 or beyond the ids is ignored.
    const int line = m_floors->currentRow();
    if (line < 0 || line >= m_floorIds.size())
        return;
    if (m_floorIds[line] != m_currentFloorId) {
        m_currentFloorId = m_floorIds[line];
        Set_GirList();
    }
}

void dlg印刷::lstFloor_ItemCheck(int line)
{
    FloorRecord floor;
    // The floor's print flag goes into the store at once, not when the dialog closes.
    if (line < 0 || line >= m_floorIds.size() || !m_store.Get_Floor(m_floorIds[line], floor))
        return;
    floor.PrintFlag = m_floors->item(line)->checkState() == Qt::Checked ? 1 : 0;
    m_store.Edit_Floor(floor, false);
}

void dlg印刷::Set_GirList()
{
    const bool individual = individualStyle();
    // Passes 1 for the individual style and 2 for any other; afterwards only the captions, widths
    // and ticks are set here.
    modMain::Set_GirListGrid(m_store, *m_grid, m_currentFloorId, individual ? 1 : 2);
    // Ticks set during the fill must not reach the edit handlers.
    m_loading = true;
    for (const Column &c : kCaptions) {
        m_grid->setText(0, c.col, q(c.caption));
        m_grid->setColumnWidth(c.col, controls::toPixels(c.width));
    }
    m_grid->setColumnWidth(0, controls::toPixels(450));
    // Row 0 holds the captions. A beam row is ticked when its PrintFlag is 1, an opening row when
    // its NoPrint is 0; a row that is neither, or an opening outside the individual style, is
    // hidden.
    for (int row = 1; row < m_grid->rows(); ++row) {
        const qint32 girderId = modMain::GirderIdOfRow(*m_grid, row);
        const qint32 sleeveId = modMain::SleeveIdOfRow(*m_grid, row);
        if (row >= m_grid->fixedRows()) {
            m_grid->setText(row, kTickCol, QString());
            m_grid->setCellAlignment(row, kTickCol, Qt::AlignCenter);
        }
        if (girderId > 0) {
            GirderRecord g;
            m_store.Get_Girder(girderId, g);
            m_grid->setCellChecked(row, kTickCol, g.PrintFlag == 1);
        } else if (individual && sleeveId > 0) {
            SleeveRecord s;
            m_store.Get_Sleeve(sleeveId, s);
            m_grid->setCellChecked(row, kTickCol, s.NoPrint == 0);
        } else {
            m_grid->setRowHidden(row, true);
        }
    }
    // Every column outside kCaptions is hidden; column 0 is shown regardless.
    for (int col = 1; col < m_grid->cols(); ++col) {
        const bool shown = std::any_of(std::begin(kCaptions), std::end(kCaptions),
                                       [col](const Column &c) { return c.col == col; });
        m_grid->setColumnHidden(col, !shown);
    }
    m_grid->setColumnHidden(0, false);
    m_loading = false;
}

IdList dlg印刷::Get_PrintGirderList() const
{
    IdList ids;
    // Ids come in floor tab order, then in each floor's GirderIDs order. Only floors flagged 1 and
    // beams flagged 1 count, so a ticked beam on an unchecked floor is left out; openings' flags
    // never add ids.
    for (const FloorRecord &floor : FloorsInTabOrder(m_store)) {
        if (floor.PrintFlag != 1)
            continue;
        for (const qint32 id : floor.GirderIDs) {
            GirderRecord g;
            if (m_store.Get_Girder(id, g) && g.PrintFlag == 1)
                ids << id;
        }
    }
    return ids;
}

void dlg印刷::grdGirList_BeforeEdit(int row, int col, bool &cancel)
{
    if (m_loading)
        return;
    // Any column but the tick column is refused. During a fill the edit is left alone.
    if (col != kTickCol) {
        cancel = true;
        return;
    }
    // The check state is read before the edit, so the stored flag is its inverse: a ticked beam
    // becomes PrintFlag 0, a ticked opening NoPrint 1.
    const bool ticked = m_grid->cellChecked(row, col);
    // A row with a beam id is a beam row; only otherwise is it taken as an opening.
    if (const qint32 girderId = modMain::GirderIdOfRow(*m_grid, row)) {
        GirderRecord g;
        if (m_store.Get_Girder(girderId, g)) {
            g.PrintFlag = ticked ? 0 : 1;
            m_store.Edit_Girder(g, false);
        }
    } else if (const qint32 sleeveId = modMain::SleeveIdOfRow(*m_grid, row)) {
        SleeveRecord s;
        if (m_store.Get_Sleeve(sleeveId, s)) {
            s.NoPrint = ticked ? 1 : 0;
            storeSleeveFlag(m_store, s);
        }
    }
}

void dlg印刷::grdGirList_AfterEdit(int row, int col)
{
    // Only a new tick acts here; unticking ends at this check.
    if (m_loading || col != kTickCol || !m_grid->cellChecked(row, col))
        return;
    const qint32 sleeveId = modMain::SleeveIdOfRow(*m_grid, row);
    SleeveRecord s;
    if (!sleeveId || !m_store.Get_Sleeve(sleeveId, s))
        return;
    // A ticked opening brings its beam into the print; unticking never
    // takes the beam out.
    GirderRecord g;
    // A beam already flagged, or not found, is left as it is.
    if (!m_store.Get_Girder(s.GirderID, g) || g.PrintFlag != 0)
        return;
    g.PrintFlag = 1;
    m_store.Edit_Girder(g, false);
    // A row of 0 is the caption row, so 0 is taken as no row found.
    if (const int beamRow = modMain::FindGirderRow(*m_grid, g.GirderID)) {
        m_loading = true;
        m_grid->setCellChecked(beamRow, kTickCol, true);
        m_loading = false;
    }
}

// Sets the cell and the store directly, without the edit handlers, so ticking an opening here does
// not bring its beam in.
void dlg印刷::tickRow(int row, bool ticked)
{
    m_loading = true;
    m_grid->setCellChecked(row, kTickCol, ticked);
    m_loading = false;
    const qint32 girderId = modMain::GirderIdOfRow(*m_grid, row);
    // Outside the individual style opening rows are skipped and only their cell changes.
    const qint32 sleeveId = individualStyle() ? modMain::SleeveIdOfRow(*m_grid, row) : 0;
    if (girderId) {
        GirderRecord g;
        if (m_store.Get_Girder(girderId, g)) {
            g.PrintFlag = ticked ? 1 : 0;
            m_store.Edit_Girder(g, false);
        }
    } else if (sleeveId) {
        SleeveRecord s;
        if (m_store.Get_Sleeve(sleeveId, s)) {
            s.NoPrint = ticked ? 0 : 1;
            storeSleeveFlag(m_store, s);
        }
    }
}

void dlg印刷::cmdSelect_Click(int index)
{
    // Runs over every non-fixed row, hidden ones too; index 0 ticks them all, 1 unticks them.
    for (int row = m_grid->fixedRows(); row < m_grid->rows(); ++row)
        tickRow(row, index == 0);
}

void dlg印刷::tbrMain_ToolClick(const QString &tool)
{
    // Any tool name but the two is ignored.
    const bool select = tool == q("P1Select");
    if (!select && tool != q("P1UnSelect"))
        return;
    for (const int row : m_grid->selectedRows()) {
        // Only selected rows with a tick box whose state differs from the wanted one are changed.
        if (m_grid->hasCheckBox(row, kTickCol) && m_grid->cellChecked(row, kTickCol) != select)
            tickRow(row, select);
    }
}

void dlg印刷::grdGirList_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A right click with Shift, Ctrl or Alt held opens no popup.
    if (button == Qt::RightButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        m_popup->popup(QCursor::pos());
}

print::ReportRequest dlg印刷::request() const
{
    print::ReportRequest r;
    // The pointer stays valid only while the dialog and its store live.
    r.Store = &m_store;
    r.Setting = m_setting;
    r.GirderIds = Get_PrintGirderList();
    r.MenuMode = m_mode;
    // Read in every mode, shown or not.
    r.MakerFlag = m_dispMaker->isChecked();
    r.MakerText = m_makerText->text();
    return r;
}

void dlg印刷::cmdPrint_Click()
{
    // Takes the start page before the request is built.
    txtPage_LostFocus();
    const int kind = selectedKind();
    if (kind == 0)
        return;
    {
        // The surface goes out of scope before ReleaseDocumentMemory runs.
        print::PrintSurface hidden; // VSPrinter1
        print::RenderReport(ReportKind(kind), hidden, request());
        outputwindows::printerOutput().print(hidden.pages(), this);
    }
    print::ReleaseDocumentMemory();
}

void dlg印刷::cmdPreview_Click()
{
    txtPage_LostFocus();
    const int kind = selectedKind();
    if (kind == 0)
        return;
    const print::ReportRequest r = request();
    // Each kind opens its own preview; SelectionGuide, which no menu option gives, does nothing.
    switch (ReportKind(kind)) {
    case ReportKind::Individual: dlgプレビュー::Preview_IndividualStyle(this, r); break;
    case ReportKind::Quantity: dlgプレビュー::Preview_QuantityTable(this, r); break;
    case ReportKind::Batch: dlgプレビュー::Preview_BatchStyle(this, r); break;
    case ReportKind::Study: dlgプレビュー::Preview_StudyReport(this, r); break;
    case ReportKind::InstallRange: dlgプレビュー::Preview_InstallRangeTable(this, r); break;
    case ReportKind::SectionCalc: dlgプレビュー::Preview_SectionCalcTable(this, r); break;
    case ReportKind::NGProposal: dlgプレビュー::Preview_NGProposal(this, r); break;
    case ReportKind::SelectionGuide: break;
    }
}

void dlg印刷::cmdPrintSet_Click()
{
    outputwindows::printerOutput().setup(this);
}

void dlg印刷::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Ctrl+F3 with no Shift or Alt counts, and the service view is shown only once.
    if (key != Qt::Key_F3 || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier
        || m_service)
        return;
    m_service = true;
    m_csv->setVisible(true);
    m_dispMaker->setVisible(true);
    m_makerText->setVisible(true);
    m_makerLabel->setVisible(true);
    m_csv2->setVisible(true);
    // The options frame grows from 855 to 1155 twips to take the maker row at 840.
    m_options->resize(m_options->width(), controls::toPixels(1155));
    // Every option but index 2 moves down 300 twips, e.g. option 0 from 840 to 1140, making room
    // for the totals CSV button at 840; the rows label and combo follow.
    for (int i : {0, 1, 3, 4, 5})
        moveBy(m_styles[i], kOptionStep);
    moveBy(m_rowsLabel, kOptionStep);
    moveBy(m_rows, kOptionStep);
    // The style frame grows from 2955 to 3255 twips to hold the shifted options.
    m_style->resize(m_style->width(), controls::toPixels(3255));
    layoutControls();
}

bool dlg印刷::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        grdGirList_MouseUp(mouse->button(), mouse->modifiers());
    } else if (watched == m_makerText && event->type() == QEvent::FocusIn) {
        // Selecting is deferred until the focus change is handled, which could otherwise reset the
        // selection.
        QTimer::singleShot(0, m_makerText, &QLineEdit::selectAll);
    }
    // The filter only watches; every event still goes on to its target.
    return QDialog::eventFilter(watched, event);
}

void dlg印刷::keyPressEvent(QKeyEvent *event)
{
    // The key goes on to QDialog after the check, Ctrl+F3 included.
    Form_KeyDown(event->key(), event->modifiers());
    QDialog::keyPressEvent(event);
}

void dlg印刷::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void dlg印刷::layoutControls()
{
    // Until the last widget of buildControls exists there is nothing to place.
    if (!m_buttons)
        return;
    // The frame size the constructor took off is added back, so at the first size W is 10680 and H
    // is 7380.
    const double W = controls::toTwips(width()) + 120;
    const double H = controls::toTwips(height()) + 500;
    const auto twips = [](int pixels) { return controls::toTwips(pixels); };
    // The service view's taller style frame keeps its caption clear of the floors.
    const double floorsH = std::max(600.0, H - 3800 - (m_service ? 300 : 0));
    m_floorFrame->setGeometry(controls::TwipsRect{60, 60, twips(m_floorFrame->width()), floorsH}.toPixels());
    m_floors->setGeometry(
        controls::TwipsRect{120, 240, twips(m_floors->width()), std::max(0.0, twips(m_floorFrame->height()) - 300)}.toPixels());
    // At H 7380 the style frame starts at 3780, below the floor frame ending at 3640; in the
    // service view 3480 against 3340.
    m_style->move(controls::toPixels(60), controls::toPixels(H - (m_service ? 3900 : 3600)));
    m_style2->move(controls::toPixels(60), controls::toPixels(H - (m_service ? 2400 : 2100)));
    // The button row stays 7300 twips from the right edge and 1150 from the bottom.
    m_buttons->move(controls::toPixels(W - 7300), controls::toPixels(H - 1150));
    // The right-hand column begins 120 twips past the style frame's right edge.
    const double left = twips(m_style->x() + m_style->width()) + 120;
    const double optionsH = twips(m_options->height());
    m_options->move(controls::toPixels(left), controls::toPixels(H - 1300 - optionsH));
    // At 10680 × 7380 with the normal options frame, the beam frame is 7380 wide and 5025 tall.
    m_beamFrame->setGeometry(
        controls::TwipsRect{left, 60, std::max(0.0, W - 3300), std::max(0.0, H - optionsH - 1500)}.toPixels());
    const double gridW = std::max(0.0, twips(m_beamFrame->width()) - 180);
    const double gridH = std::max(0.0, twips(m_beamFrame->height()) - 900);
    m_grid->setGeometry(controls::TwipsRect{90, 240, gridW, gridH}.toPixels());
    // The select buttons and the link CSV button sit below the grid, measured from its right edge.
    m_select[1]->move(controls::toPixels(gridW - 1400), controls::toPixels(gridH + 360));
    m_select[0]->move(controls::toPixels(gridW - 3000), controls::toPixels(gridH + 360));
    m_linkCsv->move(controls::toPixels(gridW - 5000), controls::toPixels(gridH + 360));
}

namespace {

// A CSV file of the service view: written whole or not at all, opened on
// the desktop when written; a failure is said with the file's name and the
// previous file stays as it was.
void writeAndOpen(const QString &path, const QStringList &lines)
{
    // Any status other than Ok is reported with the path and the last error, and nothing is
    // opened.
    if (core::TextFile::writeLines(path, lines) != core::FileStatus::Ok) {
        modMain::MsgError(QStringLiteral("CSVファイルを書き込めませんでした。\n") + path + QStringLiteral("\n")
                          + core::TextFile::lastError());
        return;
    }
    // The written file is opened only if it exists.
    if (QFileInfo::exists(path))
        zPBShellEx::ShellExec(0, path, QString(), 1, QStringLiteral("open"));
}

void projectNameAndDate(const clsVELKORData &store, QString &name, QString &date)
{
    name.clear();
    date.clear();
    FloorRecord first;
    // Name and date come from the record Get_Floor(1, …, true) returns; with no floors, or when
    // that fails, both stay empty.
    if (store.Get_FloorCount() > 0 && store.Get_Floor(1, first, true)) {
        name = first.ProjectName;
        date = first.ProjectDate;
    }
}

} // namespace

void dlg印刷::Write_QuantityCsv()
{
    txtPage_LostFocus();
    // Only the six-style menu writes this file.
    if (m_mode != 1)
        return;
    QString name, date;
    projectNameAndDate(m_store, name, date);
    bool ok = false;
    // When collecting fails, nothing is written and nothing is said here.
    const QVector<print::QuantityRow> rows = dlgプレビュー::Collect_QuantityRows(request(), &ok);
    if (!ok)
        return;
    const QVector<print::QuantityRow> products = print::Make_ProductQuantityTable(rows, m_store);
    // Always the same file in the program folder, replaced on each run.
    writeAndOpen(core::programFile(QStringLiteral("数量表.csv")), print::QuantityCsvLines(name, date, rows, products));
}

bool dlg印刷::Get_TotalsCsvPath()
{
    // The save dialog opens at the last path; cancelling gives an empty path and nothing is
    // written.
    const state::FileChoice choice = state::fileDialogs().save(
        gstrProductName + QStringLiteral("集計用CSVファイルを保存"), QStringLiteral("集計用CSVファイル(*.CSV)|*.CSV|"),
        gstrTotalsCsvPath);
    if (choice.path.isEmpty())
        return false;
    // The chosen path is kept for the next time the dialog opens.
    gstrTotalsCsvPath = choice.path;
    return true;
}

void dlg印刷::Write_TotalsCsv()
{
    txtPage_LostFocus();
    if (!Get_TotalsCsvPath() || m_mode != 1)
        return;
    QString name, date;
    projectNameAndDate(m_store, name, date);
    bool ok = false;
    const QVector<print::QuantityRow> rows = dlgプレビュー::Collect_QuantityRows(request(), &ok);
    if (!ok)
        return;
    // The rows are counted by floor before the totals lines are made.
    writeAndOpen(gstrTotalsCsvPath, print::TotalsCsvLines(name, date, print::Count_RingsByFloor(rows)));
}

std::function<void(const IdList &)> &dlg印刷::linkExport()
{
    // One callback for every dialog; while it is unset, the link CSV button does nothing.
    static std::function<void(const IdList &)> exporter;
    return exporter;
}

void dlg印刷::cmd_CSV_bSJ_Click()
{
    if (linkExport())
        linkExport()(Get_PrintGirderList());
}
