/*
 * Checks the study view derived from an evaluation built by hand on the first opening of a new
 * project's girder. Each view is made in two calls: holes::DeriveStudyRecords, then
 * holes::BuildStudyView with its result, both given the same shown place, after
 * holes::AssignCandidate has set the sleeve's model. The tests then read the verdict, height and
 * position texts, judgements and capacities from the view, and some of the sleeve's own fields,
 * which are filled in while the view is made. A last test checks holes::FirstPassing, which gives
 * the place, counted from 1, of the first candidate fit to be chosen, or 0.
 */
#include "holes/StudyView.h"

#include "core/Text.h"
#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

using holes::BoxColour;

namespace {

using core::q;

// Makes a candidate that passes the long-term check, with capacities Malh 100, Malhf 80 and Qalh
// 60; its range text is empty unless a test sets it.
SleeveCandidate candidate(const char *mark, quint8 type, quint8 code)
{
    SleeveCandidate c;
    c.Mark = q(mark);
    c.Type = type;
    c.Code = code;
    c.Result.OkL = true;
    c.Result.SupportMode = 1; // judged on the long-term check alone
    c.Result.Malh = 100;
    c.Result.Malhf = 80;
    c.Result.Qalh = 60;
    return c;
}

// The view of the study from an evaluation made by hand, on a new project's
// one opening in a 10 m girder; no widget is involved.
class StudyViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Resets the globals first, so one test's settings don't carry into the next project.
        state::ResetGlobals();
        modDummy::Make_NewData(store);
        // Girder 1 comes from the new data. Its section data is set again after its size changes,
        // and only then is its first sleeve fetched.
        store.Get_Girder(1, girder, true);
        girder.Span = 10000;
        girder.Kind = 1; // 小梁: long-term only
        girder.SizeKind = 3;
        girder.Size = q("600*200*11*17");
        modMain::Set_GirSectionData(girder);
        store.Get_Sleeve(girder.SleeveIDs.front(), sleeve);
        sleeve.Diameter = 200;
        sleeve.AutoStress = 1;
        e.Diameter = 200;
        // Only the first candidate has a range, and the centre has two height ranges; the passing
        // case expects the first of them, 150～450, together with the range 500～1200.
        e.Candidates = {candidate("200R", 9, 0), candidate("200B", 10, 12)};
        e.Candidates[0].Result.RangeText = q("500～1200");
        e.Centre.HeightRanges = {q("150～450"), q("200～400")};
        e.CentreIsReal = true;
    }

    // Derivation and building take the same place, so a test can ask for the view of any place, or
    // of none with 0.
    holes::StudyView view(int shown)
    {
        const holes::StudyDerivation d = holes::DeriveStudyRecords(store, e, girder, sleeve, shown);
        return holes::BuildStudyView(store, e, girder, sleeve, shown, d, QString(), QString());
    }

    clsVELKORData store;
    GirderRecord girder;
    SleeveRecord sleeve;
    modDummy::SleeveEvaluation e;
};

TEST_F(StudyViewTest, VerdictAndHeightRangeByCase)
{
    struct Case
    {
        const char *name;
        quint8 overall;   // the evaluation's verdict
        int assigned;     // place of the model assigned and shown, 0 none
        quint8 ngCode;    // the opening's code
        const char *verdict;
        NGKind kind;      // the kind the verdict shows
        BoxColour colour;
        const char *eMax;
        const char *lhMin;
    };
    // A failing model, or none at all, shows - for both texts; with no model and no verdict the
    // texts are empty and the box has no judgement colour.
    const Case cases[] = {
        {"passing model", 0, 1, 0, "OK", NGKind::None, BoxColour::OK, "150～450", "500～1200"},
        {"model with its NG code", 0, 2, 12, "Q_NG", NGKind::Shear, BoxColour::NG, "-", "-"},
        {"no model, NG opening", 3, 0, 3, "NG", NGKind::General, BoxColour::NG, "-", "-"},
        {"no model, no verdict", 0, 0, 0, "", NGKind::None, BoxColour::NoJudgement, "", ""},
    };
    for (const Case &c : cases) {
        e.OverallCode = c.overall;
        holes::AssignCandidate(sleeve, e, c.assigned);
        // NGCode is set after the assignment and before the view is made.
        sleeve.NGCode = c.ngCode;
        const holes::StudyView v = view(c.assigned);
        EXPECT_EQ(v.Verdict.Text, q(c.verdict)) << c.name;
        EXPECT_EQ(v.VerdictKind, c.kind) << c.name;
        EXPECT_EQ(v.Verdict.Colour, c.colour) << c.name;
        EXPECT_EQ(v.EMax.Text, q(c.eMax)) << c.name;
        EXPECT_EQ(v.LhMin, q(c.lhMin)) << c.name;
    }
}

TEST_F(StudyViewTest, NotesOfAnLhVerdictAndTheTextForTheCaller)
{
    // Candidate code 9 with placement codes 2 and 4 turns the verdict into Lh_NG with the codes
    // after ※, and the same codes go to the sleeve's first note.
    e.Candidates[0].Code = 9;
    e.Candidates[0].Result.PlacementCodes = {2, 4};
    holes::AssignCandidate(sleeve, e, 1);
    const holes::StudyView v = view(1);
    EXPECT_EQ(v.Verdict.Text, q("Lh_NG※2,4"));
    EXPECT_EQ(v.VerdictKind, NGKind::Lh);
    EXPECT_EQ(v.NGText, v.Verdict.Text);
    EXPECT_EQ(sleeve.NoteText1, q("2,4"));
}

TEST_F(StudyViewTest, HandGivenStressesAreJudgedAndFailTheOpening)
{
    holes::AssignCandidate(sleeve, e, 1);
    sleeve.AutoStress = 0;
    // With automatic stresses off, the hand-given 500s become the design stresses the view judges;
    // the opening then takes code 13 and fails.
    sleeve.ManualStress = {500, 500, 0, 0, 0, 0, 0, 0, 0, 0};
    const holes::StudyView v = view(1);
    EXPECT_EQ(sleeve.NGCode, 13);
    EXPECT_EQ(sleeve.DesignStress[0], 500); // the given stresses are in force
    EXPECT_EQ(v.Judgements[0].Text, q("NG"));
    ASSERT_TRUE(v.StressPairOK[0].has_value());
    EXPECT_FALSE(*v.StressPairOK[0]);
    EXPECT_EQ(v.Verdict.Text, q("NG"));
    EXPECT_EQ(v.VerdictKind, NGKind::General);
    EXPECT_TRUE(v.NGFigureOption);
    // A beam checked long-term only: the other four judgements stay empty.
    EXPECT_EQ(v.Judgements[1].Colour, BoxColour::NoJudgement);
    // The first capacity is Malh 100 shown with one decimal; the fourth stays empty for a beam
    // checked long-term only.
    EXPECT_EQ(v.Capacities[0].Text, q("100.0"));
    EXPECT_TRUE(v.Capacities[3].Text.isEmpty());
}

TEST_F(StudyViewTest, ModelChoiceSkipsBPlusSAndFreeTextOnReselection)
{
    e.Candidates = {candidate("200B+S", 12, 0), candidate("own", 7, 0), candidate("200R", 9, 0)};
    // Without reselection the first candidate, 200B+S, is passed over and the free-text one at
    // place 2 is chosen. With reselection that one is passed over too, and 200R at place 3 wins.
    // Once 200R fails the long-term check nothing is left, and the result is 0.
    EXPECT_EQ(holes::FirstPassing(store, e, false), 2);
    EXPECT_EQ(holes::FirstPassing(store, e, true), 3);
    e.Candidates[2].Result.OkL = false;
    EXPECT_EQ(holes::FirstPassing(store, e, true), 0);
}

} // namespace
