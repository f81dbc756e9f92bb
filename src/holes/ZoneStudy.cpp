/*
 * Runs the placement-zone study. ShowZoneStudy builds the install-range table for the current beam
 * and stores the chosen load case and load in the beam. It then writes the web ranks and refills
 * the diameter grid and both model lists. Last, it shows the chosen model through cboVelkor_Click
 * and the window's adjacent-model handler. Ticks, the select buttons and the popup commands all
 * change the beam's excluded-diameter list through changeExcluded. The table is kept in m_table so
 * that later model picks read it without a rebuild. m_filling marks the grid refill so that its
 * own item changes are not taken as user edits.
 */
#include "holes/ZoneStudy.h"

#include "core/NumberText.h"
#include "engine/Material.h"
#include "evaluation/EvaluationDriver.h"
#include "holes/StudyDisplay.h"
#include "model/ModelGlobals.h"
#include "model/MinPitchText.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"
#include "shell/ToolRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace holes {

namespace {

// Ends every entry as well as separating them, so a list of n diameters holds n commas.
const QString kComma = QStringLiteral(",");

} // namespace

QString WithDiameterTicked(const QString &excluded, const QString &diameter, bool ticked)
{
    QString list = excluded;
    // Example: with excluded "100,150,", clearing "200" gives "100,150,200,", and ticking "150"
    // gives "100,"; the contains test keeps a cleared diameter from being added twice.
    if (ticked)
        list.remove(diameter + kComma);
    else if (!list.contains(diameter))
        list += diameter + kComma;
    return list;
}

QString AllDiametersExcluded(const QStringList &diameters)
{
    QString list;
    // An empty list gives an empty string, which the grid refill reads as every diameter ticked.
    for (const QString &d : diameters)
        list += d + kComma;
    return list;
}

ZoneModelView BuildZoneModelView(const modDummy::InstallRangeTable &t, int i, bool ends, bool handGiven)
{
    ZoneModelView v;
    v.EMax = t.HeightCentre.value(i);
    // With end conditions the start range comes first, then the centre range on a second line;
    // otherwise the centre range alone.
    v.LhMin = ends ? t.RangeStart.value(i) + QStringLiteral("\r\n") + t.RangeCentre.value(i) : t.RangeCentre.value(i);
    const quint8 code = t.Codes.value(i);
    // Code 0 shows "OK" and code 14 "幅厚比NG", both keeping their height and positions; every other
    // code shows "適用不可" with both blanked to "-".
    if (code == 0) {
        v.Verdict = {QStringLiteral("OK"), std::nullopt, BoxColour::OK};
    } else if (code == 14) {
        v.Verdict = {QStringLiteral("幅厚比NG"), std::nullopt, BoxColour::NG};
    } else {
        v.Verdict = {QStringLiteral("適用不可"), std::nullopt, BoxColour::NG};
        v.EMax = QStringLiteral("-");
        v.LhMin = QStringLiteral("-");
    }
    // Hand-given stresses hold at the opening's own place only.
    if (handGiven)
        v.LhMin = QStringLiteral("-");
    return v;
}

ZoneStudy::ZoneStudy(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ZoneStudy"));
    window.views().zone.set(*this, *this);
    // Any opening or beam edit reruns the study, but only while StudyMode is 2.
    const auto restudy = [this] {
        if (m_window.state().StudyMode == 2)
            ShowZoneStudy();
    };
    connect(&window.records(), &shell::WorkingRecords::openingEdited, this, restudy);
    connect(&window.records(), &shell::WorkingRecords::beamEdited, this, restudy);
    auto *grid = window.findChild<QTableWidget *>(QStringLiteral("grdHole"));
    // Filling the grid sets items and check states, which emit itemChanged; m_filling keeps those
    // from being taken as ticks by the user.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling)
            grdHole_AfterEdit(item->row(), item->column());
    });
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint &at) {
        if (QMenu *menu = m_window.tools().popup(QStringLiteral("PopUp1")))
            menu->popup(grid->viewport()->mapToGlobal(at));
    });
    for (int i = 0; i < 2; ++i) {
        if (auto *b = window.findChild<QPushButton *>(QStringLiteral("cmdSelect(%1)").arg(i)))
            connect(b, &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
    }
    // activated fires only on a user pick, not on setCurrentIndex, which is why ShowZoneStudy
    // calls cboVelkor_Click itself.
    connect(window.inputs().combo(QStringLiteral("cboVelkor")), &QComboBox::activated, this,
            &ZoneStudy::cboVelkor_Click);
    window.setCommand(QStringLiteral("P1Select"), [this] { SelectRows(true); });
    window.setCommand(QStringLiteral("P1UnSelect"), [this] { SelectRows(false); });
}

void ZoneStudy::ShowZoneStudy()
{
    shell::WorkingRecords &records = m_window.records();
    // Without gclsVelkorData nothing is rebuilt and the panel keeps what it showed.
    if (!gclsVelkorData)
        return;
    auto *grid = m_window.namedChild<QTableWidget>(QStringLiteral("grdHole"));
    // The selected diameters and both list texts are taken before the grid and lists are cleared,
    // so the same rows and models can be chosen again afterwards.
    QString selected;
    for (const QModelIndex &row : grid->selectionModel()->selectedRows())
        selected += grid->item(row.row(), 1)->text() + kComma;
    QComboBox *models = m_window.inputs().combo(QStringLiteral("cboVelkor"));
    QComboBox *adjacent = m_window.inputs().combo(QStringLiteral("cboPMinVelkor"));
    const QString modelKept = models->currentText();
    const QString adjacentKept = adjacent->currentText();

    modDummy::InstallRangeOutputs out;
    modDummy::Make_InstallRangeTable(*gclsVelkorData, records.girder(), false, out);
    m_table = out.Table;
    // The table's load case and load become the beam's first kept pair.
    records.editGirder([&out](GirderRecord &g) { g.KeptPairs[0] = {out.LoadCase, out.W}; });
    if (auto *load = m_window.namedChild<QLineEdit>(QStringLiteral("txtToubunDummy")))
        load->setText(FormatStudyValue(out.W));
    // Only the label of the chosen case 1 to 4 is shown; any other case hides all four.
    for (int i = 1; i <= 4; ++i) {
        if (QWidget *mark = m_window.namedChild<QWidget>(QStringLiteral("lblUse%1").arg(i)))
            mark->setVisible(i == out.LoadCase);
    }
    gclsVelkorData->Edit_Girder(records.girder(), false);

    // The ranks take their colour from the first model alone.
    const RingCheckResult first = m_table.Count > 0 ? m_table.Results.value(0) : RingCheckResult();
    const quint8 firstCode = m_table.Count > 0 ? m_table.Codes.value(0) : 0;
    const bool usable = modDummy::Chk_ResultUsable(*gclsVelkorData, first, firstCode);
    const std::pair<const char *, quint8> ranks[] = {{"txt幅厚比1", out.CentreWebRank}, {"txt幅厚比2", out.StartWebRank}};
    for (const auto &[name, rank] : ranks) {
        auto *box = m_window.namedChild<QLineEdit>(QString::fromUtf8(name));
        if (!box)
            continue;
        box->setText(rank > 0 ? modVelkorCalc::Get_RankName(rank) : QString());
        // A rank of 0 leaves the box empty with colour 0; otherwise colour 1 when the first
        // model's result is usable, 2 when not.
        SetJudgeColor(box, rank > 0 ? (usable ? 1 : 2) : 0);
    }

    m_filling = true;
    grid->setRowCount(0);
    for (const double d : out.Admitted) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setTextAlignment(Qt::AlignCenter);
        const QString text = core::NumberText(d);
        // A diameter is ticked unless its text appears in the beam's excluded list; the diameter
        // cell can be selected but not edited.
        tick->setCheckState(records.girder().GirderKeptText.contains(text) ? Qt::Unchecked : Qt::Checked);
        grid->setItem(row, 0, tick);
        auto *diameter = new QTableWidgetItem(text);
        diameter->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, 1, diameter);
        if (selected.contains(text))
            grid->selectRow(row);
    }
    m_filling = false;

    models->clear();
    adjacent->clear();
    // Every model goes into the model list, but only those with code 0 are offered as the adjacent
    // model.
    for (int i = 0; i < m_table.Count; ++i) {
        models->addItem(m_table.Marks.value(i));
        if (m_table.Codes.value(i) == 0)
            adjacent->addItem(m_table.Marks.value(i));
    }
    // With no models both lists stay empty and the model boxes keep their old text.
    if (m_table.Count == 0)
        return;
    // The earlier model is kept when it is still listed, else the first is taken; the adjacent
    // list does the same, or selects nothing when it is empty.
    const int model = models->findText(modelKept);
    models->setCurrentIndex(model >= 0 ? model : 0);
    cboVelkor_Click();
    const int neighbour = adjacent->findText(adjacentKept);
    adjacent->setCurrentIndex(neighbour >= 0 ? neighbour : (adjacent->count() > 0 ? 0 : -1));
    m_window.cboPMinVelkor_Click();
}

void ZoneStudy::cboVelkor_Click()
{
    const GirderRecord &girder = m_window.records().girder();
    QComboBox *models = m_window.inputs().combo(QStringLiteral("cboVelkor"));
    auto *eMax = m_window.namedChild<QLineEdit>(QStringLiteral("txteMax"));
    auto *lhMin = m_window.namedChild<QPlainTextEdit>(QStringLiteral("txtLhMin"));
    // Every entry whose mark matches writes the boxes, so with repeated marks the last one wins;
    // with no match the boxes keep their text.
    for (int i = 0; i < m_table.Count; ++i) {
        if (m_table.Marks.value(i) != models->currentText())
            continue;
        const ZoneModelView v =
            BuildZoneModelView(m_table, i, girder.HasEnds != 0, m_window.records().sleeve().AutoStress == 0);
        eMax->setText(v.EMax);
        lhMin->setPlainText(v.LhMin);
        if (auto *verdict = m_window.namedChild<QLineEdit>(QStringLiteral("txtベルコール判定"))) {
            verdict->setText(v.Verdict.Text);
            SetBoxColour(verdict, v.Verdict.Colour);
        }
    }
    lhMin->setToolTip(QString());
    // The minimum pitch reads both list texts and the beam's structure.
    if (auto *pitch = m_window.namedChild<QLineEdit>(QStringLiteral("txtPMin")))
        pitch->setText(modMain::Get_MinPitchText(models->currentText(),
                                                 m_window.inputs().combo(QStringLiteral("cboPMinVelkor"))->currentText(),
                                                 girder.Structure));
}

void ZoneStudy::changeExcluded(const QString &excluded)
{
    auto *grid = m_window.namedChild<QTableWidget>(QStringLiteral("grdHole"));
    // The top visible row is noted first and scrolled back to the top afterwards, so the grid
    // stands where it did if the stored change refills it; rowAt gives -1 on an empty grid, and
    // then no scroll is done. Updates stay off in between so the intermediate state is not drawn.
    const int top = grid->rowAt(0);
    grid->setUpdatesEnabled(false);
    m_window.records().changeGirder([&excluded](GirderRecord &g) { g.GirderKeptText = excluded; }, true);
    if (top >= 0)
        grid->scrollToItem(grid->item(top, 0), QAbstractItemView::PositionAtTop);
    grid->setUpdatesEnabled(true);
}

void ZoneStudy::grdHole_AfterEdit(int row, int col)
{
    auto *grid = m_window.namedChild<QTableWidget>(QStringLiteral("grdHole"));
    // Only the tick column counts, and only on a row that has both its cells.
    if (col != 0 || !grid->item(row, 0) || !grid->item(row, 1))
        return;
    const bool ticked = grid->item(row, 0)->checkState() == Qt::Checked;
    // Example: clearing the tick of "150" with the list "100," stores "100,150,".
    changeExcluded(WithDiameterTicked(m_window.records().girder().GirderKeptText, grid->item(row, 1)->text(), ticked));
}

void ZoneStudy::cmdSelect_Click(int index)
{
    auto *grid = m_window.namedChild<QTableWidget>(QStringLiteral("grdHole"));
    QStringList diameters;
    // Reads every row, not only the selected ones.
    for (int r = 0; r < grid->rowCount(); ++r)
        diameters << grid->item(r, 1)->text();
    // Index 0 stores an empty list, which ticks every diameter; any other index leaves out every
    // diameter shown.
    changeExcluded(index == 0 ? QString() : AllDiametersExcluded(diameters));
}

void ZoneStudy::SelectRows(bool ticked)
{
    auto *grid = m_window.namedChild<QTableWidget>(QStringLiteral("grdHole"));
    QString excluded = m_window.records().girder().GirderKeptText;
    // Each selected row is folded into the list in turn, and the beam is stored once at the end.
    for (const QModelIndex &row : grid->selectionModel()->selectedRows())
        excluded = WithDiameterTicked(excluded, grid->item(row.row(), 1)->text(), ticked);
    changeExcluded(excluded);
}

} // namespace holes
