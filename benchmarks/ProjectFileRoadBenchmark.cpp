// The project file as the user meets it: the open road (byte complement and
// reader in memory, migration of every opening) and the save road (writer,
// complement, copy over the target) on the generated project of 10,000
// openings, with an empty ring catalogue; and with the sample catalogue the
// open road of a project of beams alike (the run cache answers most runs)
// and of the varied project (no two beams alike, what a user waits for), the
// latter also in the main window (list and first beam included) and beside
// the single-thread evaluation of its openings. Figures only; nothing is
// asserted.
#include "LargeProject.h"
#include "MainWindowParts.h"
#include "RingedProject.h"
#include "VariedProject.h"
#include "WidgetBenchmarkMain.h"

#include "beams/DesignConditions.h"
#include "core/ProgramFolder.h"
#include "evaluation/BatchReselect.h"
#include "model/ModelGlobals.h"
#include "model/file/ProjectFileForm.h"
#include "shell/Migration.h"
#include "shell/ProjectFiles.h"
#include "shell/Startup.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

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

// The project file read into store as File > Open reads it (in memory, the
// work file beside); gives the file's format version.
qint32 readAsOpened(clsVELKORData &store, const QString &path, const QString &work)
{
    store.setPrpExamineSys(true);
    QString text;
    model::ProjectFileForm::readPlainText(path, work, text);
    qint32 reserved = 0, format = 0, db = 0;
    bool changed = false;
    store.Read_DataText(reserved, text, format, db, changed);
    return format;
}

void openRoad(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString work = f.dir.filePath(QStringLiteral("Backup.dat"));
    for (auto _ : state) {
        clsVELKORData store;
        const qint32 format = readAsOpened(store, gstrProjectFilePath, work);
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

// The sample catalogue in force and a project saved as "real.KDX": the
// project of beams alike (RingedProject.h) or the varied one.
struct RealFixture
{
    explicit RealFixture(bool varied)
    {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        modMain::PrepareStartup(QStringLiteral("x"), {});
        core::setProgramFolder(dir.path());
        gclsVelkorData = std::make_unique<clsVELKORData>();
        if (varied)
            buildVariedProject(*gclsVelkorData);
        else
            buildRingedProject(*gclsVelkorData);
        gstrProjectFilePath = path();
        gintFileKind = 1;
        modMain::Save_ProjectFile(true);
    }
    QString path() const { return dir.filePath(QStringLiteral("real.KDX")); }
    QTemporaryDir dir;
};

RealFixture &realFixture(bool varied)
{
    static RealFixture alike(false);
    static RealFixture differ(true);
    return varied ? differ : alike;
}

// Argument 0: beams alike; 1: the varied project.
void openRoadWithCatalogue(benchmark::State &state)
{
    RealFixture &f = realFixture(state.range(0) != 0);
    gstrProjectFilePath = f.path();
    const QString work = f.dir.filePath(QStringLiteral("Backup.dat"));
    PassClock clock;
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        clsVELKORData store;
        const qint32 format = readAsOpened(store, gstrProjectFilePath, work);
        shell::MigrateLoadedData(store, format);
        benchmark::DoNotOptimize(store.Get_GirderCount());
        clock.stop();
    }
    if (state.range(0) != 0)
        reportAgainstFloor(state, clock.perPass());
}
BENCHMARK(openRoadWithCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// File > Open of the varied project in the main window: read, migration,
// the beam list filled and the first beam shown.
void openInWindow(benchmark::State &state)
{
    RealFixture &f = realFixture(true);
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    frmMain window(QString(), termsAccepted());
    attachPanels(window);
    window.show();
    QApplication::processEvents();
    PassClock clock;
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        window.OpenProjectFile(f.path());
        clock.stop();
    }
    reportAgainstFloor(state, clock.perPass());
    gclsVelkorData->Set_DataChanged(false);
    window.close();
}
BENCHMARK(openInWindow)->Unit(benchmark::kMillisecond)->Iterations(2);

// The design conditions' OK on the varied project: floor record 1 and every
// beam stored, then every opening studied anew.
void conditionsOK(benchmark::State &state)
{
    RealFixture &f = realFixture(true);
    const QString work = f.dir.filePath(QStringLiteral("Backup.dat"));
    clsVELKORData store;
    readAsOpened(store, f.path(), work);
    FloorRecord first;
    store.Get_Floor(1, first, true);
    PassClock clock;
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        first.PitchRatioS = first.PitchRatioS == 1.5 ? 2.0 : 1.5;
        beams::StoreConditions(store, first);
        modDummy::ReSelect_AllRing(store);
        clock.stop();
    }
    reportAgainstFloor(state, clock.perPass());
}
BENCHMARK(conditionsOK)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    const int result = RunWidgetBenchmarks(argc, argv);
    gclsVelkorData.reset();
    return result;
}
