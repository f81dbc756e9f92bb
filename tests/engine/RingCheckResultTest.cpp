/*
 * Tests how RingCheckResult resets and copies, the order of its trace lines, and the figure mapped
 * to each load case. It also checks that each EngineState reset point clears only its own groups,
 * how PlacementWindows clears and moves its windows, and that CheckEngine::Chk_MQ picks its
 * interaction form from the ring's CalcMethod.
 */
#include "engine/CheckEngine.h"
#include "engine/RingCheckResult.h"

#include <gtest/gtest.h>

namespace {

// One field is set in each numbered group, including texts and lists. Reset must then equal a
// default-built result.
TEST(RingCheckResult, ResetClearsEveryGroup)
{
    RingCheckResult r;
    r.Mdl = 1;             // 1 governing forces
    r.Quh = 2;             // 2 capacities
    modVelkorCalc::Add_Trace(r, QStringLiteral("bF=235"));
    r.RangeText = QStringLiteral("800～4500");
    r.RangeTextPrev = QStringLiteral("-");
    r.sQd = 3;             // 4 intermediates
    r.WCaseUse[2] = true;  // 5 load cases
    r.n = 1.5;             // 6
    r.Limits.Lh1Uncorrected = 4; // 7 limits
    r.Coefficients.beta2DDash = 5; // 8 coefficients
    r.Ring.Mark = QStringLiteral("150S");
    r.Ring.SP.S1 = 6;      // 9 geometry with the ring record
    r.OkS[1] = true;       // 10 ratios
    r.RatioMu[2] = 0.7;
    r.SectionEnd.H = 600;  // 11
    r.MduCalc[1] = 8;
    r.Limits.NewLhInfo = QStringLiteral("x");
    r.Shears.Qm2 = 9;
    r.PlacementCodes = {1, 3};
    r.ZoneOrderRecord.ZoneEnd = 2;
    r.PZAxialNG = 1;

    // The copy is taken before Reset. Its trace line, ring mark and placement codes must survive
    // the reset of the original.
    const RingCheckResult copy = r;
    r.Reset();
    EXPECT_EQ(r, RingCheckResult{});
    EXPECT_EQ(r.TraceCount(), 0);
    EXPECT_EQ(r.PlacementCodeCount(), 0);
    EXPECT_TRUE(r.RangeText.isEmpty());
    EXPECT_EQ(r.RatioMu[2], 0.0);
    // The copy owns its texts and lists.
    EXPECT_EQ(copy.TraceCount(), 1);
    EXPECT_EQ(copy.Ring.Mark, QStringLiteral("150S"));
    EXPECT_EQ(copy.PlacementCodeCount(), 2);
}

TEST(RingCheckResult, TraceLinesAppendInOrder)
{
    RingCheckResult r;
    const QStringList lines{QStringLiteral("bF=235"), QStringLiteral("L0=9000"),
                            QStringLiteral("ランク=FA")};
    for (const QString &l : lines)
        modVelkorCalc::Add_Trace(r, l);
    EXPECT_EQ(r.TraceCount(), 3);
    EXPECT_EQ(r.TraceLines, lines);
}

TEST(RingCheckResult, LoadCriterionFigures)
{
    const struct
    {
        qint16 wCase, figure;
    } cases[] = {{0, 5}, {1, 2}, {2, 2}, {3, 3}, {4, 1}, {5, 4}, {6, 0}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(modVelkorCalc::WCaseFigureOf(c.wCase), c.figure) << c.wCase;
}

TEST(EngineState, ResetPointsClearTheirGroupsOnly)
{
    EngineState s;
    s.Forces.Mdlh = 1;
    s.Forces.Mdl_Right = 2;
    s.Limits.Lh11 = 3;
    s.Limits.NewLhInfo = QStringLiteral("note");
    s.Coefficients.alpha1 = 4;
    s.Shears.Qk2DDash = 5;
    s.Capacity.Malh = 6;
    s.Load.W = 7;
    s.Section.bF = 235;
    s.Position.Lp = 800;
    s.Windows.Flag[1] = 1;

    // expected tracks each clear by hand, so a clear that touches another group would break the
    // equality.
    EngineState expected = s;
    s.clearHoleForces();
    expected.Forces = HoleForceQuantities{};
    EXPECT_EQ(s, expected);

    // clearCapacityWork clears Limits, Coefficients, Shears and Capacity. Forces were cleared
    // already. Load, Section, Position and Windows keep their values.
    s.clearCapacityWork();
    expected.Limits = LimitQuantities{};
    expected.Coefficients = InteractionCoefficients{};
    expected.Shears = EndShearQuantities{};
    expected.Capacity = CapacityQuantities{};
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.Load.W, 7); // the governing load is the placement routine's own
}

TEST(PlacementWindows, ClearKeepsBoundsAndMoveShiftsWindowTwo)
{
    PlacementWindows w;
    w.Flag = {0, 1, 1, 0};
    w.From = {0, 100, 500, 0};
    w.To = {0, 300, 900, 0};
    // Clearing window 1 drops its flag but keeps From and To at 100 and 300.
    w.clearWindow(1);
    EXPECT_FALSE(w.isSet(1));
    EXPECT_EQ(w.From[1], 100);
    EXPECT_EQ(w.To[1], 300);
    // Window 2's flag and bounds (500 to 900) move into slot 1, and window 2 is left unset.
    w.moveSecondToFirst();
    EXPECT_TRUE(w.isSet(1));
    EXPECT_EQ(w.From[1], 500);
    EXPECT_EQ(w.To[1], 900);
    EXPECT_FALSE(w.isSet(2));
    w.reset();
    EXPECT_EQ(w, PlacementWindows{});
}

TEST(CheckEngine, InteractionFormFollowsTheRingsCalculationMethod)
{
    CheckEngine engine;
    double limit = 0;
    engine.state().Ring.CalcMethod = 1; // straight line: limit 80
    // The same inputs fail under CalcMethod 1 and pass under CalcMethod 2. Only the curve case is
    // checked for the limit it writes.
    EXPECT_FALSE(engine.Chk_MQ(3, 81, 40, 100, 60, 80, 2, limit));
    engine.state().Ring.CalcMethod = 2; // curve n = 2: limit 94.64...
    EXPECT_TRUE(engine.Chk_MQ(3, 81, 40, 100, 60, 80, 2, limit));
    EXPECT_DOUBLE_EQ(limit, 94.64101615137754);
}

} // namespace
