/*
 * Exercises the builders of the NG proposal report, using fixed inputs so that every produced text
 * can be compared exactly. Get_MoveSides turns a beam's grid text into two direction phrases.
 * Add_NGOpeningRow turns one opening's NG info into a table row, or refuses to add one.
 * Build_ExplanationRows and Print_ExplanationTable produce the legend for the NG kinds met.
 * Get_NGRowsPerPage and the two line counters size the hole table. The helper lh and the sides kY3
 * keep the remedy texts predictable, and rows build up in an NGRowList passed by reference, so
 * later checks index into the same list.
 */
#include "core/Text.h"
#include "reports/ngproposal/NGExplanation.h"
#include "reports/ngproposal/NGHoleRows.h"
#include "reports/ngproposal/NGHoleTable.h"

#include "print/PrintSurface.h"
#include "support/GuiApp.h"

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Builds an Lh-kind info whose move is marked found, with the signed distance given. The causes
// become Notes1, which the judge lists after ※ in the order given: {2, 1} yields "Lh_NG※2,1".
modMain::HoleNGInfo lh(QVector<quint8> causes, double move)
{
    modMain::HoleNGInfo info;
    info.Kind = NGKind::Lh;
    info.Notes1 = causes;
    info.Remedy.MoveFound = true;
    info.Remedy.Move = move;
    return info;
}

// Holds the Positive phrase first and the Negative phrase second, the same pair Get_MoveSides
// gives for "X1-Y3", so every remedy in the judgement table reads Y4 for a positive move and Y3
// for a negative one.
const MoveSides kY3{q("Y4通り側に"), q("Y3通り側に")};

} // namespace

TEST(NGRows, SidesOfAMoveNameTheGridLineOrTheBeamEnd)
{
    GirderRecord g;
    g.GridLines = q("X1-Y3");
    // For "X1-Y3" the Negative side names Y3 itself and the Positive side names the next grid, Y4.
    const MoveSides named = Get_MoveSides(g);
    EXPECT_EQ(named.Positive, q("Y4通り側に"));
    EXPECT_EQ(named.Negative, q("Y3通り側に"));
    // A text naming both end grids: the end grid the move goes towards,
    // never a grid beyond the beam.
    g.GridLines = q("Y1 X1-X2");
    const MoveSides ends2 = Get_MoveSides(g);
    EXPECT_EQ(ends2.Positive, q("X2通り側に"));
    EXPECT_EQ(ends2.Negative, q("X1通り側に"));
    // Without a grid line to name, the two directions must still differ.
    g.GridLines = q("X1Y1");
    const MoveSides ends = Get_MoveSides(g);
    EXPECT_EQ(ends.Positive, q("終端側に"));
    EXPECT_EQ(ends.Negative, q("始端側に"));

    NGRowList rows;
    // The sign of the move picks the phrase and only the magnitude is printed: +150 reads
    // 終端側に150mm and -150 reads 始端側に150mm.
    ASSERT_TRUE(Add_NGOpeningRow(rows, lh({}, 150), 1, 1, ends, QString()));
    ASSERT_TRUE(Add_NGOpeningRow(rows, lh({}, -150), 1, 1, ends, QString()));
    EXPECT_EQ(rows[0].Remedy, q("終端側に150mm移動でOK"));
    EXPECT_EQ(rows[1].Remedy, q("始端側に150mm移動でOK"));
}

TEST(NGRows, RemedyTextsOfEachJudgement)
{
    // Gives one opening's info, its place among count consecutive holes, the four expected texts,
    // the expected Remedy2Gap flag and the expected number of cause lines.
    struct Case
    {
        const char *what;
        modMain::HoleNGInfo info;
        int place, count;
        const char *judge, *cause, *remedy, *remedy2;
        bool gap;
        int causeCount;
    };
    // With no move found and PZCountNG set, the cause becomes 塑性化領域 and the remedy carries the
    // 孔3箇所以上 suffix. plasticBoth also sets PZCountSRCNG, and that case expects the 孔2箇所以上 suffix
    // instead.
    modMain::HoleNGInfo plastic = lh({2, 1}, 0);
    plastic.Remedy.MoveFound = false;
    plastic.Result.PZCountNG = 1;
    modMain::HoleNGInfo plasticBoth = plastic;
    plasticBoth.Result.PZCountSRCNG = 1;
    modMain::HoleNGInfo lhAndE = lh({1}, 0);
    lhAndE.LhAndE = true;
    lhAndE.HeightText = q("高さを上へ10.0～20.0mm移動でOK");

    modMain::HoleNGInfo pitch;
    pitch.Kind = NGKind::Pitch;
    // 400.4 and 399.5 both appear as 400mm in the expected texts. The middle opening of three gets
    // an upward and a downward text with a gap between them. The first opening gets only the
    // downward text. Setting NextPitch to zero leaves the middle opening with only the upward
    // text.
    pitch.Pitch = {400.4, true, 399.5};
    modMain::HoleNGInfo pitchNoNext = pitch;
    pitchNoNext.Pitch.NextPitch = 0;
    modMain::HoleNGInfo ecc;
    ecc.Kind = NGKind::Eccentricity;
    ecc.PitchToo = true;
    ecc.Pitch = {400, true, 380};
    modMain::HoleNGInfo eccPlain;
    eccPlain.Kind = NGKind::Eccentricity;
    eccPlain.HeightText = q("高さを下へ5.0～8.0mm移動でOK");

    modMain::HoleNGInfo smaller;
    smaller.Kind = NGKind::General;
    smaller.Notes2 = {1};
    smaller.Remedy.SmallerFound = smaller.Remedy.SmallerMoveFound = true;
    smaller.Remedy.SmallerDiameter = 125;
    smaller.Remedy.SmallerMove = -80;
    modMain::HoleNGInfo smallerVertical = smaller;
    smallerVertical.Remedy.SmallerMoveFound = false;
    smallerVertical.Remedy.VerticalFound = true;
    smallerVertical.Remedy.VerticalText = q("高さを上へ10mm移動");
    // Notes2 {6, 2} gives "NG※6,2" with the cause その他. The not-applicable text then leads, and the
    // smaller-diameter hint moves to Remedy2 without a move.
    modMain::HoleNGInfo other = smaller;
    other.Notes2 = {6, 2};
    other.Remedy.SmallerMoveFound = false;
    modMain::HoleNGInfo outside;
    outside.Kind = NGKind::General;
    outside.Notes2 = {1};
    outside.HeightText = q("孔が梁外にあります");
    modMain::HoleNGInfo plainNG;
    plainNG.Kind = NGKind::General;
    modMain::HoleNGInfo depth;
    depth.Kind = NGKind::BeamDepth;

    const Case cases[] = {
        {"move back", lh({}, -150), 1, 1, "Lh_NG", "耐力", "Y3通り側に150mm移動でOK", "", false, 1},
        {"move on, 0 counts forward", lh({1}, 0), 1, 1, "Lh_NG※1", "耐力", "Y4通り側に0mm移動でOK", "", false, 1},
        {"plastic causes", plastic, 1, 1, "Lh_NG※2,1", "塑性化領域",
         "塑性化領域内の規定を満たさないため、塑性化領域外となる \"Lhの範囲\" へ変更して下さい。(孔3箇所以上)", "", false, 2},
        {"two-hole suffix wins", plasticBoth, 1, 1, "Lh_NG※2,1", "塑性化領域",
         "塑性化領域内の規定を満たさないため、塑性化領域外となる \"Lhの範囲\" へ変更して下さい。(孔2箇所以上)", "", false, 2},
        {"Lh with e", lhAndE, 1, 1, "Lh_NG※1", "耐力", "Y4通り側に0mm移動でOK", "高さを上へ10.0～20.0mm移動でOK", false, 1},
        {"P_NG in the middle", pitch, 2, 3, "P_NG", "ピッチ", "連続孔↑のピッチを400mm以上取ってください",
         "連続孔↓のピッチを400mm以上取ってください", true, 1},
        {"P_NG without a next pitch", pitchNoNext, 2, 3, "P_NG", "ピッチ", "連続孔↑のピッチを400mm以上取ってください", "",
         false, 1},
        {"P_NG first", pitch, 1, 3, "P_NG", "ピッチ", "連続孔↓のピッチを400mm以上取ってください", "", false, 1},
        {"e_NG takes one pitch text", ecc, 2, 3, "e_NG", "高さ", "高さEを \"Eの範囲\" へ変更して下さい。",
         "連続孔↑のピッチを380mm以上取ってください", false, 1},
        {"e_NG with a height move", eccPlain, 1, 1, "e_NG", "高さ", "高さを下へ5.0～8.0mm移動でOK", "", false, 1},
        {"smaller and moved", smaller, 1, 1, "NG※1", "耐力", "孔径を125φに変更し、Y3通り側に80mm移動で適用可能", "",
         false, 1},
        {"smaller and raised", smallerVertical, 1, 1, "NG※1", "耐力", "孔径を125φに変更し、",
         "高さを上へ10mm移動で適用可能", false, 1},
        {"other cause leads", other, 1, 1, "NG※6,2", "その他", "ベルコールⅢ,サルドーラ工法適用不可",
         "孔径を125φに変更すると適用可能", false, 2},
        {"outside the beam", outside, 1, 1, "NG※1", "耐力", "ベルコールⅢ,サルドーラ工法適用不可", "孔が梁外にあります",
         false, 1},
        {"NG without a cause", plainNG, 1, 1, "NG", "その他", "ベルコールⅢ,サルドーラ工法適用不可", "", false, 1},
        {"beam depth", depth, 1, 1, "はり成_NG", "はり成", "適用できるベルコールがありません", "", false, 1},
    };
    for (const Case &c : cases) {
        NGRowList rows;
        // The generation-4 not-applicable text, which names both methods, is what rows show when
        // no remedy applies. The generation-3 text at the end names only one method.
        ASSERT_TRUE(Add_NGOpeningRow(rows, c.info, c.place, c.count, kY3, Get_NotApplicableText(4))) << c.what;
        const NGTableRow &r = rows.front();
        EXPECT_EQ(r.Judge, q(c.judge)) << c.what;
        EXPECT_EQ(r.Cause, q(c.cause)) << c.what;
        EXPECT_EQ(r.Remedy, q(c.remedy)) << c.what;
        EXPECT_EQ(r.Remedy2, q(c.remedy2)) << c.what;
        EXPECT_EQ(r.Remedy2Gap, c.gap) << c.what;
        EXPECT_EQ(r.CauseCount, c.causeCount) << c.what;
    }
    NGRowList rows;
    // Two rows share one list so that a later row can be read by its index. CauseList joins the
    // causes with \r in Notes order, so 2 then 1 gives 塑性化領域 then 耐力. An e_NG with PitchToo
    // carries P_NG as its second judge.
    Add_NGOpeningRow(rows, plastic, 1, 1, kY3, QString());
    EXPECT_EQ(rows[0].CauseList, q("塑性化領域\r耐力"));
    Add_NGOpeningRow(rows, ecc, 2, 3, kY3, QString());
    EXPECT_EQ(rows[1].Judge2, q("P_NG"));
    EXPECT_EQ(Get_NotApplicableText(3), q("ベルコールⅢ工法適用不可"));
}

TEST(NGRows, OpeningsWithoutARemedyGetNoRow)
{
    // A default info counts as OK. This info, the Shear, Plastic and Unreinforced kinds, an Lh
    // with cause 4 among its notes, and a General NG with cause 7 all return false and append
    // nothing.
    modMain::HoleNGInfo info;
    NGRowList rows;
    EXPECT_FALSE(Add_NGOpeningRow(rows, info, 1, 1, kY3, QString())); // OK now
    for (NGKind kind : {NGKind::Shear, NGKind::Plastic, NGKind::Unreinforced}) {
        info.Kind = kind;
        EXPECT_FALSE(Add_NGOpeningRow(rows, info, 1, 1, kY3, QString()));
    }
    EXPECT_FALSE(Add_NGOpeningRow(rows, lh({4, 1}, 0), 1, 1, kY3, QString()));
    info.Kind = NGKind::General;
    info.Notes2 = {7};
    EXPECT_FALSE(Add_NGOpeningRow(rows, info, 1, 1, kY3, QString()));
    EXPECT_TRUE(rows.isEmpty());
}

TEST(NGExplanation, RowsOfTheKindsMet)
{
    NGKindsPresent p;
    p.LhNG = true;
    p.LhCause1 = true;
    // Row 0 is always the NG種類 heading, so the first explanation row sits at index 1.
    NGRowList rows = Build_ExplanationRows(p, q("pitch"));
    ASSERT_EQ(rows.size(), 2); // a plain Lh_NG row only without a numbered one
    EXPECT_EQ(rows[1].Judge, q("Lh_NG※1"));

    p = NGKindsPresent{};
    p.LhCause3 = p.LhCause2 = true;
    p.PlasticHoles3 = p.PlasticHoles2 = p.PlasticDiaSum = true;
    p.PitchNG = p.DepthNG = true;
    p.NGCause2 = true;
    // The judges come out in a fixed order whatever order the flags were set in. The three
    // plastic-zone flags add no judge of their own; they appear as notes in the printed Lh_NG※2
    // cell.
    rows = Build_ExplanationRows(p, q("pitch"));
    QStringList judges;
    for (const NGTableRow &r : rows)
        judges << r.Judge;
    EXPECT_EQ(judges, (QStringList{q("NG種類"), q("Lh_NG※2"), q("Lh_NG※3"), q("P_NG"), q("はり成_NG"), q("NG※2")}));
    // The pitch text passed in becomes the P_NG remedy unchanged.
    EXPECT_EQ(rows[3].Remedy, q("pitch"));
    EXPECT_EQ(rows[3].Cause, q("ピッチ"));

    // A GUI application must exist before any surface is drawn on. The context is bound to the
    // surface before the surface's document starts, as in the other report tests.
    testsupport::guiApp();
    print::PrintSurface surface;
    print::ReportContext context;
    context.startDocument(surface, PrintSetting{});
    context.FontSize = 9;
    surface.StartDoc();
    Print_ExplanationTable(context, rows);
    // Only Q_NG or plastic-zone openings: the title and no table.
    Print_ExplanationTable(context, Build_ExplanationRows(NGKindsPresent{}, q("pitch")));
    surface.EndDoc();
    const print::Page &page = surface.pages()[0];
    ASSERT_EQ(page.Tables.size(), 1);
    const print::Table &t = page.Tables[0];
    // Heights go by line count. The remedy cell with three \r has four lines at 240 each, 4 × 240
    // = 960, while a one-line row stays at 240; that cell is printed at 8.5.
    EXPECT_EQ(t.Widths, (QVector<double>{1150, 1050, 8500}));
    EXPECT_EQ(t.Cells[1][2].Text.count(QLatin1Char('\r')), 3); // the remedy and three notes
    EXPECT_TRUE(t.Cells[1][2].Text.contains(q("\r(孔2箇所以上)：塑性化領域内の孔数を1箇所以下としてください。\r(孔径合計")));
    EXPECT_EQ(t.Heights[1], 960);
    EXPECT_EQ(t.Heights[2], 240);
    EXPECT_EQ(t.Cells[1][2].FontSize, 8.5);
    int titles = 0;
    for (const print::TextRun &r : page.Texts)
        titles += r.Text == q("NG解消提案書");
    EXPECT_EQ(titles, 2);
}

TEST(NGHoleTable, RowsPerPageAndLineBudget)
{
    // With the header on, each line break in the project name costs one row, \n and \r\n alike:
    // two breaks give 35 − 2 = 33, and 34 breaks leave 1. With the header off the full 35 is
    // expected.
    FloorRecord project;
    PrintSetting setting;
    setting.HeaderPrint = true;
    const struct
    {
        QString name;
        bool header;
        int rows;
    } pages[] = {
        {q("本社ビル"), true, 35},
        {q("本社\nビル\r\n新築"), true, 33}, // two breaks, whatever their form
        {q("本社\n\n"), false, 35},
        {QString(35, QLatin1Char('\n')), true, 35},
        {QString(34, QLatin1Char('\n')), true, 1},
    };
    for (const auto &c : pages) {
        project.ProjectName = c.name;
        setting.HeaderPrint = c.header;
        EXPECT_EQ(Get_NGRowsPerPage(project, setting), c.rows) << c.name.toStdString();
    }

    // The estimate and the exact count agree on one-cause rows. Such a row takes one line, two
    // when the grid name wraps, and three with a gapped second remedy. For four causes plus a
    // second judge the estimate gives 4 but the count gives 5.
    NGTableRow one;
    one.CauseCount = 1;
    EXPECT_EQ(Estimate_NGRowLines(one, false), 1);
    EXPECT_EQ(Count_NGRowLines(one, false), 1);
    EXPECT_EQ(Estimate_NGRowLines(one, true), 2); // a long grid name wraps
    EXPECT_EQ(Count_NGRowLines(one, true), 2);
    NGTableRow gap = one;
    gap.Remedy2 = q("b");
    gap.Remedy2Gap = true;
    EXPECT_EQ(Estimate_NGRowLines(gap, false), 3);
    EXPECT_EQ(Count_NGRowLines(gap, false), 3);
    NGTableRow causes = one;
    causes.CauseCount = 4;
    causes.Judge2 = q("e_NG");
    EXPECT_EQ(Estimate_NGRowLines(causes, false), 4);
    EXPECT_EQ(Count_NGRowLines(causes, false), 5);
}
