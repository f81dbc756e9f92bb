#include "reports/batch/BatchReport.h"
#include "reports/individual/IndividualPage.h"
#include "reports/quantity/QuantityReport.h"
#include "reports/sectioncalc/SectionCalc.h"
#include "reports/study/StudyReport.h"

#include "evaluation/EngineService.h"
#include "evaluation/StudyChoice.h"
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

// The batch table studies its openings itself, deriving each beam's rows on
// the thread that studied it: its pages are those written from the project
// studied first (a beam listed twice among them).
TEST(ReportCores, BatchTableStudiedByItsWriterIsThatOfTheStudiedProject)
{
    testsupport::guiApp();
    testsupport::UseVariedProjectCatalogue();
    reports::InstallBatchReport();
    clsVELKORData store;
    testsupport::AddVariedBeams(store);
    print::ReportRequest request = everyBeamOf(store);
    request.GirderIds << request.GirderIds.first();
    print::PrintSurface ownStudy;
    ASSERT_TRUE(print::RenderReport(print::ReportKind::Batch, ownStudy, request, 4));
    clsVELKORData studied = store;
    modDummy::Take_StudyChoices(studied, request.GirderIds, 4);
    request.Store = &studied;
    print::PrintSurface fromStudied;
    print::ReportContext context;
    context.startDocument(fromStudied, request.Setting);
    {
        const modDummy::RunCacheScope runs;
        modPrint::Print_BatchStyle(context, request, false, false);
    }
    fromStudied.EndDoc();
    EXPECT_GE(fromStudied.pages().size(), 2);
    EXPECT_TRUE(fromStudied.pages() == ownStudy.pages());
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
