// The installation range report of 100 built-up girders of 7.2 m with the
// sample catalogue in force, as the preview renders it. Figures only.
#include "core/ProgramFolder.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "reports/installrange/InstallRangeReport.h"
#include "shell/Startup.h"
#include "state/Globals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Built once through a static local, so its setup runs before the first timed pass and is shared
// by every pass after it.
struct Fixture
{
    Fixture()
    {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        modMain::PrepareStartup(QStringLiteral("x"), {});
        store.setPrpExamineSys(true);
        FloorRecord floor;
        floor.FloorName = QStringLiteral("1FL");
        floor.OrderNo = 1;
        // The floor takes its ring generation from the global gbytDBGeneration.
        std::copy(gbytDBGeneration.cbegin(), gbytDBGeneration.cend(), floor.RingGeneration.begin());
        const qint32 floorId = store.Add_Floor(floor);
        for (int b = 0; b < 100; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.GirderMark = QStringLiteral("G%1").arg(b + 1);
            // Spans run from 7200 to 8190 mm in 10 mm steps, so no two girders are alike.
            g.Span = 7200 + 10 * b;
            g.Structure = 1;
            g.SupportCode = 1;
            g.SizeKind = 3;
            g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
            g.MaxHoleMainU = 2;
            g.MaxHoleMainD = 3;
            g.MaxHoleMainDia = 700;
            g.BeamAutoStress = 1;
            // The ID Add_Girder returns is what the report request lists.
            request.GirderIds << store.Add_Girder(g);
        }
        // The request points into this fixture's own store, which lives as long as the static
        // fixture.
        request.Store = &store;
    }
    clsVELKORData store;
    print::ReportRequest request;
};

void installRangeReport(benchmark::State &state)
{
    static Fixture f;
    int pages = 0;
    for (auto _ : state) {
        // A new surface and context each pass, so the page count reflects only that pass.
        print::PrintSurface surface;
        print::ReportContext context;
        context.startDocument(surface, f.request.Setting);
        modPrint::Print_InstallRangeTable(context, f.request, false);
        pages = int(surface.pages().size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(installRangeReport)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QApplication is constructed, so the benchmark runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
