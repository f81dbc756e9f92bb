// The project file as the user meets it: the open road (byte complement,
// reader, migration of every opening) and the save road (writer, complement,
// copy over the target) on the generated project of 10,000 openings, with an
// empty ring catalogue. Figures only; nothing is asserted.
#include "LargeProject.h"

#include "core/ProgramFolder.h"
#include "model/ModelGlobals.h"
#include "model/file/ProjectFileForm.h"
#include "shell/Migration.h"
#include "shell/ProjectFiles.h"
#include "state/Globals.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Fixture
{
    Fixture()
    {
        state::ResetGlobals();
        core::setProgramFolder(dir.path());
        gclsVelkorData = std::make_unique<clsVELKORData>();
        buildLargeProject(*gclsVelkorData);
        gstrProjectFilePath = dir.filePath(QStringLiteral("large.KDX"));
        gintFileKind = 1;
        modMain::Save_ProjectFile(true);
    }
    QTemporaryDir dir;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void openRoad(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString work = f.dir.filePath(QStringLiteral("Backup.dat"));
    for (auto _ : state) {
        clsVELKORData store;
        store.setPrpExamineSys(true);
        model::ProjectFileForm::complementFile(gstrProjectFilePath, work);
        qint32 reserved = 0, format = 0, db = 0;
        bool changed = false;
        store.Read_DataFile(false, reserved, work, format, db, changed);
        shell::MigrateLoadedData(store, format);
        benchmark::DoNotOptimize(store.Get_GirderCount());
    }
}
BENCHMARK(openRoad)->Unit(benchmark::kMillisecond);

void saveRoad(benchmark::State &state)
{
    fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(modMain::Save_ProjectFile(true));
}
BENCHMARK(saveRoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    gclsVelkorData.reset();
    return 0;
}
