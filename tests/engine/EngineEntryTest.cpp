#include "core/Text.h"
#include "engine/CheckEngine.h"
#include "engine/MoveProposal.h"
#include "engine/RingSelection.h"
#include "engine/SleeveCalcInput.h"

#include "catalog/CatalogGlobals.h"
#include "state/Globals.h"
#include "support/EngineState.h"

#include <gtest/gtest.h>

// The engine answering a whole opening: the candidates of a diameter, the
// choice of the ring, the placement review, the remedies and the re-runs.

using namespace modVelkorCalc;

namespace {

using core::q;

SleeveCandidate candidate(quint8 type, quint8 code, double minPosition = 0, double distance = 0)
{
    SleeveCandidate c;
    c.Type = type;
    c.Code = code;
    c.MinPosition = minPosition;
    c.Distance = distance;
    return c;
}

using testsupport::Ring;

// R and B rings of the sample catalogue at 100, 150, 200 and 250 mm, and an
// A ring (type 5) and a J ring (type 1) at 200.
void loadCatalogue()
{
    QVector<RingRecord> rows(1);
    rows << Ring("100R", 9, 100, 21, 21, 4.5, 146, 138, 155) << Ring("150R", 9, 150, 28, 28, 5, 210, 202, 220)
         << Ring("200R", 9, 200, 35, 35, 5.5, 274, 266, 285) << Ring("200B", 10, 200, 41, 42, 8, 288, 280, 304)
         << Ring("200A", 5, 200, 42, 34, 5.5, 272, 264, 283) << Ring("200J", 1, 200, 28, 0, 0, 216, 272, 284)
         << Ring("250R", 9, 250, 41, 41, 6, 336, 328, 348);
    rows[6].T = 9; // the J ring's plate thickness
    gclsVelkor.Set_RingTable(int(rows.size()) - 1, rows);
}

SectionRecord section600()
{
    SectionRecord s;
    s.IsSet = 1;
    s.H = 600;
    s.B = 200;
    s.Tw = 11;
    s.Tf = 17;
    s.R = 13;
    s.FlangeCode = 1;
    s.WebCode = 1;
    return s;
}

// The test opening of the diagnostics bench: 600*200*11*17 of grade 400,
// span 10000, d 100 at 1000, level -300; every product of the generation 2
// admitted (types 8 to 13).
SleeveCalcInput baseOpening()
{
    SleeveCalcInput in;
    in.Kind = 0;
    in.CalcKind = 2;
    in.Diameter = 100;
    in.SectionCentre = in.SectionLeft = in.SectionRight = section600();
    in.Span = 10000;
    in.HoleLevel = -300;
    in.Position = 1000;
    in.MaxDiameter = 700;
    in.AllowTypeJ = in.AllowTypeM = 1;
    in.WebWTRatioCheck = 1;
    in.RingGeneration = 2;
    in.UltimateCheck = 1;
    in.ShearFactor = in.UltimateFactor = in.CheckRatio = 1;
    in.UseTypeB = in.UseTypeS = in.UseTypeRS = 1;
    in.SupportCode = 1;
    in.Positions = {1000};
    in.Diameters = {100};
    in.HoleIndex = 1;
    return in;
}

class Entry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::SetStandardEngineState();
        loadCatalogue();
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    SleeveJudgement judge(const SleeveCalcInput &in, bool remedies = false, const QString &filter = QString())
    {
        CheckEngine engine;
        return engine.Calc_Sleeve(true, true, in, filter, gintDBFormat, 0, remedies);
    }
};

QStringList marksOf(const SleeveJudgement &j)
{
    QStringList marks;
    for (const SleeveCandidate &c : j.Candidates)
        marks << c.Mark;
    return marks;
}

} // namespace

TEST(RingSelection, ChoosesTheRingAndTheOverallCode)
{
    int chosen = -1;
    // All pass: the least minimum position; a tie within 0.001 keeps the earlier.
    EXPECT_EQ(Select_Ring({candidate(9, 0, 500), candidate(10, 0, 400), candidate(5, 0, 400.0005)}, chosen), 0);
    EXPECT_EQ(chosen, 2);
    // A B+S model among them: no search, the first passing one.
    EXPECT_EQ(Select_Ring({candidate(9, 0, 500), candidate(12, 0, 100), candidate(10, 0, 400)}, chosen), 0);
    EXPECT_EQ(chosen, 1);
    // Position and height problems: the height problem is chosen and governs.
    EXPECT_EQ(Select_Ring({candidate(9, 9), candidate(10, 5)}, chosen), 5);
    EXPECT_EQ(chosen, 2);
    // Position problems alone: the one nearest its zone.
    EXPECT_EQ(Select_Ring({candidate(9, 9, 900, 700), candidate(10, 9, 800, 700)}, chosen), 9);
    EXPECT_EQ(chosen, 2);
    // Shear and general problems only: the first general one governs, none chosen.
    EXPECT_EQ(Select_Ring({candidate(9, 12), candidate(10, 3), candidate(5, 4)}, chosen), 3);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(Select_Ring({}, chosen), 0);
    EXPECT_EQ(chosen, 0);
}

TEST(RingSelection, StrongerEndSection)
{
    SectionRecord a = section600();
    SectionRecord b = a;
    EXPECT_EQ(Compare_EndSection(a, b, 1), 1);
    b.H = 650;
    EXPECT_EQ(Compare_EndSection(a, b, 1), 2);
    b = a;
    b.Tf = 16;
    EXPECT_EQ(Compare_EndSection(a, b, 1), 1);
    b = a;
    b.FlangeCode = 2; // same size, stronger grade
    EXPECT_EQ(Compare_EndSection(a, b, 1), 2);
    EXPECT_EQ(Compare_SectionMp(a, a, 1), 1);
}

TEST_F(Entry, CandidatesAdmittedByGenerationKindAndConditions)
{
    const struct
    {
        const char *what;
        std::function<void(SleeveCalcInput &)> change;
        QStringList marks;
    } cases[] = {
        {"generation 2: R and B", [](SleeveCalcInput &) {}, {q("200R"), q("200B")}},
        {"generation 1: A", [](SleeveCalcInput &in) { in.RingGeneration = 1; }, {q("200A")}},
        {"generation 0: J", [](SleeveCalcInput &in) { in.RingGeneration = 0; }, {q("200J")}},
        {"generation 10: all",
         [](SleeveCalcInput &in) { in.RingGeneration = 10; },
         {q("200R"), q("200B"), q("200A"), q("200J")}},
        {"generation 4: none", [](SleeveCalcInput &in) { in.RingGeneration = 4; }, {}},
        {"no type J", [](SleeveCalcInput &in) { in.RingGeneration = 10; in.AllowTypeJ = 0; },
         {q("200R"), q("200B"), q("200A")}},
        {"no type B", [](SleeveCalcInput &in) { in.UseTypeB = 0; }, {q("200R")}},
        {"mark filter", [](SleeveCalcInput &) {}, {q("200B")}},
    };
    for (const auto &c : cases) {
        SleeveCalcInput in = baseOpening();
        in.Diameter = 200;
        in.Diameters = {200};
        c.change(in);
        const QString filter = QString::fromUtf8(c.what) == q("mark filter") ? q("200B") : QString();
        EXPECT_EQ(marksOf(judge(in, false, filter)), c.marks) << c.what;
    }
    // Method type 4 leaves out R below 300 mm.
    gintMethodType = 4;
    SleeveCalcInput in = baseOpening();
    in.Diameter = 200;
    in.Diameters = {200};
    EXPECT_EQ(marksOf(judge(in)), QStringList{q("200B")});
}

TEST_F(Entry, PassingOpeningChoosesARingAndReviewsItsPlacement)
{
    const SleeveJudgement j = judge(baseOpening());
    ASSERT_EQ(j.count(), 1);
    EXPECT_EQ(j.OverallCode, 0);
    EXPECT_EQ(j.Chosen, 1);
    EXPECT_EQ(j.WebRank, 1);
    const SleeveCandidate &c = j.Candidates.front();
    EXPECT_EQ(c.Result.RangeText, q("201～"));
    EXPECT_EQ(c.Distance, 1000);
    EXPECT_EQ(c.EccentricityText, QString::number(c.EccentricityLimit));
    // The hole centre 300 below the top of a 600 beam: at mid-depth.
    EXPECT_TRUE(c.VerticalMove.startsWith(q("高さを下へ")));
    EXPECT_TRUE(c.VerticalMove.endsWith(q("mm移動でOK")));
    EXPECT_EQ(c.HeightRemedy, c.VerticalMove);

    // Too near the end: refused for its position.
    SleeveCalcInput near = baseOpening();
    near.Position = 150;
    near.Positions = {150};
    const SleeveJudgement n = judge(near);
    ASSERT_EQ(n.count(), 1);
    EXPECT_EQ(n.OverallCode, 9);

    // An opening whose centre lies above the beam top has no height remedy.
    SleeveCalcInput above = baseOpening();
    above.HoleLevel = 10;
    EXPECT_EQ(judge(above).Candidates.front().HeightRemedy, q("孔が梁外にあります"));
}

TEST(MoveProposal, MovesTowardsTheAllowedRange)
{
    const auto proposal = [](double position, const char *range, quint8 supportCode, double span,
                             double ls = 0, double le = 0, const FreshCheck &fresh = {}) {
        SleeveCalcInput in;
        in.Span = span;
        in.Position = position;
        in.SupportCode = supportCode;
        in.JointDistLeft = ls;
        in.JointDistRight = le;
        SleeveCandidate c;
        c.Result.RangeText = q(range);
        c.Result.Ring.Mark = q("200R");
        bool found = false;
        double move = 0;
        QString model;
        Make_MoveProposal(in, {c}, 9, 1, found, move, model, fresh);
        return found ? std::optional<double>(move) : std::nullopt;
    };
    EXPECT_EQ(proposal(900, "1200～3000", 1, 8000), 300);
    EXPECT_EQ(proposal(3400, "1200～3000", 1, 8000), -400);
    EXPECT_EQ(proposal(7600, "1200～3000", 1, 8000), -800);
    EXPECT_EQ(proposal(4600, "1200～3000", 1, 8000), 400);
    // Both ends pinned: the range read from the start end, 7000～8000.
    EXPECT_EQ(proposal(8500, "1000～2000", 2, 9000), -500);
    // One pin: the nearest closed range, 500～800.
    EXPECT_EQ(proposal(1000, "500～800 or 1500～2500", 3, 9000), -200);
    EXPECT_EQ(proposal(1000, "", 1, 8000), std::nullopt);
    // No allowed position anywhere: nothing to move to.
    EXPECT_EQ(proposal(1000, "-", 1, 8000), std::nullopt);

    // In the start joint zone: a fresh check just beyond the joint passes, so
    // the opening moves 1 mm past the joint.
    double checkedAt = 0;
    const FreshCheck passes = [&checkedAt](const SleeveCalcInput &moved) {
        checkedAt = moved.Position;
        return SleeveJudgement{};
    };
    EXPECT_EQ(proposal(400, "900～", 1, 8000, 600, 600, passes), 201);
    EXPECT_DOUBLE_EQ(checkedAt, 600.1);
}

TEST_F(Entry, SmallerDiametersLargestFirst)
{
    int count = 0;
    QVector<double> sizes;
    Get_SmallerSizeList(200, count, sizes);
    EXPECT_EQ(sizes, (QVector<double>{150, 100}));
    Get_SmallerSizeList(180, count, sizes);
    EXPECT_TRUE(sizes.isEmpty());
    Get_SmallerSizeList(100, count, sizes);
    EXPECT_EQ(count, 0);
}

TEST_F(Entry, TaperErrorIsRetriedBeyondTheJoint)
{
    // An opening in a tapered start part: code 23; just beyond the joint it
    // passes, so it keeps 23 and its first results, without remedies.
    SleeveCalcInput tapered = baseOpening();
    tapered.JointDistLeft = tapered.JointDistRight = 1500;
    tapered.TaperLeft = 1;
    const SleeveJudgement kept = judge(tapered, true);
    EXPECT_EQ(kept.OverallCode, 23);
    EXPECT_EQ(kept.OpeningRemedy, MoveProposal{});

    // Where no part of the beam offers a range, the joint-part review makes
    // the position problem final: code 17.
    SleeveCalcInput large = tapered;
    large.Diameter = 250;
    large.Diameters = {250};
    large.MaxDiameter = 200;
    EXPECT_EQ(judge(large).OverallCode, 17);
}
