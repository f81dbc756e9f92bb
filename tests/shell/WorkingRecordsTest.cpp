#include "support/WindowFixture.h"

#include "shell/WorkingRecords.h"

namespace {

using Records = Shell;

// A stored change is announced in the owner's order, whatever order the
// views connected in: the study of the mode first, then the beam's rows.
// While the panels are filled a change stays in the working copy.
TEST_F(Records, AStoredChangeIsAnnouncedStudyFirstThenRows)
{
    auto w = window();
    shell::WorkingRecords &records = w->records();
    QStringList heard;
    QObject::connect(&records, &shell::WorkingRecords::beamStudied, [&] { heard << q("rows"); });
    QObject::connect(&records, &shell::WorkingRecords::openingEdited, [&] { heard << q("opening"); });
    QObject::connect(&records, &shell::WorkingRecords::beamEdited,
                     [&](bool reselect) { heard << (reselect ? q("beam, models afresh") : q("beam")); });
    const auto stored = [&] {
        GirderRecord girder;
        SleeveRecord sleeve;
        gclsVelkorData->Get_Girder(records.girder().GirderID, girder);
        gclsVelkorData->Get_Sleeve(records.sleeve().SleeveID, sleeve);
        return std::pair{girder.GirderMark, sleeve.Diameter};
    };

    records.changeSleeve([](SleeveRecord &s) { s.Diameter = 200; });
    EXPECT_EQ(heard, (QStringList{q("opening"), q("rows")}));
    records.changeGirder([](GirderRecord &g) { g.GirderMark = q("G7"); }, false);
    records.changeGirder([](GirderRecord &g) { g.GirderMark = q("G8"); }, true);
    EXPECT_EQ(heard, (QStringList{q("opening"), q("rows"), q("beam"), q("rows"), q("beam, models afresh"), q("rows")}));
    EXPECT_EQ(stored(), std::pair(q("G8"), 200.0));

    heard.clear();
    {
        const ScopedFlag filling = records.fillingPanels();
        records.changeSleeve([](SleeveRecord &s) { s.Diameter = 250; });
        records.changeGirder([](GirderRecord &g) { g.GirderMark = q("G9"); }, true);
    }
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(stored(), std::pair(q("G8"), 200.0));
    EXPECT_EQ(records.sleeve().Diameter, 250);
    EXPECT_EQ(records.girder().GirderMark, q("G9"));
}

} // namespace
