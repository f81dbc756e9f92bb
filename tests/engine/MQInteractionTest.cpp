/*
 * Table-driven tests of the moment–shear interaction check. Chk_MQInteraction takes a check kind
 * (1 long-term, 2 short-term, 3 ultimate, as the case names show), a curve switch, the forces and
 * the capacities. It returns pass or fail and writes the allowed moment into an out parameter.
 * Chk_MQ instead derives the curve switch from a calculation method. The curve rows fit M0 + (Mp -
 * M0)(1 - (Q/Qu)^n)^(1/n): with n 2, 60 + 40 x √(1 - 0.25) = 94.641.
 */
#include "engine/MQInteraction.h"

#include <gtest/gtest.h>

using modVelkorCalc::Chk_MQ;
using modVelkorCalc::Chk_MQInteraction;

namespace {

struct MQCase
{
    const char *name;
    // Check kind: 1 long-term, 2 short-term, 3 ultimate; the curve is only used with 3.
    std::uint8_t kind;
    bool curve;
    double M, Q, Mp, M0, Qu, n;
    bool passes;
    // Expected moment limit; 0 where a zero capacity, no force or a power fault leaves no limit.
    double limit;
};

// Capacities Mp 100, M0 60, Qu 80 unless a case says otherwise; curve limits
// from tests/engine/golden/mq_interaction.py.
const MQCase kCases[] = {
    {"line, half shear", 1, false, 50, 40, 100, 60, 80, 0, true, 80},
    {"line, above limit", 1, false, 81, 40, 100, 60, 80, 0, false, 80},
    {"shear equal capacity gives M0", 2, false, 60, 80, 100, 60, 80, 0, true, 60},
    {"shear equal capacity, moment above M0", 2, false, 60.5, 80, 100, 60, 80, 0, false, 60},
    {"shear above capacity, no limit", 1, false, 0, 80.01, 100, 60, 80, 0, false, 0},
    {"zero moment with shear passes", 1, false, 0, 40, 100, 60, 80, 0, true, 80},
    {"zero Mp passes unchecked", 1, false, 1e9, 1e9, 0, 60, 80, 0, true, 0},
    {"zero M0 passes unchecked", 1, false, 1e9, 1e9, 100, 0, 80, 0, true, 0},
    {"zero Qu passes unchecked", 3, true, 1e9, 1e9, 100, 60, 0, 2, true, 0},
    {"no force passes unchecked", 1, false, 0, 0, 100, 60, 80, 0, true, 0},
    {"curve with n = 1 is the line", 3, true, 80, 40, 100, 60, 80, 1, true, 80},
    {"curve n = 2 passes", 3, true, 94.6, 40, 100, 60, 80, 2, true, 94.64101615137754},
    {"curve n = 2 fails", 3, true, 94.65, 40, 100, 60, 80, 2, false, 94.64101615137754},
    {"curve n = 0.5", 3, true, 63, 40, 100, 60, 80, 0.5, true, 63.431457505076196},
    {"curve ignored for long-term", 1, true, 81, 40, 100, 60, 80, 2, false, 80},
    {"curve ignored for short-term", 2, true, 80, 40, 100, 60, 80, 3, true, 80},
    {"ultimate without curve is the line", 3, false, 80, 40, 100, 60, 80, 2, true, 80},
    {"power fault: n = 0", 3, true, 1, 40, 100, 60, 80, 0, false, 0},
    {"power fault: negative shear, fractional n", 3, true, 1, -40, 100, 60, 80, 1.5, false, 0},
};

TEST(MQInteraction, LimitsAndVerdicts)
{
    for (const MQCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // The sentinel proves the limit is written on every path, including the unchecked and
        // faulting ones.
        double limit = -12345; // must be overwritten on every path
        EXPECT_EQ(Chk_MQInteraction(c.kind, c.curve, c.M, c.Q, c.Mp, c.M0, c.Qu, c.n, limit),
                  c.passes);
        EXPECT_DOUBLE_EQ(limit, c.limit);
    }
}

TEST(MQInteraction, CoreFormChoosesTheCurveByCalculationMethod)
{
    double limit = 0;
    // Method 1 keeps the straight line even for the ultimate check.
    EXPECT_FALSE(Chk_MQ(1, 3, 81, 40, 100, 60, 80, 2, limit));
    EXPECT_DOUBLE_EQ(limit, 80);
    // Method 2 uses the curve for the ultimate check only.
    EXPECT_TRUE(Chk_MQ(2, 3, 81, 40, 100, 60, 80, 2, limit));
    EXPECT_DOUBLE_EQ(limit, 94.64101615137754);
    // Method 2 with the short-term kind still uses the line, so 81 fails against 80.
    EXPECT_FALSE(Chk_MQ(2, 2, 81, 40, 100, 60, 80, 2, limit));
    EXPECT_DOUBLE_EQ(limit, 80);
}

} // namespace
