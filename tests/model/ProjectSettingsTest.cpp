/*
 * Checks how clsVELKORData exposes project-wide settings: with no floor the getters return fixed
 * defaults or read globals such as gintMethodType, and once floors exist the getters read, and the
 * setters write, the first floor only. The fixture switches the store on with
 * setPrpExamineSys(true) and calls ResetGlobals on teardown, so globals a test sets do not carry
 * over. withFloor adds one floor and keeps a copy in m_floor. Tests edit that copy and write it
 * back through store1. Further cases cover plastic-zone checks, ring generations by diameter and
 * the filtering of ring models.
 */
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <gtest/gtest.h>

namespace {

class ProjectSettings : public ::testing::Test
{
protected:
    ProjectSettings() { store.setPrpExamineSys(true); }
    // Tests here assign gintMethodType and other globals directly, so they are reset after each
    // test.
    ~ProjectSettings() override { state::ResetGlobals(); }

    // Returns m_floor, not the stored record, so changes reach the store only through store1. f is
    // copied after Add_Floor so that m_floor carries the ID the store gave it.
    FloorRecord &withFloor()
    {
        FloorRecord f;
        store.Add_Floor(f);
        m_floor = f;
        return m_floor;
    }
    // The second argument true also marks the project as modified.
    void store1() { store.Edit_Floor(m_floor, true); }

    clsVELKORData store;
    FloorRecord m_floor;
};

TEST_F(ProjectSettings, DefaultsWithoutAFloor)
{
    // Method type 4 makes the three type flags default to 0 and type 3 makes them 1. None of the
    // other defaults depends on the method.
    for (int method : {3, 4}) {
        gintMethodType = method;
        // With no floor, the select and pin modes come straight from these globals, so 17 and 26
        // are read back unchanged.
        gintVelkorSelectMode = 17;
        gintKataPinMode = 26;
        const quint8 typeFlag = method == 4 ? 0 : 1;
        EXPECT_EQ(store.Get_WebWTRatioCheck(), 1);
        EXPECT_EQ(store.Get_DepthCheck(), 1);
        EXPECT_EQ(store.Get_UltimateCheck(), 1);
        EXPECT_EQ(store.Get_UseTypeB(), typeFlag) << method;
        EXPECT_EQ(store.Get_UseTypeS(), typeFlag) << method;
        EXPECT_EQ(store.Get_UseTypeRS(), typeFlag) << method;
        EXPECT_EQ(store.Get_UseTypeBS(), 0);
        EXPECT_EQ(store.Get_PlasticZoneGiven(), 0);
        EXPECT_EQ(store.Get_PlasticZone_D(), 2.0);
        EXPECT_EQ(store.Get_PlasticZone_L0(), 0.1);
        EXPECT_EQ(store.Get_PlasticZoneValue(), 0.0);
        EXPECT_EQ(store.Get_VelkorSelectMode(), 17);
        EXPECT_EQ(store.Get_KataPinMode(), 26);
        EXPECT_EQ(store.Get_NGNoDisp(), 0);
        EXPECT_EQ(store.Get_UltimateFactor(), 1.0);
        EXPECT_EQ(store.Get_CheckRatio(), 1.0);
        EXPECT_EQ(store.Get_ShearFactor(), 1.0);
    }
}

TEST_F(ProjectSettings, GettersReadFloorOne)
{
    gintMethodType = 4;
    FloorRecord &f = withFloor();
    f.WebWTRatioCheck = 0;
    f.UseTypeB = 1;
    f.UseTypeRS = 1;
    f.UseTypeBS = 1;
    f.PlasticZone_D = 3.5;
    f.VelkorSelectMode = 16;
    f.KataPinMode = 25;
    f.ShearFactor = 1.2;
    store1();
    FloorRecord second;
    // The second floor keeps its default values, so any getter reading it would give a different
    // result.
    store.Add_Floor(second); // only floor 1 counts
    EXPECT_EQ(store.Get_WebWTRatioCheck(), 0);
    // DepthCheck was never set on f, so the floor's own 0 wins over the no-floor default of 1.
    // UseTypeS below is 0 for the same reason.
    EXPECT_EQ(store.Get_DepthCheck(), 0);
    EXPECT_EQ(store.Get_UseTypeB(), 1);
    EXPECT_EQ(store.Get_UseTypeS(), 0);
    EXPECT_EQ(store.Get_UseTypeRS(), 1);
    EXPECT_EQ(store.Get_UseTypeBS(), 1);
    EXPECT_EQ(store.Get_PlasticZone_D(), 3.5);
    EXPECT_EQ(store.Get_VelkorSelectMode(), 16);
    EXPECT_EQ(store.Get_KataPinMode(), 25);
    EXPECT_EQ(store.Get_ShearFactor(), 1.2);
}

TEST_F(ProjectSettings, SettersStoreIntoFloorOneAndMarkTheProject)
{
    store.pmtd_Edit_VelkorSelectMode(17); // no floor: nothing happens
    EXPECT_FALSE(store.Get_DataChanged());

    withFloor();
    // Adding the floor already marked the project, so the flag is cleared to see the setter's own
    // effect.
    store.Set_DataChanged(false);
    store.pmtd_Edit_VelkorSelectMode(17);
    EXPECT_TRUE(store.Get_DataChanged());
    // The setter is named VelkorKataPinMode but writes the floor's KataPinMode field.
    store.pmtd_Edit_VelkorKataPinMode(25);
    EXPECT_EQ(store.Get_FirstFloor().VelkorSelectMode, 17);
    EXPECT_EQ(store.Get_FirstFloor().KataPinMode, 25);
}

TEST_F(ProjectSettings, PlasticZoneOnlyForBeamsFixedAtAnEnd)
{
    FloorRecord &f = withFloor();
    // Every case runs with the floor's PlasticZoneCheck first on and then off. Only the rows with
    // choice 0 change with it.
    for (quint8 floorFlag : {quint8(1), quint8(0)}) {
        f.PlasticZoneCheck = floorFlag;
        store1();
        struct Case { quint8 kind; quint8 support; quint8 choice; bool result; };
        // For kind 0 with support 1: choice 0 follows the floor flag, choice 1 gives false and
        // choice 2 gives true. Support 3 with choice 0 also follows the floor. Every other
        // combination listed gives false.
        const Case cases[] = {
            {0, 1, 0, floorFlag == 1},
            {0, 3, 0, floorFlag == 1},
            {0, 1, 1, false},
            {0, 1, 2, true},
            {0, 2, 2, false}, // pinned at both ends
            {1, 1, 2, false}, // 小梁
            {2, 4, 2, false}, // 片持梁
        };
        for (const Case &c : cases) {
            EXPECT_EQ(store.Chk_PlasticZone2(c.kind, c.support, c.choice), c.result)
                << int(c.kind) << int(c.support) << int(c.choice) << int(floorFlag);
            // The four-argument form with a leading 2 must agree with Chk_PlasticZone2 on every
            // case.
            EXPECT_EQ(store.Chk_PlasticZone(2, c.kind, c.support, c.choice), c.result);
        }
    }
}

TEST_F(ProjectSettings, RingGenerationByDiameter)
{
    FloorRecord &f = withFloor();
    // Fifteen generation slots. The cases show slot 0 used for diameter 100, slot 12 for 600 and
    // slot 14 for 700, with 125 reading a zero slot.
    f.RingGeneration = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3};
    store1();
    struct Case { double d; quint8 generation; };
    // 620 reads the same as 600 and 99.6 the same as 100. A diameter of 0 yields 2.
    const Case cases[] = {{100, 1}, {125, 0}, {600, 2}, {700, 3}, {620, 2}, {99.6, 1}, {0, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(store.Get_RingGenerationBySize(c.d), c.generation) << c.d;

    struct Code { qint32 type; quint8 generation; };
    // The static mapping from type code to generation, at the tested boundaries: 1 to 4 give 0, 5
    // to 7 give 1, 8 to 13 give 2, 14 and 15 give 3. Codes 0 and 16 give 0.
    const Code codes[] = {{1, 0}, {4, 0}, {5, 1}, {7, 1}, {8, 2}, {13, 2}, {14, 3}, {15, 3}, {0, 0}, {16, 0}};
    for (const Code &c : codes)
        EXPECT_EQ(clsVELKORData::Get_RingGeneration(c.type), c.generation) << c.type;
}

// Has just the D and TypeCode fields this test gives Get_RingModelList.
struct FakeRing
{
    double D = 0;
    quint8 TypeCode = 0;
};

TEST_F(ProjectSettings, UsableModelsFollowTheGenerationOfTheirDiameter)
{
    // Worked example: 600/9 is kept because type 9 is generation 2, the value set for 600. 600/5
    // is dropped because type 5 is generation 1. 100/5 is kept (generation 1 for 100) and 700/14
    // is kept (generation 3). 620/9 is dropped.
    QVector<FakeRing> table{{}, {600, 9}, {600, 5}, {620, 9}, {100, 5}, {700, 14}};
    QVector<FakeRing> out;
    EXPECT_EQ(store.Get_RingModelList(table, 5, out), 0); // no floor

    FloorRecord &f = withFloor();
    f.RingGeneration = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3};
    store1();
    // The count is the three kept models. out holds them from index 1, after an empty first entry,
    // which is why its size is 4.
    ASSERT_EQ(store.Get_RingModelList(table, 5, out), 3);
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[1].D, 600); // a 620 model has no slot of its own and is never usable
    EXPECT_EQ(out[1].TypeCode, 9);
    EXPECT_EQ(out[2].D, 100);
    EXPECT_EQ(out[3].TypeCode, 14);
}

} // namespace
