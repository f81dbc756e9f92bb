// Clicking through the rows of a 1,000-opening project in the running main
// window: each opening row made current fills both panels from its beam and
// opening and runs the study with the sample catalogue, which studies the
// beam's other openings anew and finds the adjacent ring. Figures only.
#include "MainWindowParts.h"

#include "beams/BeamList.h"
#include "beams/GirderListGrid.h"
#include "beams/StructuralEdits.h"
#include "controls/OutlineGrid.h"
#include "core/ProgramFolder.h"
#include "core/VbMath.h"
#include "holes/StudyDisplay.h"
#include "model/GirSectionData.h"
#include "model/ModelGlobals.h"
#include "shell/MainInputs.h"
#include "model/VelkorData.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "shell/ToolRegistry.h"
#include "state/Globals.h"
#include "state/MessageSink.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>

#include <benchmark/benchmark.h>

namespace {

// 50 beams of 20 openings give the 1,000 openings clicked through.
constexpr int kBeams = 50;
constexpr int kOpeningsPerBeam = 20;

// 50 built-up girders of 10 m on the first floor, 20 openings each of 150,
// 200 or 250 mm.
void buildProject(clsVELKORData &store)
{
    // Floor record 1 and girder record 1 of the current project serve as templates for the beams
    // added below.
    FloorRecord first;
    store.Get_Floor(1, first, true);
    GirderRecord model;
    store.Get_Girder(1, model, true);
    for (int b = 0; b < kBeams; ++b) {
        GirderRecord g = model;
        // The copy keeps neither the model's ID nor its openings, so each added beam starts with
        // only the 20 openings added below.
        g.GirderID = 0;
        g.SleeveIDs.clear();
        g.FloorID = first.FloorID;
        g.GirderMark = QStringLiteral("G%1").arg(b + 1);
        g.Span = 10000;
        g.SizeKind = 3;
        g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
        const qint32 id = store.Add_Girder(g);
        for (int o = 0; o < kOpeningsPerBeam; ++o) {
            SleeveRecord s;
            s.FloorID = first.FloorID;
            s.GirderID = id;
            // Openings stand 450 apart from 700; the last (o = 19) is at 700 + 450 × 19 = 9,250,
            // inside the 10,000 span.
            s.Position = 700 + 450 * o;
            // Diameters cycle 150, 200, 250: o = 0 gives 150, o = 4 gives 200, o = 8 gives 250.
            s.Diameter = 150 + 50 * (o % 3);
            s.Height = 300;
            s.AutoStress = 1;
            store.Add_Sleeve(s);
        }
    }
}

void clickRow(benchmark::State &state)
{
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    modMain::PrepareStartup(QStringLiteral("x"), {});
    frmMain window(QString(), termsAccepted());
    attachPanels(window);
    window.show();
    QApplication::processEvents();
    // The project is built after the window is shown, so the floor is read again and the list
    // refilled before rows are collected.
    buildProject(*gclsVelkorData);
    window.records().readFloor(window.records().floor().FloorID);
    window.RefreshGirderList(QString());
    OutlineGrid &grid = *window.girderList();
    QList<int> rows;
    // Only rows whose opening ID is not 0 are kept, so the beam rows of the list are never
    // clicked.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (modMain::SleeveIdOfRow(grid, r) != 0)
            rows << r;
    }
    qsizetype next = 0;
    // Moved by code: the required-input checks of a click are not what is measured.
    const ScopedFlag byCode = window.hold(shell::WindowFlag::RowByCode);
    for (auto _ : state) {
        // Making a row current is the whole timed step; next cycles through the opening rows and
        // wraps to the first after the 1,000th.
        grid.setRow(rows[next]);
        next = (next + 1) % rows.size();
    }
    state.counters["openings"] = double(rows.size());
    // The changed mark is cleared before close, so the built project is not treated as unsaved
    // work.
    gclsVelkorData->Set_DataChanged(false);
    window.close();
}

// A position typed for an opening of a beam with 50 openings: stored, the
// beam's openings studied anew, the list refilled and the row made current.
void editPosition(benchmark::State &state)
{
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    modMain::PrepareStartup(QStringLiteral("x"), {});
    frmMain window(QString(), termsAccepted());
    attachPanels(window);
    window.show();
    QApplication::processEvents();
    clsVELKORData &store = *gclsVelkorData;
    GirderRecord g;
    store.Get_Girder(1, g, true);
    // The 30 m span and deeper section make room for 50 openings: the last stands at 1000 + 560 ×
    // 49 = 28,440.
    g.Span = 30000;
    g.SizeKind = 3;
    g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("900*300*16*28");
    store.Edit_Girder(g, false);
    qint32 middle = 0;
    for (int o = 0; o < 50; ++o) {
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirderID = g.GirderID;
        s.Position = 1000 + 560 * o;
        s.Diameter = 150 + 50 * (o % 3);
        s.Height = 450;
        s.AutoStress = 1;
        store.Add_Sleeve(s);
        // The 26th opening (o = 25) sits at 1000 + 560 × 25 = 15,000, the middle of the beam.
        if (o == 25)
            middle = s.SleeveID;
    }
    window.records().readFloor(window.records().floor().FloorID);
    window.RefreshGirderList(QString());
    // That opening's row is made current, so the typed positions below apply to it.
    window.SelectSleeveRow(middle);
    bool flip = false;
    for (auto _ : state) {
        // Positions alternate between 15,100 and 15,000, so each pass stores a value that differs
        // from the one before; the first pass moves the opening from 15,000 to 15,100.
        window.mobjEditBox_txtHolePos_Validate(flip ? QStringLiteral("15000") : QStringLiteral("15100"));
        flip = !flip;
    }
    store.Set_DataChanged(false);
    window.close();
}

// The placement zones of every ring model of the sample catalogue for one
// 10 m girder: what the zone mode shows when a beam becomes current.
void zoneStudy(benchmark::State &state)
{
    state::RecordingMessageSink quiet;
    state::ScopedMessageSink sink(quiet);
    modMain::PrepareStartup(QStringLiteral("x"), {});
    frmMain window(QString(), termsAccepted());
    attachPanels(window);
    GirderRecord g;
    gclsVelkorData->Get_Girder(1, g, true);
    g.Span = 10000;
    g.SizeKind = 3;
    g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("900*300*16*28");
    gclsVelkorData->Edit_Girder(g, false);
    // The section data is set from the edited girder before the study, so the zones use the 900
    // deep section of 10 m.
    modMain::Set_GirSectionData(g);
    // Index 1 of cboMode is the zone mode named in the comment above; the girder is then made the
    // current record.
    window.tools().comboTool(QStringLiteral("cboMode"))->setCurrentIndex(1);
    window.records().setGirder(g);
    // Only the zone study is timed; the window and girder are set once before the loop.
    for (auto _ : state)
        window.views().zone.get()->ShowZoneStudy();
    // The number of entries in cboVelkor is reported as the number of ring models studied.
    state.counters["models"] = double(window.inputs().combo(QStringLiteral("cboVelkor"))->count());
    gclsVelkorData->Set_DataChanged(false);
}

// 500 of 520 beams (20 openings each, 10,400 openings) selected and deleted,
// the list refilled and its current row shown.
void deleteBeams(benchmark::State &state)
{
    state::RecordingMessageSink yes;
    // Every question raised during the run gets the answer Yes, so the deletion goes ahead without
    // a dialog.
    yes.defaultAnswer = vbYes;
    state::ScopedMessageSink sink(yes);
    modMain::PrepareStartup(QStringLiteral("x"), {});
    frmMain window(QString(), termsAccepted());
    attachPanels(window);
    auto *edits = window.findChild<beams::StructuralEdits *>();
    for (auto _ : state) {
        // Timing is paused while the project is rebuilt, because each pass deletes the beams the
        // next pass needs.
        state.PauseTiming();
        window.NewProject();
        clsVELKORData &store = *gclsVelkorData;
        FloorRecord first;
        store.Get_Floor(1, first, true);
        GirderRecord model;
        store.Get_Girder(1, model, true);
        // 519 copies plus girder 1 make the 520 beams; marks start at G2 so the copies follow the
        // model.
        for (int b = 0; b < 519; ++b) {
            GirderRecord g = model;
            g.SleeveIDs.clear();
            g.GirderMark = QStringLiteral("G%1").arg(b + 2);
            const qint32 id = store.Add_Girder(g);
            for (int o = 0; o < 20; ++o) {
                SleeveRecord s;
                s.FloorID = first.FloorID;
                s.GirderID = id;
                s.Position = 300 + 300 * o;
                s.Diameter = 150;
                store.Add_Sleeve(s);
            }
        }
        window.records().readFloor(first.FloorID);
        window.RefreshGirderList(QString());
        OutlineGrid &grid = *window.girderList();
        grid.selectionModel()->clearSelection();
        int selected = 0;
        // Rows whose beam ID is 0 are skipped, and selection stops at 500 beam rows.
        for (int r = grid.fixedRows(); r < grid.rows() && selected < 500; ++r) {
            if (modMain::GirderIdOfRow(grid, r) == 0)
                continue;
            grid.selectionModel()->select(grid.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
            ++selected;
        }
        state.ResumeTiming();
        edits->DeleteGirders();
        // With 500 of 520 beams deleted, the counter reads 20.
        state.counters["beams left"] = double(store.Get_GirderCount());
    }
    gclsVelkorData->Set_DataChanged(false);
}

} // namespace

BENCHMARK(clickRow)->Unit(benchmark::kMillisecond);
BENCHMARK(deleteBeams)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(zoneStudy)->Unit(benchmark::kMillisecond);
BENCHMARK(editPosition)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The offscreen platform is used unless QT_QPA_PLATFORM is already set, so the windows need no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program folder is set once, before any benchmark calls PrepareStartup.
    core::setProgramFolder(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
