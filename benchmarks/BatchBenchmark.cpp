// The batch-style selection table of a project of 10,000 ringed openings
// with the sample catalogue in force, rendered as the print dialog renders
// it (the openings evaluated on every core first): the varied project beside
// the single-thread evaluation of its openings, and a project of 5 floors of
// 100 built-up girders alike (20 openings of 150, 200 or 250 mm each), where
// the run cache answers most runs. Figures only.
#include "LargeProject.h"
#include "ReportFixture.h"

#include "print/PrintSurface.h"
#include "reports/batch/BatchReport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void buildAlike(clsVELKORData &store)
{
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
}

// Argument 0: beams alike; 1: the varied project.
void batchTable(benchmark::State &state)
{
    const bool varied = state.range(0) != 0;
    static ReportFixture alike(buildAlike);
    static ReportFixture differ(buildVariedProject);
    ReportFixture &f = varied ? differ : alike;
    reports::InstallBatchReport();
    int pages = 0;
    PassClock clock;
    resetPeakResident();
    for (auto _ : state) {
        forgetEarlierSearches();
        clock.start();
        print::PrintSurface surface;
        print::RenderReport(print::ReportKind::Batch, surface, f.request);
        pages = int(surface.pages().size());
        clock.stop();
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = peakResidentMB();
    if (varied)
        reportAgainstFloor(state, clock.perPass());
}
BENCHMARK(batchTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
