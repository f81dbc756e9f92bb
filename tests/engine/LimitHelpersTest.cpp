/*
 * Tests the engine's free helper functions one at a time with literal inputs. Covered are the tie
 * order of the min/max helpers, rounding and truncation, quadratic roots, end distance, the
 * criterion participation table, governing-load selection and the kN/N and kN·m/N·mm conversions.
 * The participation and governing-load helpers are the pieces the placement-limit routines
 * combine: one decides which criteria count, the other picks the smallest load among them.
 */
#include "engine/CheckedMath.h"
#include "engine/EngineArithmetic.h"
#include "engine/LoadCriteria.h"
#include "engine/SectionFormulas.h"
#include "engine/Units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modVelkorCalc;

TEST(LimitHelpers, MaximaAndMinimaKeepTheOrderOfTheirArguments)
{
    // -0.0 and 0.0 compare equal: which one comes back shows who won the tie.
    EXPECT_TRUE(std::signbit(Max2(-0.0, 0.0)));
    // On a tie Min2 returns its first argument: 0.0 first gives a positive zero, -0.0 first a
    // negative one.
    EXPECT_TRUE(std::signbit(Min2(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(Min2(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(Max2(0.0, -0.0)));
    EXPECT_EQ(Max3(1, 5, 3), 5);
    EXPECT_EQ(Max4(1, 2, 3, 9), 9);
    EXPECT_EQ(Min3(4, 2, 3), 2);
    EXPECT_EQ(Min4(4, 5, 6, -1), -1);
    // Max4 and Min4 also keep the first of tied arguments.
    EXPECT_TRUE(std::signbit(Max4(-0.0, 0.0, 0.0, 0.0)));
    EXPECT_FALSE(std::signbit(Min4(-0.0, 0.0, 0.0, 0.0)));
}

TEST(LimitHelpers, VariantRoundingGoesThroughFixedPoint)
{
    EXPECT_EQ(RoundVar(2.5, 0), 3);
    // Halves round away from zero in both directions.
    EXPECT_EQ(RoundVar(-2.5, 0), -3);
    // A value a hair below an integer still lands on 235 rather than truncating to 234.
    EXPECT_EQ(RoundVar(234.99999999997, 0), 235);
    EXPECT_EQ(TruncVar(1234.9999, 0), 1234);
    // Truncation goes toward zero, so -7.9 gives -7, not -8.
    EXPECT_EQ(TruncVar(-7.9, 0), -7);
    // The second argument is the number of decimals kept: five gives 12.34567.
    EXPECT_DOUBLE_EQ(TruncVar(12.3456789, 5), 12.34567);
}

TEST(LimitHelpers, QuadraticRootsAreTakenAsWritten)
{
    // x² - 5x + 6: r- 2, r+ 3.
    QuadraticRoots up = Solve_Quadratic(1, -5, 6);
    EXPECT_TRUE(up.Real);
    EXPECT_DOUBLE_EQ(up.Minus, 2);
    EXPECT_DOUBLE_EQ(up.Plus, 3);
    // The same parabola upside down: r- is now the larger root.
    QuadraticRoots down = Solve_Quadratic(-1, 5, -6);
    EXPECT_DOUBLE_EQ(down.Minus, 3);
    EXPECT_DOUBLE_EQ(down.Plus, 2);
    // x² + 1 has discriminant -4, so Real is false.
    EXPECT_FALSE(Solve_Quadratic(1, 0, 1).Real);
    // A zero leading coefficient throws EngineFault.
    EXPECT_THROW(Solve_Quadratic(0, 2, 1), engine::EngineFault);
}

TEST(LimitHelpers, EndDistance)
{
    struct Case
    {
        quint8 src;
        double rcDepth, d, D, rounded;
    } const cases[] = {
        {0, 0, 200, 600, 200},    // D/12 = 50 is below 100
        {0, 0, 200, 1500, 225},   // 100 + 125
        {0, 0, 250, 1300, 234},   // 125 + 108.33 rounded up
        {1, 900, 200, 600, 360},  // SRC: 0.4 x RC depth, never the steel depth
        {1, 1001, 200, 600, 401}, // 400.4 rounded up
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.D);
        // RoundUp turns the unrounded base into a whole millimetre, e.g. 233.33 to 234.
        EXPECT_EQ(RoundUp(Calc_EndDistanceBase(c.src, c.rcDepth, c.d, c.D)), c.rounded);
    }
    EXPECT_DOUBLE_EQ(Calc_EndDistanceBase(0, 0, 250, 1300), 125 + 1300.0 / 12);
}

TEST(LimitHelpers, LoadParticipation)
{
    struct Case
    {
        const char *name;
        quint8 longTerm, deflection, floor, mp;
        // has5 false drops criterion 5 from the set. c5Applies false leaves it in when no switch
        // is on, yet makes the plastic switch alone yield an empty set.
        bool c5Applies, has5;
        std::array<bool, 6> use;
    } const cases[] = {
        {"all off: every criterion", 0, 0, 0, 0, false, true, {false, true, true, true, true, true}},
        {"all off, four criteria", 0, 0, 0, 0, true, false, {false, true, true, true, true, false}},
        {"strength only", 1, 0, 0, 0, true, true, {false, true, true, false, false, false}},
        {"deflection and floor", 0, 1, 1, 0, false, true, {false, false, false, true, true, false}},
        {"plastic applies", 0, 0, 0, 1, true, true, {false, false, false, false, false, true}},
        {"plastic does not apply", 0, 0, 0, 1, false, true, {}},
        {"plastic on a four-criteria beam", 0, 0, 0, 1, true, false, {}},
        {"switch 2 is not on", 2, 0, 0, 0, false, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Get_LoadParticipation(c.longTerm, c.deflection, c.floor, c.mp, c.c5Applies, c.has5),
                  c.use);
    }
}

TEST(LimitHelpers, GoverningLoadKeepsTheLowerCriterionOnATie)
{
    // Candidate loads indexed by criterion case; slot 0 is unused.
    const std::array<double, 6> w{0, 40, 40, 30, 30, 10};
    EXPECT_EQ(Select_GoverningLoad(w, {false, true, true, false, false, false}).Case, 1);
    // Criteria 3 and 4 tie at 30, and the lower case number, 3, is kept.
    EXPECT_EQ(Select_GoverningLoad(w, {false, true, true, true, true, false}).Case, 3);
    const GoverningLoad all = Select_GoverningLoad(w, {false, true, true, true, true, true});
    // With criterion 5 included, its 10 is the smallest and governs.
    EXPECT_EQ(all.Case, 5);
    EXPECT_EQ(all.W, 10);
    // A later, larger candidate never replaces an earlier one.
    EXPECT_EQ(Select_GoverningLoad(w, {false, false, false, false, true, false}).W, 30);
    // With no flag set, the result is case 0 with load 0.
    const GoverningLoad none = Select_GoverningLoad(w, {});
    EXPECT_EQ(none.Case, 0);
    EXPECT_EQ(none.W, 0);
}

// Both boundaries are divisions and multiplications by the exact factors, so
// a value crosses and comes back unchanged and results keep their last bit.
TEST(Units, BoundariesConvertByTheExactFactor)
{
    const struct
    {
        double kN, N, kNm, Nmm;
    } cases[] = {{1.5, 1500, 2.25, 2250000}, {-0.001, -1, 0.1, 100000}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(engine::ForceN(c.kN), c.N);
        EXPECT_EQ(engine::ForceKN(c.N), c.kN);
        EXPECT_EQ(engine::MomentNmm(c.kNm), c.Nmm);
        EXPECT_EQ(engine::MomentKNm(c.Nmm), c.kNm);
    }
    // A result is the quotient, not a product with the reciprocal.
    EXPECT_EQ(engine::MomentKNm(123456789.0), 123456789.0 / 1000000.0);
    EXPECT_EQ(engine::ForceKN(0.3), 0.3 / 1000.0);
}
