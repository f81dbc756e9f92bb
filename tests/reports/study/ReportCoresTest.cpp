#include "reports/batch/BatchReport.h"
#include "reports/individual/IndividualPage.h"
#include "reports/quantity/QuantityReport.h"
#include "reports/study/StudyReport.h"

#include "evaluation/EngineService.h"
#include "model/VelkorData.h"
#include "print/PrintSurface.h"
#include "print/ReportRegistry.h"
#include "support/GuiApp.h"
#include "support/VariedProject.h"

#include <gtest/gtest.h>

namespace {

// The reports that read every opening's evaluation, of the varied project
// with the engine itself answering: the pages are the same whether the
// openings were evaluated on one thread or on four first.
TEST(ReportCores, PagesOfManyCoresAreThoseOfOne)
{
    testsupport::guiApp();
    testsupport::UseVariedProjectCatalogue();
    reports::InstallQuantityReport();
    reports::InstallBatchReport();
    reports::InstallIndividualReport();
    reports::InstallStudyReport();
    clsVELKORData store;
    testsupport::AddVariedBeams(store);
    print::ReportRequest request;
    request.Store = &store;
    for (qint32 g = 1; g <= store.Get_GirderCount(); ++g) {
        GirderRecord girder;
        store.Get_Girder(g, girder, true);
        request.GirderIds << girder.GirderID;
    }
    for (const print::ReportKind kind : {print::ReportKind::Batch, print::ReportKind::Individual,
                                         print::ReportKind::Study}) {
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

} // namespace
