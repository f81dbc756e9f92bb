// The preview of a big report: the individual style of the generated project
// of 10,000 ringed openings (10,003 pages). A scroll step, a page step and a
// jump to a page typed in, each repainting the whole view at the preview's
// size, on that report and on its first 10 pages: what the user waits for
// does not grow with the page count. And the memory: what the recorded pages
// take, and the program's size before the preview, with it open and after it
// closed (resident set, /proc/self/statm; heap in use, mallinfo2). Figures
// only; nothing is asserted.
#include "RingedProject.h"

#include "core/ProgramFolder.h"
#include "outputwindows/PagePreview.h"
#include "outputwindows/PreviewDialog.h"
#include "print/PrintSurface.h"
#include "print/ReportRegistry.h"
#include "reports/individual/IndividualPage.h"
#include "shell/Startup.h"
#include "state/Globals.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

double heapMB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1 << 20);
}

struct Project
{
    Project()
    {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        modMain::PrepareStartup(QStringLiteral("x"), {});
        reports::InstallIndividualReport();
        request.Store = &store;
        request.GirderIds = buildRingedProject(store);
    }
    clsVELKORData store;
    print::ReportRequest request;
};

Project &project()
{
    static Project p;
    return p;
}

// The preview dialog of the report as the user has it: rendered, shown,
// scrolled, sent to its last page and closed. Before: the project open and a
// preview of one beam seen (the program's windows, fonts and figures
// loaded); after: the dialog closed.
void previewMemory(benchmark::State &state)
{
    print::ReportRequest oneBeam = project().request;
    oneBeam.GirderIds = oneBeam.GirderIds.mid(0, 1);
    dlgプレビュー::modalHook() = [](dlgプレビュー &dialog) {
        dialog.show();
        QApplication::processEvents();
    };
    dlgプレビュー::Preview_IndividualStyle(nullptr, oneBeam);
    for (auto _ : state) {
        const double rssBefore = residentMB(), heapBefore = heapMB();
        double rssOpen = 0, heapOpen = 0;
        int pages = 0;
        dlgプレビュー::modalHook() = [&](dlgプレビュー &dialog) {
            dialog.show();
            QApplication::processEvents();
            outputwindows::PagePreview &preview = dialog.previewControl();
            QScrollBar &bar = *preview.pageView()->verticalScrollBar();
            for (int step = 0; step < 20; ++step) {
                bar.setValue(bar.value() + 3 * bar.singleStep());
                preview.pageView()->viewport()->repaint();
            }
            preview.setCurrentPage(preview.pageCount());
            preview.pageView()->viewport()->repaint();
            pages = preview.pageCount();
            rssOpen = residentMB();
            heapOpen = heapMB();
        };
        dlgプレビュー::Preview_IndividualStyle(nullptr, project().request);
        dlgプレビュー::modalHook() = nullptr;
        const double rssAfter = residentMB();
        state.counters["pages"] = pages;
        state.counters["KB_per_page"] = pages > 0 ? (heapOpen - heapBefore) * 1024 / pages : 0;
        state.counters["MB_before"] = rssBefore;
        state.counters["MB_open"] = rssOpen;
        state.counters["MB_after"] = rssAfter;
        state.counters["after_to_before"] = rssBefore > 0 ? rssAfter / rssBefore : 0;
    }
}
BENCHMARK(previewMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The report's pages, rendered once.
const QVector<print::Page> &reportPages()
{
    static const QVector<print::Page> pages = [] {
        print::PrintSurface surface;
        print::RenderReport(print::ReportKind::Individual, surface, project().request);
        return surface.pages();
    }();
    return pages;
}

// The control at the preview dialog's size, shown, with all the pages or the
// first 10.
struct Shown
{
    explicit Shown(bool all)
    {
        preview.resize(735, 650);
        preview.setPages(all ? reportPages() : reportPages().mid(0, 10));
        preview.show();
        QApplication::processEvents();
    }
    // The whole view painted now.
    void repaint() { preview.pageView()->viewport()->repaint(); }
    QScrollBar &bar() { return *preview.pageView()->verticalScrollBar(); }
    outputwindows::PagePreview preview;
};

const char *label(const benchmark::State &state)
{
    return state.range(0) != 0 ? "10,003 pages" : "10 pages";
}

// One notch of the wheel (three steps of the bar) down the report, from its
// start to its end and over again; the pages fitted to the width, or at the
// smallest zoom, where the most pages are in view.
void scrollStep(benchmark::State &state)
{
    Shown shown(state.range(0) != 0);
    if (state.range(1) != 0)
        shown.preview.setZoomFactor(0.125);
    QScrollBar &bar = shown.bar();
    const int notch = 3 * bar.singleStep();
    for (auto _ : state) {
        bar.setValue(bar.value() + notch >= bar.maximum() ? 0 : bar.value() + notch);
        shown.repaint();
    }
    state.SetLabel(std::string(label(state)) + (state.range(1) != 0 ? ", 12.5%" : ", fitted to the width"));
}
BENCHMARK(scrollStep)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The next page, from the start over and over.
void pageStep(benchmark::State &state)
{
    Shown shown(state.range(0) != 0);
    for (auto _ : state) {
        const int page = shown.preview.currentPage();
        shown.preview.setCurrentPage(page == shown.preview.pageCount() ? 1 : page + 1);
        shown.repaint();
    }
    state.SetLabel(label(state));
}
BENCHMARK(pageStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A page typed in, far from the one shown.
void goToPage(benchmark::State &state)
{
    Shown shown(state.range(0) != 0);
    const int count = shown.preview.pageCount();
    int page = 1;
    for (auto _ : state) {
        page = (page + count / 3 + 7) % count + 1;
        shown.preview.setCurrentPage(page);
        shown.repaint();
    }
    state.SetLabel(label(state));
}
BENCHMARK(goToPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
