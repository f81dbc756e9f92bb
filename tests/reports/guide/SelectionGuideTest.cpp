/*
 * Checks the selection guide report end to end. A new project store supplies girder 1 and the
 * first of its sleeves. SetUp fixes the girder's mark, grid lines and centre section and the
 * project's name, date and floor. render prints the guide for a ring result and records the ring
 * family the writer chose. Tests read back page texts, picture shapes and table rows, and check
 * the case, support-label and family helpers, the web-thickness and eccentricity formulas, and an
 * SRC beam with warnings. The last test writes each branch to PDF and reads it back through
 * pdftotext.
 */
#include "core/Text.h"
#include "reports/guide/GuideFitChecks.h"
#include "reports/guide/SelectionGuide.h"

#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "model/ModelGlobals.h"
#include "print/PageRender.h"
#include "print/ReportRegistry.h"
#include "print/PrintSurface.h"
#include "support/EngineState.h"
#include "support/GuiApp.h"
#include "support/GuideRing.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace modPrint;
using testsupport::sRingResult;

namespace {

using core::q;

class SelectionGuide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::guiApp();
        testsupport::SetStandardEngineState();
        gblnType3Mode = -1;
        modDummy::Make_NewData(store);
        // The first of the girder's sleeve IDs is read, so the new data must give girder 1 at
        // least one sleeve.
        store.Get_Girder(1, girder, true);
        store.Get_Sleeve(girder.SleeveIDs.front(), sleeve);
        girder.GirderMark = q("G1");
        girder.GridLines = q("X1-Y3");
        girder.SizeKind = 3;
        girder.SectionCentre.H = 600;
        girder.SectionCentre.B = 200;
        girder.SectionCentre.Tw = 11;
        girder.SectionCentre.Tf = 17;
        girder.SectionCentre.WebCode = 1;
        project.ProjectName = q("テスト物件");
        project.ProjectDate = q("2026/12/17");
        project.FloorName = q("2FL");
    }
    void TearDown() override { testsupport::ClearEngineState(); }

    void render(print::PrintSurface &surface, const RingCheckResult &r)
    {
        print::ReportContext context;
        context.startDocument(surface, {});
        Print_SelectionGuide(context, project, girder, sleeve, r, &store);
        // family is copied out because the context, which holds the chosen ring family, is gone
        // when render returns.
        family = context.GuideRingFamily;
    }
    static QStringList texts(const print::Page &page)
    {
        QStringList out;
        for (const print::TextRun &t : page.Texts)
            out << t.Text;
        return out;
    }
    static QStringList pictures(const print::Page &page)
    {
        QStringList out;
        // Only picture shapes count; other shape kinds on the page are skipped.
        for (const print::Shape &s : page.Shapes)
            if (s.Type == print::Shape::Kind::Picture)
                out << s.Name;
        return out;
    }
    static QStringList row(const print::Table &t, int r)
    {
        QStringList cells;
        for (const print::TableCell &c : t.Cells[r])
            cells << c.Text;
        return cells;
    }

    clsVELKORData store;
    GirderRecord girder;
    SleeveRecord sleeve;
    FloorRecord project;
    quint8 family = 0;
};

} // namespace

TEST_F(SelectionGuide, PagesHeadDesignTableAndFitChecks)
{
    print::PrintSurface surface;
    const RingCheckResult given = sRingResult();
    render(surface, given);
    const QVector<print::Page> &pages = surface.pages();
    // Overview, sections 1 and 2, the capacities, the short-term and ultimate
    // stresses, and the judgement.
    ASSERT_EQ(pages.size(), 5);
    // The overview page holds exactly one picture.
    EXPECT_EQ(pictures(pages[0]), QStringList{q("pic検討概要_20170915")});
    EXPECT_EQ(family, 2);

    const print::Page &page = pages[1];
    EXPECT_EQ(page.Orientation, 0);
    EXPECT_EQ(page.MarginLeft, 1000);
    const QStringList t = texts(page);
    EXPECT_TRUE(t.contains(q("2026/12/17")));
    EXPECT_TRUE(t.contains(gstrProductName + q("工法 選定要領")));
    EXPECT_TRUE(t.contains(q("【S造/大梁用】")));
    EXPECT_TRUE(t.contains(q("１．設計仕様 1-1｜2FL｜X1-Y3"))) << t.join(q(" / ")).toStdString();
    EXPECT_TRUE(t.contains(q("(単位：mm)")));
    EXPECT_TRUE(t.contains(q("２．梁断面の納まり検討")));
    EXPECT_TRUE(t.contains(q("３．耐力検討")));
    EXPECT_TRUE(t.contains(q("図１－２．ＳＰスティック")));
    EXPECT_FALSE(t.contains(q("両端固定"))); // a main beam fixed at both ends has no label
    // The date stands flush right inside the printable width.
    for (const print::TextRun &run : page.Texts) {
        if (run.Text == q("2026/12/17")) {
            EXPECT_LE(run.X + 10, page.Width - 1440 + 1);
        }
    }

    ASSERT_GE(page.Tables.size(), 5);
    const print::Table &design = page.Tables[0];
    EXPECT_EQ(design.Widths.size(), 8);
    EXPECT_EQ(row(design, 0), (QStringList{q("検討箇所"), q("断面位置"), q("梁断面"), q("bF"), q("ベルコール型式"),
                                         q("E"), q("L0"), q("Lh")}));
    // The section cell is built as BH-HxBxTwxTf from the centre section set in SetUp: 600, 200, 11
    // and 17.
    EXPECT_EQ(row(design, 1), (QStringList{q("G1"), q("補強部"), q("BH-600x200x11x17"), q("235"), q("200S"),
                                         q("300"), q("7200"), q("1500")}));
    EXPECT_EQ(design.Cells[1][2].FontSize, 0); // 16 characters keep the body size
    // The heading's line is clear of the table.
    for (const print::TextRun &run : page.Texts) {
        if (run.Text.startsWith(q("１．設計仕様"))) {
            EXPECT_LT(run.Y, design.Y);
        }
    }

    const print::Table &web = page.Tables[2];
    EXPECT_EQ(row(web, 0), (QStringList{q("(1)ウェブ厚"), q("tw≦32"), q("tw：梁ウェブ厚")}));
    EXPECT_EQ(row(web, 1), (QStringList{q("11≦32"), q("OK"), QString()}));
    EXPECT_EQ(web.Border, 0);

    const print::Table &ecc = page.Tables[3];
    ASSERT_EQ(ecc.rows(), 5);
    // With D 600, the range 200～400 lies 100 on either side of D/2.
    EXPECT_EQ(row(ecc, 1), (QStringList{q("   1/2D-e1 ≦ E ≦ 1/2D+e1  "), QString(), q("="), q("200～400"), q("OK")}));
    EXPECT_EQ(row(ecc, 2)[0], q("   e ≦ e1  "));
    EXPECT_EQ(row(ecc, 3)[3], q("600/2-(17+25+200/2+9+2・6)="));
    EXPECT_EQ(row(ecc, 4)[3], q("1/2・(2/3・600-200)="));

    const print::Table &end = page.Tables[4];
    EXPECT_EQ(row(end, 1), (QStringList{q("   Lh≧"), QString(), q("=max(600/12,100)+1/2・200="),
                                        q("150     ≦     1500     OK")}));
    // The Lh row is 600 high here; the SRC beam's is 300.
    EXPECT_EQ(end.Heights[1], 600);

    // Formula pictures where the rows stand, 5 twips a pixel.
    QMap<QString, QVector<double>> at;
    for (const print::Shape &s : page.Shapes)
        at[s.Name] = s.Points;
    const double left = page.MarginLeft;
    ASSERT_TRUE(at.contains(q("e1_S")));
    // e1_S stands 800 right of the margin and 1200 below the top of the eccentricity table. It is
    // 2505 by 610, which is 501 x 122 pixels at five twips a pixel.
    EXPECT_EQ(at[q("e1_S")][0], left + 800);
    EXPECT_DOUBLE_EQ(at[q("e1_S")][1], ecc.Y + 1200);
    EXPECT_DOUBLE_EQ(at[q("e1_S")][2] - at[q("e1_S")][0], 2505);
    EXPECT_DOUBLE_EQ(at[q("e1_S")][3] - at[q("e1_S")][1], 610);
    EXPECT_DOUBLE_EQ(at[q("Com_e2")][1], ecc.Y + 1800);
    // Com_Lh is placed from the end table's top, so it moves with that table.
    EXPECT_DOUBLE_EQ(at[q("Com_Lh")][1], end.Y + 300);
    EXPECT_EQ(at[q("Com_Lh")][0], left + 900);
    for (const char *key : {"Draft1_1", "Draft1_2", "Draft2_H3", "Draft3_O"})
        EXPECT_TRUE(at.contains(q(key))) << key;
    // Everything stays on the page.
    for (const print::Shape &s : page.Shapes)
        EXPECT_LE(s.Points[3], page.Height - 1240) << s.Name.toStdString();
    // The caller's result is not rounded.
    EXPECT_EQ(given.L, 7199.96);
}

TEST_F(SelectionGuide, CasesOfBeamAndSupport)
{
    struct Case
    {
        quint8 kind, support, onePin;
        int supportCase;
        const char *label;
    };
    // Each entry pairs girder kind and support mode with the expected case and label. For example,
    // kind 1 with support 0 is labelled as fixed at both ends while kind 0 with support 0 has no
    // label, and a one-pin side gives the one-pin label.
    const Case cases[] = {
        {0, 0, 0, 0, ""},     {0, 1, 0, 1, "両端ピン"}, {0, 2, 0, 0, "片持梁"}, {1, 0, 0, 0, "両端固定"},
        {1, 1, 0, 1, ""},     {1, 2, 0, 1, "片持梁"},  {2, 2, 0, 2, "片持梁"}, {0, 0, 1, 0, "片ピン"},
    };
    for (const Case &c : cases) {
        RingCheckResult r;
        r.GirderKind = c.kind;
        r.SupportMode = c.support;
        r.OnePinSide = c.onePin;
        // The case is read from r, while girder only stays as SetUp left it.
        EXPECT_EQ(Get_GuideCase(girder, r).SupportCase, c.supportCase) << int(c.kind) << int(c.support);
        EXPECT_EQ(Get_GuideSupportLabel(r), q(c.label)) << int(c.kind) << int(c.support);
    }
    EXPECT_EQ(Get_GuideRingFamily(4, 0), 1);
    EXPECT_EQ(Get_GuideRingFamily(5, 1), 2);
    EXPECT_EQ(Get_GuideRingFamily(16, 1), 1);
}

TEST_F(SelectionGuide, EndRowsAndJointDistances)
{
    RingCheckResult r;
    girder.Kind = 0;
    girder.HasEnds = 1;
    girder.EndMemberStart = 1;
    girder.EndMemberEnd = 1;
    girder.SizeStart = girder.SizeEnd = q("700*200*12*22");
    girder.WebGradeStart = girder.WebGradeEnd = q("SN490B");
    // Ends of equal size and grade give one end row; a different end grade adds the second.
    GuideCase g = Get_GuideCase(girder, r);
    EXPECT_TRUE(g.EndRows);
    EXPECT_FALSE(g.SecondEndRow);
    girder.WebGradeEnd = q("SN400B");
    EXPECT_TRUE(Get_GuideCase(girder, r).SecondEndRow);
    girder.Kind = 2; // a cantilever never prints end rows
    EXPECT_FALSE(Get_GuideCase(girder, r).EndRows);

    // TwoDistances needs both that the end owns its distance and that the two distances differ.
    girder.JointDistStart = 800;
    girder.JointDistEnd = 900;
    girder.JointDistEndOwn = 1;
    EXPECT_TRUE(Get_GuideCase(girder, r).TwoDistances);
    girder.JointDistEndOwn = 0;
    EXPECT_FALSE(Get_GuideCase(girder, r).TwoDistances);
    girder.JointDistEndOwn = 1;
    girder.JointDistEnd = 800;
    EXPECT_FALSE(Get_GuideCase(girder, r).TwoDistances);
}

TEST_F(SelectionGuide, WebThicknessRules)
{
    struct Case
    {
        quint8 family, code;
        int dbFormat;
        double tw, a, bs, bsf;
        const char *rule, *values, *verdict;
    };
    // Family 1 compares tw with bs-bsf, and 16.2-4.2 prints as 12. Family 2 code 11 bounds tw
    // below by a and above by min(32,3.5a) under format 1 or min(25,3a) under format 2. For
    // instance, a of 8 gives min(25,24) = 24, so tw 24.5 fails, and tw 7 fails for being below a.
    const Case cases[] = {
        {1, 2, 1, 12, 0, 16, 4, "", "   tw=12≦bs-bsf=16-4=12", "OK"},
        {1, 2, 1, 12, 0, 16, 4.1, "", "   tw=12≦bs-bsf=16-4.1=11.9", "NG"},
        {1, 2, 1, 12, 0, 16.2, 4.2, "", "   tw=12≦bs-bsf=16.2-4.2=12", "OK"},
        {2, 11, 1, 32, 10, 0, 0, "a≦tw≦min(32,3.5a)", "10≦32≦32", "OK"},
        {2, 11, 1, 28, 8, 0, 0, "a≦tw≦min(32,3.5a)", "8≦28≦28", "OK"},
        {2, 11, 2, 25, 9, 0, 0, "a≦tw≦min(25,3a)", "9≦25≦25", "OK"},
        {2, 11, 2, 24, 8, 0, 0, "a≦tw≦min(25,3a)", "8≦24≦24", "OK"},
        {2, 11, 2, 24.5, 8, 0, 0, "a≦tw≦min(25,3a)", "8≦24.5≦24", "NG"},
        {2, 11, 2, 7, 8, 0, 0, "a≦tw≦min(25,3a)", "8≦7≦24", "NG"},
        // Codes 8, 14 and 15 are held to 32 under either format, and the
        // rule cell says so.
        {2, 8, 2, 30, 9, 0, 0, "tw≦32", "30≦32", "OK"},
        {2, 15, 2, 33, 9, 0, 0, "tw≦32", "33≦32", "NG"},
        {2, 14, 1, 33, 9, 0, 0, "tw≦32", "33≦32", "NG"},
    };
    for (const Case &c : cases) {
        // The DB format is a global, so each case sets it before the calls.
        gintDBFormat = c.dbFormat;
        RingCheckResult r;
        r.Ring.TypeCode = c.code;
        r.tw = c.tw;
        r.a = c.a;
        r.bs = c.bs;
        r.bsf = c.bsf;
        EXPECT_EQ(Get_WebThicknessRule(c.family, r), q(c.rule)) << c.values;
        EXPECT_EQ(Get_WebThicknessValues(c.family, r), q(c.values));
        EXPECT_EQ(Get_WebThicknessVerdict(c.family, r), q(c.verdict)) << c.values;
    }
}

TEST_F(SelectionGuide, EccentricityFormulasByEditionAndCode)
{
    RingCheckResult r = sRingResult();
    r.d3 = 230;
    r.d6 = 240;
    r.PClearance = 30;
    r.tf = 19;
    struct Case
    {
        int edition;
        quint8 code;
        const char *text, *picture;
    };
    // Each edition has its own formulas per code. Codes 8, 11 and 15 draw on the ring size (200,
    // or d3 230), and code 14 uses PClearance 30 and d6 240. Code 15 under edition 16 and code 12
    // under edition 17 both give the Com_e1 formula.
    const Case cases[] = {
        {17, 8, "600/2-(19+25+200/2+9+2・6)=", "e1_S"},
        {17, 11, "600/2-(19+25+230/2+9+2・6)=", "e1_RS"},
        {17, 14, "600/2-(19+30)-240/2=", "e1_P"},
        {16, 8, "600/2-(19+13+200/2+9+35)=", "e1_2"},
        {16, 11, "600/2-(19+13+230/2+9+30)=", "e1_3"},
        {16, 15, "600/2-(19+13+230/2+5)=", "Com_e1"},
        {17, 12, "600/2-(19+13+230/2+5)=", "Com_e1"},
    };
    for (const Case &c : cases) {
        gintVelkorSelectMode = c.edition;
        r.Ring.TypeCode = c.code;
        const EccentricityFormula f = Get_E1Formula(r);
        EXPECT_EQ(f.Text, q(c.text)) << c.edition << " " << int(c.code);
        EXPECT_EQ(f.Picture, q(c.picture)) << c.edition << " " << int(c.code);
    }
}

TEST_F(SelectionGuide, SrcBeamWithNotesAndLimits)
{
    RingCheckResult r = sRingResult();
    r.IsSRC = 1;
    r.RCDepthEnd = 1500.04;
    r.D = 1500;
    r.e3 = 470;
    r.WebRatio = 95.01;
    r.Ring.TypeCode = 2; // first generation
    r.bs = 16;
    r.bsf = 4;
    r.HoleLevel = -(750 - 100); // |E| on the lower bound
    r.eHole = 100;
    r.Lh_Real = 599;
    r.Limits.EndDistance = 600;
    girder.SectionCentre.H = 1200;
    girder.SectionCentre.B = 400;
    girder.SectionCentre.Tw = 16;
    girder.SectionCentre.Tf = 32;
    print::PrintSurface surface;
    render(surface, r);
    const print::Page &page = surface.pages()[1];
    const QStringList t = texts(page);
    EXPECT_TRUE(t.contains(q("【SRC造/大梁用】")));
    // Red runs are the warnings, and exactly two appear: web ratio first, then beam depth.
    QStringList red;
    for (const print::TextRun &run : page.Texts)
        if (run.Color == QColor(Qt::red))
            red << run.Text;
    EXPECT_EQ(red, (QStringList{q("幅厚比(h/tw≦95)が適用範囲を超えています。ベルコール採用の際は構造設計者へ確認して下さい。"),
                                q("はり成が1200を超えるものはベルコール評定外となります。ベルコール採用の際は構造設計者へ確認して下さい。")}));
    EXPECT_TRUE(t.contains(q("   Drc：RCはり成    ed：RC面から貫通孔までの縁あき=180")));
    EXPECT_FALSE(t.contains(q("図１－２．ＳＰスティック")));
    const print::Table &design = page.Tables[0];
    // An SRC beam adds a ninth design column for the RC depth, which prints as 1500 from 1500.04.
    EXPECT_EQ(design.Widths.size(), 9);
    EXPECT_EQ(design.Cells[1][8].Text, q("1500"));
    EXPECT_EQ(design.Cells[1][2].Text, q("BH-1200x400x16x32"));
    // The 17-character section name drops that cell to font size 9.
    EXPECT_EQ(design.Cells[1][2].FontSize, 9);
    const print::Table &ecc = page.Tables[3];
    // The eccentricity table gains a sixth row for e3, whose formula uses the depth 1500 and ed
    // 180.
    ASSERT_EQ(ecc.rows(), 6);
    EXPECT_EQ(ecc.Cells[1][0].Text, q("   1/2D-min{e1,e2,e3} ≦ E ≦ 1/2D+min{e1,e2,e3}  "));
    EXPECT_EQ(ecc.Cells[1][4].Text, q("OK"));
    EXPECT_EQ(ecc.Cells[2][4].Text, q("OK")); // e equal to emax
    EXPECT_EQ(ecc.Cells[5][3].Text, q("1500/2-200/2-180="));
    const print::Table &end = page.Tables[4];
    EXPECT_EQ(end.Cells[1][1].Text, q("0.4・Drc"));
    // Lh_Real 599 falls below the limit 600, so the row reads NG. The limit row names 0.4・Drc, and
    // no Com_Lh picture is drawn.
    EXPECT_EQ(end.Cells[1][3].Text, q("600     >     599     NG"));
    EXPECT_EQ(end.Heights[1], 300);
    QStringList keys = pictures(page);
    EXPECT_TRUE(keys.contains(q("Com_e3")));
    EXPECT_FALSE(keys.contains(q("Com_Lh")));
    EXPECT_TRUE(keys.contains(q("Draft1_JCSM")));
}

TEST_F(SelectionGuide, PdfOfEachBranchShowsTitleSectionsAndJudgement)
{
    struct Branch
    {
        const char *name;
        quint8 kind, support, onePin;
        qint16 mode;
    };
    // The branches cover a fixed beam, a one-pin beam under each method, and a simply supported
    // small beam.
    const Branch branches[] = {{"fixed", 0, 0, 0, 26}, {"onepin25", 0, 0, 1, 25}, {"onepin26", 0, 0, 1, 26},
                               {"small", 1, 1, 0, 26}};
    for (const Branch &b : branches) {
        RingCheckResult r = sRingResult();
        r.GirderKind = b.kind;
        r.SupportMode = b.support;
        r.OnePinSide = b.onePin;
        project.KataPinMode = b.mode;
        print::PrintSurface surface;
        render(surface, r);
        // The temporary directory and its PDF are removed when dir leaves scope at the end of each
        // pass. Copies are kept only when the environment variable gives a path prefix.
        QTemporaryDir dir;
        const QString path = dir.filePath(q("選定要領.pdf"));
        QString error;
        ASSERT_TRUE(print::WritePdf(surface.pages(), path, error)) << error.toStdString();
        const QString keep = qEnvironmentVariable("VELKOR_KEEP_PDF");
        if (!keep.isEmpty())
            QFile::copy(path, keep + q("-") + q(b.name) + q(".pdf"));
        QProcess text;
        // pdftotext must be on the path. Its text output is searched for the title, the section 1
        // heading and the judgement heading.
        text.start(q("pdftotext"), {path, q("-")});
        ASSERT_TRUE(text.waitForFinished());
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(out.contains(q("選定要領"))) << b.name;
        EXPECT_TRUE(out.contains(q("１．設計仕様"))) << b.name;
        EXPECT_TRUE(out.contains(q("(4)判定"))) << b.name;
    }
}
