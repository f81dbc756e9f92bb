// The one-pin ultimate step search on a 12 m span: the 1 mm walk of both
// load cases, with the check cache emptied before every search, and the
// cached answer. Figures only; nothing is asserted.
#include "engine/CheckEngine.h"
#include "state/Globals.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

CheckEngine twelveMetreBeam(KataPinScanInput &in)
{
    state::ResetGlobals();
    gintVelkorSelectMode = 17;
    CheckEngine engine;
    EngineState &s = engine.state();
    s.Work.L0 = 12000;
    s.Section.D = 600;
    s.Section.B = 200;
    s.Section.tw = 11;
    s.Section.tf = 17;
    s.Section.h = 566;
    s.Section.bF = 325;
    s.Section.Fw = 325;
    s.Ring.Ring.TypeCode = 9;
    s.Ring.bs = 12;
    s.Ring.tR = 19;
    in.d = 250;
    in.Mue = 600;
    in.QueEdge = 900;
    in.W = 25;
    in.Muef = 150;
    in.ku = 1;
    s.Shears.X1Metre = std::max(0.0, 12.0 - std::sqrt(2 * in.Mue / in.W));
    return engine;
}

void searchTwelveMetres(benchmark::State &state)
{
    KataPinScanInput in;
    CheckEngine engine = twelveMetreBeam(in);
    KataPinPositions positions;
    for (auto _ : state) {
        modVelkorCalc::Clear_CheckCache();
        engine.Scan_KataPinUltimate(in, positions);
        benchmark::DoNotOptimize(positions);
    }
}

void cachedTwelveMetres(benchmark::State &state)
{
    KataPinScanInput in;
    CheckEngine engine = twelveMetreBeam(in);
    KataPinPositions positions;
    modVelkorCalc::Clear_CheckCache();
    engine.Scan_KataPinUltimate(in, positions);
    for (auto _ : state) {
        engine.Scan_KataPinUltimate(in, positions);
        benchmark::DoNotOptimize(positions);
    }
}

} // namespace

BENCHMARK(searchTwelveMetres)->Unit(benchmark::kMicrosecond);
BENCHMARK(cachedTwelveMetres)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
