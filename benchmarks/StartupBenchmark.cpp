// Start-up to the shown main window: the globals, the sample catalogue, the
// project store with the new project, the window's load and its first
// activation. Figures only; runs on the offscreen platform unless another is set.
#include "core/ProgramFolder.h"
#include "core/VbMath.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "state/Globals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void startToShownWindow(benchmark::State &state)
{
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    for (auto _ : state) {
        modMain::PrepareStartup(QStringLiteral("x"), {});
        frmMain::Hooks hooks;
        hooks.showTerms = [](QWidget *) { gblnTermsAccepted = vbTrue; };
        frmMain window(QString(), hooks);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        gclsVelkorData->Set_DataChanged(false);
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(startToShownWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::setProgramFolder(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
