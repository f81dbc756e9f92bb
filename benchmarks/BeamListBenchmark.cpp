// The beam list of the generated 10,000-opening project filled into the
// main window's grid (all on one floor, the heaviest case). Figures only.
#include "LargeProject.h"

#include "beams/GirderListGrid.h"
#include "controls/OutlineGrid.h"
#include "state/Globals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void fillList(benchmark::State &state)
{
    state::ResetGlobals();
    clsVELKORData store;
    buildLargeProject(store);
    // Every beam onto floor 1, so one fill shows all 10,000 openings.
    FloorRecord first;
    store.Get_Floor(1, first, true);
    for (qint32 i = 1; i <= store.Get_GirderCount(); ++i) {
        GirderRecord g;
        store.Get_Girder(i, g, true);
        g.FloorID = first.FloorID;
        store.Edit_Girder(g, false);
    }
    OutlineGrid grid;
    grid.setFixedRows(2);
    grid.setTreeColumn(3);
    for (auto _ : state) {
        modMain::Set_GirListGrid(store, grid, first.FloorID, 1);
        benchmark::DoNotOptimize(grid.rows());
    }
    state.counters["rows"] = grid.rows();
}
BENCHMARK(fillList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
