#include "engine/EndZoneRule.h"

#include <gtest/gtest.h>

using modVelkorCalc::Chk_EndZoneRule;

namespace {

struct Outcome
{
    bool kept = true;
    double zone = 0;
    ZoneOrder order;
};

// A beam of span L with holes at positions (diameters d) and the hole at
// index evaluated; H of the governing section.
Outcome check(double L, double H, QVector<double> positions, QVector<double> diameters, qint16 index,
              quint8 src = 0, quint8 support = 1, double rcDepth = 0, bool plastic = true)
{
    SleeveCalcInput in;
    in.Span = L;
    in.IsSRC = src;
    in.SupportCode = support;
    in.Positions = positions;
    in.Diameters = diameters;
    in.HoleIndex = index;
    SectionRecord section;
    section.H = H;
    Outcome out;
    quint8 spare = 9;
    out.kept = Chk_EndZoneRule(plastic, rcDepth, in, section, out.zone, spare, out.order);
    EXPECT_EQ(spare, 0);
    return out;
}

} // namespace

TEST(EndZoneRule, ZoneLength)
{
    EXPECT_EQ(check(8000, 600, {}, {}, 0).zone, 1200);
    EXPECT_EQ(check(8000, 3000, {}, {}, 0).zone, 3000);  // 3H >= L: the depth once
    EXPECT_EQ(check(8000, 300, {}, {}, 0).zone, 800);    // a tenth of the span
    EXPECT_EQ(check(8000, 0, {}, {}, 0, 1, 1, 1000).zone, 2000); // SRC: twice the RC depth
}

TEST(EndZoneRule, SteelBeamHoldsTwoHolesAZoneWithinTwoThirdsOfTheDepth)
{
    const struct
    {
        QVector<double> positions, diameters;
        qint16 index;
        quint8 support;
        bool kept;
        ZoneOrder order;
    } cases[] = {
        {{300, 700, 2000}, {200, 250, 200}, 2, 1, false, {2, 1}}, // 450 > 400
        {{300, 700, 2000}, {200, 150, 200}, 2, 1, true, {0, 1}},
        {{300, 500, 700}, {50, 50, 50}, 3, 1, false, {3, 1}},    // third hole, small diameters
        {{7300, 7700}, {250, 200}, 2, 1, true, {0, 1}},           // finish zone, first from that end
        {{7300, 7700}, {250, 200}, 1, 1, false, {2, 2}},
        {{300}, {200}, 1, 1, true, {0, 1}},                       // a single hole
        {{300, 700}, {200, 250}, 0, 1, true, {0, 1}},             // not in the list
        // One pinned end: holes in its half neither count nor break the rule.
        {{7300, 7500, 7700}, {200, 200, 200}, 3, 3, true, {0, 1}},
        {{300, 700, 4000}, {200, 250, 200}, 3, 3, true, {0, 1}},
    };
    for (const auto &c : cases) {
        const Outcome out = check(8000, 600, c.positions, c.diameters, c.index, 0, c.support);
        EXPECT_EQ(out.kept, c.kept) << c.positions[0] << " index " << c.index;
        EXPECT_EQ(out.order, c.order) << c.positions[0] << " index " << c.index;
    }
    EXPECT_TRUE(check(8000, 600, {300, 700, 900}, {200, 250, 200}, 3, 0, 1, 0, false).kept);
}

TEST(EndZoneRule, SrcBeamHoldsOneHoleAZone)
{
    const Outcome second = check(8000, 0, {300, 700}, {150, 150}, 2, 1, 1, 600);
    EXPECT_FALSE(second.kept);
    EXPECT_EQ(second.order, (ZoneOrder{2, 1}));
    EXPECT_TRUE(check(8000, 0, {300, 700}, {150, 150}, 1, 1, 1, 600).kept);
    // Zones that meet (L/2 <= Lz): one count over the holes nearest their
    // ends, 3800 (200 from its end) first.
    const Outcome met = check(4000, 0, {300, 1000, 3800}, {150, 150, 150}, 1, 1, 1, 1100);
    EXPECT_FALSE(met.kept);
    EXPECT_EQ(met.order, (ZoneOrder{2, 1}));
    EXPECT_TRUE(check(4000, 0, {300, 1000, 3800}, {150, 150, 150}, 3, 1, 1, 1100).kept);
}
