/*
 * Tests the helpers that edit range texts such as "500～1200 or 2000～2400": ranges are joined by "
 * or ", "-" means no range, and a trailing "～" marks an open end. Shift_RangeText and
 * Mirror_RangeText turn ranges about a span, and Clip_RangeText cuts them at a limit.
 * Fix_RangeStart moves open starts that lie too early. Format_RangeText builds the display form
 * from a RangeFormatContext.
 */
#include "engine/RangeText.h"

#include "core/Text.h"

#include <gtest/gtest.h>

using namespace modVelkorCalc;
using modDummy::Clip_RangeText;

using core::q;

// With span 6000, "500～1200" turns into 6000-1200=4800 to 6000-500=5500. The ranges also swap
// order: 2000～2400 becomes 3600～4000, and it now comes first.
TEST(RangeText, ShiftTurnsTextsComputedFromTheFinishEnd)
{
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"500～1200", "4800～5500"},
        {"500～1200 or 2000～2400", "3600～4000 or 4800～5500"},
        {"", ""},
        // No closed range to turn: an empty end would read as position 0.
        {"-", "-"},
        {"500～", "500～"},
    };
    for (const auto &c : cases) {
        QString range = q(c.in);
        Shift_RangeText(6000, range);
        EXPECT_EQ(range, q(c.out)) << c.in;
    }
}

TEST(RangeText, MirrorAndClip)
{
    const struct
    {
        const char *in;
        const char *out;
    } mirrors[] = {
        {"500～1200", "4800～5500"}, {"500～", "5500～6000"}, {"-", "-"}, {"500～1200 or 2000～", "500～1200 or 2000～"},
    };
    for (const auto &c : mirrors) {
        QString range = q(c.in);
        // "500～" becomes 5500～6000, so the open end is closed at the span. A list that holds an
        // open range comes back unchanged.
        Mirror_RangeText(range, 6000);
        EXPECT_EQ(range, q(c.out)) << c.in;
    }

    const struct
    {
        const char *in;
        double limit;
        const char *out;
    } clips[] = {
        {"500～", 1000, "500～1000"},
        {"500～1200", 1000, "500～1000"},
        {"500～800", 1000, "500～800"},
        {"1200～1500", 1000, "-"},
        {"500～800 or 900～", 1000, "500～800 or 900～1000"},
        {"500～800 or 900～1500", 1000, "500～800 or 900～1000"},
        {"500～800 or 1200～", 1000, "500～800 or 1200～"},
        {"500～", 1234.56789, "500～1234.568"},
        {"500～", 500, "500～"},
        {"1200～", 1000, "-"},
        // A written end of 0 is a closed range, not an open one.
        {"500～0", 1000, "500～0"},
        {"-", 1000, "-"},
    };
    // With limit 1000, a lone range that starts past it becomes "-", but "1200～" after "500～800"
    // stays. A limit equal to the start leaves the range open. The written limit is rounded to
    // three decimals, as in 1234.568.
    for (const auto &c : clips)
        EXPECT_EQ(Clip_RangeText(q(c.in), c.limit), q(c.out)) << c.in;
}

TEST(RangeText, FixRangeStartMovesOpenRangesThatStartTooEarly)
{
    std::array<RingCheckResult, 5> results;
    const char *texts[] = {"250～", "300～", "250～900", "-", "299.5～"};
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i].RangeText = q(texts[i]);
    // With start 300, "250～" moves to 301～, one past the start. "300～" and the closed "250～900"
    // stay as they are.
    modDummy::Fix_RangeStart(300, results);
    // 299.5 rounds to the even 300: not before the start.
    const char *expected[] = {"301～", "300～", "250～900", "-", "299.5～"};
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i].RangeText, q(expected[i])) << texts[i];
}

TEST(RangeText, DisplayForm)
{
    const auto format = [](const char *in, RangeFormatContext c) {
        QString range = q(in);
        Format_RangeText(range, c);
        return range;
    };
    RangeFormatContext pinned;
    pinned.Support = 2;
    pinned.Span = 6000;
    // Support 2 appends the mirror across span 6000 after three spaces. Support 1 shows the range
    // alone.
    EXPECT_EQ(format("500～1200", pinned), q("500～1200   4800～5500"));
    RangeFormatContext fixed = pinned;
    fixed.Support = 1;
    EXPECT_EQ(format("500～1200", fixed), q("500～1200"));

    RangeFormatContext zero;
    zero.Span = 6000;
    EXPECT_EQ(format("1500～", zero), q("1500～4500"));
    // An open "1500～" closes at 6000-1500=4500. The closed 500～800 adds its mirror, 5200～5500. A
    // text that already holds three ranges is left alone.
    EXPECT_EQ(format("500～800 or 1500～", zero), q("500～800 or 1500～4500 or 5200～5500"));
    EXPECT_EQ(format("-", zero), q("-"));
    EXPECT_EQ(format("1～2 or 3～4 or 5～6", zero), q("1～2 or 3～4 or 5～6"));

    // Plastic-zone flags count only with zone note 2.
    RangeFormatContext c = zero;
    c.Lo = 6000;
    c.Lp = 800;
    c.PZ = {1, 0, 0, 0, 0};
    c.PlacementCodes = {1};
    c.JointL = 300;
    c.MinPosition = 300;
    // 5700 is Lo 6000 minus MinPosition 300.
    EXPECT_EQ(format("1500～", c), q("1500～5700")); // no plastic zone: up to L - minimum
    c.PlacementCodes = {1, 2};
    EXPECT_EQ(format("1500～", c), q("1500～4500")); // its mirror
    c.Lh = 4000;                                       // right half: up to the finish zone
    // 5199 is Lo 6000 minus Lp 800 minus 1, which ends just before the finish zone starting at
    // 5200.
    EXPECT_EQ(format("1500～", c), q("1500～5199"));
    c.Other = q("2000～");
    EXPECT_EQ(format("1500～", c), q("2000～5199"));
    c.Other = q("-");
    EXPECT_EQ(format("1500～", c), q("1500～"));
}
