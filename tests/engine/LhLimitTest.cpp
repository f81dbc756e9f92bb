/*
 * Exercises the three placement-limit routines of CheckEngine through one shared state. Each test
 * builds the common beam with beam(), changes a few switches or values in engine.state() and calls
 * Solve_LhLimitFixed, Solve_LhLimitSimple or Solve_LhLimitCantilever. It then reads the results
 * back from that same state: the governing load W, its case WCase, the participation flags WUse,
 * the shears, the limits and the placement windows. Some tests call a routine twice on one engine,
 * so the second call starts from what the first left. leaveAnotherOpeningsLoad fills the state
 * with stale nonzero values, so a zero read afterwards shows that the routine cleared them.
 */
#include "engine/CheckEngine.h"
#include "engine/CheckedMath.h"
#include "support/PlacementBeam.h"

#include <gtest/gtest.h>

// Control flow of the placement-limit routines: which load governs, what a
// routine leaves behind, and the switches. The numbers of the limits
// themselves are checked against the golden tables (LhLimitGoldenTest.cpp).

namespace {

// The placement tests' beam with its ultimate capacities and a floor load
// of 10000 N/m².
CheckEngine beam(std::uint8_t calcMethod = 2)
{
    CheckEngine engine;
    EngineState &s = engine.state();
    testsupport::SetPlacementBeam(s);
    // Depth 400 is set after SetPlacementBeam, so it overrides whatever depth that helper gives
    // the section.
    s.Section.D = 400;
    s.Ring.CalcMethod = calcMethod;
    s.Capacity.Muh = 464.1e6;
    s.Capacity.Muhf = 257.6e6;
    s.Capacity.n = 1.375;
    // The routines turn this area load into a line load over the span: 10000 N/m² on the 7000 mm
    // span gives 70 N/mm, as the test of all criteria traces.
    s.Load.FloorLoad = 10000;
    return engine;
}

// What an opening checked before leaves in the state.
void leaveAnotherOpeningsLoad(EngineState &s)
{
    s.Load.W = 99.9;
    s.Load.WCase = 3;
    // Slot 0 of WUse is false in every expected array in these tests; criteria are numbered 1 to
    // 5.
    s.Load.WUse = {false, true, true, true, true, true};
    s.Shears.Qk = 12345;
    s.Shears.Qm = 23456;
    s.Shears.X1 = 777;
}

} // namespace

TEST(LhLimitFixed, StrengthCriteriaTieKeepsTheMomentCriterion)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    // The long-term switch alone lets only the strength criteria 1 and 2 take part, as the
    // expected WUse below shows.
    s.Load.WLongTerm = 1;
    // 12 Male / L0² = 2 Qale / L0 = 40 N/mm.
    s.Capacity.Male = 40.0 * 7000 * 7000 / 12;
    // 2 x 140000 / 7000 = 40 N/mm, the same load the moment criterion gives, so the two criteria
    // tie.
    s.Capacity.Qale = 40.0 * 7000 / 2;
    PlacementWindows windows;
    // The fourth argument is the ultimate-check switch (0 drops the ultimate limits) and the fifth
    // marks a secondary beam.
    engine.Solve_LhLimitFixed(false, 0, windows, 1, 0);
    EXPECT_EQ(s.Load.WCase, 1);
    EXPECT_DOUBLE_EQ(s.Load.W, 40);
    const std::array<bool, 6> use{false, true, true, false, false, false};
    EXPECT_EQ(s.Load.WUse, use);

    // Shear criterion now gives 2 x 136500 / 7000 = 39 N/mm, below the moment criterion's 40, so
    // case 2 governs.
    s.Capacity.Qale = 39.0 * 7000 / 2;
    engine.Solve_LhLimitFixed(false, 0, windows, 1, 0);
    EXPECT_EQ(s.Load.WCase, 2);
    EXPECT_DOUBLE_EQ(s.Load.W, 39);
}

TEST(LhLimitFixed, GivenLoadSetsCaseZeroAndIsRounded)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    s.Load.WDirect = 1;
    // A directly given load bypasses the criteria and is rounded to one decimal: 35.56 becomes
    // 35.6.
    s.Load.WDirectValue = 35.56;
    s.Load.WLongTerm = 1;
    PlacementWindows windows;
    engine.Solve_LhLimitFixed(false, 0, windows, 1, 0);
    EXPECT_EQ(s.Load.WCase, 0);
    EXPECT_DOUBLE_EQ(s.Load.W, 35.6);
    // The criteria still report which of them were switched on.
    EXPECT_TRUE(s.Load.WUse[1] && s.Load.WUse[2] && !s.Load.WUse[3]);
}

TEST(LhLimit, NoParticipatingCriterionFaultsInsteadOfBorrowingALoad)
{
    // Only the plastic criterion is on, and it does not apply (no ultimate
    // check): no load can be derived.
    struct Case
    {
        const char *name;
        int routine;
    } const cases[] = {{"fixed", 0}, {"simply supported", 1}, {"cantilever", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CheckEngine engine = beam();
        EngineState &s = engine.state();
        // Stale load and shears are seeded so the checks after the throw prove the routine reset
        // them instead of keeping a previous opening's load.
        leaveAnotherOpeningsLoad(s);
        s.Load.WMpLimit = 1;
        PlacementWindows windows;
        const auto run = [&] {
            if (c.routine == 0)
                engine.Solve_LhLimitFixed(false, 0, windows, 0, 0);
            else if (c.routine == 1)
                engine.Solve_LhLimitSimple(false, windows);
            else
                engine.Solve_LhLimitCantilever(windows);
        };
        EXPECT_THROW(run(), engine::EngineFault);
        EXPECT_EQ(s.Load.W, 0);
        EXPECT_EQ(s.Load.WCase, 0);
        // After the fault the shears equal a default EndShearQuantities, so none of the seeded
        // 12345, 23456 or 777 survive.
        EXPECT_EQ(s.Shears, EndShearQuantities{});
    }
}

TEST(LhLimitFixed, PlasticCriterionNeedsUltimateCheckAndSpanBeyondPlasticZone)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    s.Load.WMpLimit = 1;
    // Criterion 5 works on the span beyond the plastic zone: 7000 - 800 = 6200 mm in the worked
    // value below.
    s.Position.LpForW = 800;
    PlacementWindows windows;
    engine.Solve_LhLimitFixed(false, 0, windows, 1, 0);
    EXPECT_EQ(s.Load.WCase, 5);
    EXPECT_DOUBLE_EQ(s.Load.W, 43.5); // 4 x 417.9e6 / 6200² = 43.4859 -> 43.5

    // With the zone as long as the span, no length remains beyond it and the routine faults
    // instead of returning a load.
    s.Position.LpForW = 7000;
    EXPECT_THROW(engine.Solve_LhLimitFixed(false, 0, windows, 1, 0), engine::EngineFault);
}

TEST(LhLimitFixed, AllSwitchesOffLetsEveryCriterionTakePart)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    PlacementWindows windows;
    engine.Solve_LhLimitFixed(false, 0, windows, 1, 0);
    const std::array<bool, 6> all{false, true, true, true, true, true};
    EXPECT_EQ(s.Load.WUse, all);
    // Floor load 10000 N/m² on 7000 mm = 70 N/mm; criterion 5 is off (71).
    EXPECT_EQ(s.Load.WCase, 1); // 12 x 248.8e6 / 7000² = 60.93
    EXPECT_DOUBLE_EQ(s.Load.W, 60.9);
}

TEST(LhLimitFixed, JointsWaiveTheEndDistanceBetweenJointsOnly)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    s.Load.WDirect = 1;
    s.Load.WDirectValue = 30;
    PlacementWindows windows;
    s.Work.BetweenJoints = true;
    // With joint consideration (second argument 1) and BetweenJoints set, the returned minimum and
    // Lh1 drop to 0. The uncorrected limit and the end distance keep 200.
    EXPECT_EQ(engine.Solve_LhLimitFixed(true, 1, windows, 1, 0), 0);
    EXPECT_EQ(s.Limits.Lh1, 0);
    EXPECT_EQ(s.Limits.Lh1Uncorrected, 200);
    EXPECT_EQ(s.Limits.EndDistance, 200);
    // Without joint consideration, the end distance stands.
    EXPECT_EQ(engine.Solve_LhLimitFixed(true, 0, windows, 1, 0), 200);
    s.Beam.IsSRC = 1;
    s.Beam.RCDepthHole = 1001;
    // SRC end distance: 0.4 x 1001 = 400.4, rounded up to 401, the same as the helper table in
    // LimitHelpersTest.
    EXPECT_EQ(engine.Solve_LhLimitFixed(true, 0, windows, 1, 0), 401);
}

TEST(LhLimitFixed, WithoutUltimateCheckTheUltimateLimitsAreZero)
{
    for (std::uint8_t method : {1, 2}) {
        SCOPED_TRACE(int(method));
        CheckEngine engine = beam(method);
        EngineState &s = engine.state();
        s.Load.WDirect = 1;
        s.Load.WDirectValue = 60;
        // Values seeded as if an earlier ring had set them; with method 2 they must come back as
        // 0.
        s.Limits.MduL = s.Limits.Lh2_1L = 5; // left by another ring
        PlacementWindows windows;
        engine.Solve_LhLimitFixed(false, 0, windows, 0, 0);
        // Without the ultimate check Qm is cleared, while the short-term QmDash is still computed.
        EXPECT_EQ(s.Shears.Qm, 0);
        EXPECT_NE(s.Shears.QmDash, 0);
        EXPECT_EQ(s.Limits.Lh5_l, 0);
        EXPECT_EQ(s.Limits.Lh5_r, 0);
        // Lh2, MduL and Lh2_1L are only checked under method 2.
        if (method == 2) {
            EXPECT_EQ(s.Limits.Lh2, 0);
            EXPECT_EQ(s.Limits.MduL, 0);
            EXPECT_EQ(s.Limits.Lh2_1L, 0);
        }
    }
}

// Only a switch of 0 drops the ultimate limits: a stored switch of 2 keeps
// them throughout, the step search included.
TEST(LhLimitFixed, UltimateSwitchOtherThanZeroKeepsTheUltimateLimits)
{
    for (std::uint8_t method : {1, 2}) {
        SCOPED_TRACE(int(method));
        CheckEngine on = beam(method);
        // Two engines built the same way; only the ultimate switch passed below differs (1 against
        // 2).
        CheckEngine two = beam(method);
        for (CheckEngine *engine : {&on, &two}) {
            engine->state().Load.WDirect = 1;
            engine->state().Load.WDirectValue = 60;
        }
        PlacementWindows windowsOn, windowsTwo;
        const double minimumOn = on.Solve_LhLimitFixed(false, 0, windowsOn, 1, 0);
        const double minimumTwo = two.Solve_LhLimitFixed(false, 0, windowsTwo, 2, 0);
        EXPECT_NE(on.state().Shears.Qm, 0);
        EXPECT_EQ(two.state().Shears, on.state().Shears);
        // Equal shears, limits, windows and minimum show that switch 2 behaves exactly like switch
        // 1.
        EXPECT_EQ(two.state().Limits, on.state().Limits);
        EXPECT_EQ(windowsTwo, windowsOn);
        EXPECT_EQ(minimumTwo, minimumOn);
    }
}

TEST(LhLimitFixed, SecondaryBeamTakesTheLongTermLimitsOnly)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    s.Load.WDirect = 1;
    s.Load.WDirectValue = 150;
    PlacementWindows windows;
    const double girder = engine.Solve_LhLimitFixed(false, 0, windows, 1, 0);
    // Same engine, now flagged secondary: the result is the largest of the long-term limits Lh1,
    // aLh4 and Lh11 only.
    const double secondary = engine.Solve_LhLimitFixed(false, 0, windows, 1, 1);
    const LimitQuantities &l = s.Limits;
    EXPECT_EQ(secondary, std::max({l.Lh1, l.aLh4, l.Lh11}));
    EXPECT_GT(girder, secondary); // the short-term and ultimate limits lie further in
}

TEST(LhLimitSimple, EndDistanceOnlyLeavesLoadAndWindowsAlone)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    // End distance for D 1300 is 100 + 1300/12 = 208.33. Lh1 keeps the unrounded value and
    // EndDistance is rounded up to 209.
    s.Section.D = 1300;
    leaveAnotherOpeningsLoad(s);
    PlacementWindows windows;
    windows.Flag[1] = 1;
    windows.From[1] = 5;
    // The window is set beforehand so the equality check can show an end-distance-only call does
    // not touch it.
    const PlacementWindows before = windows;
    EXPECT_DOUBLE_EQ(engine.Solve_LhLimitSimple(true, windows), 100 + 1300.0 / 12);
    EXPECT_EQ(windows, before);
    EXPECT_DOUBLE_EQ(s.Limits.Lh1, 100 + 1300.0 / 12);
    EXPECT_EQ(s.Limits.EndDistance, 209);
    // The stale 99.9 and case 3 from leaveAnotherOpeningsLoad are cleared even though no load is
    // derived.
    EXPECT_EQ(s.Load.W, 0);
    EXPECT_EQ(s.Load.WCase, 0);
}

TEST(LhLimitSimple, DeflectionCriterionUsesTheSimplySupportedRatio)
{
    // 78720000 I / (5 L0³ δ) with δ 300 of the simply supported slot:
    // 78720000 x 229648682.67 / (5 x 343e9 x 300) = 35.138 -> 35.1.
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    s.Load.WDeflection = 1;
    // One ratio per support kind; the simply supported routine reads the middle slot, 300.
    s.Load.DeflectionRatios = {1, 300, 1};
    PlacementWindows windows;
    engine.Solve_LhLimitSimple(false, windows);
    EXPECT_EQ(s.Load.WCase, 3);
    EXPECT_DOUBLE_EQ(s.Load.W, 35.1);
    EXPECT_FALSE(s.Load.WUse[5]);
}

TEST(LhLimitCantilever, WindowEndsTheEndDistanceShortOfTheFreeEnd)
{
    CheckEngine engine = beam();
    EngineState &s = engine.state();
    // A cantilever span of 3000 with the 200 end distance puts the window's far end at 3000 - 200
    // = 2800.
    s.Work.L0 = 3000;
    s.Load.WDirect = 1;
    s.Load.WDirectValue = 10;
    PlacementWindows windows;
    const double minimum = engine.Solve_LhLimitCantilever(windows);
    EXPECT_EQ(windows.Flag[1], 1);
    EXPECT_EQ(windows.From[1], minimum);
    EXPECT_EQ(windows.To[1], 2800);
    // Only the first window slot is used for a cantilever.
    EXPECT_EQ(windows.Flag[2], 0);
}
