/*
 * Checks NumberText, which formats a double like the general number format. It keeps up to 15
 * significant digits, writes exponent form with at least two exponent digits once a value reaches
 * 1E+15 or falls below 0.0001, prints -0 as "0" and, with LeadingZero::Drop, omits the 0 before
 * the point.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

using core::LeadingZero;
using core::NumberText;

TEST(NumberText, GeneralFormOfTheRuntime)
{
    // The 15-digit rounding turns 12 × 0.1 and 0.1 + 0.2 into 1.2 and 0.3. 999999999999999 stays
    // plain while 1e15 switches to exponent form, and 0.0001 stays plain while 0.00001 does not.
    const struct {
        double value;
        const char *keep;
        const char *drop;
    } cases[] = {
        {0.5, "0.5", ".5"},
        {-0.25, "-0.25", "-.25"},
        {3000, "3000", "3000"},
        {262.5, "262.5", "262.5"},
        {0.1 + 0.2, "0.3", ".3"},
        {1e16, "1E+16", "1E+16"},
        {1.5e-7, "1.5E-07", "1.5E-07"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1e15, "1E+15", "1E+15"},
        // Whole numbers either side of the integer conversion's reach.
        {999999999999999, "999999999999999", "999999999999999"},
        {-999999999999999, "-999999999999999", "-999999999999999"},
        {-1e15, "-1E+15", "-1E+15"},
        {-7200, "-7200", "-7200"},
        {0.0001, "0.0001", ".0001"},
        {0.00001, "1E-05", "1E-05"},
        {0.00012, "0.00012", ".00012"},
        {-0.0, "0", "0"},
        {12.0 * 0.1, "1.2", "1.2"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.keep)) << c.keep;
        EXPECT_EQ(NumberText(c.value, LeadingZero::Drop), QString::fromLatin1(c.drop)) << c.drop;
    }
}
