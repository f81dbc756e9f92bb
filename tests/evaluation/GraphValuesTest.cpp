/*
 * Checks that Set_GraphValues copies nine capacities and the curve exponent n from one
 * RingCheckResult into their matching globals.
 */
#include "evaluation/GraphValues.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphValues, TenCapacitiesOfTheCandidateGoToTheirGlobals)
{
    RingCheckResult r;
    r.Malh = 101;
    r.Malhf = 102;
    r.Qalh = 103;
    r.Mash = 104;
    r.Mashf = 105;
    r.Qash = 106;
    r.Muh = 812.5;
    r.Muhf = 108;
    r.Quh = 109;
    r.n = 1.75;
    modKVVELKORConnect::Set_GraphValues(r);
    const double globals[] = {gdblMalh, gdblMalhf, gdblQalh, gdblMash, gdblMashf,
                              gdblQash, gdblMuh,   gdblMuhf, gdblQuh,  gdblCurveN};
    // Each value is different, so two globals swapped or left unset would fail.
    const double expected[] = {101, 102, 103, 104, 105, 106, 812.5, 108, 109, 1.75};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(globals[i], expected[i]) << i;
}

} // namespace
