// The main window's panel rules that several commands share: the enabling
// of the computed-stress inputs and of the load criteria, the colours of
// enabled and locked boxes, the eccentricity label and the adjacent ring.
#include "shell/MainWindow.h"

#include "evaluation/PitchNG.h"
#include "evaluation/RangeDisplay.h"
#include "model/MinPitchText.h"
#include "catalog/RingTypes.h"
#include "shell/MainInputs.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// The ten computed-stress boxes that SetAutoStressControls locks or unlocks together.
const char *const kStressBoxes[] = {"txtMDL", "txtQDL", "txtMDS", "txtQDS", "txtMDS2",
                                    "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};

// Changes only the Base role of the control's own palette. With window true it takes the
// application's Base colour, otherwise the application's Button colour.
void setBackground(QWidget *control, bool window)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(window ? QPalette::Base : QPalette::Button));
    control->setPalette(p);
}

// False for a null widget, for a widget that is no QCheckBox and for a partially checked box; only
// Qt::Checked counts.
bool checked(QWidget *w)
{
    const auto *box = qobject_cast<QCheckBox *>(w);
    return box && box->checkState() == Qt::Checked;
}

} // namespace

// The same search as findPanelControl, but a missing name throws std::logic_error, so callers may
// use the result without a null check.
QWidget *frmMain::panelControl(const QString &name) const
{
    if (QWidget *w = findPanelControl(name))
        return w;
    throw std::logic_error("No control \"" + name.toStdString() + "\" in the main window");
}

// Looks first among the inputs MainInputs created, then in the name cache, then across all child
// widgets by object name. Only a hit is cached, so a name not found is searched for again on every
// call, and a cached entry that reads as null falls through to a new search.
QWidget *frmMain::findPanelControl(const QString &name) const
{
    if (QWidget *w = m_inputs ? m_inputs->find(name) : nullptr)
        return w;
    // A search through every widget of the window is kept once it found one.
    const auto known = m_namedControls.constFind(name);
    if (known != m_namedControls.constEnd() && *known)
        return *known;
    QWidget *w = findChild<QWidget *>(name);
    if (w)
        m_namedControls.insert(name, w);
    return w;
}

// Does nothing while no beam list view exists.
void frmMain::ShowCurrentRow(int row)
{
    if (shell::BeamListView *list = m_views.beamList.get())
        list->ShowCurrentRow(row);
}

// Null does nothing. Otherwise m_lock sets the enabled state and the background follows it: Base
// colour when enabled, Button colour when not.
void frmMain::SetEnabledColor(QWidget *control, bool enabled)
{
    if (!control)
        return;
    m_lock->SetEnabled(control, enabled);
    setBackground(control, enabled);
}

// Locks by read-only rather than by disabling, so the box keeps its focus and selectable text;
// editable boxes get the Base colour, locked ones the Button colour.
void frmMain::SetLockedColor(QLineEdit *box, bool editable)
{
    if (!box)
        return;
    box->setReadOnly(!editable);
    setBackground(box, editable);
}

// The value boxes are enabled from their criterion boxes first. When the switch is on,
// SetLoadInputMode runs last, so the load-input choice decides what is visible.
void frmMain::SetAutoStressControls()
{
    // The beam-wide switch stays undecided, so as the program stands the
    // criteria wait for their own handlers and the stress boxes are editable.
    const bool enabled = checked(panelControl(QStringLiteral("chkSekkei")));
    for (const char *name : {"cmd再引当(0)", "cmd再引当(1)", "chktxtYukaKajyu", "chkDirectLambda", "chkDirectDelta",
                             "chkUse4"}) {
        if (QWidget *w = panelControl(QString::fromUtf8(name)))
            w->setEnabled(enabled);
    }
    // txtLw shares chktxtYukaKajyu with txtYukaKajyu. Each value box is enabled only when both the
    // switch and its own criterion are checked.
    const std::pair<const char *, const char *> valueBoxes[] = {
        {"txtYukaKajyu", "chktxtYukaKajyu"},
        {"txtLw", "chktxtYukaKajyu"},
        {"txtDirectLambda", "chkDirectLambda"},
        {"txtDirectDelta", "chkDirectDelta"},
    };
    for (const auto &[box, criterion] : valueBoxes) {
        if (QWidget *w = panelControl(QString::fromUtf8(box)))
            w->setEnabled(enabled && checked(panelControl(QString::fromUtf8(criterion))));
    }
    if (QWidget *w = panelControl(QStringLiteral("lbl設計条件(0)")))
        w->setEnabled(enabled);
    // The caption's unit follows the box in this layout; the words stay.
    if (auto *label = qobject_cast<QLabel *>(panelControl(QStringLiteral("lblHolePos"))))
        label->setText(QStringLiteral("孔位置寸法 Lh mm"));
    if (QWidget *load = panelControl(QStringLiteral("txtToubunDummy"))) {
        QPalette p = load->palette();
        p.setColor(QPalette::Text, enabled ? QColor(Qt::black) : QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        load->setPalette(p);
    }
    // The study panel's pair, once it is there.
    for (const char *name : {"lbl仮型式", "txt仮型式"}) {
        if (QWidget *w = findPanelControl(QString::fromUtf8(name)))
            w->setVisible(enabled);
    }
    // The stress boxes follow the switch inverted: a checked chkSekkei makes them read-only, an
    // unchecked one editable.
    for (const char *name : kStressBoxes)
        SetLockedColor(qobject_cast<QLineEdit *>(panelControl(QString::fromUtf8(name))), !enabled);
    if (enabled)
        SetLoadInputMode();
}

void frmMain::SetLoadInputMode()
{
    // A checked chk等分布荷重 hides the four value boxes, shows their <name>Dummy counterparts and
    // disables the four criterion boxes; unchecked does the reverse.
    const bool direct = checked(panelControl(QStringLiteral("chk等分布荷重")));
    for (const char *name : {"txtYukaKajyu", "txtLw", "txtDirectDelta", "txtDirectLambda"}) {
        const QString box = QString::fromUtf8(name);
        if (QWidget *w = panelControl(box))
            w->setVisible(!direct);
        if (QWidget *w = panelControl(box + QStringLiteral("Dummy")))
            w->setVisible(direct);
    }
    for (const char *name : {"chktxtYukaKajyu", "chkDirectLambda", "chkDirectDelta", "chkUse4"}) {
        if (QWidget *w = panelControl(QString::fromUtf8(name)))
            w->setEnabled(!direct);
    }
    const GirderRecord &g = m_records.girder();
    QWidget *use4 = panelControl(QStringLiteral("chkUse4"));
    // panelControl throws instead of returning null, so use4Dummy is always a widget here. In
    // direct mode it is shown only for Kind 0 with SupportCode 1 or 3; for other beams it keeps
    // the visibility it had.
    QWidget *use4Dummy = panelControl(QStringLiteral("chkUse4Dummy"));
    if (!direct)
        use4Dummy->hide();
    else if (g.Kind == 0 && (g.SupportCode == 1 || g.SupportCode == 3))
        use4Dummy->show();
    // The Mp criterion applies to frame girders not pinned at both ends.
    if (m_records.sleeve().AutoStress == 1 && g.UseDirectW == 0 && (g.Kind != 0 || g.SupportCode == 2)) {
        // This comes after the branch above and wins over it: chkUse4 is disabled through m_lock
        // and its counterpart shown even when direct is false.
        m_lock->SetEnabled(use4, false);
        use4Dummy->show();
    }
    // txtToubun swaps the other way round from the value boxes: the real box shows in direct mode
    // and its counterpart otherwise.
    if (QWidget *w = panelControl(QStringLiteral("txtToubun")))
        w->setVisible(direct);
    if (QWidget *w = panelControl(QStringLiteral("txtToubunDummy")))
        w->setVisible(!direct);
}

// Outside the position range, or for a Kind other than 0, the centre section is used. For Kind 0
// inside the range, with EndMemberStart 0, EndMemberEnd 1, lo 6000 and a 800: lh 5000 gives 5200 >
// 5000, so the centre section; lh 5500 gives the end section.
void frmMain::ShowEccentricity()
{
    const GirderRecord &g = m_records.girder();
    const SleeveRecord &s = m_records.sleeve();
    const double lh = s.Position;
    const double lo = g.Span;
    const double a = modDummy::FinishJointDistance(g);
    // The section at the opening: an end section only inside an end zone of
    // a frame girder.
    const SectionRecord *section = &g.SectionCentre;
    if (modDummy::Chk_SleevePosRange(g, s) && g.Kind == 0) {
        if (g.EndMemberStart == 1 && lh <= g.JointDistStart)
            section = &g.SectionStart;
        else if (a > 0 && g.EndMemberEnd == 1)
            section = lo - a > lh ? &g.SectionCentre : &g.SectionEnd;
        else if (a != 0)
            section = lo - a > lh ? &g.SectionCentre : &g.SectionStart;
    }
    // The value is the unsigned distance from the section's mid-height to s.Height: H 600 and
    // Height 250 give 50, written through FormatRound3.
    if (auto *label = qobject_cast<QLabel *>(panelControl(QStringLiteral("lbl偏心量"))))
        label->setText(QStringLiteral("偏心量e=") + modMain::FormatRound3(std::abs(section->H / 2 - s.Height))
                       + QStringLiteral("mm"));
}

void frmMain::cboPMinVelkor_Click()
{
    // The adjacent model is always cboPMinVelkor's text. In study mode 1 the model comes from the
    // current sleeve record after ShowSleeveStudy; otherwise it comes from cboVelkor's text.
    const QString adjacent = m_inputs->combo(QStringLiteral("cboPMinVelkor"))->currentText();
    QString model;
    if (m_state.StudyMode == 1) {
        ShowSleeveStudy(false, false, false);
        const SleeveRecord &s = m_records.sleeve();
        model = modVelkor::Get_RingMark(s.RingSize, s.RingNo, s.RingMark);
    } else {
        model = m_inputs->combo(QStringLiteral("cboVelkor"))->currentText();
    }
    // Without txtPMin nothing is written; when it exists, the same text is also set as its
    // tooltip.
    if (auto *box = qobject_cast<QLineEdit *>(findPanelControl(QStringLiteral("txtPMin")))) {
        const QString text = modMain::Get_MinPitchText(model, adjacent, m_records.girder().Structure);
        box->setText(text);
        box->setToolTip(text);
    }
}

// Only indexes 0 to 2 name a panel; any other index gives nullptr.
QLabel *frmMain::statusPanel(int index) const
{
    return index >= 0 && index < 3 ? m_panels[index] : nullptr;
}
