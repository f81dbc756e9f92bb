/*
 * Binds the view menu's fold and sort commands to the main window. Folding writes each
 * current-floor beam's collapsed state into the project without marking it changed, reloads the
 * current beam, applies the same state to the list's node rows and reselects the current beam.
 * Sorting reorders every floor's beams by a key and refills the list.
 */
#include "beams/ViewCommands.h"

#include "beams/GirderListGrid.h"
#include "controls/OutlineGrid.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"

namespace beams {

namespace {

// Folding is how the list is looked at, no change of the project.
void foldAll(frmMain &window, bool collapsed)
{
    shell::WorkingRecords &records = window.records();
    // The changed flag is taken before the edits and put back after them, so folding alone never
    // marks the project as modified.
    const bool modified = gclsVelkorData->Get_DataChanged();
    for (const qint32 id : records.floor().GirderIDs) {
        GirderRecord g;
        if (!gclsVelkorData->Get_Girder(id, g))
            continue;
        // Collapsed is stored as 2 when folded and 0 when open.
        g.Collapsed = collapsed ? 2 : 0;
        gclsVelkorData->Edit_Girder(g, false);
    }
    gclsVelkorData->Set_DataChanged(modified);
    records.editGirder([](GirderRecord &girder) {
        if (gclsVelkorData->Get_Girder(girder.GirderID, girder))
            modMain::Set_GirSectionData(girder);
    });
    OutlineGrid *grid = window.girderList();
    for (int r = grid->fixedRows(); r < grid->rows(); ++r) {
        if (grid->isNode(r))
            grid->setCollapsed(r, collapsed);
    }
    window.SelectGirderRow(records.girder().GirderID);
}

void sortAll(frmMain &window, quint8 key)
{
    for (qint32 i = 1; i <= gclsVelkorData->Get_FloorCount(); ++i) {
        FloorRecord floor;
        if (gclsVelkorData->Get_Floor(i, floor, true))
            gclsVelkorData->Sort_FloorGirders(floor.FloorID, key);
    }
    window.RefreshGirderList(QString());
}

} // namespace

void InstallViewCommands(frmMain &window)
{
    window.setCommand(QStringLiteral("mnuViewOpen"), [&window] { foldAll(window, false); });
    window.setCommand(QStringLiteral("mnuViewClose"), [&window] { foldAll(window, true); });
    window.setCommand(QStringLiteral("mnuViewSortName"), [&window] { sortAll(window, 0); });
    window.setCommand(QStringLiteral("mnuViewSortTori"), [&window] { sortAll(window, 1); });
}

} // namespace beams
