// The batch-style selection table of a generated project of 10,000 ringed
// openings (5 floors of 100 built-up girders, 20 openings of 150, 200 or
// 250 mm each) with the sample catalogue in force, as the preview renders
// it. Figures only.
#include "LargeProject.h"

#include "catalog/CatalogGlobals.h"
#include "core/ProgramFolder.h"
#include "model/GirSectionData.h"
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
        store.setPrpExamineSys(true);
        for (int f = 0; f < kFloors; ++f) {
            FloorRecord floor;
            floor.FloorName = QStringLiteral("%1FL").arg(f + 1);
            floor.OrderNo = f + 1;
            floor.PrintFlag = 1;
            std::copy(gbytDBGeneration.cbegin(), gbytDBGeneration.cend(), floor.RingGeneration.begin());
            const qint32 floorId = store.Add_Floor(floor);
            for (int b = 0; b < kBeamsPerFloor; ++b) {
                GirderRecord g;
                g.FloorID = floorId;
                g.GirderMark = QStringLiteral("G%1").arg(b + 1);
                g.Span = 7200;
                g.Structure = 1;
                g.SupportCode = 1;
                g.SizeKind = 3;
                g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
                g.PrintFlag = 1;
                const qint32 girderId = store.Add_Girder(g);
                ids << girderId;
                for (int o = 0; o < kOpeningsPerBeam; ++o) {
                    SleeveRecord s;
                    s.FloorID = floorId;
                    s.GirderID = girderId;
                    s.Position = 500 + 300 * o;
                    s.Diameter = 150 + 50 * (o % 3);
                    s.Height = 300;
                    s.AutoStress = 1;
                    QVector<QString> marks;
                    QVector<quint8> types;
                    if (gclsVelkor.Get_MarkBySize(s.Diameter, marks, types) > 0) {
                        s.RingMark = marks[1];
                        s.RingNo = types[1];
                        s.RingSize = s.Diameter;
                    }
                    store.Add_Sleeve(s);
                }
            }
        }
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
