// The memory of the program through the whole-project work on the varied
// project (10,000 openings, no two beams alike) with the sample catalogue:
// File > Open in the main window (migration, list, first beam), the
// re-selection of every opening, and the batch table rendered. The resident
// memory after each step and the peak are given in MB, with the time of
// each step beside the single-thread evaluation. Run it alone: the peak is
// the process's. Figures only.
#include "MainWindowParts.h"
#include "VariedProject.h"
#include "WidgetBenchmarkMain.h"

#include "core/ProgramFolder.h"
#include "model/ModelGlobals.h"
#include "print/PrintSurface.h"
#include "print/ReportRegistry.h"
#include "reports/batch/BatchReport.h"
#include "shell/ProjectFiles.h"
#include "shell/Startup.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

double residentMB()
{
    return processMemoryMB("VmRSS:");
}

void openReselectBatch(benchmark::State &state)
{
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    state::ResetGlobals();
    core::setProgramFolder(QCoreApplication::applicationDirPath());
    modMain::PrepareStartup(QStringLiteral("x"), {});
    reports::InstallBatchReport();
    QTemporaryDir dir;
    core::setProgramFolder(dir.path());
    const QString path = dir.filePath(QStringLiteral("varied.KDX"));
    gclsVelkorData = std::make_unique<clsVELKORData>();
    buildVariedProject(*gclsVelkorData);
    gstrProjectFilePath = path;
    gintFileKind = 1;
    modMain::Save_ProjectFile(true);
    gclsVelkorData->Set_DataChanged(false);
    frmMain window(QString(), termsAccepted());
    attachPanels(window);
    window.show();
    QApplication::processEvents();
    const double before = residentMB();
    resetPeakResident();
    PassClock open, reselect, batch;
    double afterOpen = 0, afterReselect = 0, afterBatch = 0;
    for (auto _ : state) {
        forgetEarlierSearches();
        open.start();
        window.OpenProjectFile(path);
        open.stop();
        afterOpen = residentMB();
        reselect.start();
        window.RestudyProject();
        reselect.stop();
        afterReselect = residentMB();
        batch.start();
        print::ReportRequest request;
        for (qint32 g = 1; g <= gclsVelkorData->Get_GirderCount(); ++g) {
            GirderRecord girder;
            gclsVelkorData->Get_Girder(g, girder, true);
            request.GirderIds << girder.GirderID;
        }
        {
            print::PrintSurface surface;
            print::RenderReport(print::ReportKind::Batch, surface, request);
            state.counters["pages"] = double(surface.pages().size());
        }
        batch.stop();
        afterBatch = residentMB();
    }
    state.counters["rss_start_MB"] = before;
    state.counters["rss_open_MB"] = afterOpen;
    state.counters["rss_reselect_MB"] = afterReselect;
    state.counters["rss_batch_MB"] = afterBatch;
    state.counters["peak_MB"] = peakResidentMB();
    // Each step against the floor of its own evaluations.
    const EvaluationFloor &f = evaluationFloor();
    state.counters["eval_1thread_ms"] = f.singleThread * 1000;
    state.counters["cores"] = f.cores;
    state.counters["open_x_floor"] = open.perPass() / f.floor();
    state.counters["reselect_x_floor"] = reselect.perPass() / f.floor();
    state.counters["batch_x_floor"] = batch.perPass() / f.floor();
    gclsVelkorData->Set_DataChanged(false);
    window.close();
}
BENCHMARK(openReselectBatch)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
