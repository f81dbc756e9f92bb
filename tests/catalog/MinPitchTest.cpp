#include "CatalogTestSupport.h"

#include "catalog/MinPitch.h"
#include "support/Rings.h"

namespace {

RingRecord ring(const QString &mark, quint8 code, double d)
{
    return testsupport::PlainRing(mark, code, d);
}

class MinPitchTest : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        RingRecord a = ring("200R", 9, 200);
        a.D3 = 280;
        RingRecord b = ring("200B", 10, 200);
        b.D3 = 280;
        RingRecord near = ring("NEAR", 13, 200);
        near.D3 = 280.01; // clear distance 19.995 at the 300 pitch
        RingRecord small = ring("150A", 5, 150);
        small.D3 = 200;
        RingRecord large = ring("250A", 5, 250);
        large.D3 = 330;
        RingRecord p1 = ring("P200", 14, 200);
        p1.PD6 = 260;
        p1.PW2 = 10;
        p1.D3 = 999;
        RingRecord p2 = ring("X200", 15, 200);
        p2.PD6 = 280;
        p2.PW2 = 7;
        RingRecord s = ring("200S", 8, 200);
        s.D3 = 999;
        s.SP.B1 = 340;
        const QVector<RingRecord> rows{RingRecord(), a, b, near, small, large, p1, p2, s};
        gclsVelkor.Set_RingTable(int(rows.size()) - 1, rows);
    }
};

struct PitchCase
{
    const char *mark1;
    const char *mark2;
    int structure;
    int edition;
    const char *expected;
};

TEST_F(MinPitchTest, LargerOfFactorPitchAndClearDistancePitch)
{
    const catalog::PitchFactors factors{1.5, 3.0};
    const PitchCase cases[] = {
        // k·dm = 300, c = 20: edition 16 wants 50 (140 + 50 + 140), edition 17 wants 20.
        {"200R", "200B", 1, 16, "330"},
        {"200R", "200B", 1, 17, "300"},
        // A shortfall of 0.005 is below 0.01 and ignored.
        {"200R", "NEAR", 1, 17, "300"},
        // SRC uses its own factor: 3.0 × 200 = 600; any other structure counts as S.
        {"200R", "200B", 2, 16, "600"},
        {"200R", "200B", 0, 16, "330"},
        {"200R", "200B", 3, 16, "330"},
        // dm = 200 from 150 and 250: 300 - 100 - 165 = 35 < 50 -> 100 + 50 + 165.
        {"150A", "250A", 1, 16, "315"},
        {"150A", "250A", 1, 17, "300"},
        // P models: cmin = 2 w + 30 on both editions, w of the first P ring;
        // outer sizes d6 (P) and d3: 300 - 130 - 140 = 30 < 50 -> 130 + 50 + 140.
        {"P200", "200R", 1, 17, "320"},
        {"200R", "P200", 1, 16, "320"},
        // both P: w of the first (10 -> 50, or 7 -> 44): 130 + 50 + 140, 140 + 44 + 130.
        {"P200", "X200", 1, 17, "320"},
        {"X200", "P200", 1, 17, "314"},
        // The generated S counts with its SP part's B1: 300 - 170 - 140 = -10 -> 170 + 20 + 140.
        {"200S", "200R", 1, 17, "330"},
        // Unknown marks give no text.
        {"200R", "999Z", 1, 16, ""},
        {"", "200R", 1, 16, ""},
    };
    for (const PitchCase &c : cases) {
        SCOPED_TRACE(std::string(c.mark1) + " / " + c.mark2 + " structure " + std::to_string(c.structure)
                     + " edition " + std::to_string(c.edition));
        gintVelkorSelectMode = c.edition;
        EXPECT_EQ(catalog::minPitchText(c.mark1, c.mark2, c.structure, factors), QString::fromLatin1(c.expected));
    }
}

TEST_F(MinPitchTest, TheResultIsRoundedToThreeDecimals)
{
    gintVelkorSelectMode = 17;
    // k × dm = 320.0005: half away from zero gives 320.001.
    EXPECT_EQ(catalog::minPitchText("200R", "200B", 1, {1.6000025, 0}), "320.001");
}

} // namespace
