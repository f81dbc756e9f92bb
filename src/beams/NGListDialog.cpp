/*
 * Lists every NG opening of the main window's current floor in a non-modal grid, with a remedy for
 * each and extra rows for a second fault of the same opening. The constructor builds the grid,
 * close button and count label, then runs Form_Load. Form_Load restores the window's placement and
 * the saved column widths, writes the headers, and fills the rows through fill, addOpening and
 * addRow. It then sizes the remedy column and widens the dialog. A click on a row selects that
 * opening in the beam list through the sleeve id kept in hidden column 10. Closing the dialog or
 * destroying it saves placement and widths once, guarded by m_unloaded.
 */
#include "beams/NGListDialog.h"

#include "beams/GirderListGrid.h"
#include "controls/OutlineGrid.h"
#include "controls/Twips.h"
#include "controls/WindowUtilities.h"
#include "core/Ini.h"
#include "engine/NGKind.h"
#include "engine/ResultCodes.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/RowVerdict.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"
#include "state/ModMain.h"
#include "state/Globals.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// Columns 0 to 10: beam number, opening label, mark, grid lines, type, diameter, Lh, E, verdict,
// remedy, and the hidden column holding the beam-list row and sleeve id.
constexpr int kCols = 11;
// Blue marks the opening label in column 1; red is the background of every verdict cell.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Pairs a grid column with its key in the ini section; the stored value is a width in twips.
struct WidthKey
{
    int col;
    const char *key;
};

// The saved widths, in the order they are read.
constexpr WidthKey kWidths[] = {
    {0, "WidthNo1"}, {1, "WidthNo2"}, {2, "Width梁符号"}, {3, "Width通り"}, {4, "Width型式"},
    {6, "Width孔位置"}, {7, "Width高さ"}, {8, "Width判定"}, {5, "孔径"},
};

// Where the list keeps its column widths: its own section of "Velkor3.ini".
zPBIni widthSettings(const QString &section)
{
    // A fresh ini object for each read or write pass, pointed at the section named by the dialog's
    // object name.
    zPBIni ini;
    ini.setPrpFileName(QStringLiteral("Velkor3.ini"));
    ini.setPrpSecName(section);
    return ini;
}

// What to do about an NG kind.
QString remedyOf(NGKind kind)
{
    // Kinds with no remedy give an empty string, so their rows leave the remedy column blank.
    switch (kind) {
    case NGKind::General: return QStringLiteral("孔径を下げるまたは孔位置を変更する");
    case NGKind::Lh: return QStringLiteral("孔位置Lhを変更する");
    case NGKind::Eccentricity: return QStringLiteral("高さEを変更する");
    case NGKind::Shear: return QStringLiteral("孔径を下げる");
    case NGKind::Pitch: return QStringLiteral("連続孔の間隔を空ける");
    case NGKind::WidthThickness: return QStringLiteral("幅厚比が適用範囲外");
    case NGKind::BeamDepth: return QStringLiteral("はり成が適用範囲外");
    case NGKind::Plastic: return QStringLiteral("孔位置Lhを変更する(塑性化領域へは複数孔設置不可)");
    case NGKind::None:
    case NGKind::PitchEdge:
    case NGKind::Axial:
    case NGKind::Unreinforced:
    case NGKind::Unknown: return QString();
    }
    // Reached only when kind holds a value outside the listed enumerators.
    return QString();
}

} // namespace

// Geometry is given in twips and converted to pixels. Form_Load runs last, so the list is filled
// during construction and the frmMain reference must outlive the dialog.
NGListDialog::NGListDialog(frmMain &main) : QDialog(&main), m_main(main)
{
    setObjectName(QStringLiteral("dlgNGリスト"));
    setWindowTitle(QStringLiteral("NGリスト"));
    // Non-modal, so the user can keep working in the main window while the list stays open.
    setModal(false);
    resize(controls::toPixels(7020, 4950));
    m_grid = new OutlineGrid(this);
    m_grid->setObjectName(QStringLiteral("grdGirList"));
    m_grid->setGeometry(controls::TwipsRect{120, 120, 6735, 3015}.toPixels());
    m_close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setGeometry(controls::TwipsRect{5400, 4320, 1455, 495}.toPixels());
    // Closing goes through closeEvent, which saves the layout.
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("lblInfo"));
    m_info->move(controls::toPixels(600), controls::toPixels(4080));
    // A change of current row selects the matching opening in the beam list.
    connect(m_grid, &OutlineGrid::rowChanged, this, &NGListDialog::grdGirList_BeforeRowColChange);
    Form_Load();
}

NGListDialog::~NGListDialog()
{
    // Also saves when the dialog is destroyed without being closed; m_unloaded makes the second
    // call do nothing.
    Form_Unload();
}

QString NGListDialog::infoText() const
{
    return m_info->text();
}

void NGListDialog::Form_Load()
{
    WidgetForm placed(this, 2);
    zKVForm::LoadFormPos(placed, QStringLiteral("Velkor3.ini"), objectName(), 0, 0, -1, -1);
    // No fixed rows while filling, so header row 0 takes text like any other row; it becomes fixed
    // after the fill.
    m_grid->setFixedRows(0);
    m_grid->setFixedCols(0);
    m_grid->setCols(kCols);
    // Only the header row; addRow appends the openings below it.
    m_grid->setRows(1);
    // The number columns take three digits, unless widths were saved.
    const int digits = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12;
    m_grid->setColumnWidth(0, digits);
    m_grid->setColumnWidth(1, digits);
    zPBIni ini = widthSettings(objectName());
    for (const WidthKey &w : kWidths) {
        // The width the column has now, in twips, is the default for a missing key. Because
        // columns 0 and 1 were just set to three digits, they keep that width until a width has
        // been saved.
        const int present = int(controls::toTwips(m_grid->columnWidth(w.col)));
        m_grid->setColumnWidth(w.col, controls::toPixels(ini.Read_Int(QString::fromUtf8(w.key), present)));
    }
    const QStringList headers = {QString(), QString(), QStringLiteral("梁符号"), QStringLiteral("通り"),
                                 QStringLiteral("型式"), QStringLiteral("孔径"), QStringLiteral("孔位置 Lh"),
                                 QStringLiteral("高さ E"), QStringLiteral("判定"), QStringLiteral("対処"),
                                 QStringLiteral("列番号")};
    for (int c = 0; c < kCols; ++c)
        m_grid->setText(0, c, headers[c]);
    // Column 10 is bookkeeping only and stays hidden.
    m_grid->setColumnHidden(10, true);
    fill();
    // The remedy column takes its longest text.
    int remedy = m_grid->fontMetrics().horizontalAdvance(m_grid->text(0, 9));
    for (int r = 1; r < m_grid->rows(); ++r)
        remedy = std::max(remedy, m_grid->fontMetrics().horizontalAdvance(m_grid->text(r, 9)));
    m_grid->setColumnWidth(9, remedy + 16);
    // Fewer than two rows means only the header is present.
    if (m_grid->rows() < 2) {
        m_info->setText(QStringLiteral("NGは1つも存在しません。"));
    } else {
        m_grid->setRow(-1);
        // Row count minus the header, so 4 rows give "全 3 個"; second-fault rows count too.
        m_info->setText(QStringLiteral("全 ") + QString::number(m_grid->rows() - 1) + QStringLiteral(" 個のNGがあります。"));
    }
    m_info->adjustSize();
    m_grid->setFixedRows(1);
    // Runs last, because it depends on the remedy column's final width.
    showEveryColumn();
}

// The list opens wide enough for all its columns, the verdict and the
// remedy the last, as far as the screen allows.
void NGListDialog::showEveryColumn()
{
    // Sums the visible widths only, leaving out hidden column 10.
    int columns = 0;
    for (int c = 0; c < kCols; ++c)
        columns += m_grid->isColumnHidden(c) ? 0 : m_grid->columnWidth(c);
    float bx = 0, by = 0;
    gobjGetSys.GetFormBorderWidth(2, bx, by);
    const int grid = columns + m_grid->verticalScrollBar()->sizeHint().width() + 2 * m_grid->frameWidth();
    // The window border and the 120-twip margin are added back, mirroring how resizeEvent derives
    // the grid width from the window width.
    int needed = grid + controls::toPixels(2 * bx + 120);
    if (const QScreen *screen = this->screen())
        needed = std::min(needed, screen->availableGeometry().width());
    // The dialog only grows, never shrinks below a saved or restored width.
    if (width() < needed)
        resize(needed, height());
}

int NGListDialog::addRow(const QString &kind, const QString &remedy, qint32 sleeveId)
{
    // Appends a row with a white-on-red verdict. Column 10 shows the beam-list row, or 0 when the
    // opening is not in the beam list (QHash::value default). The sleeve id goes in as cell data
    // for the click handler.
    const int r = m_grid->addRow();
    m_grid->setText(r, 8, kind);
    m_grid->setCellForeColor(r, 8, Qt::white);
    m_grid->setCellBackColor(r, 8, kRed);
    m_grid->setText(r, 9, remedy);
    m_grid->setText(r, 10, QString::number(m_mainRows.value(sleeveId)));
    m_grid->setCellData(r, 10, sleeveId);
    return r;
}

// The NG openings of the current floor, in the beam list's order, read from
// the project itself.
void NGListDialog::fill()
{
    const qint32 floorId = m_main.records().floor().FloorID;
    // The beam list's row of each opening, found once.
    const OutlineGrid &main = *m_main.girderList();
    m_mainRows.clear();
    // Starts below the fixed rows. Rows whose sleeve id is 0 are skipped; a repeated id keeps the
    // last row found.
    for (int r = main.fixedRows(); r < main.rows(); ++r) {
        if (const qint32 id = modMain::SleeveIdOfRow(main, r))
            m_mainRows.insert(id, r);
    }
    int number = 0;
    // Girders are read by 1-based index. number counts every girder of the floor, with or without
    // NG openings, so column 0 gives the beam's place among the floor's beams.
    for (qint32 i = 1; i <= gclsVelkorData->Get_GirderCount(); ++i) {
        GirderRecord girder;
        if (!gclsVelkorData->Get_Girder(i, girder, true) || girder.FloorID != floorId)
            continue;
        ++number;
        // The pitch rule reads the beam's depth.
        modMain::Set_GirSectionData(girder);
        // k is the opening's 1-based place in SleeveIDs; it advances even when a sleeve cannot be
        // read, so labels keep their positions.
        for (int k = 1; k <= girder.SleeveIDs.size(); ++k) {
            SleeveRecord sleeve;
            if (gclsVelkorData->Get_Sleeve(girder.SleeveIDs[k - 1], sleeve))
                addOpening(girder, sleeve, number, k);
        }
    }
}

// An NG opening's row, then a row for a second fault: the height of an
// Lh_NG opening, the pitch of an Lh_NG, e_NG or width-thickness NG opening.
void NGListDialog::addOpening(const GirderRecord &girder, const SleeveRecord &sleeve, int number, int label)
{
    const modDummy::OpeningVerdict verdict = modDummy::StoredNGVerdict(*gclsVelkorData, girder, sleeve);
    if (!verdict.isNG())
        return;
    // A verdict with its notes ("NG※1,3") gets no remedy and no second row.
    const NGKind kind = verdict.Noted ? NGKind::Unknown : verdict.Kind;
    const qint32 id = sleeve.SleeveID;
    const int row = addRow(verdict.Text, remedyOf(kind), id);
    m_grid->setText(row, 0, QString::number(number));
    m_grid->setText(row, 1, QString::number(label));
    // The label is drawn small and blue, setting it apart from the beam number.
    m_grid->setCellForeColor(row, 1, kBlue);
    m_grid->setCellFontSize(row, 1, 8);
    m_grid->setText(row, 2, girder.GirderMark);
    m_grid->setText(row, 3, girder.GridLines);
    m_grid->setText(row, 4, modMain::RingMarkText(sleeve));
    m_grid->setText(row, 5, modMain::FormatRound3(sleeve.Diameter));
    m_grid->setText(row, 6, modMain::FormatRound3(sleeve.Position));
    m_grid->setText(row, 7, modMain::FormatRound3(sleeve.Height));

    // Only these three kinds can have a second fault; General, Shear, noted verdicts (Unknown) and
    // the rest end with one row.
    if (kind != NGKind::Lh && kind != NGKind::Eccentricity && kind != NGKind::WidthThickness)
        return;
    if (kind == NGKind::Lh) {
        modDummy::SleeveEvaluation e;
        modDummy::Calc_SleeveAllRing(*gclsVelkorData, modDummy::EvaluationCall{}, girder, sleeve, e);
        // The assigned ring's type, else the evaluation's own choice.
        const int type = sleeve.RingNo > 0 ? sleeve.RingNo : (e.chosen() ? e.chosen()->Type : 0);
        for (const SleeveCandidate &c : e.Candidates) {
            // A type of 0 adds nothing. Each candidate of the chosen type with an eccentricity
            // second code adds its own row.
            if (type > 0 && c.Type == type && c.SecondCode == ResultCode::Eccentricity)
                addRow(NGKindText(NGKind::Eccentricity), remedyOf(NGKind::Eccentricity), id);
        }
    }
    // The pitch check runs for all three kinds, including an Lh opening that already got an
    // eccentricity row.
    const modDummy::PitchFinding pitch = modDummy::Find_PitchNG(*gclsVelkorData, girder, sleeve);
    if (pitch.found())
        addRow(pitch.Text, remedyOf(NGKind::Pitch), id);
}

void NGListDialog::grdGirList_BeforeRowColChange(int row)
{
    // Row 0 is the header and negative rows mean none; a missing cell value reads as 0, so nothing
    // is selected.
    const qint32 sleeveId = row > 0 ? m_grid->cellData(row, 10).toInt() : 0;
    if (sleeveId > 0)
        m_main.SelectSleeveRow(sleeveId);
}

void NGListDialog::resizeEvent(QResizeEvent *event)
{
    // Lays out in twips. With 60-twip borders, a 7020 by 4950 window and a 1455 by 495 button:
    // grid 6780 by 3855 at (60,60), button at x 5205 and y 3935, label at y 4085.
    QDialog::resizeEvent(event);
    float bx = 0, by = 0;
    gobjGetSys.GetFormBorderWidth(2, bx, by);
    const double w = controls::toTwips(width());
    const double h = controls::toTwips(height());
    const double buttonH = controls::toTwips(m_close->height());
    const double buttonW = controls::toTwips(m_close->width());
    const double gridW = w - 2 * bx - 120;
    const double gridH = h - buttonH - 4 * by - 360;
    m_grid->setGeometry(controls::TwipsRect{60, 60, gridW, gridH}.toPixels());
    m_close->move(controls::toPixels(gridW - buttonW - 120), controls::toPixels(gridH + 80));
    m_info->move(controls::toPixels(60), controls::toPixels(gridH + 80 + 150));
}

void NGListDialog::closeEvent(QCloseEvent *event)
{
    // Saves before the base class handles the close.
    Form_Unload();
    QDialog::closeEvent(event);
}

void NGListDialog::Form_Unload()
{
    // Runs at most once, so closing and destruction save only once between them.
    if (m_unloaded)
        return;
    m_unloaded = true;
    WidgetForm placed(this, 2);
    zKVForm::SaveFormPos(placed, QStringLiteral("Velkor3.ini"), objectName());
    zPBIni ini = widthSettings(objectName());
    for (const WidthKey &w : kWidths)
        ini.Write_Value(QString::fromUtf8(w.key), std::int32_t(std::lround(controls::toTwips(m_grid->columnWidth(w.col)))));
}
