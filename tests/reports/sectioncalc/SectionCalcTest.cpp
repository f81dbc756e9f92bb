#include "reports/sectioncalc/SectionCalc.h"

#include "core/Text.h"
#include "print/PageRender.h"
#include "state/Globals.h"
#include "support/OneOpeningReport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Beams of 30 m made from the report tests' beam, with the openings a case
// asks for, all judged OK by the engine.
class SectionCalc : public testsupport::OneOpeningReport
{
protected:
    void SetUp() override
    {
        OneOpeningReport::SetUp();
        gintDBFormat = 2; // one overview page
        girder.Span = 30000;
        store.Del_Girder(girder.GirderID, nullptr);
        candidate().Result.OkL = true;
    }

    qint32 beam(int openings, quint8 kind = 0, quint8 support = 3)
    {
        GirderRecord g = girder;
        g.GirderID = 0;
        g.SleeveIDs.clear();
        g.Kind = kind;
        g.SupportCode = support;
        const qint32 id = store.Add_Girder(g);
        for (int i = 0; i < openings; ++i) {
            SleeveRecord s = sleeve;
            s.SleeveID = 0;
            s.GirderID = id;
            s.FloorID = g.FloorID;
            s.Position = 1000 + 1000 * i;
            store.Add_Sleeve(s);
        }
        return id;
    }
    void render(const IdList &ids)
    {
        print::ReportRequest request;
        request.Store = &store;
        request.GirderIds = ids;
        print::ReportContext context;
        context.startDocument(surface, request.Setting);
        surface.setOrientation(1); // what a batch table left behind
        Print_SectionCalcTable(context, request, false);
    }
    const print::Table &table(int page) const { return surface.pages()[page].Tables[0]; }
};

} // namespace

TEST_F(SectionCalc, BeamsPlacedMergedAndBrokenOverPages)
{
    render({beam(3), beam(1), beam(4)});
    ASSERT_EQ(surface.pages().size(), 3); // the overview and two table pages
    for (const print::Page &page : surface.pages())
        EXPECT_EQ(page.Orientation, 0);
    const print::Table &one = table(1);
    EXPECT_EQ(one.Cells[0][1].ColSpan, 3);  // rows 1-12 of the first beam over columns 2-4
    EXPECT_EQ(one.Cells[13][4].ColSpan, 2); // the single opening two columns wide
    EXPECT_EQ(one.Cells[0][6].ColSpan, 3);  // the third beam in columns 7-9
    EXPECT_FALSE(one.Cells[13][6].Text.isEmpty());
    const print::Table &two = table(2);
    EXPECT_EQ(two.Cells[13][1].Text, one.Cells[13][6].Text.section(QLatin1Char('-'), 0, 0) + q("-4"));
    EXPECT_EQ(two.Cells[13][1].ColSpan, 2);
    EXPECT_EQ(one.Cells[2][1].Text, q("S造/大梁/片ピン"));
    EXPECT_EQ(one.Cells[60][1].Text, q("OK"));
    EXPECT_TRUE(surface.pages()[1].Header.startsWith(gstrProductName + q("工法 断面算定表|")));
    if (qEnvironmentVariableIsSet("VELKOR_KEEP_PDF")) {
        QString error;
        print::WritePdf(surface.pages(), qEnvironmentVariable("VELKOR_KEEP_PDF"), error);
    }
}

TEST_F(SectionCalc, CodesAndFontsOfSingleCells)
{
    sleeve.NGCode = 27;
    const qint32 axial = beam(1, 1, 1);
    GirderRecord g;
    store.Get_Girder(axial, g);
    g.AxialForce = 120;
    store.Edit_Girder(g, false);
    sleeve.NGCode = 7;
    const qint32 pitch = beam(1);
    render({axial, pitch});
    const print::Table &t = table(1);
    EXPECT_EQ(t.Cells[2][1].Text, q("S造/小梁/両端固定"));
    EXPECT_EQ(t.Cells[2][1].FontSize, 7);
    EXPECT_EQ(t.Cells[12][1].Text, q("120(適用範囲外)"));
    EXPECT_EQ(t.Cells[12][1].Fore, QColor(255, 0, 0)); // red also in monochrome
    // Code 7 with a usable result: OK; a 大梁 pinned at one end has its short-term cases.
    EXPECT_EQ(t.Cells[58][3].Text, q("OK"));
    EXPECT_EQ(t.Cells[60][3].Text, q("OK"));
    EXPECT_EQ(t.Cells[26][1].Text, q("-")); // the 小梁 shows no short-term stress
}

TEST_F(SectionCalc, NoBeamGivesTheFrontMatterAndOneEmptyPage)
{
    render({});
    ASSERT_EQ(surface.pages().size(), 2);
    EXPECT_EQ(table(1).rows(), 62);
    QTemporaryDir dir;
    const QString path = dir.filePath(q("k7.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(surface.pages(), path, error));
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(q("工法 断面算定表")));
}
