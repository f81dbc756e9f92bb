/*
 * Renders the study report for one 8 m beam with one passing opening and checks how it chains the
 * other reports into one document. SetUp installs the quantity, batch, individual and study
 * writers, and TearDown clears them again. render sends every request with the start page number 3
 * and one selection row, varying only the menu mode and the maker. The tests then check page
 * count, footers, headers, orientations and the cover table, and for mode 1 they also check the
 * page sizes that pdfinfo reads from the written PDF.
 */
#include "reports/study/StudyReport.h"

#include "core/Text.h"
#include "reports/batch/BatchReport.h"
#include "reports/individual/IndividualPage.h"
#include "reports/quantity/QuantityReport.h"

#include "print/PageRender.h"
#include "state/Globals.h"
#include "support/OneOpeningReport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// The report tests' beam of 8 m with its opening at 3 m, judged OK; every
// report installed.
class Study : public testsupport::OneOpeningReport
{
protected:
    void SetUp() override
    {
        OneOpeningReport::SetUp();
        gintDBFormat = 2; // one overview page, no condition page
        girder.Span = 8000;
        sleeve.Position = 3000;
        keep();
        ids = {girder.GirderID};
        // Mode 1 pulls the quantity, batch and individual pages into the study, so all four
        // writers must be present.
        reports::InstallQuantityReport();
        reports::InstallBatchReport();
        reports::InstallIndividualReport();
        reports::InstallStudyReport();
    }
    void TearDown() override
    {
        print::ClearReportWriters();
        OneOpeningReport::TearDown();
    }

    void render(int mode, bool makerFlag = false, const QString &maker = {})
    {
        print::ReportRequest request;
        request.Store = &store;
        request.GirderIds = ids;
        request.MenuMode = mode;
        request.MakerFlag = makerFlag;
        request.MakerText = maker;
        // With StartPageNo 3, pages[1] prints |-3-|, which is why the footer check below uses i +
        // 2, while the cover at pages[0] has no footer.
        request.Setting.StartPageNo = 3;
        // According to the batch table check below, one selection row asks for NG rows only, yet
        // the study still lists the passing opening.
        request.Setting.SelectionRows = 1;
        // A fatal assertion inside this helper only returns from render, and the test body keeps
        // running on whatever pages were made.
        ASSERT_TRUE(print::RenderReport(print::ReportKind::Study, surface, request));
    }

    IdList ids;
};

} // namespace

TEST_F(Study, ModeOneChainsTheReportsWithOneNumbering)
{
    render(1);
    const QVector<print::Page> &pages = surface.pages();
    // Cover, quantity table, overview, batch table, load-basis table, sample page.
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(pages[0].Footer.isEmpty());
    // The cover has three rows without a maker, and a fourth is added when a maker is given.
    EXPECT_EQ(pages[0].Tables[0].rows(), 3);
    for (int i = 1; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].Footer.startsWith(QStringLiteral("|-%1-|").arg(i + 2))) << i;
    // The batch table and the load-basis table are laid landscape, and every other page is
    // portrait.
    const int orientations[] = {0, 0, 0, 1, 1, 0};
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].Orientation, orientations[i]) << i;
    EXPECT_TRUE(pages[1].Header.startsWith(gstrProductName + q("工法 数量表|")));
    EXPECT_TRUE(pages[3].Header.startsWith(gstrProductName + q("工法 選定表|")));
    // The batch table lists every opening although only NG rows were asked for.
    EXPECT_EQ(pages[3].Tables[0].rows(), 2);
    EXPECT_TRUE(pages[5].Header.startsWith(gstrProductName + q("工法 耐力図|")));

    QTemporaryDir dir;
    const QString path = dir.filePath(q("k4.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(pages, path, error));
    QProcess info;
    // The sizes are in points: 842 × 595 is A4 landscape and 595 × 842 is A4 portrait.
    info.start(q("pdfinfo"), {q("-f"), q("1"), q("-l"), q("6"), path});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(q("Page    4 size:  842 x 595"))) << out.toStdString();
    EXPECT_TRUE(out.contains(q("Page    6 size:  595 x 842")));
}

TEST_F(Study, CoverWithMakerAndModeTwoNumbering)
{
    render(2, true, q("製作所"));
    const QVector<print::Page> &pages = surface.pages();
    ASSERT_GE(pages.size(), 2);
    const print::Table &cover = pages[0].Tables[0];
    ASSERT_EQ(cover.rows(), 4);
    // The maker row sits at index 2, holds the maker text and has a height of 500.
    EXPECT_EQ(cover.Heights[2], 500);
    EXPECT_EQ(cover.Cells[2][0].Text, q("製作所"));
    // Mode 2 numbers the front matter from the same start page, so pages[1] is also -3-.
    EXPECT_TRUE(pages[1].Footer.startsWith(q("|-3-|"))); // the first front-matter page
}
