#include "beams/BeamPanel.h"

#include "controls/EditBoxWrapper.h"
#include "controls/Twips.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"
#include "state/ModMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace beams {

namespace {

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

quint8 flagOf(const QCheckBox *box)
{
    return box && box->checkState() == Qt::Checked ? 1 : 0;
}

// The guide figure's size in the window's design.
constexpr double kGuideWidth = 5930;
constexpr double kGuideHeight = 2650;

} // namespace

BeamPanel::BeamPanel(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("BeamPanel"));
    connect(combo("cboGirType"), &QComboBox::currentIndexChanged, this, &BeamPanel::cboGirType_Click);
    connect(combo("cboSupport"), &QComboBox::currentIndexChanged, this, &BeamPanel::cboSupport_Click);
    connect(check("chk端部"), &QCheckBox::toggled, this, &BeamPanel::chk端部_Click);
    connect(check("chk右端部継手距離"), &QCheckBox::toggled, this, &BeamPanel::chk右端部継手距離_Click);
    connect(check("chk端部部材"), &QCheckBox::toggled, this, &BeamPanel::chk端部部材_Click);
    connect(check("chk右端部部材"), &QCheckBox::toggled, this, &BeamPanel::chk右端部部材_Click);
    connect(check("chk等分布荷重"), &QCheckBox::toggled, this, &BeamPanel::chk等分布荷重_Click);
    connect(check("chkVQZJoint"), &QCheckBox::toggled, this, &BeamPanel::chkVQZJoint_Click);
    connectFlag("chkTepar_L", &GirderRecord::TaperStart);
    connectFlag("chkTerpar_R", &GirderRecord::TaperEnd);
    connectFlag("chktxtYukaKajyu", &GirderRecord::UseFloorLoadW, {u("txtYukaKajyu"), u("txtLw")});
    connectFlag("chkDirectLambda", &GirderRecord::UseCapacityW, {u("txtDirectLambda")});
    connectFlag("chkDirectDelta", &GirderRecord::UseDeflectionW, {u("txtDirectDelta")});
    connectFlag("chkUse4", &GirderRecord::UseMpLimit);

    shell::MainInputs &in = window.inputs();
    connect(in.editBox(u("txtName")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtName_Validate);
    connect(in.editBox(u("txtTori")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtTori_Validate);
    connect(in.editBox(u("txtSpan")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtSpan_Validate);
    connect(in.editBox(u("txtJointDisLF")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtJointDisLF_Validate);
    connect(in.editBox(u("txtJointDisRG")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtJointDisRG_Validate);
    connect(in.editBox(u("txtYukaKajyu")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtYukaKajyu_Validate);
    connect(in.editBox(u("txtLw")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtLw_Validate);
    connect(in.editBox(u("txtDirectLambda")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtDirectLambda_Validate);
    connect(in.editBox(u("txtDirectDelta")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtDirectDelta_Validate);
    connect(in.editBox(u("txtToubun")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtToubun_Validate);

    // The panel starts as its boxes say.
    applyEndVisibility();
    ShowGuidePicture();
}

QCheckBox *BeamPanel::check(const char *name) const
{
    return qobject_cast<QCheckBox *>(m_window.panelControl(u(name)));
}

QComboBox *BeamPanel::combo(const char *name) const
{
    return qobject_cast<QComboBox *>(m_window.panelControl(u(name)));
}

QLineEdit *BeamPanel::box(const char *name) const
{
    return qobject_cast<QLineEdit *>(m_window.panelControl(u(name)));
}

bool BeamPanel::filling() const
{
    return m_window.state().Filling;
}

void BeamPanel::setShown(const char *name, bool shown)
{
    QWidget *control = m_window.panelControl(u(name));
    if (!control)
        return;
    control->setVisible(shown);
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            label->setVisible(shown);
    }
}

void BeamPanel::applyEndVisibility()
{
    // The end conditions belong to a 大梁 alone.
    const bool frame = combo("cboGirType")->currentIndex() == 0;
    setShown("chk端部", frame);
    const bool ends = frame && flagOf(check("chk端部")) == 1;
    for (const char *name : {"txtJointDisLF", "chk右端部継手距離", "chkVQZJoint", "chk端部部材"})
        setShown(name, ends);
    setShown("txtJointDisRG", ends && flagOf(check("chk右端部継手距離")) == 1);
    const bool start = ends && flagOf(check("chk端部部材")) == 1;
    for (const char *name : {"cboSeriesLF", "cboSizeLF", "cmdBHLF", "cboZaiLF_F", "cboZaiLF_W", "txtRCHariseiLF",
                             "lblZaiLFF_F", "lblZaiLFF_W", "chkTepar_L", "chk右端部部材"})
        setShown(name, start);
    const bool finish = start && flagOf(check("chk右端部部材")) == 1;
    for (const char *name : {"cboSeriesRG", "cboSizeRG", "cmdBHRG", "cboZaiRG_F", "cboZaiRG_W", "txtRCHariseiRG",
                             "lblZaiRGF_F", "lblZaiRGF_W", "chkTerpar_R"})
        setShown(name, finish);
    // On the guide figure: the joint distance.
    for (const char *name : {"lblMinMax(5)", "txtLtLabel"}) {
        if (QWidget *w = m_window.panelControl(u(name)))
            w->setVisible(ends);
    }
}

void BeamPanel::ShowGuidePicture()
{
    const GuidePicture picture = ChooseGuidePicture(m_window.state().Girder);
    QLabel *guide = m_window.guideFigure();
    // Drawn again only when another picture is called for.
    if (picture == m_picture && !guide->pixmap().isNull())
        return;
    m_picture = picture;
    QPixmap pixmap(controls::toPixels(kGuideWidth, kGuideHeight));
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(guide->font());
        controls::PainterSurface surface(painter, kGuideWidth, kGuideHeight);
        DrawGuidePicture(surface, m_picture);
    }
    guide->setPixmap(pixmap);
    guide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    guide->setProperty("picture", GuidePictureName(m_picture));
}

void BeamPanel::SetEndMemberFrame()
{
    applyEndVisibility();
    const MainWindowState &s = m_window.state();
    if (s.Sleeve.AutoStress != 1 || s.Girder.UseDirectW != 0)
        return;
    const bool usable = combo("cboGirType")->currentIndex() == 0 && s.Girder.SupportCode != 2;
    m_window.inputLock().SetEnabled(check("chkUse4"), usable);
    if (QWidget *dummy = m_window.panelControl(QStringLiteral("chkUse4Dummy")))
        dummy->setVisible(!usable);
}

void BeamPanel::SetDefaultLoadWidth(GirderRecord &g)
{
    const double width = g.Kind == 1 ? 3000 : (g.Kind == 2 ? g.Span : g.Span * 0.5);
    g.TributaryWidth = zPBCADProc::RoundEx(width, 0, 0);
    box("txtFutanHaba")->setText(modMain::FormatRound3(g.TributaryWidth));
}

void BeamPanel::cboGirType_Click()
{
    GirderRecord &g = m_window.state().Girder;
    const int index = combo("cboGirType")->currentIndex();
    g.Kind = index == 1 || index == 2 ? quint8(index) : 0;
    if (index == 1)
        g.HasEnds = 0;
    if (!filling() && index >= 0 && index <= 2) {
        if (index == 1) {
            g.LoadWidth = 3000;
            g.DeflectionRatio = 300;
        } else {
            g.LoadWidth = g.Span;
            g.DeflectionRatio = index == 2 ? 250 : 300;
        }
        box("txtLw")->setText(core::NumberText(g.LoadWidth));
        box("txtDirectDelta")->setText(core::NumberText(g.DeflectionRatio));
        if (index == 0 && g.SupportCode != 2) {
            g.UseMpLimit = 1;
            check("chkUse4")->setChecked(true);
        }
    }
    // A cantilever has no support to choose.
    const bool cantilever = index == 2;
    QComboBox *support = combo("cboSupport");
    for (QLabel *label : support->parentWidget()->findChildren<QLabel *>()) {
        if (label->buddy() == support)
            m_window.inputLock().SetEnabled(label, !cantilever);
    }
    m_window.SetEnabledColor(support, !cantilever);
    if (cantilever)
        support->setCurrentIndex(0);
    cboSupport_Click();
    ShowGuidePicture();
    SetEndMemberFrame();
    if (!filling())
        SetDefaultLoadWidth(g);
    m_window.OnGirderChanged(true);
}

void BeamPanel::cboSupport_Click()
{
    if (filling())
        return;
    GirderRecord &g = m_window.state().Girder;
    const int index = combo("cboSupport")->currentIndex();
    if (g.Kind == 2) {
        g.SupportCode = 4;
        g.OnePin = 0;
    } else if (index == 0 || index == 1) {
        g.SupportCode = quint8(index + 1);
        g.OnePin = 0;
    } else {
        g.SupportCode = 3;
        g.OnePin = 1;
    }
    ShowGuidePicture();
    SetEndMemberFrame();
    m_window.OnGirderChanged(true);
}

void BeamPanel::chk端部_Click()
{
    MainWindowState &s = m_window.state();
    GirderRecord &g = s.Girder;
    const bool on = flagOf(check("chk端部")) == 1;
    g.HasEnds = on ? 1 : 0;
    if (!filling())
        g.JointCheck = g.HasEnds;
    QCheckBox *beamJoint = check("chkVQZJoint");
    QCheckBox *openingJoint = check("chkJoint");
    for (const qint32 id : IdList(g.SleeveIDs)) {
        if (s.StudyMode == 2) {
            if (!filling())
                g.JointCheck = g.HasEnds;
            beamJoint->setChecked(on);
        } else if (!filling() && gclsVelkorData) {
            SleeveRecord opening;
            if (!gclsVelkorData->Get_Sleeve(id, opening))
                continue;
            opening.JointCheck = g.HasEnds;
            gclsVelkorData->Edit_Sleeve(opening, nullptr, true);
            beamJoint->setChecked(on);
            if (opening.SleeveID == s.Sleeve.SleeveID) {
                s.Sleeve = opening;
                openingJoint->setChecked(opening.JointCheck == 1);
            }
        }
    }
    applyEndVisibility();
    // The allowed positions take a line per part of the beam.
    if (auto *lhMin = qobject_cast<QPlainTextEdit *>(m_window.panelControl(QStringLiteral("txtLhMin")))) {
        const int lines = on ? 3 : 1;
        lhMin->setFixedHeight(lhMin->fontMetrics().lineSpacing() * lines + 2 * lhMin->frameWidth() + 8);
    }
    ShowGuidePicture();
    if (on) {
        chk右端部継手距離_Click();
        chk端部部材_Click();
        chk右端部部材_Click();
    }
    m_window.inputLock().SetEnabled(openingJoint, on);
    m_window.OnGirderChanged(true);
}

void BeamPanel::chk右端部継手距離_Click()
{
    const bool own = flagOf(check("chk右端部継手距離")) == 1;
    m_window.state().Girder.JointDistEndOwn = own ? 1 : 0;
    applyEndVisibility();
    if (auto *label = qobject_cast<QLabel *>(m_window.panelControl(QStringLiteral("lbl継手距離"))))
        label->setText(own ? QStringLiteral("左端部継手距離") : QStringLiteral("端部継手距離 Lt"));
    m_window.OnGirderChanged(true);
}

void BeamPanel::chk端部部材_Click()
{
    m_window.state().Girder.EndMemberStart = flagOf(check("chk端部部材"));
    applyEndVisibility();
    m_window.OnGirderChanged(true);
}

void BeamPanel::chk右端部部材_Click()
{
    m_window.state().Girder.EndMemberEnd = flagOf(check("chk右端部部材"));
    applyEndVisibility();
    m_window.OnGirderChanged(true);
}

void BeamPanel::chk等分布荷重_Click()
{
    GirderRecord &g = m_window.state().Girder;
    g.UseDirectW = flagOf(check("chk等分布荷重"));
    if (!filling() && g.UseDirectW == 1)
        box("txtToubun")->setText(modMain::FormatRound3(g.DirectW));
    m_window.SetLoadInputMode();
    m_window.OnGirderChanged(true);
}

void BeamPanel::chkVQZJoint_Click()
{
    if (filling())
        return;
    m_window.state().Girder.JointCheck = flagOf(check("chkVQZJoint"));
    m_window.OnGirderChanged(true);
}

void BeamPanel::connectFlag(const char *name, quint8 GirderRecord::*field, QStringList valueBoxes)
{
    QCheckBox *flag = check(name);
    connect(flag, &QCheckBox::toggled, this, [this, flag, field, valueBoxes] {
        m_window.state().Girder.*field = flagOf(flag);
        for (const QString &value : valueBoxes) {
            if (QWidget *w = m_window.panelControl(value))
                w->setEnabled(flagOf(flag) == 1);
        }
        m_window.OnGirderChanged(true);
    });
}

void BeamPanel::mobjEditBox_txtName_Validate(const QString &text)
{
    m_window.state().Girder.GirderMark = text;
    m_window.OnGirderChanged(false);
}

void BeamPanel::mobjEditBox_txtTori_Validate(const QString &text)
{
    m_window.state().Girder.GridLines = text;
    m_window.OnGirderChanged(false);
}

void BeamPanel::mobjEditBox_txtSpan_Validate(const QString &text)
{
    GirderRecord &g = m_window.state().Girder;
    const double value = zPBComProc::CDblSafe(text);
    if (value == g.Span)
        return;
    if (QLabel *label = qobject_cast<QLabel *>(m_window.panelControl(QStringLiteral("txtSpanLabel")))) {
        label->setText(box("txtSpan")->text());
        label->adjustSize();
    }
    g.Span = value;
    // The load width of criterion 1 follows the span, but for a 小梁.
    if (g.Kind != 1) {
        g.LoadWidth = value;
        box("txtLw")->setText(core::NumberText(value));
    }
    SetDefaultLoadWidth(g);
    m_window.OnGirderChanged(true);
}

void BeamPanel::mobjEditBox_txtJointDisLF_Validate(const QString &text)
{
    if (QLabel *label = qobject_cast<QLabel *>(m_window.panelControl(QStringLiteral("txtLtLabel")))) {
        label->setText(box("txtJointDisLF")->text());
        label->adjustSize();
    }
    m_window.state().Girder.JointDistStart = zPBComProc::CDblSafe(text);
    m_window.OnGirderChanged(true);
}

void BeamPanel::mobjEditBox_txtJointDisRG_Validate(const QString &text)
{
    m_window.state().Girder.JointDistEnd = zPBComProc::CDblSafe(text);
    m_window.OnGirderChanged(true);
}

void BeamPanel::storeNumber(double &field, const QString &text, bool loadWidth)
{
    const double value = zPBComProc::CDblSafe(text);
    if (value == field)
        return;
    field = value;
    if (loadWidth)
        SetDefaultLoadWidth(m_window.state().Girder);
    m_window.OnGirderChanged(true);
}

void BeamPanel::mobjEditBox_txtYukaKajyu_Validate(const QString &text)
{
    storeNumber(m_window.state().Girder.FloorLoad, text, false);
}

void BeamPanel::mobjEditBox_txtLw_Validate(const QString &text)
{
    storeNumber(m_window.state().Girder.LoadWidth, text, true);
}

void BeamPanel::mobjEditBox_txtDirectLambda_Validate(const QString &text)
{
    storeNumber(m_window.state().Girder.CapacityPct, text, true);
}

void BeamPanel::mobjEditBox_txtDirectDelta_Validate(const QString &text)
{
    storeNumber(m_window.state().Girder.DeflectionRatio, text, true);
}

void BeamPanel::mobjEditBox_txtToubun_Validate(const QString &text)
{
    storeNumber(m_window.state().Girder.DirectW, text, false);
}

} // namespace beams
