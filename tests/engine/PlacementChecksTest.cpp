#include "engine/PlacementChecks.h"

#include <gtest/gtest.h>

using namespace modVelkorCalc;

namespace {

// A steel girder 600 deep, span 8000, plastic zone 1000, ring group 1 that
// fits; the hole at positions[index - 1].
struct Case
{
    SleeveCalcInput input;
    PlacementCheckInput in;

    Case(QVector<double> positions, QVector<double> diameters, qint16 index)
    {
        input.Span = 8000;
        input.Kind = 0;
        input.SupportCode = 1;
        input.MaxRatio = 2.0 / 3.0;
        input.MaxDiameter = 400;
        input.Positions = positions;
        input.Diameters = diameters;
        input.HoleIndex = index;
        in.Input = &input;
        in.GoverningDepth = 600;
        in.MaxRatio = input.MaxRatio;
        in.Plastic = true;
        in.EndMode = 0;
        in.MinEndDistance = 250;
        in.WorkSpan = 8000;
        in.Lp = 1000;
        in.LhReal = positions.value(index - 1);
        in.d = diameters.value(index - 1);
        in.D = 600;
        in.B = 200;
        in.tw = 12;
        in.tf = 20;
        in.r = 13;
        in.Rank = 1;
        in.d3 = 300;
        in.a = 10;
        in.TypeGroup = 1;
        in.CalcMethod = 2;
        in.F = 325;
    }

    PlacementNotes run() const
    {
        PlacementNotes notes;
        notes.ZoneCodes = {9}; // cleared on entry
        Chk_Placement(in, notes);
        return notes;
    }
};

} // namespace

TEST(PlacementChecks, PlasticZoneRulesOfASteelBeam)
{
    // Outside the zone: no flags, whatever the other holes.
    Case outside({300, 500, 1200}, {300, 300, 300}, 3);
    EXPECT_EQ(outside.run(), PlacementNotes{});

    // Third hole from the start, inside the zone.
    Case third({300, 500, 700}, {100, 100, 100}, 3);
    const PlacementNotes t = third.run();
    EXPECT_EQ(t.ZoneCodes, (QVector<quint8>{2}));
    EXPECT_EQ(t.PZCountNG, 1);

    // Two holes of 300 with 2/3 of 600 = 400 allowed together.
    Case pair({300, 800}, {300, 300}, 2);
    const PlacementNotes p = pair.run();
    EXPECT_EQ(p.PZDiameterNG, 1);
    EXPECT_EQ(p.PZCountNG, 0);
    EXPECT_EQ(p.ZoneCodes, (QVector<quint8>{2}));
    Case first({300, 800}, {300, 300}, 1);
    EXPECT_EQ(first.run().PZDiameterNG, 0);

    // Web rank FC with the rank rule, axial force: both flags.
    Case rank({300}, {100}, 1);
    rank.input.WebWTRatioCheck = 1;
    rank.in.Rank = 3;
    rank.in.AxialVQ = 1;
    const PlacementNotes r = rank.run();
    EXPECT_EQ(r.PZRankNG, 1);
    EXPECT_EQ(r.PZAxialNG, 1);
    // Axial force with rank FC: the section notes are the axial note alone.
    EXPECT_EQ(r.SectionCodes, (QVector<quint8>{4}));
    EXPECT_TRUE(r.SectionErrorCodes.isEmpty());

    // Capacity failure, too near the end, a tapered end zone.
    Case near({200}, {100}, 1);
    near.in.ShortTermFailed = true;
    EXPECT_EQ(near.run().ZoneCodes, (QVector<quint8>{1, 3}));
    Case taper({600}, {100}, 1);
    taper.in.TaperFlag = 1;
    EXPECT_EQ(taper.run().ZoneCodes, (QVector<quint8>{3}));
}

TEST(PlacementChecks, SrcBeam)
{
    Case big({300}, {300}, 1);
    big.in.IsSRC = 1;
    big.in.Drc = 1000;
    big.in.LhReal = 500;
    const PlacementNotes b = big.run();
    EXPECT_EQ(b.ZoneCodes, (QVector<quint8>{2})); // 0.28 x 1000 = 280 < 300, no flag
    EXPECT_EQ(b.PZCountSRCNG, 0);

    Case close({350}, {200}, 1);
    close.in.IsSRC = 1;
    close.in.Drc = 1000;
    EXPECT_EQ(close.run().ZoneCodes, (QVector<quint8>{3})); // 0.4 x 1000 = 400 > 350

    Case two({500, 900}, {200, 200}, 2);
    two.in.IsSRC = 1;
    two.in.Drc = 1000;
    const PlacementNotes t = two.run();
    EXPECT_EQ(t.PZCountSRCNG, 1);
    EXPECT_EQ(t.ZoneCodes, (QVector<quint8>{2}));
}

TEST(PlacementChecks, SectionNotes)
{
    // P plate: the clearance c follows the flange width (30 up to 400, 70 above 600).
    const struct
    {
        double B;
        double w2;
        bool tight;
    } plates[] = {{300, 0, false}, {700, 0, true}};
    for (const auto &p : plates) {
        Case c({3000}, {200}, 1);
        c.in.TypeGroup = 4;
        c.in.B = p.B;
        c.in.d6 = 480; // 300 - 20 - c - 240: room 10 with c 30, -30 with c 70
        c.in.a = 5;
        const PlacementNotes n = c.run();
        EXPECT_EQ(n.SectionCodes.contains(3), p.tight) << p.B;
    }

    // Diameter beyond the beam's limit; slender section and web thicker than
    // the ring allows: error count 2, error note 6.
    Case wide({3000}, {450}, 1);
    wide.in.B = 70;
    wide.in.tw = 40;
    const PlacementNotes w = wide.run();
    EXPECT_EQ(w.SectionCodes, (QVector<quint8>{2, 6}));
    EXPECT_EQ(w.SectionErrorCount, 2);
    EXPECT_EQ(w.SectionErrorCodes, (QVector<quint8>{6}));

    // The ratio the check took decides, not the raw input: a beam without a
    // given ratio is judged with 2/3 (d 390 < 400 in a 600 deep section).
    Case unset({3000}, {390}, 1);
    unset.input.MaxRatio = 0;
    unset.in.MaxRatio = 2.0 / 3.0;
    EXPECT_FALSE(unset.run().SectionCodes.contains(2));

    // Stresses given by hand: only the given-stress note.
    Case hand({3000}, {450}, 1);
    hand.in.StressGivenByHand = true;
    hand.in.LongTermFailed = true;
    EXPECT_EQ(hand.run().SectionCodes, (QVector<quint8>{5}));
}
