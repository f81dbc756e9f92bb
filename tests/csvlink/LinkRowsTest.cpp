/*
 * Tests reading of the link CSV. Single rows go through Read_LinkCsvRow into girder and sleeve
 * records, and helpers cover floor prefixes, size texts, notices and ring sizes. Whole files go
 * through Read_LinkCsv, which handles the header, version, blank lines and END, and reports errors
 * by line. A row helper builds a base G row that each test patches by column. The fixture resets
 * the globals and the parameter defaults around every test, because reading depends on that shared
 * state. Expected error texts are compared in full, so any change of wording in the reader must be
 * made here too.
 */
#include "core/Text.h"
#include "csvlink/CsvReader.h"
#include "csvlink/LinkCsvReader.h"
#include "csvlink/LinkNotices.h"
#include "csvlink/LinkRowReader.h"

#include "core/TextFile.h"
#include "model/para/ParaIni.h"
#include "support/Rings.h"
#include "model/para/ParaRecord.h"
#include "state/Globals.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using csvlink::CsvFields;

namespace {

using core::q;

// Catalogue ring diameters in ascending order. Reading raises a diameter to a size in this list
// (160 becomes 175), and 800, above the last size, comes down to 700.
const QVector<double> kSizes{100, 125, 150, 175, 200, 250, 300, 400, 500, 600, 700};

// A "G" row fixed at both ends, its end parts the same as the centre
// (H-400x200x8x13, F 235), 6 m, a 150 mm opening at 1 m; columns as given.
CsvFields row(const std::map<int, QString> &cells = {}, int count = 79)
{
    // Starts from count empty fields and drops base cells past count, so row({}, 60) is a row too
    // short to read.
    QStringList f(count);
    const std::map<int, QString> base = {
        {1, q("1")},      {2, q("1")},      {3, q("7")},      {4, q("3")},      {5, q("G1")},   {6, q("Y1")},
        {7, q("X1")},     {11, q("X2")},    {15, q("G")},     {16, q("H")},     {17, q("H")},   {18, q("H")},
        {19, q("400")},   {20, q("400")},   {21, q("200")},   {22, q("200")},   {23, q("8")},   {24, q("13")},
        {25, q("400")},   {26, q("200")},   {27, q("8")},     {28, q("13")},    {29, q("400")}, {30, q("400")},
        {31, q("200")},   {32, q("200")},   {33, q("8")},     {34, q("13")},    {35, q("FIX")}, {36, q("FIX")},
        {37, q("235")},   {38, q("235")},   {39, q("235")},   {40, q("235")},   {41, q("235")}, {42, q("235")},
        {43, q("SN400B")}, {47, q("SN490B")}, {49, q("6000")}, {50, q("0")},    {51, q("0")},   {54, q("0")},
        {55, q("0")},     {56, q("QV")},    {57, q("10")},    {58, q("0")},     {59, q("1000")}, {60, q("300")},
        {61, q("150")}};
    // Base values go in first so that the given cells below override them column by column.
    for (const auto &[c, t] : base)
        if (c <= count)
            f[c - 1] = t;
    for (const auto &[c, t] : cells)
        f[c - 1] = t;
    return CsvFields{f};
}

// Everything Read_LinkCsvRow fills for one row: the records, the floor name, and idg, which takes
// column 3 (7 in the base row).
struct Read
{
    GirderRecord g;
    SleeveRecord s;
    QString floor;
    qint32 idg = 0;
};

// Passes the size count separately from the size list; every test here uses kSizes for both.
Read read(const CsvFields &r, double ver = 1.0)
{
    Read out;
    modMain::Read_LinkCsvRow(ver, out.g, out.s, out.floor, out.idg, r, int(kSizes.size()), kSizes);
    return out;
}

class LinkRows : public ::testing::Test
{
protected:
    // Reading uses the global material and parameter state, so every test starts from reset
    // globals and default parameters in gudtPara. TearDown resets again so later tests do not see
    // this test's state.
    void SetUp() override
    {
        state::ResetGlobals();
        modKVVELKORConnect::Set_ParaDefaults(gudtPara);
    }
    void TearDown() override { state::ResetGlobals(); }
};

} // namespace

TEST_F(LinkRows, KindSupportFloorAndMark)
{
    struct Case
    {
        const char *kind, *left, *right;
        int girderKind, support;
    };
    // Traced kind and ends: G with PIN/FRE and any C give Kind 2, B gives Kind 1, and the rest
    // give 0. The support code follows the end pair: 1 for FIX/FRE and FIX/FIX, 2 for PIN/PIN, 3
    // for PIN/FIX and 4 for PIN/FRE.
    const Case cases[] = {{"G", "PIN", "FRE", 2, 4}, {"G", "FIX", "FRE", 0, 1}, {"X", "PIN", "PIN", 0, 2},
                          {"X", "FIX", "FRE", 0, 1}, {"C", "FIX", "FIX", 2, 1}, {"B", "FIX", "FIX", 1, 1},
                          {"B", "PIN", "PIN", 1, 2}, {"G", "PIN", "FIX", 0, 3}};
    for (const Case &c : cases) {
        const Read r = read(row({{15, q(c.kind)}, {35, q(c.left)}, {36, q(c.right)}}));
        EXPECT_EQ(r.g.Kind, c.girderKind) << c.kind << c.left << c.right;
        EXPECT_EQ(r.g.SupportCode, c.support) << c.kind << c.left << c.right;
    }
    // A C row keeps no end parts: HasEnds and the start joint distance stay 0.
    const Read c = read(row({{15, q("C")}}));
    EXPECT_EQ(c.g.HasEnds, 0);
    EXPECT_EQ(c.g.JointDistStart, 0);

    // The floor prefix is put before the mark, so R and G3 give RG3, and column 3 goes to idg. A
    // basement floor adds nothing, and a mark 2G1 under floor 3 stays 2G1.
    EXPECT_EQ(read(row({{4, q("R")}, {5, q("G3")}})).g.GirderMark, q("RG3"));
    const Read r = read(row({{4, q("RFL")}, {5, q("G3")}}));
    EXPECT_EQ(r.floor, q("RFL"));
    EXPECT_EQ(r.g.GirderMark, q("RG3"));
    EXPECT_EQ(r.idg, 7);
    EXPECT_EQ(read(row({{4, q("B1FL")}})).g.GirderMark, q("G1"));
    EXPECT_EQ(read(row({{4, q("3")}, {5, q("2G1")}})).g.GirderMark, q("2G1"));
    EXPECT_EQ(read(row({{15, q("B")}})).g.GirderMark, q("G1")); // a small beam is never prefixed
    // The floor name is column 4 with FL appended, so an empty cell gives FL and 3fl gives 3flFL.
    EXPECT_EQ(read(row({{4, QString()}})).floor, q("FL"));
    EXPECT_EQ(read(row({{4, q("3fl")}})).floor, q("3flFL"));
    // Grid lines join columns 6 and 7 with a hyphen; with column 7 empty only column 6 remains.
    EXPECT_EQ(r.g.GridLines, q("Y1-X1"));
    EXPECT_EQ(read(row({{7, QString()}})).g.GridLines, q("Y1"));

    const struct
    {
        const char *text, *prefix;
    } prefixes[] = {{"12FL", "12"}, {"RFL", "R"}, {"R2FL", "R"}, {"B1FL", ""}, {"FL", ""}, {"3", "3"}, {"", ""}};
    // Traced prefixes: the digits before FL (12), R for RFL and R2FL, nothing for B1FL or a bare
    // FL, and text without FL kept as given.
    for (const auto &p : prefixes)
        EXPECT_EQ(modMain::Get_FloorPrefix(q(p.text)), q(p.prefix)) << p.text;
}

TEST_F(LinkRows, SizesGradesAndEnds)
{
    const struct
    {
        const char *text;
        int builtUp;
        const char *size;
    } sizes[] = {{"BH-700x300x12x25", 1, "700*300*12*25"}, {"H-400ｘ200ｘ8ｘ13", 0, "400*200*8*13"},
                 {"400x200x8x13", -1, ""}};
    // A BH or H prefix sets BuiltUp to 1 or 0, and the four numbers are joined by * (full-width
    // separators included). Text without a prefix leaves BuiltUp at -1 and clears the size.
    for (const auto &c : sizes) {
        SectionRecord s;
        s.BuiltUp = -1;
        QString size = q("old");
        modMain::Split_LinkSizeText(q(c.text), s, size);
        EXPECT_EQ(s.BuiltUp, c.builtUp) << c.text;
        EXPECT_EQ(size, q(c.size)) << c.text;
    }
    SectionRecord s;
    QString size;
    // An empty part between two separators throws CsvError.
    EXPECT_THROW(modMain::Split_LinkSizeText(q("H-400x200xx13"), s, size), CsvError);

    // Column 39 maps F values to grade texts: 325 to 490, 345 to 490345, and 400 to empty.
    EXPECT_EQ(read(row({{39, q("325")}})).g.WebGrade, q("490"));
    EXPECT_EQ(read(row({{39, q("345")}})).g.WebGrade, q("490345"));
    EXPECT_TRUE(read(row({{39, q("400")}})).g.WebGrade.isEmpty());
    // A BH centre in column 17 gives SizeKind 3, with its numbers from columns 25 to 28.
    const Read bh = read(row({{17, q("BH")}, {25, q("700")}, {26, q("300")}, {27, q("12")}, {28, q("25")}}));
    EXPECT_EQ(bh.g.SizeKind, 3);
    EXPECT_EQ(bh.g.Size, q("700*300*12*25"));

    // A left end of its own, 850.04 long; no right end.
    const std::map<int, QString> ends = {{16, q("BH")}, {19, q("600")}, {20, q("600")}, {21, q("250")}, {22, q("250")},
                                         {23, q("12")}, {24, q("25")}, {54, q("850.04")}, {18, QString()}};
    // Column 18 is empty, so only the start end is its own. Its distance is rounded to one
    // decimal: 850.04 to 850.0, and 850.26 to 850.3 below.
    Read e = read(row(ends));
    EXPECT_EQ(e.g.JointDistStart, 850.0);
    EXPECT_EQ(e.g.JointDistEnd, 850.0); // the finish end takes the start's distance
    EXPECT_EQ(e.g.EndMemberStart, 1);
    EXPECT_EQ(e.g.EndMemberEnd, 0);
    EXPECT_EQ(e.g.HasEnds, 1);
    EXPECT_EQ(e.g.SizeKindStart, 3);
    EXPECT_EQ(e.g.SizeStart, q("600*250*12*25"));
    auto ends2 = ends;
    ends2[54] = q("850.26");
    EXPECT_DOUBLE_EQ(read(row(ends2)).g.JointDistStart, 850.3);

    // Fixed at both ends, the heavier end becomes the start.
    auto heavyRight = row({{16, q("H")}, {19, q("500")}, {20, q("500")}, {54, q("900")}, {55, q("900")},
                           {18, q("BH")}, {29, q("600")}, {30, q("600")}, {11, q("X9")}, {47, q("SN490C")}});
    // Under FIX at both ends the 600 right end outweighs the 500 left, so the row is turned. The
    // start takes height 600 with the base width and thicknesses. The kept texts for columns 7 and
    // 43 come from the right side's columns 11 and 47.
    e = read(heavyRight);
    EXPECT_EQ(e.g.SizeKindStart, 3);
    EXPECT_EQ(e.g.SizeStart, q("600*200*8*13"));
    EXPECT_EQ(csvlink::LinkText(e.g, 7), q("X9"));
    EXPECT_EQ(csvlink::LinkText(e.g, 43), q("SN490C"));
    // Ends equal in size and grade: the longer end length wins.
    e = read(row({{19, q("500")}, {20, q("500")}, {29, q("500")}, {30, q("500")}, {54, q("1200")}, {55, q("1500")}}));
    // Equal sections, 1200 against 1500: the row turns so the longer right end leads (X2). With
    // equal lengths the row stays as read (X1).
    EXPECT_EQ(csvlink::LinkText(e.g, 7), q("X2"));
    e = read(row({{19, q("500")}, {20, q("500")}, {29, q("500")}, {30, q("500")}, {54, q("1500")}, {55, q("1500")}}));
    EXPECT_EQ(csvlink::LinkText(e.g, 7), q("X1"));
    // ("PIN", "FIX") is turned end for end whatever its sections, its end
    // conditions with it.
    e = read(row({{35, q("PIN")}, {36, q("FIX")}}));
    // Turning carries the kept texts along: column 7 takes the column 11 grid, and columns 35 and
    // 36 swap.
    EXPECT_EQ(csvlink::LinkText(e.g, 7), q("X2"));
    EXPECT_EQ(csvlink::LinkText(e.g, 35), q("FIX"));
    EXPECT_EQ(csvlink::LinkText(e.g, 36), q("PIN"));
}

TEST_F(LinkRows, SpanAndPositionByVersionAndEnds)
{
    struct Case
    {
        double ver;
        const char *left, *right;
        const char *l0, *lfl, *lfr, *lh;
        double span, position;
        const char *lhText;
    };
    // Traced, v1 PIN/PIN: span 6000−150−200 = 5650, position 1000−150 = 850. v1 FIX/FIX keeps 6000
    // and 1000, while v2 gives 5700 and 850. FRE/PIN measures from the right: position
    // 3000−500−100 = 2400, and LinkText5 keeps 3000−500 = 2500. An empty left condition leaves
    // LinkText5 empty.
    const Case cases[] = {
        {1.0, "PIN", "PIN", "6000", "150", "200", "1000", 5650, 850, "1000"},
        {2.0, "PIN", "PIN", "6000", "150", "200", "1000", 5650, 850, "1000"},
        {1.0, "FIX", "FIX", "6000", "150", "150", "1000", 6000, 1000, "1000"},
        {2.0, "FIX", "FIX", "6000", "150", "150", "1000", 5700, 850, "1000"},
        {1.0, "PIN", "FIX", "6000", "150", "0", "1000", 5850, 5000, "5000"},
        {1.0, "FRE", "PIN", "3000", "0", "100", "500", 2900, 2400, "2500"},
        {1.0, "", "FIX", "6000", "150", "200", "1000", 6000, 1000, ""},
        {2.0, "", "FIX", "6000", "150", "200", "1000", 5650, 1000, ""},
        {1.0, "FIX", "FIX", "6000", "0", "0", "1501", 6000, 1501, "1501"},
    };
    for (const Case &c : cases) {
        const Read r = read(row({{35, q(c.left)}, {36, q(c.right)}, {49, q(c.l0)}, {50, q(c.lfl)}, {51, q(c.lfr)},
                                 {59, q(c.lh)}}),
                            c.ver);
        const std::string what = std::to_string(c.ver) + c.left + "/" + c.right;
        EXPECT_EQ(r.g.Span, c.span) << what;
        EXPECT_EQ(r.s.Position, c.position) << what;
        EXPECT_EQ(r.s.LinkText5, q(c.lhText)) << what;
        // The column 59 text is kept exactly as read in every case, apart from the LinkText5
        // value.
        EXPECT_EQ(csvlink::SleeveLinkText(r.s, 59), q(c.lh)) << what;
    }
}

TEST_F(LinkRows, OpeningLoadsAxialForceAndKeptTexts)
{
    // 160 is not a catalogue size, so the diameter is raised to 175, the text 160 is kept, NG code
    // 13 is set and AutoStress is on. The height keeps column 60.
    Read r = read(row({{61, q("160")}}));
    EXPECT_EQ(r.s.Diameter, 175);
    EXPECT_EQ(csvlink::SleeveLinkText(r.s, 61), q("160"));
    EXPECT_EQ(r.s.NGCode, 13);
    EXPECT_EQ(r.s.AutoStress, 1);
    EXPECT_EQ(r.s.Height, 300);
    EXPECT_EQ(read(row({{61, q("150")}})).s.Diameter, 150);
    EXPECT_EQ(read(row({{61, q("800")}})).s.Diameter, 700);

    // An empty column 58 leaves AxialVQ at 0. 250000 becomes an axial force of 250 with AxialVQ on
    // and AxialPL off.
    EXPECT_EQ(read(row({{58, QString()}})).g.AxialVQ, 0);
    r = read(row({{58, q("250000")}}));
    EXPECT_EQ(r.g.AxialForce, 250);
    EXPECT_EQ(r.g.AxialVQ, 1);
    EXPECT_EQ(r.g.AxialPL, 0);

    struct Case
    {
        double ver;
        int count;
        const char *w, *fl, *fload;
        int useDirect;
        double direct;
        int useFloor;
        double floorLoad;
    };
    // Column 57 is taken as a direct w only under 2.0; otherwise UseDirectW is 0 and DirectW stays
    // 1.0. The floor load, 5 read as 5000 with width 3000, is used only under 2.0 in the 83-column
    // layout with both cells filled.
    const Case loads[] = {
        {1.0, 79, "", "", "", 0, 1.0, -1, 0},
        {2.0, 79, "12.5", "", "", 1, 12.5, -1, 0},
        {2.0, 83, "", "3000", "5", 0, 1.0, 1, 5000},
        {2.0, 83, "12.5", "3000", "5", 1, 12.5, 1, 5000},
        // A given w stays when the floor load is missing.
        {2.0, 83, "12.5", "3000", "", 1, 12.5, -1, 0},
        {1.0, 83, "", "3000", "5", 0, 1.0, -1, 0},
    };
    for (const Case &c : loads) {
        std::map<int, QString> cells{{57, q(c.w)}};
        if (c.count >= 83) {
            cells[82] = q(c.fl);
            cells[83] = q(c.fload);
        }
        r = read(row(cells, c.count), c.ver);
        EXPECT_EQ(r.g.UseDirectW, c.useDirect) << c.ver << c.w << c.fload;
        EXPECT_EQ(r.g.DirectW, c.direct) << c.ver << c.w << c.fload;
        // A useFloor of -1 marks cases whose floor-load fields are not checked.
        if (c.useFloor == 1) {
            EXPECT_EQ(r.g.UseFloorLoadW, 1);
            EXPECT_EQ(r.g.FloorLoad, c.floorLoad);
            EXPECT_EQ(r.g.LoadWidth, 3000);
        }
    }
    // Column 80 is kept as a link text only under version 2.0.
    r = read(row({{80, q("88")}, {83, q("5")}}, 83), 2.0);
    EXPECT_EQ(csvlink::LinkText(r.g, 80), q("88"));
    r = read(row({{80, q("88")}}, 83), 1.0);
    EXPECT_TRUE(csvlink::LinkText(r.g, 80).isEmpty());

    // Fewer than 61 fields fail the row.
    EXPECT_THROW(read(row({}, 60)), CsvError);
}

TEST_F(LinkRows, LinkTextSlotsAndTitles)
{
    // Each version's title list has one entry per column of its layout.
    EXPECT_EQ(csvlink::Get_LinkTitles(1.0).size(), 79);
    const QStringList titles = csvlink::Get_LinkTitles(2.0);
    ASSERT_EQ(titles.size(), 83);
    EXPECT_EQ(titles[0], q("//ID"));
    EXPECT_EQ(titles[60], q("φ"));
    EXPECT_EQ(titles[82], q("床荷重"));

    // The sixteen the project file keeps come first, the grid names stay in 17 and 18.
    const int saved[] = {7, 8, 9, 10, 11, 12, 13, 14, 43, 44, 45, 46, 47, 48, 50, 51};
    // These columns take slots 0 to 15 in this order.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(csvlink::LinkTextIndex(saved[i]), i);
    QSet<int> used;
    // Each of the other kept columns gets its own slot, from 18 up to below kGirderLinkTexts.
    // Column 59 has no girder slot (-1) because it is kept on the sleeve.
    for (const int c : {6, 15, 35, 36, 49, 52, 53, 54, 55, 80, 81, 82, 83}) {
        const int i = csvlink::LinkTextIndex(c);
        EXPECT_GE(i, 18) << c;
        EXPECT_LT(i, kGirderLinkTexts) << c;
        used << i;
    }
    EXPECT_EQ(used.size(), 13);
    EXPECT_EQ(csvlink::LinkTextIndex(59), -1);
}

TEST_F(LinkRows, Notices)
{
    struct Case
    {
        std::map<int, QString> cells;
        std::vector<qint16> notices;
    };
    // Traced notices: an empty w gives 1, while 0 or a blank does not. Column 56 FR gives 3 (fr
    // gives none), and NO gives 2. An empty axial force gives 4. 700 gives 6, while 700.5 and 800
    // give 7, and 110 gives 5. An empty diameter gives 5 and 8, as do g, " G", or a G without its
    // column 16 mark. Notices come in ascending order.
    const Case cases[] = {
        {{}, {}},
        {{{57, QString()}}, {1}},
        {{{57, q("0")}}, {}},
        {{{57, q(" ")}}, {}},
        {{{56, q("FR")}}, {3}},
        {{{56, q("fr")}}, {}},
        {{{56, q("NO")}, {58, QString()}, {61, q("800")}}, {2, 4, 7}},
        {{{61, q("700")}}, {6}},
        {{{61, q("700.5")}}, {7}},
        {{{61, q("600")}}, {}},
        {{{61, q("110")}}, {5}},
        {{{61, QString()}}, {5, 8}},
        {{{15, q("g")}}, {8}},
        {{{15, q(" G")}}, {8}},
        {{{15, q("B")}, {16, QString()}}, {}},
        {{{15, q("G")}, {16, QString()}}, {8}},
    };
    for (const Case &c : cases) {
        int count = -1;
        QVector<qint16> notices;
        // count starts at -1, so the check below shows that the call sets it to the number of
        // notices.
        modVelkorCalc::Get_CsvNotices(row(c.cells), count, notices, int(kSizes.size()), kSizes);
        EXPECT_EQ(notices, QVector<qint16>(c.notices.begin(), c.notices.end())) << c.cells.size();
        EXPECT_EQ(count, int(c.notices.size()));
    }
    const QVector<double> small{100, 125, 150};
    double next = 0;
    // Traced over the first 3 sizes: 110 gives true and 125, 90 gives 100, and 160, above all
    // sizes, gives the largest, 150. A listed value such as 125 gives false.
    EXPECT_TRUE(modVelkorCalc::Get_NextRingSize(3, small, 110, next));
    EXPECT_EQ(next, 125);
    EXPECT_FALSE(modVelkorCalc::Get_NextRingSize(3, small, 125, next));
    EXPECT_TRUE(modVelkorCalc::Get_NextRingSize(3, small, 90, next));
    EXPECT_EQ(next, 100);
    EXPECT_TRUE(modVelkorCalc::Get_NextRingSize(3, small, 160, next));
    EXPECT_EQ(next, 150);
    // Only the first n entries are searched: 7 is third, so n = 2 misses it and n = 0 finds
    // nothing.
    EXPECT_TRUE(modVelkorCalc::Chk_InList(3, {1, 4, 7}, 7));
    EXPECT_FALSE(modVelkorCalc::Chk_InList(2, {1, 4, 7}, 7));
    EXPECT_FALSE(modVelkorCalc::Chk_InList(0, {1}, 1));
}

TEST_F(LinkRows, FileFrameHeaderAndRows)
{
    QTemporaryDir dir;
    // Writes the lines through TextFile and expects the write to succeed before the path is used.
    const auto file = [&](const QString &name, const QStringList &lines) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(core::TextFile::writeLines(path, lines), core::FileStatus::Ok);
        return path;
    };
    const QString data = row().Fields.join(QLatin1Char(','));
    const QStringList good{q("\"// 2026/12/17 新 物件\""), q("\"VER\",\"1.0\""), q("\"ABSOL\",\"0\",\"0\",\"0\""),
                           q("titles"), data, QString(), data, q("END"), data};
    modMain::LinkCsvData d = modMain::Read_LinkCsv(file(q("good.csv"), good), kSizes);
    EXPECT_EQ(d.Header1, q("2026/12/17"));
    EXPECT_EQ(d.Header2, q("新 物件"));
    EXPECT_EQ(d.Ver, 1.0);
    EXPECT_EQ(d.FileVersion, 1240);
    ASSERT_EQ(d.count(), 2); // blank lines skipped, nothing after END
    for (const modMain::LinkRow &r : d.Rows) {
        EXPECT_EQ(r.Column3, 7);
        EXPECT_TRUE(r.ImportFlag);
        EXPECT_EQ(r.FloorName, q("3FL"));
    }
    EXPECT_EQ(d.Rows[1].Line, 7);

    // A lower-case ABSOL line still lets VER 2.0 be read, but no rows are.
    QStringList lower = good;
    lower[2] = q("\"absol\",\"0\"");
    lower[1] = q("\"VER\",\"2.0\"");
    d = modMain::Read_LinkCsv(file(q("lower.csv"), lower), kSizes);
    EXPECT_EQ(d.count(), 0);
    EXPECT_EQ(d.Ver, 2.0);

    // Header words without values leave Ver at 1.0 and Header1 empty.
    d = modMain::Read_LinkCsv(file(q("short.csv"), {q("// date"), q("VER"), q("ABSOL"), q("END")}), kSizes);
    EXPECT_EQ(d.count(), 0);
    EXPECT_EQ(d.Ver, 1.0);
    EXPECT_TRUE(d.Header1.isEmpty());

    QStringList bad = good;
    // One 60-field data row throws for the whole file, as does a path with no file behind it.
    bad[4] = row({}, 60).Fields.join(QLatin1Char(','));
    EXPECT_THROW(modMain::Read_LinkCsv(file(q("bad.csv"), bad), kSizes), CsvError);
    EXPECT_THROW(modMain::Read_LinkCsv(dir.filePath(q("missing.csv")), kSizes), CsvError);
}

TEST_F(LinkRows, BadValuesGiveTheirNoticeOrErrorByLine)
{
    // The row under test stands on line 7, after a good row and a blank line.
    struct Case
    {
        const char *what;
        QByteArray line;
        std::vector<qint16> notices; // when read
        const char *error;           // when refused
    };
    // Encodes a patched row with TextFile, so the bytes match what a written file would hold.
    const auto cells = [](const std::map<int, QString> &given) {
        return core::TextFile::encode(row(given).Fields.join(QLatin1Char(',')));
    };
    QStringList shortRow = row().Fields;
    shortRow.resize(40);
    QByteArray badBytes = cells({{5, q("G1")}});
    // Swaps the mark for bytes the CP932 reader cannot decode, to reach the encoding error.
    badBytes.replace("G1", "G\x81\x7f");
    // A 1e308 span less a −1e308 face overflows, which gives the overflow message. A short row
    // gives the field count it has and the 61 it needs.
    const Case cases[] = {
        // A diameter that is no catalogue size is raised to the smallest one.
        {"diameter 0", cells({{61, q("0")}}), {5}, nullptr},
        {"diameter abc", cells({{61, q("abc")}}), {5}, nullptr},
        {"diameter -150", cells({{61, q("-150")}}), {5}, nullptr},
        {"no diameter", cells({{61, QString()}}), {5, 8}, nullptr},
        {"overflow", cells({{35, q("PIN")}, {36, q("PIN")}, {49, q("1e308")}, {50, q("-1e308")}}), {}, "7行目: 数値の計算でオーバーフローしました。"},
        {"short row", core::TextFile::encode(shortRow.join(QLatin1Char(','))), {},
         "7行目: 項目が足りません（40項目。61項目まで必要です）。"},
        {"unclosed quote", QByteArray("1,\"Y1,X1"), {}, "7行目: 引用符（\"）が閉じられていません。この行から後を読めません。"},
        {"text after a closing quote", QByteArray("1,\"Y1\"X1"), {}, "7行目: 書式が不正です。"},
        {"size part empty", cells({{27, QString()}}), {}, "7行目: 型が一致しません。"},
        // A position that is no number would put the opening at the beam end.
        {"Lh abc", cells({{59, q("abc")}}), {}, "7行目: 59列目「Lh」の値「abc」は数値ではありません。"},
        {"E abc", cells({{60, q("abc")}}), {}, "7行目: 60列目「e」の値「abc」は数値ではありません。"},
        {"Lh with a group separator", cells({{59, q("\"1,500\"")}}), {},
         "7行目: 59列目「Lh」の値「1,500」は数値ではありません。"},
        {"size part abc", cells({{27, q("abc")}}), {}, "7行目: 27列目「ウェブ厚 (中)」の値「abc」は数値ではありません。"},
        {"no CP932 character", badBytes, {},
         "7行目にShift-JIS（CP932）の文字として読めないバイトがあります。テキストファイルとして読めません。"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(q("bad.csv"));
    const auto write = [&](const QByteArray &line) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("// 24/01/15 P\r\nVER,1.0\r\nABSOL,0,0,0\r\nt\r\n" + cells({}) + "\r\n\r\n" + line + "\r\n"
                + cells({{1, q("3")}}) + "\r\nEND\r\n");
    };
    for (const Case &c : cases) {
        write(c.line);
        if (c.error) {
            // A case with an error text must throw; a completed read is reported as a failure.
            try {
                modMain::Read_LinkCsv(path, kSizes);
                ADD_FAILURE() << c.what << " read";
            } catch (const CsvError &e) {
                EXPECT_EQ(e.text(), q(c.error)) << c.what;
            }
            continue;
        }
        // Accepted cases give three rows that keep their file lines, 5, 7 and 8, across the blank
        // line.
        const modMain::LinkCsvData d = modMain::Read_LinkCsv(path, kSizes);
        ASSERT_EQ(d.count(), 3) << c.what;
        EXPECT_EQ(d.Rows[0].Line, 5) << c.what;
        EXPECT_EQ(d.Rows[1].Line, 7) << c.what;
        EXPECT_EQ(d.Rows[2].Line, 8) << c.what;
        // Every accepted case here ends with the tested diameter at the smallest size, 100.
        EXPECT_EQ(d.Rows[1].Sleeve.Diameter, kSizes.front()) << c.what;
        EXPECT_EQ(d.Rows[1].Notices, QVector<qint16>(c.notices.begin(), c.notices.end())) << c.what;
    }

    // Every column the reading takes as a number refuses "abc", naming the
    // line and the column; every other column reads it as text.
    const QSet<int> numeric = {1,  2,  3,  19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37, 38,
                               39, 40, 41, 42, 49, 50, 51, 52, 53, 54, 55, 57, 58, 59, 60};
    const QStringList titles = csvlink::Get_LinkTitles(1.0);
    // Puts abc in each column of the 1.0 layout in turn. Numeric columns must throw a message that
    // names the column and its title from Get_LinkTitles, and the others must read.
    for (int column = 1; column <= csvlink::kLinkColumns79; ++column) {
        write(cells({{column, q("abc")}}));
        try {
            modMain::Read_LinkCsv(path, kSizes);
            EXPECT_FALSE(numeric.contains(column)) << column << " read";
        } catch (const CsvError &e) {
            EXPECT_TRUE(numeric.contains(column)) << column << " refused";
            EXPECT_EQ(e.text(),
                      q("7行目: %1列目「%2」の値「abc」は数値ではありません。").arg(column).arg(titles[column - 1]));
        }
    }
    // An end without a section mark is not read, nor are its cells.
    write(cells({{16, QString()}, {19, q("abc")}, {23, q("abc")}, {37, q("abc")}}));
    // With column 16 empty the start end is not read, so abc in its size and grade columns passes.
    EXPECT_NO_THROW(modMain::Read_LinkCsv(path, kSizes));
    // The load width and floor load only from the wider layout of a later version.
    EXPECT_THROW(read(row({{82, q("abc")}}, 83), 2.0), CsvError);
    EXPECT_THROW(read(row({{83, q("abc")}}, 83), 2.0), CsvError);
    EXPECT_NO_THROW(read(row({{82, q("abc")}, {83, q("abc")}}, 83), 1.0));

    // Empty and blank cells read as before, and numbers with blanks around them as numbers.
    write(cells({{59, QString()}, {60, q(" ")}, {3, QString()}}));
    // Empty and blank cells read as 0 and raise no notice.
    modMain::LinkCsvData d = modMain::Read_LinkCsv(path, kSizes);
    ASSERT_EQ(d.count(), 3);
    EXPECT_EQ(d.Rows[1].Sleeve.Position, 0);
    EXPECT_EQ(d.Rows[1].Sleeve.Height, 0);
    EXPECT_EQ(d.Rows[1].IDG, 0);
    EXPECT_TRUE(d.Rows[1].Notices.isEmpty());
    write(cells({{59, q(" 1500 ")}, {60, q("300.5")}, {3, q(" 8")}, {61, q("1.5e2")}}));
    // Blanks around numbers are trimmed and exponent form is read. 1.5e2 becomes diameter 150, and
    // column 3 fills both IDG and Column3.
    d = modMain::Read_LinkCsv(path, kSizes);
    ASSERT_EQ(d.count(), 3);
    EXPECT_EQ(d.Rows[1].Sleeve.Position, 1500);
    EXPECT_EQ(d.Rows[1].Sleeve.Height, 300.5);
    EXPECT_EQ(d.Rows[1].IDG, 8);
    EXPECT_EQ(d.Rows[1].Column3, 8);
    EXPECT_EQ(d.Rows[1].Sleeve.Diameter, 150);

    // The sizes of the catalogue in force start at its first ring: no size 0.
    testsupport::UseRings({testsupport::PlainRing(q("150S"), 1, 150), testsupport::PlainRing(q("125S"), 1, 125)});
    // The sizes come back ascending, 125 before 150, and the list is empty once the rings are
    // cleared.
    EXPECT_EQ(modMain::Prepare_LinkImport(), (QVector<double>{125, 150}));
    testsupport::ClearRings();
    EXPECT_TRUE(modMain::Prepare_LinkImport().isEmpty());
}
