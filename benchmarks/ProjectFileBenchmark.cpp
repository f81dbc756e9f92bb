// Open and save of a generated project of 10,000 openings against the floor
// of the bytes: reading and decoding the file, and a safe write of the same
// bytes. Figures only; nothing is asserted.
#include "LargeProject.h"

#include "core/TextFile.h"
#include "model/VelkorData.h"
#include "state/Globals.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Built once on first use: the large project is written to large.dat, its bytes kept for the raw
// read and write figures, and a copy written as large1260.dat that differs only in its second
// line.
struct Fixture
{
    Fixture()
    {
        state::ResetGlobals();
        gstrNewestDBFileName = QStringLiteral("newest.mdb");
        gstrDBFileName = QStringLiteral("other.mdb");
        buildLargeProject(store);
        path = dir.filePath(QStringLiteral("large.dat"));
        // The file written here is the one every open and read pass reads back.
        store.Write_DataFile(path, 1);
        core::TextFile::readBytes(path, bytes);
        QStringList lines;
        core::TextFile::readLines(path, lines);
        // lines[1] is the second line; its value becomes the quoted text "1260".
        lines[1] = QStringLiteral("\"1260\"");
        oldPath = dir.filePath(QStringLiteral("large1260.dat"));
        core::TextFile::writeLines(oldPath, lines);
    }
    QTemporaryDir dir;
    clsVELKORData store;
    QString path;
    QString oldPath;
    QByteArray bytes;
};

Fixture &fixture()
{
    // A function-local static, so the project's build and write happen in whichever benchmark
    // calls fixture() first, before its timed loop, and are shared by all the others.
    static Fixture f;
    return f;
}

void readAndDecode(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QByteArray bytes;
        core::TextFile::readBytes(f.path, bytes);
        // DoNotOptimize keeps the decoded result from being dropped as unused.
        benchmark::DoNotOptimize(core::TextFile::decodeExact(bytes));
    }
    // The size of the file written once by the fixture, not of anything read in the loop.
    state.counters["bytes"] = double(f.bytes.size());
}

void safeWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    // copy.dat is a separate target, so large.dat stays as written for the open benchmarks.
    const QString target = f.dir.filePath(QStringLiteral("copy.dat"));
    for (auto _ : state)
        core::TextFile::writeBytes(target, f.bytes);
}

// A fresh store and zeroed outputs in each pass, so nothing read in one pass is present in the
// next.
void open(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        clsVELKORData store;
        store.setPrpExamineSys(true);
        qint32 reserved = 0, version = 0, dbVersion = 0;
        bool changed = false;
        benchmark::DoNotOptimize(store.Read_DataFile(false, reserved, path, version, dbVersion, changed));
    }
}

void open1261(benchmark::State &state)
{
    open(state, fixture().path);
}

void open1260(benchmark::State &state)
{
    open(state, fixture().oldPath);
}

void save(benchmark::State &state)
{
    Fixture &f = fixture();
    // The save goes to saved.dat and leaves large.dat untouched for the open benchmarks.
    const QString target = f.dir.filePath(QStringLiteral("saved.dat"));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.store.Write_DataFile(target, 1));
}

} // namespace

BENCHMARK(readAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(safeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(open1261)->Unit(benchmark::kMillisecond);
BENCHMARK(open1260)->Unit(benchmark::kMillisecond);
BENCHMARK(save)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
