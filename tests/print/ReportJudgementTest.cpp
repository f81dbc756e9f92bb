/*
 * Checks the NG judgement of single openings and of a whole girder. The fixture makes a new
 * project, gives its first girder an 8000 span and two 200 mm openings with the 200R ring at 2000
 * and 5000, and installs the recorded engine for the fixture's lifetime. place() moves the second
 * opening and sets its stored code, then rereads the girder and the opening and rebuilds the
 * section data, so each check sees stored values.
 */
#include "print/ReportJudgement.h"

#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "model/GirSectionData.h"
#include "support/EngineState.h"
#include "support/RecordedEngine.h"

#include <gtest/gtest.h>

namespace {

// A new project's beam with two openings; the engine answers every run
// with an empty judgement.
class HoleNG : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::SetStandardEngineState();
        testsupport::UseRings({testsupport::Ring("200R", 9, 200, 60, 9, 9, 300)});
        modDummy::Make_NewData(store);
        store.Get_Girder(1, girder, true);
        girder.Span = 8000;
        store.Edit_Girder(girder, false);
        store.Get_Sleeve(girder.SleeveIDs.front(), first);
        first.Diameter = 200;
        first.Position = 2000;
        first.RingNo = 9;
        first.RingMark = QStringLiteral("200R");
        store.Edit_Sleeve(first, nullptr, false);
        // SleeveID 0 makes the copy a new record; place() reads it back by second.SleeveID, so the
        // test relies on Add_Sleeve giving second its new ID.
        second = first;
        second.SleeveID = 0;
        second.Position = 5000;
        store.Add_Sleeve(second);
        // The girder is reread so that its SleeveIDs include the added opening before its section
        // data is built.
        store.Get_Girder(girder.GirderID, girder);
        modMain::Set_GirSectionData(girder);
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    void place(double position, quint8 code)
    {
        SleeveRecord s;
        store.Get_Sleeve(second.SleeveID, s);
        s.Position = position;
        s.NGCode = code;
        store.Edit_Sleeve(s, nullptr, false);
        store.Get_Girder(girder.GirderID, girder);
        modMain::Set_GirSectionData(girder);
        store.Get_Sleeve(second.SleeveID, second);
    }

    clsVELKORData store;
    GirderRecord girder;
    SleeveRecord first, second;
    testsupport::RecordedEngine engine;
    // Declared after engine, so by member order the engine exists before the override is made and
    // outlives it.
    modDummy::EngineServiceOverride use{engine};
};

} // namespace

TEST_F(HoleNG, StoredCodesAndThePitchToTheNeighbours)
{
    struct Case
    {
        double position;
        quint8 code;
        bool ng;
    };
    // Codes 7, 8 and 14 are no NG of their own; the pitch counts only for an
    // opening without a code.
    const Case cases[] = {
        {5000, 0, false}, {5000, 3, true}, {5000, 7, false}, {5000, 8, false}, {5000, 14, false},
        {2050, 0, true},  {2050, 7, false},
    };
    for (const Case &c : cases) {
        place(c.position, c.code);
        EXPECT_EQ(modPrint::Chk_HoleNG(store, girder, second), c.ng) << c.position << " code " << int(c.code);
    }
    // At 2050 the opening is 50 from the first one at 2000, so with no code the pitch makes the
    // girder NG; at 5000 nothing does.
    place(2050, 0);
    EXPECT_TRUE(modPrint::Chk_GirderHasNG(store, girder));
    place(5000, 0);
    EXPECT_FALSE(modPrint::Chk_GirderHasNG(store, girder));
    // Only the local copy loses its openings; with none listed the girder has no NG.
    girder.SleeveIDs.clear();
    EXPECT_FALSE(modPrint::Chk_GirderHasNG(store, girder));
}
