// The quantity table of the varied project (10,000 ringed openings, no two
// beams alike) with the sample catalogue in force: the printed report and
// the collect run of the CSV files, as the program runs them, beside the
// single-thread evaluation of the same openings. Figures only.
#include "ReportFixture.h"
#include "WidgetBenchmarkMain.h"

#include "print/PrintSurface.h"
#include "reports/quantity/QuantityReport.h"

#include <benchmark/benchmark.h>

namespace {

ReportFixture &fixture()
{
    static ReportFixture f(buildVariedProject);
    reports::InstallQuantityReport();
    return f;
}

void quantityTable(benchmark::State &state)
{
    reportAgainstFloor(state, fixture().render(state, print::ReportKind::Quantity));
}
BENCHMARK(quantityTable)->Unit(benchmark::kMillisecond)->Iterations(2);

void quantityRows(benchmark::State &state)
{
    ReportFixture &f = fixture();
    QVector<print::QuantityRow> rows;
    PassClock clock;
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        print::PrintSurface surface;
        rows = print::CollectQuantityRows(surface, f.request);
        clock.stop();
    }
    state.counters["rows"] = rows.size();
    state.counters["counted"] = rows.isEmpty() ? 0 : rows.last().Cells.last().toInt();
    reportAgainstFloor(state, clock.perPass());
}
BENCHMARK(quantityRows)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
