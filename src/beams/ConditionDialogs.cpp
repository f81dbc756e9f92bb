/*
 * Builds four dialogs around a floor's design conditions and the command object that opens them
 * from the main window. dlg設計条件 reads floor record 1 in Form_Load, fills its widgets through
 * showInputs, runs modally in pmtd_CallMain, and on OK hands readInputs to
 * beams::ApplyConditionInputs, storing the floor only when that accepts it; a hidden service group
 * appears on request or by Ctrl+F3. dlgGirderSetting is a read-only view of one beam's effective
 * settings, dlgInput_Jiku edits the axial-force switches and value against three squash loads, and
 * dlgKataPinModeSelect maps a two-item choice onto modes 25 and 26. ConditionCommands wires menu
 * commands and panel buttons to these dialogs and restudies the project after an accepted change.
 */
#include "beams/ConditionDialogs.h"

#include "controls/EditBoxWrapper.h"
#include "controls/OutlineGrid.h"
#include "controls/WindowUtilities.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "engine/Material.h"
#include "evaluation/BatchReselect.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"
#include "shell/ToolRegistry.h"
#include "state/Globals.h"
#include "state/ModMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using core::q;

// The inputs SetInputEnabled switches with the input lock: the pitch and largest-hole entries; the
// service switches, zone values and OK button are not among them.
const char *const kLockedInputs[] = {"txtVQ_Pitch_1", "txtVQ_Pitch_2", "txtVQ_Pitch_3", "cboPitchSRC",
                                     "txtVQ_PitchSRC", "txtHole_Input_U_1", "txtHole_Input_D_1",
                                     "txtHole_Input_Value_1", "txtHole_Input_U_2", "txtHole_Input_D_2",
                                     "txtHole_Input_Value_2"};

} // namespace

// Widgets that are looked up later by name are registered through keep, so control(name) finds
// them; the zone captions and remark boxes are not registered and are reached by findChild or
// m_remarks instead.
dlg設計条件::dlg設計条件(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg設計条件"));
    setWindowTitle(QStringLiteral("設計条件"));
    controls::FixDialogSize(*this);
    auto *layout = new QVBoxLayout(this);
    const auto keep = [this](QWidget *w, const char *name) {
        w->setObjectName(q(name));
        m_controls.insert(w->objectName(), w);
        return w;
    };
    // The width fits the text "000000.00" plus a 12 px margin, so each box holds about nine
    // characters whatever the font.
    const auto edit = [&](QWidget *parent, const char *name) {
        auto *e = new QLineEdit(parent);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000.00")) + 12);
        keep(e, name);
        return e;
    };

    auto *pitch = new QGroupBox(QStringLiteral("連続孔ピッチ P≧"), this);
    auto *pl = new QGridLayout(pitch);
    pl->addWidget(new QLabel(QStringLiteral("S造"), pitch), 0, 0);
    // S-structure pitch terms occupy rows 0 to 2 as a ratio to hole diameter d, a ratio to depth D
    // and a fixed mm value; the loop leaves row at 3 for the SRC row.
    const std::tuple<const char *, const char *, const char *> sTerms[] = {
        {"txtVQ_Pitch_1", "d", "孔径比"}, {"txtVQ_Pitch_2", "D", "はり成比"}, {"txtVQ_Pitch_3", "mm", "数値指定"}};
    int row = 0;
    for (const auto &[name, unit, meaning] : sTerms) {
        pl->addWidget(edit(pitch, name), row, 1);
        pl->addWidget(new QLabel(q(unit), pitch), row, 2);
        pl->addWidget(new QLabel(q(meaning), pitch), row, 3);
        ++row;
    }
    pl->addWidget(new QLabel(QStringLiteral("SRC造"), pitch), row, 0);
    m_pitchSRC = new QComboBox(pitch);
    // Index 0 is the fixed 3.0d rule and index 1 lets the user type the ratio; the
    // currentIndexChanged handler, readInputs and SetInputEnabled all treat index 1 as the given
    // value.
    m_pitchSRC->addItems({QStringLiteral("3.0d"), QStringLiteral("任意")});
    keep(m_pitchSRC, "cboPitchSRC");
    pl->addWidget(m_pitchSRC, row, 1);
    pl->addWidget(edit(pitch, "txtVQ_PitchSRC"), row, 2);
    auto *srcUnit = new QLabel(QStringLiteral("d  SRC造"), pitch);
    keep(srcUnit, "lblVQ_PitchSRC");
    pl->addWidget(srcUnit, row, 3);
    layout->addWidget(pitch);

    auto *holes = new QGroupBox(QStringLiteral("最大孔径"), this);
    auto *hl = new QGridLayout(holes);
    hl->addWidget(new QLabel(QStringLiteral("S造"), holes), 0, 0);
    // Row 1 holds the main girder and row 2 the sub beam, each as U / D ratio followed by a
    // diameter limit.
    for (int k = 1; k <= 2; ++k) {
        hl->addWidget(new QLabel(k == 1 ? QStringLiteral("大梁") : QStringLiteral("小梁"), holes), k, 0);
        hl->addWidget(edit(holes, k == 1 ? "txtHole_Input_U_1" : "txtHole_Input_U_2"), k, 1);
        hl->addWidget(new QLabel(QStringLiteral("/"), holes), k, 2);
        hl->addWidget(edit(holes, k == 1 ? "txtHole_Input_D_1" : "txtHole_Input_D_2"), k, 3);
        hl->addWidget(new QLabel(QStringLiteral("d/D孔径比"), holes), k, 4);
        hl->addWidget(edit(holes, k == 1 ? "txtHole_Input_Value_1" : "txtHole_Input_Value_2"), k, 5);
        hl->addWidget(new QLabel(QStringLiteral("φ以下"), holes), k, 6);
    }
    // The SRC limits are fixed text spanning six columns, with no inputs behind them.
    hl->addWidget(new QLabel(QStringLiteral("SRC造"), holes), 3, 0);
    hl->addWidget(new QLabel(QStringLiteral("鉄骨梁成×0.7 かつ RC梁成×0.4"), holes), 3, 1, 1, 6);
    hl->addWidget(new QLabel(QStringLiteral("(塑性化領域ではRC梁成×0.28)"), holes), 4, 1, 1, 6);
    layout->addWidget(holes);

    // The service view's switches, factors, types and remarks.
    auto *service = new QGroupBox(this);
    auto *sl = new QGridLayout(service);
    // Each switch spans two grid columns, so column 0 carries the left-hand switches and column 2
    // the ring-type switches beside them.
    const auto serviceCheck = [&](const char *name, const char *text, int r, int c) {
        auto *b = new QCheckBox(q(text), service);
        keep(b, name);
        sl->addWidget(b, r, c, 1, 2);
        return b;
    };
    serviceCheck("chkウェブ幅厚比考慮", "塑性化領域内のFC,FD使用不可", 0, 0);
    serviceCheck("chkはり成を考慮", "はり成を考慮する", 1, 0);
    serviceCheck("chk塑性化領域", "塑性化領域を考慮する", 2, 0);
    serviceCheck("chkSoValue", "塑性化領域", 3, 0);
    auto *zone = new QHBoxLayout;
    const std::pair<const char *, const char *> zoneTerms[] = {
        {"txtSoValue_1", "Dかつ"}, {"txtSoValue_2", "Loかつ"}, {"txtSoValue_3", "の大きいもの"}};
    for (const auto &[name, text] : zoneTerms) {
        zone->addWidget(edit(service, name));
        auto *l = new QLabel(q(text), service);
        // These captions are named "lbl" plus the box name so that the chkSoValue handler can find
        // each one with findChild.
        l->setObjectName(QStringLiteral("lbl") + q(name));
        zone->addWidget(l);
    }
    sl->addLayout(zone, 4, 0, 1, 4);
    serviceCheck("chkSyuukyokuOuryoku", "終局応力を考慮する", 5, 0);
    const std::pair<const char *, const char *> factors[] = {
        {"txtSendannOuryokuWari", "せん断応力の割増"}, {"txtAlphaF", "終局応力の割増"}, {"txtZeta", "検定比指定"}};
    // The three factors take rows 6 to 8, leaving row at 9 for chkNGNoDisp; after that the remarks
    // land on row 10, the caption on 11 and the free text on 12.
    row = 6;
    for (const auto &[name, text] : factors) {
        auto *caption = new QLabel(q(text), service);
        // "txtZeta" is captioned by "lblZeta".
        caption->setObjectName(QStringLiteral("lbl") + q(name).mid(3));
        sl->addWidget(caption, row, 0);
        sl->addWidget(edit(service, name), row, 1);
        ++row;
    }
    serviceCheck("chkNGNoDisp", "NG番号記載", row++, 0);
    // The ring-type switches fill rows 0 to 3 of column 2, and the re-selection button sits on row
    // 5 beside the ultimate-stress switch.
    serviceCheck("chkUseTypeS", "Sタイプの適用", 0, 2);
    serviceCheck("chkUseTypeB", "Bタイプの適用", 1, 2);
    serviceCheck("chkUseTypeRS", "R+Sタイプの適用", 2, 2);
    serviceCheck("chkUseTypeBS", "B+Sタイプの適用", 3, 2);
    auto *run = new QPushButton(QStringLiteral("一括再引当て"), service);
    keep(run, "cmdVelkorRun");
    sl->addWidget(run, 5, 2, 1, 2);
    // The remark boxes in two columns, so that the view fits a screen.
    auto *remarks = new QGridLayout;
    for (int i = 1; i <= 11; ++i) {
        auto *b = new QCheckBox(service);
        b->setObjectName(QStringLiteral("chkTeikei_Other(%1)").arg(i));
        m_remarks << b;
        // Boxes 1 to 6 fill rows 0 to 5 of column 0 and boxes 7 to 11 rows 0 to 4 of column 1; for
        // i = 8 that is row 1, column 1. m_remarks keeps them in order, so index i matches
        // in.Remarks at index i.
        remarks->addWidget(b, (i - 1) % 6, (i - 1) / 6);
    }
    sl->addLayout(remarks, row++, 0, 1, 4);
    sl->addWidget(new QLabel(QStringLiteral("フリー入力"), service), row++, 0);
    m_free = new QPlainTextEdit(service);
    // Four text lines plus a 12 px margin of height.
    m_free->setFixedHeight(m_free->fontMetrics().lineSpacing() * 4 + 12);
    keep(m_free, "txtFreeInput");
    sl->addWidget(m_free, row, 0, 1, 4);
    layout->addWidget(service);
    // Form_Load hides every widget in m_serviceOnly and EnterServiceView shows them again.
    m_serviceOnly << service;

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    keep(ok, "cmdOK");
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    keep(cancel, "cmdCancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(run, &QPushButton::clicked, this, [this] { cmdVelkorRun_Click(); });
    // The SRC ratio box is enabled only for the given choice and only while the input lock is off;
    // its unit label follows the choice alone.
    connect(m_pitchSRC, &QComboBox::currentIndexChanged, this, [this](int index) {
        zPBCtlProc::SetCtlEnabled(control(QStringLiteral("txtVQ_PitchSRC")), index == 1 && !m_inputLock);
        control(QStringLiteral("lblVQ_PitchSRC"))->setEnabled(index == 1);
    });
    // Connected before the emit below so that the initial false reaches this handler and disables
    // the three boxes and their captions.
    connect(check("chkSoValue"), &QCheckBox::toggled, this, [this](bool on) {
        for (const char *name : {"txtSoValue_1", "txtSoValue_2", "txtSoValue_3"}) {
            control(q(name))->setEnabled(on);
            findChild<QLabel *>(QStringLiteral("lbl") + q(name))->setEnabled(on);
        }
    });
    // The plastic-zone values start disabled, as their box unticked says.
    emit check("chkSoValue")->toggled(false);

    // Owned by the dialog; the SRC ratio box is set to take a number with decimals or stay empty.
    auto *srcBox = new cls_fenEditBox(this);
    srcBox->setPrpTextBox(box("txtVQ_PitchSRC"));
    srcBox->setPrpNumeric(true);
    srcBox->setPrpMinorityOK(true);
    srcBox->setPrpNullStringOK(true);
    // Each listed control is handed to m_crInput in this order; the event filter passes every key
    // press to its KeyDown.
    for (const char *name : {"txtVQ_Pitch_1", "txtVQ_Pitch_2", "txtVQ_Pitch_3", "cboPitchSRC", "txtVQ_PitchSRC",
                             "txtHole_Input_U_1", "txtHole_Input_D_1", "txtHole_Input_Value_1", "txtHole_Input_U_2",
                             "txtHole_Input_D_2", "txtHole_Input_Value_2", "chkウェブ幅厚比考慮", "chkはり成を考慮",
                             "chk塑性化領域", "chkSoValue", "txtSoValue_1", "txtSoValue_2", "txtSoValue_3", "cmdOK"})
        m_crInput.SetControlBox(control(q(name)), 0);
    // Only children that already exist get the filter, so this must follow the creation of every
    // widget above.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

dlg設計条件::~dlg設計条件() = default;

// Returns null when the name is not registered or is not a line edit; callers dereference it
// directly, so names must match the constructor's.
QLineEdit *dlg設計条件::box(const char *name) const
{
    return qobject_cast<QLineEdit *>(control(q(name)));
}

QCheckBox *dlg設計条件::check(const char *name) const
{
    return qobject_cast<QCheckBox *>(control(q(name)));
}

// Fills every widget from in; nothing is read back until readInputs.
void dlg設計条件::showInputs(const beams::ConditionInputs &in)
{
    box("txtVQ_Pitch_1")->setText(in.PitchRatioS);
    box("txtVQ_Pitch_2")->setText(in.PitchDepthRatioS);
    box("txtVQ_Pitch_3")->setText(in.PitchValueS);
    m_pitchSRC->setCurrentIndex(in.PitchSRCGiven ? 1 : 0);
    // setCurrentIndex emits nothing when the index does not change, so the signal is raised by
    // hand to bring the SRC box's enabled state in line.
    emit m_pitchSRC->currentIndexChanged(m_pitchSRC->currentIndex());
    box("txtVQ_PitchSRC")->setText(in.PitchRatioSRC);
    box("txtHole_Input_U_1")->setText(in.MainU);
    box("txtHole_Input_D_1")->setText(in.MainD);
    box("txtHole_Input_Value_1")->setText(in.MainDia);
    box("txtHole_Input_U_2")->setText(in.SubU);
    box("txtHole_Input_D_2")->setText(in.SubD);
    box("txtHole_Input_Value_2")->setText(in.SubDia);
    check("chkウェブ幅厚比考慮")->setChecked(in.WebWTRatio);
    check("chkはり成を考慮")->setChecked(in.Depth);
    check("chk塑性化領域")->setChecked(in.PlasticZone);
    check("chkSoValue")->setChecked(in.PlasticZoneGiven);
    box("txtSoValue_1")->setText(in.PlasticZone_D);
    box("txtSoValue_2")->setText(in.PlasticZone_L0);
    box("txtSoValue_3")->setText(in.PlasticZoneValue);
    check("chkSyuukyokuOuryoku")->setChecked(in.Ultimate);
    box("txtSendannOuryokuWari")->setText(in.ShearFactor);
    box("txtAlphaF")->setText(in.UltimateFactor);
    box("txtZeta")->setText(in.CheckRatio);
    check("chkNGNoDisp")->setChecked(in.NGNoDisp);
    check("chkUseTypeS")->setChecked(in.UseTypeS);
    check("chkUseTypeB")->setChecked(in.UseTypeB);
    check("chkUseTypeRS")->setChecked(in.UseTypeRS);
    check("chkUseTypeBS")->setChecked(in.UseTypeBS);
    // Remarks are shown only for a list of the known length.
    const QVector<StdRemark> &remarks = m_floor.Remarks.StdRemarks;
    // With nine standard remarks, boxes 0 to 8 get their texts and ticks and boxes 9 and 10 are
    // hidden; with six or fewer, all eleven stay hidden. Remarks.value(i) yields false past the
    // end of in.Remarks.
    const bool shown = remarks.size() >= 7;
    for (int i = 0; i < m_remarks.size(); ++i) {
        const bool has = shown && i < remarks.size();
        m_remarks[i]->setVisible(has);
        if (has) {
            m_remarks[i]->setText(remarks[i].Text);
            m_remarks[i]->setChecked(in.Remarks.value(i));
        }
    }
    // The stored text uses CRLF line breaks; the edit works with LF, and readInputs turns them
    // back into CRLF.
    m_free->setPlainText(QString(in.FreeText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Mirrors showInputs field by field; all eleven remark ticks are appended, hidden boxes included.
beams::ConditionInputs dlg設計条件::readInputs() const
{
    beams::ConditionInputs in;
    in.PitchRatioS = box("txtVQ_Pitch_1")->text();
    in.PitchDepthRatioS = box("txtVQ_Pitch_2")->text();
    in.PitchValueS = box("txtVQ_Pitch_3")->text();
    in.PitchSRCGiven = m_pitchSRC->currentIndex() == 1;
    in.PitchRatioSRC = box("txtVQ_PitchSRC")->text();
    in.MainU = box("txtHole_Input_U_1")->text();
    in.MainD = box("txtHole_Input_D_1")->text();
    in.MainDia = box("txtHole_Input_Value_1")->text();
    in.SubU = box("txtHole_Input_U_2")->text();
    in.SubD = box("txtHole_Input_D_2")->text();
    in.SubDia = box("txtHole_Input_Value_2")->text();
    in.WebWTRatio = check("chkウェブ幅厚比考慮")->isChecked();
    in.Depth = check("chkはり成を考慮")->isChecked();
    in.PlasticZone = check("chk塑性化領域")->isChecked();
    in.PlasticZoneGiven = check("chkSoValue")->isChecked();
    in.PlasticZone_D = box("txtSoValue_1")->text();
    in.PlasticZone_L0 = box("txtSoValue_2")->text();
    in.PlasticZoneValue = box("txtSoValue_3")->text();
    in.Ultimate = check("chkSyuukyokuOuryoku")->isChecked();
    in.ShearFactor = box("txtSendannOuryokuWari")->text();
    in.UltimateFactor = box("txtAlphaF")->text();
    in.CheckRatio = box("txtZeta")->text();
    in.NGNoDisp = check("chkNGNoDisp")->isChecked();
    in.UseTypeS = check("chkUseTypeS")->isChecked();
    in.UseTypeB = check("chkUseTypeB")->isChecked();
    in.UseTypeRS = check("chkUseTypeRS")->isChecked();
    in.UseTypeBS = check("chkUseTypeBS")->isChecked();
    for (QCheckBox *b : m_remarks)
        in.Remarks << b->isChecked();
    in.FreeText = m_free->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return in;
}

// Restores the saved position, reads floor 1 into m_floor before showInputs uses its remark list,
// then hides the service group unless serviceMode asks for it and sizes the dialog to what remains
// visible.
void dlg設計条件::Form_Load(bool serviceMode)
{
    WidgetForm placed(this, 3);
    zKVForm::LoadFormPos(placed, QStringLiteral("Velkor3.ini"), objectName(), 0, 0, -1, -1);
    gclsVelkorData->Get_Floor(1, m_floor, true);
    showInputs(beams::LoadConditionInputs(m_floor));
    for (QWidget *w : std::as_const(m_serviceOnly))
        w->hide();
    if (serviceMode)
        EnterServiceView();
    adjustSize();
}

// The loop enables txtVQ_PitchSRC along with the others, so the last line sets it again, on only
// when the given choice is selected.
void dlg設計条件::SetInputEnabled(bool enabled)
{
    for (const char *name : kLockedInputs)
        control(q(name))->setEnabled(enabled);
    control(QStringLiteral("txtVQ_PitchSRC"))->setEnabled(enabled && m_pitchSRC->currentIndex() == 1);
}

// Lifts the input lock first, so the service view always has its inputs enabled, then shows the
// service group; the ring-type switches are visible only in type 3 or type 4 mode.
void dlg設計条件::EnterServiceView()
{
    if (m_inputLock) {
        m_inputLock = false;
        SetInputEnabled(true);
    }
    m_service = true;
    for (QWidget *w : std::as_const(m_serviceOnly))
        w->show();
    // The ring types belong to the editions that offer them.
    for (const char *name : {"chkUseTypeB", "chkUseTypeS", "chkUseTypeRS", "chkUseTypeBS"})
        control(q(name))->setVisible(gblnType3Mode || gblnType4Mode);
    adjustSize();
    // The grown view stays on its screen.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // With an available area from 0 to 1919 and a width of 800, x is kept between 0 and 1119;
        // std::max keeps the upper bound at least the lower one when the dialog is wider than the
        // screen.
        move(std::clamp(x(), area.left(), std::max(area.left(), area.right() - width())),
             std::clamp(y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
}

// Starts from result 2 so that any close other than an accepted OK reports it; cmdOK_Click sets 1
// before closing.
int dlg設計条件::pmtd_CallMain()
{
    m_result = 2;
    SetInputEnabled(!m_inputLock);
    exec();
    return m_result;
}

// Validation runs with the current select mode and one-pin mode. On rejection the message is
// shown, focus moves to the control the outcome names and the dialog stays open; only an accepted
// outcome is stored.
void dlg設計条件::cmdOK_Click()
{
    const beams::ConditionsOutcome out =
        beams::ApplyConditionInputs(m_floor, readInputs(), qint16(gintVelkorSelectMode), qint16(gintKataPinMode));
    if (!out.Accepted) {
        modMain::MsgError(out.Message);
        zPBCtlProc::SetFocusSafe(control(out.Focus));
        return;
    }
    beams::StoreConditions(*gclsVelkorData, out.Floor);
    m_result = 1;
    // close() sends the close event, so closeEvent saves the position before exec returns.
    close();
}

// Runs only when MsgYesNoInt returns 6 and a velkorRun callback has been set; ConditionCommands
// sets it to the main window's VelkorRun.
void dlg設計条件::cmdVelkorRun_Click()
{
    if (modMain::MsgYesNoInt(QStringLiteral("この階のすべてのベルコールを再引き当てしますか？")) == 6 && velkorRun)
        velkorRun(this);
}

bool dlg設計条件::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift and Alt are masked in, so Ctrl+F3 alone matches and Ctrl+Shift+F3 does not; the
        // press then continues to the check below.
        if (key->key() == Qt::Key_F3 && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                                            == Qt::ControlModifier)
            EnterServiceView();
        // Return or Enter is swallowed only when KeyDown returns true, and never in the free text,
        // where it still starts a new line.
        if (watched != m_free && m_crInput.KeyDown(key->key(), key->modifiers())
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Saves the position whenever a close event arrives, as cmdOK_Click's close() produces.
void dlg設計条件::closeEvent(QCloseEvent *event)
{
    WidgetForm placed(this, 3);
    zKVForm::SaveFormPos(placed, QStringLiteral("Velkor3.ini"), objectName());
    QDialog::closeEvent(event);
}

// --- the per-beam view ---------------------------------------------------------

dlgGirderSetting::dlgGirderSetting(QWidget *parent) : QDialog(parent)
{
    // A read-only view: every switch and value box is disabled and only OK is active. Switches
    // fill columns 0 to 1 and value rows fill columns 2 to 3, counted separately from row 0.
    setObjectName(QStringLiteral("dlgGirderSetting"));
    setWindowTitle(QStringLiteral("設計条件の梁毎設定"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    const std::pair<const char *, const char *> checks[] = {
        {"chkCalcMode", "長期応力を考慮する"},        {"chkWebWTRatio", "塑性化領域内のFC,FD使用不可"},
        {"chkHariseiChk", "はり成を考慮する"},        {"chkFutanArea", "負担面積を1/2にする"},
        {"chk塑性化領域", "塑性化領域を考慮する"},    {"chkSoValue", "塑性化領域"},
        {"chkSyuukyokuOuryoku", "終局応力を考慮する"}, {"chkNGNoDisp", "NG番号記載"},
        {"chkUseTypeB", "Bタイプの適用"},              {"chkUseTypeS", "Sタイプの適用"},
        {"chkUseTypeRS", "R+Sタイプの適用"},          {"chk_NoSleeve", "最小孔径"},
    };
    int row = 0;
    for (const auto &[name, text] : checks) {
        auto *b = new QCheckBox(q(text), this);
        b->setObjectName(q(name));
        b->setEnabled(false);
        grid->addWidget(b, row++, 0, 1, 2);
    }
    const std::pair<const char *, const char *> values[] = {
        {"txtKajyuu", "床荷重入力 N/㎡"},         {"txtDraft_Figure(7)", "最大孔径 大梁 孔径比"},
        {"txtDraft_Figure(8)", "/"},              {"txtDraft_Figure(17)", "孔径 φ以下"},
        {"txtDraft_Figure(13)", "最大孔径 小梁 孔径比"}, {"txtDraft_Figure(14)", "/"},
        {"txtDraft_Figure(18)", "孔径 φ以下"},   {"txtDraft_Figure(20)", "隣接する孔の最小ピッチ P d"},
        {"txtDraft_Figure(15)", "D"},             {"txtDraft_Figure(16)", "mm"},
        {"txtDraft_Figure(21)", "Dかつ"},         {"txtDraft_Figure(22)", "Loかつ"},
        {"txtDraft_Figure(23)", "の大きいもの"},  {"txtDraft_Figure(12)", "せん断応力の割増"},
        {"txtDraft_Figure(19)", "終局応力の割増"}, {"txtDraft_Figure(30)", "検定比指定"},
        {"txtDraft_Figure(24)", "最小孔径 大梁 孔径比"}, {"txtDraft_Figure(25)", "/"},
        {"txtDraft_Figure(26)", "孔径 φ以下は無補強"}, {"txtDraft_Figure(27)", "最小孔径 小梁 孔径比"},
        {"txtDraft_Figure(28)", "/"},             {"txtDraft_Figure(29)", "孔径 φ以下は無補強"},
    };
    row = 0;
    for (const auto &[name, text] : values) {
        grid->addWidget(new QLabel(q(text), this), row, 2);
        auto *e = new QLineEdit(this);
        e->setObjectName(q(name));
        e->setEnabled(false);
        grid->addWidget(e, row++, 3);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    grid->addWidget(ok, row, 3, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// findChild returns null when no child has that name.
QCheckBox *dlgGirderSetting::checkBox(const QString &name) const
{
    return findChild<QCheckBox *>(name);
}

QLineEdit *dlgGirderSetting::valueBox(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

// Reads m_floor and m_girder, so SetFloor and SetGirder must come first. Plain values go through
// core::NumberText, while the three factors are rounded by RoundCy to two places and printed with
// two decimals, so 1 shows as "1.00".
void dlgGirderSetting::Form_Load()
{
    const FloorRecord &f = m_floor;
    const GirderRecord &g = m_girder;
    const GirderOverrides &o = g.Overrides;
    const auto set = [this](const char *name, bool on) { checkBox(q(name))->setChecked(on); };
    const auto text = [this](const char *name, const QString &t) { valueBox(q(name))->setText(t); };
    const auto plain = [](double v) { return core::NumberText(v); };
    const auto factor = [](double v) { return QString::number(zPBComProc::RoundCy(v, 2, 0), 'f', 2); };
    set("chkCalcMode", true);
    text("txtKajyuu", plain(g.FloorLoad));
    text("txtDraft_Figure(7)", plain(f.MaxHoleMainU));
    text("txtDraft_Figure(8)", plain(f.MaxHoleMainD));
    text("txtDraft_Figure(17)", plain(f.MaxHoleMainDia));
    text("txtDraft_Figure(13)", plain(f.MaxHoleSubU));
    text("txtDraft_Figure(14)", plain(f.MaxHoleSubD));
    text("txtDraft_Figure(18)", plain(f.MaxHoleSubDia));
    set("chk_NoSleeve", f.NoRingCheck != 0);
    text("txtDraft_Figure(24)", plain(f.NoRingMainU));
    text("txtDraft_Figure(25)", plain(f.NoRingMainD));
    text("txtDraft_Figure(26)", plain(f.NoRingMainDia));
    text("txtDraft_Figure(27)", plain(f.NoRingSubU));
    text("txtDraft_Figure(28)", plain(f.NoRingSubD));
    text("txtDraft_Figure(29)", plain(f.NoRingSubDia));
    set("chkWebWTRatio", f.WebWTRatioCheck == 1);
    set("chkHariseiChk", f.DepthCheck == 1);
    text("txtDraft_Figure(20)", plain(f.PitchRatioS));
    text("txtDraft_Figure(15)", plain(f.PitchDepthRatioS));
    text("txtDraft_Figure(16)", plain(f.PitchValueS));
    set("chkFutanArea", f.HalfTributary == 0);
    set("chk塑性化領域", beams::EffectiveSetting(o.OvrPlasticZone, f.PlasticZoneCheck));
    set("chkSoValue", beams::EffectiveSetting(o.OvrPlasticZoneGiven, f.PlasticZoneGiven));
    // A beam that overrides the given plastic zone shows its own three zone values; otherwise the
    // floor's are shown.
    const bool own = o.OvrPlasticZoneGiven != 0;
    text("txtDraft_Figure(21)", plain(own ? o.OvrPlasticZone_D : f.PlasticZone_D));
    text("txtDraft_Figure(22)", plain(own ? o.OvrPlasticZone_L0 : f.PlasticZone_L0));
    text("txtDraft_Figure(23)", plain(own ? o.OvrPlasticZoneValue : f.PlasticZoneValue));
    set("chkSyuukyokuOuryoku", beams::EffectiveSetting(o.OvrUltimateCheck, f.UltimateCheck));
    text("txtDraft_Figure(12)", factor(f.ShearFactor));
    text("txtDraft_Figure(19)", factor(f.UltimateFactor));
    text("txtDraft_Figure(30)", factor(f.CheckRatio));
    set("chkNGNoDisp", beams::EffectiveSetting(o.OvrKeptFlag, f.NGNoDisp));
    set("chkUseTypeB", beams::EffectiveSetting(o.OvrUseTypeB, f.UseTypeB));
    set("chkUseTypeS", beams::EffectiveSetting(o.OvrUseTypeS, f.UseTypeS));
    set("chkUseTypeRS", beams::EffectiveSetting(o.OvrUseTypeRS, f.UseTypeRS));
}

// --- axial force -----------------------------------------------------------------

dlgInput_Jiku::dlgInput_Jiku(QWidget *parent) : QDialog(parent)
{
    // The axial labels, the input box and the limit labels start disabled; the tick handlers
    // decide when they come on.
    setObjectName(QStringLiteral("dlgInput_Jiku"));
    setWindowTitle(QStringLiteral("軸力"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    m_chkPL = new QCheckBox(QStringLiteral("軸力PL"), this);
    m_chkPL->setObjectName(QStringLiteral("chkPL"));
    m_chkVQ = new QCheckBox(QStringLiteral("軸力VQ"), this);
    m_chkVQ->setObjectName(QStringLiteral("chkVQ"));
    grid->addWidget(m_chkPL, 0, 0);
    grid->addWidget(m_chkVQ, 0, 1);
    const auto label = [&](const char *name, const char *text) {
        auto *l = new QLabel(q(text), this);
        l->setObjectName(q(name));
        l->setEnabled(false);
        m_labels.insert(l->objectName(), l);
        return l;
    };
    grid->addWidget(label("lblVQ_1", "軸力"), 1, 0);
    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("txtInputN"));
    m_input->setEnabled(false);
    grid->addWidget(m_input, 1, 1);
    grid->addWidget(label("lblVQ_2", "kN"), 1, 2);
    const std::tuple<const char *, const char *, const char *> rows[] = {
        {"左端：", "lblVQ_3_LF", "lblNmax_LF"}, {"中央：", "lblVQ_3", "lblNmax"}, {"右端：", "lblVQ_3_RG", "lblNmax_RG"}};
    // Rows 2 to 4 hold the left end, centre and right end, each with a ratio label and an
    // underlined limit label; OK and Cancel end up on row 5.
    int r = 2;
    for (const auto &[caption, ratio, limit] : rows) {
        grid->addWidget(new QLabel(q(caption), this), r, 0);
        grid->addWidget(label(ratio, "○Ny"), r, 1);
        QLabel *l = label(limit, "Nmax=0.25Ny");
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        grid->addWidget(l, r, 2);
        ++r;
    }
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(ok, r, 1);
    grid->addWidget(cancel, r, 2);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_chkPL, &QCheckBox::clicked, this, [this] { chkPL_Click(); });
    connect(m_chkVQ, &QCheckBox::clicked, this, [this] { chkVQ_Click(); });
    connect(m_input, &QLineEdit::textChanged, this, [this] { txtInputN_Change(); });
}

QLabel *dlgInput_Jiku::label(const QString &name) const
{
    return m_labels.value(name);
}

// m_ny keeps the order centre, left, right, which txtInputN_Change reads by index. setChecked
// emits no clicked signal, so the handlers are called by hand, and only for a ticked box; with
// neither ticked everything stays disabled.
void dlgInput_Jiku::Load(quint8 pl, quint8 vq, double n, double nyCentre, double nyLeft, double nyRight)
{
    m_result = 2;
    m_pl = pl;
    m_vq = vq;
    m_n = n;
    m_ny[0] = nyCentre;
    m_ny[1] = nyLeft;
    m_ny[2] = nyRight;
    label(QStringLiteral("lblNmax"))->setText(beams::AxialLimitText(nyCentre));
    label(QStringLiteral("lblNmax_LF"))->setText(beams::AxialLimitText(nyLeft));
    label(QStringLiteral("lblNmax_RG"))->setText(beams::AxialLimitText(nyRight));
    m_chkPL->setChecked(pl == 1);
    if (pl == 1)
        chkPL_Click();
    m_chkVQ->setChecked(vq == 1);
    if (vq == 1)
        chkVQ_Click();
    m_input->setText(core::NumberText(n));
    // setText fires textChanged only when the text changes, so the ratios are refreshed explicitly
    // as well.
    txtInputN_Change();
}

// pl, vq and n are written back only when OK gave result 1; after a cancel they keep their
// incoming values.
int dlgInput_Jiku::pmtd_CallMain(QWidget *owner, quint8 &pl, quint8 &vq, double &n, double nyCentre, double nyLeft,
                                 double nyRight)
{
    dlgInput_Jiku dialog(owner);
    dialog.Load(pl, vq, n, nyCentre, nyLeft, nyRight);
    dialog.exec();
    if (dialog.result() == 1) {
        pl = dialog.pl();
        vq = dialog.vq();
        n = dialog.n();
    }
    return dialog.result();
}

void dlgInput_Jiku::txtInputN_Change()
{
    // Each ratio is taken against its own squash load: index 0 for the centre, 1 for the left end
    // and 2 for the right end.
    const double n = zPBComProc::CDblSafe(m_input->text());
    // A section without its squash load yet shows no share.
    label(QStringLiteral("lblVQ_3"))->setText(beams::AxialRatioText(n, m_ny[0]));
    label(QStringLiteral("lblVQ_3_LF"))->setText(beams::AxialRatioText(n, m_ny[1]));
    label(QStringLiteral("lblVQ_3_RG"))->setText(beams::AxialRatioText(n, m_ny[2]));
}

// inputs covers the force box with its captions and ratios; limits covers the three Nmax labels.
void dlgInput_Jiku::enable(bool inputs, bool limits)
{
    for (const char *name : {"lblVQ_1", "lblVQ_2", "lblVQ_3", "lblVQ_3_LF", "lblVQ_3_RG"})
        label(q(name))->setEnabled(inputs);
    m_input->setEnabled(inputs);
    for (const char *name : {"lblNmax", "lblNmax_LF", "lblNmax_RG"})
        label(q(name))->setEnabled(limits);
}

// The limit labels follow VQ alone, while the inputs follow either box. If PL has turned the
// limits on, ticking and then unticking VQ turns them off again.
void dlgInput_Jiku::chkVQ_Click()
{
    enable(m_chkVQ->isChecked() || m_chkPL->isChecked(), m_chkVQ->isChecked());
}

// Either tick enables both the inputs and the limits.
void dlgInput_Jiku::chkPL_Click()
{
    const bool inputs = m_chkPL->isChecked() || m_chkVQ->isChecked();
    enable(inputs, inputs);
}

// Stores each tick as 0 or 1 and the parsed force before accepting.
void dlgInput_Jiku::cmdOK_Click()
{
    m_result = 1;
    m_pl = m_chkPL->isChecked() ? 1 : 0;
    m_vq = m_chkVQ->isChecked() ? 1 : 0;
    m_n = zPBComProc::CDblSafe(m_input->text());
    accept();
}

// --- the one-pin method ------------------------------------------------------------

dlgKataPinModeSelect::dlgKataPinModeSelect(QWidget *parent) : QDialog(parent)
{
    // A two-item chooser for the one-pin stress method.
    setObjectName(QStringLiteral("dlgKataPinModeSelect"));
    setWindowTitle(QStringLiteral("片ピン時応力計算方法の選択"));
    controls::FixDialogSize(*this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("計算方法"), this), 0, 0);
    m_modes = new QComboBox(this);
    m_modes->setObjectName(QStringLiteral("cboMode"));
    m_modes->addItems({QStringLiteral("旧検討"), QStringLiteral("新検討")});
    grid->addWidget(m_modes, 0, 1);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(ok, 1, 0);
    grid->addWidget(cancel, 1, 1);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dlgKataPinModeSelect::setPrpMode(int mode)
{
    // Any mode above 25 selects index 1, so 26 shows 新検討 while 25, or any lower value, shows 旧検討.
    m_mode = mode;
    m_modes->setCurrentIndex(mode > 25 ? 1 : 0);
}

void dlgKataPinModeSelect::cmdOK_Click()
{
    // Index 0 maps to 25 and index 1 to 26. Cancel leaves m_mode at the preset, so the caller sees
    // no change.
    m_mode = m_modes->currentIndex() != 0 ? 26 : 25;
    accept();
}

// --- the commands ---------------------------------------------------------------------

namespace beams {


// Parented to the main window. showConditions and chooseKataPin can be replaced; by default they
// run the real dialogs.
ConditionCommands::ConditionCommands(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ConditionCommands"));
    showConditions = [](dlg設計条件 &dialog) { return dialog.pmtd_CallMain(); };
    chooseKataPin = [](int preset) {
        dlgKataPinModeSelect chooser;
        chooser.setPrpMode(preset);
        chooser.exec();
        return chooser.prpMode();
    };
    window.setCommand(QStringLiteral("mnuFilePara"), [this] {
        dlg設計条件 dialog(&m_window);
        dialog.velkorRun = [this](QWidget *centre) { m_window.VelkorRun(centre); };
        // The lock is set before Form_Load because a service-mode load calls EnterServiceView,
        // which lifts it again; the lock applies only to linked data outside the service state.
        dialog.setPrp_InputLock(gclsVelkorData->Get_LinkFlag() && !m_window.state().ServiceFlag);
        dialog.Form_Load(m_window.tools().visible(QStringLiteral("mnuServiceMode")));
        // The project is restudied only after an accepted OK.
        if (showConditions(dialog) == 1)
            m_window.RestudyProject();
    });
    window.setCommand(QStringLiteral("ID_KataPinMode"), [this] {
        const int mode = chooseKataPin(gintKataPinMode);
        // An unchanged mode, including one left by Cancel, skips both the data edit and the
        // restudy.
        if (mode == gintKataPinMode)
            return;
        gintKataPinMode = mode;
        gclsVelkorData->pmtd_Edit_VelkorKataPinMode(qint16(gintKataPinMode));
        m_window.RestudyProject();
    });
    // The hook is wired only when the panel holds a push button of that name.
    if (auto *button = qobject_cast<QPushButton *>(window.panelControl(QStringLiteral("cmdGirderSetting")))) {
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            dlgGirderSetting view;
            // The switches as the evaluation reads them: floor record 1's.
            FloorRecord first;
            // Floor 1 is read fresh for each opening.
            gclsVelkorData->Get_Floor(1, first, true);
            view.SetFloor(first);
            view.SetGirder(m_window.records().girder());
            view.Form_Load();
            view.exec();
        });
    }
    if (auto *button = qobject_cast<QPushButton *>(window.panelControl(QStringLiteral("cmdJiku")))) {
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            const GirderRecord &g = m_window.records().girder();
            // The left end uses the start section only when HasEnds is 1, Kind is not 1 and
            // EndMemberStart is 1. The right end in that case uses the end section when
            // EndMemberEnd is 1 and otherwise the left end's section; any other girder uses the
            // centre section at both ends. For example, HasEnds 1, Kind 0, EndMemberStart 1 and
            // EndMemberEnd 0 give the start section at both ends.
            const SectionRecord &left =
                g.HasEnds == 1 && g.Kind != 1 && g.EndMemberStart == 1 ? g.SectionStart : g.SectionCentre;
            const SectionRecord &right =
                g.HasEnds == 1 && g.Kind != 1 ? (g.EndMemberEnd == 1 ? g.SectionEnd : left) : g.SectionCentre;
            quint8 pl = g.AxialPL;
            quint8 vq = g.AxialVQ;
            double n = g.AxialForce;
            // The squash loads go in the order centre, left, right, which Load keeps; any result
            // other than 1 leaves the girder untouched.
            if (dlgInput_Jiku::pmtd_CallMain(&m_window, pl, vq, n, modVelkorCalc::Calc_Ny(g.SectionCentre),
                                             modVelkorCalc::Calc_Ny(left), modVelkorCalc::Calc_Ny(right))
                != 1)
                return;
            // Only the two switches and the force are written into the edited girder.
            m_window.records().changeGirder(
                [&](GirderRecord &edited) {
                    edited.AxialPL = pl;
                    edited.AxialVQ = vq;
                    edited.AxialForce = n;
                },
                true);
        });
    }
}

} // namespace beams
