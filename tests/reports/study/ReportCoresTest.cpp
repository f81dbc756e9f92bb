#include "reports/batch/BatchReport.h"
#include "reports/individual/IndividualPage.h"
#include "reports/quantity/QuantityReport.h"
#include "reports/sectioncalc/SectionCalc.h"
#include "reports/study/StudyReport.h"

#include "evaluation/EngineService.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "print/ReportRegistry.h"
#include "support/GuiApp.h"
#include "support/VariedProject.h"

#include <gtest/gtest.h>

namespace {

print::ReportRequest everyBeamOf(const clsVELKORData &store)
{
    print::ReportRequest request;
    request.Store = &store;
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
        GirderRecord girder;
        store.Get_Girder(g, girder, true);
        request.GirderIds << girder.GirderID;
    }
    return request;
}

// The reports that read every opening's evaluation, of the varied project
// with the engine itself answering: the pages are the same whether the
// openings were evaluated, and the pages laid out, on one thread or on four.
TEST(ReportCores, PagesOfManyCoresAreThoseOfOne)
{
    testsupport::guiApp();
    testsupport::UseVariedProjectCatalogue();
    reports::InstallQuantityReport();
    reports::InstallBatchReport();
    reports::InstallIndividualReport();
    reports::InstallSectionCalcReport();
    reports::InstallStudyReport();
    clsVELKORData store;
    testsupport::AddVariedBeams(store);
    const print::ReportRequest request = everyBeamOf(store);
    for (const print::ReportKind kind : {print::ReportKind::Batch, print::ReportKind::Individual,
                                         print::ReportKind::SectionCalc, print::ReportKind::Study}) {
        print::PrintSurface one;
        print::PrintSurface four;
        ASSERT_TRUE(print::RenderReport(kind, one, request, 1));
        ASSERT_TRUE(print::RenderReport(kind, four, request, 4));
        EXPECT_GE(one.pages().size(), 2) << int(kind);
        EXPECT_TRUE(one.pages() == four.pages()) << int(kind);
    }
    print::ClearReportWriters();
    testsupport::ClearEngineState();
}

// A writer that reads every opening in order on its own thread finds every
// run of the engine evaluated on every core before it: it runs none itself.
TEST(ReportCores, WriterInOrderRunsNoEngine)
{
    testsupport::guiApp();
    testsupport::UseVariedProjectCatalogue();
    qint64 runsWhileWriting = -1;
    qint64 answeredWhileWriting = -1;
    print::InstallReportWriter(print::ReportKind::SectionCalc,
                               [&](print::PrintSurface &surface, const print::ReportRequest &request) {
                                   const modDummy::RunCacheCounts before = modDummy::CurrentRunCacheCounts();
                                   print::ReportContext context;
                                   context.startDocument(surface, request.Setting);
                                   modPrint::Print_SectionCalcTable(context, request, false);
                                   const modDummy::RunCacheCounts after = modDummy::CurrentRunCacheCounts();
                                   runsWhileWriting = after.Runs - before.Runs;
                                   answeredWhileWriting = after.Hits - before.Hits;
                               });
    clsVELKORData store;
    testsupport::AddVariedBeams(store);
    print::PrintSurface surface;
    ASSERT_TRUE(print::RenderReport(print::ReportKind::SectionCalc, surface, everyBeamOf(store), 4));
    EXPECT_GT(answeredWhileWriting, 0);
    EXPECT_EQ(runsWhileWriting, 0);
    print::ClearReportWriters();
    testsupport::ClearEngineState();
}

} // namespace
