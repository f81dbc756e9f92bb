#pragma once

// The varied project the whole-project benchmarks share: 5 floors of 200
// beams with 10 openings each, 10,000 openings in all, and no two beams
// alike (section, span, floor load, load width), so the run cache answers
// only what repeats inside a beam, as in a real project. The sample
// catalogue must be in force: the rolled sizes, the ring diameters and the
// rings come from it. Beside it the single-thread evaluation of the same
// openings, the floor every whole-project pass is read against.
#include "catalog/CatalogGlobals.h"
#include "catalog/RolledSections.h"
#include "engine/CheckCache.h"
#include "evaluation/EngineService.h"
#include "evaluation/EvaluationDriver.h"
#include "evaluation/NewProject.h"
#include "model/GirSectionData.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

constexpr int kVariedFloors = 5;
constexpr int kVariedBeamsPerFloor = 200;
constexpr int kVariedOpeningsPerBeam = 10;

// Rolled sizes of a series deep enough for openings of 100 mm and more.
inline QStringList deepRolledSizes(int series)
{
    QStringList all;
    modMain::Set_RollHSizeCombo(all, series);
    QStringList deep;
    for (const QString &size : std::as_const(all)) {
        const auto row = catalog::findRolledSection(series, size);
        if (row && row->H >= 350)
            deep << size;
    }
    return deep;
}

// Beam i (0-based over the project): every third one built up, the others
// rolled from the inner and the outer table in turn; spans 6 to 12 m in
// steps of 6 mm, so no two beams share one; every fourth beam a 小梁; floor
// load and load width on cycles of their own. Ten openings spread over the
// span at mid-depth, of the catalogue's diameters up to two fifths of the
// depth, each with a ring of its diameter as a saved project carries it.
inline void buildVariedProject(clsVELKORData &store)
{
    static const QStringList inner = deepRolledSizes(catalog::InnerSeries);
    static const QStringList outer = deepRolledSizes(catalog::OuterSeries);
    static const QStringList builtUp = {
        QStringLiteral("400*200*9*16"),  QStringLiteral("450*200*9*19"),  QStringLiteral("500*200*10*16"),
        QStringLiteral("550*250*12*22"), QStringLiteral("600*200*11*17"), QStringLiteral("650*250*12*25"),
        QStringLiteral("700*300*13*24"), QStringLiteral("750*300*14*28"), QStringLiteral("800*300*14*26"),
        QStringLiteral("900*300*16*28"), QStringLiteral("1000*350*19*32")};
    QVector<double> diameters;
    gclsVelkor.Get_SizeList(diameters);

    store = clsVELKORData();
    const qint32 firstFloor = modDummy::Make_NewData(store);
    GirderRecord model;
    SleeveRecord unused;
    store.Get_Girder(1, model, true);
    store.Get_Sleeve(model.SleeveIDs.front(), unused);
    store.Del_Girder(model.GirderID);
    store.Del_Sleeve(unused.SleeveID);
    model.SleeveIDs.clear();

    int i = 0;
    for (int f = 0; f < kVariedFloors; ++f) {
        qint32 floorId = firstFloor;
        if (f > 0) {
            FloorRecord floor;
            modDummy::Make_FloorData(store, QStringLiteral("%1FL").arg(f + 2), QString(), QString(), floor);
            floor.OrderNo = f + 1;
            floorId = store.Add_Floor(floor);
        }
        for (int b = 0; b < kVariedBeamsPerFloor; ++b, ++i) {
            GirderRecord g = model;
            g.FloorID = floorId;
            g.GirderMark = QStringLiteral("G%1").arg(b + 1);
            g.GridLines = QStringLiteral("X%1Y%2").arg(b % 20 + 1).arg(b / 20 + 1);
            g.Kind = i % 4 == 3 ? 1 : 0;
            g.SupportCode = 0;
            VELKOR_Para::Set_SupportCode(g);
            g.Span = 6000 + 6 * i;
            const QStringList &sizes = i % 3 == 2 ? builtUp : i % 3 == 0 ? inner : outer;
            g.SizeKind = g.SizeKindStart = g.SizeKindEnd = i % 3 == 2 ? 3 : i % 3 == 0 ? 1 : 2;
            g.Size = g.SizeStart = g.SizeEnd = sizes[(i / 3) % sizes.size()];
            g.FloorLoad = 6000 + 500 * (i % 13);
            g.UseFloorLoadW = 1;
            g.LoadWidth = 2000 + 250 * (i % 17);
            g.PrintFlag = 1;
            modMain::Set_GirSectionData(g);
            const double depth = g.SectionCentre.H;
            const qint32 girderId = store.Add_Girder(g);
            for (int o = 0; o < kVariedOpeningsPerBeam; ++o) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirderID = girderId;
                s.Position = std::round(g.Span * (o + 1) / (kVariedOpeningsPerBeam + 1) / 10) * 10;
                // The catalogue's diameters up to 2/5 of the depth, turned by opening and beam.
                const auto fit = std::upper_bound(diameters.cbegin() + 1, diameters.cend(), depth * 0.4);
                const int usable = std::max(1, int(fit - (diameters.cbegin() + 1)));
                s.Diameter = diameters[1 + (o + i) % usable];
                s.Height = depth / 2;
                s.AutoStress = 1;
                s.ShowFigOnNG = 1;
                QVector<QString> marks;
                QVector<quint8> types;
                const int offered = gclsVelkor.Get_MarkBySize(s.Diameter, marks, types);
                if (offered > 0) {
                    s.RingMark = marks[1 + (i % offered)];
                    s.RingNo = types[1 + (i % offered)];
                    s.RingSize = s.Diameter;
                }
                store.Add_Sleeve(s);
            }
        }
    }
    store.Set_DataChanged(false);
}

// Every pass starts from an empty one-pin search cache, as after the
// catalogue's load: no pass profits from the searches of the one before.
inline void forgetEarlierSearches()
{
    modVelkorCalc::Clear_CheckCache();
}

// The beams a pass takes of a project: every stride-th by position from the
// first (stride 1: every beam).
inline bool takenBeam(qint32 position, int stride)
{
    return (position - 1) % stride == 0;
}

// Every opening of the beams taken by stride evaluated once on this thread,
// as the whole-project passes evaluate them: the beam's sections filled, the
// program's evaluation, the latest runs kept as a pass keeps them; seconds.
inline double evaluateOpenings(const clsVELKORData &store, int stride = 1)
{
    forgetEarlierSearches();
    const auto start = std::chrono::steady_clock::now();
    const modDummy::RunCacheScope runs(modDummy::RunCacheScope::PassLimit);
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
        if (!takenBeam(g, stride))
            continue;
        GirderRecord girder;
        store.Get_Girder(g, girder, true);
        modMain::Set_GirSectionData(girder);
        for (const qint32 id : girder.SleeveIDs) {
            SleeveRecord sleeve;
            store.Get_Sleeve(id, sleeve);
            modDummy::SleeveEvaluation e;
            modDummy::Calc_SleeveAllRing(store, modDummy::EvaluationCall{}, girder, sleeve, e);
            benchmark::DoNotOptimize(e.OverallCode);
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The floor of a whole-project pass: the single-thread evaluation of the
// openings of the varied project's beams taken by stride divided by the
// cores, measured once per run.
struct EvaluationFloor
{
    double singleThread = 0; // s
    int cores = 1;
    double floor() const { return singleThread / cores; }
};

inline const EvaluationFloor &evaluationFloor(int stride = 1)
{
    static std::map<int, EvaluationFloor> measured;
    auto found = measured.find(stride);
    if (found == measured.end()) {
        clsVELKORData store;
        buildVariedProject(store);
        EvaluationFloor f;
        f.singleThread = evaluateOpenings(store, stride);
        f.cores = std::max(1, int(std::thread::hardware_concurrency()));
        found = measured.emplace(stride, f).first;
    }
    return found->second;
}

// The pass's own time per iteration (seconds) set beside the floor of the
// same openings: the single-thread evaluation, the cores, and the ratio the
// goals are read in.
inline void reportAgainstFloor(benchmark::State &state, double secondsPerIteration, int stride = 1)
{
    const EvaluationFloor &f = evaluationFloor(stride);
    state.counters["eval_1thread_ms"] = f.singleThread * 1000;
    state.counters["cores"] = f.cores;
    state.counters["x_floor"] = secondsPerIteration / f.floor();
}

// A memory figure of the process from the system's status of it (MB; Linux,
// 0 where it cannot be read): "VmRSS:" the resident memory now, "VmHWM:" its
// peak since the process began or since the peak was last reset.
inline double processMemoryMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

inline double peakResidentMB()
{
    return processMemoryMB("VmHWM:");
}

inline void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The time of one pass with the clock of the benchmark's own iterations.
class PassClock
{
public:
    void start() { m_start = std::chrono::steady_clock::now(); }
    void stop()
    {
        m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        ++m_passes;
    }
    double perPass() const { return m_passes ? m_total / m_passes : 0; }

private:
    std::chrono::steady_clock::time_point m_start;
    double m_total = 0;
    int m_passes = 0;
};

} // namespace
