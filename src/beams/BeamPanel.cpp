/*
 * Links the beam input panel of the main window to the working copy of the current beam. Each
 * combo, check box and edit-box handler writes one or more girder fields through the window's
 * records, then stores the beam with storeGirder or changeGirder. The end-condition inputs are
 * shown in a cascade that starts at the beam-type combo and runs through chk端部, chk端部部材 and
 * chk右端部部材, and applyEndVisibility recomputes it after each of them changes. While the window is
 * loading a beam, handlers that test filling() set only what the controls stand for and leave
 * derived values alone, such as the load widths, the deflection ratio and the joint check. The
 * guide figure is drawn again only when the chosen picture changes.
 */
#include "beams/BeamPanel.h"

#include "controls/EditBoxWrapper.h"
#include "controls/Twips.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/Text.h"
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

using core::q;

// A null box, or any state other than Checked (partially checked included), gives 0, so callers
// compare the result with 1.
quint8 flagOf(const QCheckBox *box)
{
    return box && box->checkState() == Qt::Checked ? 1 : 0;
}

// The guide figure's size in the window's design.
constexpr double kGuideWidth = 5930;
constexpr double kGuideHeight = 2650;

} // namespace

// The panel is parented to the window, so it lives as long as the window does. All signals are
// connected before the first visibility pass and guide drawing; neither of those changes a box's
// state, so no handler runs during construction.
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
    // The simple flag boxes go through connectFlag rather than named handlers; the list given with
    // a box names the value boxes it enables, so ticking chktxtYukaKajyu enables both the
    // floor-load box and the load-width box.
    connectFlag("chkTepar_L", &GirderRecord::TaperStart);
    connectFlag("chkTerpar_R", &GirderRecord::TaperEnd);
    connectFlag("chktxtYukaKajyu", &GirderRecord::UseFloorLoadW, {q("txtYukaKajyu"), q("txtLw")});
    connectFlag("chkDirectLambda", &GirderRecord::UseCapacityW, {q("txtDirectLambda")});
    connectFlag("chkDirectDelta", &GirderRecord::UseDeflectionW, {q("txtDirectDelta")});
    connectFlag("chkUse4", &GirderRecord::UseMpLimit);

    shell::MainInputs &in = window.inputs();
    // Each edit wrapper reports through its Validate signal with the text, and each handler puts
    // that text into one girder field.
    connect(in.editBox(q("txtName")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtName_Validate);
    connect(in.editBox(q("txtTori")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtTori_Validate);
    connect(in.editBox(q("txtSpan")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtSpan_Validate);
    connect(in.editBox(q("txtJointDisLF")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtJointDisLF_Validate);
    connect(in.editBox(q("txtJointDisRG")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtJointDisRG_Validate);
    connect(in.editBox(q("txtYukaKajyu")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtYukaKajyu_Validate);
    connect(in.editBox(q("txtLw")), &cls_fenEditBox::Validate, this, &BeamPanel::mobjEditBox_txtLw_Validate);
    connect(in.editBox(q("txtDirectLambda")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtDirectLambda_Validate);
    connect(in.editBox(q("txtDirectDelta")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtDirectDelta_Validate);
    connect(in.editBox(q("txtToubun")), &cls_fenEditBox::Validate, this,
            &BeamPanel::mobjEditBox_txtToubun_Validate);

    // The panel starts as its boxes say.
    applyEndVisibility();
    ShowGuidePicture();
}

QCheckBox *BeamPanel::check(const char *name) const
{
    // qobject_cast gives null when the named control is missing or has another type;
    // applyEndVisibility and the handlers use the result without a check, so each name passed must
    // name a control of the matching type.
    return qobject_cast<QCheckBox *>(m_window.panelControl(q(name)));
}

QComboBox *BeamPanel::combo(const char *name) const
{
    return qobject_cast<QComboBox *>(m_window.panelControl(q(name)));
}

QLineEdit *BeamPanel::box(const char *name) const
{
    return qobject_cast<QLineEdit *>(m_window.panelControl(q(name)));
}

bool BeamPanel::filling() const
{
    return m_window.records().filling();
}

// A missing control is skipped. A caption is found as a label in the same parent whose buddy is
// the control, so a caption in another parent, or one without a buddy, keeps its visibility.
void BeamPanel::setShown(const char *name, bool shown)
{
    QWidget *control = m_window.panelControl(q(name));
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
    // Each level needs every level above it. With cboGirType at index 1, frame is false, so chk端部
    // and all end inputs hide even if their boxes are checked. At index 0 with chk端部 checked and
    // chk端部部材 unchecked, the joint inputs show and both end-member groups hide.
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
        // These guide labels are looked up directly and skipped if absent, without the caption
        // pass of setShown.
        if (QWidget *w = m_window.panelControl(q(name)))
            w->setVisible(ends);
    }
}

void BeamPanel::ShowGuidePicture()
{
    // The picture is chosen from the working girder. If it matches the last picture and the label
    // already holds a pixmap, nothing is drawn. Otherwise a white pixmap at the design size,
    // converted to pixels, is painted through a surface that scales design units, and the
    // picture's name is stored on the label as a property.
    const GuidePicture picture = ChooseGuidePicture(m_window.records().girder());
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
    // The end inputs are always refreshed. The chkUse4 enable state changes only when the current
    // opening has AutoStress 1 and the girder has UseDirectW 0; otherwise it is left as it was. In
    // that case chkUse4 is usable for cboGirType index 0 with a SupportCode other than 2, and the
    // dummy control shows in its place when it is not usable.
    applyEndVisibility();
    const shell::WorkingRecords &records = m_window.records();
    if (records.sleeve().AutoStress != 1 || records.girder().UseDirectW != 0)
        return;
    const bool usable = combo("cboGirType")->currentIndex() == 0 && records.girder().SupportCode != 2;
    m_window.inputLock().SetEnabled(check("chkUse4"), usable);
    if (QWidget *dummy = m_window.panelControl(QStringLiteral("chkUse4Dummy")))
        dummy->setVisible(!usable);
}

void BeamPanel::SetDefaultLoadWidth(GirderRecord &g)
{
    // Kind 1 takes 3000, kind 2 the full span and any other kind half the span; for example kind 0
    // with span 7250 gives 3625. Writing txtFutanHaba means that even a call inside a record edit
    // changes the panel.
    const double width = g.Kind == 1 ? 3000 : (g.Kind == 2 ? g.Span : g.Span * 0.5);
    g.TributaryWidth = zPBCADProc::RoundEx(width, 0, 0);
    box("txtFutanHaba")->setText(modMain::FormatRound3(g.TributaryWidth));
}

void BeamPanel::cboGirType_Click()
{
    shell::WorkingRecords &records = m_window.records();
    const int index = combo("cboGirType")->currentIndex();
    records.editGirder([index](GirderRecord &g) {
        // Indexes 1 and 2 become the kind as they are. Index 0, and any other value including -1
        // from an empty combo, gives kind 0. Index 1 also clears HasEnds.
        g.Kind = index == 1 || index == 2 ? quint8(index) : 0;
        if (index == 1)
            g.HasEnds = 0;
    });
    // Outside filling, the type sets LoadWidth and DeflectionRatio: index 1 gives 3000 and 300,
    // index 2 the span and 250, index 0 the span and 300. At index 0 with a SupportCode other than
    // 2, UseMpLimit is set, and checking an unchecked chkUse4 also fires its connectFlag handler.
    if (!filling() && index >= 0 && index <= 2) {
        records.editGirder([index](GirderRecord &g) {
            if (index == 1) {
                g.LoadWidth = 3000;
                g.DeflectionRatio = 300;
            } else {
                g.LoadWidth = g.Span;
                g.DeflectionRatio = index == 2 ? 250 : 300;
            }
        });
        box("txtLw")->setText(core::NumberText(records.girder().LoadWidth));
        box("txtDirectDelta")->setText(core::NumberText(records.girder().DeflectionRatio));
        if (index == 0 && records.girder().SupportCode != 2) {
            records.editGirder([](GirderRecord &g) { g.UseMpLimit = 1; });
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
        records.editGirder([this](GirderRecord &g) { SetDefaultLoadWidth(g); });
    records.storeGirder(true);
}

void BeamPanel::cboSupport_Click()
{
    if (filling())
        return;
    // Kind 2 always gets SupportCode 4 whatever the index shows. Indexes 0 and 1 give codes 1 and
    // 2, and any other index, -1 included, gives code 3 with OnePin set. While filling, nothing
    // here runs, so the record keeps the code it was loaded with.
    const int index = combo("cboSupport")->currentIndex();
    m_window.records().editGirder([index](GirderRecord &g) {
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
    });
    ShowGuidePicture();
    SetEndMemberFrame();
    m_window.records().storeGirder(true);
}

void BeamPanel::chk端部_Click()
{
    shell::WorkingRecords &records = m_window.records();
    const bool on = flagOf(check("chk端部")) == 1;
    // HasEnds follows the box even while filling, but JointCheck follows it only outside filling.
    records.editGirder([this, on](GirderRecord &g) {
        g.HasEnds = on ? 1 : 0;
        if (!filling())
            g.JointCheck = g.HasEnds;
    });
    QCheckBox *beamJoint = check("chkVQZJoint");
    QCheckBox *openingJoint = check("chkJoint");
    // In StudyMode 2 the beam's own JointCheck follows HasEnds. Otherwise each opening of the beam
    // is read, given the beam's HasEnds as JointCheck and written back; openings that cannot be
    // read are skipped. When the current opening is among them, its working copy and chkJoint are
    // refreshed too. A beam with no openings leaves chkVQZJoint as it was.
    for (const qint32 id : IdList(records.girder().SleeveIDs)) {
        if (m_window.state().StudyMode == 2) {
            if (!filling())
                records.editGirder([](GirderRecord &g) { g.JointCheck = g.HasEnds; });
            beamJoint->setChecked(on);
        } else if (!filling() && gclsVelkorData) {
            SleeveRecord opening;
            if (!gclsVelkorData->Get_Sleeve(id, opening))
                continue;
            opening.JointCheck = records.girder().HasEnds;
            gclsVelkorData->Edit_Sleeve(opening, nullptr, true);
            beamJoint->setChecked(on);
            if (opening.SleeveID == records.sleeve().SleeveID) {
                records.setSleeve(opening);
                openingJoint->setChecked(opening.JointCheck == 1);
            }
        }
    }
    applyEndVisibility();
    // The allowed positions take a line per part of the beam.
    if (auto *lhMin = qobject_cast<QPlainTextEdit *>(m_window.findPanelControl(QStringLiteral("txtLhMin")))) {
        // The height is one line, or three when 端部 is on, plus the frame on both sides and an
        // 8-pixel margin; for example a line spacing of 16 and a frame of 1 give 3*16+2+8 = 58.
        const int lines = on ? 3 : 1;
        lhMin->setFixedHeight(lhMin->fontMetrics().lineSpacing() * lines + 2 * lhMin->frameWidth() + 8);
    }
    ShowGuidePicture();
    // Turning 端部 on replays the three dependent handlers, so the girder takes the current states
    // of boxes that were hidden. Turning it off leaves their fields as they were.
    if (on) {
        chk右端部継手距離_Click();
        chk端部部材_Click();
        chk右端部部材_Click();
    }
    m_window.inputLock().SetEnabled(openingJoint, on);
    records.storeGirder(true);
}

void BeamPanel::chk右端部継手距離_Click()
{
    const bool own = flagOf(check("chk右端部継手距離")) == 1;
    m_window.records().editGirder([own](GirderRecord &g) { g.JointDistEndOwn = own ? 1 : 0; });
    applyEndVisibility();
    // The caption of lbl継手距離 switches between its two texts with the flag.
    if (auto *label = qobject_cast<QLabel *>(m_window.panelControl(QStringLiteral("lbl継手距離"))))
        label->setText(own ? QStringLiteral("左端部継手距離") : QStringLiteral("端部継手距離 Lt"));
    m_window.records().storeGirder(true);
}

void BeamPanel::chk端部部材_Click()
{
    const quint8 flag = flagOf(check("chk端部部材"));
    m_window.records().editGirder([flag](GirderRecord &g) { g.EndMemberStart = flag; });
    applyEndVisibility();
    m_window.records().storeGirder(true);
}

void BeamPanel::chk右端部部材_Click()
{
    const quint8 flag = flagOf(check("chk右端部部材"));
    m_window.records().editGirder([flag](GirderRecord &g) { g.EndMemberEnd = flag; });
    applyEndVisibility();
    m_window.records().storeGirder(true);
}

void BeamPanel::chk等分布荷重_Click()
{
    shell::WorkingRecords &records = m_window.records();
    const quint8 flag = flagOf(check("chk等分布荷重"));
    records.editGirder([flag](GirderRecord &g) { g.UseDirectW = flag; });
    if (!filling() && flag == 1)
        box("txtToubun")->setText(modMain::FormatRound3(records.girder().DirectW));
    m_window.SetLoadInputMode();
    records.storeGirder(true);
}

void BeamPanel::chkVQZJoint_Click()
{
    // Ignored while filling, so loading a beam never writes the joint check back from the box.
    if (filling())
        return;
    const quint8 flag = flagOf(check("chkVQZJoint"));
    m_window.records().changeGirder([flag](GirderRecord &g) { g.JointCheck = flag; }, true);
}

void BeamPanel::connectFlag(const char *name, quint8 GirderRecord::*field, QStringList valueBoxes)
{
    QCheckBox *flag = check(name);
    // The box and member pointers are captured by value, so each box writes only its own field.
    // The value boxes are looked up by name on each toggle and enabled only when the flag is 1.
    // This handler does not test filling, so a toggle made during loading also stores the girder.
    connect(flag, &QCheckBox::toggled, this, [this, flag, field, valueBoxes] {
        const quint8 value = flagOf(flag);
        m_window.records().editGirder([field, value](GirderRecord &g) { g.*field = value; });
        for (const QString &box : valueBoxes)
            m_window.panelControl(box)->setEnabled(value == 1);
        m_window.records().storeGirder(true);
    });
}

void BeamPanel::mobjEditBox_txtName_Validate(const QString &text)
{
    m_window.records().changeGirder([&text](GirderRecord &g) { g.GirderMark = text; }, false);
}

void BeamPanel::mobjEditBox_txtTori_Validate(const QString &text)
{
    m_window.records().changeGirder([&text](GirderRecord &g) { g.GridLines = text; }, false);
}

void BeamPanel::mobjEditBox_txtSpan_Validate(const QString &text)
{
    shell::WorkingRecords &records = m_window.records();
    const double value = zPBComProc::CDblSafe(text);
    // An unchanged span returns at once, so retyping the same number neither relabels the guide
    // nor resets the widths. For example, kind 0 and span 6000 give LoadWidth 6000 and
    // TributaryWidth 3000.
    if (value == records.girder().Span)
        return;
    if (QLabel *label = qobject_cast<QLabel *>(m_window.panelControl(QStringLiteral("txtSpanLabel")))) {
        label->setText(box("txtSpan")->text());
        label->adjustSize();
    }
    records.editGirder([value](GirderRecord &g) {
        g.Span = value;
        // The load width of criterion 1 follows the span, but for a 小梁.
        if (g.Kind != 1)
            g.LoadWidth = value;
    });
    if (records.girder().Kind != 1)
        box("txtLw")->setText(core::NumberText(value));
    // The tributary width is derived inside the change that stores the beam, so the stored record
    // already holds it.
    records.changeGirder([this](GirderRecord &g) { SetDefaultLoadWidth(g); }, true);
}

void BeamPanel::mobjEditBox_txtJointDisLF_Validate(const QString &text)
{
    // The guide label copies the box text as typed, while the girder gets the number parsed from
    // the same text; unlike the span, an unchanged value is stored again.
    if (QLabel *label = qobject_cast<QLabel *>(m_window.panelControl(QStringLiteral("txtLtLabel")))) {
        label->setText(box("txtJointDisLF")->text());
        label->adjustSize();
    }
    m_window.records().changeGirder([&text](GirderRecord &g) { g.JointDistStart = zPBComProc::CDblSafe(text); },
                                    true);
}

void BeamPanel::mobjEditBox_txtJointDisRG_Validate(const QString &text)
{
    m_window.records().changeGirder([&text](GirderRecord &g) { g.JointDistEnd = zPBComProc::CDblSafe(text); }, true);
}

void BeamPanel::storeNumber(double GirderRecord::*field, const QString &text, bool loadWidth)
{
    // Values are compared by exact double equality. For example, txtLw at 4500 when LoadWidth is
    // 4500 returns at once; 5000 stores 5000 and, because loadWidth is true, recomputes
    // TributaryWidth from the kind and span, not from the typed width.
    const double value = zPBComProc::CDblSafe(text);
    if (value == m_window.records().girder().*field)
        return;
    m_window.records().changeGirder(
        [&](GirderRecord &g) {
            g.*field = value;
            if (loadWidth)
                SetDefaultLoadWidth(g);
        },
        true);
}

void BeamPanel::mobjEditBox_txtYukaKajyu_Validate(const QString &text)
{
    storeNumber(&GirderRecord::FloorLoad, text, false);
}

void BeamPanel::mobjEditBox_txtLw_Validate(const QString &text)
{
    storeNumber(&GirderRecord::LoadWidth, text, true);
}

void BeamPanel::mobjEditBox_txtDirectLambda_Validate(const QString &text)
{
    storeNumber(&GirderRecord::CapacityPct, text, true);
}

void BeamPanel::mobjEditBox_txtDirectDelta_Validate(const QString &text)
{
    storeNumber(&GirderRecord::DeflectionRatio, text, true);
}

void BeamPanel::mobjEditBox_txtToubun_Validate(const QString &text)
{
    storeNumber(&GirderRecord::DirectW, text, false);
}

} // namespace beams
