/*
 * Tests the study display attached to the main window. It covers the offered model list, the
 * verdict boxes and their colours, the written-back assignment and NG number, the hole-size ratio
 * check, hand-given stresses and the panels' captions. studied builds one window and attaches the
 * display, then stores a girder and an opening in gclsVelkorData. show runs ShowSleeveStudy, and
 * stored reads the opening back from the store. TearDown clears the rings and the check cache
 * before Shell's own teardown, so one test's catalogue and cached results do not reach the next.
 */
#include "support/WindowFixture.h"

#include "holes/StudyDisplay.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/CatalogLoader.h"
#include "engine/CheckEngine.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirSectionData.h"
#include "shell/MainInputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractButton>
#include <QCheckBox>

namespace {

class Study : public Shell
{
protected:
    void TearDown() override
    {
        testsupport::ClearRings();
        modVelkorCalc::Clear_CheckCache();
        Shell::TearDown();
    }

    // The main window with its study display; the beam a 10 m girder of
    // built-up size, the opening at 2.5 m.
    std::unique_ptr<frmMain> studied(const char *size = "600*200*11*17", bool sampleCatalogue = false)
    {
        auto w = window();
        if (sampleCatalogue)
            useSampleCatalogue();
        modDummy::ResetParaIniLoaded();
        study = holes::AttachStudyDisplay(*w);
        shell::WorkingRecords &s = w->records();
        s.editGirder([size](GirderRecord &g) {
            g.Span = 10000;
            g.SizeKind = 3;
            g.Size = q(size);
            g.SizeStart = g.SizeEnd = g.Size;
        });
        gclsVelkorData->Edit_Girder(s.girder(), false);
        s.editGirder([](GirderRecord &g) { modMain::Set_GirSectionData(g); });
        s.editSleeve([](SleeveRecord &o) {
            o.Position = 2500;
            o.Diameter = 150;
            o.Height = 300;
            o.AutoStress = 1;
        });
        // Stored with AutoStress 1, so the opening's stresses are worked out rather than
        // hand-given.
        gclsVelkorData->Edit_Sleeve(s.sleeve(), nullptr, false);
        return w;
    }

    // Only reselect varies; the ng text that ShowSleeveStudy fills is dropped.
    void show(frmMain &, bool reselect = false)
    {
        QString ng;
        study->ShowSleeveStudy(reselect, false, true, ng);
    }

    QLineEdit *box(const char *name) const { return study->box(q(name)); }
    static QColor back(QLineEdit *b) { return b->palette().color(QPalette::Base); }
    static SleeveRecord stored(frmMain &w)
    {
        SleeveRecord s;
        // Reads by SleeveID from the global store, so it shows what ShowSleeveStudy wrote back,
        // not the working copy.
        gclsVelkorData->Get_Sleeve(w.records().sleeve().SleeveID, s);
        return s;
    }

    holes::StudyDisplay *study = nullptr;
};

// Background colours the tests compare: light cyan where the tests expect OK, red where they
// expect NG, and pale green for an empty verdict.
const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kRed(255, 0, 0);
const QColor kPaleGreen(0xC0, 0xFF, 0xC0);

TEST(StudyHelpers, NotesMarksAndTypes)
{
    // The first argument limits how many codes are listed: 2 of {3, 5, 7} gives 3,5, and 0 gives
    // an empty string.
    EXPECT_EQ(holes::StudyDisplay::Make_NoteList(0, {1, 2}, QStringLiteral("NG"), true), QString());
    EXPECT_EQ(holes::StudyDisplay::Make_NoteList(2, {3, 5, 7}, QStringLiteral("Lh_NG"), true),
              QString::fromUtf8("Lh_NG※3,5"));
    EXPECT_EQ(holes::StudyDisplay::Make_NoteList(1, {4}, QString(), false), QStringLiteral("4"));
    EXPECT_EQ(holes::StudyDisplay::StripNoteMark(QString::fromUtf8("NG※1,3")), QStringLiteral("NG"));
    EXPECT_EQ(holes::StudyDisplay::StripNoteMark(QStringLiteral("Q_NG")), QStringLiteral("Q_NG"));
    // Only the first n codes are searched: 10 is second of the first two, while 12 is third and is
    // not seen.
    EXPECT_TRUE(holes::StudyDisplay::HasTypeCode(2, {9, 10, 12}, 10));
    EXPECT_FALSE(holes::StudyDisplay::HasTypeCode(2, {9, 10, 12}, 12));
    EXPECT_FALSE(holes::StudyDisplay::HasTypeCode(0, {9}, 9));
    EXPECT_EQ(holes::StudyDisplay::FormatResult(12.345), QStringLiteral("12.3"));
    EXPECT_EQ(holes::StudyDisplay::FormatResult(0), QStringLiteral("0.0"));
}

// A beam without its span shows no study, never the previous opening's.
TEST_F(Study, NoSpanClearsTheStudy)
{
    auto w = studied("600*200*11*17", true);
    show(*w);
    ASSERT_GT(w->inputs().combo(q("cboVelkorType"))->count(), 0);
    w->records().editGirder([](GirderRecord &g) { g.Span = 0; });
    show(*w);
    // With span 0 the model list is emptied, along with the verdict box and the stored study.
    EXPECT_EQ(w->inputs().combo(q("cboVelkorType"))->count(), 0);
    EXPECT_TRUE(box("txt判定")->text().isEmpty());
    EXPECT_EQ(back(box("txt判定")), kPaleGreen);
    EXPECT_EQ(w->records().study().count(), 0);
}

TEST_F(Study, ModelChoiceWriteBackAndVerdict)
{
    auto w = studied("600*200*11*17", true);
    show(*w);
    const modDummy::SleeveEvaluation &s = w->records().study();
    QComboBox *models = w->inputs().combo(q("cboVelkorType"));
    ASSERT_GT(s.count(), 0);
    EXPECT_EQ(models->count(), s.count());
    EXPECT_TRUE(models->itemText(0).startsWith(q("150")));
    // The first passing candidate is assigned and stored.
    const SleeveRecord r = stored(*w);
    EXPECT_NE(r.RingNo, 0);
    // The stored mark is the candidate at the combo's current index, so the shown model and the
    // stored model agree.
    EXPECT_EQ(r.RingMark, s.Candidates[models->currentIndex()].Mark);
    EXPECT_EQ(box("txt判定")->text(), q("OK"));
    EXPECT_EQ(back(box("txt判定")), kLightCyan);
    EXPECT_EQ(box("txtJudgeLong")->text(), q("OK"));
    EXPECT_FALSE(box("txtMalh")->text().isEmpty());
    // Already the first passing model: nothing to re-select.
    EXPECT_FALSE(w->findChild<QPushButton *>(q("cmd再引当(1)"))->isEnabled());

    // Another model assigned by hand: re-selection becomes possible and
    // the shown model stays.
    if (models->count() > 1) {
        w->records().editSleeve([&s](SleeveRecord &o) {
            o.RingMark = s.Candidates[1].Mark;
            o.RingNo = s.Candidates[1].Type;
        });
        show(*w);
        // Index 1 stays shown even though an earlier candidate is chosen first, because an
        // assigned model that is still offered is kept.
        EXPECT_EQ(models->currentIndex(), 1);
        EXPECT_TRUE(w->findChild<QPushButton *>(q("cmd再引当(1)"))->isEnabled());
    }

}

TEST_F(Study, NoPassingModelResetsTheAssignmentAndDrawsAnNGNumber)
{
    auto w = studied("600*200*11*17", true);
    w->records().editSleeve([](SleeveRecord &o) {
        o.Diameter = 500; // no ring of this size passes in a 600 mm web
        o.RingNo = 9;
        o.RingMark = q("gone");
    });
    show(*w);
    const SleeveRecord r = stored(*w);
    EXPECT_EQ(r.RingNo, 0);
    EXPECT_TRUE(r.RingMark.isEmpty());
    EXPECT_GT(r.NGNo, 0);
    EXPECT_EQ(back(box("txt判定")), kRed);
    // The verdict reads the text of the study's NG kind, not a plain NG.
    EXPECT_EQ(box("txt判定")->text(), NGKindText(w->records().study().Kind()));
}

TEST_F(Study, HoleSizeLimits)
{
    struct Case
    {
        const char *size;
        int structure;
        double d;
        double a, b, phi;
        QColor colour;
    };
    const Case cases[] = {
        {"1200*300*16*28", 1, 750, 2, 3, 700, kRed},       // limited by 700 / 1200
        {"1200*300*16*28", 1, 700, 2, 3, 700, kLightCyan},
        {"600*200*11*17", 1, 400, 2, 0, 700, kLightCyan},  // b 0: 2/3
        {"600*200*11*17", 1, 401, 2, 0, 700, kRed},
        {"600*200*11*17", 2, 420, 2, 3, 700, kLightCyan},  // SRC: 0.7 D
        {"600*200*11*17", 2, 421, 2, 3, 700, kRed},
    };
    // Each case gets a fresh window. Floor 1's hole limits a, b and phi are written to the store
    // before the diameter is set and the study runs.
    for (const Case &c : cases) {
        auto w = studied(c.size);
        FloorRecord first;
        gclsVelkorData->Get_Floor(1, first, true);
        first.MaxHoleMainU = c.a;
        first.MaxHoleMainD = c.b;
        first.MaxHoleMainDia = c.phi;
        gclsVelkorData->Edit_Floor(first, false);
        w->records().editGirder([&c](GirderRecord &g) {
            g.Structure = c.structure;
            g.RCDepth = 2000;
        });
        w->records().editSleeve([&c](SleeveRecord &o) { o.Diameter = c.d; });
        show(*w);
        // Case 3: 2/3 × 600 = 400 passes and 401 fails. Case 5: 0.7 × 600 = 420 passes and 421
        // fails.
        EXPECT_EQ(back(box("txtdD")), c.colour) << c.size << ' ' << c.d;
    }
}

TEST_F(Study, HandGivenStresses)
{
    auto w = studied("600*200*11*17", true);
    show(*w);
    shell::WorkingRecords &s = w->records();
    ASSERT_NE(s.sleeve().RingNo, 0);

    // Failing hand-given stresses make the opening NG with code 13.
    s.editSleeve([](SleeveRecord &o) {
        o.AutoStress = 0;
        // Long-term Q and M of 5000 each, which this beam's capacities do not reach, so the
        // long-term check fails.
        o.ManualStress = {5000, 5000, 0, 0, 0, 0, 0, 0, 0, 0};
    });
    show(*w);
    EXPECT_EQ(box("txtJudgeLong")->text(), q("NG"));
    EXPECT_EQ(box("txt判定")->text(), q("NG"));
    EXPECT_EQ(s.sleeve().NGCode, 13);
    EXPECT_EQ(stored(*w).NGCode, 13);

    // No model shown: no capacities and no judgement.
    s.editSleeve([](SleeveRecord &o) {
        o.RingNo = 0;
        o.RingMark.clear();
        o.NGCode = 0;
    });
    // The combo is also set to no selection, so no model is shown at all.
    w->inputs().combo(q("cboVelkorType"))->setCurrentIndex(-1);
    show(*w);
    EXPECT_TRUE(box("txtMalh")->text().isEmpty());
    EXPECT_TRUE(box("txtJudgeLong")->text().isEmpty());
    EXPECT_EQ(back(box("txtJudgeLong")), kPaleGreen);
}

} // namespace

namespace {

// In an end zone without its own start section the ratio comes from the
// centre section, and so does the limit it is judged against.
TEST_F(Study, EndZoneRatioJudgedAgainstItsOwnSection)
{
    auto w = studied("600*200*11*17");
    w->records().editGirder([](GirderRecord &g) {
        g.Structure = 2;
        g.RCDepth = 2000;
        g.HasEnds = 1;
        // An end zone 1500 long with its own 900-deep start size but no end member; the opening at
        // 1000 lies inside it.
        g.EndMemberStart = 0;
        g.JointDistStart = 1500;
        g.SizeKindStart = 3;
        g.SizeStart = q("900*300*16*28");
    });
    w->records().editSleeve([](SleeveRecord &o) {
        o.Position = 1000;
        o.Diameter = 500;
    });
    show(*w);
    ASSERT_TRUE(w->records().study().InJointZone);
    // 0.833 = 500 / 600, the centre section's depth, not 500 / 900 = 0.556.
    EXPECT_EQ(box("txtdD")->text(), q("0.833"));
    EXPECT_EQ(back(box("txtdD")), kRed); // 500 > 0.7 x 600, though below 0.7 x 900
}

} // namespace

namespace {

// Every input of the beam and opening panels carries its caption, and a
// capacity of six digits shows whole in its box at the window's own size.
TEST_F(Study, InputsAreCaptionedAndValuesWhole)
{
    auto w = studied("600*200*11*17", true);
    w->show();
    QApplication::processEvents();
    int inputs = 0;
    for (const char *panel : {"TabPanelInput1", "TabPanelInput2"}) {
        for (QWidget *c : w->findChild<QWidget *>(q(panel))->findChildren<QWidget *>()) {
            const QString name = c->objectName();
            if (!(name.startsWith(q("txt")) || name.startsWith(q("cbo")) || name.startsWith(q("chk"))))
                continue;
            if (name == q("txtFutanHaba") || name == q("chkFigView"))
                continue; // kept but never shown as an input
            ++inputs;
            // A stand-in carries the caption of the input it stands for.
            const auto *button = qobject_cast<QAbstractButton *>(c);
            QString caption = c->property("caption").toString();
            if (caption.isEmpty() && button)
                caption = button->text();
            EXPECT_FALSE(caption.trimmed().isEmpty()) << name.toStdString();
        }
    }
    // Makes sure the search finds the inputs at all, so a renamed panel cannot pass by checking
    // nothing.
    EXPECT_GT(inputs, 70);

    for (const char *name : {"txtMalh", "txtQuh", "txtMDL", "txtQDU2", "txtToubunDummy"}) {
        QLineEdit *b = box(name);
        b->setText(q("123456.7"));
        // The room is the content width less the text margins, which is the width the text can
        // actually use.
        const int room = b->contentsRect().width() - b->textMargins().left() - b->textMargins().right();
        // The text's advance in the box's own font must fit within that room.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room) << name;
    }
}

} // namespace
