#pragma once

// The reports' benchmarks: the program's start (globals, sample catalogue)
// once per run, and a project with a request for the reports of its beams
// taken by a stride (see VariedProject.h). Each report is rendered as the print dialog renders it, through
// print::RenderReport, so its openings are evaluated on every core first.
#include "VariedProject.h"

#include "core/ProgramFolder.h"
#include "print/PrintSurface.h"
#include "print/ReportRegistry.h"
#include "shell/Startup.h"
#include "state/Globals.h"

#include <QCoreApplication>

#include <functional>

namespace {

inline void startProgramOnce()
{
    static const bool started = [] {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        modMain::PrepareStartup(QStringLiteral("x"), {});
        return true;
    }();
    (void)started;
}

struct ReportFixture
{
    // The project build fills the store.
    explicit ReportFixture(const std::function<void(clsVELKORData &)> &build, int stride = 1)
    {
        startProgramOnce();
        build(store);
        request.Store = &store;
        for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
            if (!takenBeam(g, stride))
                continue;
            GirderRecord girder;
            store.Get_Girder(g, girder, true);
            request.GirderIds << girder.GirderID;
        }
    }
    clsVELKORData store;
    print::ReportRequest request;

    // The benchmark's passes of the report of the kind, each from an empty
    // one-pin search cache and no text measured, as after a preview: the time of one (s), the pages and the peak
    // memory of the passes as counters.
    double render(benchmark::State &state, print::ReportKind kind) const
    {
        int pages = 0;
        PassClock clock;
        resetPeakResident();
        for (auto _ : state) {
            forgetEarlierSearches();
            print::ForgetMeasures();
            clock.start();
            print::PrintSurface surface;
            print::RenderReport(kind, surface, request);
            pages = int(surface.pages().size());
            clock.stop();
        }
        state.counters["pages"] = pages;
        state.counters["peak_MB"] = peakResidentMB();
        return clock.perPass();
    }
};

} // namespace
