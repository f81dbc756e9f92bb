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
    if (items.isEmpty())
        return -1;
    if (typed.isEmpty())
        return 0;
    const double d = core::LeadingNumber(typed);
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
    shell::MainInputs &in = window.inputs();
    QComboBox *diameters = in.combo(QStringLiteral("cboVelkorHole"));
    // A diameter may be typed; it becomes one of the list's.
    diameters->setEditable(true);
    diameters->setInsertPolicy(QComboBox::NoInsert);
    connect(diameters, &QComboBox::activated, this, &OpeningPanel::cboVelkorHole_Click);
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
    frmMain::ListHooks hooks = window.listHooks();
    hooks.typedDiameter = [this](const QString &text) {
        QComboBox *combo = m_window.inputs().combo(QStringLiteral("cboVelkorHole"));
        combo->setEditText(text);
        SnapHoleDiameter(combo);
    };
    window.setListHooks(hooks);
    // The stress frame's copy and reset buttons are never shown.
    if (QWidget *frame = window.findChild<QWidget *>(QStringLiteral("fra設計応力"))) {
        auto *copy = new QPushButton(QStringLiteral("自動応力コピー"), frame);
        copy->setObjectName(QStringLiteral("cmdCopy"));
        copy->hide();
        connect(copy, &QPushButton::clicked, this, &OpeningPanel::cmdCopy_Click);
        auto *reset = new QPushButton(QStringLiteral("応力リセット"), frame);
        reset->setObjectName(QStringLiteral("cmdReset"));
        reset->hide();
        connect(reset, &QPushButton::clicked, this, &OpeningPanel::cmdReset_Click);
    }
}

void OpeningPanel::cboVelkorHole_Click()
{
    MainWindowState &s = m_window.state();
    if (!s.Filling) {
        s.Sleeve.Diameter = zPBComProc::CDblSafe(m_window.inputs().combo(QStringLiteral("cboVelkorHole"))->currentText());
        m_window.ClearAssignedRing();
    }
    m_window.OnSleeveChanged();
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
    if (at < 0) {
        combo->setEditText(QString());
        return;
    }
    combo->setCurrentIndex(at);
    combo->setEditText(combo->itemText(at));
    cboVelkorHole_Click();
}

void OpeningPanel::chkSekkei2_Click()
{
    MainWindowState &s = m_window.state();
    if (s.Filling || !gclsVelkorData)
        return;
    const quint8 old = s.Sleeve.AutoStress;
    s.Sleeve.AutoStress = ticked(m_window.inputs().control(QStringLiteral("chkSekkei2"))) ? 1 : 0;
    SleeveRecord stored;
    if (old == 1 && s.Sleeve.AutoStress == 0 && gclsVelkorData->Get_Sleeve(s.Sleeve.SleeveID, stored)) {
        // Hand-given stresses come into force as they were last typed.
        stored.DesignStress = s.Sleeve.ManualStress;
        stored.AutoStress = 0;
        gclsVelkorData->Edit_Sleeve(stored, nullptr, true);
        s.Sleeve.DesignStress = s.Sleeve.ManualStress;
    } else if (old == 0 && s.Sleeve.AutoStress == 1 && gclsVelkorData->Get_Sleeve(s.Sleeve.SleeveID, stored)) {
        stored.AutoStress = 1;
        gclsVelkorData->Edit_Sleeve(stored, nullptr, true);
    }
    for (const char *name : {"cmdCopy", "cmdReset"}) {
        if (QWidget *w = m_window.namedChild<QWidget>(QString::fromUtf8(name)))
            w->hide();
    }
    if (s.StudyMode == 1)
        m_window.ShowSleeveStudy(false, false, true);
    else if (m_window.listHooks().showZoneStudy)
        m_window.listHooks().showZoneStudy();
    if (m_window.girderList()->row() >= 1 && !s.Filling && m_window.listHooks().rewriteBeamRows)
        m_window.listHooks().rewriteBeamRows();
}

void OpeningPanel::StressBox_Validate(int index, const QString &text)
{
    SleeveRecord &s = m_window.state().Sleeve;
    const double value = zPBComProc::CDblSafe(text);
    s.DesignStress[std::size_t(index)] = value;
    s.ManualStress[std::size_t(index)] = value;
    m_window.OnSleeveChanged();
}

void OpeningPanel::chkJoint_Click()
{
    MainWindowState &s = m_window.state();
    if (s.Filling || !gclsVelkorData)
        return;
    s.Sleeve.JointCheck = ticked(m_window.inputs().control(QStringLiteral("chkJoint"))) ? 1 : 0;
    m_window.OnSleeveChanged();
    // The beam considers its joints while one of its openings does.
    if (s.Sleeve.JointCheck == 1) {
        s.Girder.JointCheck = 1;
        m_window.OnGirderChanged(true);
        return;
    }
    if (s.Girder.JointCheck != 1)
        return;
    for (const qint32 id : IdList(s.Girder.SleeveIDs)) {
        SleeveRecord other;
        if (gclsVelkorData->Get_Sleeve(id, other) && other.JointCheck == 1)
            return;
    }
    s.Girder.JointCheck = 0;
    m_window.OnGirderChanged(true);
}

void OpeningPanel::chkFigView_Click()
{
    MainWindowState &s = m_window.state();
    s.Sleeve.ShowFigOnNG = ticked(m_window.namedChild<QCheckBox>(QStringLiteral("chkFigView"))) ? 1 : 0;
    m_window.OnSleeveChanged();
}

void OpeningPanel::cmdCopy_Click()
{
    MainWindowState &s = m_window.state();
    if (!gclsVelkorData)
        return;
    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(*gclsVelkorData, modDummy::EvaluationCall{}, s.Girder, s.Sleeve, e);
    for (const SleeveCandidate &c : e.Candidates) {
        if (c.Type != s.Sleeve.RingNo)
            continue;
        s.Sleeve.DesignStress = modDummy::DesignStressesOf(c.Result);
        s.Sleeve.ManualStress = s.Sleeve.DesignStress;
        break;
    }
    m_window.OnSleeveChanged();
}

void OpeningPanel::cmdReset_Click()
{
    SleeveRecord &s = m_window.state().Sleeve;
    s.DesignStress = {};
    s.ManualStress = {};
    m_window.OnSleeveChanged();
}

} // namespace holes
