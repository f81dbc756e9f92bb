/*
 * Checks the page that the individual report draws for a single opening. Each test renders through
 * Print_IndividualStyle onto the fixture's surface, then searches the text runs of the resulting
 * page. The fixture extends OneOpeningReport with an 8 m beam and one opening at 3 m, and it fills
 * the engine candidate's RingCheckResult, so each test only edits the girder, sleeve or floor
 * record it studies before rendering. Cells are found by exact coordinates: a column origin plus
 * 150 for x, and n × 300 + 646 for the y of line n. Any change to the page layout therefore shows
 * up here. The last test runs the office project through the study path and the report registry to
 * check an opening that has no ring.
 */
#include "reports/individual/IndividualPage.h"

#include "core/Text.h"
#include "core/VbMath.h"
#include "evaluation/StudyChoice.h"
#include "model/GirSectionData.h"
#include "print/PageRender.h"
#include "print/ReportRegistry.h"
#include "state/Globals.h"
#include "support/OfficeProject.h"
#include "support/OneOpeningReport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace modPrint;

namespace {

using core::q;

// Returns the first run, in drawing order, whose text begins with the prefix, or nullptr if none
// does. Tests use it both as a presence check and to read the run's full text, so when two runs
// share a prefix only the earlier one is ever seen.
const print::TextRun *findText(const print::Page &page, const QString &prefix)
{
    for (const print::TextRun &t : page.Texts) {
        if (t.Text.startsWith(prefix))
            return &t;
    }
    return nullptr;
}

// The report tests' beam of 8 m with its opening at 3 m; the engine's
// candidate has capacities and stresses the case sets.
class Individual : public testsupport::OneOpeningReport
{
protected:
    void SetUp() override
    {
        OneOpeningReport::SetUp();
        gintDBFormat = 2; // one overview page
        girder.Span = 8000;
        girder.WebGrade = girder.FlangeGrade = q("SN400B");
        sleeve.Position = 3000;
        sleeve.Height = 300;
        keep();
        // The candidate's result is written after keep(), and every test renders these same
        // capacities, stresses and ratios unless it overrides them.
        RingCheckResult &r = candidate().Result;
        r.Malh = 400, r.Malhf = 300, r.Qalh = 500;
        r.Mash = 600, r.Mashf = 450, r.Qash = 750;
        r.Muh = 700, r.Muhf = 520, r.Quh = 900;
        r.Mdu = 300, r.Qdu = 200, r.n = 2;
        r.Mdlh = 100, r.Qdlh = 50, r.Mdsh1 = 200, r.Qdsh1 = 100, r.Mdsh2 = 150, r.Qdsh2 = 80;
        r.Mduh1 = 300, r.Qduh1 = 200, r.Mduh2 = 250, r.Qduh2 = 150;
        r.RatioMl = 0.25, r.RatioQl = 0.1, r.OkL = true;
        // Entries 1 and 2 of each array go with the two short-term (Mdsh1, Mdsh2) and two ultimate
        // (Muh1, Muh2) stresses above, and entry 0 holds zero and false. The two short-term moment
        // ratios are set just below and just above 1.0 so that the printed two-decimal value can
        // be tested.
        r.RatioMs = {0, 0.996, 1.004}, r.RatioQs = {0, 0.2, 0.2}, r.OkS = {false, true, true};
        r.RatioMu = {0, 0.5, 0.4}, r.RatioQu = {0, 0.2, 0.2}, r.OkU = {false, true, true};
    }

    // The opening's page of a report of the beam.
    const print::Page &render(PrintSetting setting = {})
    {
        print::ReportRequest request;
        request.Store = &store;
        request.Setting = setting;
        request.GirderIds = {girder.GirderID};
        print::ReportContext context;
        context.startDocument(surface, setting);
        Print_IndividualStyle(context, request, true, false, false);
        // The reference points into the surface's page vector, so it is valid only until another
        // page is added to that surface.
        return surface.pages().last();
    }
};

} // namespace

TEST_F(Individual, DataBlockRowsAndLines)
{
    const print::Page &page = render();
    ASSERT_EQ(surface.pages().size(), 2); // the overview page and the opening's
    EXPECT_TRUE(findText(page, q("S造/大梁")));
    // The label must be exactly the structure and kind; the 両端固定 suffix appears only in the
    // small-beam test below.
    EXPECT_EQ(findText(page, q("S造/大梁"))->Text, q("S造/大梁")); // 両端固定 only for a 小梁
    ASSERT_TRUE(findText(page, q("H-600x200x11x17")) || findText(page, q("BH-600x200x11x17")));
    EXPECT_TRUE(findText(page, q("BH-600x200x11x17 (235)")));
    // No optional row: the opening row on line 5, y = 5 × 300 + 646.
    const print::TextRun *opening = findText(page, q("貫通孔径｜ベルコール型式"));
    ASSERT_TRUE(opening);
    // With the formula, the opening row sits at y = 1500 + 646 = 2146.
    EXPECT_EQ(opening->Y, 5 * 300 + 646);
    EXPECT_TRUE(findText(page, q("200φ ｜ 200S")));
    EXPECT_TRUE(page.Header.startsWith(gstrProductName + q("工法 耐力図|")));
}

TEST_F(Individual, StressTableRatiosAndVerdicts)
{
    FloorRecord first;
    store.Get_Floor(1, first, true);
    first.UltimateCheck = 1;
    // UltimateCheck turns on the ultimate-term rows. Index 4 of RingGeneration is the entry this
    // test pairs with the 200 mm ring, as its comment states.
    first.RingGeneration[4] = 2; // 200 mm: generation Ⅲ, which has the formulas
    store.Edit_Floor(first, false);
    const print::Page &page = render();
    // Short-term M-Q ratios 0.996 and 1.004 show 0.99 and 1.01.
    QStringList ratios;
    for (const print::TextRun &t : page.Texts) {
        // The ratio column's text starts at 7010 + 150 = 7160. Exact equality is used, so any
        // shift in the column origin or the text inset drops every ratio from the list.
        if (t.X == 7010 + 150)
            ratios << t.Text.trimmed();
    }
    EXPECT_TRUE(ratios.contains(q("0.99"))) << ratios.join(q("|")).toStdString();
    EXPECT_TRUE(ratios.contains(q("1.01")));
    EXPECT_TRUE(ratios.contains(q("0.25")));
    int ok = 0;
    for (const print::TextRun &t : page.Texts) {
        if (t.X == 8900 + 150 && t.Text == q("  OK"))
            ++ok;
    }
    // Five verdicts are expected: one long-term row, plus two short-term and two ultimate rows.
    EXPECT_EQ(ok, 5); // every design point lies inside its envelope
    EXPECT_TRUE(findText(page, q("判定式")));
    // The unit line on line 13 in its pieces, the moment's unit one of its own.
    QVector<const print::TextRun *> units;
    for (const print::TextRun &t : page.Texts) {
        if (t.X >= 7010 + 800 && std::abs(t.Y - (13 * 300 + 646)) <= 10)
            units << &t;
    }
    // Runs are stored in drawing order, not by x, so they are sorted left to right before being
    // joined into one string.
    std::sort(units.begin(), units.end(), [](auto *a, auto *b) { return a->X < b->X; });
    QString unitLine;
    for (const print::TextRun *t : std::as_const(units))
        unitLine += t->Text;
    EXPECT_EQ(unitLine, q("（単位 M : kN･m、Q : kN）"));
    const auto moment = std::find_if(units.cbegin(), units.cend(), [](auto *t) { return t->Text == q("kN･m"); });
    ASSERT_NE(moment, units.cend());
    EXPECT_EQ((*moment)->Font, q("ＭＳ 明朝"));
    EXPECT_EQ((*moment)->Size, 10);
}

TEST_F(Individual, WithoutRingOnlyTitleFrameAndLegend)
{
    sleeve.RingNo = 0;
    sleeve.RingMark.clear();
    store.Edit_Sleeve(sleeve, nullptr, false);
    const print::Page &page = render();
    EXPECT_TRUE(findText(page, q("耐力図")));
    EXPECT_TRUE(findText(page, q("凡例")));
    // Without a ring there is no capacity curve, so the "(kN)" label must be absent, and all five
    // loading rows are judged NG.
    EXPECT_FALSE(findText(page, q("(kN)")));
    int ng = 0;
    for (const print::TextRun &t : page.Texts) {
        if (t.X == 8900 + 150 && t.Text == q("  NG"))
            ++ng;
    }
    EXPECT_EQ(ng, 5);
}

TEST_F(Individual, SmallBeamShowsTheLongTermOnly)
{
    girder.Kind = 1;
    store.Edit_Girder(girder, false);
    const print::Page &page = render();
    // Kind 1 makes the beam a 小梁. Its structure label then carries the support condition, and the
    // short-term legend disappears.
    EXPECT_EQ(findText(page, q("S造/小梁"))->Text, q("S造/小梁/両端固定"));
    EXPECT_FALSE(findText(page, q("　：短期応力")));
    int dashes = 0;
    for (const print::TextRun &t : page.Texts)
        dashes += t.Text == q("   -") ? 1 : 0;
    // 8 + 6 + 12 = 26 dash cells are expected in all.
    EXPECT_EQ(dashes, 4 * 2 + 3 * 2 + 3 * 4); // values, shared capacities, ratios and verdicts
}

TEST_F(Individual, PdfOfTheReport)
{
    render();
    QTemporaryDir dir;
    const QString path = dir.filePath(q("k1.pdf"));
    QString error;
    // The PDF is checked with the pdfinfo and pdftotext command-line tools. If either cannot be
    // started, waitForFinished returns false and the assertion fails.
    ASSERT_TRUE(print::WritePdf(surface.pages(), path, error));
    QProcess info;
    info.start(q("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(q("Pages:\\s+2"))));
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(q("工法 耐力図")));
    // QTemporaryDir deletes the file when the test ends, so setting this variable copies it out
    // for inspection.
    if (qEnvironmentVariableIsSet("VELKOR_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("VELKOR_KEEP_PDF"));
}

TEST_F(Individual, ContinueModePrintsOneSamplePerGroup)
{
    // A second S 大梁 and an SRC 大梁, each with an OK opening.
    IdList ids{girder.GirderID};
    for (int structure : {1, 2}) {
        GirderRecord g = girder;
        // The ID is zeroed and the sleeve list cleared so that Add_Girder stores a new beam; its
        // returned ID is then used for the cloned opening.
        g.GirderID = 0;
        g.SleeveIDs.clear();
        g.Structure = structure;
        const qint32 id = store.Add_Girder(g);
        SleeveRecord s = sleeve;
        s.SleeveID = 0;
        s.GirderID = id;
        store.Add_Sleeve(s);
        ids << id;
    }
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = ids;
    print::ReportContext context;
    context.startDocument(surface, request.Setting);
    surface.StartDoc();
    // PageNo is started at 7 so the test can show that the call advances it once for each sample
    // page: 7 becomes 9.
    context.PageNo = 7;
    // With these flags the document must stay open after the call, which is why StartDoc is called
    // beforehand.
    Print_IndividualStyle(context, request, false, true, true);
    EXPECT_TRUE(surface.documentOpen());
    // The cover page, then one page for S 大梁 and one for SRC 大梁.
    ASSERT_EQ(surface.pages().size(), 3);
    EXPECT_TRUE(findText(surface.pages()[1], q("S造/大梁")));
    EXPECT_TRUE(findText(surface.pages()[2], q("SRC造/大梁")));
    EXPECT_EQ(context.PageNo, 9);
}

TEST_F(Individual, AxialForceOutsideItsRangeInSmallRed)
{
    girder.AxialVQ = 1;
    store.Edit_Girder(girder, false);
    // These settings put the axial force outside its applicable range. The test then expects that
    // note at x = 9750, in 7-point red.
    sleeve.NGCode = 27;
    store.Edit_Sleeve(sleeve, nullptr, false);
    engine.answer.WebRank = 1;
    PrintSetting setting;
    const print::Page &page = render(setting);
    const print::TextRun *axial = nullptr;
    for (const print::TextRun &t : page.Texts) {
        if (t.Text.endsWith(q("(適用範囲外)")) && t.X == 9700 + 50)
            axial = &t;
    }
    ASSERT_TRUE(axial);
    EXPECT_EQ(axial->Size, 7);
    EXPECT_EQ(axial->Color, QColor(255, 0, 0));
}


// An NG opening without a ring (too near the beam's end) on the office
// project, printed as the program prints it: its design stresses are those
// the study shows in the window, whatever ring; no capacity or ratio stands
// where no ring was checked, and every loading is judged NG.
TEST(IndividualWithoutRing, PrintsTheStudiedStressesAndNoRatios)
{
    testsupport::guiApp();
    state::ResetGlobals();
    testsupport::UseSampleCatalogue(3);
    clsVELKORData store;
    const IdList ids = testsupport::BuildOfficeProject(store);
    GirderRecord girder; // 3FL G1-1, a 大梁 fixed at both ends
    store.Get_Girder(ids[0], girder);
    SleeveRecord sleeve;
    store.Get_Sleeve(girder.SleeveIDs.front(), sleeve);
    // Moving the opening to 100 mm from the beam's end makes the study fail with every ring, as
    // the asserts below confirm.
    sleeve.Position = 100;
    store.Edit_Sleeve(sleeve, nullptr, false);

    // What the window's study shows for it.
    GirderRecord studied = girder;
    // The study runs on a copy that has section data set, so the stored girder is left untouched
    // by Set_GirSectionData.
    modMain::Set_GirSectionData(studied);
    modDummy::SleeveEvaluation e;
    modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, studied, sleeve, e);
    const int shown = modDummy::StudyChoice(store, e, sleeve);
    ASSERT_EQ(shown, 0);
    // ResetAssignment comes before Take_StudyRecords, so the sleeve's design stresses and ring
    // come only from the chosen study entry (0, meaning no ring).
    modDummy::ResetAssignment(sleeve, e);
    modDummy::Take_StudyRecords(store, e, studied, sleeve, shown);
    ASSERT_EQ(sleeve.RingNo, 0);
    ASSERT_NE(sleeve.NGCode, 0);
    const auto &ds = sleeve.DesignStress;
    // The long-term stresses must be positive; otherwise the later check that no cell shows 0.00
    // would prove nothing.
    ASSERT_GT(ds[kMdl], 0);
    ASSERT_GT(ds[kQdl], 0);

    reports::InstallIndividualReport();
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = {girder.GirderID};
    print::PrintSurface surface;
    ASSERT_TRUE(print::RenderReport(print::ReportKind::Individual, surface, request));
    // The registration made by InstallIndividualReport is cleared straight after rendering, so it
    // does not carry into other tests.
    print::ClearReportWriters();
    const print::Page *page = nullptr;
    for (const print::Page &p : surface.pages()) {
        if (findText(p, q("1-1 ｜ 3FL")))
            page = &p;
    }
    ASSERT_TRUE(page);
    EXPECT_TRUE(findText(*page, q("Lh_NG"))); // the reason stays beside the opening

    // The cells of the table: x of the column's text, y of the row.
    const auto cellAt = [&](double x, double y) -> QString {
        for (const print::TextRun &t : page->Texts) {
            if (t.X == x + 150 && t.Y == y)
                return t.Text.trimmed();
        }
        return q("(none)");
    };
    const double c1 = 2040, c2 = 3020, c3 = 4070, c4 = 4980, c5 = 5960, c6 = 7010, c7 = 7920, c8 = 8900;
    const auto lineY = [](int n) { return n * 300 + 646; };
    const auto mid = [&](int a, int b) { return (lineY(a) + lineY(b)) / 2; };
    const struct
    {
        int line;
        double m, q;
    } rows[] = {{17, ds[kMdl], ds[kQdl]}, {19, ds[kMds1], ds[kQds1]}, {20, ds[kMds2], ds[kQds2]},
                {22, ds[kMdu1], ds[kQdu1]}, {23, ds[kMdu2], ds[kQdu2]}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        // A tolerance of 0.051 accepts the stress printed with one decimal place.
        EXPECT_NEAR(cellAt(c1, lineY(row.line)).toDouble(), row.m, 0.051);
        EXPECT_NEAR(cellAt(c2, lineY(row.line)).toDouble(), row.q, 0.051);
    }
    for (const double capacityY : {lineY(17), mid(19, 20), mid(22, 23)}) {
        for (const double x : {c3, c4, c5})
            EXPECT_EQ(cellAt(x, capacityY), q("―")) << x << " " << capacityY;
    }
    for (const double verdictY : {mid(16, 17), lineY(19), lineY(20), lineY(22), lineY(23)}) {
        EXPECT_EQ(cellAt(c6, verdictY), q("―")) << verdictY;
        EXPECT_EQ(cellAt(c7, verdictY), q("―")) << verdictY;
        EXPECT_EQ(cellAt(c8, verdictY), q("NG")) << verdictY;
    }
    for (const print::TextRun &t : page->Texts)
        EXPECT_NE(t.Text.trimmed(), q("0.00"));
    // Engine state is cleared by hand here, because a plain TEST has no TearDown.
    testsupport::ClearEngineState();
}
