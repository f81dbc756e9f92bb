/*
 * Tests Make_SleeveCalcInput, which fills one SleeveCalcInput from the store, a MinHoleRecord, a
 * girder and a working copy of an opening, together with a range-table flag and run number. It
 * also tests Set_RangeTableHoleLevel, which adjusts the hole level afterwards. The fixture stores
 * a floor and a beam whose values differ from the defaults, so each copied value can be traced to
 * its source. Each test edits girder, sleeve or minHole in memory and calls build(), without
 * storing the edits. SetUp clears the parameter-file state first, so every test starts with no
 * file read.
 */
#include "evaluation/SleeveCalcInputBuild.h"

#include "model/VelkorData.h"

#include <gtest/gtest.h>

using modDummy::Make_SleeveCalcInput;

namespace {

// Every field except the depth is fixed, so a whole section can be compared with EXPECT_EQ and the
// end-part rule can be told apart by H alone.
SectionRecord sectionOfDepth(double H)
{
    SectionRecord s;
    s.IsSet = 1;
    s.H = H;
    s.B = 200;
    s.Tw = 9;
    s.Tf = 16;
    s.FlangeCode = 2;
    s.WebCode = 1;
    s.R = 13;
    return s;
}

// Floor 1 with settings that differ from every default, one 大梁 with three
// openings at 1000, 3000 and 5000 mm. The beam's centre, start and finish
// sections have depths 600, 700 and 800 and RC depths 1000, 1100, 1200.
class SleeveCalcInputBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without this reset a read from an earlier test would count, and
        // ParameterSetIsReadOncePerRun could not expect exactly one read.
        modDummy::ResetParaIniLoaded();
        modDummy::setParaIniReader(nullptr);

        FloorRecord floor;
        floor.WebWTRatioCheck = 1;
        floor.DepthCheck = 0;
        floor.UltimateCheck = 1;
        floor.UseTypeB = 1;
        floor.UseTypeS = 0;
        floor.UseTypeRS = 1;
        floor.UseTypeBS = 1;
        floor.PlasticZoneGiven = 1;
        floor.PlasticZone_D = 2.5;
        floor.PlasticZone_L0 = 0.15;
        floor.PlasticZoneValue = 900;
        floor.ShearFactor = 1.2;
        floor.UltimateFactor = 1.1;
        floor.CheckRatio = 0.95;
        // The slot for 300 mm gives the middle opening RingGeneration 2; a diameter with no slot,
        // such as 333, falls back to slot 12 and gets 3.
        floor.RingGeneration[6] = 2;  // 300 mm
        floor.RingGeneration[12] = 3; // 600 mm, also every size without a slot
        const qint32 floorId = store.Add_Floor(floor);

        // Add_Girder writes the new GirderID back, which the openings below refer to.
        girder.FloorID = floorId;
        girder.Kind = 0;
        girder.Span = 9000;
        girder.OnePin = 1;
        girder.SupportCode = 3;
        girder.SectionCentre = sectionOfDepth(600);
        girder.SectionStart = sectionOfDepth(700);
        girder.SectionEnd = sectionOfDepth(800);
        girder.RCDepth = 1000;
        girder.RCDepthStart = 1100;
        girder.RCDepthEnd = 1200;
        girder.JointDistStart = 400;
        girder.JointDistEnd = 600;
        girder.TaperStart = 1;
        girder.TaperEnd = 2;
        girder.HasEnds = 1;
        girder.EndMemberStart = 1;
        girder.EndMemberEnd = 1;
        girder.JointDistEndOwn = 1;
        girder.JointCheck = 1;
        girder.Structure = 1;
        // Copied into SRCEndZone: CopiesTheBeam expects 850 there.
        girder.GirderCheckValue = 850;
        girder.HalfTributary = 0;
        girder.FloorLoad = 8000;
        girder.LoadWidth = 3200;
        girder.UseFloorLoadW = 1;
        girder.UseCapacityW = 1;
        girder.CapacityPct = 90;
        girder.UseDeflectionW = 1;
        girder.DeflectionRatio = 350;
        girder.UseMpLimit = 1;
        girder.DirectW = 15;
        girder.MaxHoleMainU = 1;
        girder.MaxHoleMainD = 2;
        girder.MaxHoleMainDia = 650;
        girder.MaxHoleSubU = 2;
        girder.MaxHoleSubD = 5;
        girder.MaxHoleSubDia = 400;
        girder.AxialPL = 1;
        girder.AxialVQ = 0;
        girder.AxialForce = -120;
        // Travels as PlasticZoneChoice 2, whatever OvrPlasticZoneGiven is set to.
        girder.Overrides.OvrPlasticZone = 2;
        store.Add_Girder(girder);

        const double positions[] = {1000, 3000, 5000};
        const double diameters[] = {200, 300, 250};
        for (int i = 0; i < 3; ++i) {
            SleeveRecord s;
            s.FloorID = floorId;
            s.GirderID = girder.GirderID;
            s.Position = positions[i];
            s.Diameter = diameters[i];
            s.Height = 300;
            s.AutoStress = 1;
            store.Add_Sleeve(s);
            ids[i] = s.SleeveID;
        }
        // Re-read the girder so that it holds the three new SleeveIDs; the middle opening (3000
        // mm, 300 mm) is the one under test.
        store.Get_Girder(girder.GirderID, girder);
        store.Get_Sleeve(ids[1], sleeve);
    }

    // Passes the working copies in directly, so each test's unstored edits to girder, sleeve and
    // minHole reach the builder.
    SleeveCalcInput build(bool rangeTableMode = false, quint8 rangeTableRun = 0) const
    {
        SleeveCalcInput in;
        Make_SleeveCalcInput(store, minHole, girder, sleeve, rangeTableMode, rangeTableRun, in);
        return in;
    }

    clsVELKORData store;
    GirderRecord girder;
    SleeveRecord sleeve;
    MinHoleRecord minHole;
    qint32 ids[3] = {};
};

TEST_F(SleeveCalcInputBuild, CopiesTheBeamTheOpeningAndFloorOneSettings)
{
    const SleeveCalcInput in = build();
    EXPECT_EQ(in.Kind, 0);
    // CalcKind 2 and AllowTypeJ/AllowTypeM 1 come from none of the fixture's values.
    EXPECT_EQ(in.CalcKind, 2);
    EXPECT_EQ(in.AllowTypeJ, 1);
    EXPECT_EQ(in.AllowTypeM, 1);
    EXPECT_EQ(in.Diameter, 300);
    EXPECT_EQ(in.Position, 3000);
    // The opening's Height of 300 gives a level of -300.
    EXPECT_EQ(in.HoleLevel, -300);
    EXPECT_EQ(in.Span, 9000);
    EXPECT_EQ(in.SectionCentre, sectionOfDepth(600));
    EXPECT_EQ(in.OnePin, 1);
    EXPECT_EQ(in.SupportCode, 3);
    EXPECT_EQ(in.JointCheck, 1);
    EXPECT_EQ(in.IsSRC, 0);
    EXPECT_EQ(in.RCDepth, 1000);
    EXPECT_EQ(in.SRCEndZone, 850);
    // UseDirectW is unset here; with it set, ConsiderW becomes 1 (see
    // DirectLoadReplacesTheLoadCriteria).
    EXPECT_EQ(in.ConsiderW, 0);
    EXPECT_EQ(in.AxialPL, 1);
    EXPECT_EQ(in.AxialVQ, 0);
    EXPECT_EQ(in.AxialForce, -120);
    EXPECT_EQ(in.RangeTableRun, 0);
    // Floor 1.
    EXPECT_EQ(in.WebWTRatioCheck, 1);
    EXPECT_EQ(in.DepthCheck, 0);
    EXPECT_EQ(in.RingGeneration, 2);
    EXPECT_EQ(in.UseTypeBS, 1);
    EXPECT_EQ(in.ShearFactor, 1.2);
    EXPECT_EQ(in.UltimateFactor, 1.1);
    EXPECT_EQ(in.CheckRatio, 0.95);
    // Largest hole of a 大梁: 1/2 and 650 mm; minimum hole zeroed.
    EXPECT_EQ(in.MaxRatio, 0.5);
    EXPECT_EQ(in.MaxDiameter, 650);
    EXPECT_FALSE(in.MinHoleCheck);
    EXPECT_EQ(in.MinHoleRatio, 1.0 / 3.0);
    EXPECT_EQ(in.MinHoleDiameter, 0);
    // Loads without direct w.
    EXPECT_EQ(in.WDirect, 0);
    EXPECT_EQ(in.WDirectValue, 0);
    EXPECT_EQ(in.WFloorLoad, 1);
    EXPECT_EQ(in.FloorLoad, 8000);
    EXPECT_EQ(in.LoadWidth, 3200);
    EXPECT_EQ(in.WLongTerm, 1);
    EXPECT_EQ(in.StrengthPercent, 90);
    EXPECT_EQ(in.WDeflection, 1);
    EXPECT_EQ(in.Deflection, 350);
    EXPECT_EQ(in.WMpLimit, 1);
    // Computed stresses: nothing given by hand.
    EXPECT_FALSE(in.ManualStress);
    EXPECT_FALSE(in.StressGivenByHand);
    EXPECT_EQ(in.Mdl, 0);
    EXPECT_EQ(in.Qdu2, 0);
    EXPECT_EQ(in.JointWorkLeft, 0);
    EXPECT_EQ(in.JointWorkRight, 0);
}

TEST_F(SleeveCalcInputBuild, EndPartRule)
{
    // The left side takes the start section, RC depth and taper only when the start part is used,
    // and otherwise the centre ones. The right side takes the finish values, or mirrors the left
    // when the finish part is unused. Row 3, for example, gives 700/1100/taper 1 on both sides.
    // The finish joint distance is its own 600 only when both the finish part and endDistOwn are
    // set; otherwise it repeats the start 400.
    const struct
    {
        const char *name;
        quint8 kind, hasEnds, startUsed, endUsed, endDistOwn;
        double leftH, rightH, rcLeft, rcRight, jointLeft, jointRight;
        quint8 taperLeft, taperRight;
    } cases[] = {
        {"大梁, both end parts, own finish distance", 0, 1, 1, 1, 1, 700, 800, 1100, 1200, 400, 600, 1, 2},
        {"大梁, finish part, no own distance", 0, 1, 0, 1, 0, 600, 800, 1000, 1200, 400, 400, 0, 2},
        {"大梁, start part only, own distance unused", 0, 1, 1, 0, 1, 700, 700, 1100, 1100, 400, 400, 1, 1},
        {"小梁 keeps the centre section", 1, 1, 1, 1, 1, 600, 600, 1000, 1000, 400, 400, 0, 0},
        {"片持梁 like a 大梁", 2, 1, 1, 1, 1, 700, 800, 1100, 1200, 400, 600, 1, 2},
        {"no end parts", 0, 0, 1, 1, 1, 600, 600, 1000, 1000, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        girder.Kind = c.kind;
        girder.HasEnds = c.hasEnds;
        girder.EndMemberStart = c.startUsed;
        girder.EndMemberEnd = c.endUsed;
        girder.JointDistEndOwn = c.endDistOwn;
        const SleeveCalcInput in = build();
        EXPECT_EQ(in.SectionLeft.H, c.leftH);
        EXPECT_EQ(in.SectionRight.H, c.rightH);
        EXPECT_EQ(in.RCDepthLeft, c.rcLeft);
        EXPECT_EQ(in.RCDepthRight, c.rcRight);
        EXPECT_EQ(in.JointDistLeft, c.jointLeft);
        EXPECT_EQ(in.JointDistRight, c.jointRight);
        EXPECT_EQ(in.TaperLeft, c.taperLeft);
        EXPECT_EQ(in.TaperRight, c.taperRight);
    }
}

TEST_F(SleeveCalcInputBuild, HoleRatioLimitsByBeamKind)
{
    // Ratios are U/D: 大梁 2/5... no, main 1/2 = 0.5, 小梁 sub 2/5 = 0.4; min ratios 1/4 = 0.25 and
    // 1/5 = 0.2. A zero denominator falls back to 2/3 for the maximum and 1/3 for the minimum,
    // with the check off, while both diameters still travel.
    const struct
    {
        const char *name;
        quint8 kind;
        double mainD, subD;
        MinHoleRecord minHole;
        double maxRatio, maxDia;
        bool minCheck;
        double minRatio, minDia;
    } cases[] = {
        {"大梁", 0, 2, 5, {1, 1, 4, 150, 1, 5, 120}, 0.5, 650, true, 0.25, 150},
        {"片持梁 takes the 大梁 triples", 2, 2, 5, {1, 1, 4, 150, 1, 5, 120}, 0.5, 650, true, 0.25, 150},
        {"小梁", 1, 2, 5, {1, 1, 4, 150, 1, 5, 120}, 0.4, 400, true, 0.2, 120},
        {"zero denominators", 0, 0, 0, {2, 1, 0, 150, 1, 0, 120}, 2.0 / 3.0, 650, false, 1.0 / 3.0, 150},
        {"小梁, zero denominators", 1, 0, 0, {0, 1, 0, 150, 1, 0, 120}, 2.0 / 3.0, 400, false, 1.0 / 3.0, 120},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        girder.Kind = c.kind;
        girder.MaxHoleMainD = c.mainD;
        girder.MaxHoleSubD = c.subD;
        minHole = c.minHole;
        const SleeveCalcInput in = build();
        EXPECT_EQ(in.MaxRatio, c.maxRatio);
        EXPECT_EQ(in.MaxDiameter, c.maxDia);
        EXPECT_EQ(in.MinHoleCheck, c.minCheck);
        EXPECT_EQ(in.MinHoleRatio, c.minRatio);
        EXPECT_EQ(in.MinHoleDiameter, c.minDia);
    }
}

TEST_F(SleeveCalcInputBuild, DirectLoadReplacesTheLoadCriteria)
{
    const struct
    {
        double directW;
        quint8 wDirect;
        double wValue;
    } cases[] = {{15, 1, 15}, {0, 0, 0}, {-3, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.directW);
        girder.UseDirectW = 1;
        girder.DirectW = c.directW;
        const SleeveCalcInput in = build();
        EXPECT_EQ(in.WDirect, c.wDirect);
        EXPECT_EQ(in.WDirectValue, c.wValue);
        EXPECT_EQ(in.ConsiderW, 1);
        EXPECT_EQ(in.WFloorLoad, 0);
        EXPECT_EQ(in.FloorLoad, 0);
        EXPECT_EQ(in.LoadWidth, 0);
        EXPECT_EQ(in.WLongTerm, 0);
        EXPECT_EQ(in.StrengthPercent, 0);
        EXPECT_EQ(in.WDeflection, 0);
        EXPECT_EQ(in.Deflection, 0);
        EXPECT_EQ(in.WMpLimit, 0);
    }
}

TEST_F(SleeveCalcInputBuild, HandGivenStressesTravelInOrder)
{
    // The opening keeps its hand-given values also while they are not in force.
    for (int i = 0; i < kStressCount; ++i)
        sleeve.ManualStress[i] = 10.0 * (i + 1);
    // AutoStress 0 means the stresses are given by hand; with 1 every stress field is 0, even
    // though ManualStress still holds values.
    for (const quint8 autoStress : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(autoStress));
        sleeve.AutoStress = autoStress;
        const bool byHand = autoStress == 0;
        const SleeveCalcInput in = build();
        EXPECT_EQ(in.ManualStress, byHand);
        EXPECT_EQ(in.StressGivenByHand, byHand);
        const double got[] = {in.Mdl, in.Qdl, in.Mds1, in.Qds1, in.Mds2,
                              in.Qds2, in.Mdu1, in.Qdu1, in.Mdu2, in.Qdu2};
        for (int i = 0; i < kStressCount; ++i)
            EXPECT_EQ(got[i], byHand ? 10.0 * (i + 1) : 0.0) << i;
    }
}

TEST_F(SleeveCalcInputBuild, PerBeamChoices)
{
    // Floor 1: ultimate check 1, type B 1, type S 0, type R+S 1.
    const struct
    {
        quint8 choice;
        quint8 ultimate, typeB, typeS, typeRS;
    } cases[] = {
        {0, 1, 1, 0, 1}, // the floor-1 settings
        {1, 0, 0, 0, 0}, // off
        {2, 1, 1, 1, 1}, // on
        {9, 1, 1, 1, 1}, // any other value is on
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.choice));
        girder.Overrides.OvrUltimateCheck = c.choice;
        girder.Overrides.OvrUseTypeB = c.choice;
        girder.Overrides.OvrUseTypeS = c.choice;
        girder.Overrides.OvrUseTypeRS = c.choice;
        const SleeveCalcInput in = build();
        EXPECT_EQ(in.UltimateCheck, c.ultimate);
        EXPECT_EQ(in.UseTypeB, c.typeB);
        EXPECT_EQ(in.UseTypeS, c.typeS);
        EXPECT_EQ(in.UseTypeRS, c.typeRS);
        EXPECT_EQ(in.UseTypeBS, 1); // no per-beam choice
    }
}

TEST_F(SleeveCalcInputBuild, PlasticZoneGivenByFloorOrBeam)
{
    // Choice 0 takes floor 1's 2.5/0.15/900; choices 1 and 2 both pass the beam's 1.5/0.2/700 and
    // differ only in PlasticZoneGiven.
    girder.Overrides.OvrPlasticZone_D = 1.5;
    girder.Overrides.OvrPlasticZone_L0 = 0.2;
    girder.Overrides.OvrPlasticZoneValue = 700;
    const struct
    {
        quint8 choice;
        quint8 given;
        double D, L0, value;
    } cases[] = {
        {0, 1, 2.5, 0.15, 900}, // floor 1
        {1, 0, 1.5, 0.2, 700},  // off, the beam's values still travel
        {2, 1, 1.5, 0.2, 700},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.choice));
        girder.Overrides.OvrPlasticZoneGiven = c.choice;
        const SleeveCalcInput in = build();
        EXPECT_EQ(in.PlasticZoneGiven, c.given);
        EXPECT_EQ(in.PlasticZone_D, c.D);
        EXPECT_EQ(in.PlasticZone_L0, c.L0);
        EXPECT_EQ(in.PlasticZoneValue, c.value);
        EXPECT_EQ(in.PlasticZoneChoice, 2);
    }
}

TEST_F(SleeveCalcInputBuild, OpeningListsCarryTheWorkingCopy)
{
    // The unstored edit replaces the stored values at its place in both lists; HoleIndex 2 is that
    // 1-based place.
    sleeve.Position = 3100; // edited, not yet stored
    sleeve.Diameter = 333;
    SleeveCalcInput in = build();
    EXPECT_EQ(in.HoleIndex, 2);
    EXPECT_EQ(in.Positions, (QVector<double>{1000, 3100, 5000}));
    EXPECT_EQ(in.Diameters, (QVector<double>{200, 333, 250}));
    EXPECT_EQ(in.Diameter, 333);
    EXPECT_EQ(in.RingGeneration, 3); // 333 mm has no slot: the 600 mm one

    // A trial opening that is not stored stands nowhere in the lists.
    sleeve.SleeveID = 0;
    in = build();
    EXPECT_EQ(in.HoleIndex, 0);
    EXPECT_EQ(in.Positions, (QVector<double>{1000, 3000, 5000}));
}

TEST_F(SleeveCalcInputBuild, RangeTableReplacements)
{
    // The finish end has its own distance 600; a zero start distance replaces both.
    const struct
    {
        const char *name;
        bool rangeTableMode;
        double span, jointStart;
        double expSpan, expLeft, expRight;
    } cases[] = {
        {"zero span and joint", true, 0, 0, 1.0, 0.000001, 0.000001},
        {"within tolerance", true, 0.0009, 0.0009, 1.0, 0.000001, 0.000001},
        {"at the tolerance", true, 0.001, 0.001, 0.001, 0.001, 600},
        {"ordinary run keeps zeros", false, 0, 0, 0, 0, 600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        girder.Span = c.span;
        girder.JointDistStart = c.jointStart;
        const SleeveCalcInput in = build(c.rangeTableMode, 1);
        EXPECT_EQ(in.Span, c.expSpan);
        EXPECT_EQ(in.JointDistLeft, c.expLeft);
        EXPECT_EQ(in.JointDistRight, c.expRight);
        EXPECT_EQ(in.RangeTableRun, 1);
    }

    // Without end parts the joint distances stay 0.
    girder.HasEnds = 0;
    girder.JointDistStart = 0;
    const SleeveCalcInput in = build(true, 1);
    EXPECT_EQ(in.JointDistLeft, 0);
    EXPECT_EQ(in.JointDistRight, 0);
}

TEST_F(SleeveCalcInputBuild, RangeTableHoleLevelAtMidDepthOfTheStartSection)
{
    // Only a range-table run on a 大梁 or 片持梁 whose start part is used moves the level to half the
    // start depth (700 / 2 gives -350); every other case keeps the opening's -300.
    const struct
    {
        const char *name;
        bool mode;
        quint8 kind, hasEnds, startUsed;
        double level;
    } cases[] = {
        {"大梁 with start section", true, 0, 1, 1, -350},
        {"片持梁 with start section", true, 2, 1, 1, -350},
        {"ordinary run", false, 0, 1, 1, -300},
        {"小梁", true, 1, 1, 1, -300},
        {"no end parts", true, 0, 0, 1, -300},
        {"start section not used", true, 0, 1, 0, -300},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        girder.Kind = c.kind;
        girder.HasEnds = c.hasEnds;
        girder.EndMemberStart = c.startUsed;
        SleeveCalcInput in = build(c.mode, 0);
        modDummy::Set_RangeTableHoleLevel(girder, c.mode, in);
        EXPECT_EQ(in.HoleLevel, c.level);
    }
}

TEST_F(SleeveCalcInputBuild, SrcStructure)
{
    girder.Structure = 2;
    EXPECT_EQ(build().IsSRC, 1);
}

TEST_F(SleeveCalcInputBuild, ParameterSetIsReadOncePerRun)
{
    // The reader records each call, so the test can count reads and check the folder and file
    // names passed.
    int reads = 0;
    QString folder = QStringLiteral("unset");
    QString file;
    modDummy::setParaIniReader([&](const QString &f, const QString &n) {
        ++reads;
        folder = f;
        file = n;
    });
    build();
    build();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(file, QStringLiteral("VELKORPara_2.ini"));
    // The lambda captures this test's locals by reference, so it is removed before they go out of
    // scope.
    modDummy::setParaIniReader(nullptr);
}

} // namespace
