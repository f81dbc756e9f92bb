// 200 pages of ruled tables (40 rows of 4 columns each) written to PDF:
// what a user waits for when saving a long report. Figures only.
#include "print/PageRender.h"
#include "print/PrintSurface.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The document of 200 table pages is built once, before the loop, so each timed pass measures only
// the PDF write of the same recorded pages.
void tablesToPdf(benchmark::State &state)
{
    print::PrintSurface s;
    s.StartDoc();
    s.setFontName(QStringLiteral("ＭＳ 明朝"));
    s.setFontSize(9);
    for (int page = 0; page < 200; ++page) {
        if (page > 0)
            s.NewPage();
        // The footer is the page number between bars, for example "|-1-|" on the first page and
        // "|-200-|" on the last.
        s.setFooter(QStringLiteral("|-%1-|").arg(page + 1));
        s.StartTable();
        // Four column widths, one per column, so each row holds the 4 cells written below.
        s.AddTable(QStringLiteral("1500|3000|3000|2000"), QString(), QString());
        // The row count of 40 is set before any cell is written.
        s.setTableCell(print::Rows, -1, -1, -1, -1, 40);
        // Rows and columns are addressed from 1; row 3, column 2 (r = 2, c = 1) gets "G3 1000.5",
        // and column 1 gets "G3 0".
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 4; ++c)
                s.setTableCell(print::CellText, r + 1, c + 1, QStringLiteral("G%1 %2").arg(r + 1).arg(c * 1000.5));
        s.EndTable();
    }
    s.EndDoc();
    QTemporaryDir dir;
    // Every pass writes to the same report.pdf in the temporary folder, replacing the file of the
    // pass before.
    for (auto _ : state) {
        QString error;
        print::WritePdf(s.pages(), dir.filePath(QStringLiteral("report.pdf")), error);
    }
}
BENCHMARK(tablesToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
