#include "holes/StudyDisplay.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "controls/Twips.h"
#include "core/CADProc.h"
#include "core/ComProc.h"
#include "engine/Material.h"
#include "engine/MQInteraction.h"
#include "engine/ResultCodes.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/GraphValues.h"
#include "evaluation/InstallRange.h"
#include "evaluation/PitchNG.h"
#include "evaluation/RingFit.h"
#include "holes/DiagramPicture.h"
#include "holes/GraphWindow.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/MinPitchText.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainInputs.h"
#include "shell/MainWindow.h"
#include "state/CapacityValues.h"
#include "state/ModMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace holes {

namespace {

const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kPaleGreen(0xC0, 0xFF, 0xC0);
const QColor kRed(255, 0, 0);

const char *const kStressBoxes[] = {"txtMDL", "txtQDL", "txtMDS", "txtQDS", "txtMDS2",
                                    "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};
const char *const kCapacityBoxes[] = {"txtMalh", "txtMalhf", "txtQalh", "txtMash", "txtMashf",
                                      "txtQash", "txtMuh", "txtMuhf", "txtQuh"};
const char *const kJudgeBoxes[] = {"txtJudgeLong", "txtJudgeShort1", "txtJudgeShort2", "txtJudgeULT1",
                                   "txtJudgeULT2"};

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

bool frameBeam(const GirderRecord &g)
{
    return CapacityDiagram::IsFrameBeam(g);
}

void setText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setToolTip(text);
}

} // namespace

void SetJudgeColor(QLineEdit *box, int code)
{
    QPalette p = box->palette();
    if (code == 1) {
        p.setColor(QPalette::Base, kLightCyan);
        p.setColor(QPalette::Text, Qt::black);
    } else if (code == 2) {
        p.setColor(QPalette::Base, kRed);
        p.setColor(QPalette::Text, Qt::white);
    } else {
        p.setColor(QPalette::Base, kPaleGreen);
        p.setColor(QPalette::Text, Qt::black);
    }
    box->setPalette(p);
}

StudyDisplay::StudyDisplay(frmMain &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("StudyDisplay"));
    buildPanel();
    frmMain::ListHooks hooks = window.listHooks();
    hooks.showSleeveStudy = [this](bool reselect, bool recheck, bool refill, QString &ngText) {
        ShowSleeveStudy(reselect, recheck, refill, ngText);
    };
    window.setListHooks(hooks);
    connect(window.inputs().combo(QStringLiteral("cboVelkorType")), &QComboBox::activated, this,
            &StudyDisplay::cboVelkorType_Click);
    for (const char *name : {"cmd再引当(0)", "cmd再引当(1)"}) {
        if (auto *b = window.findChild<QPushButton *>(u(name)))
            connect(b, &QPushButton::clicked, this, &StudyDisplay::cmdReselect_Click);
    }
    connect(m_picture, &DiagramPicture::clicked, this, &StudyDisplay::pic耐力図_Click);
}

StudyDisplay::~StudyDisplay() = default;

void StudyDisplay::buildPanel()
{
    QWidget *holePanel = m_window.findChild<QWidget *>(QStringLiteral("TabPanelInput2"));
    auto *panel = new QWidget(holePanel);
    panel->setObjectName(QStringLiteral("StudyPanel"));
    auto *grid = qobject_cast<QGridLayout *>(holePanel->layout());
    if (grid)
        grid->addWidget(panel, grid->rowCount(), 0, 1, 4);
    auto *layout = new QGridLayout(panel);

    auto *judge = new QGroupBox(QStringLiteral("判定"), panel);
    judge->setObjectName(QStringLiteral("fra判定"));
    auto *jl = new QGridLayout(judge);
    const std::pair<const char *, const char *> judgeBoxes[] = {
        {"txtdD", "d/D = "}, {"txtdDrc", "d/Drc = "}, {"txt収まり", "納まり"}, {"txt幅厚比", "幅厚比"},
        {"txt判定", "総合判定"}, {"txt仮型式", "仮型式"}, {"txteMax", "E"}, {"txtPMin", "P"}, {"txtLhMin", "Lh"},
    };
    int row = 0;
    for (const auto &[name, caption] : judgeBoxes) {
        auto *label = new QLabel(u(caption), judge);
        auto *edit = new QLineEdit(judge);
        edit->setObjectName(u(name));
        edit->setReadOnly(true);
        jl->addWidget(label, row, 0);
        jl->addWidget(edit, row, 1);
        if (QLatin1String(name) == QLatin1String("txt仮型式")) {
            label->setObjectName(QStringLiteral("lbl仮型式"));
            m_provisionalLabel = label;
        }
        ++row;
    }
    layout->addWidget(judge, 0, 0);

    auto *stress = new QGroupBox(QStringLiteral("孔位置における設計応力"), panel);
    stress->setObjectName(QStringLiteral("fra設計応力"));
    auto *sl = new QGridLayout(stress);
    int c = 0;
    for (const char *name : kCapacityBoxes) {
        auto *edit = new QLineEdit(stress);
        edit->setObjectName(u(name));
        edit->setReadOnly(true);
        sl->addWidget(edit, c / 3, c % 3);
        ++c;
    }
    for (int i = 0; i < 5; ++i) {
        auto *edit = new QLineEdit(stress);
        edit->setObjectName(u(kJudgeBoxes[i]));
        edit->setReadOnly(true);
        sl->addWidget(edit, 3, i);
    }
    auto *load = new QLineEdit(stress);
    load->setObjectName(QStringLiteral("txtToubunDummy"));
    load->setReadOnly(true);
    sl->addWidget(load, 4, 0);
    for (int i = 1; i <= 4; ++i) {
        m_use[i] = new QLabel(QStringLiteral("※"), stress);
        m_use[i]->setObjectName(QStringLiteral("lblUse%1").arg(i));
        m_use[i]->setStyleSheet(QStringLiteral("color: red;"));
        m_use[i]->setToolTip(QStringLiteral("等分布荷重の決定要因"));
        m_use[i]->hide();
        sl->addWidget(m_use[i], 4, i);
    }
    layout->addWidget(stress, 0, 1);

    m_picture = new DiagramPicture(kDiagramWidth, kDiagramHeight, panel);
    m_picture->setObjectName(QStringLiteral("pic耐力図"));
    m_figView = new QCheckBox(QStringLiteral("NG時耐力図表示"), m_picture);
    m_figView->setObjectName(QStringLiteral("chkFigView"));
    m_figView->hide();
    layout->addWidget(m_picture, 1, 0);
    m_subInfo = new QLabel(panel);
    m_subInfo->setObjectName(QStringLiteral("lblSubInfo"));
    m_subInfo->hide();
    layout->addWidget(m_subInfo, 2, 0);
    m_diagram = std::make_unique<CapacityDiagram>(*m_picture);
}

QLineEdit *StudyDisplay::box(const QString &name) const
{
    return m_window.findChild<QLineEdit *>(name);
}

bool StudyDisplay::JudgeResultOK(const RingCheckResult &result)
{
    return modDummy::JudgeResultOK(result);
}

QString StudyDisplay::Make_NoteList(int count, const QVector<quint8> &numbers, const QString &prefix, bool mark)
{
    return modDummy::Make_NoteList(count, numbers, prefix, mark);
}

QString StudyDisplay::StripNoteMark(const QString &text)
{
    const qsizetype at = text.indexOf(QStringLiteral("※"));
    return at < 0 ? text : text.left(at);
}

bool StudyDisplay::HasTypeCode(int count, const QVector<quint8> &codes, quint8 code)
{
    for (int i = 0; i < count && i < codes.size(); ++i) {
        if (codes[i] == code)
            return true;
    }
    return false;
}

QString StudyDisplay::FormatResult(double value)
{
    // Rounded half away from zero, as the "#####0.0" format does.
    return QString::number(zPBCADProc::RoundEx(value, 1, 0), 'f', 1);
}

// No span: nothing to study; the panel shows no study rather than the last
// opening's, so no candidate of another opening can be picked here.
void StudyDisplay::clearStudy()
{
    m_study = StudyState{};
    m_window.state().CandTypes.clear();
    m_window.state().CandResults.clear();
    QComboBox *models = m_window.inputs().combo(QStringLiteral("cboVelkorType"));
    m_window.state().Filling = true;
    models->clear();
    m_window.state().Filling = false;
    for (const char *name : {"txt判定", "txteMax", "txt収まり", "txt幅厚比", "txt仮型式", "txtdD", "txtdDrc"}) {
        setText(box(u(name)), QString());
        SetJudgeColor(box(u(name)), 0);
    }
    for (const char *name : kCapacityBoxes)
        setText(box(u(name)), QString());
    for (const char *name : kJudgeBoxes) {
        setText(box(u(name)), QString());
        SetJudgeColor(box(u(name)), 0);
    }
    m_diagram->Clear_StrengthDiagram();
}

void StudyDisplay::ShowSleeveStudy(bool reselect, bool recheck, bool refill, QString &ngText)
{
    Q_UNUSED(recheck);
    ngText.clear();
    MainWindowState &w = m_window.state();
    if (w.Busy)
        return;
    if (w.Girder.Span == 0) {
        clearStudy();
        return;
    }
    w.Busy = true;
    modMain::Set_GirSectionData(w.Girder);
    run();
    fillModels(reselect);
    setReselectButtons();
    showVerdicts();
    const int shown = shownCandidate();
    if (w.Sleeve.RingNo > 0 && shown >= 0 && w.Sleeve.NGCode != 0)
        ngText = box(QStringLiteral("txt判定"))->text();
    takeStresses();
    w.Girder.GirderCheckValue = w.Sleeve.CandidateValue;
    showHoleSize();
    showStressBoxes();
    showCapacities();
    if (refill)
        refillAdjacentModels();
    if (w.Sleeve.AutoStress == 0)
        gclsVelkorData->Edit_SleeveNGInfo(w.Sleeve);
    lateOverrides();
    w.Busy = false;
}

void StudyDisplay::run()
{
    MainWindowState &w = m_window.state();
    modDummy::SleeveEvaluation e;
    const int count = modDummy::Calc_SleeveAllRing(*gclsVelkorData, modDummy::EvaluationCall{}, w.Girder, w.Sleeve, e);
    StudyState s;
    s.CandCount = count;
    s.CandSize = e.Diameter;
    for (int i = 0; i < count; ++i) {
        s.CandType << e.Types.value(i);
        s.CandCode << e.Real.Codes.value(i);
        s.CandSubCode << e.SecondCodes.value(i);
        s.CandMark << e.Marks.value(i);
        s.CandResult << e.Real.Results.value(i);
        s.ZoneResult1 << e.Centre.Results.value(i);
        s.ZoneResult2 << e.End.Results.value(i);
        s.LeftZoneResult << e.StartZone.Results.value(i);
        s.RightZoneResult << e.FinishZone.Results.value(i);
        s.ERange1 << e.Centre.HeightRanges.value(i);
        s.ERange2 << e.End.HeightRanges.value(i);
    }
    s.NGName = e.NGKind;
    s.NGCode = e.OverallCode;
    s.WebRank = e.Real.WebRank;
    s.ERange1Flag = e.CentreIsReal;
    s.Provisional = e.Chosen;
    s.InEndZone = e.InJointZone;
    m_study = s;
    // The shell's service outputs read the candidates in display order.
    w.CandTypes = s.CandType.mid(1);
    w.CandResults = s.CandResult.mid(1);
}

bool StudyDisplay::passes(int k, bool reselect) const
{
    const quint8 code = m_study.CandCode.value(k);
    const bool codeOK = VELKOR_Para::IsZero(code) || (code == 14 && gclsVelkorData->Get_WebWTRatioCheck() != 1);
    if (!codeOK || !JudgeResultOK(m_study.CandResult.value(k)))
        return false;
    const quint8 type = m_study.CandType.value(k);
    if (type == 12)
        return false;
    return !(reselect && (type == 7 || type == 13 || type == 15));
}

int StudyDisplay::shownCandidate() const
{
    const int index = m_window.inputs().combo(QStringLiteral("cboVelkorType"))->currentIndex();
    return index < 0 ? -1 : m_study.CandOrder.value(index + 1);
}

void StudyDisplay::selectModel(int index)
{
    MainWindowState &w = m_window.state();
    const bool kept = w.Filling;
    w.Filling = true;
    m_window.inputs().combo(QStringLiteral("cboVelkorType"))->setCurrentIndex(index);
    cboVelkorType_Click();
    w.Filling = kept;
}

void StudyDisplay::fillModels(bool reselect)
{
    MainWindowState &w = m_window.state();
    QComboBox *models = m_window.inputs().combo(QStringLiteral("cboVelkorType"));
    const QString noted = models->currentText();
    const bool kept = w.Filling;
    w.Filling = true;
    models->clear();
    m_study.CandOrder = {0};
    for (int j = 1; j <= m_study.CandCount; ++j) {
        m_study.CandOrder << j;
        models->addItem(modVelkor::Get_RingMark(w.Sleeve.Diameter, m_study.CandType[j], m_study.CandMark[j]));
    }
    models->setCurrentIndex(-1);
    w.Filling = kept;

    const auto firstPassing = [&](bool re) {
        for (int k = 1; k <= m_study.CandCount; ++k) {
            if (passes(k, re))
                return k;
        }
        return 0;
    };
    if (reselect) {
        const int k = firstPassing(true);
        if (k > 0) {
            selectModel(k - 1);
        } else {
            resetAssignment();
            giveNGNumberAndStore();
        }
        return;
    }
    m_subInfo->hide();
    m_subInfo->clear();
    for (int k = 1; k <= m_study.CandCount; ++k) {
        if (m_study.CandMark[k] == w.Sleeve.RingMark && !w.Sleeve.RingMark.isEmpty()) {
            selectModel(k - 1);
            return;
        }
    }
    if (w.Sleeve.AutoStress != 1) {
        const int at = models->findText(noted);
        if (at >= 0) {
            const bool f = w.Filling;
            w.Filling = true;
            models->setCurrentIndex(at);
            w.Filling = f;
        }
        return;
    }
    const int k = models->count() > 0 ? firstPassing(false) : 0;
    if (k > 0) {
        selectModel(k - 1);
        return;
    }
    resetAssignment();
    giveNGNumberAndStore();
}

void StudyDisplay::cboVelkorType_Click()
{
    MainWindowState &w = m_window.state();
    SleeveRecord &s = w.Sleeve;
    const int p = m_window.inputs().combo(QStringLiteral("cboVelkorType"))->currentIndex() + 1;
    if (p >= 1 && p <= m_study.CandCount) {
        const int n = m_study.CandOrder.value(p);
        s.RingSize = m_study.CandSize;
        s.RingNo = m_study.CandType[n];
        s.NGCode = m_study.CandCode[n];
        s.RingMark = m_study.CandMark[n];
        s.NGRingType = 0;
        const RingCheckResult &r = m_study.CandResult[n];
        s.NoteText1 = Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
        s.NoteText2 = Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
    } else {
        s.NGCode = m_study.NGCode;
        s.RingSize = 0;
        s.RingNo = 0;
        s.RingMark.clear();
        s.NoteText1.clear();
        s.NoteText2.clear();
        s.NGRingType = m_study.CandType.value(m_study.Provisional);
    }
    if (!w.Filling && gclsVelkorData) {
        gclsVelkorData->Edit_Sleeve(s, nullptr, true);
        QString ng;
        ShowSleeveStudy(false, false, true, ng);
    }
}

void StudyDisplay::cmdReselect_Click()
{
    if (m_window.state().Sleeve.RingLock == 1)
        return;
    QString ng;
    ShowSleeveStudy(true, false, true, ng);
}

void StudyDisplay::resetAssignment()
{
    SleeveRecord &s = m_window.state().Sleeve;
    s.RingNo = 0;
    s.RingSize = 0;
    s.NGCode = m_study.NGCode;
    s.RingMark.clear();
    const int p = m_study.Provisional;
    s.NGRingType = m_study.CandType.value(p);
    s.NGNo = 0;
    const RingCheckResult &r = m_study.CandResult.value(p);
    s.NoteText1 = Make_NoteList(r.PlacementCodeCount(), r.PlacementCodes, QString(), false);
    s.NoteText2 = Make_NoteList(r.PlacementList2Count(), r.PlacementList2, QString(), false);
}

void StudyDisplay::giveNGNumberAndStore()
{
    SleeveRecord &s = m_window.state().Sleeve;
    gclsVelkorData->Get_NG_CountNo(s.RingNo, s.NGCode, s.NGNo);
    gclsVelkorData->Edit_Sleeve(s, nullptr, false);
}

void StudyDisplay::setReselectButtons()
{
    const SleeveRecord &s = m_window.state().Sleeve;
    bool enabled = s.RingNo != 0;
    if (s.AutoStress == 1) {
        for (int k = 1; k <= m_study.CandCount; ++k) {
            if (passes(k, false)) {
                enabled = m_study.CandMark[k] != s.RingMark;
                break;
            }
        }
    }
    for (const char *name : {"cmd再引当(1)", "cmd再引当(0)"}) {
        if (auto *b = m_window.findChild<QPushButton *>(u(name)))
            b->setEnabled(enabled);
    }
}

bool StudyDisplay::pitchFails(QString &text) const
{
    const MainWindowState &w = m_window.state();
    QString governing;
    return modDummy::Chk_SleevePitchNG(*gclsVelkorData, w.Girder, w.Sleeve, text, governing) != 0;
}

void StudyDisplay::showVerdicts()
{
    MainWindowState &w = m_window.state();
    SleeveRecord &s = w.Sleeve;
    const GirderRecord &g = w.Girder;
    const int shown = shownCandidate();
    const RingCheckResult &shownResult = m_study.CandResult.value(std::max(shown, 0));

    // Fit of the assigned model in its section.
    QLineEdit *fit = box(QStringLiteral("txt収まり"));
    RingRecord ring;
    const bool found = gclsVelkor.Get_RingByMark(modVelkor::Get_RingMark(s.RingSize, quint8(s.RingNo), s.RingMark), ring) > 0;
    const bool endPart = m_study.InEndZone && g.EndMemberStart == 1;
    const SectionRecord &section = endPart ? g.SectionStart : g.SectionCentre;
    const double drc = endPart && g.RCDepthStart != 0 ? g.RCDepthStart : g.RCDepth;
    const quint8 src = g.Structure == 2 ? 1 : 0;
    if (!found) {
        if (modDummy::Chk_SectionRatio(section, src, drc)) {
            setText(fit, QString());
            fit->setToolTip(u("補強リングの型式が未設定のため、判定できません。"));
            SetJudgeColor(fit, 0);
        } else {
            setText(fit, QStringLiteral("NG"));
            SetJudgeColor(fit, 2);
        }
    } else {
        const bool ok = modDummy::Chk_RingFitsSection(section, src, drc, ring);
        setText(fit, ok ? QStringLiteral("OK") : QStringLiteral("NG"));
        SetJudgeColor(fit, ok ? 1 : 2);
    }

    QLineEdit *wt = box(QStringLiteral("txt幅厚比"));
    if (m_study.WebRank != 0) {
        setText(wt, modVelkorCalc::Get_RankName(m_study.WebRank));
        SetJudgeColor(wt, modDummy::Chk_ResultUsable(*gclsVelkorData, shownResult, m_study.NGCode) ? 1 : 2);
    } else {
        setText(wt, QString());
        SetJudgeColor(wt, 0);
    }

    setText(box(QStringLiteral("txtPMin")),
            modMain::Get_MinPitchText(m_window.inputs().combo(QStringLiteral("cboVelkorType"))->currentText(),
                                      m_window.inputs().combo(QStringLiteral("cboPMinVelkor"))->currentText(),
                                      g.Structure));

    QLineEdit *provisional = box(QStringLiteral("txt仮型式"));
    if (m_study.Provisional < 1) {
        setText(provisional, QString());
        QPalette p = provisional->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        provisional->setPalette(p);
        m_window.inputLock().SetEnabled(m_provisionalLabel, false);
    } else {
        const int p = m_study.Provisional;
        setText(provisional, modVelkor::Get_RingMark(s.Diameter, m_study.CandType.value(p), m_study.CandMark.value(p)));
        SetJudgeColor(provisional, 1);
        m_window.inputLock().SetEnabled(m_provisionalLabel, true);
    }

    QLineEdit *verdict = box(QStringLiteral("txt判定"));
    QLineEdit *eMax = box(QStringLiteral("txteMax"));
    const auto eRange = [this](int k) {
        return m_study.ERange1Flag ? m_study.ERange1.value(k) : m_study.ERange2.value(k);
    };
    QString pitchText;
    if (m_study.NGCode != 0 && s.RingNo < 1) {
        setText(verdict, m_study.NGName);
        SetJudgeColor(verdict, 2);
        const int p = m_study.Provisional > 0 ? m_study.Provisional : m_study.CandCount;
        s.CandidateValue = m_study.CandCount > 0 ? m_study.CandResult.value(p).Lp : 0;
        const QString kind = StripNoteMark(verdict->text());
        if (kind == QLatin1String("Lh_NG")) {
            if (shown < 0 && m_study.Provisional > 0) {
                if (m_study.CandSubCode.value(m_study.Provisional) == 5) {
                    setText(fit, QStringLiteral("e_NG"));
                    SetJudgeColor(fit, 2);
                } else if (pitchFails(pitchText)) {
                    setText(fit, pitchText);
                    SetJudgeColor(fit, 2);
                }
            } else if (shown >= 0 && m_study.CandSubCode.value(shown) == 5) {
                setText(fit, QStringLiteral("e_NG"));
                SetJudgeColor(fit, 2);
            }
        } else if ((kind == QLatin1String("e_NG") || kind == QLatin1String("幅厚比NG")) && pitchFails(pitchText)) {
            setText(fit, pitchText);
            SetJudgeColor(fit, 2);
        }
        setText(eMax, m_study.CandCount == 0 ? QStringLiteral("-")
                                             : (m_study.Provisional > 0 ? eRange(m_study.Provisional) : QString()));
    } else if (s.RingNo > 0 && shown >= 0) {
        if (s.NGCode != 0) {
            const QString kind = modVelkorCalc::Get_NGName(s.NGCode);
            QString text = kind;
            if (kind == QLatin1String("Lh_NG") && shownResult.PlacementCodeCount() > 0)
                text = Make_NoteList(shownResult.PlacementCodeCount(), shownResult.PlacementCodes, kind, true);
            else if (kind == QLatin1String("NG") && shownResult.PlacementList2Count() > 0)
                text = Make_NoteList(shownResult.PlacementList2Count(), shownResult.PlacementList2, kind, true);
            setText(verdict, text);
            SetJudgeColor(verdict, 2);
            if (kind == QLatin1String("Lh_NG") && m_study.CandSubCode.value(shown) == 5) {
                setText(fit, QStringLiteral("e_NG"));
                SetJudgeColor(fit, 2);
            } else if ((kind == QLatin1String("Lh_NG") || kind == QLatin1String("e_NG")
                        || kind == QLatin1String("幅厚比NG"))
                       && pitchFails(pitchText)) {
                setText(fit, pitchText);
                SetJudgeColor(fit, 2);
            }
        } else if (pitchFails(pitchText)) {
            setText(verdict, pitchText);
            SetJudgeColor(verdict, 2);
        } else {
            setText(verdict, QStringLiteral("OK"));
            SetJudgeColor(verdict, 1);
        }
        setText(eMax, eRange(shown));
    } else {
        setText(verdict, QString());
        setText(eMax, QString());
        SetJudgeColor(verdict, 0);
    }
}

void StudyDisplay::takeStresses()
{
    MainWindowState &w = m_window.state();
    SleeveRecord &s = w.Sleeve;
    GirderRecord &g = w.Girder;
    m_loadCriterion = 0;
    QLineEdit *load = box(QStringLiteral("txtToubunDummy"));
    const auto takeLoads = [&](const RingCheckResult &r, const RingCheckResult &z1, const RingCheckResult &z2) {
        g.KeptPairs[0] = {r.WCaseFigure, r.W};
        g.KeptPairs[1] = {z1.WCaseFigure, z1.W};
        g.KeptPairs[2] = {z2.WCaseFigure, z2.W};
        setText(load, FormatResult(g.KeptPairs[0].Value));
        m_loadCriterion = r.WCaseFigure;
    };
    const auto stressesOf = [&](const RingCheckResult &r) {
        s.DesignStress = {r.Mdlh, r.Qdlh, r.Mdsh1, r.Qdsh1, r.Mdsh2, r.Qdsh2, r.Mduh1, r.Qduh1, r.Mduh2, r.Qduh2};
    };
    const int shown = shownCandidate();
    if (m_study.NGCode != 0 && s.RingNo < 1) {
        if (s.AutoStress != 1)
            return;
        if (m_study.CandCount == 0) {
            s.DesignStress.fill(0);
            g.KeptPairs = {};
            setText(load, QString());
        } else {
            const int k = m_study.Provisional > 0 ? m_study.Provisional : 1;
            stressesOf(m_study.CandResult[k]);
            takeLoads(m_study.CandResult[k], m_study.ZoneResult1.value(k), m_study.ZoneResult2.value(k));
        }
        gclsVelkorData->Edit_Sleeve(s, nullptr, false);
    } else if (s.RingNo > 0 && shown >= 0) {
        const RingCheckResult &r = m_study.CandResult[shown];
        if (s.AutoStress == 1) {
            stressesOf(r);
            takeLoads(r, m_study.ZoneResult1.value(shown), m_study.ZoneResult2.value(shown));
        }
        s.CandidateValue = r.Lp;
        gclsVelkorData->Edit_Sleeve(s, nullptr, false);
    } else {
        // The loads of the beam from an opening of 100 mm at mid-span.
        SleeveRecord virtualOpening = s;
        virtualOpening.Position = g.Span / 2;
        virtualOpening.Diameter = 100;
        modDummy::SleeveEvaluation e;
        modDummy::Calc_SleeveAllRing(*gclsVelkorData, modDummy::EvaluationCall{}, g, virtualOpening, e);
        if (s.AutoStress == 1) {
            s.DesignStress.fill(0);
            s.CandidateValue = 0;
        }
        if (e.Chosen >= 1)
            takeLoads(e.Real.Results.value(e.Chosen - 1), e.Centre.Results.value(e.Chosen - 1),
                      e.End.Results.value(e.Chosen - 1));
    }
}

void StudyDisplay::showHoleSize()
{
    MainWindowState &w = m_window.state();
    const GirderRecord &g = w.Girder;
    const SleeveRecord &s = w.Sleeve;
    QLineEdit *dD = box(QStringLiteral("txtdD"));
    QLineEdit *dDrc = box(QStringLiteral("txtdDrc"));
    const double d = s.Diameter;
    const auto unset = [&] {
        setText(dD, QString());
        dD->setToolTip(u("部材サイズ、または孔径が未設定のため、判定できません。。"));
        SetJudgeColor(dD, 0);
    };
    const SectionRecord *section = &g.SectionCentre;
    bool ok = true;
    if (m_study.InEndZone) {
        if (!(d > 0 && g.SectionStart.H > 0)) {
            ok = false;
        } else {
            const double lt = g.JointDistStart;
            const double lr = g.JointDistEndOwn == 1 ? g.JointDistEnd : lt;
            const double lo = g.Span;
            const bool separateRight = lr > 0 && g.EndMemberEnd == 1 && g.SectionEnd.H > 0;
            const SectionRecord *beyond = nullptr;
            if (separateRight)
                beyond = s.Position >= lo - lr ? &g.SectionEnd : &g.SectionCentre;
            else
                beyond = lr == 0 ? &g.SectionCentre : (s.Position >= lo - lr ? &g.SectionStart : &g.SectionCentre);
            section = g.EndMemberStart == 1 && s.Position <= lt ? &g.SectionStart : beyond;
        }
    } else if (!(d > 0 && g.SectionCentre.H > 0)) {
        ok = false;
    }
    if (ok) {
        const double D = section->H;
        setText(dD, modMain::FormatRound3(d / D));
        dD->setToolTip(QString());
        if (g.Structure == 2) {
            // Against the depth of the section that gave the ratio.
            SetJudgeColor(dD, d <= 0.7 * D ? 1 : 2);
        } else {
            FloorRecord first;
            gclsVelkorData->Get_Floor(1, first, true);
            const bool sub = g.Kind == 1;
            const double a = sub ? first.MaxHoleSubU : first.MaxHoleMainU;
            const double b = sub ? first.MaxHoleSubD : first.MaxHoleMainD;
            const double phi = sub ? first.MaxHoleSubDia : first.MaxHoleMainDia;
            double limit = b != 0 ? a / b : 2.0 / 3.0;
            if (D != 0 && phi / D < limit)
                limit = phi / D;
            SetJudgeColor(dD, d / D > limit ? 2 : 1);
        }
    } else {
        unset();
    }
    if (g.Structure == 2) {
        const double drc = m_study.InEndZone && g.EndMemberStart == 1 && g.RCDepthStart != 0 ? g.RCDepthStart : g.RCDepth;
        setText(dDrc, modMain::FormatRound3(drc != 0 ? d / drc : 0));
        // The RC-depth limit: 0.28 Drc inside the plastic zone, else 0.4 Drc.
        double factor = 0.4;
        if (gclsVelkorData->Chk_PlasticZone2(g.Kind, g.SupportCode, g.Overrides.OvrPlasticZone)) {
            const double lp = g.GirderCheckValue;
            const bool outside = g.SupportCode == 3 ? s.Position > lp : (lp < s.Position && s.Position < g.Span - lp);
            factor = outside ? 0.4 : 0.28;
        }
        if (ok)
            SetJudgeColor(dDrc, d <= factor * drc ? 1 : 2);
    } else {
        setText(dDrc, QString());
    }
    gclsVelkorData->Edit_Girder(w.Girder, false);
}

void StudyDisplay::showStressBoxes()
{
    MainWindowState &w = m_window.state();
    SleeveRecord &s = w.Sleeve;
    for (int i = 1; i <= 4; ++i)
        m_use[i]->setVisible(i == m_loadCriterion);
    const bool frame = frameBeam(w.Girder);
    const std::array<double, kStressCount> &values = s.AutoStress == 1 ? s.DesignStress : s.ManualStress;
    for (int i = 0; i < 10; ++i) {
        QLineEdit *b = box(u(kStressBoxes[i]));
        if (i < 2 || frame) {
            setText(b, FormatResult(values[i]));
            if (s.AutoStress != 1)
                s.DesignStress[i] = s.ManualStress[i];
        } else if (s.AutoStress == 1) {
            setText(b, QString());
        }
    }
}

void StudyDisplay::showCapacities()
{
    MainWindowState &w = m_window.state();
    SleeveRecord &s = w.Sleeve;
    const GirderRecord &g = w.Girder;
    gdblMalh = gdblMalhf = gdblQalh = gdblMash = gdblMashf = gdblQash = gdblMuh = gdblMuhf = gdblQuh = 0;
    const int shown = shownCandidate();
    const RingCheckResult &r = m_study.CandResult.value(std::max(shown, 0));
    const bool noModel = shown < 0 || s.RingNo < 1;
    if (s.AutoStress == 1) {
        modKVVELKORConnect::Set_GraphValues(r);
        const double v[] = {r.Malh, r.Malhf, r.Qalh, r.Mash, r.Mashf, r.Qash, r.Muh, r.Muhf, r.Quh};
        for (int i = 0; i < 9; ++i)
            setText(box(u(kCapacityBoxes[i])), FormatResult(v[i]));
    } else if (s.RingNo < 1) {
        for (const char *name : kCapacityBoxes)
            setText(box(u(name)), QString());
    } else {
        modKVVELKORConnect::Set_GraphValues(r);
        const double v[] = {gdblMalh, gdblMalhf, gdblQalh, gdblMash, gdblMashf, gdblQash, gdblMuh, gdblMuhf, gdblQuh};
        for (int i = 0; i < 9; ++i)
            setText(box(u(kCapacityBoxes[i])), FormatResult(v[i]));
    }
    const bool frame = frameBeam(g);
    if (!frame) {
        for (int i = 3; i < 9; ++i)
            setText(box(u(kCapacityBoxes[i])), QString());
    }

    // The five judgements; a check against no capacities is no judgement.
    const bool noCapacity = noModel || (gdblMalh == 0 && gdblMalhf == 0 && gdblQalh == 0);
    const auto showJudgement = [&](int index, bool ok) {
        QLineEdit *m = box(u(kStressBoxes[2 * index]));
        QLineEdit *q = box(u(kStressBoxes[2 * index + 1]));
        QLineEdit *j = box(u(kJudgeBoxes[index]));
        for (QLineEdit *b : {m, q}) {
            QPalette p = b->palette();
            p.setColor(QPalette::Text, ok ? Qt::black : Qt::white);
            p.setColor(QPalette::Base, ok ? QApplication::palette().color(b->isReadOnly() ? QPalette::Button : QPalette::Base)
                                          : kRed);
            b->setPalette(p);
        }
        setText(j, ok ? QStringLiteral("OK") : QStringLiteral("NG"));
        SetJudgeColor(j, ok ? 1 : 2);
        if (!ok && s.AutoStress == 0) {
            setText(box(QStringLiteral("txt判定")), QStringLiteral("NG"));
            SetJudgeColor(box(QStringLiteral("txt判定")), 2);
            s.NGCode = 13;
        }
    };
    const std::array<double, kStressCount> &ds = s.DesignStress;
    if (noCapacity) {
        for (const char *name : kJudgeBoxes) {
            setText(box(u(name)), QString());
            SetJudgeColor(box(u(name)), 0);
        }
    } else {
        gblnJudgeLong = VELKOR_Para::Chk_RatioSum(ds[0], ds[1], gdblMalh, gdblMalhf, gdblQalh);
        showJudgement(0, gblnJudgeLong);
        if (frame) {
            gblnJudgeShort[1] = VELKOR_Para::Chk_RatioSum(ds[2], ds[3], gdblMash, gdblMashf, gdblQash);
            gblnJudgeShort[2] = VELKOR_Para::Chk_RatioSum(ds[4], ds[5], gdblMash, gdblMashf, gdblQash);
            const bool curve = clsVELKORData::Get_RingGeneration(s.RingNo) != 0;
            double limit = 0;
            gblnJudgeUlt[1] = modVelkorCalc::Chk_MQInteraction(3, curve, ds[6], ds[7], gdblMuh, gdblMuhf, gdblQuh,
                                                               gdblCurveN, limit);
            gblnJudgeUlt[2] = modVelkorCalc::Chk_MQInteraction(3, curve, ds[8], ds[9], gdblMuh, gdblMuhf, gdblQuh,
                                                               gdblCurveN, limit);
            showJudgement(1, gblnJudgeShort[1]);
            showJudgement(2, gblnJudgeShort[2]);
            showJudgement(3, gblnJudgeUlt[1]);
            showJudgement(4, gblnJudgeUlt[2]);
        }
    }
    if (!frame) {
        for (int i = 1; i < 5; ++i) {
            setText(box(u(kJudgeBoxes[i])), QString());
            SetJudgeColor(box(u(kJudgeBoxes[i])), 0);
        }
    }

    m_study.Result = r;
    m_diagram->Draw_StrengthDiagram(g, s, m_study.Result);
    for (int kind = 1; kind <= 3; ++kind)
        m_diagram->Draw_StrengthDiagramLoads(kind, g, s, m_study.Result);
    const bool red = box(QStringLiteral("txt判定"))->palette().color(QPalette::Base) == kRed;
    m_figView->setVisible(!(s.AutoStress == 1 || s.NGAssigned == 1) && red);
    if (m_figView->isVisible() && !m_figView->isChecked() && s.AutoStress == 0)
        m_diagram->Clear_StrengthDiagram();
}

void StudyDisplay::refillAdjacentModels()
{
    MainWindowState &w = m_window.state();
    modDummy::InstallRangeOutputs out;
    modDummy::Make_InstallRangeTable(*gclsVelkorData, w.Girder, false, out);
    QComboBox *adjacent = m_window.inputs().combo(QStringLiteral("cboPMinVelkor"));
    const QString noted = adjacent->currentText();
    adjacent->clear();
    for (int i = 0; i < out.Table.Count; ++i) {
        if (out.Table.Codes.value(i) == 0)
            adjacent->addItem(out.Table.Marks.value(i));
    }
    adjacent->setCurrentIndex(adjacent->findText(noted));
}

void StudyDisplay::lateOverrides()
{
    const SleeveRecord &s = m_window.state().Sleeve;
    if (s.AutoStress != 1)
        return;
    const QString kind = StripNoteMark(box(QStringLiteral("txt判定"))->text());
    QLineEdit *eMax = box(QStringLiteral("txteMax"));
    QLineEdit *lhMin = box(QStringLiteral("txtLhMin"));
    if (kind == QLatin1String("NG")) {
        setText(eMax, QStringLiteral("-"));
        if (!lhMin->text().contains(QLatin1Char('-')))
            setText(lhMin, QStringLiteral("-"));
    } else if (kind == QLatin1String("Q_NG") || kind == u("はり成NG")) {
        setText(eMax, QStringLiteral("-"));
        setText(lhMin, QStringLiteral("-"));
    } else if (kind == QLatin1String("Lh_NG") && m_study.NGCode == 23) {
        setText(eMax, QStringLiteral("-"));
    }
}

void StudyDisplay::pic耐力図_Click()
{
    const MainWindowState &w = m_window.state();
    GraphWindow graph(&m_window);
    graph.pmtd_CallMain(w.Girder, w.Sleeve, m_study.Result, m_diagram->scale());
}

StudyDisplay *AttachStudyDisplay(frmMain &window)
{
    return new StudyDisplay(window);
}

} // namespace holes
