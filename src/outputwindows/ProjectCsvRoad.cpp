/*
 * Builds a modMain::ProjectCsvRoad with a reader and a writer for the project CSV, then moves it
 * into modMain::InstallProjectCsvRoad.
 */
#include "outputwindows/ProjectCsvRoad.h"

#include "csvlink/ProjectCsv.h"
#include "model/VelkorData.h"
#include "shell/ProjectFiles.h"

namespace outputwindows {

void InstallProjectCsvRoad()
{
    modMain::ProjectCsvRoad road;
    road.read = [](const QString &path) {
        // The version Read_ProjectCsv reports is dropped; only its result is returned.
        qint32 version = 0;
        return modMain::Read_ProjectCsv(path, version);
    };
    road.write = [](const clsVELKORData &store, const QString &path, int kind) {
        // Every row is built before the file is opened.
        const QVector<modMain::CsvRow> rows = modMain::Collect_CsvRows(store);
        // Project name and date are taken from floor 1.
        FloorRecord first;
        store.Get_Floor(1, first, true);
        // Kind 2 saves with Save_ProjectCsv; any other kind saves with Save_ProjectCsv2.
        return kind == 2
            ? modMain::Save_ProjectCsv(first.ProjectName, int(rows.size()), rows, path, first.ProjectDate)
            : modMain::Save_ProjectCsv2(first.ProjectName, int(rows.size()), rows, path, first.ProjectDate);
    };
    modMain::InstallProjectCsvRoad(std::move(road));
}

} // namespace outputwindows
