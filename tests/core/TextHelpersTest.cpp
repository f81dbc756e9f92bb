/*
 * Checks three zPBComProc text helpers. SplitStr splits on a delimiter. SplitDigitFormat reads a
 * whole.decimals digit format. FormatDigitRuns pads digit runs and prefixes nines to text that
 * starts with a letter, so that the padded strings sort like numbers.
 */
#include "core/ComProc.h"

#include <gtest/gtest.h>

using namespace zPBComProc;

TEST(TextHelpers, SplitStr)
{
    const struct {
        const char *text;
        const char *delimiter;
        QStringList parts;
    } cases[] = {
        {"", ",", {""}},
        {"200～300", "～", {"200", "300"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"1OR2or3", "or", {"1", "2", "3"}},
        {"abc", ",", {"abc"}},
        {"a,b", "", {"a,b"}},
    };
    // The parts list is replaced, not appended to, and the return is the upper bound, which is one
    // less than the part count. Empty text gives one empty part. The delimiter matches regardless
    // of case, and an empty delimiter leaves the text whole.
    for (const auto &c : cases) {
        QStringList parts{"stale"};
        const auto upper = SplitStr(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiter), parts);
        EXPECT_EQ(parts, c.parts) << c.text;
        EXPECT_EQ(upper, c.parts.size() - 1) << c.text;
    }
}

TEST(TextHelpers, SplitDigitFormat)
{
    const struct {
        const char *text;
        std::int32_t whole, decimals;
    } cases[] = {{"5.2", 5, 2}, {"8.5", 8, 5}, {"7", 7, 0}, {"abc", 0, 0}, {"9.", 9, 0}, {"", 0, 0}};
    for (const auto &c : cases) {
        // Both outputs start at -9 to show they are always written. Text that is not a number
        // gives 0 and 0, and a missing decimal part gives 0.
        std::int32_t whole = -9, decimals = -9;
        SplitDigitFormat(QString::fromUtf8(c.text), whole, decimals);
        EXPECT_EQ(whole, c.whole) << c.text;
        EXPECT_EQ(decimals, c.decimals) << c.text;
    }
}

TEST(TextHelpers, FormatDigitRuns)
{
    const struct {
        const char *text;
        int width, maxRuns;
        const char *charList;
        const char *expected;
    } cases[] = {
        {"12", 8, 0, "", "00000012"},
        {"G1", 8, 0, "", "99999999G0000001"},
        {"X12Y3Z", 8, 0, "", "99999999X0000012Y000003Z"},
        {"1A2", 8, 0, "", "00000001A0000002"},
        {"123456789", 8, 0, "", "123456789"},
        {"", 8, 0, "", "00000000"},
        {"1A2", 4, 1, "", "0001A2"},
        {"1.5", 8, 0, "", "000001.5"},     // "." belongs to the digits
        {"１A", 8, 0, "", "99999999１A"},  // full-width digits are not digits
        {"1a2b3c", 2, 0, "", "01a2b3c"},   // widths 2, 1, then the rest as it is
        // A first letter found in the list: w - 1 nines and its position - 1.
        {"G1", 8, 0, "BG", "99999991G0000001"},
        {"g1", 8, 0, "BG", "99999991g0000001"},
        {"Z1", 8, 0, "BG", "99999999Z0000001"},
    };
    // A run longer than the width stays as it is, and maxRuns 1 pads only the first run. Each run
    // after the first is padded one place less than the one before.
    for (const auto &c : cases)
        EXPECT_EQ(FormatDigitRuns(QString::fromUtf8(c.text), c.width, c.maxRuns, QString::fromUtf8(c.charList)),
                  QString::fromUtf8(c.expected))
            << c.text << " width " << c.width << " runs " << c.maxRuns;
}
