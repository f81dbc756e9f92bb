/*
 * Checks CheckEngine::Calc_Capacity against a golden table and checks rules that must hold between
 * two runs. loadCapacityInputs copies one table row into an EngineState, including the global
 * edition, and capacityOutputs pairs each golden column with the state field it is compared to.
 * The fixture restores the global edition after each test because loading a row changes it. The
 * last tests cover single helpers (Round_Load, Max_Of8, Calc_SectionMp, Calc_GrossI) with
 * hand-worked numbers.
 */
#include "GoldenTable.h"

#include "engine/CheckEngine.h"
#include "engine/CheckedMath.h"
#include "engine/EngineArithmetic.h"
#include "engine/SectionFormulas.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// Capacities of the beam end and of the reinforced opening. The golden table
// (capacity.csv, worked out from the formulas alone by a separate script)
// gives every output for both methods, every reinforcement kind, editions 16
// and 17, steel and SRC; the other tests take its openings as fixtures and
// check the rules that hold between runs.

namespace {

using Row = GoldenTable::Row;

// A factor of 0 in the input must reach the capacities as 0, so that their
// own "0 counts as 1" rule is what the row checks.
double factorAsPrepared(const Row &row, const char *input, const char *inForce)
{
    // For example, UltimateFactor 0 with ke 1.2 gives 0, while UltimateFactor 1 gives 1.2.
    return row.num(input) == 0 ? 0.0 : row.num(inForce);
}

// Sets the global gintVelkorSelectMode as well as the state, so callers must restore it. Inputs
// are taken by the table's column names, which differ from some field names.
void loadCapacityInputs(const Row &row, EngineState &s)
{
    gintVelkorSelectMode = int(row.num("edition"));
    s.Beam.IsSRC = quint8(row.num("IsSRC"));

    s.Ring.Ring.TypeCode = quint8(row.num("type_code"));
    s.Ring.CalcMethod = quint8(row.num("calc_method"));
    s.Ring.TypeGroup = quint8(row.num("type_group"));

    SectionQuantities &q = s.Section;
    q.D = row.num("D");
    q.B = row.num("B");
    q.tw = row.num("tw");
    q.tf = row.num("tf");
    q.r = row.num("r");
    q.h = row.num("h");
    q.bF = row.num("bF");
    q.Fw = row.num("Fw");
    q.Fmin1 = row.num("Fh");
    q.tfDash = row.num("tf'");
    q.hDash = row.num("h'");
    q.bF2 = row.num("bF2");
    q.Fw2 = row.num("Fw2");
    q.Fmax2 = row.num("Femax");

    SectionRecord &e = s.Work.EndCapacitySection;
    e.H = row.num("De");
    e.B = row.num("Be");
    e.Tw = row.num("twe");
    e.Tf = row.num("tfe");
    s.Work.L0 = row.num("L0");

    RingQuantities &g = s.Ring;
    g.d = row.num("d");
    g.bs = row.num("bs");
    g.d1 = row.num("d1");
    g.d2 = row.num("d2");
    g.tR = row.num("tR");
    g.Ap = row.num("Ap");
    g.ds = row.num("ds");
    g.Pr = row.num("Pr");
    g.tRP = row.num("tRP");
    g.SP.Sb = row.num("tsp");
    g.SP.Tb = row.num("wsp");
    // R is derived, not read, so h must be nonzero; d 150 with h 300 gives R 0.5.
    g.R = g.d / q.h;

    s.Load.UltimateFactor = factorAsPrepared(row, "UltimateFactor", "ke");
    s.Load.ShearFactor = factorAsPrepared(row, "ShearFactor", "ks");
    s.Load.CheckRatio = factorAsPrepared(row, "CheckRatio", "ku");
}

using Getter = std::function<double(const EngineState &)>;

// Built once, on first call. Each name is both the golden column header and the failure label.
// tRP' is read from the ring quantities; all others come from the capacity or coefficient blocks.
const std::vector<std::pair<const char *, Getter>> &capacityOutputs()
{
    static const std::vector<std::pair<const char *, Getter>> outputs = {
        {"Mue", [](const EngineState &s) { return s.Capacity.Mue; }},
        {"Que", [](const EngineState &s) { return s.Capacity.Que; }},
        {"Que_Edge", [](const EngineState &s) { return s.Capacity.Que_Edge; }},
        {"uQd", [](const EngineState &s) { return s.Capacity.uQd; }},
        {"Quh", [](const EngineState &s) { return s.Capacity.Quh; }},
        {"Muef(Mpf)", [](const EngineState &s) { return s.Capacity.Muef; }},
        {"d'", [](const EngineState &s) { return s.Capacity.dDash; }},
        {"Msp", [](const EngineState &s) { return s.Capacity.Msp; }},
        {"Muh", [](const EngineState &s) { return s.Capacity.Muh; }},
        {"Muhf", [](const EngineState &s) { return s.Capacity.Muhf; }},
        {"Mpw", [](const EngineState &s) { return s.Capacity.Mpw; }},
        {"Mps", [](const EngineState &s) { return s.Capacity.Mps; }},
        {"Mpwp'", [](const EngineState &s) { return s.Capacity.MpwpDash; }},
        {"Mpsp", [](const EngineState &s) { return s.Capacity.Mpsp; }},
        {"tRP'", [](const EngineState &s) { return s.Ring.tRPDash; }},
        {"Ze", [](const EngineState &s) { return s.Capacity.Ze; }},
        {"Mase", [](const EngineState &s) { return s.Capacity.Mase; }},
        {"Qase", [](const EngineState &s) { return s.Capacity.Qase; }},
        {"sQd", [](const EngineState &s) { return s.Capacity.sQd; }},
        {"Z", [](const EngineState &s) { return s.Capacity.Z; }},
        {"Mash", [](const EngineState &s) { return s.Capacity.Mash; }},
        {"Zf", [](const EngineState &s) { return s.Capacity.Zf; }},
        {"Mashf", [](const EngineState &s) { return s.Capacity.Mashf; }},
        {"Qash", [](const EngineState &s) { return s.Capacity.Qash; }},
        {"Male", [](const EngineState &s) { return s.Capacity.Male; }},
        {"Qale", [](const EngineState &s) { return s.Capacity.Qale; }},
        {"Malh", [](const EngineState &s) { return s.Capacity.Malh; }},
        {"Malhf", [](const EngineState &s) { return s.Capacity.Malhf; }},
        {"Qalh", [](const EngineState &s) { return s.Capacity.Qalh; }},
        {"n", [](const EngineState &s) { return s.Capacity.n; }},
        {"α1", [](const EngineState &s) { return s.Coefficients.alpha1; }},
        {"β1", [](const EngineState &s) { return s.Coefficients.beta1; }},
        {"α1'", [](const EngineState &s) { return s.Coefficients.alpha1Dash; }},
        {"β1'", [](const EngineState &s) { return s.Coefficients.beta1Dash; }},
        {"α1''", [](const EngineState &s) { return s.Coefficients.alpha1DDash; }},
        {"β1''", [](const EngineState &s) { return s.Coefficients.beta1DDash; }},
        {"α2", [](const EngineState &s) { return s.Coefficients.alpha2; }},
        {"β2", [](const EngineState &s) { return s.Coefficients.beta2; }},
        {"α2'", [](const EngineState &s) { return s.Coefficients.alpha2Dash; }},
        {"β2'", [](const EngineState &s) { return s.Coefficients.beta2Dash; }},
        {"α2''", [](const EngineState &s) { return s.Coefficients.alpha2DDash; }},
        {"β2''", [](const EngineState &s) { return s.Coefficients.beta2DDash; }},
    };
    return outputs;
}

class CapacityGolden : public ::testing::Test
{
protected:
    // m_savedEdition is taken when the fixture is constructed, before any row changes the edition.
    void TearDown() override { gintVelkorSelectMode = m_savedEdition; }

    // An engine loaded with the inputs of one golden case.
    CheckEngine engineFor(const char *caseName)
    {
        CheckEngine engine;
        for (const Row &row : m_table.rows()) {
            if (row.text("case") == QLatin1String(caseName)) {
                loadCapacityInputs(row, engine.state());
                return engine;
            }
        }
        ADD_FAILURE() << "no golden case " << caseName;
        return engine;
    }

    GoldenTable m_table{QStringLiteral("capacity.csv")};

private:
    int m_savedEdition = gintVelkorSelectMode;
};

// One golden case of each method and reinforcement kind.
const char *const kOneCasePerKind[] = {"m1_J_steel_17", "k1_R_steel_17", "k2_S_steel_17",
                                       "k3_RS_steel_17", "k4_P_steel_17"};

} // namespace

TEST_F(CapacityGolden, EveryOutputOfEveryCase)
{
    // ASSERT checks every output column first, so a missing column stops the test before any
    // partial comparison.
    ASSERT_FALSE(m_table.rows().isEmpty());
    for (const auto &[column, get] : capacityOutputs())
        ASSERT_TRUE(m_table.header().contains(QString::fromUtf8(column))) << column;

    for (const Row &row : m_table.rows()) {
        SCOPED_TRACE(row.text("case").toStdString());
        CheckEngine engine;
        loadCapacityInputs(row, engine.state());
        // Each row supplies its own flag, and outputs are compared within GoldenTable::close's
        // tolerance rather than exactly.
        engine.Calc_Capacity(quint8(row.num("flag")));
        for (const auto &[column, get] : capacityOutputs()) {
            const double expected = row.num(QString::fromUtf8(column));
            const double actual = get(engine.state());
            EXPECT_TRUE(GoldenTable::close(actual, expected))
                << column << ": " << actual << " expected " << expected;
        }
    }
}

// The end capacities must be exactly equal. The opening capacities shrink by 0.9 only for method
// 2: a Quh of 100 becomes 90 there and stays 100 under method 1.
TEST_F(CapacityGolden, CheckRatioScalesTheMethod2CapacitiesOnly)
{
    for (const char *name : kOneCasePerKind) {
        SCOPED_TRACE(name);
        CheckEngine plain = engineFor(name);
        plain.state().Load.CheckRatio = 1;
        plain.Calc_Capacity(1);
        CheckEngine scaled = engineFor(name);
        scaled.state().Load.CheckRatio = 0.9;
        scaled.Calc_Capacity(1);

        const CapacityQuantities &p = plain.state().Capacity;
        const CapacityQuantities &c = scaled.state().Capacity;
        EXPECT_EQ(c.Mue, p.Mue);
        EXPECT_EQ(c.Que, p.Que);
        EXPECT_EQ(c.Mase, p.Mase);
        EXPECT_EQ(c.Qase, p.Qase);
        const bool method2 = plain.state().Ring.CalcMethod == 2;
        const double k = method2 ? 0.9 : 1.0;
        for (auto [got, base] : {std::pair{c.Quh, p.Quh}, {c.Muh, p.Muh}, {c.Muhf, p.Muhf},
                                 {c.Mash, p.Mash}, {c.Mashf, p.Mashf}, {c.Qash, p.Qash}})
            EXPECT_TRUE(GoldenTable::close(got, k * base)) << got << " vs " << k << " x " << base;
    }
}

// Needs CapacityQuantities to compare as a whole, so every capacity field must match between the
// all-ones and all-zeros runs.
TEST_F(CapacityGolden, FactorsLeftAtZeroCountAsOne)
{
    for (const char *name : kOneCasePerKind) {
        SCOPED_TRACE(name);
        CheckEngine ones = engineFor(name);
        ones.state().Load.UltimateFactor = 1;
        ones.state().Load.ShearFactor = 1;
        ones.state().Load.CheckRatio = 1;
        ones.Calc_Capacity(1);
        CheckEngine zeros = engineFor(name);
        zeros.state().Load.UltimateFactor = 0;
        zeros.state().Load.ShearFactor = 0;
        zeros.state().Load.CheckRatio = 0;
        zeros.Calc_Capacity(1);
        EXPECT_EQ(zeros.state().Capacity, ones.state().Capacity);
    }
}

// Reusing one engine: flag 1 gives uQd above 0, and a later call with flag 2 must set it back to
// 0.
TEST_F(CapacityGolden, FlagTwoClearsTheUQdOfAnEarlierCall)
{
    CheckEngine engine = engineFor("k1_R_steel_17");
    engine.Calc_Capacity(1);
    ASSERT_GT(engine.state().Capacity.uQd, 0);
    engine.Calc_Capacity(2);
    EXPECT_EQ(engine.state().Capacity.uQd, 0);
}

// The candidates of one opening run on one engine, and the reset between
// them clears the capacities but not the ring quantities: a stale tRP' of an
// earlier candidate must not reach the next one.
TEST_F(CapacityGolden, NoTRPDashOfAnEarlierCandidateTakesPart)
{
    for (const char *name : kOneCasePerKind) {
        SCOPED_TRACE(name);
        CheckEngine fresh = engineFor(name);
        fresh.Calc_Capacity(1);
        CheckEngine reused = engineFor(name);
        // Setting tRP' to 99 before the run must change nothing, so Calc_Capacity has to compute
        // tRP' rather than read the stale value.
        reused.state().Ring.tRPDash = 99;
        reused.Calc_Capacity(1);
        EXPECT_EQ(reused.state().Capacity, fresh.state().Capacity);
        EXPECT_EQ(reused.state().Coefficients, fresh.state().Coefficients);
    }
}

// Each block breaks one divisor: L0 0 under flag 1, D 0 under flag 2, and Muh 0. Each must raise
// EngineFault.
TEST_F(CapacityGolden, ZeroDivisorsRaiseTheEngineFault)
{
    {
        CheckEngine engine = engineFor("k1_R_steel_17");
        engine.state().Work.L0 = 0;
        EXPECT_THROW(engine.Calc_Capacity(1), engine::EngineFault);
    }
    {
        CheckEngine engine = engineFor("k4_P_steel_17");
        engine.state().Section.D = 0;
        EXPECT_THROW(engine.Calc_Capacity(2), engine::EngineFault);
    }
    {
        // Method 1 divides the allowable moment by Muh, here 0: no flange
        // (tf' 0), no ring plate (Pr 0) and an opening over the whole web.
        CheckEngine engine = engineFor("m1_J_steel_17");
        EngineState &s = engine.state();
        s.Section.tfDash = 0;
        s.Ring.Pr = 0;
        // R is set along with d, matching the d/h that loadCapacityInputs derives.
        s.Ring.d = s.Section.h;
        s.Ring.R = 1;
        EXPECT_THROW(engine.Calc_Capacity(2), engine::EngineFault);
    }
}

TEST(CapacityHelpers, RoundLoadKeepsLoadsWhoseHundredthsEndInZero)
{
    // 12.34 has hundredths digit 4 and rounds to 12.3; 12.304 has hundredths digit 0 and is kept.
    // Rounding is half away from zero at one decimal, as -12.34 to -12.3 and 7.96 to 8.0 show.
    const struct {
        double x, expected;
    } cases[] = {
        {12.34, 12.3},   {12.304, 12.304}, {12.5, 12.5}, {12.0, 12.0},
        {12.36, 12.4},   {-12.34, -12.3},  {0.07, 0.1},  {7.96, 8.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(modVelkorCalc::Round_Load(c.x), c.expected) << c.x;
}

TEST(CapacityHelpers, MaxOf8KeepsTheFirstOfEqualValues)
{
    using modVelkorCalc::Max_Of8;
    EXPECT_EQ(Max_Of8(1, 2, 3, 4, 5, 6, 7, 8), 8);
    EXPECT_EQ(Max_Of8(8, 7, 6, 5, 4, 3, 2, 1), 8);
    EXPECT_EQ(Max_Of8(-3, -1, -2, -5, -4, -9, -7, -8), -1);
    // -0 and 0 are equal: whichever comes first is returned.
    EXPECT_TRUE(std::signbit(Max_Of8(-0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0)));
    EXPECT_FALSE(std::signbit(Max_Of8(0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0)));
}

TEST(CapacityHelpers, SectionMpByEdition)
{
    // Not a fixture test, so the edition is saved and restored by hand.
    const int saved = gintVelkorSelectMode;
    SectionRecord section;
    section.H = 400;
    section.B = 200;
    section.Tw = 8;
    section.Tf = 13;
    // Flange 490 (F 325): 200*13*387*325 = 327015000; web 8*374²/4 = 279752 mm³.
    const struct {
        int edition;
        int webCode;
        double factor;
        double expected;
    } cases[] = {
        {17, 2, 0, 327015000.0 + 279752.0 * 325},
        {17, 2, 1.1, 1.1 * (327015000.0 + 279752.0 * 325)},
        {17, 1, 1, 327015000.0 + 279752.0 * 235}, // web 400: F 235
        {16, 1, 1, 327015000.0 + 279752.0 * 325}, // edition 16 takes the flange F
    };
    for (const auto &c : cases) {
        gintVelkorSelectMode = c.edition;
        section.FlangeCode = 2;
        section.WebCode = c.webCode;
        EXPECT_DOUBLE_EQ(modVelkorCalc::Calc_SectionMp(section, c.factor), c.expected)
            << "edition " << c.edition << " web " << c.webCode << " factor " << c.factor;
    }
    gintVelkorSelectMode = saved;
}

TEST(CapacityHelpers, GrossInertiaOfTheDeflectionSection)
{
    CheckEngine engine;
    // Calc_GrossI reads EndCapacitySectionCopy2. In the expected value, 192 is B minus Tw and 374
    // is H minus twice Tf.
    SectionRecord &s = engine.state().Work.EndCapacitySectionCopy2;
    s.H = 400;
    s.B = 200;
    s.Tw = 8;
    s.Tf = 13;
    // (200*400³ - 192*374³) / 12 = (12800000000 - 10044215808) / 12
    EXPECT_DOUBLE_EQ(engine.Calc_GrossI(), 2755784192.0 / 12);
}
