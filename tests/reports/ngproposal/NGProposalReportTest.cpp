/*
 * Checks the NG-proposal report. It is made of an explanation page with its table and figure, a
 * landscape-or-portrait table of NG openings with their causes and remedies, and a closing page of
 * study conditions. PositionEngine replaces the engine and answers each opening according to its
 * position. The fixture builds one 10 m S beam with six 200 mm openings whose stored NG codes
 * match those answers. render runs Print_NGProposal onto a given surface and keeps the final page
 * number. Other tests check that the maker arguments change nothing, that a beam with no NG
 * openings gets a blank table, that long numbers shrink their cell's font, and that the text
 * reaches the PDF.
 */
#include "reports/ngproposal/NGProposalReport.h"

#include "core/Text.h"
#include "evaluation/EngineService.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "print/PageRender.h"
#include "print/PrintSurface.h"
#include "state/Globals.h"
#include "support/EngineState.h"
#include "support/GuiApp.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Judges each opening by its position; any other position passes.
class PositionEngine final : public modDummy::EngineService
{
public:
    // Every run returns one passing 200S candidate. Its positions are looked up in byPosition with
    // an exact match on the double, so only the fixture's exact positions get the special codes.
    SleeveJudgement run(const modDummy::EngineRequest &request) override
    {
        SleeveCandidate c;
        c.Mark = q("200S");
        c.Type = 8;
        c.Result.Ring.Mark = c.Mark;
        c.Result.OkL = true;
        const auto found = byPosition.constFind(request.Input.Position);
        if (found != byPosition.cend())
            found.value()(c);
        SleeveJudgement j;
        j.Candidates = {c};
        j.Chosen = 1;
        j.Diameter = 200;
        return j;
    }
    // Maps an opening's position to an edit applied to the default candidate. A position not in
    // the map keeps the passing answer.
    QMap<double, std::function<void(SleeveCandidate &)>> byPosition;
};

// One S beam "X1-Y3", 10 m, with openings of 200 mm carrying 200S rings:
// an Lh_NG opening whose remedy moves it 150 mm back, three openings too
// close together (two passing, the last failing on its height too), a Q_NG
// opening and one that passes.
class NGProposalReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::guiApp();
        testsupport::SetStandardEngineState();
        gintMethodType = 4;
        testsupport::UseRings({testsupport::Ring("200S", 8, 200, 60, 9, 9, 300)});
        modDummy::Make_NewData(store);
        store.Get_Girder(1, beam, true);
        beam.Span = 10000;
        beam.Structure = 1;
        beam.SizeKind = 3;
        beam.Size = q("600*200*11*17");
        beam.GridLines = q("X1-Y3");
        store.Edit_Girder(beam, false);
        // The new project's first opening is used as a template and then deleted, so the beam
        // carries only the six openings added below.
        store.Get_Sleeve(beam.SleeveIDs.front(), templ);
        store.Del_Sleeve(templ.SleeveID);
        templ.Diameter = 200;
        templ.RingNo = 8;
        templ.RingSize = 200;
        templ.RingMark = q("200S");
        templ.AutoStress = 1;

        // Code 9 with placement codes {2, 1} and a move of −150 prints as "Lh_NG※2,1", with the
        // remedy "Y3通り側に150mm移動でOK".
        engine.byPosition[1000] = [](SleeveCandidate &c) {
            c.Code = 9;
            c.Result.PlacementCodes = {2, 1};
            c.Remedy.MoveFound = true;
            c.Remedy.Move = -150;
        };
        engine.byPosition[4200] = [](SleeveCandidate &c) { c.Code = 5; };
        // The opening at 7000 is the Q_NG case, which the table leaves out. The opening at 9000
        // passes, so five openings are NG-relevant but only four get rows.
        engine.byPosition[7000] = [](SleeveCandidate &c) { c.Code = 12; };
        add(1000, 9);
        add(4000, 0);
        add(4100, 0);
        add(4200, 5);
        add(7000, 12);
        add(9000, 0);
        // The beam is re-read so that SleeveIDs includes the openings just added.
        store.Get_Girder(beam.GirderID, beam);
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    void add(double position, quint8 code)
    {
        SleeveRecord s = templ;
        s.SleeveID = 0;
        s.GirderID = beam.GirderID;
        s.Position = position;
        s.NGCode = code;
        store.Add_Sleeve(s);
    }
    print::ReportRequest request() const
    {
        print::ReportRequest r;
        r.Store = &store;
        r.GirderIds = {beam.GirderID};
        r.Setting.PagePrint = 1;
        // Page printing starts at 5. The footers read -5-, -6- and -7-, and PageNo ends at 8.
        r.Setting.StartPageNo = 5;
        return r;
    }
    void render(print::PrintSurface &surface, const print::ReportRequest &r)
    {
        print::ReportContext context;
        context.startDocument(surface, r.Setting);
        Print_NGProposal(context, r);
        pageNo = context.PageNo;
    }
    static QStringList row(const print::Table &t, int r)
    {
        QStringList cells;
        for (const print::TableCell &c : t.Cells[r])
            cells << c.Text;
        return cells;
    }

    clsVELKORData store;
    GirderRecord beam;
    SleeveRecord templ;
    PositionEngine engine;
    // This member is declared after engine, so the override is built after and destroyed before
    // the engine it points to.
    modDummy::EngineServiceOverride use{engine};
    int pageNo = 0;
};

} // namespace

TEST_F(NGProposalReport, PagesTablesAndRemedies)
{
    print::PrintSurface surface;
    render(surface, request());
    const QVector<print::Page> &pages = surface.pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].Orientation, 1);
    EXPECT_EQ(pages[1].Orientation, 1);
    EXPECT_EQ(pages[2].Orientation, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pages[i].Footer.startsWith(QStringLiteral("|-%1-|").arg(5 + i))) << pages[i].Footer.toStdString();
    EXPECT_EQ(pageNo, 8);
    EXPECT_EQ(pages[0].Texts.front().Text, q("NG解消提案書"));

    // The explanation table names the kinds met.
    const print::Table &kinds = pages[0].Tables.at(0);
    QStringList judges;
    for (int r = 0; r < kinds.rows(); ++r)
        judges << kinds.Cells[r][0].Text;
    // The first row is the heading; after it come only the NG kinds found among the openings, in
    // this order.
    EXPECT_EQ(judges, (QStringList{q("NG種類"), q("e_NG"), q("Lh_NG※1"), q("Lh_NG※2"), q("P_NG")}));
    // Outside the current product lines: the older S figure with the pitch on it.
    QStringList figures;
    for (const print::Shape &s : pages[0].Shapes)
        figures << s.Name;
    EXPECT_EQ(figures, QStringList{q("picS造別紙2")});
    EXPECT_EQ(pages[0].Texts.back().Text, q("1.5d"));

    const print::Table &t = pages[1].Tables.at(0);
    // The column widths sum to 15350.
    EXPECT_EQ(t.Widths, (QVector<double>{850, 850, 850, 1050, 1050, 650, 1050, 1050, 1450, 1300, 5200}));
    EXPECT_EQ(row(t, 0), (QStringList{q("No"), q("階名"), q("通り"), q("梁符号"), q("(仮型式)"), q("孔径d"),
                                      q("孔位置Lh"), q("高さE"), q("判定"), q("要因"), q("対処法")}));
    ASSERT_EQ(t.rows(), 5); // headings and four NG openings: no row for Q_NG or OK
    EXPECT_EQ(t.Cells[1][0].Text, q("1-1"));
    EXPECT_EQ(t.Cells[1][2].Text, q("X1-Y3"));
    EXPECT_EQ(t.Cells[1][8].Text, q("Lh_NG※2,1"));
    EXPECT_EQ(t.Cells[1][9].Text, q("塑性化領域\r耐力"));
    EXPECT_EQ(t.Cells[1][10].Text, q(" Y3通り側に150mm移動でOK"));
    EXPECT_EQ(t.Cells[1][4].Text, q("(200S)"));
    // Each text line takes 240: two causes need 480, and two pitch lines with a blank line between
    // them need 720.
    EXPECT_EQ(t.Heights[1], 480); // two causes, two lines
    EXPECT_EQ(t.Cells[2][8].Text, q("P_NG"));
    EXPECT_TRUE(t.Cells[2][10].Text.startsWith(q(" 連続孔↓のピッチを"))) << t.Cells[2][10].Text.toStdString();
    EXPECT_EQ(t.Cells[2][4].Text, q("(200S)")); // the passing ring of a pitch-only NG
    // The middle opening of the close three: both pitches, an empty line between.
    EXPECT_TRUE(t.Cells[3][10].Text.startsWith(q(" 連続孔↑のピッチを")));
    EXPECT_TRUE(t.Cells[3][10].Text.contains(q("mm以上取ってください\r\r 連続孔↓のピッチを")));
    EXPECT_EQ(t.Heights[3], 720);
    EXPECT_EQ(t.Cells[4][0].Text, q("1-4"));
    EXPECT_EQ(t.Cells[4][8].Text, q("e_NG\rP_NG"));
    EXPECT_EQ(t.Cells[4][9].Text, q("高さ\rピッチ"));
    // The body cells are set explicitly to 8.5 points.
    EXPECT_EQ(t.Cells[1][0].FontSize, 8.5);

    const print::Page &last = pages[2];
    bool condition = false;
    for (const print::TextRun &r : last.Texts)
        condition = condition || r.Text.contains(q("検討条件"));
    for (const print::Shape &s : last.Shapes)
        condition = condition || s.Name.contains(q("検討条件"));
    EXPECT_TRUE(condition);
}

TEST_F(NGProposalReport, SameOnEveryRenderWhateverTheMakerArguments)
{
    print::PrintSurface first, second;
    print::ReportRequest r = request();
    render(first, r);
    r.MakerFlag = true;
    r.MakerText = q("どこか");
    r.MenuMode = 2;
    render(second, r);
    // The pages must be equal in full; the maker flag, maker text and menu mode must not change a
    // single run.
    EXPECT_EQ(first.pages(), second.pages());
}

TEST_F(NGProposalReport, NoNGOpeningGivesAnEmptyTableAndLongNumbersShrink)
{
    // A beam whose openings all pass, and a long position on another.
    print::ReportRequest r = request();
    // After all openings are deleted and one passing opening is added, the NG table has no data.
    // It is padded with blank rows to 35, and the first page has no explanation table.
    for (qint32 id : beam.SleeveIDs)
        store.Del_Sleeve(id);
    add(5000.123456, 0);
    print::PrintSurface surface;
    render(surface, r);
    const print::Table &t = surface.pages()[1].Tables.at(0);
    EXPECT_EQ(t.rows(), 35);
    EXPECT_TRUE(t.Cells[34][0].Text.isEmpty());
    EXPECT_EQ(surface.pages()[0].Tables.size(), 0); // no kind to explain

    engine.byPosition[5000.123456] = [](SleeveCandidate &c) { c.Code = 5; };
    // The beam is re-read so that SleeveIDs.back() refers to the opening just added.
    store.Get_Girder(beam.GirderID, beam);
    SleeveRecord s;
    store.Get_Sleeve(beam.SleeveIDs.back(), s);
    s.NGCode = 5;
    s.Height = 150.5;
    store.Edit_Sleeve(s, nullptr, false);
    print::PrintSurface shrunk;
    render(shrunk, r);
    const print::Table &two = shrunk.pages()[1].Tables.at(0);
    ASSERT_EQ(two.rows(), 2);
    EXPECT_EQ(two.Cells[1][6].Text, q("5000.123"));
    // A FontSize of 0 means the cell keeps the table's font. The 8-character position "5000.123"
    // fits, while the height "150.5" is drawn at 5.
    EXPECT_EQ(two.Cells[1][6].FontSize, 0); // 8 characters keep the table's font
    EXPECT_EQ(two.Cells[1][7].Text, q("150.5"));
    EXPECT_EQ(two.Cells[1][7].FontSize, 5);
}

TEST_F(NGProposalReport, PdfShowsTitleAndHeadings)
{
    print::PrintSurface surface;
    render(surface, request());
    QTemporaryDir dir;
    const QString path = dir.filePath(q("k8.pdf"));
    QString error;
    ASSERT_TRUE(print::WritePdf(surface.pages(), path, error)) << error.toStdString();
    if (qEnvironmentVariableIsSet("VELKOR_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("VELKOR_KEEP_PDF"));
    QProcess text;
    text.start(q("pdftotext"), {path, q("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(q("NG解消提案書")));
    EXPECT_TRUE(out.contains(q("孔位置Lh")));
    EXPECT_TRUE(out.contains(q("対処法")));
}
