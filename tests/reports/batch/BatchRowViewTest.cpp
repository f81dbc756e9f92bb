/*
 * Tests Make_BatchRowView, which turns one opening's girder, sleeve, study and settings into a row
 * of the batch table: its verdict, the cells' texts, colours and font size, the lines it takes and
 * its height. The fixture starts from a one-ring opening on a pinned beam, and view() wraps its
 * evaluation into a BatchRowStudy with that evaluation as both First and Second, the fixture's
 * pitch and fixed label and floor names. Each table case builds a fresh fixture, applies its own
 * setup and compares the resulting row.
 */
#include "reports/batch/BatchRowView.h"

#include "core/Text.h"
#include "support/EngineState.h"
#include "support/OneRingOpening.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modPrint;

namespace {

using core::q;

// The opening on a pinned beam, so that no web ranks stand in the remarks;
// its candidate has a range of 1000～2000 and a height range of 150～450.
struct Fixture : testsupport::OneRingOpening
{
    Fixture()
    {
        Girder.SupportCode = 2;
        candidate().HeightRange = q("150～450");
        candidate().Result.RangeText = q("1000～2000");
        // The centre's height ranges match the candidate's, so the height cell agrees with the
        // candidate.
        Evaluation.E.Centre.HeightRanges = {candidate().HeightRange};
    }
    BatchRowView view() const
    {
        BatchRowStudy study;
        // Both results are the same evaluation unless a case changes it before view() is called.
        study.First = study.Second = Evaluation;
        study.Pitch = Pitch;
        study.Label = q("1-1");
        study.FloorName = q("3FL");
        return Make_BatchRowView(Girder, Sleeve, study, settings);
    }

    BatchRowSettings settings;
};

} // namespace

// The verdict the row is listed and paged by, the model and judgement cells
// and the lines it takes, for openings that pass, fail or carry findings.
TEST(BatchRowView, VerdictModelAndJudgementCells)
{
    testsupport::SetStandardEngineState();
    // cell() counts columns from 1: cell(12) and cell(16) hold the model and the judgement that
    // the report tests read at indices 11 and 15.
    struct Case
    {
        const char *what;
        std::function<void(Fixture &)> setUp;
        NGKind verdict;
        const char *model;     // column 12
        const char *judgement; // column 16
        // 255 where the judgement is printed in red, 0 where it is not, which includes every
        // finding when ColorPrint is off.
        int judgementColour;
        int lines;
    } cases[] = {
        {"a passing opening with its model", [](Fixture &) {}, NGKind::None, "200R", "OK", 0, 1},
        {"a pitch finding brackets the model in red",
         [](Fixture &f) { f.Pitch = testsupport::CentrePitchNG("P_NG↓"); }, NGKind::Pitch, "(200R)", "P_NG↓", 255, 1},
        {"a pitch finding in monochrome",
         [](Fixture &f) {
             f.Pitch = testsupport::CentrePitchNG("P_NG↓");
             f.settings.ColorPrint = false;
         },
         NGKind::Pitch, "(200R)", "P_NG↓", 0, 1},
        {"a result that may not be used",
         [](Fixture &f) { f.Evaluation.Usable = {true, false}; }, NGKind::WidthThickness, "200R", "幅厚比NG", 255, 1},
        {"stored Lh_NG with its notes and the chosen model's height fault",
         [](Fixture &f) {
             f.Sleeve.NGCode = 9;
             f.candidate().Result.PlacementCodes = {1, 3};
             f.candidate().SecondCode = ResultCode::Eccentricity;
         },
         NGKind::Lh, "(200R)", "Lh_NG※1,3\r\ne_NG", 255, 2},
        {"stored NG with the notes of its own list only",
         [](Fixture &f) {
             f.Sleeve.NGCode = ResultCode::Other;
             f.candidate().Result.PlacementCodes = {1};
             f.candidate().Result.PlacementList2 = {5};
         },
         NGKind::General, "(200R)", "NG※5", 255, 1},
        {"stored e_NG with a pitch finding below it",
         [](Fixture &f) {
             f.Sleeve.NGCode = ResultCode::Eccentricity;
             f.Pitch = testsupport::CentrePitchNG("P_NG↑");
         },
         NGKind::Eccentricity, "(200R)", "e_NG\r\nP_NG↑", 255, 2},
        {"a stored code without a judgement of its own: its kind's text",
         [](Fixture &f) { f.Sleeve.NGCode = ResultCode::Unreinforced; }, NGKind::Unreinforced, "(200R)", "無補強", 255,
         1},
        {"hand-given stresses the engine fails: listed as OK, judged NG",
         [](Fixture &f) {
             f.Sleeve.AutoStress = 0;
             // With hand-given stresses an overall code of 9 leaves the verdict at None, so the
             // row is listed as OK, yet the judgement cell reads NG and the model shows "-".
             f.Evaluation.E.OverallCode = 9;
         },
         NGKind::None, "-", "NG", 255, 1},
        {"hand-given stresses without a ring the engine passes",
         [](Fixture &f) {
             f.Sleeve.AutoStress = 0;
             f.Sleeve.RingSize = 0;
         },
         NGKind::None, "", "OK", 0, 1},
        {"an assigned model the study no longer offers",
         [](Fixture &f) { f.Sleeve.RingNo = 10; }, NGKind::None, "", "OK", 0, 1},
        {"end parts with a far end of its own take three lines",
         [](Fixture &f) {
             f.Girder.HasEnds = 1;
             f.Girder.EndMemberEnd = 1;
         },
         NGKind::None, "200R", "OK", 0, 3},
    };
    for (const Case &c : cases) {
        // A fresh fixture for every case, so no case's setup carries into the next.
        Fixture f;
        c.setUp(f);
        const BatchRowView v = f.view();
        EXPECT_EQ(v.Verdict, c.verdict) << c.what;
        EXPECT_EQ(v.cell(12).Text, q(c.model)) << c.what;
        EXPECT_EQ(v.cell(16).Text, q(c.judgement)) << c.what;
        EXPECT_EQ(v.cell(16).Fore, c.judgementColour) << c.what;
        EXPECT_EQ(v.Lines, c.lines) << c.what;
        // One line is 230 high; two or three lines both give 460.
        EXPECT_EQ(v.Height, c.lines == 1 ? 230 : 460) << c.what;
        // HandGiven follows AutoStress being 0, whatever the case set.
        EXPECT_EQ(v.HandGiven, f.Sleeve.AutoStress == 0) << c.what;
    }
    testsupport::ClearEngineState();
}

// An NG opening without a model shows the one the study chose, its ranges as
// the engine gave them; a result that may not be used names the web rank.
TEST(BatchRowView, ChosenModelOfAnNGOpeningWithItsRanges)
{
    testsupport::SetStandardEngineState();
    Fixture f;
    f.Sleeve.NGCode = 9;
    // With no ring assigned, an NG opening shows the study's chosen model in brackets.
    f.Sleeve.RingNo = 0;
    f.Evaluation.E.WebRank = 4;
    f.Evaluation.Usable = {true, false};
    f.Evaluation.E.Centre.HeightRanges = {q("100～450.5")};
    const BatchRowView v = f.view();
    EXPECT_EQ(v.cell(12).Text, q("(200R)"));
    EXPECT_EQ(v.cell(13).Text, q("100～450.5"));
    // "100～450.5" is nine characters, so the cell drops to font size 8.
    EXPECT_EQ(v.cell(13).FontSize, 8.0); // a remark longer than seven characters
    EXPECT_EQ(v.cell(14).Text, q("1000～2000"));
    // With web rank 4 and an unusable result, the rank cell shows FD with its out-of-range note in
    // red.
    EXPECT_EQ(v.cell(15).Text, q("FD(適用範囲外)"));
    EXPECT_EQ(v.cell(15).Fore, 255);
    EXPECT_EQ(v.cell(16).Text, q("幅厚比NG"));
    EXPECT_EQ(v.Verdict, NGKind::WidthThickness);
    testsupport::ClearEngineState();
}
