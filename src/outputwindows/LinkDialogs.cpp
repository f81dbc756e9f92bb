/*
 * Builds the three modal windows of the data-link import: the disclaimer, the import settings and
 * the check of the rows read. Each class has a static modalHook; when it is set, the static show
 * method hands the built dialog to it instead of calling exec, then reads the dialog's state as
 * usual. Widgets are placed in twips through named and converted to pixels. The settings window
 * checks its texts live through csvlink notes, judges them all on OK and only then keeps the
 * parsed values. The check window shows the rows with status icons and notices, and changes
 * exclusions in its ImportCheck; these reach the caller's rows only on confirm.
 */
#include "outputwindows/LinkDialogs.h"

#include "controls/PicturePlate.h"
#include "controls/Twips.h"
#include "core/ComProc.h"
#include "core/Text.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using core::q;

// Sets the object name and places the widget in twips; a width of zero or less only moves it and
// keeps its natural size, as in named(label, "Label6", 270, 360).
template <typename W>
W *named(W *widget, const char *name, double x, double y, double w = 0, double h = 0)
{
    widget->setObjectName(q(name));
    if (w > 0)
        widget->setGeometry(controls::TwipsRect{x, y, w, h}.toPixels());
    else
        widget->move(controls::toPixels(x), controls::toPixels(y));
    return widget;
}

} // namespace

// --- disclaimer -------------------------------------------------------------------

dlgCSVStart::dlgCSVStart(QWidget *owner) : QDialog(owner)
{
    setObjectName(q("dlgCSVStart"));
    setWindowTitle(q("免責事項"));
    setFixedSize(controls::toPixels(7440), controls::toPixels(4620));
    auto *text = named(new QPlainTextEdit(this), "txtMes", 105, 150, 7215, 3495);
    text->setReadOnly(true);
    text->setPlainText(q("この機能は、他の設計システムで作成されたデータ連動CSVファイルを読み込み、新しい物件データを作成します。\n\n"
                         "読み込んだ梁断面・荷重・支持条件・孔の位置などは、必ず設計図書と照合し、設計者の責任において"
                         "ご確認ください。\n\n"
                         "読み込んだデータに基づく検討結果の採否は、設計者のご判断によるものとします。"));
    auto *question = named(new QLabel(this), "imgQuestion", 105, 3795, 2200, 600);
    question->setPixmap(controls::PicturePlate(q("同意いただけますか？"), QColor(70, 70, 70), controls::toPixels(2200),
                                               controls::toPixels(600)));
    auto *ok = named(new QPushButton(this), "btnOK", 2385, 3870, 2415, 510);
    // The button text is drawn into an icon picture, so the accessible name carries the same words
    // as text.
    ok->setIcon(QIcon(
        controls::PicturePlate(q("同意する"), QColor(30, 110, 60), controls::toPixels(2300), controls::toPixels(420))));
    ok->setIconSize(QSize(controls::toPixels(2300), controls::toPixels(420)));
    ok->setAccessibleName(q("同意する"));
    auto *cancel = named(new QPushButton(this), "btnCancel", 4905, 3870, 2415, 510);
    cancel->setIcon(QIcon(
        controls::PicturePlate(q("同意しない"), QColor(150, 40, 40), controls::toPixels(2300), controls::toPixels(420))));
    cancel->setIconSize(QSize(controls::toPixels(2300), controls::toPixels(420)));
    cancel->setAccessibleName(q("同意しない"));
    connect(ok, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

std::function<void(dlgCSVStart &)> &dlgCSVStart::modalHook()
{
    // A function-local static: one hook per dialog class, shared by every instance and empty until
    // someone sets it.
    static std::function<void(dlgCSVStart &)> hook;
    return hook;
}

void dlgCSVStart::ShowOver(QWidget *owner)
{
    dlgCSVStart dialog(owner);
    // The hook replaces the modal loop; the dialog lives on the stack and is gone when this
    // returns.
    if (modalHook())
        modalHook()(dialog);
    else
        dialog.exec();
}

void dlgCSVStart::btnOK_Click()
{
    // -1 means agreed; ID_CSV_Read tests only against 0.
    gblnTermsAccepted = -1;
    accept();
}

void dlgCSVStart::btnCancel_Click()
{
    gblnTermsAccepted = 0;
    reject();
}

// --- import settings -------------------------------------------------------------

dlgCSVImport_Setting::dlgCSVImport_Setting(QWidget *owner) : QDialog(owner)
{
    setObjectName(q("dlgCSVImport_Setting"));
    setWindowTitle(q("インポート条件設定"));
    setFixedSize(controls::toPixels(7830), controls::toPixels(4395));
    named(new QLabel(q("連続孔ピッチ P≧"), this), "Label1(0)", 510, 240);
    auto *fraS = named(new QGroupBox(q("孔径比"), this), "fraS", 2070, 210, 2775, 1245);
    named(new QLabel(q("S造"), fraS), "Label6", 270, 360);
    // Box indices are fixed: 0 and 1 the S and SRC pitch, 2 and 3 the main-beam pair, 4 and 5 the
    // sub-beam pair. texts, the checks and cmdOK_Click all rely on them.
    m_boxes[0] = named(new QLineEdit(q("1.5"), fraS), "txtVQ_Pitch_1", 840, 300, 1230, 270);
    named(new QLabel(q("d"), fraS), "Label3", 2130, 330);
    named(new QLabel(q("SRC造"), fraS), "Label7", 180, 810);
    m_boxes[1] = named(new QLineEdit(q("3"), fraS), "txtVQ_Pitch_1_SRC", 840, 780, 1230, 270);
    named(new QLabel(q("d"), fraS), "Label5", 2130, 810);
    // Each note label starts hidden and red; ShowNotice fills and shows it when its check reports
    // something.
    const auto note = [&](const char *name, double x, double y) {
        auto *label = named(new QLabel(this), name, x, y, 3015, 300);
        label->setStyleSheet(q("color: #ff0000;"));
        label->hide();
        return label;
    };
    m_pitchS = note("picPitch_S", 4380, 480);
    m_pitchSRC = note("picPitch_SRC", 4380, 960);
    named(new QLabel(q("最大孔径"), this), "Label1(3)", 510, 1590);
    auto *frame = named(new QGroupBox(q("S造"), this), "Frame1", 1380, 1560, 3465, 1185);
    named(new QLabel(q("大梁"), frame), "Label12", 180, 330);
    m_boxes[2] = named(new QLineEdit(q("2"), frame), "txtHole_Input_U_1", 660, 300, 660, 270);
    named(new QLabel(q("/"), frame), "Label14", 1410, 360, 285, 315);
    m_boxes[3] = named(new QLineEdit(q("3"), frame), "txtHole_Input_D_1", 1590, 300, 660, 270);
    named(new QLabel(q("d/D孔径比"), frame), "Label13", 2430, 330);
    named(new QLabel(q("小梁"), frame), "Label10", 180, 720);
    m_boxes[4] = named(new QLineEdit(q("2"), frame), "txtHole_Input_U_2", 660, 690, 660, 270);
    named(new QLabel(q("/"), frame), "Label15", 1410, 750, 345, 315);
    m_boxes[5] = named(new QLineEdit(q("3"), frame), "txtHole_Input_D_2", 1590, 690, 660, 270);
    named(new QLabel(q("d/D孔径比"), frame), "Label8", 2430, 720);
    m_ratioMain = note("picR_S", 4680, 1830);
    m_ratioSub = note("picR_SRC", 4680, 2220);
    named(new QLabel(q("鉄骨梁成×0.7 かつ RC梁成×0.4"), this), "Label1(7)", 1200, 2880);
    named(new QLabel(q("SRC造"), this), "Label1(6)", 4300, 3000);
    named(new QLabel(q("(塑性化領域ではRC梁成×0.28)"), this), "Label1(8)", 1230, 3120);
    named(new QLabel(q("型式選択"), this), "Label16", 210, 3450);
    m_useS = named(new QCheckBox(q("Sタイプ"), this), "chkUseTypeS", 1020, 3420, 1185, 260);
    m_useR = named(new QCheckBox(q("Rタイプ"), this), "chkUseTypeR", 2280, 3420, 1095, 260);
    m_useRS = named(new QCheckBox(q("R+Sタイプ"), this), "chkUseTypeRS", 3420, 3420, 1275, 260);
    m_useB = named(new QCheckBox(q("Bタイプ"), this), "chkUseTypeB", 4770, 3420, 1125, 260);
    for (QCheckBox *c : {m_useS, m_useR, m_useRS, m_useB})
        c->setChecked(true);
    // Ticked and disabled, so the user cannot drop the R type; UseR comes out 1 unless something
    // else changes the box.
    m_useR->setEnabled(false);
    auto *ok = named(new QPushButton(q("&OK"), this), "cmdOK", 4770, 3840, 1455, 495);
    auto *cancel = named(new QPushButton(q("キャンセル"), this), "cmdCancel", 6300, 3840, 1455, 495);
    // Neither button answers Enter or Esc.
    for (QPushButton *b : {ok, cancel}) {
        // Without a default button, Enter cannot press OK behind the user's back.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_boxes[0], &QLineEdit::textChanged, this, [this] { Chk_Pitch_S(); });
    connect(m_boxes[1], &QLineEdit::textChanged, this, [this] { Chk_Pitch_SRC(); });
    // Both texts of a ratio pair feed the same check, so editing either one refreshes the pair's
    // note.
    for (int i : {2, 3})
        connect(m_boxes[size_t(i)], &QLineEdit::textChanged, this, [this] { Chk_HoleRatio_1(); });
    for (int i : {4, 5})
        connect(m_boxes[size_t(i)], &QLineEdit::textChanged, this, [this] { Chk_HoleRatio_2(); });
    // The tab chain skips the disabled R box.
    setTabOrder(m_boxes[0], m_boxes[1]);
    for (int i = 1; i < 5; ++i)
        setTabOrder(m_boxes[size_t(i)], m_boxes[size_t(i + 1)]);
    setTabOrder(m_boxes[5], m_useS);
    setTabOrder(m_useS, m_useRS);
    setTabOrder(m_useRS, m_useB);
    setTabOrder(m_useB, ok);
    setTabOrder(ok, cancel);
    m_boxes[0]->setFocus();
    // Form_Load: the notes follow the texts.
    Chk_Pitch_S();
    Chk_Pitch_SRC();
    Chk_HoleRatio_1();
    Chk_HoleRatio_2();
}

std::function<void(dlgCSVImport_Setting &)> &dlgCSVImport_Setting::modalHook()
{
    static std::function<void(dlgCSVImport_Setting &)> hook;
    return hook;
}

std::optional<modMain::LinkImportSettings> dlgCSVImport_Setting::ShowOver(QWidget *owner)
{
    dlgCSVImport_Setting dialog(owner);
    if (modalHook())
        modalHook()(dialog);
    else
        dialog.exec();
    // m_cancel starts true and only cmdOK_Click clears it, so Cancel, closing the window or a hook
    // that never presses OK all give nullopt.
    if (dialog.prpCancel())
        return std::nullopt;
    return dialog.settings();
}

void dlgCSVImport_Setting::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc neither confirm nor cancel.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the key stops QDialog from closing on Esc or pressing a default button on
        // Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

csvlink::SettingsTexts dlgCSVImport_Setting::texts() const
{
    csvlink::SettingsTexts t;
    t.PitchS = m_boxes[0]->text();
    t.PitchSRC = m_boxes[1]->text();
    t.MainU = m_boxes[2]->text();
    t.MainD = m_boxes[3]->text();
    t.SubU = m_boxes[4]->text();
    t.SubD = m_boxes[5]->text();
    return t;
}

void dlgCSVImport_Setting::ShowNotice(QLabel *note, const QString &text, bool show)
{
    note->setText(text);
    note->setVisible(show);
}

void dlgCSVImport_Setting::Chk_Pitch_S()
{
    // 1.5 is the same value the S box starts with; an empty note means the text passed.
    const QString n = csvlink::Get_PitchNote(m_boxes[0]->text(), 1.5);
    ShowNotice(m_pitchS, n, !n.isEmpty());
}

void dlgCSVImport_Setting::Chk_Pitch_SRC()
{
    const QString n = csvlink::Get_PitchNote(m_boxes[1]->text(), 3.0);
    ShowNotice(m_pitchSRC, n, !n.isEmpty());
}

void dlgCSVImport_Setting::Chk_HoleRatio_1()
{
    const csvlink::RatioCheck c = csvlink::Get_HoleRatioCheck(m_boxes[2]->text(), m_boxes[3]->text());
    // The note shows only for a nonzero code, even if the check returned text.
    ShowNotice(m_ratioMain, c.Note, c.Code != 0);
}

void dlgCSVImport_Setting::Chk_HoleRatio_2()
{
    const csvlink::RatioCheck c = csvlink::Get_HoleRatioCheck(m_boxes[4]->text(), m_boxes[5]->text());
    ShowNotice(m_ratioSub, c.Note, c.Code != 0);
}

void dlgCSVImport_Setting::ShowError(const QString &text, QLineEdit *box)
{
    // An empty verdict text shows nothing and leaves the focus where it is.
    if (text.isEmpty())
        return;
    state::ShowMessage(QCoreApplication::applicationName(), text, state::MessageIcon::Critical,
                       state::MessageButtons::Ok);
    box->setFocus();
}

void dlgCSVImport_Setting::cmdOK_Click()
{
    // The notes are refreshed first, so the red labels match the texts the verdict judges.
    Chk_Pitch_S();
    Chk_Pitch_SRC();
    Chk_HoleRatio_1();
    Chk_HoleRatio_2();
    const csvlink::SettingsVerdict verdict = csvlink::Chk_Settings(texts());
    // A negative FocusBox means every text passed; otherwise it indexes m_boxes, and the window
    // stays open with that box focused.
    if (verdict.FocusBox >= 0) {
        ShowError(verdict.Note, m_boxes[size_t(verdict.FocusBox)]);
        return;
    }
    m_cancel = false;
    // The texts are parsed only after the verdict passed, so the stored numbers come from
    // validated input.
    const auto value = [&](int i) { return zPBComProc::CDblSafe(m_boxes[size_t(i)]->text()); };
    m_settings.PitchS = value(0);
    m_settings.PitchSRC = value(1);
    m_settings.MainU = value(2);
    m_settings.MainD = value(3);
    m_settings.SubU = value(4);
    m_settings.SubD = value(5);
    m_settings.UseS = m_useS->isChecked() ? 1 : 0;
    m_settings.UseR = m_useR->isChecked() ? 1 : 0;
    m_settings.UseRS = m_useRS->isChecked() ? 1 : 0;
    m_settings.UseB = m_useB->isChecked() ? 1 : 0;
    accept();
}

void dlgCSVImport_Setting::cmdCancel_Click()
{
    reject();
}

// --- import check ----------------------------------------------------------------

namespace {

QPixmap statusPicture(csvlink::RowIcon icon)
{
    // A 16 by 16 transparent canvas, so each shape shows on any row colour.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case csvlink::RowIcon::OK:
        p.setPen(QPen(QColor(20, 140, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
        break;
    case csvlink::RowIcon::Warning: {
        QPainterPath path;
        path.moveTo(8, 1.5);
        path.lineTo(15, 14.5);
        path.lineTo(1, 14.5);
        path.closeSubpath();
        p.fillPath(path, QColor(240, 190, 20));
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12.5));
        break;
    }
    case csvlink::RowIcon::Error:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 30, 30));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    // Delete is a bare red cross, unlike Error's filled circle with a white cross.
    case csvlink::RowIcon::Delete:
        p.setPen(QPen(QColor(210, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    }
    return pixmap;
}

QTableWidget *noticeGrid(QWidget *parent, const char *name, double y)
{
    // Six rows of two columns: a status picture in the narrow first column and the notice text
    // stretched across the rest.
    auto *grid = named(new QTableWidget(6, 2, parent), name, 120, y, 10935, 1425);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setShowGrid(false);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColumnWidth(0, controls::toPixels(350));
    grid->horizontalHeader()->setStretchLastSection(true);
    // The six rows fit the grid's height.
    grid->verticalHeader()->setMinimumSectionSize(8);
    // Each row gets a sixth of the grid's height less one pixel, in integer pixels; if
    // toPixels(1425) were 95, every row would be 14.
    grid->verticalHeader()->setDefaultSectionSize(controls::toPixels(1425) / 6 - 1);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, controls::toPixels(1425) / 6 - 1);
    return grid;
}

} // namespace

QIcon dlgCSVImport_Check::RowIconPicture(csvlink::RowIcon icon)
{
    return QIcon(statusPicture(icon));
}

dlgCSVImport_Check::dlgCSVImport_Check(const modMain::LinkCsvData &data, QWidget *owner)
    : QDialog(owner), m_data(data), m_check(data.Rows)
{
    setObjectName(q("dlgCSVImport_Check"));
    setWindowTitle(q("インポート一覧"));
    // Minimise and maximise buttons make the window resizable; Form_Resize lays it out again on
    // every resize.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(controls::toPixels(11130), controls::toPixels(8355));
    QFont grids(q("IPAPGothic"));
    grids.setPointSize(9);
    m_rows = named(new QTableWidget(this), "grdDisp_Data", 120, 90, 10935, 3255);
    m_rows->setFont(grids);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->verticalHeader()->hide();
    m_rows->verticalHeader()->setDefaultSectionSize(controls::toPixels(300));
    m_legend = named(new QWidget(this), "legend", 120, 3420, 8500, 300);
    auto *line = new QHBoxLayout(m_legend);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    const auto legendPicture = [&](const char *name, csvlink::RowIcon icon) {
        auto *picture = new QLabel(m_legend);
        picture->setObjectName(q(name));
        picture->setPixmap(statusPicture(icon));
        return picture;
    };
    const auto legendText = [&](const char *name, const char *text) {
        auto *label = new QLabel(q(text), m_legend);
        label->setObjectName(q(name));
        return label;
    };
    line->addWidget(legendText("lblInfo_0", "エラーのある項目("));
    line->addWidget(legendPicture("imgInfo_0", csvlink::RowIcon::Error));
    line->addWidget(legendText("lblInfo_1", ")はこのままではインポートできません。修正するか対象外("));
    line->addWidget(legendPicture("imgInfo_1", csvlink::RowIcon::Delete));
    line->addWidget(legendText("lblInfo_2", ")に設定してください"));
    line->addStretch();
    m_off = named(new QPushButton(q("対象外にする(&O)"), this), "cmdChange_OFF", 8760, 3420, 2295, 345);
    m_on = named(new QPushButton(q("対象に戻す(&I)"), this), "cmdChange_ON", 8760, 3840, 2295, 345);
    m_back = named(new QPushButton(q("インポート条件の再確認"), this), "cmdCancel", 8760, 4260, 2295, 345);
    m_allTitle = named(new QLabel(q("全体の注意事項"), this), "lblCritical_All", 120, 4440);
    m_all = noticeGrid(this, "grdDisp_Critical_All", 4680);
    m_girderTitle = named(new QLabel(q("梁の注意事項"), this), "lblCritical_Girder", 120, 6210);
    m_girder = noticeGrid(this, "grdDisp_Critical_Girder", 6450);
    m_all->setFont(grids);
    m_girder->setFont(grids);
    m_ok = named(new QPushButton(q("インポート確定"), this), "cmdOK", 9630, 7920, 1455, 345);
    for (QPushButton *b : {m_off, m_on, m_back, m_ok})
        b->setAutoDefault(false);
    connect(m_off, &QPushButton::clicked, this, [this] { cmdChange_OFF_Click(); });
    connect(m_on, &QPushButton::clicked, this, [this] { cmdChange_ON_Click(); });
    connect(m_back, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_rows, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { grdDisp_Data_RowColChange(row); });
    // Runs after every widget exists, since it fills the grids and sets the icons.
    Form_Load();
}

std::function<void(dlgCSVImport_Check &)> &dlgCSVImport_Check::modalHook()
{
    static std::function<void(dlgCSVImport_Check &)> hook;
    return hook;
}

int dlgCSVImport_Check::pmtd_CallMain(QWidget *owner, modMain::LinkCsvData &data)
{
    dlgCSVImport_Check dialog(data, owner);
    if (modalHook())
        modalHook()(dialog);
    else
        dialog.exec();
    // result() here is the class's own m_result, not QDialog's accept code; the exclusions reach
    // data.Rows only on 1.
    if (dialog.result() == 1)
        dialog.check().confirmFlags(data.Rows);
    return dialog.result();
}

void dlgCSVImport_Check::Form_Load()
{
    // m_loading keeps the current-cell signal fired while filling from loading the beam notices
    // too early.
    m_loading = true;
    m_rows->setUpdatesEnabled(false);
    const int n = m_data.count();
    const QStringList titles{QString(), q("通し番号"), q("階名"), q("梁符号"), q("通り"), q("梁サイズ(中央)"),
                             q("等分布荷重[kN/m]"), q("軸力[N]")};
    const int widths[] = {350, 800, 1000, 1000, 1000, 1600, 1600, 1000};
    m_rows->setColumnCount(8);
    m_rows->setRowCount(n);
    m_rows->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < 8; ++c)
        m_rows->setColumnWidth(c, controls::toPixels(widths[c]));
    for (int i = 0; i < n; ++i) {
        const modMain::LinkRow &row = m_data.Rows[i];
        const GirderRecord &g = row.Girder;
        const SectionRecord &s = g.SectionCentre;
        // Joins the four centre-section dimensions as H, B, Tw, Tf separated by "x".
        const QString size = q("H") + zPBComProc::CStrSafe(s.H) + q("x") + zPBComProc::CStrSafe(s.B) + q("x")
            + zPBComProc::CStrSafe(s.Tw) + q("x") + zPBComProc::CStrSafe(s.Tf);
        // The serial number and the two load fields are taken by position; value() gives an empty
        // cell rather than failing when the row is shorter.
        const QStringList cells{QString(), row.Fields.Fields.value(1), row.FloorName, g.GirderMark,
                                g.GridLines, size, row.Fields.Fields.value(56), row.Fields.Fields.value(57)};
        // Column 0 is left for the status item set below.
        for (int c = 1; c < 8; ++c)
            m_rows->setItem(i, c, new QTableWidgetItem(cells[c]));
        // The data row's place travels with the line, never read back from its text.
        auto *status = new QTableWidgetItem;
        status->setData(Qt::UserRole, i);
        m_rows->setItem(i, 0, status);
    }
    m_all->setUpdatesEnabled(false);
    const QStringList overall = m_check.overall();
    // The overall notices all get the warning picture, one grid row each.
    for (int k = 0; k < overall.size(); ++k) {
        auto *picture = new QTableWidgetItem(RowIconPicture(csvlink::RowIcon::Warning), QString());
        m_all->setItem(k, 0, picture);
        m_all->setItem(k, 1, new QTableWidgetItem(overall[k]));
    }
    m_all->setUpdatesEnabled(true);
    Set_RowIcons();
    m_rows->setUpdatesEnabled(true);
    m_loading = false;
}

void dlgCSVImport_Check::Set_RowIcons()
{
    // Counts the rows from the check, which is built from the same rows as the grid.
    for (int i = 0; i < m_check.count(); ++i)
        m_rows->item(i, 0)->setIcon(RowIconPicture(m_check.icon(i)));
}

void dlgCSVImport_Check::grdDisp_Data_RowColChange(int row)
{
    // Ignores the changes made while loading and the -1 row Qt reports when no cell is current.
    if (m_loading || row < 0)
        return;
    // The data index comes from column 0's stored value, not from the visible row number.
    Show_GirderNotices(m_rows->item(row, 0)->data(Qt::UserRole).toInt());
}

void dlgCSVImport_Check::Show_GirderNotices(int row)
{
    m_girder->setUpdatesEnabled(false);
    // clearContents keeps the row count, but the count and the heights are set again so every beam
    // starts from the same six empty rows.
    m_girder->clearContents();
    m_girder->setRowCount(6);
    for (int r = 0; r < 6; ++r)
        m_girder->setRowHeight(r, controls::toPixels(1425) / 6 - 1);
    const QVector<int> notices = m_check.rowNotices(row);
    for (int k = 0; k < notices.size(); ++k) {
        m_girder->setItem(k, 0, new QTableWidgetItem(RowIconPicture(m_check.noticeIcon(row, notices[k])), QString()));
        // The notice text is built from the row's own line and the notice code.
        m_girder->setItem(k, 1, new QTableWidgetItem(csvlink::Get_RowNoticeText(m_data.Rows[row].Line, notices[k])));
    }
    m_girder->setUpdatesEnabled(true);
}

void dlgCSVImport_Check::cmdChange_OFF_Click()
{
    // The status icons of all rows are redrawn from the check after the change.
    m_check.setExcludedAll(true);
    Set_RowIcons();
}

void dlgCSVImport_Check::cmdChange_ON_Click()
{
    m_check.setExcludedAll(false);
    Set_RowIcons();
}

void dlgCSVImport_Check::cmdOK_Click()
{
    // With rows the check still refuses, the window stays open and the result stays 2.
    if (!m_check.canConfirm()) {
        state::ShowMessage(gstrSystemName, q("変換できないエラーデータがあります。"), state::MessageIcon::Information,
                           state::MessageButtons::Ok);
        return;
    }
    if (state::ShowMessage(gstrSystemName, q("変換を行います。\rよろしいですか?"), state::MessageIcon::Question,
                           state::MessageButtons::OkCancel)
        != vbOK)
        return;
    // The only place m_result becomes 1, and only after the user agreed to convert.
    m_result = 1;
    accept();
}

void dlgCSVImport_Check::cmdCancel_Click()
{
    // Rejecting leaves m_result at 2, which sends ImportLinkCsv back to the settings.
    reject();
}

void dlgCSVImport_Check::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Runs after the base handler, so width() and height() already give the new size.
    Form_Resize();
}

void dlgCSVImport_Check::Form_Resize()
{
    // From the bottom up: OK, the row notices, the overall notices, the
    // three buttons, and the data grid over the rest with its legend.
    // Sizes are of the inner window: the frame's allowances of the outer
    // rules (180 across, 600 down) are not part of it.
    const int W = width(), H = height(), gap = controls::toPixels(60), pad = controls::toPixels(120);
    // Layout runs bottom up: each widget's place comes from the one below it, so the order of
    // these moves matters.
    m_ok->move(W - m_ok->width() - gap, H - m_ok->height() - gap);
    m_girder->setGeometry(m_girder->x(), m_ok->y() - m_girder->height() - pad, std::max(0, W - controls::toPixels(240)),
                          m_girder->height());
    m_girderTitle->move(m_girderTitle->x(), m_girder->y() - m_girderTitle->height() - gap);
    m_all->setGeometry(m_all->x(), m_girderTitle->y() - m_all->height() - pad, std::max(0, W - controls::toPixels(240)),
                       m_all->height());
    m_allTitle->move(m_allTitle->x(), m_all->y() - m_allTitle->height() - gap);
    // The three buttons share one right edge, taken from m_back's width.
    const int right = W - m_back->width() - controls::toPixels(60);
    m_back->move(right, m_all->y() - m_back->height() - pad);
    m_on->move(right, m_back->y() - m_on->height() - gap);
    m_off->move(right, m_on->y() - m_off->height() - gap);
    // The data grid takes whatever height is left above the buttons, clamped at zero when the
    // window is very small.
    m_rows->setGeometry(m_rows->x(), m_rows->y(), std::max(0, W - controls::toPixels(240)),
                        std::max(0, m_off->y() - m_rows->y() - pad));
    // The legend sits just under the data grid, a pad less a gap below its bottom edge.
    m_legend->move(m_legend->x(), m_rows->y() + m_rows->height() + pad - gap);
}
