/*
 * Tests Print_BatchStyle, the batch selection report, by reading back the pages, tables and text
 * runs it leaves on the fixture's surface. The fixture takes the one-opening report setup and
 * turns it into a 30 m SN400B girder with one 200 mm opening at 19000, whose engine candidate has
 * a range of 1000～2000 and heights of 150～450. render() builds a request for that girder alone,
 * starts the document on the surface with the same setting and then prints, so startDocument
 * always comes first. Tests cover paging, NG-only listing, stored codes and notes, row remarks,
 * stale IDs, the load-basis table and the written PDF, checked with the external pdfinfo and
 * pdftotext tools.
 */
#include "reports/batch/BatchReport.h"

#include "core/Text.h"
#include "print/PageRender.h"
#include "state/Globals.h"
#include "support/OneOpeningReport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Joins the column widths with "|", writing a zero width as "000"; widths 650, 0 and 1200 give
// "650|000|1200".
QString widths(const print::Table &t)
{
    QStringList out;
    for (double w : t.Widths)
        out << (w == 0 ? q("000") : QString::number(w));
    return out.join(QLatin1Char('|'));
}

// The report tests' beam of 30 m with openings of 200 mm carrying a 200S
// ring; the engine answers one candidate of that ring with a range of
// 1000～2000 and heights of 150～450.
class Batch : public testsupport::OneOpeningReport
{
protected:
    void SetUp() override
    {
        // The base setup runs first; the girder and opening are changed before keep(), and the
        // candidate's ranges afterwards.
        OneOpeningReport::SetUp();
        girder.Span = 30000;
        girder.WebGrade = girder.FlangeGrade = q("SN400B");
        sleeve.Position = 19000;
        sleeve.Height = 300;
        keep();
        candidate().HeightRange = q("150～450");
        candidate().Result.RangeText = q("1000～2000");
    }

    // Each copy has ID 0 so it is added as a new opening, at 500, 900, … 500 + 400·(count − 1); 44
    // copies end at 17700, all before the original at 19000.
    void addOpenings(int count)
    {
        for (int i = 0; i < count; ++i) {
            SleeveRecord s = sleeve;
            s.SleeveID = 0;
            s.Position = 500 + 400 * i;
            store.Add_Sleeve(s);
        }
        // Rereading the girder gives it the new openings' IDs, which the report follows.
        store.Get_Girder(girder.GirderID, girder);
    }

    void render(PrintSetting setting = {})
    {
        print::ReportRequest request;
        request.Store = &store;
        request.Setting = setting;
        request.GirderIds = {girder.GirderID};
        print::ReportContext context;
        context.startDocument(surface, setting);
        Print_BatchStyle(context, request, false, false);
    }
};

} // namespace

TEST_F(Batch, GroupPageHeadingRowAndLoadBasisTable)
{
    render();
    // One opening fits on the group's page; the load-basis table always follows on a page of its
    // own.
    ASSERT_EQ(surface.pages().size(), 2); // the group's page and the load-basis table
    const print::Page &page = surface.pages()[0];
    EXPECT_EQ(page.Orientation, 1);
    EXPECT_TRUE(page.Header.startsWith(gstrProductName + q("工法 選定表|")));
    ASSERT_EQ(page.Tables.size(), 1);
    const print::Table &t = page.Tables[0];
    // Sixteen columns; the eleventh has no width of its own.
    EXPECT_EQ(widths(t), q("650|950|950|950|2000|450|450|550|700|1200|000|1200|950|1900|1200|1500"));
    ASSERT_EQ(t.rows(), 2);
    EXPECT_EQ(t.Cells[1][0].Text, q("1-1"));
    EXPECT_EQ(t.Cells[1][11].Text, q("200S"));
    EXPECT_EQ(t.Cells[1][12].Text, q("150～450"));
    EXPECT_EQ(t.Cells[1][15].Text, q("OK"));
    // Column 6 shows 235 for the SN400B grades set in SetUp.
    EXPECT_EQ(t.Cells[1][5].Text, q("235"));
    bool title = false;
    for (const print::TextRun &r : page.Texts)
        title = title || r.Text == q("S造【大梁】検討");
    EXPECT_TRUE(title);
    EXPECT_TRUE(surface.pages()[1].Header.startsWith(q("等分布荷重（長期荷重）の設計条件|")));
}

TEST_F(Batch, ThirtyLinesOnTheFirstPageFortyAfter)
{
    // With 45 rows the first page takes 30 and the next 15, and the load-basis table makes the
    // third page.
    addOpenings(44); // 45 openings in all
    render();
    ASSERT_EQ(surface.pages().size(), 3);
    EXPECT_EQ(surface.pages()[0].Tables[0].rows(), 31); // heading + 30
    EXPECT_EQ(surface.pages()[1].Tables[0].rows(), 16); // heading + 15
    // A continuation page carries the table heading only.
    bool legend = false;
    for (const print::TextRun &r : surface.pages()[1].Texts)
        legend = legend || r.Text == q("記号の説明");
    EXPECT_FALSE(legend);
}

TEST_F(Batch, NGOnlyLeavesOutOpeningsJudgedOK)
{
    PrintSetting setting;
    // SelectionRows 1 lists only NG openings; the single opening here is judged OK, so only the
    // heading is left.
    setting.SelectionRows = 1;
    render(setting);
    EXPECT_EQ(surface.pages()[0].Tables[0].rows(), 1); // the heading row alone
}

TEST_F(Batch, StoredNGCodeWithItsNotesAndSecondKind)
{
    sleeve.NGCode = 9; // Lh_NG
    store.Edit_Sleeve(sleeve, nullptr, false);
    // The stored code 9 gives the first line with notes 1 and 3, the second code 5 the e_NG line,
    // and the bracketed model marks the NG.
    engine.answer.Candidates[0].Result.PlacementCodes = {1, 3};
    engine.answer.Candidates[0].SecondCode = 5;
    engine.answer.Candidates[0].Code = 9;
    render();
    const print::Table &t = surface.pages()[0].Tables[0];
    EXPECT_EQ(t.Cells[1][15].Text, q("Lh_NG※1,3\r\ne_NG"));
    EXPECT_EQ(t.Cells[1][11].Text, q("(200S)"));
    // Two lines of 230 each give 460.
    EXPECT_EQ(t.Heights[1], 460); // the judgement takes two lines
}

TEST_F(Batch, PdfIsLandscapeWithItsTitle)
{
    render();
    // The temporary directory and the PDF in it are removed when the test ends, unless
    // VELKOR_KEEP_PDF names a path to copy it to.
    QTemporaryDir dir;
    const QString path = dir.filePath(q("k3.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(surface.pages(), path, error));
    QProcess info;
    info.start(q("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(q("Pages:\\s+2"))));
    // pdfinfo gives the width first, so a page 842 points wide is A4 lying on its side.
    EXPECT_TRUE(out.contains(QRegularExpression(q("Page size:\\s+842"))));
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(q("工法 選定表")));
    if (qEnvironmentVariableIsSet("VELKOR_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("VELKOR_KEEP_PDF"));
}

TEST_F(Batch, RowTextsOfLabelsRemarksAndAxialForce)
{
    // A fixed S beam with end parts and its own far end: three ranks, then
    // the two joint distances; the axial force as a share of Ny.
    girder.HasEnds = 1;
    girder.EndMemberStart = 1;
    girder.EndMemberEnd = 1;
    girder.SizeStart = girder.SizeEnd = girder.Size;
    girder.WebGradeStart = girder.WebGradeEnd = girder.FlangeGradeStart = girder.FlangeGradeEnd = girder.WebGrade;
    girder.JointDistStart = 500;
    girder.JointDistEnd = 800;
    girder.JointDistEndOwn = 1;
    girder.AxialVQ = 1;
    store.Edit_Girder(girder, false);
    render();
    const print::Table &t = surface.pages()[0].Tables[0];
    const QStringList lines = t.Cells[1][14].Text.split(q("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].count(QLatin1Char('/')), 2);
    EXPECT_EQ(lines[1], q("Lt=500/800"));
    EXPECT_TRUE(lines[2].startsWith(q("N=")) && lines[2].endsWith(q("Ny")));
    // Two line breaks give the three sections: start end, centre and far end.
    EXPECT_EQ(t.Cells[1][4].Text.count(q("\r\n")), 2); // start end, centre, far end
    EXPECT_TRUE(t.Cells[1][4].Text.contains(q("(中央)")));
    EXPECT_EQ(t.Cells[1][0].Back, QColor(255, 255, 0)); // the No cell of a VQ beam
}

TEST_F(Batch, StaleBeamIDsAddNothing)
{
    print::ReportRequest request;
    request.Store = &store;
    // The ID 9999 names no girder and adds no row to either table.
    request.GirderIds = {girder.GirderID, 9999};
    print::ReportContext context;
    context.startDocument(surface, request.Setting);
    Print_BatchStyle(context, request, false, false);
    EXPECT_EQ(surface.pages()[0].Tables[0].rows(), 2); // one opening, not two
    const print::Table &basis = surface.pages().last().Tables[0];
    // The load-basis table names the one real girder and leaves the row after it blank.
    EXPECT_EQ(basis.Cells[1][4].Text, girder.GirderMark);
    EXPECT_TRUE(basis.Cells[2][4].Text.isEmpty());
}

TEST_F(Batch, NGJudgementWithoutItsOwnNotesStillShows)
{
    sleeve.NGCode = 9; // Lh_NG, with only the other note list filled
    store.Edit_Sleeve(sleeve, nullptr, false);
    engine.answer.Candidates[0].Result.PlacementList2 = {2};
    engine.answer.Candidates[0].Code = 9;
    render();
    EXPECT_EQ(surface.pages()[0].Tables[0].Cells[1][15].Text, q("Lh_NG"));
}

TEST_F(Batch, ShadedRowsOfTheLoadBasisTableStayInsideIt)
{
    // 40 beams with axial force: the row that would close the page without
    // room starts the next one, and every written row is inside a table.
    girder.AxialPL = 1;
    store.Edit_Girder(girder, false);
    IdList ids{girder.GirderID};
    for (int i = 0; i < 39; ++i) {
        GirderRecord g = girder;
        g.GirderID = 0;
        g.SleeveIDs.clear();
        ids << store.Add_Girder(g);
    }
    print::ReportRequest request;
    request.Store = &store;
    request.GirderIds = ids;
    print::ReportContext context;
    context.startDocument(surface, request.Setting);
    Print_BatchStyle(context, request, false, false);
    int written = 0;
    // Only load-basis pages count, and a row counts when its column 5 names a girder, so each of
    // the 40 girders must be written exactly once.
    for (const print::Page &page : surface.pages()) {
        if (!page.Header.startsWith(q("等分布荷重")))
            continue;
        for (const print::Table &t : page.Tables) {
            for (int r = 1; r < t.rows(); ++r)
                written += t.Cells[r][4].Text.isEmpty() ? 0 : 1;
        }
    }
    EXPECT_EQ(written, 40);
}

TEST_F(Batch, NGOpeningWithRingShowsItsTwoRangesAndTheMirror)
{
    girder.Span = 6000;
    store.Edit_Girder(girder, false);
    sleeve.Position = 3000;
    sleeve.NGCode = 9;
    store.Edit_Sleeve(sleeve, nullptr, false);
    // The opening at 3000 sits at mid-span of 6000, so the range 100～300 is mirrored to 6000 − 300
    // = 5700 up to 6000 − 100 = 5900.
    engine.answer.Candidates[0].Result.RangeText = q("100～300 or 500～700");
    engine.answer.Candidates[0].Code = 9;
    render();
    const QString range = surface.pages()[0].Tables[0].Cells[1][13].Text;
    // The blanks around "or" stay with the parts as the split leaves them.
    EXPECT_EQ(range, q("100～300  or  500～700 or 5700～5900"));
}
