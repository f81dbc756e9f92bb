/*
 * Tests the material and section helpers: steel strength and kind from a grade code, the web
 * width-thickness rank and its name, the squash load with separate flange and web grades, the
 * axial ratio, and the whole-millimetre and plastic-zone rounding. Each test calls a helper
 * directly with literal sections or values; section400 builds the one section shared by the
 * squash-load and axial-ratio tests.
 */
#include "engine/Material.h"
#include "engine/EngineArithmetic.h"

#include <gtest/gtest.h>

using namespace modVelkorCalc;

namespace {

TEST(Material, StrengthByGradeCode)
{
    const struct
    {
        int code;
        int kind;
        // Out parameter F is the strength in N/mm²; the return value is the material kind.
        double F;
    } cases[] = {
        {1, 1, 235}, {3, 1, 235}, {5, 1, 235}, {2, 2, 325}, {4, 2, 325}, {6, 2, 325},
        {7, 3, 355}, {8, 4, 385}, {9, 5, 440}, {10, 6, 345},
        {0, 5, 440}, {11, 5, 440}, {-1, 5, 440}, // no grade text
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        double F = -1;
        EXPECT_EQ(Get_MaterialF(c.code, F), c.kind);
        EXPECT_EQ(F, c.F);
    }
}

TEST(Material, WebRankBoundariesBelongToTheLowerRank)
{
    // F 235 gives s = 1 and F 940 gives s = 0.5, so the bounds are exact.
    const struct
    {
        // value is (D - 2 tf) / tw, unscaled: (616 - 16) / 10 = 60. The rank bounds 60, 65 and 71
        // are multiplied by √(235/F), giving 30, 32.5 and 35.5 at F 940.
        double D, tw, tf, F;
        double value;
        int rank;
    } cases[] = {
        {616, 10, 8, 235, 60, 1},    {617, 10, 8, 235, 60.1, 2}, {666, 10, 8, 235, 65, 2},
        {667, 10, 8, 235, 65.1, 3},  {726, 10, 8, 235, 71, 3},   {727, 10, 8, 235, 71.1, 4},
        {316, 10, 8, 940, 30, 1},    {341, 10, 8, 940, 32.5, 2}, {371, 10, 8, 940, 35.5, 3},
        {372, 10, 8, 940, 35.6, 4},
        {526.2, 10, 8, 325, 51.02, 1}, {526.3, 10, 8, 325, 51.03, 2}, // 60 sqrt(235/325) = 51.0202
        {400, 0, 13, 235, 0, 1}, // no web: value 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.D);
        double value = -1;
        EXPECT_EQ(Get_WebRank(c.D, c.tw, c.tf, c.F, 0, value), c.rank);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

TEST(Material, RankNames)
{
    EXPECT_EQ(Get_RankName(1), QStringLiteral("FA"));
    EXPECT_EQ(Get_RankName(2), QStringLiteral("FB"));
    EXPECT_EQ(Get_RankName(3), QStringLiteral("FC"));
    EXPECT_EQ(Get_RankName(4), QStringLiteral("FD"));
}

SectionRecord section400(qint32 flange, qint32 web)
{
    // H 400, B 200, tw 8 and tf 13 give 5200 mm² of flanges and (400 - 26) x 8 = 2992 mm² of web.
    SectionRecord s;
    s.H = 400;
    s.B = 200;
    s.Tw = 8;
    s.Tf = 13;
    s.FlangeCode = flange;
    s.WebCode = web;
    return s;
}

TEST(Material, SquashLoadKeepsFlangeAndWebGradesApart)
{
    // Flanges 2*200*13 = 5200 mm², web 374*8 = 2992 mm².
    EXPECT_DOUBLE_EQ(Calc_Ny(section400(1, 1)), 1925.12);  // (5200*235 + 2992*235) / 1000
    EXPECT_DOUBLE_EQ(Calc_Ny(section400(2, 1)), 2393.12);  // (5200*325 + 2992*235) / 1000
    EXPECT_DOUBLE_EQ(Calc_Ny(section400(1, 2)), 2194.4);   // (5200*235 + 2992*325) / 1000
    // Web code 0 falls back to 440, the fallback seen in StrengthByGradeCode.
    EXPECT_DOUBLE_EQ(Calc_Ny(section400(10, 0)), 3110.48); // (5200*345 + 2992*440) / 1000
}

TEST(Material, AxialRatio)
{
    const SectionRecord s = section400(1, 1); // area 8192 mm²
    EXPECT_DOUBLE_EQ(Calc_AxialRatio(s, -500.0, 2048.0), 2000.0);
    // The sign of the force does not change the ratio.
    EXPECT_DOUBLE_EQ(Calc_AxialRatio(s, 500.0, 2048.0), 2000.0);
    // A zero force, a zero third argument or an empty Variant each give 0.
    EXPECT_EQ(Calc_AxialRatio(s, 0.0, 2048.0), 0.0);
    EXPECT_EQ(Calc_AxialRatio(s, 500.0, 0.0), 0.0);
    EXPECT_EQ(Calc_AxialRatio(s, core::Variant(), 2048.0), 0.0);
}

TEST(Rounding, WholeMillimetreHelpers)
{
    const struct
    {
        double x, up, down;
    } cases[] = {
        {-1.5, -1, -2}, {-2, -2, -2}, {2, 2, 2}, {2.0001, 3, 2}, {1.9, 2, 1}, {0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundUp(c.x), c.up);
        // RoundUp is a ceiling and IntPart a floor, so -1.5 gives -1 and -2 respectively.
        EXPECT_EQ(IntPart(c.x), c.down);
    }
}

TEST(Rounding, PlasticZoneRoundsTwice)
{
    // Away from zero to one decimal first: 1234.44 -> 1234.5 -> 1235.
    EXPECT_EQ(Round_PlasticZone(1234.44), 1235);
    // 1234.4 already has one decimal and rounds down to 1234, so only the first step can push a
    // value over a half.
    EXPECT_EQ(Round_PlasticZone(1234.4), 1234);
    EXPECT_EQ(Round_PlasticZone(1234.05), 1234); // 1234.1
    EXPECT_EQ(Round_PlasticZone(-3.44), -4);     // -3.5 -> -4
    EXPECT_EQ(Round_PlasticZone(800), 800);
}

} // namespace
