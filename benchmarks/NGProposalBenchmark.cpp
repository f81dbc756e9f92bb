// The NG resolution proposal of a generated project of 1,000 openings (50
// built-up girders of 7.2 m, 20 openings of 150 to 250 mm each) on the
// sample catalogue, rings chosen by the batch re-selection: openings packed
// close near the beam ends fail on their pitch or their end distance.
// Figures only.
#include "catalog/CatalogLoader.h"
#include "core/ProgramFolder.h"
#include "evaluation/BatchReselect.h"
#include "evaluation/NewProject.h"
#include "evaluation/SleeveCalcInputBuild.h"
#include "model/GirderDefaults.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "reports/ngproposal/NGProposalReport.h"
#include "state/Globals.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBeams = 50;
constexpr int kOpeningsPerBeam = 20;

// Four close openings at each end, the rest evenly spaced between.
double positionOf(int o, double span)
{
    if (o < 4)
        return 250 + 260 * o;
    if (o >= kOpeningsPerBeam - 4)
        return span - 250 - 260 * (kOpeningsPerBeam - 1 - o);
    const double from = 1500, to = span - 1500;
    return from + (to - from) * (o - 4) / (kOpeningsPerBeam - 9);
}

struct Fixture
{
    // Loads the sample catalogue, then builds the project on it and chooses rings once, all
    // outside any timing.
    Fixture()
    {
        state::ResetGlobals();
        core::setProgramFolder(QCoreApplication::applicationDirPath());
        gstrDBFileName = QStringLiteral("Data_new_20.mdb");
        gstrDBFilePath = core::programFile(gstrDBFileName);
        gintMethodType = 3;
        modMain::Read_VelkorDB();
        gintDBFormat = 1;
        modDummy::setParaIniReader(nullptr);

        modDummy::Make_NewData(store);
        const double diameters[] = {150, 200, 250};
        for (int b = 0; b < kBeams; ++b) {
            GirderRecord g;
            SleeveRecord s;
            // The first beam reuses the girder and opening Make_NewData already created, read back
            // by index 1; the comma operator runs both reads.
            if (b == 0)
                store.Get_Girder(1, g, true), store.Get_Sleeve(g.SleeveIDs.front(), s);
            else
                modDummy::Make_DefaultGirder(store, g, s, 1);
            g.GirderMark = QStringLiteral("G%1").arg(b + 1);
            g.GridLines = QStringLiteral("X%1-Y%2").arg(b + 1).arg(b + 2);
            g.SupportCode = 0;
            g.Span = 7200;
            g.SizeKind = 3;
            g.Size = g.SizeStart = g.SizeEnd = QStringLiteral("600*200*11*17");
            // Set_SupportCode runs after SupportCode is changed and before the girder is stored.
            VELKOR_Para::Set_SupportCode(g);
            store.Edit_Girder(g, false);
            request.GirderIds << g.GirderID;
            for (int o = 0; o < kOpeningsPerBeam; ++o) {
                SleeveRecord extra = s;
                extra.Position = positionOf(o, g.Span);
                // (b + o) % 3 rotates 150, 200, 250 along each beam and shifts the start by one
                // per beam: beam 0 begins at 150, beam 1 at 200.
                extra.Diameter = diameters[(b + o) % 3];
                extra.Height = 300;
                // The first opening edits the one that came with the girder; the rest are added as
                // copies of it, giving 20 per beam.
                if (o == 0) {
                    s.Position = extra.Position;
                    s.Diameter = extra.Diameter;
                    s.Height = extra.Height;
                    store.Edit_Sleeve(s, nullptr, false);
                } else {
                    store.Add_Sleeve(extra);
                }
            }
        }
        // Rings are chosen once here, so the timed pass only builds the proposal.
        modDummy::ReSelect_AllRing(store);
        request.Store = &store;
    }
    clsVELKORData store;
    print::ReportRequest request;
};

void ngProposal(benchmark::State &state)
{
    static Fixture f;
    int pages = 0, rows = 0;
    for (auto _ : state) {
        print::PrintSurface surface;
        print::ReportContext context;
        context.startDocument(surface, f.request.Setting);
        modPrint::Print_NGProposal(context, f.request);
        pages = int(surface.pages().size());
        rows = 0;
        // Counts rows of the tables with 11 column widths, skipping row 0 and any row whose first
        // cell is empty.
        for (const print::Page &page : surface.pages())
            for (const print::Table &t : page.Tables)
                if (t.Widths.size() == 11)
                    for (int r = 1; r < t.rows(); ++r)
                        rows += t.Cells[r][0].Text.isEmpty() ? 0 : 1;
    }
    state.counters["pages"] = pages;
    state.counters["ngOpenings"] = rows;
}
BENCHMARK(ngProposal)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is set before QGuiApplication is constructed, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
