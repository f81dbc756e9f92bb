/*
 * Checks the geometry validation of CheckEngine in two ways. Each row of the geometry.csv table is
 * loaded into a fresh engine's state and compared against the table: the returned code, five
 * eccentricity values, four flags and the P clearance. A hand-built valid opening is then varied
 * one quantity at a time to show which code wins when several steps object. Both fixtures change
 * the global edition and write back the value they saw at construction, so no test leaks its
 * edition into the next.
 */
#include "GoldenTable.h"

#include "engine/CheckEngine.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

// The geometry validation against the table the golden script worked out
// from the ordered steps alone (geometry.csv): the code, the eccentricity
// limits, the four flags and the P clearance of every case.

namespace {

using Row = GoldenTable::Row;

// Copies the input columns of one row into the engine state; fields this function does not set
// keep whatever the new engine holds.
void loadGeometryInputs(const Row &row, EngineState &s)
{
    // The edition is a global, not part of the engine state, so it reaches every later engine
    // until the fixture restores it.
    gintVelkorSelectMode = int(row.num("edition"));
    s.Beam.IsSRC = quint8(row.num("IsSRC"));
    s.Beam.RCDepthEnds = row.num("RC_ends");
    s.Beam.RCDepthHole = row.num("RC_hole");
    s.Beam.DepthCheck = quint8(row.num("depth_check"));
    s.Beam.WebWTRatioCheck = quint8(row.num("web_wt_check"));
    s.Beam.MaxRatio = row.num("MaxRatio");
    s.Beam.MaxDiameter = row.num("MaxDiameter");
    s.Beam.MinHoleCheck = row.num("MinHoleCheck") != 0;
    s.Beam.MinHoleRatio = row.num("MinHoleRatio");
    s.Beam.MinHoleDiameter = row.num("MinHoleDiameter");

    RingQuantities &g = s.Ring;
    g.Ring.TypeCode = quint8(row.num("type_code"));
    g.CalcMethod = quint8(row.num("calc_method"));
    g.TypeGroup = quint8(row.num("type_group"));
    g.d = row.num("d");
    g.d3 = row.num("d3");
    g.d6 = row.num("d6");
    g.w2 = row.num("w2");
    g.bs = row.num("bs");
    g.bsf = row.num("bsf");
    g.a = row.num("a");
    g.SP.D = row.num("sp_d");
    g.SP.S1 = row.num("sp_S1");
    g.SP.W1 = row.num("sp_w1");

    SectionQuantities &q = s.Section;
    q.B = row.num("B");
    q.D = row.num("D");
    q.tf = row.num("tf");
    q.tw = row.num("tw");
    q.h = row.num("h");
    q.r = row.num("r");
    q.bF = row.num("bF");
    q.Rank = quint8(row.num("rank"));
    q.WebRatio = row.num("WebRatio");
    // The three Ny columns are the centre, start and finish values, stored as Ny4, Ny5 and Ny6 in
    // that order.
    q.Ny4 = row.num("Ny_centre");
    q.Ny5 = row.num("Ny_start");
    q.Ny6 = row.num("Ny_finish");

    s.Work.Span = row.num("L");
    s.Work.L0 = row.num("L0");
    s.Work.HoleLevel = row.num("HoleLevel");
    s.Work.BetweenJoints = row.num("between_joints") != 0;
    s.Position.Lh_Real = row.num("Lh_Real");
    s.Position.Lp = row.num("Lp");
}

class GeometryGolden : public ::testing::Test
{
protected:
    void TearDown() override { gintVelkorSelectMode = m_savedEdition; }

private:
    // Initialised when the fixture is constructed, before the test body sets any edition, so
    // TearDown restores the value from before the test.
    int m_savedEdition = gintVelkorSelectMode;
};

} // namespace

TEST_F(GeometryGolden, CodeLimitsAndFlagsOfEveryCase)
{
    const GoldenTable table(QStringLiteral("geometry.csv"));
    ASSERT_FALSE(table.rows().isEmpty());
    for (const Row &row : table.rows()) {
        SCOPED_TRACE(row.text("case").toStdString() + ": " + row.text("note").toStdString());
        // A new engine for each row, so no state from the previous case carries over.
        CheckEngine engine;
        loadGeometryInputs(row, engine.state());
        // Flags start set so that the reset at the start is part of the check.
        bool pz = true, pzRank = true, ecc = true, wt = true;
        // Starting from -1, a clearance the check never writes is compared as -1.
        double clearance = -1;
        const std::uint8_t code = engine.Chk_SleeveGeometry(
            quint8(row.num("taper")), row.num("pz_considered") != 0,
            quint8(row.num("support_mode")), quint8(row.num("extra_option")),
            quint8(row.num("one_pin_side")), pz, pzRank, ecc, wt, clearance,
            quint8(row.num("AxialPL")), quint8(row.num("AxialVQ")), row.num("AxialForce"),
            int(row.num("db_format")), quint8(row.num("check_option")));

        // The code is compared exactly, the limits and the clearance within GoldenTable::close.
        EXPECT_EQ(code, row.num("code"));
        const EccentricityQuantities &e = engine.state().Eccentricity;
        EXPECT_TRUE(GoldenTable::close(e.e1, row.num("e1"))) << "e1 " << e.e1;
        EXPECT_TRUE(GoldenTable::close(e.e2, row.num("e2"))) << "e2 " << e.e2;
        EXPECT_TRUE(GoldenTable::close(e.e3, row.num("e3"))) << "e3 " << e.e3;
        EXPECT_TRUE(GoldenTable::close(e.eMax, row.num("eMax"))) << "eMax " << e.eMax;
        EXPECT_TRUE(GoldenTable::close(e.eHole, row.num("eHole"))) << "eHole " << e.eHole;
        EXPECT_EQ(pz, row.num("flag_pz") != 0);
        EXPECT_EQ(pzRank, row.num("flag_pz_rank") != 0);
        EXPECT_EQ(ecc, row.num("flag_ecc") != 0);
        EXPECT_EQ(wt, row.num("flag_wt") != 0);
        EXPECT_TRUE(GoldenTable::close(clearance, row.num("PClearance")))
            << "P clearance " << clearance;
    }
}

namespace {

// A valid opening: 200R (type 9) at mid-depth of a 400*200*8*13 girder of
// grade 490, edition 17, L = L0 = 6000, every switch off.
class GeometryCase : public ::testing::Test
{
protected:
    GeometryCase()
    {
        gintVelkorSelectMode = 17;
        EngineState &s = engine.state();
        s.Section.B = 200;
        s.Section.D = 400;
        s.Section.tf = 13;
        s.Section.tw = 8;
        // h is the clear web depth 400 - 2 * 13 = 374, and WebRatio is 374 / 8 = 46.75.
        s.Section.h = 374;
        s.Section.r = 13;
        s.Section.bF = 325;
        s.Section.Rank = 1;
        s.Section.WebRatio = 46.75;
        s.Ring.Ring.TypeCode = 9;
        s.Ring.CalcMethod = 2;
        s.Ring.TypeGroup = 1;
        s.Ring.d = 200;
        s.Ring.d3 = 285;
        s.Ring.bs = 35;
        s.Ring.a = 5.5;
        // With D 400, the limit 2D/3 is about 266.7, so the 200 ring passes and the 300 ring of
        // the web test does not.
        s.Beam.MaxRatio = 2.0 / 3;
        s.Beam.MaxDiameter = 700;
        s.Work.Span = 6000;
        s.Work.L0 = 6000;
        s.Work.HoleLevel = -200;
        s.Position.Lh_Real = 1500;
        s.Position.Lp = 800;
    }
    ~GeometryCase() override { gintVelkorSelectMode = m_savedEdition; }

    // Every switch is off and there is no axial force. The clearance is discarded, while the flags
    // are members so a test can read them after the call.
    std::uint8_t check(int dbFormat = 1)
    {
        double clearance = 0;
        return engine.Chk_SleeveGeometry(0, false, 0, 0, 0, pz, pzRank, ecc, wt, clearance, 0, 0,
                                         0, dbFormat, 0);
    }

    CheckEngine engine;
    bool pz = false, pzRank = false, ecc = false, wt = false;

private:
    int m_savedEdition = gintVelkorSelectMode;
};

} // namespace

TEST_F(GeometryCase, AValidOpeningGivesZero)
{
    EXPECT_EQ(check(), 0);
    EXPECT_FALSE(wt);
}

// Above 95 only a rank-4 web ends the validation; any other rank goes on, and
// a later step may replace the 14 while the flag stays for the result.
TEST_F(GeometryCase, WebRatioAbove95WithRank3GoesOn)
{
    // A ratio of 100 is above 95, and with rank 3 the step gives 14 but lets validation go on.
    engine.state().Section.WebRatio = 100;
    engine.state().Section.Rank = 3;
    EXPECT_EQ(check(), 14);
    EXPECT_TRUE(wt);

    // 300 exceeds 2 * 400 / 3, about 266.7, so a later step replaces 14 with 3 while wt stays set.
    engine.state().Ring.d = 300; // above 2D/3
    EXPECT_EQ(check(), 3);
    EXPECT_TRUE(wt);

    // With rank 4 the check ends at 14 before the diameter step, even with d still 300.
    engine.state().Section.Rank = 4;
    EXPECT_EQ(check(), 14);
}

// The stick-only and P models take webs up to 32 whatever the database
// format; the ring-plate models follow the format.
TEST_F(GeometryCase, WebThicknessLimitByGroupAndFormat)
{
    // For a = 5.5, 16.5 is 3a and 19.25 is 3.5a. Format 2 takes 16.5 but not 17, while format 1
    // takes 19.25. Group 4 passes 32 and gives code 4 at 33.
    const struct {
        quint8 group;
        double a, tw;
        int format;
        std::uint8_t code;
    } cases[] = {
        {4, 0, 32, 2, 0}, {4, 0, 33, 2, 4}, {2, 0, 30, 2, 0},
        {1, 5.5, 16.5, 2, 0}, {1, 5.5, 17, 2, 4}, {1, 5.5, 19.25, 1, 0},
    };
    // One engine serves every case: only the fields set in this loop change, and the rest stay as
    // the constructor left them, d 200 and rank 1 included.
    for (const auto &c : cases) {
        EngineState &s = engine.state();
        s.Ring.TypeGroup = c.group;
        s.Ring.a = c.a;
        s.Section.tw = c.tw;
        // Keep the eccentricity limits clear of the ring's group.
        s.Ring.SP = SPRecord{};
        s.Ring.d6 = 200;
        s.Ring.w2 = 0;
        EXPECT_EQ(check(c.format), c.code)
            << "group " << int(c.group) << " tw " << c.tw << " format " << c.format;
    }
}
