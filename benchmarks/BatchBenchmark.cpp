// The batch-style selection table of a generated project of 10,000 ringed
// openings (5 floors of 100 built-up girders, 20 openings of 150, 200 or
// 250 mm each) with the sample catalogue in force, as the preview renders
// it. Figures only.
#include "RingedProject.h"

#include "core/ProgramFolder.h"
#include "print/PrintSurface.h"
#include "reports/batch/BatchReport.h"
#include "shell/Startup.h"
#include "state/Globals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct Fixture
{
    Fixture()
    {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        modMain::PrepareStartup(QStringLiteral("x"), {});
        ids = buildRingedProject(store);
        request.Store = &store;
        request.GirderIds = ids;
    }
    clsVELKORData store;
    IdList ids;
    print::ReportRequest request;
};

void batchTable(benchmark::State &state)
{
    static Fixture f;
    int pages = 0;
    for (auto _ : state) {
        print::PrintSurface surface;
        print::ReportContext context;
        context.startDocument(surface, f.request.Setting);
        modPrint::Print_BatchStyle(context, f.request, false);
        pages = int(surface.pages().size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(batchTable)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
