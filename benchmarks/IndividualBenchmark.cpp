// The individual style (one page per opening with its capacity diagram) of
// every tenth beam of the varied project, 1,000 openings, with the sample
// catalogue in force, rendered as the print dialog renders it, beside the
// single-thread evaluation of the same openings. Figures only.
#include "ReportFixture.h"

#include "print/PrintSurface.h"
#include "reports/individual/IndividualPage.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEveryTenth = 10;

void individualStyle(benchmark::State &state)
{
    static ReportFixture f(buildVariedProject, kEveryTenth);
    reports::InstallIndividualReport();
    int pages = 0;
    PassClock clock;
    resetPeakResident();
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        print::PrintSurface surface;
        print::RenderReport(print::ReportKind::Individual, surface, f.request);
        pages = int(surface.pages().size());
        clock.stop();
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = peakResidentMB();
    reportAgainstFloor(state, clock.perPass(), kEveryTenth);
}
BENCHMARK(individualStyle)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
