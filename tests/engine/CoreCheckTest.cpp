#include "GoldenTable.h"

#include "engine/CheckEngine.h"
#include "engine/CoreRun.h"
#include "engine/SleeveCalcInput.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

// The check of one opening with one ring from start to end. The expected
// values of the complete openings (core_check.csv) were worked out by the
// golden scripts from the routine descriptions.

namespace {

using Row = GoldenTable::Row;

// The sample catalogue rows the openings use (as in golden_lib.py).
RingRecord ringOf(const QString &mark)
{
    RingRecord r;
    if (mark == QStringLiteral("100R")) {
        r.TypeCode = 9;
        r.D = 100; r.Bs = 21; r.TR = 21; r.T = 4.5; r.A = 4.5; r.D1 = 146; r.D2 = 138; r.D3 = 155;
    } else if (mark == QStringLiteral("200B")) {
        r.TypeCode = 10;
        r.D = 200; r.Bs = 41; r.TR = 42; r.T = 8; r.A = 8; r.D1 = 288; r.D2 = 280; r.D3 = 304;
    } else if (mark == QStringLiteral("200J")) {
        r.TypeCode = 1;
        r.D = 200; r.Bs = 28; r.T = 9; r.D1 = 216; r.D2 = 272; r.D3 = 284;
    }
    return r;
}

SectionRecord sectionOf(const QString &size, int grade)
{
    const QStringList parts = size.split(QLatin1Char('*'));
    SectionRecord s;
    s.IsSet = 1;
    s.H = parts[0].toDouble();
    s.B = parts[1].toDouble();
    s.Tw = parts[2].toDouble();
    s.Tf = parts[3].toDouble();
    s.R = 13; // the rolled sizes used all have r 13
    s.FlangeCode = grade;
    s.WebCode = grade;
    return s;
}

struct Opening
{
    SleeveWork work;
    SleeveCalcInput input;
    CoreCheckCall call;
    RingRecord ring;
};

// An opening in the centre part of a beam without joints; the design
// conditions' switches off, the factors 1, the ultimate and the web
// width-thickness checks on.
Opening openingOf(const Row &row)
{
    Opening o;
    const SectionRecord sec = sectionOf(row.text(QStringLiteral("section")), int(row.num(QStringLiteral("fgrade"))));
    SleeveWork &w = o.work;
    w.SectionInForce = w.EndCapacitySection = w.StrongerEndSection = sec;
    w.EndCapacitySectionCopy1 = w.EndCapacitySectionCopy2 = sec;
    w.CentreSection = w.StartPartSection = w.EndPartSection = sec;
    w.L0 = row.num(QStringLiteral("L0"));
    w.Span = row.num(QStringLiteral("span"));
    w.HoleLevel = row.num(QStringLiteral("HoleLevel"));

    o.ring = ringOf(row.text(QStringLiteral("ring")));
    SleeveCalcInput &in = o.input;
    in.Kind = quint8(row.num(QStringLiteral("kind")));
    in.CalcKind = 2;
    in.Diameter = o.ring.D;
    in.SectionCentre = in.SectionLeft = in.SectionRight = sec;
    in.Span = w.Span;
    in.HoleLevel = w.HoleLevel;
    in.Position = row.num(QStringLiteral("Lh"));
    in.MaxDiameter = 700;
    in.WebWTRatioCheck = 1;
    in.UltimateCheck = 1;
    in.ShearFactor = in.UltimateFactor = in.CheckRatio = 1;
    in.IsSRC = quint8(row.num(QStringLiteral("IsSRC")));
    in.RCDepth = in.RCDepthLeft = in.RCDepthRight = row.num(QStringLiteral("RC"));
    in.Positions = {in.Position};
    in.Diameters = {in.Diameter};
    in.HoleIndex = 1;

    CoreCheckCall &c = o.call;
    c.PlasticZoneConsidered = true;
    c.SupportMode = quint8(row.num(QStringLiteral("support")));
    c.OnePinSide = quint8(row.num(QStringLiteral("one_pin_side")));
    c.ForcePosition = in.Position;
    c.RCDepthEnds = c.RCDepthHole = row.num(QStringLiteral("RC"));
    c.DbFormat = 1;
    return o;
}

class CoreCheck : public ::testing::Test
{
protected:
    void TearDown() override
    {
        modVelkorCalc::Clear_CheckCache();
        state::ResetGlobals();
    }
};

} // namespace

TEST_F(CoreCheck, CompleteOpeningsAgreeWithTheWorkedValues)
{
    GoldenTable table(QStringLiteral("core_check.csv"));
    ASSERT_GE(table.rows().size(), 6);
    for (const Row &row : table.rows()) {
        const QString name = row.text(QStringLiteral("case"));
        SCOPED_TRACE(name.toStdString());
        state::ResetGlobals();
        gintVelkorSelectMode = int(row.num(QStringLiteral("edition")));
        gintKataPinMode = int(row.num(QStringLiteral("kata_pin_mode")));
        const Opening o = openingOf(row);
        CheckEngine engine;
        CoreCheckOutput out;
        const std::uint8_t code = engine.Calc_SleeveWithRing(o.call, o.work, o.ring, o.input, out);
        const RingCheckResult &r = out.Result;

        EXPECT_EQ(code, row.num(QStringLiteral("code")));
        EXPECT_EQ(out.SecondCode, row.num(QStringLiteral("second_code")));
        EXPECT_EQ(r.RangeText, row.text(QStringLiteral("RangeText")));
        const struct
        {
            const char *column;
            double actual;
        } exact[] = {
            {"MinPosition", out.MinPosition},
            {"SecondMinPosition", out.SecondMinPosition},
            {"EccentricityLimit", out.EccentricityLimit},
            {"EndLimit", out.EndLimit},
            {"WebRank", double(out.WebRank)},
            {"Lp", r.Lp},
            {"Lp(W算出時)", engine.state().Position.LpForW},
            {"Lh_Real", r.Lh_Real},
            {"moved", double(r.MinPositionMoved)},
            {"W", r.W},
            {"WCase", double(r.WCase)},
            {"win1_flag", double(out.Windows.Flag[1])},
            {"win1_from", out.Windows.isSet(1) ? out.Windows.From[1] : 0.0},
            {"win1_to", out.Windows.isSet(1) ? out.Windows.To[1] : 0.0},
            {"win2_flag", double(out.Windows.Flag[2])},
            {"win3_flag", double(out.Windows.Flag[3])},
            {"trace_lines", double(r.TraceCount())},
        };
        for (const auto &e : exact)
            EXPECT_EQ(e.actual, row.num(QString::fromUtf8(e.column))) << e.column;
        const struct
        {
            const char *column;
            double actual;
        } near[] = {
            {"X1", r.Shears.X1},
            {"Mdl", r.Mdl},
            {"Qdl", r.Qdl},
            {"Mdl_Right", r.Mdl_Right},
            {"Mds_Right1", r.Mds_Right1},
            {"Mds_Right2", r.Mds_Right2},
            {"Mdu_Right1", r.Mdu_Right1},
            {"Mdu_Right2", r.Mdu_Right2},
            {"Mds", r.Mds},
            {"Qds", r.Qds},
            {"Mdu", r.Mdu},
            {"Qdu", r.Qdu},
            {"RatioMl", r.RatioMl},
            {"RatioQl", r.RatioQl},
            {"RatioMs1", r.RatioMs[1]},
            {"RatioQs1", r.RatioQs[1]},
            {"RatioMu2", r.RatioMu[2]},
            {"RatioQu2", r.RatioQu[2]},
            {"Malh", r.Malh},
            {"Quh", r.Quh},
            {"Mue", r.Mue},
        };
        for (const auto &e : near) {
            const double expected = row.num(QString::fromUtf8(e.column));
            EXPECT_TRUE(GoldenTable::close(e.actual, expected)) << e.column << " " << e.actual << " vs " << expected;
        }
        // The end shears in kN like every force of the result: an end shear
        // is the shear at the hole less the load between the hole and the
        // beam's middle, so never more than both together.
        const double load = std::abs(r.W) * r.L / 2000;
        EXPECT_LE(std::abs(r.Shears.Qk), std::abs(r.Qdsh1) + load);
        EXPECT_LE(std::abs(r.Shears.QkDash), std::abs(r.Qdsh1) + load + std::abs(r.Shears.Qk));
        if (r.Qduh1 != 0) {
            EXPECT_LE(std::abs(r.Shears.Qm), std::abs(r.Qduh1) + load);
        }
    }
}

namespace {

// The range-text step on a state set by hand: span L 9000, L0 8700, Lp 800.
struct RangeStep
{
    CheckEngine engine;
    SleeveCalcInput input;
    CoreCheckCall call;
    CoreCheckOutput out;
    CoreRun run{call, input, out};

    RangeStep()
    {
        EngineState &s = engine.state();
        s.Work.Span = 9000;
        s.Work.L0 = 8700;
        s.Position.Lp = 800;
        s.Beam.IsSRC = 0;
        s.Limits.Lh1Uncorrected = 1100;
    }
    QString apply(std::uint8_t code = 0)
    {
        run.code = code;
        engine.Set_RangeText(run);
        return out.Result.RangeText;
    }
};

} // namespace

TEST(CoreRangeText, WithoutAWindowTheMinimumOpensTheRange)
{
    RangeStep joints;
    joints.engine.state().Work.FinishJointLength = 300;
    joints.out.MinPosition = 800;
    joints.out.SecondMinPosition = 1100;
    EXPECT_EQ(joints.apply(), QStringLiteral("800～7900"));

    // The minimum reached half the span: no position at all.
    for (std::uint8_t before : {0, 5, 9, 14}) {
        RangeStep half;
        half.out.MinPosition = half.out.SecondMinPosition = 4350;
        EXPECT_EQ(half.apply(before), QStringLiteral("-"));
        EXPECT_EQ(half.run.code, before == 14 ? 14 : 17) << int(before);
    }
}

// A beam with one pinned end checked without the one-pin method: the far
// limit F = L - end distance closes an open range; "-" and closed ranges are
// left as they are instead of running into the number.
TEST(CoreRangeText, FarLimitOfAOnePinnedBeamClosesOnlyAnOpenRange)
{
    RangeStep open;
    open.call.OnePinSide = 1;
    open.out.MinPosition = open.out.SecondMinPosition = 800;
    EXPECT_EQ(open.apply(), QStringLiteral("800～7900"));
    EXPECT_EQ(open.out.Windows.From[1], 800);
    EXPECT_EQ(open.out.Windows.To[1], 7900);

    RangeStep none;
    none.call.OnePinSide = 1;
    none.out.MinPosition = none.out.SecondMinPosition = 4350;
    EXPECT_EQ(none.apply(), QStringLiteral("-"));

    RangeStep beyond;
    beyond.call.OnePinSide = 1;
    beyond.out.MinPosition = beyond.out.SecondMinPosition = 8000;
    beyond.apply();
    EXPECT_EQ(beyond.run.code, 20);

    // Measured from the pinned side, the text is turned round.
    RangeStep turned;
    turned.call.OnePinSide = 2;
    turned.out.MinPosition = turned.out.SecondMinPosition = 800;
    EXPECT_EQ(turned.apply(), QStringLiteral("1100～8200"));
}

TEST(CoreRangeText, WindowsOfTheOtherPaths)
{
    RangeStep simple;
    simple.call.SupportMode = 1;
    PlacementWindows &w = simple.out.Windows;
    w.Flag[1] = 1;
    w.From[1] = 300;
    w.To[1] = 4350;
    w.RawTo[1] = 4350; // the raw end at L0 / 2: open
    EXPECT_EQ(simple.apply(), QStringLiteral("300～"));

    RangeStep none;
    none.call.SupportMode = 1;
    none.out.MinPosition = 450;
    EXPECT_EQ(none.apply(), QStringLiteral("450～"));
    EXPECT_EQ(none.run.code, 13);

    RangeStep three;
    three.run.onePinGate = true;
    for (int k = 1; k <= 3; ++k) {
        three.out.Windows.Flag[k] = 1;
        three.out.Windows.From[k] = 1000.0 * k;
        three.out.Windows.To[k] = 1000.0 * k + 500;
    }
    EXPECT_EQ(three.apply(), QStringLiteral("1000～1500 or 2000～2500 or 3000～3500"));
}

TEST(CoreRangeText, EndZoneFallbackMovesTheHoleOutOfTheOverfilledZone)
{
    // P = 801 inside window 2: window 1 becomes (P, F = 0), text "801～".
    RangeStep inside;
    inside.call.ZoneOK = false;
    PlacementWindows &w = inside.out.Windows;
    w.Flag = {0, 1, 1, 0};
    w.From[1] = 300;
    w.To[1] = 600;
    w.From[2] = 700;
    w.To[2] = 4350;
    inside.out.MinPosition = inside.out.SecondMinPosition = 300;
    EXPECT_EQ(inside.apply(), QStringLiteral("801～"));
    EXPECT_EQ(inside.out.Result.RangeTextPrev, QStringLiteral("300～600 or 700～"));
    EXPECT_EQ(w.Flag, (std::array<quint8, 4>{0, 1, 0, 0}));
    EXPECT_EQ(w.From[1], 801);
    EXPECT_EQ(w.To[1], 0);
    EXPECT_EQ(inside.out.MinPosition, 801);

    // Blocked on a steel beam: nothing changes; on an SRC beam code 11.
    for (quint8 src : {0, 1}) {
        RangeStep blocked;
        blocked.call.ZoneOK = false;
        blocked.engine.state().Beam.IsSRC = src;
        PlacementWindows &b = blocked.out.Windows;
        b.Flag = {0, 1, 1, 0};
        b.From[1] = 300;
        b.To[1] = 600;
        b.From[2] = 650;
        b.To[2] = 700; // P = 801 beyond both
        blocked.out.MinPosition = blocked.out.SecondMinPosition = 300;
        EXPECT_EQ(blocked.apply(), QStringLiteral("300～600 or 650～"));
        EXPECT_EQ(blocked.run.code, src ? 11 : 0);
    }
}

TEST_F(CoreCheck, FailuresAndHandGivenStresses)
{
    GoldenTable table(QStringLiteral("core_check.csv"));
    ASSERT_FALSE(table.rows().isEmpty());
    state::ResetGlobals();
    gintVelkorSelectMode = 17;
    const Opening base = openingOf(table.rows().front());

    // A ring of no known type: code 13 and an empty record.
    {
        Opening o = base;
        o.ring.TypeCode = 0;
        CheckEngine engine;
        CoreCheckOutput out;
        EXPECT_EQ(engine.Calc_SleeveWithRing(o.call, o.work, o.ring, o.input, out), 13);
        EXPECT_EQ(out.Result, RingCheckResult{});
    }
    // An arithmetic fault (a span of 0) ends the candidate with code 13.
    {
        Opening o = base;
        o.work.L0 = 0;
        CheckEngine engine;
        CoreCheckOutput out;
        EXPECT_EQ(engine.Calc_SleeveWithRing(o.call, o.work, o.ring, o.input, out), 13);
    }
    // Hand-given stresses far beyond the capacities: the code is that of the
    // geometry, the windows are empty, the given forces are in force.
    {
        Opening o = base;
        o.input.ManualStress = true;
        o.work.StressGivenByHand = true;
        o.work.HandStresses = {900, 800, 900, 800, 900, 800, 900, 800, 900, 800};
        CheckEngine engine;
        CoreCheckOutput out;
        EXPECT_EQ(engine.Calc_SleeveWithRing(o.call, o.work, o.ring, o.input, out), 0);
        EXPECT_EQ(out.Windows.Flag, (std::array<quint8, 4>{}));
        EXPECT_EQ(out.Result.Mdl, 900);
        EXPECT_NE(out.Result.MdlCalc, 900);
        EXPECT_FALSE(out.Result.OkL);
    }
    // A secondary beam that fails its short-term check keeps code 0.
    {
        Opening o = base;
        o.input.Kind = 1;
        o.input.WDirect = 1;
        o.input.WDirectValue = 400;
        CheckEngine engine;
        CoreCheckOutput out;
        const std::uint8_t code = engine.Calc_SleeveWithRing(o.call, o.work, o.ring, o.input, out);
        EXPECT_FALSE(out.Result.OkS[1] && out.Result.OkS[2]);
        EXPECT_NE(code, 9);
        o.input.Kind = 0; // the same opening in a girder fails with code 9
        EXPECT_EQ(engine.Calc_SleeveWithRing(o.call, o.work, o.ring, o.input, out), 9);
    }
}

TEST(PlasticZone, LengthsByEditionAndStructure)
{
    GoldenTable table(QStringLiteral("plastic_zone.csv"));
    ASSERT_FALSE(table.rows().isEmpty());
    for (const Row &row : table.rows()) {
        SCOPED_TRACE(row.text(QStringLiteral("case")).toStdString());
        state::ResetGlobals();
        gintVelkorSelectMode = int(row.num(QStringLiteral("edition")));
        CheckEngine engine;
        EngineState &s = engine.state();
        s.Beam.IsSRC = quint8(row.num(QStringLiteral("IsSRC")));
        s.Work.Span = row.num(QStringLiteral("L"));
        s.Work.L0 = row.num(QStringLiteral("L0"));
        s.Work.StrongerEndSection.H = row.num(QStringLiteral("De"));
        s.Work.EndCapacitySection.H = row.num(QStringLiteral("Dw"));
        SleeveCalcInput in;
        in.PlasticZoneGiven = quint8(row.num(QStringLiteral("PlasticZoneGiven")));
        in.PlasticZone_D = row.num(QStringLiteral("PlasticZone_D"));
        in.PlasticZone_L0 = row.num(QStringLiteral("PlasticZone_L0"));
        in.PlasticZoneValue = row.num(QStringLiteral("PlasticZoneValue"));
        engine.Calc_PlasticZone(in, row.num(QStringLiteral("RC_ends")));
        EXPECT_EQ(s.Position.Lp, row.num(QStringLiteral("Lp")));
        EXPECT_EQ(s.Position.LpForW, row.num(QStringLiteral("Lp(W算出時)")));
    }
    state::ResetGlobals();
}
