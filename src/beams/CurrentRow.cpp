// The display of the current row: the view of the working records bound to
// the panels, then the study, the adjacent ring and the model shown.
#include "beams/BeamList.h"

#include "beams/CurrentRowView.h"
#include "beams/GirderListGrid.h"
#include "catalog/RingTypes.h"
#include "controls/OutlineGrid.h"
#include "evaluation/NeighbourOpenings.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"
#include "shell/ToolRegistry.h"
#include "state/ModMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace beams {

namespace {

void setText(QWidget *w, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        box->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        // A label on the figure shows its whole value.
        label->setText(text);
        label->adjustSize();
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

QList<QVariant> itemData(const QComboBox *combo)
{
    QList<QVariant> data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i);
    return data;
}

// The flag the series handler of a control reads: its size text is kept
// while code sets the series.
std::optional<shell::WindowFlag> seriesFlagOf(const QString &control)
{
    if (control == QLatin1String("cboSeries"))
        return shell::WindowFlag::SeriesByCode;
    if (control == QLatin1String("cboSeriesLF"))
        return shell::WindowFlag::SeriesLFByCode;
    if (control == QLatin1String("cboSeriesRG"))
        return shell::WindowFlag::SeriesRGByCode;
    return std::nullopt;
}

} // namespace

void BeamList::applyFill(const ControlFill &fill)
{
    // A fill may name a control of the study panel, which a window may lack.
    QWidget *w = m_window.findPanelControl(fill.Control);
    if (!w)
        return;
    auto *combo = qobject_cast<QComboBox *>(w);
    switch (fill.Type) {
    case ControlFill::Kind::Text:
        setText(w, fill.Text);
        return;
    case ControlFill::Kind::Index: {
        if (!combo)
            return;
        // The handler runs also when the list keeps its index, so that what
        // depends on the choice follows the record shown.
        const auto select = [combo, &fill] {
            if (combo->currentIndex() == fill.Value)
                emit combo->currentIndexChanged(fill.Value);
            else
                combo->setCurrentIndex(fill.Value);
        };
        if (const std::optional<shell::WindowFlag> series = seriesFlagOf(fill.Control)) {
            const ScopedFlag byCode = m_window.hold(*series);
            select();
        } else {
            select();
        }
        return;
    }
    case ControlFill::Kind::Check:
        if (auto *box = qobject_cast<QCheckBox *>(w)) {
            const Qt::CheckState state = fill.Value == 1 ? Qt::Checked : Qt::Unchecked;
            if (box->checkState() == state)
                emit box->toggled(state == Qt::Checked);
            else
                box->setCheckState(state);
        }
        return;
    case ControlFill::Kind::MatchText:
        if (combo)
            combo->setCurrentIndex(combo->findText(fill.Text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    case ControlFill::Kind::Grade: {
        if (!combo)
            return;
        const std::optional<int> at = MatchGradeItem(itemData(combo), fill.Text, fill.EndGrade);
        if (!at)
            return;
        combo->setCurrentIndex(*at);
        if (auto *label = qobject_cast<QLabel *>(m_window.panelControl(fill.Label)))
            label->setText(*at < 0 ? QStringLiteral("F値= 0 N/ｍ㎡") : fill.LabelText);
        return;
    }
    case ControlFill::Kind::Visible:
        w->setVisible(fill.Value == 1);
        return;
    case ControlFill::Kind::PlasticZone:
        m_window.inputLock().SetEnabled(w, fill.Value == 1);
        if (QWidget *dummy = m_window.panelControl(QStringLiteral("chkUse4Dummy")))
            dummy->setVisible(fill.Value != 1);
        return;
    case ControlFill::Kind::Eccentricity:
        m_window.ShowEccentricity();
        return;
    }
}

void BeamList::ShowCurrentRow(int row)
{
    if (!gclsVelkorData)
        return;
    shell::WorkingRecords &records = m_window.records();
    const long mode = m_window.state().StudyMode;
    OutlineGrid *grid = m_window.girderList();
    shell::ToolRegistry &tools = m_window.tools();
    tools.setRedraw(false);
    // Showing a row never marks the project modified, whatever the study
    // stores meanwhile.
    const bool modified = gclsVelkorData->Get_DataChanged();

    RowPlace place;
    place.Row = row;
    place.RowCount = grid->rows();
    for (int r = row - 1; r >= 1 && !place.BeamRowAbove; --r)
        place.BeamRowAbove = !grid->text(r, 0).isEmpty();
    place.BeamTab = m_window.inputTabs()->currentIndex() == 0;
    place.StudyMode = mode;
    const CurrentRowView view = BuildCurrentRowView(records.floor(), records.girder(), records.sleeve(), place);
    {
        const ScopedFlag filling = records.fillingPanels();
        for (const ControlFill &fill : view.Fills)
            applyFill(fill);
        for (const auto &[id, enabled] : view.Tools)
            tools.setEnabled(id, enabled);
        QWidget *next = m_window.panelControl(QStringLiteral("cmdNext"));
        QWidget *back = m_window.panelControl(QStringLiteral("cmdBack"));
        next->setVisible(view.NextVisible.value_or(false));
        back->setVisible(view.NextVisible && !*view.NextVisible);
        if (shell::ZoneStudyView *zone = m_window.views().zone.get(); zone && !view.NextVisible)
            zone->ShowZoneStudy();
    }
    if (mode == 1) {
        m_window.ShowSleeveStudy(false, false, true);
        modMain::Set_GirListGridRow(*gclsVelkorData, *grid, grid->rows() - 1, records.girder(), false, 0, -1, mode);
    }

    // The ring of a neighbour gives the minimum centre distance.
    const GirderRecord &girder = records.girder();
    const SleeveRecord &sleeve = records.sleeve();
    if (girder.SleeveIDs.size() >= 2 && girder.SleeveIDs.contains(sleeve.SleeveID)) {
        const std::optional<SleeveRecord> n = modDummy::PitchNeighbour(*gclsVelkorData, girder, sleeve.SleeveID);
        QComboBox *adjacent = m_window.inputs().combo(QStringLiteral("cboPMinVelkor"));
        const ScopedFlag busy = m_window.hold(shell::WindowFlag::Busy);
        adjacent->setCurrentIndex(
            n ? adjacent->findText(modVelkor::Get_RingMark(n->RingSize, quint8(n->RingNo), n->RingMark)) : -1);
        m_window.cboPMinVelkor_Click();
    }

    {
        const ScopedFlag filling = records.fillingPanels();
        const modDummy::SleeveEvaluation &study = records.study();
        int model = -1;
        for (int k = 0; k < study.count() && model < 0; ++k) {
            if (study.Candidates[k].Mark == records.sleeve().RingMark)
                model = k;
        }
        if (shell::StudyPanelView *panel = m_window.views().study.get())
            panel->SelectModel(model);
        m_window.statusPanel(0)->setText(view.Status);
    }
    gclsVelkorData->Set_DataChanged(modified);
    m_window.ApplyInputLock();
    tools.setRedraw(true);
}

} // namespace beams
