// The study report's preview of the varied project (10,000 ringed openings,
// the sample catalogue in force) as the print dialog opens it: rendered,
// shown, closed. Menu 1 holds the quantity table, the overview, the batch
// table and a sample page of the individual style per beam group; menu 2 the
// install-range table. Beside it the single-thread evaluation of the same
// openings. Figures only.
#include "ReportFixture.h"
#include "WidgetBenchmarkMain.h"

#include "outputwindows/PagePreview.h"
#include "outputwindows/PreviewDialog.h"
#include "reports/all/AllReports.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Argument: the menu.
void studyReportPreview(benchmark::State &state)
{
    static ReportFixture f(buildVariedProject);
    reports::InstallAllReports();
    print::ReportRequest request = f.request;
    request.MenuMode = qint32(state.range(0));
    int pages = 0;
    dlgプレビュー::modalHook() = [&](dlgプレビュー &dialog) {
        dialog.show();
        QApplication::processEvents();
        pages = dialog.previewControl().pageCount();
    };
    PassClock clock;
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        dlgプレビュー::Preview_StudyReport(nullptr, request);
        clock.stop();
    }
    dlgプレビュー::modalHook() = nullptr;
    state.counters["pages"] = pages;
    reportAgainstFloor(state, clock.perPass());
}
BENCHMARK(studyReportPreview)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
