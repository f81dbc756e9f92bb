// The individual style (one page per opening with its capacity diagram) of
// every tenth beam of the varied project, 1,000 openings, with the sample
// catalogue in force, rendered as the print dialog renders it, beside the
// single-thread evaluation of the same openings. Figures only.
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
    reportAgainstFloor(state, f.render(state, print::ReportKind::Individual), kEveryTenth);
}
BENCHMARK(individualStyle)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
