#include "evaluation/NeighbourOpenings.h"

#include "core/Text.h"
#include "evaluation/EngineService.h"

#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"

#include "support/EngineState.h"
#include "support/RecordedEngine.h"

#include <gtest/gtest.h>

using namespace modDummy;

namespace {

using core::q;

SleeveCandidate candidate(const char *mark, quint8 type, quint8 code, double mdl)
{
    SleeveCandidate c;
    c.Mark = q(mark);
    c.Type = type;
    c.Code = code;
    c.Result.OkL = true;
    c.Result.Mdlh = mdl;
    return c;
}

// A 10 m girder with three openings of 200 mm at 2, 5 and 8 m; the engine
// answers every run with the same recorded candidates: 200R (type 9),
// 200B (type 10) and 200BS (B+S, type 12), in display order.
class Neighbours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::SetStandardEngineState();
        Make_NewData(store);
        store.Get_Girder(1, girder, true);
        girder.Span = 10000;
        girder.SizeKind = 3;
        girder.Size = q("600*200*11*17");
        store.Edit_Girder(girder, false);
        SleeveRecord first;
        store.Get_Sleeve(girder.SleeveIDs.front(), first);
        first.Position = 2000;
        first.Diameter = 200;
        store.Edit_Sleeve(first, nullptr, false);
        for (double at : {5000.0, 8000.0}) {
            SleeveRecord s = first;
            s.Position = at;
            store.Add_Sleeve(s);
        }
        store.Get_Girder(girder.GirderID, girder);
        modMain::Set_GirSectionData(girder);
        engine.answer.Diameter = 200;
        engine.answer.OverallCode = 3;
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    SleeveRecord opening(int place) const
    {
        SleeveRecord s;
        store.Get_Sleeve(girder.SleeveIDs[place], s);
        return s;
    }

    clsVELKORData store;
    GirderRecord girder;
    testsupport::RecordedEngine engine;
};

} // namespace

// An edit of one opening, or of the beam, reaches the others: by the edit,
// the way their stresses are given and whether their model is still a
// candidate.
TEST_F(Neighbours, PitchCheckChoosesAndKeepsModelsByTheRules)
{
    struct Case
    {
        const char *name;
        bool reselect;       // a beam edit that re-selects
        quint8 autoStress;
        const char *model;   // the opening's model before
        quint8 codeR, codeB; // result codes of 200R and 200B
        const char *expected;
        quint8 ngCode;
        double mdl;          // the long-term moment in force after
    };
    const Case cases[] = {
        {"kept model now failing", false, 1, "200B", 0, 12, "200B", 12, 7},
        {"model no longer a candidate", false, 1, "250R", 0, 0, "200R", 0, 7},
        {"none passes", false, 1, "250R", 3, 12, "", 3, 0},
        {"beam edit chooses afresh", true, 1, "200B", 0, 0, "200R", 0, 7},
        {"hand-given stresses keep their model", false, 0, "250R", 0, 0, "250R", 0, 42},
        {"hand-given stresses re-select on a beam edit", true, 0, "200B", 0, 0, "200R", 0, 42},
    };
    const EngineServiceOverride use(engine);
    for (const Case &c : cases) {
        engine.answer.Candidates = {candidate("200R", 9, c.codeR, 7), candidate("200B", 10, c.codeB, 8),
                                    candidate("200BS", 12, 0, 9)};
        // The engine's own choice is the first that passes.
        engine.answer.Chosen = c.codeR == 0 ? 1 : 0;
        SleeveRecord s = opening(1);
        s.AutoStress = c.autoStress;
        s.RingMark = q(c.model);
        s.RingNo = 9;
        s.RingSize = 200;
        s.ManualStress[kMdl] = 42;
        s.DesignStress[kMdl] = 42;
        store.Edit_Sleeve(s, nullptr, false);

        ShowPitchCheck(store, girder, s, c.reselect);
        const SleeveRecord stored = opening(1);
        EXPECT_EQ(stored.RingMark, q(c.expected)) << c.name;
        EXPECT_EQ(stored.RingNo != 0, !QString::fromUtf8(c.expected).isEmpty()) << c.name;
        EXPECT_EQ(stored.NGCode, c.ngCode) << c.name;
        EXPECT_EQ(stored.DesignStress[kMdl], c.mdl) << c.name;
        EXPECT_EQ(stored, s) << c.name;
    }
}

TEST_F(Neighbours, ProvisionalModelAndTheNeighbourShown)
{
    engine.answer.Candidates = {candidate("200R", 9, 0, 7), candidate("200B", 10, 0, 8)};
    engine.answer.Chosen = 2;
    const EngineServiceOverride use(engine);

    SleeveRecord none = opening(0);
    none.Diameter = 0;
    const SleeveRecord before = none;
    EXPECT_FALSE(Get_NeighbourCandidate(store, girder, none));
    EXPECT_EQ(none, before);

    SleeveRecord free = opening(0);
    free.RingMark = q("old");
    ASSERT_TRUE(Get_NeighbourCandidate(store, girder, free));
    EXPECT_EQ(free.RingNo, 10);
    EXPECT_EQ(free.RingSize, 200);
    EXPECT_EQ(free.RingMark, q("old")); // the mark is the caller's

    // Of two neighbours the larger diameter, the previous on a tie; the
    // first opening has only the next one.
    const qint32 middle = girder.SleeveIDs[1];
    ASSERT_TRUE(PitchNeighbour(store, girder, middle));
    EXPECT_EQ(PitchNeighbour(store, girder, middle)->SleeveID, girder.SleeveIDs[0]);
    SleeveRecord next = opening(2);
    next.Diameter = 250;
    store.Edit_Sleeve(next, nullptr, false);
    EXPECT_EQ(PitchNeighbour(store, girder, middle)->SleeveID, next.SleeveID);
    EXPECT_EQ(PitchNeighbour(store, girder, girder.SleeveIDs[0])->SleeveID, middle);
    // Neighbours without a diameter give none.
    for (int place : {0, 2}) {
        SleeveRecord s = opening(place);
        s.Diameter = 0;
        store.Edit_Sleeve(s, nullptr, false);
    }
    EXPECT_FALSE(PitchNeighbour(store, girder, middle));
}
