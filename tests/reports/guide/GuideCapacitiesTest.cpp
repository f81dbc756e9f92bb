/*
 * Checks the capacities section of the guide as printed on a surface. A fixed-beam result fixture
 * is printed through either the general writer or the long-term-only writer. The text runs,
 * picture shapes and tables of every page are then gathered into a Printed record, which the
 * checks query. SetUp resets the globals and sets the project, girder and sleeve records: ultimate
 * check on, shear and check factors of 1, KataPinMode 26 (which the cases call the new one-pin
 * method), structure 1 and computed stresses. Each test changes only what its case needs.
 */
#include "core/Text.h"
#include "reports/guide/FormulaPictures.h"
#include "reports/guide/GuideCapacities.h"
#include "reports/guide/GuideSections.h"

#include "print/PrintSurface.h"
#include "state/Globals.h"
#include "support/GuiApp.h"

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// A main beam fixed at both ends, with capacities, stresses and ratios.
RingCheckResult fixedBeam()
{
    // Values are chosen so that each judgement row can land on a distinct outcome, and so that
    // fields with similar names carry different numbers and can be told apart in print.
    RingCheckResult r;
    r.Malh = 85.3;
    r.Malhf = 60;
    r.Qalh = 120;
    r.Mash = 128;
    r.Mashf = 90;
    r.Qash = 180;
    r.Muh = 150;
    r.Muhf = 110;
    r.Quh = 210;
    r.Male = 120;
    r.Qale = 200;
    r.Mase = 180;
    r.Qase = 300;
    r.Mue = 220;
    r.Que_Edge = 300;
    // Que differs from Que_Edge, so the beam table shows which of the two it prints; the test
    // expects 300.
    r.Que = 999;
    r.Ze = 1234567.5;
    r.W = 12.5;
    r.WCase = 2;
    // The third flag is off, so criterion 3) is printed as not considered, while 1), 2) and 4)
    // take part in w.
    r.WCaseUse = {true, true, false, true};
    r.FloorLoad = 10000;
    r.LoadWidth = 3000;
    // All digits are kept because the basis line prints this percentage unrounded, as
    // 66.6666666666667%.
    r.StrengthPercent = 66.6666666666667;
    r.DeflectionLimit = 300;
    r.I = 750000000;
    r.Mdlh = 12;
    r.Qdlh = 25;
    r.Mdl = 11;
    r.Qdl = 24;
    r.Mdsh1 = 60;
    r.Qdsh1 = 40;
    r.Mdsh2 = -20;
    r.Qdsh2 = 30;
    r.Mduh1 = 90;
    r.Qduh1 = 70;
    r.Mduh2 = 50;
    r.Qduh2 = 60;
    r.Shears.X1 = 1500;
    r.n = 1.5;
    r.RatioMl = 0.5;
    // RatioQl of 1.004 prints as 1.00, yet the long-term row reads NG: the verdict follows OkL,
    // not the rounded figure.
    r.RatioQl = 1.004;
    r.OkL = false;
    // Entries 1 and 2 of each array fill the two rows of their stage in the judgement table, and
    // the Ok flags give the verdicts. For example, RatioMs[1] 0.99 with RatioQs[1] 0.5 and OkS[1]
    // true prints 0.99, 0.50, OK.
    r.RatioMs = {0, 0.99, 0};
    r.RatioQs = {0, 0.5, 1.05};
    r.OkS = {false, true, false};
    r.RatioMu = {0, 1.01, 0};
    r.RatioQu = {0, 0.4, 1.0};
    r.OkU = {false, false, true};
    return r;
}

// Holds everything the surface recorded, flattened across pages, so the checks need not know which
// page an item fell on.
struct Printed
{
    QVector<print::Page> pages;
    QStringList texts;    // every text run, in page order
    QStringList pictures; // every picture key
    QVector<print::Table> tables;

    // A paragraph or a table cell.
    bool has(const char *text) const
    {
        // Texts and cells must match exactly, leading blanks included; a substring is not enough.
        if (texts.contains(q(text)))
            return true;
        for (const print::Table &t : tables)
            for (const QVector<print::TableCell> &cells : t.Cells)
                for (const print::TableCell &c : cells)
                    if (c.Text == q(text))
                        return true;
        return false;
    }
    // Returns the first shape with that name on any page, or null. The pointer stays valid only
    // while this record lives.
    const print::Shape *picture(const char *key) const
    {
        for (const print::Page &page : pages)
            for (const print::Shape &s : page.Shapes)
                if (s.Name == q(key))
                    return &s;
        return nullptr;
    }
    // The first table whose first cell reads text.
    const print::Table *table(const char *text) const
    {
        for (const print::Table &t : tables)
            if (t.rows() > 0 && t.Cells[0][0].Text == q(text))
                return &t;
        return nullptr;
    }
    // How often the load row names w ("w=", "w = "): its first cell and the
    // formula of the load picture drawn beside it, blanks left out.
    qsizetype wNamed() const
    {
        const print::Table *w = table("w=");
        QString line = w ? w->Cells[0][0].Text : QString();
        // Only load pictures, whose keys end in _w or _w_KataPin, add their formula text to the
        // line.
        for (const QString &key : pictures)
            if (key.endsWith(q("_w")) || key.endsWith(q("_w_KataPin")))
                line += FormulaPictureText(key);
        // Blanks are removed before counting, so "w = " and "w=" both count once. A w row plus one
        // load picture whose text names w gives 2.
        return line.remove(QLatin1Char(' ')).count(q("w="));
    }
};

class GuideCapacities : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Globals are reset before the records are set and again in TearDown, so a global such as
        // gblnType4Mode that one test changes never reaches the next.
        testsupport::guiApp();
        state::ResetGlobals();
        project.UltimateCheck = 1;
        project.ShearFactor = 1;
        project.CheckRatio = 1;
        project.KataPinMode = 26;
        girder.Structure = 1;
        sleeve.AutoStress = 1;
    }
    void TearDown() override { state::ResetGlobals(); }

    // Uses ring family 2 unless a family is given. smallBeam and ltUnequal go straight to the
    // writer, and the last writer argument is always false here.
    Printed general(const RingCheckResult &r, bool smallBeam, quint8 family = 2, bool ltUnequal = false)
    {
        return run(family, [&](print::ReportContext &c) {
            Print_GuideCapacities(c, r, project, girder, sleeve, ltUnequal, smallBeam, false);
        });
    }
    Printed longTerm(const RingCheckResult &r)
    {
        // The long-term-only writer takes its records in a different order and always runs with
        // family 2.
        return run(2, [&](print::ReportContext &c) { Print_GuideCapacitiesLong(c, r, girder, sleeve, project, false); });
    }
    // Each call starts a fresh surface and context, so two prints never share pages. Font size,
    // ring family and the left margin of 1000 are set before StartDoc.
    Printed run(quint8 family, const std::function<void(print::ReportContext &)> &write)
    {
        print::PrintSurface surface;
        print::ReportContext context;
        context.startDocument(surface, {});
        context.FontSize = 10;
        context.GuideRingFamily = family;
        surface.setMarginLeft(1000);
        surface.StartDoc();
        write(context);
        Printed out;
        out.pages = surface.pages();
        // Runs and picture names are appended in page order, so texts.last() is the final run of
        // the last page.
        for (const print::Page &page : out.pages) {
            for (const print::TextRun &t : page.Texts)
                out.texts << t.Text;
            for (const print::Shape &s : page.Shapes)
                out.pictures << s.Name;
            out.tables += page.Tables;
        }
        return out;
    }
    static QStringList row(const print::Table &t, int r)
    {
        QStringList cells;
        for (const print::TableCell &c : t.Cells[r])
            cells << c.Text;
        return cells;
    }

    FloorRecord project;
    GirderRecord girder;
    SleeveRecord sleeve;
};

} // namespace

TEST_F(GuideCapacities, FixedBeamCapacitiesStressesAndJudgement)
{
    // A main beam (smallBeam false) printed with the fixture as it stands, using family 2.
    const Printed out = general(fixedBeam(), false);
    // Capacities, short-term and ultimate stresses, judgement.
    ASSERT_EQ(out.pages.size(), 3);
    EXPECT_TRUE(out.has("(1)ベルコール補強による貫通孔断面の耐力【ベルコール評定評価式より】"));
    const print::Table *reinforced = out.table("【長期許容耐力】");
    ASSERT_TRUE(reinforced);
    // The first table holds the reinforced capacities. Its row 0 is a heading, so Malh sits on row
    // 1 with the value 85.3 and a bold name cell.
    const print::Table &capacities = out.tables[0];
    EXPECT_EQ(row(capacities, 1), (QStringList{q("Malh="), q("85.3"), q("kN･m"), q("・・・a "),
                                               q("a：純曲げ時の貫通孔補強断面の曲げ耐力")}));
    EXPECT_TRUE(capacities.Cells[1][0].Bold);
    EXPECT_EQ(row(out.tables[1], 0)[4], q("【終局耐力】"));
    const print::Table &beam = out.tables[2];
    // The beam table has ten rows; its values carry a leading "=" and their unit.
    ASSERT_EQ(beam.rows(), 10);
    EXPECT_EQ(beam.Cells[1][2].Text, q("=120 kN･m"));
    EXPECT_EQ(beam.Cells[5][2].Text, q("=1234568 mm3")); // Ze rounded half away from zero, in mm³
    EXPECT_EQ(beam.Cells[9][2].Text, q("=300 kN"));    // Que is the beam end's, not the field Que
    EXPECT_EQ(beam.Heights[5], 600);
    EXPECT_EQ(beam.Heights[8], 600);
    const print::Shape *mue = out.picture("Com_Mue");
    ASSERT_TRUE(mue);
    // The picture's Y is checked against the table's Y, so the check holds wherever the table
    // falls on the page.
    EXPECT_EQ(mue->Points[0], 1800);
    EXPECT_DOUBLE_EQ(mue->Points[1], beam.Y + 2700);

    // The basis of w, with all the digits of λ and the criteria not considered.
    EXPECT_TRUE(out.has("   2)無孔梁の長期許容耐力(M,Q)×λ(66.6666666666667%)となるw"));
    EXPECT_TRUE(out.has("   3)梁のたわみδが1/300となるw   →未考慮"));
    EXPECT_TRUE(out.has("   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2D)"));
    EXPECT_TRUE(out.has("　　本検討では、2)長期許容耐力で決定"));
    const print::Table *w = out.table("w=");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Cells[0][3].Text, q("=12.5 kN/m"));
    EXPECT_EQ(w->rows(), 2); // a setting on row 3 adds no row
    // The load picture is placed level with the top of the w table.
    EXPECT_EQ(out.picture("O_w")->Points[1], w->Y);
    for (const char *key : {"Com_I", "O_Long", "Com_Mdl", "Com_Qdl", "O_Short", "Com_Mds", "Com_Qk''", "O_Ult",
                            "Com_X1", "Com_Mdl_Judge", "Com_Mds_Judge", "Com_Mdu_Judge_AB"})
        EXPECT_TRUE(out.pictures.contains(q(key))) << key;
    const print::Table *ult = out.table("Mdu=");
    ASSERT_TRUE(ult);
    ASSERT_EQ(ult->rows(), 6);
    // The last ultimate row carries Shears.X1 with the bound Lo/2. The one-pin new-method case
    // prints the bound as Lo instead.
    EXPECT_EQ(row(*ult, 5), (QStringList{q("X1="), QString(), q("かつ0≦X1≦Lo/2"), q("="), q("1500 mm")}));

    // The judgement page.
    const print::Page &last = out.pages.last();
    ASSERT_EQ(last.Tables.size(), 2);
    const print::Table &heads = last.Tables[0];
    // Family 2 gives the third heading row a height of 900 to fit the n line. Family 1 leaves that
    // cell empty and the row 600 high.
    EXPECT_EQ(heads.Heights[2], 900);
    EXPECT_EQ(heads.Cells[2][2].Text, q("n ：孔径と梁せいによる係数 n=1.5"));
    const print::Table &judge = last.Tables[1];
    ASSERT_EQ(judge.rows(), 10);
    EXPECT_EQ(judge.Border, 7);
    // In the long-term row, the stress and capacity names are followed by RatioMl and RatioQl to
    // two decimals and by the OkL verdict.
    EXPECT_EQ(row(judge, 2), (QStringList{q("長期"), q("Mdl"), q("Qdl"), q("Malh"), q("Malhf"), q("Qalh"), q("0.50"),
                                          q("1.00"), q("NG")}));
    // The row under the names prints Mdlh (12) rather than Mdl (11). The long-term-only section
    // prints 11 in the same cell.
    EXPECT_EQ(row(judge, 3)[1], q("12"));
    EXPECT_EQ(row(judge, 5).mid(6), (QStringList{q("0.99"), q("0.50"), q("OK")}));
    // A moment ratio of 0 with a shear ratio above 1 shows a dash instead of 0.00.
    EXPECT_EQ(row(judge, 6).mid(6), (QStringList{q("-"), q("1.05"), q("NG")}));
    EXPECT_EQ(row(judge, 8).mid(6), (QStringList{q("1.01"), q("0.40"), q("NG")}));
    EXPECT_EQ(row(judge, 9).mid(6), (QStringList{q("0.00"), q("1.00"), q("OK")}));
    EXPECT_EQ(judge.Cells[0][3].Text, q("ベルコール補強耐力"));
    // The capacity cell of the short-term stage spans its two rows.
    EXPECT_EQ(judge.Cells[5][3].RowSpan, 2);
    // The unit line sits after 73 blanks. With the default factors no closing note follows it, so
    // it is the final run.
    EXPECT_EQ(out.texts.last(), QString(73, QLatin1Char(' ')) + q("(単位M：kNm、Q：kN)"));
}

TEST_F(GuideCapacities, BranchesByBeamStressesAndMethod)
{
    // Each case sets the beam size, whether stresses are computed, the one-pin side and the
    // method. It then lists the expected page count, texts that must appear, pictures that must
    // appear and pictures that must not.
    struct Case
    {
        const char *what;
        bool smallBeam;
        quint8 autoStress, onePin;
        qint16 kataPinMode;
        int pages;
        std::vector<const char *> texts, pictures, absent;
    };
    const Case cases[] = {
        {"small beam, given stresses", true, 0, 0, 26, 1,
         {"   Mdl、Qdl=指定応力による", "(3)孔位置応力", "(4)判定"},
         {"Com_Qale", "Com_Ze", "Com_Mdl_Judge"},
         {"O_w", "S_w", "Com_Mds_Judge", "Com_Mue"}},
        {"small beam, computed stresses", true, 1, 0, 26, 1,
         {"   等分布荷重(w)が作用するときの曲げ、せん断応力を算定する。wは次の1)～3)のうち、最も小さい値を"},
         {"S_w", "O_Long", "Com_Mdl_Judge"},
         {"O_w", "Com_Mds_Judge"}},
        {"main beam, given stresses", false, 0, 0, 26, 2,
         {"   Mdl、Qdl、Mds、Qds、Mdu、Qdu=指定応力による", "(4)判定"},
         {"Com_Mdu_Judge_AB"},
         {"O_w", "O_Short", "O_Ult"}},
        {"one-pin, new method", false, 1, 1, 26, 4,
         {"Mds1 =", "Qk2  =", "Xs   =", "X1   =", "かつ0≦X1≦Lo"},
         {"O_w_KataPin", "O_Long_KataPin", "Com_Mdl_KataPin", "O_Short_1_KataPin", "O_Short_2_KataPin",
          "O_Ult_KataPin", "Mds1_KataPin", "Xs_KataPin", "X1_KataPin", "Qm2DashDash_KataPin"},
         {"O_w", "O_Short", "Com_Mds"}},
        {"one-pin, old method", false, 1, 1, 25, 3,
         {"                           ※片ピン扱いとしてLo→Lo×2で検討"},
         {"O_w", "O_Long", "O_Short", "O_Ult"},
         {"O_w_KataPin", "O_Short_1_KataPin"}},
        {"one-pin small beam, new method", true, 1, 1, 26, 1, {}, {"S_w_KataPin", "O_Long_KataPin"}, {"S_w"}},
    };
    for (const Case &c : cases) {
        // Each case starts from the fixture, so only these four inputs differ between cases.
        RingCheckResult r = fixedBeam();
        r.OnePinSide = c.onePin;
        project.KataPinMode = c.kataPinMode;
        sleeve.AutoStress = c.autoStress;
        const Printed out = general(r, c.smallBeam);
        EXPECT_EQ(out.pages.size(), c.pages) << c.what;
        for (const char *t : c.texts)
            EXPECT_TRUE(out.has(t)) << c.what << ": " << t;
        for (const char *k : c.pictures)
            EXPECT_TRUE(out.pictures.contains(q(k))) << c.what << ": " << k;
        for (const char *k : c.absent)
            EXPECT_FALSE(out.pictures.contains(q(k))) << c.what << ": " << k;
        // The judgement table is always the last one printed. A small beam judges only the long
        // term, giving four rows against ten for a main beam.
        const print::Table &judge = out.tables.last();
        EXPECT_EQ(judge.rows(), c.smallBeam ? 4 : 10) << c.what;
        // w is named exactly once when stresses are computed from it, and never when the stresses
        // are given.
        EXPECT_EQ(out.wNamed(), c.autoStress ? 1 : 0) << c.what;
    }
}

TEST_F(GuideCapacities, SmallBeamPicturesStandHigherAndFamilyOneHasNoExponent)
{
    Printed out = general(fixedBeam(), true);
    const print::Table *w = out.table("w=");
    ASSERT_TRUE(w);
    // The small beam's load picture stands 100 above the w table's top. In the long-term-only
    // one-pin case it stands 100 below.
    EXPECT_EQ(out.picture("S_w")->Points[1], w->Y - 100);
    const print::Table *beam = out.table("【長期許容耐力】");
    ASSERT_TRUE(beam);
    EXPECT_EQ(out.tables[1].rows(), 4); // the small beam's own table of the unholed beam
    EXPECT_EQ(out.tables[1].Cells[1][1].Text, q("Ze・bF/1.5"));

    // Family 1 has no n line, so the third heading row shrinks to 600 and the JCSM variant of the
    // ultimate picture is drawn.
    out = general(fixedBeam(), false, 1);
    const print::Table &heads = out.pages.last().Tables[0];
    EXPECT_EQ(heads.Heights[2], 600);
    EXPECT_TRUE(heads.Cells[2][2].Text.isEmpty());
    EXPECT_TRUE(out.pictures.contains(q("Com_Mdu_Judge_JCSM")));
}

TEST_F(GuideCapacities, UltimateCheckOffDashesTheUltimateJudgement)
{
    project.UltimateCheck = 0;
    const Printed out = general(fixedBeam(), false);
    const print::Table &judge = out.tables.last();
    // With the ultimate check off, both ultimate rows dash their ratios and verdicts. Row 8 still
    // prints Mduh1 (90), and the short-term rows are unchanged.
    EXPECT_EQ(row(judge, 8).mid(6), (QStringList{q("-"), q("-"), q("-")}));
    EXPECT_EQ(row(judge, 9).mid(6), (QStringList{q("-"), q("-"), q("-")}));
    EXPECT_EQ(row(judge, 8)[1], q("90"));
    EXPECT_EQ(row(judge, 5).mid(6), (QStringList{q("0.99"), q("0.50"), q("OK")}));
}

TEST_F(GuideCapacities, JointNotesAndBasisTexts)
{
    RingCheckResult r = fixedBeam();
    r.JointCheck = 1;
    // Unequal joint distances give the note with separate start and end Lt; equal ones give the
    // 2×Lt note. Each note has its own indent.
    EXPECT_TRUE(general(r, false, 2, true)
                    .has("         ※継手位置を考慮して検討するため、以下Lo→Lo－(Lt始＋Lt終)、Lh→Lh-Lt始として検討する"));
    EXPECT_TRUE(general(r, false, 2, false)
                    .has("             ※継手位置を考慮して検討するため、以下Lo→Lo－2×Lt、Lh→Lh-Ltとして検討する"));
    r.OnePinSide = 1; // a one-pin beam never gets the joint note
    EXPECT_FALSE(general(r, false).texts.join(QString()).contains(q("継手位置")));

    const struct
    {
        int basis;
        const char *text;
    } bases[] = {{0, "等分布荷重を直接指定して検討を行う"}, {1, "2)長期許容耐力で決定"}, {2, "2)長期許容耐力で決定"},
                 {3, "3)たわみで決定"}, {4, "1)床荷重で決定"}, {5, "4)塑性化領域で決定"}, {9, "2)長期許容耐力で決定"}};
    // Values 1, 2 and any unlisted value such as 9 map to the long-term text, and 0 maps to direct
    // input.
    for (const auto &b : bases)
        EXPECT_EQ(guide::Get_WBasisText(b.basis), q(b.text)) << b.basis;
    r = fixedBeam();
    // WCase 0 marks w as given directly, which the w cell states. IsSRC changes the depth in the
    // Lp line to Drc.
    r.WCase = 0;
    r.IsSRC = 1;
    const Printed out = general(r, false);
    EXPECT_EQ(out.table("w=")->Cells[0][3].Text, q("=12.5 kN/m(直接指定による)"));
    EXPECT_TRUE(out.has("   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2Drc)"));
}

TEST_F(GuideCapacities, ClosingNotes)
{
    struct Case
    {
        double shear, checkRatio;
        qint16 mode;
        quint8 pl, vq;
        qint32 structure;
        bool type4;
        std::vector<const char *> lines; // after the unit line
    };
    // Shear-factor notes are padded with 69 blanks and safety-ratio notes with 73, so the wanted
    // lines are built with the same padding.
    const QString blanks69(69, QLatin1Char(' ')), blanks73(73, QLatin1Char(' '));
    // The printed factor matches 1/CheckRatio: 0.8 gives 1.25, and 1.5 gives .67 with no leading
    // zero. Mode 25, a ratio of 0 and a ratio of 1 print no factor note. The axial notes depend on
    // AxialPL, AxialVQ, the structure and the type-4 mode.
    const Case cases[] = {
        {1, 1, 26, 0, 0, 1, false, {}},
        {1.2, 0.8, 26, 0, 0, 1, false, {"せん断安全率1.2考慮済み", "安全率1.25を考慮済み"}},
        {1, 1.5, 26, 0, 0, 1, false, {"安全率.67を考慮済み"}},
        {1, 0.8, 25, 0, 0, 1, false, {}},
        {1, 0, 26, 0, 0, 1, false, {}},
        {1, 1, 26, 1, 1, 1, true, {"", "注意:サルドーラ補強で設計用軸力を考慮して検討しています。", ""}},
        {1, 1, 26, 1, 0, 1, false,
         {"", "注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。", "     設計者にご確認の上、別途補強をしてください。"}},
        {1, 1, 26, 1, 1, 2, false, {}},
    };
    for (const Case &c : cases) {
        project.ShearFactor = c.shear;
        project.CheckRatio = c.checkRatio;
        project.KataPinMode = c.mode;
        girder.AxialPL = c.pl;
        girder.AxialVQ = c.vq;
        girder.Structure = c.structure;
        // The type-4 global is written as -1 when on and 0 when off.
        gblnType4Mode = c.type4 ? -1 : 0;
        const Printed out = general(fixedBeam(), false);
        // Comparison starts just after the last unit line, so only the closing notes are checked.
        const qsizetype unit = out.texts.lastIndexOf(blanks73 + q("(単位M：kNm、Q：kN)"));
        ASSERT_GE(unit, 0);
        QStringList after = out.texts.mid(unit + 1);
        QStringList wanted;
        for (const char *l : c.lines) {
            const QString line = q(l);
            // Blank paragraphs record no text run.
            if (line.isEmpty())
                continue;
            wanted << (line.startsWith(q("せん断")) ? blanks69 + line : line.startsWith(q("安全率")) ? blanks73 + line : line);
        }
        EXPECT_EQ(after, wanted) << c.shear << " " << c.checkRatio << " " << c.mode;
    }
}

TEST_F(GuideCapacities, MomentRatioCells)
{
    // A moment ratio that rounds to 0.00, as 0.0009 does, prints a dash only when the shear ratio
    // is above 1. Otherwise it prints 0.00. Any other ratio prints with two decimals.
    EXPECT_EQ(guide::Get_MQRatioCell(0, 1.05), q("-"));
    EXPECT_EQ(guide::Get_MQRatioCell(0.0009, 1.2), q("-"));
    EXPECT_EQ(guide::Get_MQRatioCell(0, 1.0), q("0.00"));
    EXPECT_EQ(guide::Get_MQRatioCell(0, 0.8), q("0.00"));
    EXPECT_EQ(guide::Get_MQRatioCell(0.5, 1.2), q("0.50"));
}

TEST_F(GuideCapacities, LongTermOnlySection)
{
    struct Case
    {
        const char *what;
        quint8 support, onePin;
        qint16 mode;
        std::vector<const char *> pictures;
    };
    // SupportMode 1 uses the S_ pictures and 2 the K_ pictures. A one-pin beam under the new
    // method switches to the KataPin pictures, while the old method keeps the plain ones.
    const Case cases[] = {
        {"simply supported", 1, 0, 26, {"S_w", "S_Mdl", "S_Qdl", "S_Long", "Com_Ze", "Com_Qale", "Com_I"}},
        {"cantilever", 2, 0, 26, {"K_w", "K_Mdl", "K_Qdl", "K_Long"}},
        {"one-pin small beam, new method", 1, 1, 26, {"S_w_KataPin", "Com_Mdl_KataPin", "Com_Qdl_KataPin", "O_Long_KataPin"}},
        {"one-pin small beam, old method", 1, 1, 25, {"S_w", "S_Mdl", "S_Qdl", "S_Long"}},
        {"one-pin cantilever, new method", 2, 1, 26, {"Com_Mdl_KataPin", "O_Long_KataPin"}},
    };
    for (const Case &c : cases) {
        RingCheckResult r = fixedBeam();
        r.SupportMode = c.support;
        r.OnePinSide = c.onePin;
        project.KataPinMode = c.mode;
        const Printed out = longTerm(r);
        EXPECT_EQ(out.pages.size(), 1) << c.what;
        for (const char *k : c.pictures)
            EXPECT_TRUE(out.pictures.contains(q(k))) << c.what << ": " << k;
        const print::Table *w = out.table("w=");
        ASSERT_TRUE(w);
        // The w row is 750 high in every case.
        EXPECT_EQ(w->Heights[0], 750);
        EXPECT_EQ(out.wNamed(), 1) << c.what;
        if (c.onePin && c.mode == 26 && c.support == 1) {
            EXPECT_EQ(out.picture("S_w_KataPin")->Points[1], w->Y + 100) << c.what;
        }
        // A one-pin cantilever under the new method draws no load picture at all, so wNamed finds
        // w only once, through the row text.
        if (c.onePin && c.support == 2 && c.mode == 26) {
            EXPECT_FALSE(out.pictures.join(QString()).contains(q("_w"))) << c.what;
        }
    }

    RingCheckResult r = fixedBeam();
    r.SupportMode = 1;
    // WCase 5 with every criterion off still reads as decided by the long-term capacity, and
    // criterion 1) prints as not considered.
    r.WCase = 5;
    r.WCaseUse = {false, false, false, false};
    project.ShearFactor = 1.2;
    project.CheckRatio = 0.8;
    girder.AxialVQ = 1;
    const Printed out = longTerm(r);
    EXPECT_TRUE(out.has("　本検討では、2)長期許容耐力で決定"));
    EXPECT_TRUE(out.has("   1)床荷重P=10000N/m2、負担幅Lw=3000とした時のw   →未考慮"));
    // The long-term-only section has no ultimate criterion 4).
    EXPECT_FALSE(out.texts.join(QString()).contains(q("4)終局時")));
    EXPECT_TRUE(out.has("(4)判定"));
    const print::Table &judge = out.tables.last();
    ASSERT_EQ(judge.rows(), 4);
    EXPECT_EQ(row(judge, 3)[1], q("11")); // the long-term moment in force
    const qsizetype unit = out.texts.indexOf(QString(73, QLatin1Char(' ')) + q("(単位M：kNm、Q：kN)"));
    ASSERT_GE(unit, 0);
    // These factors and AxialVQ 1 give both factor notes and the two-line axial warning after the
    // unit line.
    EXPECT_EQ(out.texts.mid(unit + 1),
              (QStringList{QString(69, QLatin1Char(' ')) + q("せん断安全率1.2考慮済み"),
                           QString(73, QLatin1Char(' ')) + q("安全率1.25を考慮済み"),
                           q("注意:梁に設計用軸力が作用する場合は軸力負担用の補強が必要です。"),
                           q("     設計者にご確認の上、別途補強をしてください。")}));
    // Setting WCase to 0 makes the long-term writer note direct input too.
    r.WCase = 0;
    EXPECT_EQ(longTerm(r).table("w=")->Cells[0][3].Text, q("=12.5 kN/m(直接指定による)"));
}
