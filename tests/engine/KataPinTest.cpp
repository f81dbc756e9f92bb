#include "engine/CheckEngine.h"
#include "engine/CheckedMath.h"

#include "catalog/LoaderHooks.h"
#include "state/Globals.h"
#include "support/PlacementBeam.h"

#include <gtest/gtest.h>

// The beam fixed at x = 0 and pinned at x = L: the ultimate step search and
// its cache, the zone check and the placement limits. Expected values come
// from a separate worked computation of the formulas, not from this code.

namespace {

// A 400 x 200 x 8 x 13 section of F 235 with a ring of type 9 (R, bs 9,
// tR 16) on a 7200 mm span.
CheckEngine scanEngine(double X)
{
    CheckEngine engine;
    EngineState &s = engine.state();
    s.Work.L0 = 7200;
    s.Section.D = 400;
    s.Section.B = 200;
    s.Section.tw = 8;
    s.Section.tf = 13;
    s.Section.h = 374;
    s.Section.r = 13;
    s.Section.bF = 235;
    s.Section.Fw = 235;
    s.Section.Fmin1 = 235;
    s.Ring.Ring.TypeCode = 9;
    s.Ring.bs = 9;
    s.Ring.tR = 16;
    s.Shears.X1Metre = X;
    return engine;
}

KataPinScanInput scanInput(double Mue, double W, double Muef)
{
    KataPinScanInput in;
    in.d = 150;
    in.Mue = Mue;
    in.QueEdge = 300;
    in.I = 2.3e8;
    in.W = W;
    in.Muef = Muef;
    in.ku = 1;
    return in;
}

// The distance of the ultimate state from the pinned end side, m.
double ultimateX(double Mue, double W)
{
    return std::max(0.0, 7.2 - std::sqrt(2 * Mue / W));
}

class KataPin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        gintVelkorSelectMode = 17;
        modVelkorCalc::Clear_CheckCache();
    }
    void TearDown() override
    {
        modVelkorCalc::Clear_CheckCache();
        state::ResetGlobals();
    }
};

} // namespace

TEST_F(KataPin, StepSearchRecordsTheChangesOfBothCases)
{
    const struct
    {
        double Mue, W, Muef, shearFactor;
        KataPinPositions expected;
    } cases[] = {
        // Passes everywhere: the four passing-to-failing places hold the span.
        {60, 10, 20, 0, {"7200", "", "7200", "", "", "7200", "", "7200", ""}},
        // Case 1 passes, fails at 3769 and passes again from 5572.
        {80, 25, 10, 0, {"3768", "1043", "7200", "5572", "6045", "2044", "", "7200", ""}},
        {60, 20, 20, 0, {"7200", "878", "7200", "", "5459", "2574", "", "7200", ""}},
        // A small shear capacity leaves out the steps where |Q| > Quh.
        {60, 20, 20, 0.05, {"7200", "", "7200", "", "4304", "3729", "", "7200", ""}},
    };
    for (const auto &c : cases) {
        CheckEngine engine = scanEngine(ultimateX(c.Mue, c.W));
        engine.state().Load.ShearFactor = c.shearFactor;
        KataPinPositions p;
        engine.Scan_KataPinUltimate(scanInput(c.Mue, c.W, c.Muef), p);
        EXPECT_EQ(p, c.expected) << c.Mue << " " << c.W << " " << c.Muef;
    }
}

TEST_F(KataPin, CacheAnswersTheSameInputsAndIsEmptiedByEveryCatalogueLoad)
{
    CheckEngine engine = scanEngine(ultimateX(80, 25));
    KataPinPositions first;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 10), first);
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 1);

    KataPinPositions again;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 10), again);
    EXPECT_EQ(again, first);
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 1);

    // Every input the search reads is part of the key: the end capacities,
    // the load to the last bit, the ring plate, the edition and the SRC flag.
    KataPinPositions other;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 200), other);
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 2);
    engine.Scan_KataPinUltimate(scanInput(80.5, 25, 10), other);
    engine.Scan_KataPinUltimate([] { auto in = scanInput(80, 25, 10); in.QueEdge = 250; return in; }(), other);
    engine.Scan_KataPinUltimate(scanInput(80, 25 + 1e-7, 10), other);
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 5);
    engine.state().Ring.bs = 12;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 10), other);
    engine.state().Ring.bs = 9;
    engine.state().Ring.tR = 19;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 10), other);
    engine.state().Ring.tR = 16;
    engine.state().Beam.IsSRC = 1;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 10), other);
    gintVelkorSelectMode = 16;
    engine.Scan_KataPinUltimate(scanInput(80, 25, 10), other);
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 9);

    // The catalogue loader's first step.
    catalog::clearCheckCache();
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 0);
}

TEST_F(KataPin, StickOnlyModelAndLongSpansEndTheCandidateAsAnError)
{
    CheckEngine stick = scanEngine(ultimateX(80, 25));
    stick.state().Ring.Ring.TypeCode = 8;
    KataPinPositions p;
    EXPECT_THROW(stick.Scan_KataPinUltimate(scanInput(80, 25, 10), p), engine::EngineFault);
    EXPECT_EQ(modVelkorCalc::CheckCacheCount(), 0);

    CheckEngine longSpan = scanEngine(0);
    longSpan.state().Work.L0 = 32767;
    EXPECT_THROW(longSpan.Scan_KataPinUltimate(scanInput(80, 25, 10), p), engine::EngineFault);
}

namespace {

// The placement tests' beam on the scan's section; the floor load governs.
CheckEngine onePinBeam(double floorLoad, double span = 7000)
{
    CheckEngine engine = scanEngine(0);
    EngineState &s = engine.state();
    testsupport::SetPlacementBeam(s);
    s.Work.L0 = span;
    s.Capacity.Que = 600000;
    s.Capacity.Muef = 20e6;
    s.Load.WFloorLoad = 1;
    s.Load.FloorLoad = floorLoad;
    return engine;
}

} // namespace

TEST_F(KataPin, PinnedSupportChecksTheLongTermBandsAcrossTheSpan)
{
    CheckEngine engine = onePinBeam(12500);
    const EngineState &s = engine.state();
    std::uint8_t code = 99;
    PlacementWindows windows;
    QString text;
    const double minimum = engine.Solve_LhLimitKataPin(0, code, false, 0, windows, 0, text);

    EXPECT_EQ(s.Load.W, 87.5);
    EXPECT_EQ(s.Load.WCase, 4);
    EXPECT_NEAR(s.Shears.X1, 3909.368996466903, 1e-6);
    EXPECT_NEAR(s.Shears.X1Metre, 3.909368996466903, 1e-9);
    EXPECT_NEAR(s.Shears.Xs, 4079.3347137534374, 1e-6);
    EXPECT_NEAR(s.Shears.Qk1, -25870.712546574243, 1e-6);
    EXPECT_NEAR(s.Shears.Qk2, -23248.214285714286, 1e-6);
    EXPECT_EQ(s.Shears.Qm1, 0);
    EXPECT_EQ(s.Shears.Qm2, 0);
    // Fails from the fixed end to 1017 and from 3234 to 5516, across 5L/8.
    EXPECT_EQ(s.Limits.kLh4_1_r, 1017);
    EXPECT_NEAR(s.Limits.kLh4_2_l, 3233.9966689511275, 1e-6);
    EXPECT_EQ(s.Limits.kLh4_2_r, 7000);
    EXPECT_EQ(s.Limits.kLh4_3_l, 7000);
    EXPECT_NEAR(s.Limits.kLh4_3_r, 5516.003331048876, 1e-6);

    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, QStringLiteral("1017～3233  5517～6800"));
    EXPECT_EQ(minimum, 1017);
    EXPECT_EQ(windows.Flag, (std::array<quint8, 4>{0, 1, 1, 0}));
    EXPECT_EQ(windows.From[1], 1017);
    EXPECT_EQ(windows.To[1], 3233);
    EXPECT_EQ(windows.From[2], 5517);
    EXPECT_EQ(windows.To[2], 6800);
    EXPECT_EQ(s.Limits.kpLh_1_r, 1017);
    EXPECT_EQ(s.Limits.kpLh_1_l, 3233);
    EXPECT_EQ(s.Limits.kpLh_3_r, 5517);
    EXPECT_EQ(s.Limits.kpLh_3_l, 6800);
}

TEST_F(KataPin, FixedSupportAddsTheShortTermAndUltimateChecks)
{
    const struct
    {
        double floorLoad;
        const char *text;
        double minimum;
        std::uint8_t code;
    } cases[] = {
        {4000, "6157～6800", 6157, 0},
        // Split ultimate checks: the window comes out as the second text.
        {8000, " 6246～6800 ", 6246, 0},
        {12500, "-", 0, 17},
    };
    for (const auto &c : cases) {
        CheckEngine engine = onePinBeam(c.floorLoad);
        std::uint8_t code = 0;
        PlacementWindows windows;
        QString text;
        const double minimum = engine.Solve_LhLimitKataPin(-1, code, false, 0, windows, 1, text);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.floorLoad;
        EXPECT_EQ(minimum, c.minimum) << c.floorLoad;
        EXPECT_EQ(code, c.code) << c.floorLoad;
        EXPECT_EQ(windows.Flag[1], c.code == 0 ? 1 : 0) << c.floorLoad;
    }
}

// The long-term band of a heavy load runs from 2601 across 5L/8 to 8649 and
// covers the whole window the shear limits leave (2693 to 8557): no position
// is allowed, and the check says so.
TEST_F(KataPin, BandAcrossTheThirdsThatCoversTheWindowAllowsNoPosition)
{
    CheckEngine engine = onePinBeam(20000, 9000);
    std::uint8_t code = 0;
    PlacementWindows windows;
    QString text;
    const double minimum = engine.Solve_LhLimitKataPin(0, code, false, 0, windows, 0, text);
    EXPECT_EQ(engine.state().Load.W, 140);
    EXPECT_EQ(code, 17);
    EXPECT_EQ(text, QStringLiteral("-"));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(windows.Flag, (std::array<quint8, 4>{}));
}

TEST_F(KataPin, EndDistanceAloneLeavesNoLoadOfAnotherOpening)
{
    CheckEngine engine = onePinBeam(12500);
    engine.state().Load.W = 99;
    engine.state().Shears.Qk1 = 5;
    engine.state().Work.BetweenJoints = true;
    std::uint8_t code = 0;
    PlacementWindows windows;
    QString text = QStringLiteral("old");
    // d/2 + max(D/12, 100) = 200; waived between joints only with the joint check.
    EXPECT_EQ(engine.Solve_LhLimitKataPin(-1, code, true, 0, windows, 1, text), 200);
    EXPECT_EQ(engine.Solve_LhLimitKataPin(-1, code, true, 1, windows, 1, text), 0);
    EXPECT_EQ(engine.state().Limits.EndDistance, 200);
    EXPECT_EQ(engine.state().Load.W, 0);
    EXPECT_EQ(engine.state().Shears.Qk1, 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(KataPin, ZoneWithoutRoomBetweenTheLimitsGivesCode17)
{
    CheckEngine engine;
    KataPinZoneInput in;
    in.AllTerms = false;
    in.D = 400;
    in.d = 200;
    in.L = 7;
    in.W = 87.5;
    in.Qalh = 0.001; // the long-term shear limits meet at 5L/8
    in.Qash = 615.831;
    in.Malh = 271.5;
    in.Malhf = 160.5;
    in.Mash = 407.2;
    in.Mashf = 240.8;
    KataPinZoneResult out;
    std::uint8_t code = 0;
    engine.Chk_KataPinZone(in, out, code);
    EXPECT_EQ(code, 17);
    EXPECT_EQ(out.Text, QStringLiteral("-"));
    EXPECT_EQ(out.Minimum, 0);
}
