#include "evaluation/NGRemedy.h"

#include "core/Text.h"
#include "engine/SleeveCalcInput.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

using namespace modMain;

namespace {

using core::q;

// One candidate (150S, type 8) with the given code, range and notes.
SleeveJudgement judgement(quint8 code, const char *range, QVector<quint8> notes = {1, 3})
{
    SleeveJudgement j;
    SleeveCandidate c;
    c.Mark = q("150S");
    c.Type = 8;
    c.Code = code;
    c.Result.RangeText = q(range);
    c.Result.PlacementCodes = notes;
    c.HeightRemedy = q("高さを上へ10～20mm移動でOK");
    j.Candidates = {c};
    j.OverallCode = code;
    j.Chosen = 1;
    return j;
}

struct Case
{
    GirderRecord girder;
    SleeveCalcInput input;

    Case(double position, const char *grid = "")
    {
        girder.Span = 8000;
        girder.SupportCode = 1;
        girder.GridLines = q(grid);
        girder.PlanLine = {{0, 0}, {8000, 0}};
        input.Span = 8000;
        input.Position = position;
    }
    NGRemedy text(const SleeveJudgement &j, const Judge &again = {})
    {
        NGRemedy out;
        int runs = 0;
        Make_NGRemedyText(girder, input, 150, [&](const SleeveCalcInput &in) {
            return runs++ == 0 || !again ? j : again(in);
        }, out);
        return out;
    }
};

} // namespace

TEST(NGRemedyText, MovesTowardTheAllowedRange)
{
    state::ResetGlobals();
    gintMethodType = 3;
    const NGRemedy centre = Case(900).text(judgement(9, "1200～3000"));
    EXPECT_EQ(centre.NGText, q("Lh_NG ※1,3 (150S) スパン中央側に300ｍｍ移動でＯＫ"));
    EXPECT_TRUE(centre.MoveGiven);
    EXPECT_EQ(centre.Move, 300);
    EXPECT_EQ(Case(900, "Y1-3").text(judgement(9, "1200～3000")).NGText,
              q("Lh_NG ※1,3 (150S) 3通り側に300ｍｍ移動でＯＫ"));

    const NGRemedy back = Case(3400).text(judgement(9, "1200～3000"));
    EXPECT_EQ(back.NGText, q("Lh_NG ※1,3 (150S) 左通り側に400ｍｍ移動でＯＫ"));
    EXPECT_EQ(back.Move, -400);
    EXPECT_EQ(Case(3400, "Y1-3").text(judgement(9, "1200～3000")).NGText,
              q("Lh_NG ※1,3 (150S) 4通り側に400ｍｍ移動でＯＫ"));

    EXPECT_EQ(Case(1100).text(judgement(9, "600～900 or 1500～4000")).Move, 400);

    // From the finish end the distance to the range is towards the start: a
    // move along the beam of -400, worded towards the span centre.
    const NGRemedy finish = Case(4600).text(judgement(9, "1200～3000"));
    EXPECT_EQ(finish.Move, 400);
    EXPECT_EQ(finish.NGText, q("Lh_NG ※1,3 (150S) 右通り側に400ｍｍ移動でＯＫ"));
    const NGRemedy far = Case(7600).text(judgement(9, "1200～3000"));
    EXPECT_EQ(far.Move, -800);

    // No allowed position anywhere: no move, no promise of an OK position.
    const NGRemedy none = Case(900).text(judgement(9, "-"));
    EXPECT_FALSE(none.MoveGiven);
    EXPECT_EQ(none.NGText, q("Lh_NG ※1,3 (150S)"));

    // The start joint zone: just beyond it the opening passes.
    Case zone(400);
    zone.girder.JointDistStart = zone.girder.JointDistEnd = 600;
    const NGRemedy out = zone.text(judgement(9, "900～"), [](const SleeveCalcInput &) { return SleeveJudgement{}; });
    EXPECT_EQ(out.NGText, q("Lh_NG ※1,3 (150S) スパン中央側に201ｍｍ移動でＯＫ"));

    // A passing opening.
    EXPECT_EQ(Case(900).text(judgement(0, "")).NGText, q("なし"));
}

TEST(NGRemedyText, OtherKindsAndSideWords)
{
    state::ResetGlobals();
    gintMethodType = 3;
    SleeveJudgement ng = judgement(3, "", {});
    EXPECT_EQ(Case(900).text(ng).NGText, q("NG (150S) ﾍﾞﾙｺｰﾙⅢ工法適用不可"));
    gintMethodType = 4;
    EXPECT_EQ(Case(900).text(ng).NGText, q("NG (150S) ﾍﾞﾙｺｰﾙⅢ,ｻﾙﾄﾞｰﾗ工法適用不可"));
    ng.OpeningRemedy.SmallerFound = true;
    ng.OpeningRemedy.SmallerDiameter = 250;
    EXPECT_EQ(Case(900).text(ng).NGText, q("NG (150S) 孔径を250φに変更すると適用可能"));

    SleeveJudgement e = judgement(5, "");
    EXPECT_EQ(Case(900).text(e).NGText, q("e_NG (150S)高さを上へ10～20mm移動でOK"));

    // The plan direction decides the side word; the third band ends at 215
    // (a direction worked out from cos and sin is not exactly 215 itself).
    const auto sideAt = [](double degrees) {
        Case c(3400);
        const double rad = degrees * M_PI / 180;
        c.girder.PlanLine = {{0, 0}, {1000 * std::cos(rad), 1000 * std::sin(rad)}};
        return c.text(judgement(9, "1200～3000")).NGText;
    };
    EXPECT_TRUE(sideAt(214).contains(q(" 右通り側に")));
    EXPECT_TRUE(sideAt(216).contains(q(" 上通り側に")));
    EXPECT_TRUE(sideAt(90).contains(q(" 下通り側に")));
}

// Openings of an 8 m beam drawn left to right: which way the text sends them,
// by which words, and the move along the beam the proposal takes.
TEST(NGRemedyText, DirectionsOfTheMoveTable)
{
    state::ResetGlobals();
    gintMethodType = 3;
    const auto passes = [](const SleeveCalcInput &) { return SleeveJudgement{}; };
    struct Row
    {
        const char *what;
        double position;
        quint8 code;
        const char *range;
        double zone; // joint distance at both ends
        const char *grid;
        const char *remedy;
        double move;
    } rows[] = {
        {"start end, towards the centre", 900, 9, "1200～3000", 0, "", " スパン中央側に300", 300},
        {"start end, past the range", 3400, 9, "1200～3000", 0, "", " 左通り側に400", -400},
        {"finish end, past the range", 4600, 9, "1200～3000", 0, "", " 右通り側に400", 400},
        {"finish end, towards the centre", 7600, 9, "1200～3000", 0, "", " スパン中央側に800", -800},
        // Code 23 in a joint zone whose exit passes: out of the zone towards
        // the centre, even when the range starts short of the opening.
        {"start zone, code 23", 400, 23, "300～", 600, "", " スパン中央側に201", 201},
        {"finish zone, code 23", 7600, 23, "300～", 600, "", " スパン中央側に201", -201},
        // Both end grids named: the grid the move goes towards.
        {"both grids, start end to the centre", 900, 9, "1200～3000", 0, "Y1 X1-X2", " X2通り側に300", 300},
        {"both grids, start end past the range", 3400, 9, "1200～3000", 0, "Y1 X1-X2", " X1通り側に400", -400},
        {"both grids, finish end past the range", 4600, 9, "1200～3000", 0, "Y1 X1-X2", " X2通り側に400", 400},
        {"both grids, finish end to the centre", 7600, 9, "1200～3000", 0, "Y1 X1-X2", " X1通り側に800", -800},
        {"both grids, finish zone", 7600, 23, "300～", 600, "X1-X2", " X1通り側に201", -201},
        // One grid named: the neighbour names as they always were.
        {"one grid, start end to the centre", 900, 9, "1200～3000", 0, "Y1-3", " 3通り側に300", 300},
        {"one grid, finish end past the range", 4600, 9, "1200～3000", 0, "Y1-3", " 3通り側に400", 400},
        {"one grid, finish end to the centre", 7600, 9, "1200～3000", 0, "Y1-X9", " X:通り側に800", -800},
    };
    for (const Row &row : rows) {
        Case c(row.position, row.grid);
        c.girder.JointDistStart = c.girder.JointDistEnd = row.zone;
        const NGRemedy out = c.text(judgement(row.code, row.range), passes);
        EXPECT_EQ(out.NGText.toStdString(), (q("Lh_NG ※1,3 (150S)") + q(row.remedy) + q("ｍｍ移動でＯＫ")).toStdString())
            << row.what;
        EXPECT_TRUE(out.MoveGiven) << row.what;
        EXPECT_EQ(out.Move, row.move) << row.what;
    }
}

TEST(NGRemedyText, EndGridsOfTheGridText)
{
    struct Row
    {
        const char *text, *start, *finish;
    } rows[] = {
        {"Y1 X1-X2", "X1", "X2"}, {"X1-X2", "X1", "X2"}, {"1-2", "1", "2"}, {"Ｙ１　Ｘ１-Ｘ２", "Ｘ１", "Ｘ２"},
        {"Y1-3", "", ""},         {"Y1-X9", "", ""},     {"X1-X1", "", ""}, {"A-B", "", ""},
        {"X1Y1", "", ""},         {"A-B-C", "", ""},     {"Y1-", "", ""},
    };
    for (const Row &row : rows) {
        QString start, finish;
        EXPECT_EQ(modMain::Get_EndGridNames(q(row.text), start, finish), *row.start != 0) << row.text;
        EXPECT_EQ(start, q(row.start)) << row.text;
        EXPECT_EQ(finish, q(row.finish)) << row.text;
    }
    // Names stored for the sides go before the text, under the neighbour rule.
    GirderRecord g;
    g.GridLines = q("X1-X2");
    g.LinkTexts[16] = q("A");
    g.LinkTexts[17] = q("B");
    QString start, finish;
    EXPECT_FALSE(modMain::Get_EndGridNames(g, start, finish));
}

TEST(NGRemedyText, NeighbourGridNames)
{
    QString forward, base;
    Get_NeighbourToriNames(q("Y1-X9"), QString(), QString(), forward, base);
    EXPECT_EQ(forward, q("X:"));
    EXPECT_EQ(base, q("X9"));
    Get_NeighbourToriNames(q("Y1-3"), QString(), QString(), forward, base);
    EXPECT_EQ(forward, q("4"));
    EXPECT_EQ(base, q("3"));
    for (const char *none : {"X1Y1", "A-B-C", "Y1-", ""}) {
        Get_NeighbourToriNames(q(none), QString(), QString(), forward, base);
        EXPECT_TRUE(forward.isEmpty() && base.isEmpty()) << none;
    }
    Get_NeighbourToriNames(q("Y1-3"), q("A"), q("B"), forward, base);
    EXPECT_EQ(base, q("A"));
    EXPECT_EQ(forward, q("B"));
}

TEST(NGProposal, GroupsAndChains)
{
    QVector<SleeveRecord> openings(4);
    const double positions[] = {1000, 1000.05, 1000.1, 7000};
    for (int i = 0; i < 4; ++i)
        openings[i].Position = positions[i];
    const QVector<MoveProposal> remedies(4);
    const QVector<NGKind> kinds(4, NGKind::Lh);
    QVector<LhNGGroup> start, finish;
    Group_LhNGSleeves(start, finish, openings, remedies, kinds, 3);
    // Whole millimetres first: 1000, 1000 and 1000 are one group; 7000 the finish side.
    ASSERT_EQ(start.size(), 1);
    EXPECT_EQ(start[0].Indices, (QVector<int>{1, 2, 3}));
    ASSERT_EQ(finish.size(), 1);
    EXPECT_EQ(finish[0].Indices, (QVector<int>{4}));

    QVector<PitchPairGroup> pairs;
    Add_SleevePairGroup(pairs, 2, 1);
    Add_SleevePairGroup(pairs, 3, 2);
    Add_SleevePairGroup(pairs, 6, 5);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].Indices, (QVector<int>{1, 2, 3}));
    EXPECT_EQ(pairs[1].Indices, (QVector<int>{5, 6}));
}
