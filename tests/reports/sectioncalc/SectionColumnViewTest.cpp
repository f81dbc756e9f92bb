/*
 * Builds single columns of the section calculation table for one opening through
 * Make_SectionColumnView and checks their cells by row number. The Fixture starts from an opening
 * whose candidate passes every check, and each case changes only the evaluation, pitch finding,
 * stored code or place it studies. JudgementRows runs its cases in a table, each on a fresh
 * Fixture, while AxialForceModelAndShading reuses one Fixture and rebuilds the view after each
 * change. Both tests set the standard engine state before any view is built and clear it at the
 * end.
 */
#include "reports/sectioncalc/SectionColumnView.h"

#include "core/Text.h"
#include "core/VbMath.h"
#include "support/EngineState.h"
#include "support/OneRingOpening.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modPrint;

namespace {

using core::q;

// The opening with every check of its candidate passed.
struct Fixture : testsupport::OneRingOpening
{
    Fixture()
    {
        // Every case starts from this all-passing candidate, so a case's setUp only has to state
        // what makes it differ.
        candidate().Result.OkL = true;
        candidate().Result.OkS = {true, true, true};
        candidate().Result.OkU = {true, true, true};
    }
    SectionColumnView view(const SectionColumnPlace &place = {}, bool colorPrint = true) const
    {
        // The place defaults to an empty SectionColumnPlace and colour printing is on unless a
        // test asks for monochrome.
        return Make_SectionColumnView(Girder, {}, Sleeve, {Evaluation, Pitch, q("1-1")}, place, colorPrint);
    }
};

} // namespace

// Rows 59 to 61: the verdict, the finding beside it and the overall OK/NG,
// red in colour printing when NG.
TEST(SectionColumnView, JudgementRows)
{
    // Set once before the first Fixture and cleared after the last case, so all cases share one
    // engine state.
    testsupport::SetStandardEngineState();
    struct Case
    {
        const char *what;
        std::function<void(Fixture &)> setUp;
        const char *row59, *row60, *row61;
    } cases[] = {
        {"a passing opening", [](Fixture &) {}, "OK", "", "OK"},
        {"a result that may not be used",
         [](Fixture &f) { f.Evaluation.Usable = {true, false}; }, "幅厚比", "", "NG"},
        {"a pitch finding over an unusable result",
         [](Fixture &f) {
             f.Evaluation.Usable = {true, false};
             f.Pitch = testsupport::CentrePitchNG("P_NG↑");
         },
         "P_NG↑", "", "NG"},
        {"a stored pitch code with a usable result passes",
         [](Fixture &f) { f.Sleeve.NGCode = ResultCode::PitchTwoD; }, "OK", "", "OK"},
        {"a stored web code with an unusable result",
         [](Fixture &f) {
             f.Sleeve.NGCode = ResultCode::WebRatio;
             f.Evaluation.Usable = {true, false};
         },
         "幅厚比NG", "", "NG"},
        {"stored Lh_NG with its notes and the chosen model's height fault",
         [](Fixture &f) {
             // The code is given as a plain number here. The placement codes 1, 2, 3 appear as the
             // notes ※1,2,3 in row 59, and the candidate's second code fills row 60.
             f.Sleeve.NGCode = 9;
             f.candidate().Result.PlacementCodes = {1, 2, 3};
             f.candidate().SecondCode = ResultCode::Eccentricity;
         },
         "Lh_NG※1,2,3", "e_NG", "NG"},
        {"stored NG with the notes of its own list",
         [](Fixture &f) {
             f.Sleeve.NGCode = ResultCode::Other;
             f.candidate().Result.PlacementList2 = {2};
         },
         "NG※2", "", "NG"},
        {"stored e_NG with a pitch finding",
         [](Fixture &f) {
             f.Sleeve.NGCode = ResultCode::Eccentricity;
             f.Pitch = testsupport::CentrePitchNG("P_NG↓");
         },
         "e_NG", "P_NG↓", "NG"},
        {"stored e_NG, the pitch not checked without a model shown",
         [](Fixture &f) {
             f.Sleeve.NGCode = ResultCode::Eccentricity;
             // Compared with the case before, only RingNo changes, and row 60 loses the pitch
             // finding.
             f.Sleeve.RingNo = 10;
             f.Pitch = testsupport::CentrePitchNG("P_NG↓");
         },
         "e_NG", "", "NG"},
    };
    for (const Case &c : cases) {
        // A fresh Fixture per case keeps one case's changes from leaking into the next.
        Fixture f;
        c.setUp(f);
        const SectionColumnView v = f.view();
        EXPECT_EQ(v.cell(59).Text, q(c.row59)) << c.what;
        EXPECT_EQ(v.cell(60).Text, q(c.row60)) << c.what;
        EXPECT_EQ(v.cell(61).Text, q(c.row61)) << c.what;
        // The view's OK flag must always agree with the text of row 61.
        EXPECT_EQ(v.OK, v.cell(61).Text == q("OK")) << c.what;
        // With colour printing on, row 61 has no foreground when OK and red 255 when NG.
        EXPECT_EQ(v.cell(61).Fore, v.OK ? std::nullopt : std::optional<int>(255)) << c.what;
    }
    testsupport::ClearEngineState();
}

// Where the column stands and what the beam carries: the axial force once
// for the beam's columns on the page, its shading and the model row.
TEST(SectionColumnView, AxialForceModelAndShading)
{
    testsupport::SetStandardEngineState();
    Fixture f;
    f.Girder.AxialPL = 1;
    f.Girder.AxialForce = 120;
    // RingNo 0 with AutoStress 0 is the hand-given case, which also brings the note ※4 into row
    // 62.
    f.Sleeve.RingNo = 0;
    f.Sleeve.AutoStress = 0;
    SectionColumnPlace place;
    place.k = 2;
    place.count = 5;
    place.col = 6;
    // The column is the 2nd of 5 for this beam and stands in column 6 of 9 on the page, so the
    // axial force cell spans 9 − 6 + 1 = 4 columns.
    place.columns = 9;
    // Monochrome, so the shading and colours checked below are those kept without colour printing.
    SectionColumnView v = f.view(place, false);
    EXPECT_EQ(v.AxialSpan, 4); // columns 6 to 9
    EXPECT_EQ(v.cell(13).Text, q("120"));
    EXPECT_EQ(v.cell(18).Text, QString()); // stresses by hand: no model of the study's
    EXPECT_EQ(v.cell(62).Text, q("※4"));
    EXPECT_EQ(v.cell(1).Back, modDummy::AxialShadeColour(modDummy::AxialShade::Row));
    EXPECT_EQ(v.cell(60).Back, modDummy::AxialShadeColour(modDummy::AxialShade::Row));
    EXPECT_EQ(v.cell(61).Back, core::Rgb(0, 255, 255)); // the hand-given judgement

    f.Sleeve.AutoStress = 1;
    f.Sleeve.NGCode = 27; // the axial force outside its range
    // Only the beam's first column on a page carries the axial force. Any later column gets no
    // span and an empty row 13.
    place.firstOnPage = false;
    v = f.view(place, false);
    EXPECT_FALSE(v.AxialSpan);
    EXPECT_EQ(v.cell(13).Text, QString());
    EXPECT_EQ(v.cell(18).Text, q("(200R)"));
    place.firstOnPage = true;
    v = f.view(place, false);
    EXPECT_EQ(v.cell(13).Text, q("120(適用範囲外)"));
    // Unlike row 61, the out-of-range axial force stays red even with colour printing off.
    EXPECT_EQ(v.cell(13).Fore, 255); // red in monochrome too
    testsupport::ClearEngineState();
}
