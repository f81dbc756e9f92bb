#include "reports/batch/BatchRowView.h"

#include "support/EngineState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modPrint;

namespace {

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

// A pinned S 大梁 of 6 m with an opening of 200 mm at 3 m; its study offers
// one 200R candidate, chosen, with a range of 1000～2000 and a height range
// of 150～450, and finds no pitch fault.
struct Fixture
{
    Fixture()
    {
        girder.Structure = 1;
        girder.Kind = 0;
        girder.SupportCode = 2;
        girder.Span = 6000;
        sleeve.Diameter = 200;
        sleeve.Position = 3000;
        sleeve.Height = 300;
        sleeve.AutoStress = 1;
        sleeve.RingNo = 9;
        sleeve.RingSize = 200;
        SleeveCandidate c;
        c.Type = 9;
        c.HeightRange = q("150～450");
        c.Result.RangeText = q("1000～2000");
        modDummy::SleeveEvaluation &e = study.First.E;
        e.Diameter = 200;
        e.Candidates = {c};
        e.Chosen = 1;
        e.Centre.HeightRanges = {c.HeightRange};
        study.First.Usable = {true, true};
        study.Second = study.First;
        study.Label = q("1-1");
        study.FloorName = q("3FL");
    }

    GirderRecord girder;
    SleeveRecord sleeve;
    BatchRowStudy study;
    BatchRowSettings settings;
};

modDummy::PitchFinding pitch(const char *text)
{
    modDummy::PitchFinding f;
    f.Code = ResultCode::PitchTwoD;
    f.Text = q(text);
    return f;
}

} // namespace

// The verdict the row is listed and paged by, the model and judgement cells
// and the lines it takes, for openings that pass, fail or carry findings.
TEST(BatchRowView, VerdictModelAndJudgementCells)
{
    testsupport::SetStandardEngineState();
    struct Case
    {
        const char *what;
        std::function<void(Fixture &)> setUp;
        NGKind verdict;
        const char *model;     // column 12
        const char *judgement; // column 16
        int judgementColour;
        int lines;
    } cases[] = {
        {"a passing opening with its model", [](Fixture &) {}, NGKind::None, "200R", "OK", 0, 1},
        {"a pitch finding brackets the model in red",
         [](Fixture &f) { f.study.Pitch = pitch("P_NG↓"); }, NGKind::Pitch, "(200R)", "P_NG↓", 255, 1},
        {"a pitch finding in monochrome",
         [](Fixture &f) {
             f.study.Pitch = pitch("P_NG↓");
             f.settings.ColorPrint = false;
         },
         NGKind::Pitch, "(200R)", "P_NG↓", 0, 1},
        {"a result that may not be used",
         [](Fixture &f) { f.study.First.Usable = {true, false}; }, NGKind::WidthThickness, "200R", "幅厚比NG", 255, 1},
        {"stored Lh_NG with its notes and the chosen model's height fault",
         [](Fixture &f) {
             f.sleeve.NGCode = 9;
             f.study.First.E.Candidates[0].Result.PlacementCodes = {1, 3};
             f.study.First.E.Candidates[0].SecondCode = ResultCode::Eccentricity;
         },
         NGKind::Lh, "(200R)", "Lh_NG※1,3\r\ne_NG", 255, 2},
        {"stored NG with the notes of its own list only",
         [](Fixture &f) {
             f.sleeve.NGCode = ResultCode::Other;
             f.study.First.E.Candidates[0].Result.PlacementCodes = {1};
             f.study.First.E.Candidates[0].Result.PlacementList2 = {5};
         },
         NGKind::General, "(200R)", "NG※5", 255, 1},
        {"stored e_NG with a pitch finding below it",
         [](Fixture &f) {
             f.sleeve.NGCode = ResultCode::Eccentricity;
             f.study.Pitch = pitch("P_NG↑");
         },
         NGKind::Eccentricity, "(200R)", "e_NG\r\nP_NG↑", 255, 2},
        {"a stored code without a judgement of its own: its kind's text",
         [](Fixture &f) { f.sleeve.NGCode = ResultCode::Unreinforced; }, NGKind::Unreinforced, "(200R)", "無補強", 255,
         1},
        {"hand-given stresses the engine fails: listed as OK, judged NG",
         [](Fixture &f) {
             f.sleeve.AutoStress = 0;
             f.study.First.E.OverallCode = 9;
         },
         NGKind::None, "-", "NG", 255, 1},
        {"hand-given stresses without a ring the engine passes",
         [](Fixture &f) {
             f.sleeve.AutoStress = 0;
             f.sleeve.RingSize = 0;
         },
         NGKind::None, "", "OK", 0, 1},
        {"an assigned model the study no longer offers",
         [](Fixture &f) { f.sleeve.RingNo = 10; }, NGKind::None, "", "OK", 0, 1},
        {"end parts with a far end of its own take three lines",
         [](Fixture &f) {
             f.girder.HasEnds = 1;
             f.girder.EndMemberEnd = 1;
         },
         NGKind::None, "200R", "OK", 0, 3},
    };
    for (const Case &c : cases) {
        Fixture f;
        c.setUp(f);
        const BatchRowView v = Make_BatchRowView(f.girder, f.sleeve, f.study, f.settings);
        EXPECT_EQ(v.Verdict, c.verdict) << c.what;
        EXPECT_EQ(v.cell(12).Text, q(c.model)) << c.what;
        EXPECT_EQ(v.cell(16).Text, q(c.judgement)) << c.what;
        EXPECT_EQ(v.cell(16).Fore, c.judgementColour) << c.what;
        EXPECT_EQ(v.Lines, c.lines) << c.what;
        EXPECT_EQ(v.Height, c.lines == 1 ? 230 : 460) << c.what;
        EXPECT_EQ(v.HandGiven, f.sleeve.AutoStress == 0) << c.what;
    }
    testsupport::ClearEngineState();
}

// An NG opening without a model shows the one the study chose, its ranges as
// the engine gave them; a result that may not be used names the web rank.
TEST(BatchRowView, ChosenModelOfAnNGOpeningWithItsRanges)
{
    testsupport::SetStandardEngineState();
    Fixture f;
    f.sleeve.NGCode = 9;
    f.sleeve.RingNo = 0;
    f.study.First.E.WebRank = 4;
    f.study.First.Usable = {true, false};
    f.study.First.E.Centre.HeightRanges = {q("100～450.5")};
    const BatchRowView v = Make_BatchRowView(f.girder, f.sleeve, f.study, f.settings);
    EXPECT_EQ(v.cell(12).Text, q("(200R)"));
    EXPECT_EQ(v.cell(13).Text, q("100～450.5"));
    EXPECT_EQ(v.cell(13).FontSize, 8.0); // a remark longer than seven characters
    EXPECT_EQ(v.cell(14).Text, q("1000～2000"));
    EXPECT_EQ(v.cell(15).Text, q("FD(適用範囲外)"));
    EXPECT_EQ(v.cell(15).Fore, 255);
    EXPECT_EQ(v.cell(16).Text, q("幅厚比NG"));
    EXPECT_EQ(v.Verdict, NGKind::WidthThickness);
    testsupport::ClearEngineState();
}
