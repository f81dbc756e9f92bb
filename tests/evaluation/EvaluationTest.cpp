#include "evaluation/BatchReselect.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/InstallRange.h"
#include "evaluation/NGRemedy.h"
#include "evaluation/NewProject.h"
#include "evaluation/PitchNG.h"
#include "evaluation/RingFit.h"
#include "evaluation/SleeveCalcInputBuild.h"

#include "catalog/CatalogGlobals.h"
#include "engine/CheckEngine.h"
#include "model/GirSectionData.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include "support/EngineState.h"
#include "support/RecordedEngine.h"
#include "core/Text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace modDummy;

namespace {

using core::q;

using testsupport::Ring;

// A new project (floor "2FL", beam "G1", one opening) on a catalogue of R
// rings from 100 to 300 mm and a B and a J ring of 200, every diameter of
// generation 2. The beam is made a 10 m girder of built-up 600*200*11*17.
class Evaluation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::SetStandardEngineState();
        gintKataPinMode = 25;
        gbytDBGeneration.fill(2);
        modDummy::ResetParaIniLoaded();
        modDummy::setParaIniReader(nullptr);
        testsupport::UseRings({Ring("100R", 9, 100, 21, 21, 4.5, 155), Ring("150R", 9, 150, 28, 28, 5, 220),
                               Ring("200R", 9, 200, 35, 35, 5.5, 285), Ring("200B", 10, 200, 41, 42, 8, 304),
                               Ring("250R", 9, 250, 41, 41, 6, 348), Ring("300R", 9, 300, 49, 49, 6, 414)});

        floorId = Make_NewData(store);
        store.Get_Girder(1, girder, true);
        girder.Span = 10000;
        girder.SizeKind = 3;
        girder.Size = q("600*200*11*17");
        girder.SizeStart = girder.SizeEnd = girder.Size;
        store.Edit_Girder(girder, true);
        store.Get_Girder(girder.GirderID, girder);
        modMain::Set_GirSectionData(girder);
        store.Get_Sleeve(girder.SleeveIDs.front(), sleeve);
        sleeve.Position = 2500;
        sleeve.Diameter = 200;
        sleeve.Height = 300;
        store.Edit_Sleeve(sleeve, nullptr, true);
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    SleeveEvaluation evaluate(const EvaluationCall &call = {})
    {
        SleeveEvaluation e;
        count = Calc_SleeveAllRing(store, call, girder, sleeve, e);
        return e;
    }

    clsVELKORData store;
    qint32 floorId = 0;
    GirderRecord girder;
    SleeveRecord sleeve;
    int count = 0;
};

} // namespace

TEST_F(Evaluation, NewProjectHoldsOneFloorOneBeamOneOpening)
{
    clsVELKORData fresh;
    Make_NewData(fresh);
    ASSERT_EQ(fresh.Get_FloorCount(), 1);
    FloorRecord floor;
    fresh.Get_Floor(1, floor, true);
    EXPECT_EQ(floor.FloorName, q("2FL"));
    EXPECT_EQ(floor.PersonInCharge, q("設計係員"));
    EXPECT_TRUE(QRegularExpression(q("^\\d\\d/\\d\\d/\\d\\d$")).match(floor.ProjectDate).hasMatch());
    EXPECT_EQ(floor.PitchRatioS, 1.5);
    EXPECT_EQ(floor.PitchRatioSRC, 3.0);
    EXPECT_EQ(floor.UseTypeB, 1);
    EXPECT_EQ(floor.UseTypeBS, 0);
    ASSERT_EQ(fresh.Get_GirderCount(), 1);
    GirderRecord g;
    fresh.Get_Girder(1, g, true);
    EXPECT_EQ(g.GirderMark, q("G1"));
    EXPECT_EQ(g.GridLines, q("X1Y1"));
    EXPECT_EQ(g.Size, q("400*200*8*13"));
    EXPECT_EQ(g.Structure, 1);
    EXPECT_EQ(g.SupportCode, 1);
    ASSERT_EQ(g.SleeveIDs.size(), 1);
    SleeveRecord s;
    fresh.Get_Sleeve(g.SleeveIDs.front(), s);
    EXPECT_EQ(s.Diameter, 0);
    EXPECT_EQ(s.Position, 0);
    EXPECT_EQ(s.Height, 200);
    EXPECT_EQ(s.AutoStress, 1);

    // The method type 4 forbids B, S and R+S; a floor made later copies the
    // generations of floor 1.
    gintMethodType = 4;
    FloorRecord later;
    floor.RingGeneration.fill(3);
    fresh.Edit_Floor(floor, false);
    Make_FloorData(fresh, q("3FL"), QString(), q("26/01/02"), later);
    EXPECT_EQ(later.UseTypeB + later.UseTypeS + later.UseTypeRS, 0);
    EXPECT_EQ(later.RingGeneration[0], 3);
    EXPECT_EQ(later.ProjectDate, q("26/01/02"));
}

QStringList marksOf(const SleeveEvaluation &e)
{
    QStringList marks;
    for (const SleeveCandidate &c : e.Candidates)
        marks << c.Mark;
    return marks;
}

TEST_F(Evaluation, DriverGivesEverySetForABeamWithoutEndParts)
{
    const SleeveEvaluation e = evaluate();
    ASSERT_EQ(count, 2);
    EXPECT_EQ(marksOf(e), (QStringList{q("200R"), q("200B")}));
    EXPECT_EQ(e.OverallCode, 0);
    EXPECT_EQ(e.Kind(), NGKind::None);
    EXPECT_TRUE(e.CentreIsReal);
    EXPECT_EQ(e.Centre, e.Real());
    EXPECT_EQ(e.End.Results, e.Real().Results);
    EXPECT_EQ(e.StartZone.Results.size(), 2);
    EXPECT_EQ(e.FinishZone.Results.size(), 2);
    EXPECT_GE(e.Chosen, 1);

    // Display order: type 9 (R) before type 10 (B) whatever the catalogue order.
    QVector<RingRecord> rows;
    gclsVelkor.Get_RingTable(rows);
    std::swap(rows[3], rows[4]);
    gclsVelkor.Set_RingTable(int(rows.size()) - 1, rows);
    EXPECT_EQ(marksOf(evaluate()), (QStringList{q("200R"), q("200B")}));
}

TEST_F(Evaluation, OnlyFilledPlacesCountAndHandStressesAreCheckedPerCandidate)
{
    // A second R ring of 200: the display shows one R, and counts one.
    QVector<RingRecord> rows;
    gclsVelkor.Get_RingTable(rows);
    rows << Ring("200R2", 9, 200, 36, 36, 5.5, 286);
    gclsVelkor.Set_RingTable(int(rows.size()) - 1, rows);
    const SleeveEvaluation e = evaluate();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(e.count(), 2);

    // Given stresses beyond every capacity: the passing candidates get 13.
    sleeve.AutoStress = 0;
    sleeve.ManualStress.fill(5000);
    const SleeveEvaluation given = evaluate();
    for (const SleeveCandidate &c : given.Candidates)
        EXPECT_EQ(c.Code, 13);
}

TEST_F(Evaluation, NoReinforcementNeededEndsEarly)
{
    EvaluationCall call;
    call.MinHole.Flag = 1;
    call.MinHole.MainU = 1;
    call.MinHole.MainD = 2;
    call.MinHole.MainDia = 400;
    const SleeveEvaluation e = evaluate(call);
    EXPECT_EQ(e.OverallCode, 28);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(e.Kind(), NGKind::Unknown); // not judged: no kind to show
}

TEST_F(Evaluation, BatchReselectionStoresTheFirstPassingRingOrTheNG)
{
    ReSelect_AllRing(store);
    SleeveRecord s;
    store.Get_Sleeve(sleeve.SleeveID, s);
    EXPECT_EQ(s.RingNo, 9);
    EXPECT_EQ(s.RingSize, 200);
    EXPECT_EQ(s.RingMark, q("200R"));
    EXPECT_EQ(s.NGCode, 0);

    // Too near the end: NG; the ring goes with its mark and size.
    s.Position = 120;
    store.Edit_Sleeve(s, nullptr, true);
    ReSelect_AllRing(store);
    store.Get_Sleeve(sleeve.SleeveID, s);
    EXPECT_NE(s.NGCode, 0);
    EXPECT_EQ(s.RingNo, 0);
    EXPECT_TRUE(s.RingMark.isEmpty());
    EXPECT_EQ(s.RingSize, 0);

    // A locked opening is not evaluated.
    s.RingLock = 1;
    s.RingNo = 10;
    s.RingMark = q("200B");
    store.Edit_Sleeve(s, nullptr, true);
    ReSelect_AllRing(store);
    SleeveRecord locked;
    store.Get_Sleeve(sleeve.SleeveID, locked);
    EXPECT_EQ(locked.RingMark, q("200B"));

    EXPECT_EQ(Make_NoteList(2, {1, 3}, QString()), q("※1,3"));
    EXPECT_EQ(Make_NoteList(0, {1, 3}, QString()), QString());
}

TEST_F(Evaluation, InstallableRangesOfTheDiametersTheSectionAdmits)
{
    // 400 deep: 2/3 admits d up to 266.7.
    girder.Size = girder.SizeStart = girder.SizeEnd = q("400*200*8*13");
    modMain::Set_GirSectionData(girder);
    InstallRangeOutputs out;
    EXPECT_EQ(Make_InstallRangeTable(store, girder, false, out), 4);
    EXPECT_EQ(out.Admitted, (QVector<double>{100, 150, 200, 250}));
    EXPECT_GE(out.Table.Count, 4);
    EXPECT_EQ(out.Table.Marks.front(), q("100R"));
    for (const QString &range : std::as_const(out.Table.RangeCentre))
        EXPECT_FALSE(range.contains(q(".000001"))) << range.toStdString();
    EXPECT_EQ(out.Table.RangeStart, out.Table.RangeEnd); // no end parts
}

TEST_F(Evaluation, NeighbourPitchAndJointZones)
{
    // Three 200R openings 250 apart: every pair is short of 1.5 x 200 = 300.
    SleeveRecord second = sleeve;
    second.Position = 2750;
    store.Add_Sleeve(second);
    SleeveRecord third = sleeve;
    third.Position = 3000;
    store.Add_Sleeve(third);
    for (SleeveRecord *s : {&sleeve, &second, &third}) {
        s->RingNo = 9;
        s->RingMark = q("200R");
        store.Edit_Sleeve(*s, nullptr, true);
    }
    store.Get_Girder(girder.GirderID, girder);
    modMain::Set_GirSectionData(girder);

    QString text = q("unchanged");
    PitchNGInfo info;
    EXPECT_EQ(Chk_SleevePitchNGMain(store, girder, sleeve, text, info), 7);
    EXPECT_EQ(text, q("P_NG↓"));
    EXPECT_FALSE(info.PrevNG);
    EXPECT_EQ(info.Governing, q("1.5d"));
    EXPECT_GT(info.NextPitch, 0);
    EXPECT_EQ(Chk_SleevePitchNGMain(store, girder, third, text, info), 7);
    EXPECT_EQ(text, q("P_NG↑"));
    EXPECT_TRUE(info.PrevNG);

    quint8 side = 9;
    EXPECT_TRUE(Chk_PosInZone(500, 500, 800, 1, 6000, side));
    EXPECT_EQ(side, 1);
    EXPECT_TRUE(Chk_PosInZone(5200, 500, 800, 1, 6000, side));
    EXPECT_EQ(side, 2);
    EXPECT_FALSE(Chk_PosInZone(5199, 500, 800, 1, 6000, side));
    EXPECT_EQ(side, 0);
    EXPECT_TRUE(Chk_PosInZone(5500, 500, 800, 0, 6000, side));
    EXPECT_FALSE(Chk_PosInZone(10, 0, 0, 1, 6000, side));
}

TEST(RingFit, WebRangeClearanceAndProportions)
{
    state::ResetGlobals();
    gintDBFormat = 1;
    gintVelkorSelectMode = 17;
    SectionRecord s;
    s.H = 600;
    s.B = 200;
    s.Tw = 10;
    s.Tf = 17;
    s.R = 13;
    RingRecord r;
    r.TypeCode = 9;
    r.A = 9;
    r.D3 = 285;
    EXPECT_TRUE(Chk_RingFitsSection(s, 0, 0, r));
    s.Tw = 31.5;
    EXPECT_TRUE(Chk_RingFitsSection(s, 0, 0, r)); // 3.5 x 9
    s.Tw = 31.6;
    EXPECT_FALSE(Chk_RingFitsSection(s, 0, 0, r));
    s.Tw = 8.9;
    EXPECT_FALSE(Chk_RingFitsSection(s, 0, 0, r));
    gintDBFormat = 2;
    s.Tw = 25.1;
    EXPECT_FALSE(Chk_RingFitsSection(s, 0, 0, r));
    gintDBFormat = 1;

    // Group 1 ignores the proportions: bs - T against tw.
    RingRecord old;
    old.TypeCode = 3;
    old.Bs = 30;
    old.T = 20;
    SectionRecord slender = s;
    slender.Tw = 10;
    slender.B = 60; // H / B 10
    EXPECT_TRUE(Chk_RingFitsSection(slender, 0, 0, old));
    EXPECT_FALSE(Chk_RingFitsSection(slender, 0, 0, r));
    old.TypeCode = 16;
    EXPECT_FALSE(Chk_RingFitsSection(s, 0, 0, old));

    SectionRecord ratio = s;
    ratio.B = 75; // 8
    EXPECT_TRUE(Chk_SectionRatio(ratio, 0, 0));
    ratio.B = 74.9;
    EXPECT_FALSE(Chk_SectionRatio(ratio, 0, 0));
    EXPECT_TRUE(Chk_SectionRatio(s, 1, 600 / 0.37));
    EXPECT_FALSE(Chk_SectionRatio(s, 1, 600 / 0.369));
    EXPECT_TRUE(Chk_SectionRatio(s, 1, 0));
    EXPECT_EQ(Get_ZeroValue(5), 0);
    state::ResetGlobals();
}

TEST_F(Evaluation, BeamWithEndPartsGivesCentreAndEndSets)
{
    girder.HasEnds = 1;
    girder.JointDistStart = girder.JointDistEnd = 1000;
    store.Edit_Girder(girder, true);
    modMain::Set_GirSectionData(girder);

    // Outside the joint zones: the centre set is the real position, the end
    // set a run at the start joint.
    const SleeveEvaluation outside = evaluate();
    EXPECT_FALSE(outside.InJointZone);
    EXPECT_TRUE(outside.CentreIsReal);
    EXPECT_EQ(outside.Centre.Codes, outside.Real().Codes);
    EXPECT_EQ(outside.End.Results.size(), outside.count());

    // In the start zone: the end set is the real position, the start-zone set
    // a copy of it, the centre set a run at mid-span.
    sleeve.Position = 600;
    const SleeveEvaluation inside = evaluate();
    EXPECT_TRUE(inside.InJointZone);
    EXPECT_EQ(inside.ZoneSide, 1);
    EXPECT_FALSE(inside.CentreIsReal);
    EXPECT_EQ(inside.StartZone, inside.End);
    EXPECT_EQ(inside.FinishZone.Results.size(), inside.count());
}

TEST_F(Evaluation, ReCheckAsTheReportsJudgeAndTheBeamsProposal)
{
    sleeve.RingMark = q("200R");
    sleeve.RingNo = 9;
    store.Edit_Sleeve(sleeve, nullptr, true);
    modMain::HoleNGInfo info;
    EXPECT_FALSE(modMain::Get_HoleNGInfo(store, girder, sleeve, info));
    EXPECT_EQ(info.Kind, NGKind::None);
    EXPECT_EQ(info.OKModel, q("200R"));

    // A neighbour 200 away: the ring passes, the pitch does not.
    SleeveRecord near = sleeve;
    near.Position = 2700;
    store.Add_Sleeve(near);
    store.Get_Girder(girder.GirderID, girder);
    modMain::Set_GirSectionData(girder);
    EXPECT_TRUE(modMain::Get_HoleNGInfo(store, girder, sleeve, info));
    EXPECT_EQ(info.Kind, NGKind::Pitch);
    EXPECT_TRUE(info.PitchOnly);
    EXPECT_TRUE(modMain::Chk_SleeveAtTrialPos(store, girder, sleeve, 2500));

    // No Lh_NG opening: nothing to propose.
    QVector<SleeveRecord> openings;
    for (qint32 id : girder.SleeveIDs) {
        SleeveRecord s;
        store.Get_Sleeve(id, s);
        openings << s;
    }
    modMain::NGProposal proposal;
    modMain::Make_NGProposal(store, girder, openings, proposal);
    EXPECT_TRUE(proposal.Done);
    EXPECT_EQ(proposal.Ends, QVector<quint8>(openings.size(), 0));
    EXPECT_TRUE(proposal.Pairs.isEmpty());
}

namespace {

using testsupport::RecordedEngine;

SleeveCandidate candidate(const char *mark, quint8 type, quint8 code)
{
    SleeveCandidate c;
    c.Mark = q(mark);
    c.Type = type;
    c.Code = code;
    c.HeightRange = q(mark) + q("～");
    c.Result.OkL = true;
    return c;
}

} // namespace

// The driver on recorded engine answers: the catalogue order becomes the
// display order (R before B), every record of a candidate stays together,
// the chosen place follows its candidate, and a batch answers a repeated run
// once.
TEST_F(Evaluation, DriverReadsTheEngineThroughTheService)
{
    RecordedEngine engine;
    engine.answer.Diameter = 200;
    engine.answer.Candidates = {candidate("200B", 10, 12), candidate("200R", 9, 0)};
    engine.answer.Chosen = 2;
    const EngineServiceOverride use(engine);

    const SleeveEvaluation e = evaluate();
    EXPECT_EQ(engine.runs, 3); // the opening and the two joint-zone runs
    EXPECT_EQ(engine.last.Input.Diameter, 200);
    ASSERT_EQ(e.count(), 2);
    EXPECT_EQ(marksOf(e), (QStringList{q("200R"), q("200B")}));
    EXPECT_EQ(e.Candidates[1].Code, 12);
    EXPECT_EQ(e.Candidates[1].HeightRange, q("200B～"));
    EXPECT_EQ(e.chosen()->Mark, q("200R"));
    EXPECT_EQ(e.Centre.Codes, (QVector<quint8>{0, 12}));

    engine.runs = 0;
    {
        const RunCacheScope batch;
        evaluate();
        evaluate();
        EXPECT_EQ(CurrentRunCacheCounts().Runs, 3);
        EXPECT_EQ(CurrentRunCacheCounts().Hits, 3);
    }
    EXPECT_EQ(engine.runs, 3); // the second evaluation is answered by the batch
}

// A cache with a limit forgets its earliest runs and answers the latest with
// their own answers, also where the requests share a hash bucket (they
// differ only in their mark filter, which the hash does not read).
TEST(RunCache, ALimitForgetsTheEarliestRunsOnly)
{
    struct Echo final : EngineService
    {
        SleeveJudgement run(const EngineRequest &r) override
        {
            ++runs;
            SleeveJudgement j;
            j.Diameter = r.Input.Diameter + r.Filter.size();
            return j;
        }
        int runs = 0;
    } engine;
    const EngineServiceOverride use(engine);
    const auto request = [](const char *filter) {
        EngineRequest r;
        r.Input.Diameter = 100;
        r.Filter = QString::fromLatin1(filter);
        return r;
    };
    const RunCacheScope runs(2);
    for (const char *filter : {"", "a", "ab"})
        RunEngine(request(filter));
    EXPECT_EQ(engine.runs, 3);
    EXPECT_EQ(RunEngine(request("ab")).Diameter, 102); // the latest is kept
    EXPECT_EQ(engine.runs, 3);
    EXPECT_EQ(RunEngine(request("")).Diameter, 100); // the earliest is forgotten
    EXPECT_EQ(engine.runs, 4);
}
