// The evaluation driver on one opening, and the batch re-selection of a
// project of 10,000 openings on the sample catalogue: the varied project
// (no two beams alike) beside the single-thread evaluation of its openings,
// and a project of beams alike by threes (girders, secondary beams and
// cantilevers, diameters 150 to 250), where the run cache answers most runs.
// Figures only.
#include "VariedProject.h"

#include "catalog/CatalogGlobals.h"
#include "catalog/CatalogLoader.h"
#include "core/ProgramFolder.h"
#include "engine/CheckEngine.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/NewProject.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

void loadSampleCatalogue()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    state::ResetGlobals();
    core::setProgramFolder(QCoreApplication::applicationDirPath());
    gstrDBFileName = QStringLiteral("Data_new_20.mdb");
    gstrDBFilePath = core::programFile(gstrDBFileName);
    gintMethodType = 3;
    modMain::Read_VelkorDB();
    gintDBFormat = 1;
    modDummy::setParaIniReader(nullptr);
}

// floors x beams x openings; kinds and diameters vary by beam.
void buildProject(clsVELKORData &store, int floors, int beams, int openings)
{
    modDummy::Make_NewData(store);
    const double diameters[] = {150, 200, 250};
    for (int f = 0; f < floors; ++f) {
        FloorRecord floor;
        qint32 floorId = 1;
        if (f > 0) {
            modDummy::Make_FloorData(store, QStringLiteral("%1FL").arg(f + 2), QString(), QString(), floor);
            floorId = store.Add_Floor(floor);
        }
        for (int b = 0; b < beams; ++b) {
            GirderRecord g;
            SleeveRecord s;
            modDummy::Make_DefaultGirder(store, g, s, floorId);
            g.Kind = quint8(b % 3);
            g.SupportCode = 0;
            g.Span = g.Kind == 2 ? 6000 : 9000;
            g.SizeKind = 3;
            g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
            VELKOR_Para::Set_SupportCode(g);
            store.Edit_Girder(g, false);
            const double d = diameters[b % 3];
            const int count = openings;
            for (int o = 0; o < count; ++o) {
                SleeveRecord extra = s;
                extra.Position = 600 + o * (g.Span - 1200) / std::max(1, count - 1);
                extra.Diameter = d;
                extra.Height = 300;
                if (o == 0) {
                    s.Position = extra.Position;
                    s.Diameter = d;
                    s.Height = 300;
                    store.Edit_Sleeve(s, nullptr, false);
                } else {
                    store.Add_Sleeve(extra);
                }
            }
        }
    }
}

void evaluateOneOpening(benchmark::State &state)
{
    loadSampleCatalogue();
    clsVELKORData store;
    buildProject(store, 1, 1, 1);
    GirderRecord g;
    store.Get_Girder(1, g, true);
    modMain::Set_GirSectionData(g);
    SleeveRecord s;
    store.Get_Sleeve(g.SleeveIDs.front(), s);
    s.Position = 2500;
    s.Diameter = 200;
    for (auto _ : state) {
        modDummy::SleeveEvaluation e;
        benchmark::DoNotOptimize(modDummy::Calc_SleeveAllRing(store, {}, g, s, e));
    }
}

// The benchmark's re-selections of the projects build makes (not timed), on
// threads threads: the openings and those given a ring as counters, the time
// of one pass (s).
double reselectPasses(benchmark::State &state, const std::function<void(clsVELKORData &)> &build, int threads)
{
    loadSampleCatalogue();
    PassClock clock;
    int openings = 0;
    int passing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clsVELKORData store;
        build(store);
        forgetEarlierSearches();
        state.ResumeTiming();
        clock.start();
        modDummy::ReSelect_AllRing(store, nullptr, threads);
        clock.stop();
        state.PauseTiming();
        openings = store.Get_SleeveCount();
        passing = 0;
        for (qint32 i = 1; i <= openings; ++i) {
            SleeveRecord s;
            store.Get_Sleeve(i, s, true);
            passing += s.RingNo != 0 ? 1 : 0;
        }
        state.ResumeTiming();
    }
    state.counters["openings"] = openings;
    state.counters["with_ring"] = passing;
    return clock.perPass();
}

void reselectProject(benchmark::State &state)
{
    const int beams = int(state.range(0));
    reselectPasses(state, [beams](clsVELKORData &store) { buildProject(store, 5, beams, 20); }, 0);
}

// The re-selection of the varied project, as the design conditions' OK runs
// it, on one thread and on all cores.
void reselectVaried(benchmark::State &state)
{
    reportAgainstFloor(state, reselectPasses(state, buildVariedProject, int(state.range(0))));
}

} // namespace

BENCHMARK(evaluateOneOpening)->Unit(benchmark::kMicrosecond);
// 5 floors x 100 beams x 20 openings: 10,000 openings.
BENCHMARK(reselectProject)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
// Argument: the threads (1, or 0 for one per core).
BENCHMARK(reselectVaried)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
