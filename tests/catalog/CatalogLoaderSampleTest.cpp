/*
 * Runs the catalogue loader against the sample databases kept with the program and checks, for
 * each database file and method, the product and system titles, the edition, every generation
 * slot, the row count and how many rows carry each type code. Every load goes through the
 * fixture's load, which sets the file-name, path and method globals that modMain::Read_VelkorDB
 * reads, so those globals must be set before each call. The later tests spot-check the size list,
 * the order of marks tried for one size, and single column values of a few rows.
 */
#include "CatalogTestSupport.h"

#include "catalog/CatalogLoader.h"
#include "core/VbMath.h"

// The loader on the sample databases that travel with the program.
namespace {

// After the base setup, points the program folder at the sample data, so core::programFile
// resolves names to the sample databases.
class SampleCatalogTest : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        // The loader only reads: the sample folder serves as the program folder.
        useProgramFolder(QStringLiteral(VELKOR_SAMPLE_DATA));
    }

    // Sets the file name, its full path and the method, then runs the loader and returns its
    // status; these tests expect 0 from every load.
    int load(const QString &file, int method)
    {
        gstrDBFileName = file;
        gstrDBFilePath = core::programFile(file);
        gintMethodType = method;
        return modMain::Read_VelkorDB();
    }

    // Get_RingTable returns the row count n and the table is 1-based, so rows 1 to n are counted
    // and slot 0 is never looked at.
    static int countOfCode(quint8 code)
    {
        QVector<RingRecord> rows;
        const int n = gclsVelkor.Get_RingTable(rows);
        int count = 0;
        for (int i = 1; i <= n; ++i)
            count += rows[i].TypeCode == code ? 1 : 0;
        return count;
    }
};

// One expected outcome per file and method; the last five counts are for type codes 3, 8, 11, 12
// and 14, in that order.
struct SampleCase
{
    const char *file;
    int method;
    const char *product;
    const char *system;
    int edition;
    std::uint8_t generation; // 255: the preset (0 up to 400 mm, 2 above)
    int rows;
    int oldS, generatedS, rPlusS, bPlusS, pModels;
};

TEST_F(SampleCatalogTest, EveryEditionLoadsItsLine)
{
    // Every case below assumes this file is the newest database; the edition and line expectations
    // depend on it.
    ASSERT_EQ(gstrNewestDBFileName, "Data_new_20.mdb");
    const SampleCase cases[] = {
        // 27 J, C, M + 45 VQ + 10 P + 15 S + 15 R+S + 15 B+S
        {"Data_new_20.mdb", 4, "サルドーラ", "サルドーラ工法検討システム4", 17, 3, 127, 0, 15, 15, 15, 10},
        {"Data_new_20.mdb", 3, "ベルコールⅢ", "ベルコールⅢ工法検討システム4", 17, 2, 127, 0, 15, 15, 15, 10},
        // 27 + 39 VQ + 13 S + 13 R+S + 13 B+S, no ZNT table
        {"Data_new_14.mdb", 4, "ベルコールⅢ", "ベルコールⅢ工法検討システム4", 16, 2, 105, 0, 13, 13, 13, 0},
        // all 34 models of DATA.mdb + the VQ rows, nothing generated
        {"Data_new_13.mdb", 4, "ベルコールⅡ", "ベルコールⅡ工法検討システム4", 16, 1, 60, 7, 0, 0, 0, 0},
        {"Data_new.mdb", 3, "ベルコールⅡ", "ベルコールⅡ工法検討システム4", 16, 255, 56, 7, 0, 0, 0, 0},
    };
    for (const SampleCase &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " method " + std::to_string(c.method));
        // Cleared first, so the later check of 20191 shows that this load set the version, not an
        // earlier case.
        glngDBVersion = 0;
        EXPECT_EQ(load(c.file, c.method), 0);
        EXPECT_TRUE(m_messages.messages.isEmpty());
        EXPECT_EQ(gstrProductName, QString::fromUtf8(c.product));
        EXPECT_EQ(gstrSystemName, QString::fromUtf8(c.system));
        EXPECT_EQ(gintVelkorSelectMode, c.edition);
        EXPECT_EQ(glngDBVersion, 20191);
        for (std::size_t slot = 0; slot < 15; ++slot) {
            // For 255, slots 0 to 8 expect 0 and slots 9 to 14 expect 2; for example slot 8 gives
            // 0 and slot 9 gives 2.
            const std::uint8_t expected = c.generation != 255 ? c.generation : (slot < 9 ? 0 : 2);
            EXPECT_EQ(gbytDBGeneration[slot], expected) << "slot " << slot;
        }
        EXPECT_EQ(gclsVelkor.ringCount(), c.rows);
        EXPECT_EQ(countOfCode(3), c.oldS);
        EXPECT_EQ(countOfCode(8), c.generatedS);
        EXPECT_EQ(countOfCode(11), c.rPlusS);
        EXPECT_EQ(countOfCode(12), c.bPlusS);
        EXPECT_EQ(countOfCode(14), c.pModels);
        // No sample row may be left with code 0, and the unknown-kind flag must stay false.
        EXPECT_EQ(countOfCode(0), 0);
        EXPECT_EQ(gblnUnknownRingKind, vbFalse);
    }
}

TEST_F(SampleCatalogTest, SizesAndTrialOrderOfTheNewestDatabase)
{
    ASSERT_EQ(load("Data_new_20.mdb", 4), 0);
    QVector<double> sizes;
    // The call returns 15, yet the vector holds 16 values: element 0 is a leading 0, as in the
    // 1-based tables.
    ASSERT_EQ(gclsVelkor.Get_SizeList(sizes), 15);
    EXPECT_EQ(sizes, (QVector<double>{0, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700}));

    // The preferred types first; the old models then come before 150A, as in the table.
    QVector<QString> marks;
    QVector<quint8> codes;
    // Ten marks for size 150, again 1-based, so the compare skips element 0 of marks while codes
    // keeps its leading 0.
    ASSERT_EQ(gclsVelkor.Get_MarkBySize(150, marks, codes), 10);
    EXPECT_EQ(QStringList(marks.begin() + 1, marks.end()),
              QStringList({"150S", "P150", "150R", "150R+S", "150B", "150B+S", "150J", "150C", "150M", "150A"}));
    // Codes pair with the marks above: 150S gets 8, P150 14, 150R 9, 150R+S 11 and so on through
    // 150A with 5.
    EXPECT_EQ(codes, (QVector<quint8>{0, 8, 14, 9, 11, 10, 12, 1, 2, 4, 5}));
}

TEST_F(SampleCatalogTest, RowsCarryTheValuesOfTheirTables)
{
    ASSERT_EQ(load("Data_new_20.mdb", 4), 0);
    // 150R: 150,5,17.5,27,27,5,5,208,200,218,156,154,3.18,208,27,5,20
    const auto r = ringByMark("150R");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TypeCode, 9);
    EXPECT_EQ(r->TwMin, 5);
    EXPECT_EQ(r->TwMax, 17.5);
    EXPECT_EQ(r->D3, 218);
    EXPECT_EQ(r->Weight, 3.18);
    EXPECT_EQ(r->Clear2, 20);
    // P150: 150,16,32,176,200,216,7,704,154
    const auto p = ringByMark("P150");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PD6, 216);
    EXPECT_EQ(p->PW2, 7);
    EXPECT_EQ(p->PAP, 704);
    // Clear2 comes from a column past the nine values listed above.
    EXPECT_EQ(p->Clear2, 44);
    // SP150: 150,290,70,9,9,25,5
    const auto s = ringByMark("150S");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SP.B1, 290);
    EXPECT_EQ(s->SP.W1, 5);
    // StickClear likewise comes from a column past the seven values listed.
    EXPECT_EQ(s->SP.StickClear, 10);
    // 150J by position: tw範囲(MAX) 16, d1 162, d3 210, 下孔径 164
    const auto j = ringByMark("150J");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->TwMax, 16);
    EXPECT_EQ(j->D1, 162);
    EXPECT_EQ(j->D3, 210);
    EXPECT_EQ(j->PilotHole, 164);

    // Data_new_13.mdb leaves the clearances empty, Data_new.mdb has no such columns.
    for (const char *file : {"Data_new_13.mdb", "Data_new.mdb"}) {
        ASSERT_EQ(load(file, 4), 0);
        const auto a = ringByMark("150A");
        ASSERT_TRUE(a) << file;
        EXPECT_EQ(a->Clear1, 0) << file;
        EXPECT_EQ(a->Clear2, 0) << file;
        EXPECT_EQ(a->Weight, 3.89) << file;
        // Data_new.mdb has no outer-diameter column, so OuterDia reads 0 there; Data_new_13.mdb
        // gives 208.
        EXPECT_EQ(a->OuterDia, std::string(file) == "Data_new.mdb" ? 0 : 208) << file;
    }
}

} // namespace
