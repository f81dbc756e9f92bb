/*
 * Tests the sleeve pitch checks and the result-printing helpers. The Pitch fixture resets the
 * globals and loads a three-row ring table into the global catalog, so Chk_SleevePitch and
 * Calc_PairPitch can look marks up. TearDown clears the rings and globals again, so the global
 * edition switch gintVelkorSelectMode set in one test does not leak into the next. An NG record
 * holds the index of the second opening of the failing pair, a code (7 centre distance, 8 clear
 * distance) and the governing term as text.
 */
#include "core/Text.h"
#include "engine/PitchChecks.h"
#include "engine/ResultPrint.h"

#include "catalog/CatalogGlobals.h"
#include "state/Globals.h"

#include "support/Rings.h"

#include <gtest/gtest.h>

using namespace modVelkorCalc;

namespace {

using core::q;

// 200R (d3 285), 250R (d3 348) and P200 (d6 292, w2 8).
class Pitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetGlobals();
        // Row 0 stays default; rows 1 to 3 are the marks looked up below.
        QVector<RingRecord> rows(4);
        rows[1].Mark = q("200R");
        rows[1].TypeCode = 9;
        rows[1].D = 200;
        rows[1].D3 = 285;
        rows[2].Mark = q("250R");
        rows[2].TypeCode = 9;
        rows[2].D = 250;
        rows[2].D3 = 348;
        rows[3].Mark = q("P200");
        rows[3].TypeCode = 14;
        rows[3].D = 200;
        rows[3].PD6 = 292;
        rows[3].PW2 = 8;
        gclsVelkor.Set_RingTable(3, rows);
    }
    void TearDown() override
    {
        testsupport::ClearRings();
        state::ResetGlobals();
    }

    QVector<PitchNGRecord> check(QVector<double> positions, QVector<QString> marks, PitchSettings s = {},
                                 quint8 axialPL = 0, quint8 src = 0)
    {
        QVector<PitchNGRecord> ng;
        // 600 is the beam depth used by the depth term, as in 0.8 x 600.
        Chk_SleevePitch(axialPL, 600, positions, marks, src, s, ng);
        return ng;
    }
};

} // namespace

TEST_F(Pitch, CentreDistanceByTheGoverningTerm)
{
    const QVector<QString> two{q("200R"), q("200R")};
    PitchSettings s;
    s.kd = 2;
    // 2 x 200 = 400 required.
    EXPECT_EQ(check({1000, 1399}, two, s), (QVector<PitchNGRecord>{{1, 7, q("2d")}}));
    EXPECT_TRUE(check({1000, 1400}, two, s).isEmpty());
    // The axial option takes 1.5 whatever kd is.
    EXPECT_EQ(check({1000, 1299}, two, s, 1), (QVector<PitchNGRecord>{{1, 7, q("1.5d")}}));
    // The depth term (0.8 x 600 = 480) and a fixed least distance.
    s.kD = 0.8;
    EXPECT_EQ(check({1000, 1470}, two, s), (QVector<PitchNGRecord>{{1, 7, q("0.8D")}}));
    s.kD = 0;
    s.Pmin = 500;
    // The fixed least distance 500 governs over the 450 gap.
    EXPECT_EQ(check({1000, 1450}, two, s), (QVector<PitchNGRecord>{{1, 7, q("500")}}));
    // An SRC beam takes its own factor.
    PitchSettings src;
    src.kSRC = 3;
    // 3 x 200 = 600 exceeds 550.
    EXPECT_EQ(check({1000, 1550}, two, src, 0, 1), (QVector<PitchNGRecord>{{1, 7, q("3d")}}));
    // One opening, an unknown mark: no record.
    EXPECT_TRUE(check({1000}, {q("200R")}).isEmpty());
    // Even 1 mm apart, a mark absent from the table yields no record.
    EXPECT_TRUE(check({1000, 1001}, {q("200R"), q("999X")}).isEmpty());
}

TEST_F(Pitch, ClearDistanceByEditionAndPlate)
{
    const QVector<QString> two{q("200R"), q("200R")};
    PitchSettings s;
    s.kd = 1;
    // Centre 315: clear 315 - 285 = 30: NG under 16 (50), OK under 17 (20).
    gintVelkorSelectMode = 16;
    // Clear distance 30 is below the 50 of mode 16 but above the 20 of mode 17.
    EXPECT_EQ(check({1000, 1315}, two, s), (QVector<PitchNGRecord>{{1, 8, QString()}}));
    gintVelkorSelectMode = 17;
    EXPECT_TRUE(check({1000, 1315}, two, s).isEmpty());
    // P' is not rounded and compared within 0.01: 49.995 against 50 passes,
    // 49.985 fails.
    gintVelkorSelectMode = 16;
    QVector<RingRecord> rows;
    gclsVelkor.Get_RingTable(rows);
    rows[1].D3 = 285.01;
    rows[2].Mark = q("200R2");
    rows[2].D = 200;
    rows[2].D3 = 285;
    gclsVelkor.Set_RingTable(3, rows);
    // Clear distance 1335 - 1000 - (285.01 + 285) / 2 = 49.995, within 0.01 of 50.
    EXPECT_TRUE(check({1000, 1335}, {q("200R"), q("200R2")}, s).isEmpty());        // 49.995
    rows[1].D3 = 285.03;
    gclsVelkor.Set_RingTable(3, rows);
    // With 285.03 the clear distance is 49.985, more than 0.01 short, so one record.
    EXPECT_EQ(check({1000, 1335}, {q("200R"), q("200R2")}, s).size(), 1);          // 49.985
    // Two P plates: 2 x 8 + 30 = 46 whatever the edition.
    EXPECT_EQ(check({1000, 1337}, {q("P200"), q("P200")}, s), (QVector<PitchNGRecord>{{1, 8, QString()}}));
    EXPECT_TRUE(check({1000, 1338}, {q("P200"), q("P200")}, s).isEmpty());
}

TEST_F(Pitch, PairPitchIsTheLargestTerm)
{
    gintVelkorSelectMode = 17;
    PitchSettings s;
    s.kd = 1.5;
    const QVector<QString> marks{q("200R"), q("250R")};
    // 1.5 x 225 = 337.5 against (285 + 348) / 2 + 20 = 336.5.
    EXPECT_DOUBLE_EQ(Calc_PairPitch(0, 600, 1, 2, marks, 0, s), 337.5);
    s.Pmin = 400;
    // The least distance 400 exceeds both other terms.
    EXPECT_DOUBLE_EQ(Calc_PairPitch(0, 600, 1, 2, marks, 0, s), 400);
    // An index of 0 gives a pitch of 0.
    EXPECT_EQ(Calc_PairPitch(0, 600, 0, 1, marks, 0, s), 0);
}

TEST(ResultPrint, RatiosCurveAndNotes)
{
    const double ratios[][2] = {{0.989, 0.989}, {0.99, 0.99}, {0.999, 0.99}, {1.0, 1.01},
                                {1.009, 1.01},  {1.01, 1.01}, {1.2, 1.2}};
    // Ratios below 0.99 or from 1.01 on are kept. From 0.99 up to 1 they print as 0.99, and from 1
    // up to 1.01 they print as 1.01.
    for (const auto &r : ratios)
        EXPECT_EQ(Adjust_Ratio(r[0]), r[1]) << r[0];

    RingCheckResult r;
    r.Muh = 300;
    r.Muhf = 200;
    r.Quh = 400;
    r.n = 2;
    QVector<double> m, s;
    // The third argument is the number of segments; points run from (Muh, 0) to (Muhf, Quh).
    Make_MQCurve(r, 1, m, s);
    EXPECT_EQ(m, (QVector<double>{300, 200}));
    EXPECT_EQ(s, (QVector<double>{0, 400}));
    Make_MQCurve(r, 2, m, s);
    // Middle point at shear 200: 200 + 100 x √(1 - (200/400)²).
    EXPECT_DOUBLE_EQ(m[1], 200 + 100 * std::sqrt(0.75));
    r.n = 0; // a straight-line method
    Make_MQCurve(r, 3, m, s);
    // n 0 gives all-zero points, four of them for three segments.
    EXPECT_EQ(m, QVector<double>(4, 0.0));

    RingCheckResult printed;
    printed.RatioMs[1] = 0.995;
    printed.RatioMs[2] = 1.004;
    printed.RatioMl = 0.995;
    printed.Mdl = 12.34;
    printed.n = 1.23456;
    Round_ResultForPrint(printed);
    // RatioMs follows the ratio rule above, while RatioMl rounds plainly to 1.0. Mdl keeps one
    // decimal and n three.
    EXPECT_EQ(printed.RatioMs[1], 0.99);
    EXPECT_EQ(printed.RatioMs[2], 1.01);
    EXPECT_EQ(printed.RatioMl, 1.0);
    EXPECT_EQ(printed.Mdl, 12.3);
    EXPECT_EQ(printed.n, 1.235);
    RingCheckResult twice = printed;
    Round_ResultForPrint(twice);
    // A second rounding changes nothing, so printing an already rounded result is stable.
    EXPECT_EQ(twice, printed);

    EXPECT_EQ(Make_NoteText(3, {1, 2, 5}, q("注")), q("注※1,2,5"));
    // A first argument of 0 gives an empty note.
    EXPECT_EQ(Make_NoteText(0, {1}, q("注")), QString());
}
