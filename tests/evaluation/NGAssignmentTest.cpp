/*
 * Tests the rules for giving an NG opening a ring model and the batch re-assignment that applies
 * them. IsAssignable and GetReferenceNote are checked against a table of NG kinds and note lists.
 * ReassignSleeves is run in its AssignNG, RestoreNG and Reselect modes against a project built in
 * SetUp, with two openings of 200 mm on two floors. Each of these tests first installs an
 * EngineServiceOverride, so every engine run gets the recorded answer that the test set up.
 * Results are read back from the store through stored().
 */
#include "evaluation/NGAssignment.h"

#include "core/Text.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"

#include "support/EngineState.h"
#include "support/RecordedEngine.h"

#include <gtest/gtest.h>

using namespace modDummy;

namespace {

using core::q;

// Builds a candidate whose two note lists feed the eligibility rules; Lp is always 800, which
// AssignAndRestoreOnOneFloor expects to find as CandidateValue.
SleeveCandidate candidate(const char *mark, quint8 type, quint8 code, QVector<quint8> notes1 = {},
                          QVector<quint8> notes2 = {})
{
    SleeveCandidate c;
    c.Mark = q(mark);
    c.Type = type;
    c.Code = code;
    c.Result.PlacementCodes = notes1;
    c.Result.PlacementList2 = notes2;
    c.Result.Lp = 800;
    return c;
}

// A new project's beam with one opening on floor 1 and one on a second
// floor; the engine answers every run as the case records.
class NGAssignment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::SetStandardEngineState();
        Make_NewData(store);
        store.Get_Floor(1, floor1, true);
        GirderRecord g;
        store.Get_Girder(1, g, true);
        g.Span = 8000;
        store.Edit_Girder(g, false);
        store.Get_Sleeve(g.SleeveIDs.front(), here);
        here.Diameter = 200;
        store.Edit_Sleeve(here, nullptr, false);
        // Floor 2 copies floor 1's settings with its girder list emptied, so the added girder g2
        // is its only one.
        FloorRecord other = floor1;
        other.GirderIDs.clear();
        const qint32 floor2 = store.Add_Floor(other);
        GirderRecord g2 = g;
        g2.FloorID = floor2;
        g2.SleeveIDs.clear();
        const qint32 id = store.Add_Girder(g2);
        // there copies here, including the 200 mm diameter, but belongs to floor 2 and its girder;
        // its ID is cleared and Add_Sleeve writes the new one back, which stored() needs later.
        there = here;
        there.SleeveID = 0;
        there.FloorID = floor2;
        there.GirderID = id;
        store.Add_Sleeve(there);
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    // ReassignSleeves changes the store, not the test's copies, so results are read back by
    // SleeveID.
    SleeveRecord stored(const SleeveRecord &s) const
    {
        SleeveRecord r;
        store.Get_Sleeve(s.SleeveID, r);
        return r;
    }

    clsVELKORData store;
    FloorRecord floor1;
    SleeveRecord here, there;
    testsupport::RecordedEngine engine;
};

} // namespace

TEST(NGAssignmentRules, EligibilityAndReferenceNotes)
{
    const auto result = [](QVector<quint8> n1, QVector<quint8> n2, qint16 extra = 0) {
        RingCheckResult r;
        r.PlacementCodes = n1;
        r.PlacementList2 = n2;
        r.PlacementFlag = extra;
        return r;
    };
    struct Case
    {
        const char *kind;
        RingCheckResult r;
        bool eligible;
        const char *note;
    };
    // An example pair: NG with 6 in the second list is eligible only when PlacementFlag is 0, and
    // the reference note is the same either way; Lh_NG passes with note 2 but not with note 3.
    const Case cases[] = {
        {"Lh_NG", result({3}, {}), false, ""},
        {"Lh_NG", result({2}, {}), true, "塑性化領域内規定が適用範囲外のため、耐力図は参考"},
        {"NG", result({}, {4}), false, ""},
        {"NG", result({}, {6}, 1), false, "適用範囲外のため、耐力図は参考"},
        {"NG", result({}, {6}, 0), true, "適用範囲外のため、耐力図は参考"},
        {"NG", result({}, {3}), true, "高さ方向の納まりが適用範囲外のため、耐力図は参考"},
        {"N_NG", result({}, {}), false, ""},
        {"はり成NG", result({}, {}), false, ""},
        {"幅厚比NG", result({}, {}), false, ""},
        {"e_NG", result({2}, {}), true, "塑性化領域内規定、高さが適用範囲外のため、耐力図は参考"},
        {"e_NG", result({}, {}), true, "高さが適用範囲外のため、耐力図は参考"},
        {"P_NG", result({}, {}), true, "ピッチが適用範囲外のため、耐力図は参考"},
        {"Q_NG", result({}, {}), true, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsAssignable(ParseNGKind(q(c.kind)), c.r), c.eligible) << c.kind;
        EXPECT_EQ(GetReferenceNote(c.r, ParseNGKind(q(c.kind))), q(c.note)) << c.kind;
    }
}

// Assigning on floor 1: the model the study chose, or the first eligible one
// when it chose none; the other floor and locked openings untouched; then
// taken away again.
TEST_F(NGAssignment, AssignAndRestoreOnOneFloor)
{
    const EngineServiceOverride use(engine);
    engine.answer.Diameter = 200;
    engine.answer.OverallCode = 9; // Lh_NG
    // Chosen 0 means the study chose nothing, so the first eligible candidate is taken: 200R fails
    // on its note 3, and 200B is used.
    engine.answer.Candidates = {candidate("200R", 9, 9, {3}), candidate("200B", 10, 9, {1})};
    engine.answer.Chosen = 0;
    // Both openings are NG, so only the floor argument keeps there out of the assignment.
    for (SleeveRecord *s : {&here, &there}) {
        s->NGCode = 9;
        store.Edit_Sleeve(*s, nullptr, false);
    }
    ReassignSleeves(store, ReassignMode::AssignNG, floor1.FloorID);
    SleeveRecord r = stored(here);
    EXPECT_EQ(r.RingMark, q("200B")); // 200R's first note list holds 3
    EXPECT_EQ(r.NGCode, 9);
    EXPECT_EQ(r.NGAssigned, 1);
    EXPECT_EQ(r.ShowFigOnNG, 1);
    EXPECT_EQ(r.CandidateValue, 800);
    EXPECT_TRUE(stored(there).RingMark.isEmpty());

    ReassignSleeves(store, ReassignMode::RestoreNG, floor1.FloorID);
    r = stored(here);
    EXPECT_TRUE(r.RingMark.isEmpty());
    EXPECT_EQ(r.NGAssigned, 0);
    EXPECT_EQ(r.NGRingType, 0);
    EXPECT_TRUE(r.ReferenceNote.isEmpty());

    // The chosen candidate not eligible: cleared with its notes.
    engine.answer.Chosen = 1;
    ReassignSleeves(store, ReassignMode::AssignNG, floor1.FloorID);
    r = stored(here);
    EXPECT_TRUE(r.RingMark.isEmpty());
    EXPECT_EQ(r.NoteText1, q("3"));
    EXPECT_EQ(r.NGRingType, 9);
}

TEST_F(NGAssignment, ReselectionSkipsFreeTextTypesAndLockedOpenings)
{
    const EngineServiceOverride use(engine);
    engine.answer.Diameter = 200;
    engine.answer.OverallCode = 0;
    engine.answer.Candidates = {candidate("200J", 7, 0), candidate("200BS", 12, 0)};
    // A mark and a RingNo on here show that re-selection replaces them.
    here.RingMark = q("old");
    here.RingNo = 9;
    store.Edit_Sleeve(here, nullptr, false);
    // The lock is what keeps there's mark, because the floor argument below is 0.
    there.RingLock = 1;
    there.RingMark = q("kept");
    store.Edit_Sleeve(there, nullptr, false);
    ReassignSleeves(store, ReassignMode::Reselect, 0);
    EXPECT_TRUE(stored(here).RingMark.isEmpty()); // only types 7 and 12 pass: none taken
    EXPECT_EQ(stored(there).RingMark, q("kept"));

    // Adding a type-9 candidate gives re-selection one it may take.
    engine.answer.Candidates << candidate("200R", 9, 0);
    ReassignSleeves(store, ReassignMode::Reselect, 0);
    EXPECT_EQ(stored(here).RingMark, q("200R"));
    EXPECT_EQ(stored(here).NGCode, 0);
}
