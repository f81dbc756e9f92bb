// The project file as the user meets it: the open road (byte complement,
// reader, migration of every opening) and the save road (writer, complement,
// copy over the target) on the generated project of 10,000 openings, with an
// empty ring catalogue; and the open road with the sample catalogue on a
// project of 10,000 openings of real diameters in real sections, which is
// what a user waits for. Figures only; nothing is asserted.
#include "LargeProject.h"

#include "beams/DesignConditions.h"
#include "core/ProgramFolder.h"
#include "evaluation/BatchReselect.h"
#include "model/ModelGlobals.h"
#include "model/file/ProjectFileForm.h"
#include "shell/Migration.h"
#include "shell/ProjectFiles.h"
#include "shell/Startup.h"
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

// 5 floors of 100 built-up girders of 7.2 m, 20 openings each of 150, 200
// or 250 mm at mid-depth; the sample catalogue in force. With spans that
// differ, no two beams ask the engine alike.
struct RealFixture
{
    explicit RealFixture(bool spansDiffer)
    {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        modMain::PrepareStartup(QStringLiteral("x"), {});
        core::setProgramFolder(dir.path());
        gclsVelkorData = std::make_unique<clsVELKORData>();
        clsVELKORData &store = *gclsVelkorData;
        store.setPrpExamineSys(true);
        for (int f = 0; f < kFloors; ++f) {
            FloorRecord floor;
            floor.FloorName = QStringLiteral("%1FL").arg(f + 1);
            floor.RingGeneration = {};
            std::copy(gbytDBGeneration.cbegin(), gbytDBGeneration.cend(), floor.RingGeneration.begin());
            const qint32 floorId = store.Add_Floor(floor);
            for (int b = 0; b < kBeamsPerFloor; ++b) {
                GirderRecord g;
                g.FloorID = floorId;
                g.GirderMark = QStringLiteral("G%1").arg(b + 1);
                g.Span = spansDiffer ? 7200 + 2 * (f * kBeamsPerFloor + b) : 7200;
                g.SizeKind = 3;
                g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
                g.SupportCode = 1;
                const qint32 girderId = store.Add_Girder(g);
                for (int o = 0; o < kOpeningsPerBeam; ++o) {
                    SleeveRecord s;
                    s.FloorID = floorId;
                    s.GirderID = girderId;
                    s.Position = 500 + 300 * o;
                    s.Diameter = 150 + 50 * (o % 3);
                    s.Height = 300;
                    s.AutoStress = 1;
                    store.Add_Sleeve(s);
                }
            }
        }
        gstrProjectFilePath = dir.filePath(QStringLiteral("real.KDX"));
        gintFileKind = 1;
        modMain::Save_ProjectFile(true);
    }
    QTemporaryDir dir;
};

void openRoadWithCatalogue(benchmark::State &state)
{
    static RealFixture alike(false);
    static RealFixture differ(true);
    RealFixture &f = state.range(0) == 0 ? alike : differ;
    gstrProjectFilePath = f.dir.filePath(QStringLiteral("real.KDX"));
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
// The design conditions' OK on the 10,000-opening project: floor record 1
// and every beam stored, then every opening studied anew.
void conditionsOK(benchmark::State &state)
{
    static RealFixture f(false);
    gstrProjectFilePath = f.dir.filePath(QStringLiteral("real.KDX"));
    const QString work = f.dir.filePath(QStringLiteral("Backup.dat"));
    clsVELKORData store;
    store.setPrpExamineSys(true);
    model::ProjectFileForm::complementFile(gstrProjectFilePath, work);
    qint32 reserved = 0, format = 0, db = 0;
    bool changed = false;
    store.Read_DataFile(false, reserved, work, format, db, changed);
    FloorRecord first;
    store.Get_Floor(1, first, true);
    for (auto _ : state) {
        first.PitchRatioS = first.PitchRatioS == 1.5 ? 2.0 : 1.5;
        beams::StoreConditions(store, first);
        modDummy::ReSelect_AllRing(store);
    }
}
BENCHMARK(conditionsOK)->Unit(benchmark::kMillisecond)->Iterations(2);

// Argument 0: beams alike; 1: every beam its own span.
BENCHMARK(openRoadWithCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    gclsVelkorData.reset();
    return 0;
}
