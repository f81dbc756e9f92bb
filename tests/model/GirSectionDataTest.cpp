/*
 * Checks how modMain::Set_GirSectionData fills a beam's centre, start and end section records from
 * each part's size kind, size text and grades. It also checks how the rolled-section lookups
 * report a size, how Get_MinPitchText reads pitch factors, and how Read_VelkorDB writes back to
 * the open project. All of it works through process-wide state: gstrDBFilePath, gclsVelkor,
 * gclsVelkorData, gintVelkorSelectMode, the program folder and the message sink. Each fixture
 * therefore sets what it needs in SetUp or in the test body and clears it in TearDown.
 */
#include "catalog/CatalogGlobals.h"
#include "catalog/CatalogLoader.h"
#include "catalog/Database.h"
#include "catalog/MemoryDatabase.h"
#include "core/ProgramFolder.h"
#include "model/GirSectionData.h"
#include "model/MinPitchText.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSampleDatabase = QStringLiteral(VELKOR_SAMPLE_DATA "/Data_new_20.mdb");

// Starting values no lookup would produce: H 1, B 2, Tw 3, Tf 4, R 5, grade codes 9, BuiltUp 1,
// with IsSet left at its default. An expectation built from them shows which fields a call
// overwrote and which it kept.
SectionRecord previousSection()
{
    SectionRecord s;
    s.BuiltUp = 1;
    s.H = 1;
    s.B = 2;
    s.Tw = 3;
    s.Tf = 4;
    s.R = 5;
    s.FlangeCode = 9;
    s.WebCode = 9;
    return s;
}

// Builds an expected record with IsSet 1, the value every filled slot shows in these tests.
SectionRecord section(qint16 builtUp, double h, double b, double tw, double tf, double r, qint32 flange, qint32 web)
{
    SectionRecord s;
    s.IsSet = 1;
    s.BuiltUp = builtUp;
    s.H = h;
    s.B = b;
    s.Tw = tw;
    s.Tf = tf;
    s.R = r;
    s.FlangeCode = flange;
    s.WebCode = web;
    return s;
}

// A beam whose three parts are all of one kind, size and grades.
GirderRecord beam(qint32 kind, const QString &size, const QString &web = "400", const QString &flange = "490")
{
    // One assignment chain per field sets centre, start and end alike. A test that then changes
    // only the start or end fields shows which fields each slot reads.
    GirderRecord g;
    g.SizeKind = g.SizeKindStart = g.SizeKindEnd = kind;
    g.Size = g.SizeStart = g.SizeEnd = size;
    g.WebGrade = g.WebGradeStart = g.WebGradeEnd = web;
    g.FlangeGrade = g.FlangeGradeStart = g.FlangeGradeEnd = flange;
    g.SectionCentre = g.SectionStart = g.SectionEnd = previousSection();
    return g;
}

class GirSectionDataTest : public ::testing::Test
{
protected:
    void SetUp() override { gstrDBFilePath = kSampleDatabase; }
    void TearDown() override { state::ResetGlobals(); }
};

struct SectionCase
{
    const char *what;
    qint32 kind;
    const char *size;
    SectionRecord expected; // of the centre slot
};

// Traced cases: three size parts leave Tf at the previous 4, a fifth part is ignored, and a part
// "abc" gives 0. An empty text changes no dimension. Kind 0 keeps BuiltUp at 1 and all five
// dimensions, yet the grade codes 2 and 1 are still set. A rolled size missing from its table
// keeps 1 to 5, but BuiltUp becomes 0.
TEST_F(GirSectionDataTest, SlotsAreFilledBySizeKind)
{
    // Grades "400" (code 1) on the web, "490" (code 2) on the flanges.
    const SectionCase cases[] = {
        {"rolled inner", 1, "400*200*8*13", section(0, 400, 200, 8, 13, 13, 2, 1)},
        {"rolled outer", 2, "400*200*9*12", section(0, 400, 200, 9, 12, 13, 2, 1)},
        {"rolled size not in its table", 2, "400*200*8*13", section(0, 1, 2, 3, 4, 5, 2, 1)},
        {"built-up", 3, "400*200*8*13", section(1, 400, 200, 8, 13, 0, 2, 1)},
        {"built-up, three parts", 3, "400*200*8", section(1, 400, 200, 8, 4, 0, 2, 1)},
        {"built-up, five parts", 3, "400*200*8*13*5", section(1, 400, 200, 8, 13, 0, 2, 1)},
        {"built-up, a part no number", 3, "400*abc*8*13", section(1, 400, 0, 8, 13, 0, 2, 1)},
        {"built-up, empty text", 3, "", section(1, 1, 2, 3, 4, 0, 2, 1)},
        {"kind unset", 0, "400*200*8*13", section(1, 1, 2, 3, 4, 5, 2, 1)},
    };
    for (const SectionCase &c : cases) {
        SCOPED_TRACE(c.what);
        GirderRecord g = beam(c.kind, c.size);
        modMain::Set_GirSectionData(g);
        EXPECT_EQ(g.SectionCentre, c.expected);
        // The end slots are filled the same way, but only the centre's R is reset for a built-up size.
        SectionRecord end = c.expected;
        // For kind 3 the centre's R comes out 0, while start and end keep the previous 5.
        if (c.kind == 3)
            end.R = 5;
        EXPECT_EQ(g.SectionStart, end);
        EXPECT_EQ(g.SectionEnd, end);
    }
}

TEST_F(GirSectionDataTest, EachPartUsesItsOwnFields)
{
    // The centre's grades "400" and "400" both give code 1. The built-up start with "SM490A"
    // flanges and an "SN490" web gets codes 0 and 6 and keeps R 5. The rolled outer end reads R 13
    // from its table, with codes 7 and 10.
    GirderRecord g = beam(1, "400*200*8*13", "400", "400");
    g.SizeKindStart = 3;
    g.SizeStart = "500*250*9*16";
    g.WebGradeStart = "SN490";
    g.FlangeGradeStart = "SM490A";
    g.SizeKindEnd = 2;
    g.SizeEnd = "400*200*9*12";
    g.WebGradeEnd = "490345";
    g.FlangeGradeEnd = "520";
    modMain::Set_GirSectionData(g);
    EXPECT_EQ(g.SectionCentre, section(0, 400, 200, 8, 13, 13, 1, 1));
    EXPECT_EQ(g.SectionStart, section(1, 500, 250, 9, 16, 5, 0, 6));
    EXPECT_EQ(g.SectionEnd, section(0, 400, 200, 9, 12, 13, 7, 10));
}

TEST_F(GirSectionDataTest, WithoutTheDatabaseRolledPartsKeepTheirDimensions)
{
    // The temporary folder holds no database, so the lookup fails and the rolled centre keeps
    // dimensions 1 to 5. Grades are still coded: "" as 0 and "SS400" as 1.
    const QTemporaryDir dir;
    gstrDBFilePath = dir.path() + "/Data_new_20.mdb";
    GirderRecord g = beam(1, "400*200*8*13", "SS400", "");
    modMain::Set_GirSectionData(g);
    EXPECT_EQ(g.SectionCentre, section(0, 1, 2, 3, 4, 5, 0, 1));

    SectionRecord s = previousSection();
    // A failed lookup returns false and leaves every field of its record as it was.
    EXPECT_FALSE(modMain::Get_InnerRolledSection("400*200*8*13", s));
    EXPECT_EQ(s, previousSection());
}

TEST_F(GirSectionDataTest, LookUpsSetOnlyTheDimensions)
{
    SectionRecord s = previousSection();
    // A hit writes H, B, Tw, Tf and R only; BuiltUp stays 1 and both grade codes stay 9.
    ASSERT_TRUE(modMain::Get_InnerRolledSection("250*125*6*9", s));
    SectionRecord expected = previousSection();
    expected.H = 250;
    expected.B = 125;
    expected.Tw = 6;
    expected.Tf = 9;
    expected.R = 8;
    EXPECT_EQ(s, expected);

    s = previousSection();
    // The size found in the inner table is not in the outer one, so this lookup returns false and
    // changes nothing.
    EXPECT_FALSE(modMain::Get_OuterRolledSection("250*125*6*9", s));
    EXPECT_EQ(s, previousSection());
}

// The pitch text of the hole panel reads the pitch factors of floor 1.
class MinPitchTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two rings share D 200 and D3 280 and differ only in Mark and TypeCode. The table
        // starts with a default RingRecord ahead of them.
        RingRecord a;
        a.Mark = "200R";
        a.TypeCode = 9;
        a.D = 200;
        a.D3 = 280;
        RingRecord b = a;
        b.Mark = "200B";
        b.TypeCode = 10;
        gclsVelkor.Set_RingTable(2, {RingRecord(), a, b});
    }

    void TearDown() override
    {
        // The store, the ring table, the program folder and the globals all outlive a test, so
        // each is reset here.
        gclsVelkorData.reset();
        gclsVelkor = clsVelkor();
        core::setProgramFolder(QString());
        state::ResetGlobals();
    }

    void openProject(double ratioS, double ratioSRC)
    {
        // Floor 1 gets the given factors and floor 2 gets 9 for both, so a result read from floor
        // 2 would differ. The tests below fetch floors 1 and 2 by those IDs, relying on the first
        // two adds receiving them.
        gclsVelkorData = std::make_unique<clsVELKORData>();
        gclsVelkorData->setPrpExamineSys(true);
        FloorRecord floor;
        floor.PitchRatioS = ratioS;
        floor.PitchRatioSRC = ratioSRC;
        gclsVelkorData->Add_Floor(floor);
        FloorRecord second;
        second.PitchRatioS = 9;
        second.PitchRatioSRC = 9;
        gclsVelkorData->Add_Floor(second);
    }
};

TEST_F(MinPitchTextTest, PitchFactorsComeFromFloorOne)
{
    openProject(1.5, 3.0);
    gintVelkorSelectMode = 16;
    // Mode 16 with a third argument of 1 gives 330, the same as without a project. An argument of
    // 2, with floor 1's factors, gives 600. Mode 17 gives 300, and an unknown mark gives an empty
    // text.
    EXPECT_EQ(modMain::Get_MinPitchText("200R", "200B", 1), "330");
    EXPECT_EQ(modMain::Get_MinPitchText("200R", "200B", 2), "600");
    gintVelkorSelectMode = 17;
    EXPECT_EQ(modMain::Get_MinPitchText("200R", "200B", 1), "300");
    EXPECT_EQ(modMain::Get_MinPitchText("200R", "200X", 1), "");
}

TEST_F(MinPitchTextTest, WithoutAProjectTheFactorsAreZero)
{
    gintVelkorSelectMode = 16;
    // k × dm = 0: only the clear distance counts, 140 + 50 + 140.
    EXPECT_EQ(modMain::Get_MinPitchText("200R", "200B", 1), "330");
    gintVelkorSelectMode = 17;
    EXPECT_EQ(modMain::Get_MinPitchText("200R", "200B", 1), "300");
}

// A catalogue load records its edition and the one-pin method in floor 1 of
// the open project, and in no other floor.
TEST_F(MinPitchTextTest, ACatalogueLoadStoresEditionAndOnePinMethodInFloorOne)
{
    core::setProgramFolder(QStringLiteral(VELKOR_SAMPLE_DATA));
    state::ResetGlobals();
    state::RecordingMessageSink messages;
    const state::ScopedMessageSink sink(messages);
    openProject(1.5, 3.0);
    FloorRecord before;
    ASSERT_TRUE(gclsVelkorData->Get_Floor(1, before, true));
    // Floor 1 starts at 16 and 26, so the load's change to 17, and to 25 from gintKataPinMode, can
    // be seen. Floor 2 is read before the load so that it can be shown untouched afterwards.
    before.VelkorSelectMode = 16;
    before.KataPinMode = 26;
    gclsVelkorData->Edit_Floor(before, true);
    FloorRecord floor2Before;
    ASSERT_TRUE(gclsVelkorData->Get_Floor(2, floor2Before, true));

    gstrDBFileName = gstrNewestDBFileName = "Data_new_20.mdb";
    gintMethodType = 4;
    gintKataPinMode = 25;
    EXPECT_EQ(modMain::Read_VelkorDB(), 0);
    // The recording sink installed above must receive no message during this load.
    EXPECT_TRUE(messages.messages.isEmpty());

    FloorRecord floor1;
    FloorRecord floor2;
    ASSERT_TRUE(gclsVelkorData->Get_Floor(1, floor1, true));
    ASSERT_TRUE(gclsVelkorData->Get_Floor(2, floor2, true));
    EXPECT_EQ(floor1.VelkorSelectMode, 17);
    EXPECT_EQ(floor1.KataPinMode, 25);
    EXPECT_EQ(floor2.VelkorSelectMode, floor2Before.VelkorSelectMode);
    EXPECT_EQ(floor2.KataPinMode, floor2Before.KataPinMode);
}

} // namespace
