// The individual style (one page per opening with its capacity diagram) of
// every tenth beam of the varied project, 1,000 openings, with the sample
// catalogue in force, rendered as the print dialog renders it, beside the
// single-thread evaluation of the same openings (x_floor) and of the whole
// project's 10,000 (x_whole_project_floor: the time over the whole project's
// single-thread evaluation divided by the cores, the figure its goal is read
// in). Figures only.
#include "ReportFixture.h"
#include "WidgetBenchmarkMain.h"

#include "reports/individual/IndividualPage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEveryTenth = 10;

void individualStyle(benchmark::State &state)
{
    static ReportFixture f(buildVariedProject, kEveryTenth);
    reports::InstallIndividualReport();
    const double seconds = f.render(state, print::ReportKind::Individual);
    reportAgainstFloor(state, seconds, kEveryTenth);
    state.counters["x_whole_project_floor"] = seconds / evaluationFloor().floor();
}
BENCHMARK(individualStyle)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
