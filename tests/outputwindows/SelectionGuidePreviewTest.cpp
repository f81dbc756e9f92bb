/*
 * Checks that the preview dialog shows the selection guide for the first beam of a new project.
 * The fixture sets the standard engine state and a section for the centre of the beam. The test
 * installs the report, builds new data, names the project, and captures what the dialog would show
 * through its modal hook. The hook, the data and the report writers are cleared before any
 * assertion, so that a failed ASSERT cannot leave them behind.
 */
#include "outputwindows/PreviewDialog.h"

#include "core/Text.h"
#include "evaluation/NewProject.h"
#include "model/ModelGlobals.h"
#include "model/VelkorData.h"
#include "print/ReportRegistry.h"
#include "reports/guide/SelectionGuide.h"
#include "support/EngineState.h"
#include "support/GuideRing.h"
#include "support/WidgetApp.h"

#include <gtest/gtest.h>

using testsupport::sRingResult;

namespace {

using core::q;

// The selection guide shown in the preview: the section of the report's tests.
class SelectionGuide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::widgetApp();
        testsupport::SetStandardEngineState();
        gblnType3Mode = -1;
        girder.SectionCentre.H = 600;
        girder.SectionCentre.B = 200;
        girder.SectionCentre.Tw = 11;
        girder.SectionCentre.Tf = 17;
        girder.SectionCentre.WebCode = 1;
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    // Collects the text of each run on the page in drawing order, so that a test can look up whole
    // strings.
    static QStringList texts(const print::Page &page)
    {
        QStringList out;
        for (const print::TextRun &t : page.Texts)
            out << t.Text;
        return out;
    }

    GirderRecord girder;
};

} // namespace

TEST_F(SelectionGuide, ServiceReportPreviewsTheGuideOfTheProjectsFloor)
{
    // The default PDF name depends only on the report kind, so it is checked before the report is
    // installed.
    EXPECT_EQ(dlgプレビュー::DefaultPdfName(print::ReportKind::SelectionGuide), q("選定要領.pdf"));
    reports::InstallSelectionGuideReport();
    gclsVelkorData = std::make_unique<clsVELKORData>();
    modDummy::Make_NewData(*gclsVelkorData);
    FloorRecord first;
    gclsVelkorData->Get_Floor(1, first, true);
    first.ProjectName = q("プレビュー物件");
    gclsVelkorData->Edit_Floor(first, false);
    GirderRecord beam;
    gclsVelkorData->Get_Girder(1, beam, true);
    // The beam passed to the preview carries the fixture's section; it is not written back to the
    // data.
    beam.SectionCentre = girder.SectionCentre;
    SleeveRecord opening;
    // front() expects the new data's first beam to have at least one sleeve.
    gclsVelkorData->Get_Sleeve(beam.SleeveIDs.front(), opening);

    QVector<print::Page> shown;
    print::ReportKind kind = print::ReportKind::Individual;
    // The hook stands in for showing the dialog and records the kind and the previewed pages for
    // the checks after the call.
    dlgプレビュー::modalHook() = [&](dlgプレビュー &dialog) {
        kind = dialog.kind();
        shown = dialog.preview().pages();
    };
    dlgプレビュー::Preview_SelectionGuide(nullptr, sRingResult(), beam, opening);
    // Reset before the assertions: an ASSERT returns from the test early, and a hook, data or
    // writers left behind would reach later tests.
    dlgプレビュー::modalHook() = nullptr;
    gclsVelkorData.reset();
    print::ClearReportWriters();

    EXPECT_EQ(kind, print::ReportKind::SelectionGuide);
    // A new project studies one-pin beams the new way: two overview pages.
    ASSERT_EQ(shown.size(), 6);
    const QStringList t = texts(shown[2]);
    EXPECT_TRUE(t.contains(q("プレビュー物件")));
    // The heading joins the floor name and the beam's grid lines with full-width bars; on failure
    // all texts of the page are printed.
    EXPECT_TRUE(t.contains(q("１．設計仕様 1-1｜") + first.FloorName + q("｜") + beam.GridLines)) << t.join(q(" / ")).toStdString();
}
