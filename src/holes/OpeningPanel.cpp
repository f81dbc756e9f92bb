/*
 * Handles the opening panel's inputs: the editable diameter list, the switch between computed and
 * hand-given stresses, the ten stress boxes, the joint and diagram flags, and two hidden stress
 * buttons. Each handler reads its control, edits the working opening or beam in the shared
 * records, and lets the records store or announce the change. Handlers that test records.filling()
 * do nothing while the panel is being filled. A typed diameter goes through SnapIndex and
 * SnapHoleDiameter before cboVelkorHole_Click stores it.
 */
#include "holes/OpeningPanel.h"

#include "controls/EditBoxWrapper.h"
#include "controls/FocusOutCall.h"
#include "controls/OutlineGrid.h"
#include "core/ComProc.h"
#include "core/VbMath.h"
#include "evaluation/EvaluationDriver.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace holes {

namespace {

// StressBox_Validate's indexes 0 to 9 follow this order: M then Q for the long-term case, then for
// the two short-term and the two ultimate cases.
const char *const kStressBoxes[] = {"txtMDL", "txtQDL", "txtMDS", "txtQDS", "txtMDS2",
                                    "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};

bool ticked(QWidget *w)
{
    const auto *box = qobject_cast<QCheckBox *>(w);
    return box && box->checkState() == Qt::Checked;
}

} // namespace

int SnapIndex(const QStringList &items, const QString &typed)
{
    // With items "100", "125", "150": "125" gives 1 by the equal match, "130" gives 2 as the first
    // item not smaller, and "200" gives the last, 2.
    if (items.isEmpty())
        return -1;
    if (typed.isEmpty())
        return 0;
    const double d = core::LeadingNumber(typed);
    // An equal item anywhere wins over an earlier item that is merely not smaller.
    for (int i = 0; i < items.size(); ++i) {
        if (core::LeadingNumber(items[i]) == d)
            return i;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (core::LeadingNumber(items[i]) >= d)
            return i;
    }
    return int(items.size()) - 1;
}

OpeningPanel::OpeningPanel(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("OpeningPanel"));
    window.views().opening.set(*this, *this);
    shell::MainInputs &in = window.inputs();
    QComboBox *diameters = in.combo(QStringLiteral("cboVelkorHole"));
    // A diameter may be typed; it becomes one of the list's.
    diameters->setEditable(true);
    // NoInsert keeps typed text out of the list; the text is snapped to an existing item instead.
    diameters->setInsertPolicy(QComboBox::NoInsert);
    connect(diameters, &QComboBox::activated, this, &OpeningPanel::cboVelkorHole_Click);
    // Focus loss and Return both snap a typed text, since activated fires only when the user picks
    // an item.
    diameters->installEventFilter(new controls::FocusOutCall(this, [this] { cboVelkorHole_LostFocus(); }));
    connect(diameters->lineEdit(), &QLineEdit::returnPressed, this, &OpeningPanel::cboVelkorHole_LostFocus);

    connect(qobject_cast<QCheckBox *>(in.control(QStringLiteral("chkSekkei2"))), &QCheckBox::toggled, this,
            &OpeningPanel::chkSekkei2_Click);
    connect(qobject_cast<QCheckBox *>(in.control(QStringLiteral("chkJoint"))), &QCheckBox::toggled, this,
            &OpeningPanel::chkJoint_Click);
    if (auto *figure = window.findChild<QCheckBox *>(QStringLiteral("chkFigView")))
        connect(figure, &QCheckBox::toggled, this, &OpeningPanel::chkFigView_Click);
    for (int i = 0; i < 10; ++i) {
        connect(in.editBox(QString::fromUtf8(kStressBoxes[i])), &cls_fenEditBox::Validate, this,
                [this, i](const QString &text) { StressBox_Validate(i, text); });
    }
    // The stress frame's copy and reset buttons are never shown.
    if (QWidget *frame = window.findChild<QWidget *>(QStringLiteral("fra設計応力"))) {
        // The buttons exist only when the frame is found; QPointer lets later code test them for
        // null.
        m_copy = new QPushButton(QStringLiteral("自動応力コピー"), frame);
        m_copy->setObjectName(QStringLiteral("cmdCopy"));
        m_copy->hide();
        connect(m_copy, &QPushButton::clicked, this, &OpeningPanel::cmdCopy_Click);
        m_reset = new QPushButton(QStringLiteral("応力リセット"), frame);
        m_reset->setObjectName(QStringLiteral("cmdReset"));
        m_reset->hide();
        connect(m_reset, &QPushButton::clicked, this, &OpeningPanel::cmdReset_Click);
    }
}

void OpeningPanel::TakeTypedDiameter(const QString &text)
{
    QComboBox *combo = m_window.inputs().combo(QStringLiteral("cboVelkorHole"));
    // Setting the edit text first makes SnapHoleDiameter treat it as typed text, and
    // SnapHoleDiameter then stores the choice.
    combo->setEditText(text);
    SnapHoleDiameter(combo);
}

void OpeningPanel::cboVelkorHole_Click()
{
    shell::WorkingRecords &records = m_window.records();
    // While the panel is being filled the record is left as it is, but storeSleeve still runs; a
    // new diameter also clears the assigned ring.
    if (!records.filling()) {
        QComboBox *diameters = m_window.inputs().combo(QStringLiteral("cboVelkorHole"));
        const double diameter = zPBComProc::CDblSafe(diameters->currentText());
        records.editSleeve([diameter](SleeveRecord &s) { s.Diameter = diameter; });
        records.clearAssignedRing();
    }
    records.storeSleeve();
}

void OpeningPanel::cboVelkorHole_LostFocus()
{
    QComboBox *combo = m_window.inputs().combo(QStringLiteral("cboVelkorHole"));
    // A text that is no item of the list was typed.
    if (combo->currentIndex() < 0 || combo->currentText() != combo->itemText(combo->currentIndex()))
        SnapHoleDiameter(combo);
}

void OpeningPanel::SnapHoleDiameter(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    const int at = SnapIndex(items, combo->currentText());
    // An empty list leaves an empty text and stores nothing.
    if (at < 0) {
        combo->setEditText(QString());
        return;
    }
    combo->setCurrentIndex(at);
    // The edit text becomes the item's exact text, so a typed "130" shows as "150".
    combo->setEditText(combo->itemText(at));
    cboVelkorHole_Click();
}

void OpeningPanel::chkSekkei2_Click()
{
    shell::WorkingRecords &records = m_window.records();
    if (records.filling() || !gclsVelkorData)
        return;
    // The old flag decides what is written: a change from 1 to 0 or from 0 to 1 goes into the
    // stored opening, while an unchanged flag only edits the working record.
    const quint8 old = records.sleeve().AutoStress;
    const quint8 computed = ticked(m_window.inputs().control(QStringLiteral("chkSekkei2"))) ? 1 : 0;
    records.editSleeve([computed](SleeveRecord &s) { s.AutoStress = computed; });
    const SleeveRecord &s = records.sleeve();
    SleeveRecord stored;
    if (old == 1 && computed == 0 && gclsVelkorData->Get_Sleeve(s.SleeveID, stored)) {
        // Hand-given stresses come into force as they were last typed.
        stored.DesignStress = s.ManualStress;
        stored.AutoStress = 0;
        gclsVelkorData->Edit_Sleeve(stored, nullptr, true);
        records.editSleeve([](SleeveRecord &edited) { edited.DesignStress = edited.ManualStress; });
    } else if (old == 0 && computed == 1 && gclsVelkorData->Get_Sleeve(s.SleeveID, stored)) {
        stored.AutoStress = 1;
        gclsVelkorData->Edit_Sleeve(stored, nullptr, true);
    }
    // Both buttons stay hidden whatever the choice; a QPointer is null for a button never created.
    for (QPushButton *button : {m_copy.data(), m_reset.data()}) {
        if (button)
            button->hide();
    }
    records.announceOpeningEdit();
}

void OpeningPanel::StressBox_Validate(int index, const QString &text)
{
    // Both sets take the value, so switching from computed back to hand-given stresses brings back
    // what was typed here.
    const double value = zPBComProc::CDblSafe(text);
    m_window.records().changeSleeve([index, value](SleeveRecord &s) {
        s.DesignStress[std::size_t(index)] = value;
        s.ManualStress[std::size_t(index)] = value;
    });
}

void OpeningPanel::chkJoint_Click()
{
    shell::WorkingRecords &records = m_window.records();
    if (records.filling() || !gclsVelkorData)
        return;
    const quint8 joint = ticked(m_window.inputs().control(QStringLiteral("chkJoint"))) ? 1 : 0;
    records.changeSleeve([joint](SleeveRecord &s) { s.JointCheck = joint; });
    // The beam considers its joints while one of its openings does.
    if (records.sleeve().JointCheck == 1) {
        records.changeGirder([](GirderRecord &g) { g.JointCheck = 1; }, true);
        return;
    }
    if (records.girder().JointCheck != 1)
        return;
    for (const qint32 id : IdList(records.girder().SleeveIDs)) {
        SleeveRecord other;
        if (gclsVelkorData->Get_Sleeve(id, other) && other.JointCheck == 1)
            return;
    }
    records.changeGirder([](GirderRecord &g) { g.JointCheck = 0; }, true);
}

void OpeningPanel::chkFigView_Click()
{
    const quint8 shown = ticked(m_window.namedChild<QCheckBox>(QStringLiteral("chkFigView"))) ? 1 : 0;
    m_window.records().changeSleeve([shown](SleeveRecord &s) { s.ShowFigOnNG = shown; });
}

void OpeningPanel::cmdCopy_Click()
{
    shell::WorkingRecords &records = m_window.records();
    if (!gclsVelkorData)
        return;
    modDummy::SleeveEvaluation e;
    // The evaluation runs without a trace, and the first candidate whose type equals the assigned
    // ring number supplies the stresses. With no such candidate the record is unchanged but is
    // still stored.
    modDummy::Calc_SleeveAllRing(*gclsVelkorData, modDummy::EvaluationCall{}, records.girder(), records.sleeve(), e);
    for (const SleeveCandidate &c : e.Candidates) {
        if (c.Type != records.sleeve().RingNo)
            continue;
        records.editSleeve([&c](SleeveRecord &s) {
            s.DesignStress = modDummy::DesignStressesOf(c.Result);
            s.ManualStress = s.DesignStress;
        });
        break;
    }
    records.storeSleeve();
}

void OpeningPanel::cmdReset_Click()
{
    m_window.records().changeSleeve([](SleeveRecord &s) {
        s.DesignStress = {};
        s.ManualStress = {};
    });
}

} // namespace holes
