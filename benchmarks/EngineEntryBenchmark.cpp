// The engine's entry on a typical opening: 200 mm in a 600 deep girder of a
// 10 m span, every ring model of its diameter (R, B, A), with and without the
// remedy search. Figures only; nothing is asserted.
#include "catalog/CatalogGlobals.h"
#include "engine/CheckEngine.h"
#include "engine/SleeveCalcInput.h"
#include "state/Globals.h"

#include <benchmark/benchmark.h>

namespace {

// Every ring built here has D = 200, matching the opening's diameter; T and A both take the same
// value a.
RingRecord ring(const char *mark, quint8 type, double bs, double tR, double a, double d1, double d2, double d3)
{
    RingRecord r;
    r.Mark = QString::fromUtf8(mark);
    r.TypeCode = type;
    r.D = 200;
    r.Bs = bs;
    r.TR = tR;
    r.T = a;
    r.A = a;
    r.D1 = d1;
    r.D2 = d2;
    r.D3 = d3;
    return r;
}

SleeveCalcInput opening()
{
    state::ResetGlobals();
    gintVelkorSelectMode = 17;
    gintMethodType = 3;
    gintDBFormat = 1;
    // The vector starts with one default record, so after the appends it holds four rows, the
    // three rings at indices 1 to 3.
    QVector<RingRecord> rows(1);
    rows << ring("200R", 9, 35, 35, 5.5, 274, 266, 285) << ring("200B", 10, 41, 42, 8, 288, 280, 304)
         << ring("200A", 5, 42, 34, 5.5, 272, 264, 283);
    gclsVelkor.Set_RingTable(3, rows);

    SectionRecord s;
    s.IsSet = 1;
    s.H = 600;
    s.B = 200;
    s.Tw = 11;
    s.Tf = 17;
    s.R = 13;
    s.FlangeCode = s.WebCode = 1;
    SleeveCalcInput in;
    in.CalcKind = 2;
    in.Diameter = 200;
    in.SectionCentre = in.SectionLeft = in.SectionRight = s;
    in.Span = 10000;
    in.HoleLevel = -300;
    in.Position = 2500;
    in.MaxDiameter = 700;
    in.WebWTRatioCheck = 1;
    in.RingGeneration = 10;
    in.UltimateCheck = 1;
    in.ShearFactor = in.UltimateFactor = in.CheckRatio = 1;
    in.UseTypeB = in.UseTypeS = in.UseTypeRS = 1;
    in.SupportCode = 1;
    in.Positions = {2500};
    in.Diameters = {200};
    in.HoleIndex = 1;
    return in;
}

// A fresh CheckEngine is built each pass, so no engine state carries from one run to the next;
// argument 0 runs without the remedy search and 1 with it.
void calcSleeve(benchmark::State &state)
{
    const SleeveCalcInput in = opening();
    const bool remedies = state.range(0) != 0;
    for (auto _ : state) {
        CheckEngine engine;
        benchmark::DoNotOptimize(engine.Calc_Sleeve(true, true, in, QString(), 1, 0, remedies));
    }
}

} // namespace

BENCHMARK(calcSleeve)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
