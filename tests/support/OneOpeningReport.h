#pragma once

#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "support/EngineState.h"
#include "support/GuiApp.h"
#include "support/RecordedEngine.h"

#include <gtest/gtest.h>

// The project of the report tests: a new project's S 大梁 (600*200*11*17,
// both ends fixed) whose one opening of 200 mm carries a 200S ring, the only
// ring of the catalogue; a recorded engine answers every run with one
// candidate of that ring, chosen. A test's SetUp sets the span, the opening's
// place and what else it needs, then stores the records with keep().
namespace testsupport {

class OneOpeningReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        guiApp();
        SetStandardEngineState();
        UseRings({Ring("200S", 8, 200, 60, 9, 9, 300)});
        modDummy::Make_NewData(store);
        store.Get_Girder(1, girder, true);
        girder.Kind = 0;
        girder.SupportCode = 1;
        girder.Structure = 1;
        girder.SizeKind = 3;
        girder.Size = QStringLiteral("600*200*11*17");
        store.Get_Sleeve(girder.SleeveIDs.front(), sleeve);
        sleeve.Diameter = 200;
        sleeve.RingNo = 8;
        sleeve.RingSize = 200;
        sleeve.RingMark = QStringLiteral("200S");
        sleeve.AutoStress = 1;
        SleeveCandidate c;
        c.Mark = QStringLiteral("200S");
        c.Type = 8;
        engine.answer.Candidates = {c};
        engine.answer.Chosen = 1;
        engine.answer.Diameter = 200;
    }
    void TearDown() override { ClearEngineState(); }

    // Stores the beam and its opening as the test left them.
    void keep()
    {
        store.Edit_Girder(girder, false);
        store.Edit_Sleeve(sleeve, nullptr, false);
        store.Get_Girder(girder.GirderID, girder);
    }
    SleeveCandidate &candidate() { return engine.answer.Candidates[0]; }

    clsVELKORData store;
    GirderRecord girder;
    SleeveRecord sleeve;
    RecordedEngine engine;
    modDummy::EngineServiceOverride use{engine};
    print::PrintSurface surface;
};

} // namespace testsupport
