/*
 * Runs the three placement-limit solvers and both hole-force routines on rows of golden CSV tables
 * and checks every listed output column. Each row fills a fresh engine state, calls the solver for
 * its routine and compares the fields the solver left. The Output tables name a column, give the
 * way to read its value from the state, the windows or the returned minimum, and say whether
 * equality must be exact. absentColumns says which columns a routine's table may omit.
 */
#include "GoldenTable.h"

#include "engine/CheckEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Placement limits and design forces against the values the golden scripts
// worked out from the formulas alone (limits_*.csv, hole_forces.csv), from
// the capacities in the state. Doubles agree to 1e-9 relative; the load, its
// case, flags and the whole-millimetre limits and windows exactly.

namespace {

using Row = GoldenTable::Row;

// One checked column; exact ones use EXPECT_EQ, the others GoldenTable::close.
struct Output
{
    const char *column;
    // The third argument is the minimum position the solver returned.
    std::function<double(const EngineState &, const PlacementWindows &, double)> value;
    bool exact;
};

// The routine index doubles as the deflection slot: 0 fixed, 1 simple, 2 cantilever. Every column
// is read through num, so each table must carry all of these inputs.
void loadLimitInputs(const Row &row, EngineState &s, int deflectionSlot)
{
    s.Ring.CalcMethod = quint8(row.num("calc_method"));
    s.Beam.IsSRC = quint8(row.num("IsSRC"));
    s.Beam.RCDepthHole = row.num("RCDepthHole");
    s.Section.D = row.num("D");
    s.Ring.d = row.num("d");
    s.Work.L0 = row.num("L0");
    // Any nonzero value counts as true.
    s.Work.BetweenJoints = row.num("between_joints") != 0;
    s.Work.InEndPart = row.num("in_end_part") != 0;
    s.Work.JointDistance = row.num("joint_dist");
    s.Position.LpForW = row.num("LpW");

    LoadQuantities &l = s.Load;
    l.WDirect = quint8(row.num("WDirect"));
    l.WDirectValue = row.num("WDirectValue");
    l.WLongTerm = quint8(row.num("WLongTerm"));
    l.StrengthRatio = row.num("k");
    l.WDeflection = quint8(row.num("WDeflection"));
    // The other slots are cleared so that only the routine's own slot carries a ratio.
    l.DeflectionRatios = {};
    l.DeflectionRatios[deflectionSlot] = row.num("delta");
    l.WFloorLoad = quint8(row.num("WFloorLoad"));
    l.FloorLoad = row.num("FloorLoad");
    l.LoadWidth = row.num("LoadWidth");
    l.WMpLimit = quint8(row.num("WMpLimit"));

    CapacityQuantities &c = s.Capacity;
    c.I = row.num("I");
    c.Male = row.num("Male");
    c.Qale = row.num("Qale");
    c.Malh = row.num("Malh");
    c.Malhf = row.num("Malhf");
    c.Qalh = row.num("Qalh");
    c.Mase = row.num("Mase");
    c.Qase = row.num("Qase");
    c.Mash = row.num("Mash");
    c.Mashf = row.num("Mashf");
    c.Qash = row.num("Qash");
    c.Mue = row.num("Mue");
    c.Que_Edge = row.num("Que_Edge");
    c.Muh = row.num("Muh");
    c.Muhf = row.num("Muhf");
    c.Quh = row.num("Quh");
    c.n = row.num("n");
}

// Captureless lambdas that turn a field into a double, so integer flags and counts compare with
// the doubles parsed from the CSV.
#define STATE(expr) [](const EngineState &s, const PlacementWindows &, double) { return double(s.expr); }
#define WIN(expr) [](const EngineState &, const PlacementWindows &w, double) { return double(w.expr); }

// These columns are checked for every routine after its own columns; the static vector is built
// once and shared by all rows.
const std::vector<Output> &commonOutputs()
{
    static const std::vector<Output> outputs = {
        {"WUse1", STATE(Load.WUse[1]), true},
        {"WUse2", STATE(Load.WUse[2]), true},
        {"WUse3", STATE(Load.WUse[3]), true},
        {"WUse4", STATE(Load.WUse[4]), true},
        {"WUse5", STATE(Load.WUse[5]), true},
        {"W", STATE(Load.W), true},
        {"WCase", STATE(Load.WCase), true},
        {"補正しないLh1", STATE(Limits.Lh1Uncorrected), false},
        {"EndDistance", STATE(Limits.EndDistance), true},
        {"Lh1", STATE(Limits.Lh1), false},
        {"MinPosition", [](const EngineState &, const PlacementWindows &, double m) { return m; },
         false},
        {"win1_flag", WIN(Flag[1]), true},
        {"win1_from", WIN(From[1]), true},
        {"win1_to", WIN(To[1]), true},
        {"win2_flag", WIN(Flag[2]), true},
        {"win2_from", WIN(From[2]), true},
        {"win2_to", WIN(To[2]), true},
    };
    return outputs;
}

// Columns marked exact hold whole-millimetre limits and must match to the bit; all the others use
// the relative tolerance.
const std::vector<Output> &fixedOutputs()
{
    static const std::vector<Output> outputs = {
        {"X1", STATE(Shears.X1), false},
        {"Qk'", STATE(Shears.QkDash), false},
        {"Qk''", STATE(Shears.QkDDash), false},
        {"Qk", STATE(Shears.Qk), false},
        {"Qm'", STATE(Shears.QmDash), false},
        {"Qm''", STATE(Shears.QmDDash), false},
        {"Qm", STATE(Shears.Qm), false},
        {"aC1", STATE(Limits.aC1), false},
        {"aC2", STATE(Limits.aC2), false},
        {"aC3", STATE(Limits.aC3), false},
        {"aLh4", STATE(Limits.aLh4), true},
        {"bC1", STATE(Limits.bC1), false},
        {"bC2", STATE(Limits.bC2), false},
        {"bC3", STATE(Limits.bC3), false},
        {"bLh4", STATE(Limits.bLh4), true},
        {"Lh2", STATE(Limits.Lh2), false},
        {"Lh2_1L", STATE(Limits.Lh2_1L), false},
        {"Lh2_2L", STATE(Limits.Lh2_2L), false},
        {"Lh2_3L", STATE(Limits.Lh2_3L), false},
        {"Lh2_1R", STATE(Limits.Lh2_1R), false},
        {"Lh2_2R", STATE(Limits.Lh2_2R), false},
        {"Lh2_3R", STATE(Limits.Lh2_3R), false},
        {"Lh2_3", STATE(Limits.Lh2_3), false},
        {"xL", STATE(Limits.xL), false},
        {"xR", STATE(Limits.xR), false},
        {"耐力左MtaL", STATE(Limits.MtaL), false},
        {"耐力左MtaR", STATE(Limits.MtaR), false},
        {"MduL", STATE(Limits.MduL), false},
        {"MduR", STATE(Limits.MduR), false},
        {"QduL", STATE(Limits.QduL), false},
        {"QduR", STATE(Limits.QduR), false},
        {"aS1", STATE(Limits.aS1), false},
        {"aS2", STATE(Limits.aS2), false},
        {"aS3", STATE(Limits.aS3), false},
        {"Lh3_L1m", STATE(Limits.Lh3_L1m), false},
        {"Lh3_L1p", STATE(Limits.Lh3_L1p), false},
        {"Lh3_r2m", STATE(Limits.Lh3_r2m), true},
        {"cS1", STATE(Limits.cS1), false},
        {"cS2", STATE(Limits.cS2), false},
        {"cS3", STATE(Limits.cS3), false},
        {"Lh3_L4m", STATE(Limits.Lh3_L4m), true},
        {"Lh5_l", STATE(Limits.Lh5_l), false},
        {"Lh5_r", STATE(Limits.Lh5_r), false},
        {"Lh6_l", STATE(Limits.Lh6_l), false},
        {"Lh6_r", STATE(Limits.Lh6_r), false},
        {"Lh11", STATE(Limits.Lh11), true},
    };
    return outputs;
}

// Raw window ends use the tolerance, unlike win1_from and the other common window columns, which
// must match exactly.
const std::vector<Output> &simpleOutputs()
{
    static const std::vector<Output> outputs = {
        {"Lh2_a", STATE(Limits.Lh2_a), false},
        {"Lh2_b", STATE(Limits.Lh2_b), false},
        {"win1_raw_from", WIN(RawFrom[1]), false},
        {"win1_raw_to", WIN(RawTo[1]), false},
        {"win2_raw_from", WIN(RawFrom[2]), false},
        {"win2_raw_to", WIN(RawTo[2]), false},
    };
    return outputs;
}

// The cantilever solver is checked only on Lh2 beyond the common columns.
const std::vector<Output> &cantileverOutputs()
{
    static const std::vector<Output> outputs = {
        {"Lh2", STATE(Limits.Lh2), false},
    };
    return outputs;
}

#undef STATE
#undef WIN

// Columns a routine's table may leave out: the simply supported beam and the
// cantilever have no Mp criterion, the cantilever no second window. Any other
// missing column fails, so a renamed column cannot turn a check off.
QStringList absentColumns(int routine)
{
    // The routine numbers follow runLimitTable. An empty list means every column in the output
    // tables must be present.
    switch (routine) {
    case 1:
        return {QStringLiteral("WUse5")};
    case 2:
        return {QStringLiteral("WUse5"), QStringLiteral("win2_flag"), QStringLiteral("win2_from"),
                QStringLiteral("win2_to")};
    default:
        return {};
    }
}

// A column that is present is parsed and compared. A missing one fails unless the routine allows
// it, so renaming a column cannot silently drop its check.
void compare(const Row &row, const std::vector<Output> &outputs, const EngineState &s,
             const PlacementWindows &windows, double minimum, int routine)
{
    const QStringList mayBeAbsent = absentColumns(routine);
    for (const Output &o : outputs) {
        const QString column = QString::fromUtf8(o.column);
        // Skipping here keeps an allowed missing column from reaching num, which would report a
        // failure.
        if (!row.has(column)) {
            EXPECT_TRUE(mayBeAbsent.contains(column)) << "column missing: " << o.column;
            continue;
        }
        const double expected = row.num(column);
        const double actual = o.value(s, windows, minimum);
        if (o.exact)
            EXPECT_EQ(actual, expected) << o.column;
        else
            EXPECT_TRUE(GoldenTable::close(actual, expected))
                << o.column << ": " << actual << " expected " << expected;
    }
}

// Each row gets a fresh engine, so no state carries over from one row to the next.
void runLimitTable(const char *file, int routine)
{
    const GoldenTable table(QString::fromLatin1(file));
    // An unreadable file yields no rows, so this assertion keeps a missing table from passing with
    // nothing checked.
    ASSERT_FALSE(table.rows().isEmpty()) << file;
    for (const Row &row : table.rows()) {
        SCOPED_TRACE(row.text(QStringLiteral("case")).toStdString());
        CheckEngine engine;
        EngineState &s = engine.state();
        loadLimitInputs(row, s, routine);
        PlacementWindows windows;
        // This is read before choosing the routine, so every limits table needs an Lh1Only column.
        const bool lh1Only = row.num("Lh1Only") != 0;
        double minimum = 0;
        if (routine == 0) {
            // Only the fixed-ends table needs the joint_check, ultimate_check and kind columns.
            minimum = engine.Solve_LhLimitFixed(lh1Only, quint8(row.num("joint_check")), windows,
                                                quint8(row.num("ultimate_check")),
                                                quint8(row.num("kind")));
            compare(row, fixedOutputs(), s, windows, minimum, routine);
        } else if (routine == 1) {
            minimum = engine.Solve_LhLimitSimple(lh1Only, windows);
            compare(row, simpleOutputs(), s, windows, minimum, routine);
        } else {
            minimum = engine.Solve_LhLimitCantilever(windows);
            compare(row, cantileverOutputs(), s, windows, minimum, routine);
        }
        compare(row, commonOutputs(), s, windows, minimum, routine);
        // None of these cases may open the third window.
        EXPECT_EQ(windows.Flag[3], 0);
    }
}

} // namespace

TEST(LhLimitGolden, FixedEnds)
{
    runLimitTable("limits_fixed.csv", 0);
}

TEST(LhLimitGolden, SimplySupported)
{
    runLimitTable("limits_simple.csv", 1);
}

TEST(LhLimitGolden, Cantilever)
{
    runLimitTable("limits_cantilever.csv", 2);
}

TEST(HoleForceGolden, EveryModeAndTheOnePinBeam)
{
    const GoldenTable table(QStringLiteral("hole_forces.csv"));
    ASSERT_FALSE(table.rows().isEmpty());
    // The order must match the actual array built below, since the loop pairs them by index.
    const char *outputs[] = {"Mdlh", "Qdlh", "Mdsh1", "Qdsh1", "Mdsh2", "Qdsh2",
                             "Mduh1", "Qduh1", "Mduh2", "Qduh2", "Mdl_Right"};
    for (const Row &row : table.rows()) {
        SCOPED_TRACE(row.text(QStringLiteral("case")).toStdString());
        CheckEngine engine;
        EngineState &s = engine.state();
        s.Work.L0 = row.num("L0");
        s.Position.Lh = row.num("Lh");
        s.Load.W = row.num("W");
        s.Shears.Qk = row.num("Qk");
        s.Shears.Qm = row.num("Qm");
        s.Shears.Qk1 = row.num("Qk1");
        s.Shears.Qk2 = row.num("Qk2");
        s.Shears.Qm1 = row.num("Qm1");
        s.Shears.Qm2 = row.num("Qm2");
        s.Capacity.Mue = row.num("Mue");
        // Nonzero leftovers make a routine that leaves these fields unwritten show up as a
        // mismatch.
        s.Forces.Mduh1 = s.Forces.Mdl_Right = 1234; // from a previous candidate
        const auto mode = quint8(row.num("mode"));
        const auto ultimate = quint8(row.num("ultimate"));
        // Any other routine value runs Calc_HoleForce.
        if (row.text(QStringLiteral("routine")) == QLatin1String("HoleForce_KataPin"))
            engine.Calc_HoleForce_KataPin(mode, ultimate);
        else
            engine.Calc_HoleForce(mode, ultimate);
        const HoleForceQuantities &f = s.Forces;
        const double actual[] = {f.Mdlh, f.Qdlh, f.Mdsh1, f.Qdsh1, f.Mdsh2, f.Qdsh2,
                                 f.Mduh1, f.Qduh1, f.Mduh2, f.Qduh2, f.Mdl_Right};
        // 11 is the length of both outputs and actual; each failure message names the column and
        // both values.
        for (int i = 0; i < 11; ++i)
            EXPECT_TRUE(GoldenTable::close(actual[i], row.num(outputs[i])))
                << outputs[i] << ": " << actual[i] << " expected " << row.num(outputs[i]);
    }
}
