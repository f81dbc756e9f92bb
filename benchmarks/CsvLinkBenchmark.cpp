// The data link: 10,000 data-link rows read into records, and the project
// CSV save of the generated 10,000-opening project on the sample catalogue
// (every opening studied). Figures only.
#include "LargeProject.h"

#include "catalog/CatalogLoader.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "csvlink/LinkCsvReader.h"
#include "csvlink/LinkExport.h"
#include "csvlink/LinkImport.h"
#include "csvlink/ProjectCsv.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirSectionData.h"
#include "state/Globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>

namespace {

// Loads the sample catalogue at most once per process: the static flag is set before the read, so
// every later call returns at once, and ResetGlobals runs only on the first call; all benchmarks
// here then share the globals it leaves. gintMethodType is set before Read_VelkorDB and
// gintDBFormat after it.
void loadSampleCatalogue()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    state::ResetGlobals();
    // The program folder is set first, so programFile resolves the catalogue name against the
    // application directory.
    core::setProgramFolder(QCoreApplication::applicationDirPath());
    gstrDBFileName = QStringLiteral("Data_new_20.mdb");
    gstrDBFilePath = core::programFile(gstrDBFileName);
    gintMethodType = 3;
    modMain::Read_VelkorDB();
    gintDBFormat = 1;
    modDummy::setParaIniReader(nullptr);
}

// Builds one unquoted data-link row of 79 columns, the listed cells placed by 1-based column and
// the rest left empty. Column 3 is i / 20, so each 20 consecutive rows share it, and column 59 is
// 500 + 300 * (i % 20); for example i = 45 gives column 3 = 2 and column 59 = 2000.
QString linkRow(int i)
{
    // Starts with 79 empty strings, so every unset column still yields an empty field between
    // commas.
    QStringList f(79);
    const std::pair<int, QString> cells[] = {
        {1, QString::number(i)}, {3, QString::number(i / 20)}, {4, QStringLiteral("3")}, {5, QStringLiteral("G1")},
        {6, QStringLiteral("Y1")}, {7, QStringLiteral("X1")}, {15, QStringLiteral("G")}, {16, QStringLiteral("BH")},
        {17, QStringLiteral("H")}, {18, QStringLiteral("H")}, {19, QStringLiteral("600")}, {20, QStringLiteral("600")},
        {21, QStringLiteral("200")}, {22, QStringLiteral("200")}, {23, QStringLiteral("11")}, {24, QStringLiteral("17")},
        {25, QStringLiteral("600")}, {26, QStringLiteral("200")}, {27, QStringLiteral("11")}, {28, QStringLiteral("17")},
        {29, QStringLiteral("600")}, {30, QStringLiteral("600")}, {31, QStringLiteral("200")}, {32, QStringLiteral("200")},
        {33, QStringLiteral("11")}, {34, QStringLiteral("17")}, {35, QStringLiteral("FIX")}, {36, QStringLiteral("PIN")},
        {37, QStringLiteral("325")}, {38, QStringLiteral("325")}, {39, QStringLiteral("235")}, {40, QStringLiteral("235")},
        {41, QStringLiteral("235")}, {42, QStringLiteral("235")}, {49, QStringLiteral("7200")}, {50, QStringLiteral("150")},
        {51, QStringLiteral("150")}, {54, QStringLiteral("900")}, {55, QStringLiteral("900")},
        {59, QString::number(500 + 300 * (i % 20))}, {60, QStringLiteral("300")}, {61, QStringLiteral("160")}};
    // c - 1 turns the 1-based column into a list index; a column above 79 would fall outside the
    // list.
    for (const auto &[c, t] : cells)
        f[c - 1] = t;
    // No cell holds a comma, so the plain join needs no quoting and can be split back on commas.
    return f.join(QLatin1Char(','));
}

// A row as the export writes it: 83 columns, every one quoted, the study
// columns filled.
QString exportedLinkRow(int i)
{
    // Splitting works because linkRow's cells hold no commas; resize appends four empty columns to
    // reach 83.
    QStringList f = linkRow(i).split(QLatin1Char(','));
    f.resize(83);
    const std::pair<int, QString> cells[] = {
        {8, QStringLiteral("12000")}, {9, QStringLiteral("36000")}, {10, QStringLiteral("0")},
        {12, QStringLiteral("19200")}, {13, QStringLiteral("36000")}, {14, QStringLiteral("0")},
        {43, QStringLiteral("SN490B")}, {44, QStringLiteral("SN490B")}, {45, QStringLiteral("SN400B")},
        {46, QStringLiteral("SN400B")}, {47, QStringLiteral("SN400B")}, {48, QStringLiteral("SN400B")},
        {52, QStringLiteral("0")}, {53, QStringLiteral("0")}, {56, QStringLiteral("QV")},
        {57, QStringLiteral("12.345")}, {58, QStringLiteral("0")}, {62, QStringLiteral("OK")},
        {63, QStringLiteral("NG")}, {64, QStringLiteral("OK")}, {65, QStringLiteral("OK")}, {66, QStringLiteral("OK")},
        {69, QStringLiteral("(160S-2) スパン中央側に120ｍｍ移動、φ160はφ175として検討")},
        {70, QStringLiteral("175S-2")}, {71, QStringLiteral("265")}, {72, QStringLiteral("30")},
        {73, QStringLiteral("15")}, {74, QStringLiteral("20")}, {80, QStringLiteral("175")},
        {82, QStringLiteral("7200")}, {83, QStringLiteral("10")}};
    // The study cells are placed over the split row, so they replace any earlier value in the same
    // column.
    for (const auto &[c, t] : cells)
        f[c - 1] = t;
    // Quoting comes last, so empty columns also become a pair of quotes; no cell contains a quote,
    // so none needs doubling.
    for (QString &field : f)
        field = QLatin1Char('"') + field + QLatin1Char('"');
    return f.join(QLatin1Char(','));
}

// Writes four header lines, 10,000 rows and an END line once, then times only Read_LinkCsv on that
// file.
void readLinkRows(benchmark::State &state)
{
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("// 2026/12/17 物件"), QStringLiteral("VER,1.0"), QStringLiteral("ABSOL,0,0,0"),
                      QStringLiteral("titles")};
    for (int i = 0; i < 10000; ++i)
        lines << linkRow(i);
    lines << QStringLiteral("END");
    const QString path = dir.filePath(QStringLiteral("link.csv"));
    core::TextFile::writeLines(path, lines);
    // The diameter list handed to the reader, 15 sizes from 100 to 700.
    const QVector<double> sizes{100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700};
    int rows = 0;
    for (auto _ : state)
        rows = modMain::Read_LinkCsv(path, sizes).count();
    state.counters["rows"] = rows;
}
BENCHMARK(readLinkRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
double statusKb(const char *key)
{
    // Returns 0 when the file cannot be opened or the key is absent. For a line such as "VmRSS:
    // 12345 kB", skipping the key and its colon, trimming, then taking the first space-separated
    // word yields 12345.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key)) + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The heap in use now, in bytes.
double heapInUse()
{
    // Bytes in chunks allocated from the arenas (uordblks) plus bytes in separately mapped blocks
    // (hblkhd), so large mapped allocations are counted too.
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// 100,000 data-link rows as the export writes them read into records: the
// peak memory of the reading (resident set above the start) against the
// heap the read rows hold afterwards. Goal: a peak within 3 times what the
// rows hold.
void readLinkRowsMemory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("link.csv"));
    {
        // The header lines are quoted the way the export writes them.
        QStringList lines{QStringLiteral("\"// 2026/12/17 物件\""), QStringLiteral("\"VER\",\"2.0\""),
                          QStringLiteral("\"ABSOL\",\"0\",\"0\",\"0\""), QStringLiteral("\"titles\"")};
        for (int i = 0; i < 100000; ++i)
            lines << exportedLinkRow(i);
        lines << QStringLiteral("END");
        core::TextFile::writeLines(path, lines);
    }
    const QVector<double> sizes{100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700};
    double peak = 0, held = 0;
    int rows = 0;
    for (auto _ : state) {
        // Returns freed heap pages to the system, so the starting resident set is as low as
        // possible.
        malloc_trim(0);
        // VmRSS is reported in kB, so it is scaled by 1024 to bytes to match the heap figures.
        const double rssBefore = statusKb("VmRSS") * 1024, heapBefore = heapInUse();
        // The peak resident set starts again from the present one.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // When clear_refs cannot be opened, nothing is reset and VmHWM keeps the highest resident
        // set since the process began.
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        // data stays in scope until after heapInUse is read, so held counts the heap the rows
        // still occupy.
        const modMain::LinkCsvData data = modMain::Read_LinkCsv(path, sizes);
        peak = statusKb("VmHWM") * 1024 - rssBefore;
        held = heapInUse() - heapBefore;
        rows = data.count();
    }
    state.counters["rows"] = rows;
    // Byte figures are divided by 1e6, giving decimal megabytes.
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["held_MB"] = held / 1e6;
    // The ratio is 0 when nothing was held, avoiding a division by zero; a peak of 300 MB over 120
    // MB held gives 2.5, within the stated goal of 3.
    state.counters["peak_per_held"] = held > 0 ? peak / held : 0;
}
BENCHMARK(readLinkRowsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every girder gets the same built-up section and support code before timing; each pass then both
// collects and saves the rows, so both are timed.
void saveProjectCsv(benchmark::State &state)
{
    loadSampleCatalogue();
    clsVELKORData store;
    buildLargeProject(store);
    // Girders are visited by index 1 to Get_GirderCount and written back with Edit_Girder.
    for (qint32 i = 1; i <= store.Get_GirderCount(); ++i) {
        GirderRecord g;
        store.Get_Girder(i, g, true);
        g.Structure = 1;
        g.SizeKind = 3;
        g.Size = QStringLiteral("600*200*11*17");
        g.SupportCode = 1;
        store.Edit_Girder(g, false);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.csv"));
    int rows = 0;
    for (auto _ : state) {
        const QVector<modMain::CsvRow> all = modMain::Collect_CsvRows(store);
        // The row count is passed alongside the rows themselves.
        modMain::Save_ProjectCsv2(QStringLiteral("P"), int(all.size()), all, path);
        rows = int(all.size());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(saveProjectCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

// The import of 10,000 rows into a new project: the provisional load of
// every beam without one is studied.
void importLinkRows(benchmark::State &state)
{
    // Uses the same 10,000-row file layout as readLinkRows; each pass times both the read and the
    // import into a new project.
    loadSampleCatalogue();
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("// 2026/12/17 物件"), QStringLiteral("VER,1.0"), QStringLiteral("ABSOL,0,0,0"),
                      QStringLiteral("titles")};
    for (int i = 0; i < 10000; ++i)
        lines << linkRow(i);
    lines << QStringLiteral("END");
    const QString path = dir.filePath(QStringLiteral("link.csv"));
    core::TextFile::writeLines(path, lines);
    int openings = 0;
    for (auto _ : state) {
        const modMain::LinkCsvData data = modMain::Read_LinkCsv(path);
        qint32 version = 0;
        // The opening count is taken from the project Import_LinkCsv returns.
        openings = modMain::Import_LinkCsv(version, {}, data)->Get_SleeveCount();
    }
    state.counters["openings"] = openings;
}
BENCHMARK(importLinkRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The data-link export of the generated 10,000-opening project: every
// opening studied afresh with its pitch and maker comment.
void exportLinkCsv(benchmark::State &state)
{
    // The girders are dressed as in saveProjectCsv, and their IDs are collected for the export.
    loadSampleCatalogue();
    clsVELKORData store;
    buildLargeProject(store);
    IdList ids;
    for (qint32 i = 1; i <= store.Get_GirderCount(); ++i) {
        GirderRecord g;
        store.Get_Girder(i, g, true);
        g.Structure = 1;
        g.SizeKind = 3;
        g.Size = QStringLiteral("600*200*11*17");
        g.SupportCode = 1;
        store.Edit_Girder(g, false);
        ids << g.GirderID;
    }
    QTemporaryDir dir;
    QString written;
    for (auto _ : state)
        modPrint::Write_LinkCsvFile(store, 2.0, ids, dir.filePath(QStringLiteral("out.csv")), written);
    state.counters["openings"] = store.Get_SleeveCount();
}
BENCHMARK(exportLinkCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The application object must exist before loadSampleCatalogue asks QCoreApplication for the
    // application directory.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
