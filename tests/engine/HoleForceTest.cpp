#include "engine/CheckEngine.h"

#include <gtest/gtest.h>

// Design forces at the opening, worked out by hand from the beam formulas:
// fixed-fixed L0 6000, W 20 N/mm, Qk 30 kN, Qm 40 kN, Mue 300 kN·m, so that
// W L0²/12 = 60 kN·m and W L0²/24 = 30 kN·m.

namespace {

CheckEngine fixedBeam(double Lh)
{
    CheckEngine engine;
    EngineState &s = engine.state();
    s.Work.L0 = 6000;
    s.Position.Lh = Lh;
    s.Load.W = 20;
    s.Shears.Qk = 30000;
    s.Shears.Qm = 40000;
    s.Capacity.Mue = 300e6;
    return engine;
}

struct Forces
{
    double Mdlh, Qdlh, Mdsh1, Qdsh1, Mdsh2, Qdsh2, Mduh1, Qduh1, Mduh2, Qduh2;
};

void expectForces(const HoleForceQuantities &f, const Forces &e)
{
    EXPECT_NEAR(f.Mdlh, e.Mdlh, 1e-9);
    EXPECT_NEAR(f.Qdlh, e.Qdlh, 1e-9);
    EXPECT_NEAR(f.Mdsh1, e.Mdsh1, 1e-9);
    EXPECT_NEAR(f.Qdsh1, e.Qdsh1, 1e-9);
    EXPECT_NEAR(f.Mdsh2, e.Mdsh2, 1e-9);
    EXPECT_NEAR(f.Qdsh2, e.Qdsh2, 1e-9);
    EXPECT_NEAR(f.Mduh1, e.Mduh1, 1e-9);
    EXPECT_NEAR(f.Qduh1, e.Qduh1, 1e-9);
    EXPECT_NEAR(f.Mduh2, e.Mduh2, 1e-9);
    EXPECT_NEAR(f.Qduh2, e.Qduh2, 1e-9);
}

} // namespace

TEST(HoleForce, LongTermFormulaFollowsTheSupportMode)
{
    struct Case
    {
        const char *name;
        std::uint8_t mode;
        double Lh, Mdlh, Qdlh;
    } const cases[] = {
        {"fixed at mid-span", 0, 3000, 30, 0},
        {"fixed at 1000", 0, 1000, 10, 40},         // |50 - 60|, 2000 x 20
        {"simply supported at 1000", 1, 1000, 50, 40},
        {"simply supported past mid-span", 1, 5000, 50, 40},
        {"cantilever at 1000", 2, 1000, 250, 100},  // 5000² x 10, 5000 x 20
        {"cantilever at the free end", 2, 6000, 0, 0},
        {"cantilever beyond the free end keeps the sign", 2, 7000, 10, -20},
        {"no support mode", 3, 1000, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CheckEngine engine = fixedBeam(c.Lh);
        engine.state().Forces.Mdl_Right = 99;
        engine.Calc_HoleForce(c.mode, 1);
        const HoleForceQuantities &f = engine.state().Forces;
        EXPECT_NEAR(f.Mdlh, c.Mdlh, 1e-9);
        EXPECT_NEAR(f.Qdlh, c.Qdlh, 1e-9);
        EXPECT_EQ(f.Mdl_Right, 0);
    }
}

TEST(HoleForce, ShortTermAndUltimateAreFixedBeamFormulasMirrored)
{
    // At 1000: short |-60 + 50 - 60| = 70, |40 + 30| = 70; mirrored at 5000:
    // |60 + 50 - 60| = 50, |-40 + 30| = 10. Ultimate at 1000:
    // |(10 - 40) kN x 5 m - 300| = 450, |40 + 40| = 80; at 5000:
    // |(50 - 40) x 1 - 300| = 290, |-40 + 40| = 0.
    for (std::uint8_t mode : {0, 1, 2, 7}) {
        SCOPED_TRACE(int(mode));
        CheckEngine engine = fixedBeam(1000);
        engine.Calc_HoleForce(mode, 1);
        const HoleForceQuantities &f = engine.state().Forces;
        EXPECT_NEAR(f.Mdsh1, 70, 1e-9);
        EXPECT_NEAR(f.Qdsh1, 70, 1e-9);
        EXPECT_NEAR(f.Mdsh2, 50, 1e-9);
        EXPECT_NEAR(f.Qdsh2, 10, 1e-9);
        EXPECT_NEAR(f.Mduh1, 450, 1e-9);
        EXPECT_NEAR(f.Qduh1, 80, 1e-9);
        EXPECT_NEAR(f.Mduh2, 290, 1e-9);
        EXPECT_NEAR(f.Qduh2, 0, 1e-9);
    }
}

TEST(HoleForce, UltimateForcesOnlyWithTheSwitchOn)
{
    CheckEngine engine = fixedBeam(1000);
    engine.Calc_HoleForce(0, 1);
    ASSERT_NE(engine.state().Forces.Mduh1, 0);
    // The next candidate without the ultimate check keeps nothing of it.
    for (std::uint8_t off : {0, 2}) {
        engine.Calc_HoleForce(0, off);
        expectForces(engine.state().Forces, {10, 40, 70, 70, 50, 10, 0, 0, 0, 0});
    }
}

TEST(HoleForce, OnePinBeamUsesBothEndShearsAtTheSamePosition)
{
    // Fixed at 0, pinned at L0 8000, W 10, Lh 1000:
    // long-term M = 5 (10e6 - 1e6) - 80e6 = -35e6, Q = (5000 - 1000) 10;
    // short-term |-q 7000 + 45e6 - 80e6| and |40000 + q|.
    CheckEngine engine;
    EngineState &s = engine.state();
    s.Work.L0 = 8000;
    s.Position.Lh = 1000;
    s.Load.W = 10;
    s.Shears.Qk1 = 5000;
    s.Shears.Qk2 = -3000;
    s.Shears.Qm1 = 10000;
    s.Shears.Qm2 = -20000;
    s.Shears.Qk = 1e9; // the ordinary end shears play no part
    s.Shears.Qm = 1e9;
    engine.Calc_HoleForce_KataPin(0, 1);
    expectForces(s.Forces, {35, 40, 70, 45, 14, 37, 105, 50, 105, 20});

    engine.Calc_HoleForce_KataPin(1, 0);
    expectForces(s.Forces, {35, 40, 70, 45, 14, 37, 0, 0, 0, 0});

    engine.Calc_HoleForce_KataPin(2, 1);
    EXPECT_EQ(s.Forces.Mdlh, 0);
    EXPECT_EQ(s.Forces.Qdlh, 0);
    EXPECT_NEAR(s.Forces.Mdsh1, 70, 1e-9);
}
