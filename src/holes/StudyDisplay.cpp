/*
 * Builds and drives the opening-study part of the main window: the judgement and design-stress
 * frames, the capacity-diagram picture and the model list. ShowSleeveStudy evaluates every ring
 * candidate for the working opening, fills the model list and picks a candidate, derives and
 * stores the records, builds a StudyView, binds it to the boxes and draws the diagram from it.
 * Edits announced by the records start a new study only in study mode 1. The Busy flag held during
 * a study turns away any call that arrives meanwhile.
 */
#include "holes/StudyDisplay.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/RingTypes.h"
#include "controls/Twips.h"
#include "core/Text.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/InstallRange.h"
#include "evaluation/NeighbourOpenings.h"
#include "evaluation/StudyChoice.h"
#include "holes/DiagramPicture.h"
#include "holes/GraphWindow.h"
#include "holes/OpeningPanel.h"
#include "holes/ZoneStudy.h"
#include "holes/StudyNotes.h"
#include "model/GirSectionData.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace holes {

namespace {

const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kPaleGreen(0xC0, 0xFF, 0xC0);
const QColor kRed(255, 0, 0);

// Stress row i uses entries 2i (M) and 2i+1 (Q); i = 2 gives txtMDS2 and txtQDS2.
const char *const kStressBoxes[] = {"txtMDL", "txtQDL", "txtMDS", "txtQDS", "txtMDS2",
                                    "txtQDS2", "txtMDU", "txtQDU", "txtMDU2", "txtQDU2"};
// Three per row in the order Ma, Maf, Qa, matching the fields of DiagramValues.
const char *const kCapacityBoxes[] = {"txtMalh", "txtMalhf", "txtQalh", "txtMash", "txtMashf",
                                      "txtQash", "txtMuh", "txtMuhf", "txtQuh"};
// One per stress row, indexed like StressPairOK in bind.
const char *const kJudgeBoxes[] = {"txtJudgeLong", "txtJudgeShort1", "txtJudgeShort2", "txtJudgeULT1",
                                   "txtJudgeULT2"};

using core::q;

// The tooltip repeats the text, so a value cut off by the box width can still be read.
void setText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setToolTip(text);
}

} // namespace

// Code 1 gives light cyan with black text, code 2 red with white text, and any other value pale
// green with black text.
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
    // The panel is built before the connections below because buildPanel creates m_picture, which
    // the click connection needs.
    window.views().study.set(*this, *this);
    buildPanel();
    // A stored change is studied again in the capacity-diagram mode.
    const auto restudy = [this](bool reselect) {
        // Outside study mode 1 an edit starts no study.
        if (m_window.state().StudyMode != 1)
            return;
        QString ngText;
        ShowSleeveStudy(reselect, reselect, true, ngText);
    };
    // An opening edit never reselects; a beam edit passes its own flag as both reselect and
    // recheck.
    connect(&window.records(), &shell::WorkingRecords::openingEdited, this, [restudy] { restudy(false); });
    connect(&window.records(), &shell::WorkingRecords::beamEdited, this, restudy);
    connect(window.inputs().combo(QStringLiteral("cboVelkorType")), &QComboBox::activated, this,
            &StudyDisplay::cboVelkorType_Click);
    // Whichever reselect buttons exist run the same handler.
    for (const char *name : {"cmd再引当(0)", "cmd再引当(1)"}) {
        if (auto *b = window.findChild<QPushButton *>(q(name)))
            connect(b, &QPushButton::clicked, this, &StudyDisplay::cmdReselect_Click);
    }
    connect(m_picture, &DiagramPicture::clicked, this, &StudyDisplay::pic耐力図_Click);
    // The panel starts as a study-mode layout leaves it.
    window.SetAutoStressControls();
}

StudyDisplay::~StudyDisplay() = default;

void StudyDisplay::buildPanel()
{
    QWidget *holePanel = m_window.namedChild<QWidget>(QStringLiteral("TabPanelInput2"));
    auto *panel = new QWidget(holePanel);
    panel->setObjectName(QStringLiteral("StudyPanel"));
    auto *grid = qobject_cast<QGridLayout *>(holePanel->layout());
    // Without a grid layout the panel is parented to the tab but not laid out.
    if (grid)
        grid->addWidget(panel, grid->rowCount(), 0, 1, 4);
    auto *layout = new QGridLayout(panel);

    auto *judge = new QGroupBox(QStringLiteral("判定"), panel);
    judge->setObjectName(QStringLiteral("fra判定"));
    auto *jl = new QGridLayout(judge);
    const std::pair<const char *, const char *> judgeBoxes[] = {
        {"txtdD", "d/D = "}, {"txtdDrc", "d/Drc = "}, {"txt収まり", "納まり"}, {"txt幅厚比", "幅厚比"},
        {"txt判定", "総合判定"}, {"txt仮型式", "仮型式"}, {"txteMax", "E"}, {"txtPMin", "P"}, {"txtLhMin", "梁端部から孔中心までの最小距離"},
    };
    int row = 0;
    for (const auto &[name, caption] : judgeBoxes) {
        auto *label = new QLabel(q(caption), judge);
        // The allowed positions take a line per part of the beam.
        QWidget *edit = nullptr;
        // Only txtLhMin is multi-line: three lines high plus frame and margin, without wrapping.
        if (QLatin1String(name) == QLatin1String("txtLhMin")) {
            auto *lines = new QPlainTextEdit(judge);
            lines->setReadOnly(true);
            lines->setLineWrapMode(QPlainTextEdit::NoWrap);
            lines->setFixedHeight(lines->fontMetrics().lineSpacing() * 3 + 2 * lines->frameWidth() + 8);
            edit = lines;
        } else {
            auto *line = new QLineEdit(judge);
            line->setReadOnly(true);
            edit = line;
        }
        edit->setObjectName(q(name));
        label->setBuddy(edit);
        edit->setProperty("caption", q(caption));
        jl->addWidget(label, row, 0);
        jl->addWidget(edit, row, 1);
        // Two labels get names so they can be found, and the provisional-type label is also kept
        // so bind can enable or disable it.
        if (q(name) == QStringLiteral("txtdDrc"))
            label->setObjectName(QStringLiteral("lbl判定(4)"));
        if (q(name) == QStringLiteral("txt仮型式")) {
            label->setObjectName(QStringLiteral("lbl仮型式"));
            m_provisionalLabel = label;
        }
        ++row;
    }
    jl->setVerticalSpacing(2);

    // The design stresses at the opening with their judgements, the
    // capacities they are judged against and the beam's design load, each
    // row and column with its heading.
    auto *stress = new QGroupBox(QStringLiteral("孔位置における設計応力"), panel);
    stress->setObjectName(QStringLiteral("fra設計応力"));
    auto *outer = new QVBoxLayout(stress);
    // The existing computed-stress checkbox is moved into this frame, above the grid.
    if (QWidget *own = m_window.inputs().control(QStringLiteral("chkSekkei2"))) {
        own->setParent(stress);
        outer->addWidget(own);
    }
    auto *sl = new QGridLayout;
    outer->addLayout(sl);
    sl->setVerticalSpacing(2);
    const auto heading = [&](const QString &text, int row, int column) {
        auto *label = new QLabel(text, stress);
        sl->addWidget(label, row, column, Qt::AlignCenter);
    };
    // Wide enough for the largest "#####0.0" value in the box's own font.
    const auto fitValues = [](QLineEdit *edit) {
        const QMargins m = edit->textMargins();
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-000000.0")) + m.left()
                              + m.right() + 12);
    };
    heading(QStringLiteral("M (kN·m)"), 0, 1);
    heading(QStringLiteral("Q (kN)"), 0, 2);
    heading(QStringLiteral("判定"), 0, 3);
    const char *const stressRows[] = {"長期応力 ■", "短期応力1 ●", "短期応力2 ●", "終局応力1 ▲", "終局応力2 ▲"};
    // Stress row i sits in grid row i+1, with M in column 1, Q in column 2 and its judgement box
    // in column 3; a box that is not found leaves its cell empty.
    for (int i = 0; i < 5; ++i) {
        const QString caption = q(stressRows[i]);
        heading(caption, i + 1, 0);
        for (int k = 0; k < 2; ++k) {
            QWidget *box = m_window.inputs().control(q(kStressBoxes[2 * i + k]));
            if (!box)
                continue;
            box->setParent(stress);
            box->setProperty("caption", caption + (k == 0 ? QStringLiteral(" M") : QStringLiteral(" Q")));
            if (auto *edit = qobject_cast<QLineEdit *>(box))
                fitValues(edit);
            sl->addWidget(box, i + 1, k + 1);
        }
        auto *edit = new QLineEdit(stress);
        edit->setObjectName(q(kJudgeBoxes[i]));
        edit->setReadOnly(true);
        edit->setProperty("caption", caption + QStringLiteral(" 判定"));
        // The judgement box is at most three widths of "NG".
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("NG")) * 3);
        sl->addWidget(edit, i + 1, 3);
    }
    heading(QStringLiteral("Ma (kN·m)"), 6, 1);
    heading(QStringLiteral("Maf (kN·m)"), 6, 2);
    heading(QStringLiteral("Qa (kN)"), 6, 3);
    const char *const capacityRows[] = {"長期許容耐力", "短期許容耐力", "終局耐力"};
    for (int c = 0; c < 9; ++c) {
        // Capacity c goes to row 7 + c/3 and column 1 + c%3; c = 4 (txtMashf) lands in row 8,
        // column 2, under the Maf heading.
        const int row = 7 + c / 3;
        if (c % 3 == 0)
            heading(q(capacityRows[c / 3]), row, 0);
        auto *edit = new QLineEdit(stress);
        edit->setObjectName(q(kCapacityBoxes[c]));
        edit->setReadOnly(true);
        edit->setProperty("caption", q(capacityRows[c / 3]));
        fitValues(edit);
        sl->addWidget(edit, row, 1 + c % 3);
    }
    // Entries 1 to 4 hold lblUse1 to lblUse4; entry 0 is not filled here.
    for (int i = 1; i <= 4; ++i)
        m_use[i] = m_window.namedChild<QLabel>(QStringLiteral("lblUse%1").arg(i));
    // One column: the tab scrolls rather than squeezing a box.
    layout->addWidget(stress, 0, 0);
    layout->addWidget(judge, 1, 0);

    // The picture has the main diagram size that GraphWindow uses as the base of its enlarged
    // scale; the NG-figure checkbox sits on it, hidden until bind shows it.
    m_picture = new DiagramPicture(kDiagramWidth, kDiagramHeight, panel);
    m_picture->setObjectName(QStringLiteral("pic耐力図"));
    m_figView = new QCheckBox(QStringLiteral("NG時耐力図表示"), m_picture);
    m_figView->setObjectName(QStringLiteral("chkFigView"));
    m_figView->hide();
    layout->addWidget(m_picture, 2, 0, Qt::AlignLeft);
    m_subInfo = new QLabel(panel);
    m_subInfo->setObjectName(QStringLiteral("lblSubInfo"));
    m_subInfo->setWordWrap(true);
    m_subInfo->hide();
    layout->addWidget(m_subInfo, 3, 0);
    // The diagram draws onto the picture it refers to, so it is made only once the picture exists.
    m_diagram = std::make_unique<CapacityDiagram>(*m_picture);
}

QLineEdit *StudyDisplay::box(const QString &name) const
{
    return m_window.namedChild<QLineEdit>(name);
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
    // Keeps the text before the first ※: "NG※2" gives "NG", and a text without the mark comes back
    // whole.
    const qsizetype at = text.indexOf(QStringLiteral("※"));
    return at < 0 ? text : text.left(at);
}

bool StudyDisplay::HasTypeCode(int count, const QVector<quint8> &codes, quint8 code)
{
    // Only the first count entries are searched, never past the vector's end: count 5 with three
    // codes checks three.
    for (int i = 0; i < count && i < codes.size(); ++i) {
        if (codes[i] == code)
            return true;
    }
    return false;
}

QString StudyDisplay::FormatResult(double value)
{
    return FormatStudyValue(value);
}

void SetBoxColour(QLineEdit *box, BoxColour colour)
{
    // Default leaves the palette as it was; Plain sets the base to the application's button
    // colour.
    switch (colour) {
    case BoxColour::Default:
        return;
    case BoxColour::NoJudgement:
        SetJudgeColor(box, 0);
        return;
    case BoxColour::OK:
        SetJudgeColor(box, 1);
        return;
    case BoxColour::NG:
        SetJudgeColor(box, 2);
        return;
    case BoxColour::Plain: {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        box->setPalette(p);
        return;
    }
    }
}

namespace {

void bindBox(QLineEdit *box, const BoxView &view)
{
    box->setText(view.Text);
    box->setToolTip(view.toolTip());
    SetBoxColour(box, view.Colour);
}

} // namespace

// No span: nothing to study; the panel shows no study rather than the last
// opening's, so no candidate of another opening can be picked here.
void StudyDisplay::clearStudy()
{
    m_window.records().setStudy({});
    m_view = StudyView{};
    QComboBox *models = m_window.inputs().combo(QStringLiteral("cboVelkorType"));
    {
        // The flag is held only for the clear, by the block's scope.
        const ScopedFlag filling = m_window.records().fillingPanels();
        models->clear();
    }
    // These boxes lose their text and take the no-judgement colour.
    for (const char *name : {"txt判定", "txteMax", "txt収まり", "txt幅厚比", "txt仮型式", "txtdD", "txtdDrc"}) {
        setText(box(q(name)), QString());
        SetJudgeColor(box(q(name)), 0);
    }
    // No span, no design load: not the load of the beam studied before.
    setText(box(QStringLiteral("txtToubunDummy")), QString());
    for (int i = 1; i <= 4; ++i)
        m_use[i]->hide();
    for (const char *name : kCapacityBoxes)
        setText(box(q(name)), QString());
    for (const char *name : kJudgeBoxes) {
        setText(box(q(name)), QString());
        SetJudgeColor(box(q(name)), 0);
    }
    m_diagram->Clear_StrengthDiagram();
}

void StudyDisplay::ShowSleeveStudy(bool reselect, bool recheck, bool refill, QString &ngText)
{
    ngText.clear();
    // A study that is already running holds Busy, so any call made meanwhile returns at once with
    // an empty NG text.
    if (m_window.state().Busy)
        return;
    // A beam without a span clears the panel instead of being studied.
    if (m_window.records().girder().Span == 0) {
        clearStudy();
        return;
    }
    {
        // Busy is held for the study only; the notes below run after it is released.
        const ScopedFlag busy = m_window.hold(shell::WindowFlag::Busy);
        runStudy(reselect, recheck, refill, ngText);
    }
    showNotes();
}

void StudyDisplay::runStudy(bool reselect, bool recheck, bool refill, QString &ngText)
{
    shell::WorkingRecords &records = m_window.records();
    // The beam's section data are set first, because the evaluation reads the girder record.
    records.editGirder([](GirderRecord &g) { modMain::Set_GirSectionData(g); });
    // The study of the current opening keeps the calculation trace for the
    // service output.
    modDummy::SleeveEvaluation study;
    modDummy::EvaluationCall call;
    call.Trace = true;
    modDummy::Calc_SleeveAllRing(*gclsVelkorData, call, records.girder(), records.sleeve(), study);
    records.setStudy(std::move(study));
    // fillModels returns the 1-based place of the shown candidate, or 0 for none, and the
    // derivation and the view both use that place.
    const int shown = fillModels(reselect);

    // The records first, then what the panel shows of them.
    StudyDerivation derived;
    records.editCurrent([&](GirderRecord &girder, SleeveRecord &sleeve) {
        derived = DeriveStudyRecords(*gclsVelkorData, records.study(), girder, sleeve, shown);
    });
    const GirderRecord &girder = records.girder();
    const SleeveRecord &sleeve = records.sleeve();
    // The view takes the model and adjacent-model texts as they stand after fillModels.
    m_view = BuildStudyView(*gclsVelkorData, records.study(), girder, sleeve, shown, derived,
                            m_window.inputs().combo(QStringLiteral("cboVelkorType"))->currentText(),
                            m_window.inputs().combo(QStringLiteral("cboPMinVelkor"))->currentText());
    ngText = m_view.NGText;
    bind(m_view);

    // The derived values go into the project in one place.
    if (derived.StoreSleeve)
        gclsVelkorData->Edit_Sleeve(sleeve, nullptr, false);
    gclsVelkorData->Edit_Girder(girder, false);
    // The diagram draws from m_view, so this call must come after BuildStudyView.
    drawDiagram(girder, sleeve);

    // The other openings of the beam see this one anew.
    for (const qint32 id : girder.SleeveIDs) {
        SleeveRecord other;
        // The current opening and ids with no stored opening are skipped; recheck is passed on to
        // each pitch check.
        if (id == sleeve.SleeveID || !gclsVelkorData->Get_Sleeve(id, other))
            continue;
        modDummy::ShowPitchCheck(*gclsVelkorData, girder, other, recheck);
    }
    if (refill)
        refillAdjacentModels();
    // Judged against hand-given stresses, the opening's code may have changed.
    if (sleeve.AutoStress == 0)
        gclsVelkorData->Edit_SleeveNGInfo(sleeve);
}

void StudyDisplay::showNotes()
{
    const std::optional<QString> note = SubInfoText(m_window.records().floor(), m_window.records().sleeve(),
                                                    m_view.VerdictKind);
    m_subInfo->setText(note.value_or(QString()));
    // With no note the label is emptied and hidden.
    m_subInfo->setVisible(note.has_value());
}

int StudyDisplay::shownCandidate() const
{
    const int index = m_window.inputs().combo(QStringLiteral("cboVelkorType"))->currentIndex();
    // Turns the list's 0-based index into a 1-based place: index 2 gives 3, and no selection (-1)
    // gives 0.
    return index < 0 ? 0 : index + 1;
}

void StudyDisplay::SelectModel(int index)
{
    // Takes a 0-based index.
    selectModel(index + 1);
}

void StudyDisplay::selectModel(int place)
{
    // setCurrentIndex does not emit activated, so the click handler is called directly to assign
    // the candidate.
    const ScopedFlag filling = m_window.records().fillingPanels();
    m_window.inputs().combo(QStringLiteral("cboVelkorType"))->setCurrentIndex(place - 1);
    cboVelkorType_Click();
}

int StudyDisplay::fillModels(bool reselect)
{
    shell::WorkingRecords &records = m_window.records();
    const modDummy::SleeveEvaluation &e = records.study();
    QComboBox *models = m_window.inputs().combo(QStringLiteral("cboVelkorType"));
    // The text shown before the rebuild, used to restore the choice when no choice is made.
    const QString noted = models->currentText();
    {
        const ScopedFlag filling = records.fillingPanels();
        models->clear();
        for (const SleeveCandidate &c : e.Candidates)
            models->addItem(modVelkor::Get_RingMark(records.sleeve().Diameter, c.Type, c.Mark));
        // Each item is the ring mark of a candidate, in evaluation order, and the rebuilt list
        // starts with nothing selected.
        models->setCurrentIndex(-1);
    }

    // With no candidate, the assignment is reset from the evaluation, the NG code and number are
    // fetched for the resulting ring number, the opening is stored and place 0 is returned.
    const auto noModel = [&] {
        records.editSleeve([&e](SleeveRecord &s) {
            ResetAssignment(s, e);
            gclsVelkorData->Get_NG_CountNo(s.RingNo, s.NGCode, s.NGNo);
        });
        gclsVelkorData->Edit_Sleeve(records.sleeve(), nullptr, false);
        return 0;
    };
    if (reselect) {
        // Reselect takes the first passing candidate; 0 means none passes.
        const int k = FirstPassing(*gclsVelkorData, e, true);
        if (k == 0)
            return noModel();
        selectModel(k);
        return k;
    }
    m_subInfo->hide();
    m_subInfo->clear();
    // The choice the reports judge the opening by.
    const int k = modDummy::StudyChoice(*gclsVelkorData, e, records.sleeve());
    // A negative choice keeps the earlier model if its text is still listed; otherwise nothing is
    // selected and the place is 0.
    if (k < 0) {
        const int at = models->findText(noted);
        if (at >= 0) {
            const ScopedFlag filling = records.fillingPanels();
            models->setCurrentIndex(at);
        }
        return shownCandidate();
    }
    if (k == 0)
        return noModel();
    selectModel(k);
    return k;
}

void StudyDisplay::cboVelkorType_Click()
{
    shell::WorkingRecords &records = m_window.records();
    const int shown = shownCandidate();
    // Assigns the candidate at the shown place, or 0 when nothing is selected.
    records.changeSleeve([&records, shown](SleeveRecord &s) { AssignCandidate(s, records.study(), shown); });
}

void StudyDisplay::cmdReselect_Click()
{
    shell::WorkingRecords &records = m_window.records();
    // A locked ring is never reselected.
    if (records.sleeve().RingLock == 1)
        return;
    QString ng;
    // Reselects and refills without rechecking the other openings' pitches.
    ShowSleeveStudy(true, false, true, ng);
    records.announceStudied();
    // The beam's opening rows show.
    if (shell::BeamListView *list = m_window.views().beamList.get())
        list->ExpandGirder(records.girder().GirderID);
}

void StudyDisplay::bind(const StudyView &v)
{
    bindBox(box(QStringLiteral("txt収まり")), v.Fit);
    bindBox(box(QStringLiteral("txt幅厚比")), v.WebRatio);
    bindBox(box(QStringLiteral("txtPMin")), v.PMin);
    bindBox(box(QStringLiteral("txt仮型式")), v.Provisional);
    m_window.inputLock().SetEnabled(m_provisionalLabel, v.ProvisionalEnabled);
    bindBox(box(QStringLiteral("txt判定")), v.Verdict);
    bindBox(box(QStringLiteral("txteMax")), v.EMax);
    bindBox(box(QStringLiteral("txtdD")), v.DD);
    bindBox(box(QStringLiteral("txtdDrc")), v.DDrc);
    bindBox(box(QStringLiteral("txtToubunDummy")), v.Load);
    // Only the label that matches v.LoadCriterion shows; a value outside 1 to 4 hides all four.
    for (int i = 1; i <= 4; ++i)
        m_use[i]->setVisible(i == v.LoadCriterion);
    for (int i = 0; i < kStressCount; ++i) {
        // A stress left unset in the view leaves its box unchanged.
        if (v.Stresses[i])
            bindBox(box(q(kStressBoxes[i])), *v.Stresses[i]);
    }
    for (int i = 0; i < 9; ++i)
        bindBox(box(q(kCapacityBoxes[i])), v.Capacities[i]);
    for (int i = 0; i < 5; ++i) {
        bindBox(box(q(kJudgeBoxes[i])), v.Judgements[i]);
        // A pair with a judgement colours both its boxes: black on the normal base (the button
        // colour for read-only boxes) when it passes, white on red when it fails.
        if (!v.StressPairOK[i])
            continue;
        const bool ok = *v.StressPairOK[i];
        for (QLineEdit *b : {box(q(kStressBoxes[2 * i])), box(q(kStressBoxes[2 * i + 1]))}) {
            QPalette p = b->palette();
            p.setColor(QPalette::Text, ok ? Qt::black : Qt::white);
            p.setColor(QPalette::Base, ok ? QApplication::palette().color(b->isReadOnly() ? QPalette::Button : QPalette::Base)
                                          : kRed);
            b->setPalette(p);
        }
    }
    if (auto *lhMin = m_window.namedChild<QPlainTextEdit>(QStringLiteral("txtLhMin"))) {
        lhMin->setPlainText(v.LhMin);
        lhMin->setToolTip(QString());
    }
    for (const char *name : {"cmd再引当(1)", "cmd再引当(0)"}) {
        if (auto *b = m_window.namedChild<QPushButton>(q(name)))
            b->setEnabled(v.ReselectEnabled);
    }
    m_figView->setVisible(v.NGFigureOption);
}

void StudyDisplay::drawDiagram(const GirderRecord &g, const SleeveRecord &s)
{
    // The program-wide capacities and judgement flags hold what the panel
    // shows of the opening in view. Nothing reads them back: the diagram and
    // its enlarged view draw from the view, the reports from their own
    // evaluation.
    const DiagramValues &c = m_view.Values;
    gdblMalh = c.Malh;
    gdblMalhf = c.Malhf;
    gdblQalh = c.Qalh;
    gdblMash = c.Mash;
    gdblMashf = c.Mashf;
    gdblQash = c.Qash;
    gdblMuh = c.Muh;
    gdblMuhf = c.Muhf;
    gdblQuh = c.Quh;
    gdblCurveN = m_view.CurveN;
    gblnJudgeLong = m_view.Judged.Long;
    // Entry 0 of the short-term and ultimate flags is not copied; only entries 1 and 2 hold load
    // cases.
    for (int i = 1; i <= 2; ++i) {
        gblnJudgeShort[i] = m_view.Judged.Short[i];
        gblnJudgeUlt[i] = m_view.Judged.Ult[i];
    }

    m_diagram->Draw_StrengthDiagram(g, s, m_view.Result, m_view.Values);
    // The diagram is drawn first, then its loads for kinds 1 to 3.
    for (int kind = 1; kind <= 3; ++kind)
        m_diagram->Draw_StrengthDiagramLoads(kind, g, s, m_view.Result, m_view.Values, m_view.Judged);
    // When the NG-figure option is shown but unticked, an opening on hand-given stresses ends with
    // an empty diagram.
    if (m_figView->isVisible() && !m_figView->isChecked() && s.AutoStress == 0)
        m_diagram->Clear_StrengthDiagram();
}

void StudyDisplay::refillAdjacentModels()
{
    modDummy::InstallRangeOutputs out;
    modDummy::Make_InstallRangeTable(*gclsVelkorData, m_window.records().girder(), false, out);
    QComboBox *adjacent = m_window.inputs().combo(QStringLiteral("cboPMinVelkor"));
    const QString noted = adjacent->currentText();
    adjacent->clear();
    // Only table entries with code 0 are listed, in table order.
    for (int i = 0; i < out.Table.Count; ++i) {
        if (out.Table.Codes.value(i) == 0)
            adjacent->addItem(out.Table.Marks.value(i));
    }
    const int at = adjacent->findText(noted);
    // The earlier choice is restored if it is still listed; otherwise nothing is selected and the
    // window's handler is not run.
    adjacent->setCurrentIndex(at);
    if (at >= 0)
        m_window.cboPMinVelkor_Click();
}

void StudyDisplay::pic耐力図_Click()
{
    const shell::WorkingRecords &records = m_window.records();
    // A modal dialog on the stack: it draws the current view at the main diagram's scale and is
    // destroyed when this handler returns.
    GraphWindow graph(&m_window);
    graph.pmtd_CallMain(records.girder(), records.sleeve(), m_view.Result, m_view.Values, m_diagram->scale());
}

StudyDisplay *AttachStudyDisplay(frmMain &window)
{
    // StudyDisplay and OpeningPanel take the window as their QObject parent, so the window owns
    // them; only the study display is returned.
    auto *study = new StudyDisplay(window);
    new OpeningPanel(window);
    new ZoneStudy(window);
    return study;
}

} // namespace holes
