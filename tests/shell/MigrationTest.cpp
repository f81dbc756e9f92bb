/*
 * Tests shell::MigrateLoadedData, the pass that converts and refreshes a loaded project, mostly
 * against a fake evaluator whose answer for each opening the test sets. The Migration fixture
 * resets the globals, builds a new project, and keeps girder 1 and its first opening. Tests add
 * openings with addOpening, fill fake.byOpening under each opening's SleeveID, run the migration,
 * and read records back through stored. The last test runs the real evaluator on one thread and on
 * four and compares the results.
 */
#include "shell/Migration.h"

#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "support/EngineState.h"
#include "support/VariedProject.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "core/Text.h"

#include <gtest/gtest.h>

using shell::MigrationEvaluation;

namespace {

using core::q;

// Builds the result the tests treat as a pass. The later expectations come from its numbers:
// KeptPairs Code 2 and Value 12.5 come from WCaseFigure and W, and DesignStress[0] 40 comes from
// Mdlh.
RingCheckResult passing(quint8 kind = 0)
{
    RingCheckResult r;
    r.GirderKind = kind;
    r.OkL = true;
    r.OkS = {false, true, true};
    r.OkU = {false, true, true};
    r.W = 12.5;
    r.WCaseFigure = 2;
    r.Mdlh = 40;
    return r;
}

// An evaluation answering per opening ID as the test sets it.
struct FakeEvaluation
{
    // Keyed by SleeveID. QHash::value gives a default-constructed evaluation for an ID the test
    // never set.
    QHash<qint32, MigrationEvaluation> byOpening;
    // Counts evaluator invocations; the refresh check compares it before and after a second run.
    int calls = 0;

    shell::MigrationEvaluator evaluator()
    {
        // The lambda captures this, so the FakeEvaluation must outlive every evaluator it hands
        // out.
        return [this](const clsVELKORData &, const GirderRecord &, const SleeveRecord &s, const MinHoleRecord &) {
            ++calls;
            return byOpening.value(s.SleeveID);
        };
    }
};

// For example, candidates({{9, 3}, {10, 0}}, 0, 2) gives marks R9 and R10 with codes 3 and 0,
// OverallCode 0 and Chosen 2. Every candidate carries the same passing result.
MigrationEvaluation candidates(std::initializer_list<std::pair<quint8, quint8>> typeAndCode, quint8 overall,
                               int chosen)
{
    MigrationEvaluation e;
    for (const auto &[type, code] : typeAndCode) {
        SleeveCandidate c;
        c.Type = type;
        c.Code = code;
        // Mark is "R" followed by the type, so type 10 gives "R10", the RingMark the tests expect.
        c.Mark = q("R%1").arg(type);
        c.Result = passing();
        e.Candidates << c;
    }
    e.LoadResults = {passing(), passing(), passing()};
    e.OverallCode = overall;
    e.Chosen = chosen;
    return e;
}

class Migration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        modDummy::Make_NewData(store);
        store.Get_Girder(1, girder, true);
        // sleeve is the girder's first opening; addOpening starts from a copy of it, so each added
        // opening keeps its other fields.
        store.Get_Sleeve(girder.SleeveIDs.front(), sleeve);
    }
    void TearDown() override { state::ResetGlobals(); }

    // Added openings get diameter 200, the given lock and AutoStress 0 (hand-given stresses). The
    // RingSize 200 expectation comes from this diameter.
    SleeveRecord addOpening(double position, quint8 lock = 0)
    {
        SleeveRecord s = sleeve;
        s.Position = position;
        s.Diameter = 200;
        s.RingLock = lock;
        s.AutoStress = 0;
        store.Add_Sleeve(s);
        return s;
    }
    SleeveRecord stored(qint32 id) const
    {
        SleeveRecord s;
        store.Get_Sleeve(id, s);
        return s;
    }

    clsVELKORData store;
    GirderRecord girder;
    SleeveRecord sleeve;
    FakeEvaluation fake;
};

// Traced cases: the digits are kept and the letters dropped (SM490345A gives 490345), and an empty
// grade gives 400.
TEST(WebGrade, NormalisedToTheGradeCodes)
{
    const std::pair<const char *, const char *> cases[] = {
        {"SN490B", "490"}, {"SM490345A", "490345"}, {"SS400", "400"}, {"", "400"}, {"SM520", "520"},
        {"590N", "590"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(shell::NormaliseWebGrade(q(in)), q(out)) << in;
}

TEST_F(Migration, OldFormatsGetTheLoadCriterionDefaults)
{
    struct Case
    {
        quint8 kind;
        double span;
        qint32 format;
        double width;
        double deflection;
    };
    // Formats 1234 and below get defaults by kind: kind 1 with span 9000 gives 3000 and 300, and
    // kind 2 with span 4000 gives 2000 and 250. Format 1235 leaves the 777 and 123 written below.
    for (const Case &c : {Case{1, 9000, 1234, 3000, 300}, Case{0, 6000, 1234, 3000, 300},
                          Case{2, 4000, 1234, 2000, 250}, Case{0, 6000, 1235, 777, 123}}) {
        // Each case rewrites the girder with 777 and 123 first, so an untouched value shows up as
        // exactly those numbers.
        girder.Kind = c.kind;
        girder.Span = c.span;
        girder.LoadWidth = 777;
        girder.DeflectionRatio = 123;
        girder.UseCapacityW = 0;
        girder.UseDeflectionW = 0;
        store.Edit_Girder(girder, false);
        shell::MigrateLoadedData(store, c.format, fake.evaluator());
        GirderRecord g;
        store.Get_Girder(girder.GirderID, g);
        EXPECT_EQ(g.LoadWidth, c.width) << c.format << ' ' << int(c.kind);
        EXPECT_EQ(g.DeflectionRatio, c.deflection) << c.format << ' ' << int(c.kind);
        EXPECT_EQ(g.UseCapacityW, c.format <= 1234 ? 1 : 0);
        EXPECT_EQ(g.UseDeflectionW, 0); // never touched
    }
}

TEST_F(Migration, ConversionRunsOnceAndDropsOpeningsThatNeedNoRing)
{
    FloorRecord first;
    store.Get_Floor(1, first, true);
    // After conversion the name is expected with a leading '@'. The second run leaves it as is, so
    // the prefix is added only once.
    first.DrawingFile = q("変換元データ");
    store.Edit_Floor(first, false);
    girder.GirderMark = q("Ｇ１");
    girder.WebGrade = q("SN490B");
    girder.WebGradeStart = q("");
    girder.WebGradeEnd = q("SS400");
    store.Edit_Girder(girder, false);
    const SleeveRecord free = addOpening(3000);
    const SleeveRecord locked = addOpening(5000, 1);
    const SleeveRecord ringed = addOpening(7000);
    // Free and locked get the same answer, no candidates with overall 28. Only the lock separates
    // the dropped opening from the kept one.
    fake.byOpening[free.SleeveID] = candidates({}, 28, 0);
    fake.byOpening[locked.SleeveID] = candidates({}, 28, 0);
    fake.byOpening[ringed.SleeveID] = candidates({{9, 3}, {10, 0}}, 0, 2);
    fake.byOpening[sleeve.SleeveID] = candidates({{9, 0}}, 0, 1);

    // Format 1261 with these openings takes the conversion path on the first run.
    shell::MigrateLoadedData(store, 1261, fake.evaluator());

    store.Get_Floor(1, first, true);
    EXPECT_EQ(first.DrawingFile, q("@変換元データ"));
    GirderRecord g;
    store.Get_Girder(girder.GirderID, g);
    EXPECT_EQ(g.GirderMark, q("G1"));
    EXPECT_EQ(g.WebGrade, q("490"));
    // An empty WebGradeStart becomes 400 and WebGradeEnd stays "SS400", so only these two grade
    // fields are normalised.
    EXPECT_EQ(g.WebGradeStart, q("400"));
    EXPECT_EQ(g.WebGradeEnd, q("SS400"));
    EXPECT_FALSE(g.SleeveIDs.contains(free.SleeveID));
    EXPECT_TRUE(g.SleeveIDs.contains(locked.SleeveID));
    EXPECT_EQ(stored(locked.SleeveID), locked); // locked: nothing stored
    const SleeveRecord r = stored(ringed.SleeveID);
    EXPECT_EQ(r.RingNo, 10); // the first candidate that passes
    EXPECT_EQ(r.RingMark, q("R10"));
    EXPECT_EQ(r.RingSize, 200);
    EXPECT_EQ(g.KeptPairs[0].Code, 2); // design loads from the first opening
    EXPECT_EQ(g.KeptPairs[0].Value, 12.5);

    // The next load takes the refresh: nothing is deleted any more.
    const int calls = fake.calls;
    // The second run must keep the '@' name as it is and still call the evaluator, which shows the
    // refresh path ran.
    shell::MigrateLoadedData(store, 1261, fake.evaluator());
    store.Get_Floor(1, first, true);
    EXPECT_EQ(first.DrawingFile, q("@変換元データ"));
    EXPECT_GT(fake.calls, calls);
}

TEST_F(Migration, RefreshRulesForHandGivenStresses)
{
    // Locked, marked R9 and NGCode 0, with a candidate of type 9 and code 0. The record is
    // expected back unchanged.
    const SleeveRecord kept = addOpening(2000, 1);
    SleeveRecord k = stored(kept.SleeveID);
    k.RingMark = q("R9");
    k.RingNo = 9;
    k.NGCode = 0;
    store.Edit_Sleeve(k, nullptr, false);
    const SleeveRecord ng = addOpening(4000);
    const SleeveRecord fresh = addOpening(6000);
    fake.byOpening[kept.SleeveID] = candidates({{9, 0}}, 0, 1);
    // The only candidate fails with code 4. NGCode becomes 4, the mark is cleared and NGRingType
    // records type 9.
    fake.byOpening[ng.SleeveID] = candidates({{9, 4}}, 4, 1);
    // Type 9 with code 2 is passed over for type 10 with code 0, giving RingNo 10 and mark R10.
    fake.byOpening[fresh.SleeveID] = candidates({{9, 2}, {10, 0}}, 0, 2);

    shell::MigrateLoadedData(store, 1261, fake.evaluator());

    EXPECT_EQ(stored(kept.SleeveID), k); // locked with a mark still acceptable
    const SleeveRecord n = stored(ng.SleeveID);
    EXPECT_EQ(n.NGCode, 4);
    EXPECT_TRUE(n.RingMark.isEmpty());
    EXPECT_EQ(n.NGRingType, 9);
    const SleeveRecord f = stored(fresh.SleeveID);
    EXPECT_EQ(f.RingNo, 10);
    EXPECT_EQ(f.RingMark, q("R10"));
    EXPECT_EQ(f.NGCode, 0);
}

TEST_F(Migration, RefreshRulesForComputedStresses)
{
    SleeveRecord a = addOpening(3000);
    a = stored(a.SleeveID);
    // AutoStress 1 marks the stresses as computed, so the design stresses are taken from the
    // chosen candidate.
    a.AutoStress = 1;
    store.Edit_Sleeve(a, nullptr, false);
    fake.byOpening[a.SleeveID] = candidates({{9, 4}}, 4, 1);

    shell::MigrateLoadedData(store, 1261, fake.evaluator());

    const SleeveRecord r = stored(a.SleeveID);
    EXPECT_EQ(r.NGCode, 4);
    EXPECT_EQ(r.NGRingType, 9);
    EXPECT_EQ(r.DesignStress[0], 40); // the chosen candidate's stresses at the hole
}

TEST_F(Migration, AnOpeningOfDiameterZeroIsStudiedAs100mm)
{
    QList<double> diameters;
    // The evaluator sees two calls for the new project's opening, first with diameter 0 and then
    // 100. The stored diameter stays 0.
    shell::MigrateLoadedData(store, 1261,
                             [&](const clsVELKORData &, const GirderRecord &, const SleeveRecord &s,
                                 const MinHoleRecord &) {
                                 diameters << s.Diameter;
                                 return MigrationEvaluation{};
                             });
    EXPECT_EQ(diameters, (QList<double>{0, 100}));
    EXPECT_EQ(stored(sleeve.SleeveID).Diameter, 0);
}

} // namespace

namespace {

// The varied project refreshed on one thread and on four, with the engine
// itself answering. Hand-given stresses take the first model that passes;
// computed ones take the stresses of their model.
TEST(MigrationThreads, ManyThreadsLeaveTheProjectAsOneDoes)
{
    // Sets up the catalogue the engine reads; ClearEngineState at the end undoes it for later
    // tests.
    testsupport::UseVariedProjectCatalogue();
    clsVELKORData original;
    testsupport::AddVariedBeams(original);

    clsVELKORData one = original;
    clsVELKORData four = original;
    shell::MigrateLoadedData(one, 1200, shell::EvaluateForMigration, nullptr, 1);
    shell::MigrateLoadedData(four, 1200, shell::EvaluateForMigration, nullptr, 4);
    const GirderSleeveSnapshot a = one.Get_GirderSleeveSnapshot();
    const GirderSleeveSnapshot b = four.Get_GirderSleeveSnapshot();
    // Checks that the migration changed something, so the equality of the two runs below is not
    // trivially true.
    EXPECT_FALSE(a.Sleeves == original.Get_GirderSleeveSnapshot().Sleeves); // rings were assigned
    EXPECT_TRUE(a.Girders == b.Girders);
    EXPECT_TRUE(a.Sleeves == b.Sleeves);
    testsupport::ClearEngineState();
}

} // namespace
