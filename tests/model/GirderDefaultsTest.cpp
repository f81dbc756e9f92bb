/*
 * Checks the new-beam defaults set by Set_GirderDefault and Set_GirderDefault2, Set_TributaryWidth
 * and Set_SupportCode, all of which read the global gudtPara. It also checks the stress-ratio test
 * Chk_RatioSum. SetUp loads the built-in parameters and then overwrites eight of them with
 * distinct values, so each expected number traces back to one field. TearDown puts back a
 * default-constructed ParaRecord.
 */
#include "model/GirderDefaults.h"
#include "model/para/ParaIni.h"

#include <gtest/gtest.h>

#include <limits>

using namespace VELKOR_Para;

namespace {

class GirderDefaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modKVVELKORConnect::Set_ParaDefaults(gudtPara);
        // Values of their own, so that each default shows where it came from.
        gudtPara.NValue = 12000;
        gudtPara.NValueBeam = 8000;
        gudtPara.dblDirect_Delta_1 = 360;
        gudtPara.dblDirect_Delta_2 = 180;
        gudtPara.bytUse_4 = 2;
        gudtPara.bytDirect_Lambda = 3;
        gudtPara.dblDirect_Lambda = 90;
        gudtPara.bytDirect_Delta = 4;
    }
    void TearDown() override { gudtPara = ParaRecord{}; }
};

// Traced against SetUp: kind 0 takes NValue 12000, Delta_1 360 and bytUse_4 2, and its tributary
// width is the 8000 span, or half of it in the second function. Kind 1 takes NValueBeam 8000 and a
// width of 3000. Kind 2 takes Delta_2 180 and the full span. Kind 3 keeps LoadWidth 55 and ratio
// 66. Support codes come out 1, 3, 2, 4 and 0. The common fields copy bytDirect_Lambda 3,
// dblDirect_Lambda 90 and bytDirect_Delta 4.
TEST_F(GirderDefaults, NewBeamsByKind)
{
    struct Case {
        quint8 kind; quint8 onePin;
        double loadWidth, tributary, tributary2, floorLoad, deflection; quint8 mpLimit, support;
    };
    const Case cases[] = {
        {0, 0, 8000, 8000, 4000, 12000, 360, 2, 1},
        {0, 1, 8000, 8000, 4000, 12000, 360, 2, 3},
        {1, 1, 3000, 8000, 3000, 8000, 360, 9, 2}, // UseMpLimit keeps what it had
        {2, 0, 8000, 8000, 8000, 12000, 180, 9, 4},
        {3, 0, 55, 8000, 4000, 10000, 66, 9, 0},   // any other kind: the common part only
    };
    for (const Case &c : cases) {
        for (bool second : {false, true}) {
            GirderRecord g;
            g.Kind = c.kind;
            g.OnePin = c.onePin;
            g.Span = 8000;
            g.LoadWidth = 55;
            g.DeflectionRatio = 66;
            g.UseMpLimit = 9;
            second ? Set_GirderDefault2(g) : Set_GirderDefault(g);
            const std::string label = "kind " + std::to_string(c.kind) + (second ? " (2)" : "");
            EXPECT_EQ(g.LoadWidth, c.loadWidth) << label;
            EXPECT_EQ(g.TributaryWidth, second ? c.tributary2 : c.tributary) << label;
            EXPECT_EQ(g.FloorLoad, c.floorLoad) << label;
            EXPECT_EQ(g.DeflectionRatio, c.deflection) << label;
            EXPECT_EQ(g.UseMpLimit, c.mpLimit) << label;
            EXPECT_EQ(g.SupportCode, c.support) << label;
            EXPECT_EQ(g.UseFloorLoadW, 1) << label;
            EXPECT_EQ(g.UseCapacityW, 3) << label;
            EXPECT_EQ(g.CapacityPct, 90) << label;
            EXPECT_EQ(g.UseDeflectionW, 4) << label;
            EXPECT_EQ(g.MaxHoleMainU, 2) << label;
            EXPECT_EQ(g.MaxHoleMainD, 3) << label;
            EXPECT_EQ(g.MaxHoleSubDia, 700) << label;
            EXPECT_EQ(g.JointCheck, 1) << label;
        }
    }
}

TEST_F(GirderDefaults, TributaryWidthIsRoundedHalfAwayFromZero)
{
    // Kind 0 halves the span: 7001 / 2 = 3500.5 rounds to 3501. Kind 5 gives 6001 / 2 = 3000.5,
    // which rounds to 3001. Kind 2 keeps the span, and kind 1 gives 3000 whatever the span.
    const std::tuple<quint8, double, double> cases[] = {
        {0, 7001, 3501}, {0, 7000, 3500}, {2, 7001, 7001}, {1, 7001, 3000}, {5, 6001, 3001},
    };
    for (const auto &[kind, span, width] : cases) {
        GirderRecord g;
        g.Kind = kind;
        g.Span = span;
        Set_TributaryWidth(g);
        EXPECT_EQ(g.TributaryWidth, width) << int(kind) << " " << span;
    }
}

TEST_F(GirderDefaults, SupportCodeIsDerivedOnlyWhenUnset)
{
    GirderRecord g;
    g.Kind = 1;
    // Kind 1 would derive 2, as the first test shows, but the 3 already set is kept.
    g.SupportCode = 3;
    Set_SupportCode(g);
    EXPECT_EQ(g.SupportCode, 3);
}

TEST(ChkRatioSum, PointInsideTheAllowedRegion)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double a, b, c, d, e; bool inside; };
    // A zero in any of the three capacities returns true whatever the stresses. A ratio that
    // overflows, or an infinite stress, returns false.
    const Case cases[] = {
        {0, 0, 100, 50, 100, true},      // no stress
        {60, 80, 100, 50, 100, true},    // 0.5 * 0.8 + 0.6 = 1.0, not above 1
        {60, 90, 100, 50, 100, false},   // 1.05
        {0, 101, 100, 50, 100, false},   // more shear than the capacity
        {500, 500, 0, 50, 100, true},    // a capacity of 0: nothing to test
        {500, 500, 100, 0, 100, true},
        {500, 500, 100, 50, 0, true},
        {-120, 0, 100, 50, 100, true},   // the sum counts signs as given
        {1e308, 1e308, 1e-308, 50, 1e-308, false}, // overflow
        {inf, 0, 100, 50, 100, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Chk_RatioSum(c.a, c.b, c.c, c.d, c.e), c.inside) << c.a << " " << c.b;
}

} // namespace
