// The batch-style selection table of a project of 10,000 ringed openings
// with the sample catalogue in force, rendered as the print dialog renders
// it (the openings evaluated on every core first): the varied project beside
// the single-thread evaluation of its openings, and a project of 5 floors of
// 100 built-up girders alike (20 openings of 150, 200 or 250 mm each), where
// the run cache answers most runs. Figures only.
#include "ReportFixture.h"
#include "RingedProject.h"
#include "WidgetBenchmarkMain.h"

#include "reports/batch/BatchReport.h"

#include <benchmark/benchmark.h>

namespace {

// Argument 0: beams alike; 1: the varied project.
void batchTable(benchmark::State &state)
{
    const bool varied = state.range(0) != 0;
    static ReportFixture alike([](clsVELKORData &store) { buildRingedProject(store); });
    static ReportFixture differ(buildVariedProject);
    ReportFixture &f = varied ? differ : alike;
    reports::InstallBatchReport();
    const double seconds = f.render(state, print::ReportKind::Batch);
    if (varied)
        reportAgainstFloor(state, seconds);
}
BENCHMARK(batchTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
