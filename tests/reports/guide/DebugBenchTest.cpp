/*
 * Checks the debug bench: the base input every case starts from, how a few cases change that
 * input, which case a pair of selector numbers picks, and the print rule kept for a case. Selector
 * pairs that match no case give a result that tests as false.
 */
#include "reports/guide/DebugBench.h"

#include <gtest/gtest.h>

TEST(Diagnostics, TestCasesAndTheirPrintRules)
{
    using modDebug::DebugCase;
    const SleeveCalcInput base = modDebug::Make_DebugBaseInput();
    EXPECT_EQ(base.CalcKind, 2);
    EXPECT_EQ(base.Diameter, 100);
    EXPECT_EQ(base.SectionCentre.H, 600);
    EXPECT_EQ(base.SectionLeft, base.SectionCentre);
    EXPECT_EQ(base.HoleLevel, -300);
    // The three allow flags are checked through their sum, so this line alone cannot tell which
    // one is off if it fails.
    EXPECT_EQ(base.AllowTypeJ + base.AllowTypeM + base.WebWTRatioCheck, 3);
    EXPECT_EQ(base.RingGeneration, 2);
    EXPECT_EQ(base.CheckRatio, 1.0);

    EXPECT_EQ(modDebug::Make_DebugInput(DebugCase::End).SectionRight.WebCode, 2);
    EXPECT_EQ(modDebug::Make_DebugInput(DebugCase::FD).SectionLeft.H, 1300);
    EXPECT_EQ(modDebug::Make_DebugInput(DebugCase::Joint).JointDistRight, 500);
    EXPECT_EQ(modDebug::Make_DebugInput(DebugCase::OnePin).Span, 8000);
    EXPECT_EQ(modDebug::Make_DebugInput(DebugCase::Cantilever).LoadWidth, 9000);

    // The first selector picks a group and the second a case within it; (2, -1) is a valid pair
    // while (0, -1) and (3, 0) select nothing.
    EXPECT_EQ(modDebug::Get_DebugCase(0, 3), DebugCase::Joint);
    EXPECT_EQ(modDebug::Get_DebugCase(1, 3), DebugCase::SmallBeam);
    EXPECT_EQ(modDebug::Get_DebugCase(2, -1), DebugCase::Cantilever);
    EXPECT_FALSE(modDebug::Get_DebugCase(0, -1));
    EXPECT_FALSE(modDebug::Get_DebugCase(3, 0));
    // The print rule gives the number of items printed for a case and the least number of
    // candidates it needs.
    EXPECT_EQ(modDebug::Get_DebugPrintRule(DebugCase::OnePin).Printed, 2);
    EXPECT_EQ(modDebug::Get_DebugPrintRule(DebugCase::FD).MinCandidates, 1);
}
