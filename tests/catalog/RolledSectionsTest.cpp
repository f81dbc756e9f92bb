/*
 * Tests the rolled H-section catalog: the sorted size lists that fill a combo, the lookup of one
 * row by exact size per series, a scope that holds the tables read from the file, the result with
 * no usable database, and the splitting of size texts into numbers. Each test points
 * gstrDBFilePath at a file before the first lookup. That file is either the sample database or an
 * in-memory table set registered under the same name.
 */
#include "CatalogTestSupport.h"

#include "catalog/RolledSections.h"

#include <QFile>

namespace {

class RolledSectionsTest : public CatalogTest
{
protected:
    // The program folder must be set before programFile resolves the database name inside it.
    void useSampleDatabase()
    {
        useProgramFolder(QStringLiteral(VELKOR_SAMPLE_DATA));
        gstrDBFilePath = core::programFile("Data_new_20.mdb");
    }
};

// Split_SizeText leaves slot 0 at 0, so every vector compared below starts with the same value.
QVector<double> dimensions(const QString &size)
{
    QVector<double> values;
    modMain::Split_SizeText(size, values);
    return values;
}

TEST_F(RolledSectionsTest, SizeListsAreOrderedByDepthWidthWebAndFlange)
{
    useSampleDatabase();
    // The list starts with a stale entry so the exact count of 85 shows the list is replaced, not
    // appended to.
    QStringList list{"stale"};
    modMain::Set_RollHSizeCombo(list, 1);
    ASSERT_EQ(list.size(), 85);
    // The table holds 148*100 after 150*75; the list puts it before.
    EXPECT_EQ(list.mid(0, 7), QStringList({"100*50*5*7", "100*100*6*8", "125*60*6*8", "125*125*6.5*9", "148*100*6*9",
                                           "150*75*5*7", "150*150*7*10"}));
    // The comparison is strict, so two equal neighbours fail just as a descending pair does.
    for (int i = 1; i < list.size(); ++i) {
        const QVector<double> a = dimensions(list[i - 1]);
        const QVector<double> b = dimensions(list[i]);
        EXPECT_TRUE(std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()))
            << list[i - 1].toStdString() << " before " << list[i].toStdString();
    }

    // Series 2 reads the other table; series 3 has no table and leaves the list empty.
    modMain::Set_RollHSizeCombo(list, 2);
    EXPECT_EQ(list.size(), 124);
    EXPECT_EQ(list.first(), "400*200*9*12");

    modMain::Set_RollHSizeCombo(list, 3);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(RolledSectionsTest, OrderPutsNullKeysFirstAndKeepsTableOrderOnTies)
{
    const auto cols = columns({"ID", "サイズ", "A", "B", "t1", "t2", "r"});
    catalog::MemoryDatabase db;
    db.addTable("ロールH内法", cols,
                {{1, "b", 200, 100, 6, 9, 8},
                 {2, "a", 200, 100, 5.5, 9, 8},
                 {3, "tie-1", 150, 75, 5, 7, 8},
                 {4, "null", core::Variant::null(), 300, 6, 9, 8},
                 {5, "tie-2", 150, 75, 5, 7, 8},
                 {6, "c", 200, 100, 5.5, 8, 8}});
    useMemoryDatabases({{"Data_new_20.mdb", db}});
    gstrDBFilePath = core::programFile("Data_new_20.mdb");

    QStringList list;
    modMain::Set_RollHSizeCombo(list, 1);
    // A null A sorts first. Rows 3 and 5 tie on every key and keep table order. The three 200*100
    // rows then sort by t1 and t2: c (5.5, 8), a (5.5, 9), b (6, 9).
    EXPECT_EQ(list, QStringList({"null", "tie-1", "tie-2", "c", "a", "b"}));
}

TEST_F(RolledSectionsTest, LookUpGivesTheRowOfTheExactSize)
{
    useSampleDatabase();
    const auto inner = catalog::findRolledSection(catalog::InnerSeries, "400*200*8*13");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->H, 400);
    EXPECT_EQ(inner->B, 200);
    EXPECT_EQ(inner->Tw, 8);
    EXPECT_EQ(inner->Tf, 13);
    EXPECT_EQ(inner->R, 13);
    const auto outer = catalog::findRolledSection(catalog::OuterSeries, "400*200*9*12");
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->Tw, 9);

    // A size found in one series is not found in the other. The text is not trimmed, so a trailing
    // space fails. An empty text or series 3 gives no row.
    EXPECT_FALSE(catalog::findRolledSection(catalog::OuterSeries, "400*200*8*13"));
    EXPECT_FALSE(catalog::findRolledSection(catalog::InnerSeries, "400*200*8*13 "));
    EXPECT_FALSE(catalog::findRolledSection(catalog::InnerSeries, ""));
    EXPECT_FALSE(catalog::findRolledSection(3, "400*200*8*13"));
}

// A lookup sees the database file as it is now, except while a pass holds it
// steady: then the tables last read from the same file answer.
TEST_F(RolledSectionsTest, SteadyScopeTakesTheTablesLastReadFromTheFile)
{
    // A copy is used so the test can delete the file while the scope is open.
    const QString copy = core::programFile("Data_new_20.mdb");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELKOR_SAMPLE_DATA) + QStringLiteral("/Data_new_20.mdb"), copy));
    gstrDBFilePath = copy;
    // This read loads the tables that the steady scope then keeps answering from.
    ASSERT_TRUE(catalog::findRolledSection(catalog::InnerSeries, "400*200*8*13"));
    {
        const catalog::SteadyDatabaseScope steady;
        ASSERT_TRUE(QFile::remove(copy));
        const auto held = catalog::findRolledSection(catalog::InnerSeries, "400*200*8*13");
        ASSERT_TRUE(held);
        EXPECT_EQ(held->Tf, 13);
        // The held tables still answer by exact size; a size they lack is still missing.
        EXPECT_FALSE(catalog::findRolledSection(catalog::InnerSeries, "400*200*8*14"));
    }
    // Once the scope ends, the deleted file is read again and the lookup fails.
    EXPECT_FALSE(catalog::findRolledSection(catalog::InnerSeries, "400*200*8*13"));
}

TEST_F(RolledSectionsTest, AMissingOrUnreadableDatabaseGivesNothing)
{
    gstrDBFilePath = core::programFile("Data_new_20.mdb"); // not there
    QStringList list{"stale"};
    modMain::Set_RollHSizeCombo(list, 1);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(catalog::findRolledSection(catalog::InnerSeries, "400*200*8*13"));

    // An unopenable database gives the same empty results as a missing file.
    useMemoryDatabases({{"Data_new_20.mdb", catalog::MemoryDatabase::unopenable()}});
    modMain::Set_RollHSizeCombo(list, 2);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(catalog::findRolledSection(catalog::OuterSeries, "400*200*9*12"));
}

TEST_F(RolledSectionsTest, SizeTextsSplitIntoFourDimensionsAfterSlotZero)
{
    struct Case
    {
        const char *text;
        QVector<double> values;
    };
    // The result always has five slots, whatever the vector held before. Missing parts end as 0, a
    // non-number part reads as 0, and parts past the fourth are dropped.
    const Case cases[] = {
        {"400*200*8*13", {0, 400, 200, 8, 13}},
        {"400*200*8", {0, 400, 200, 8, 0}},
        {"", {0, 0, 0, 0, 0}},
        {"400*abc*8*13", {0, 400, 0, 8, 13}},
        {"400*200*8*13*5", {0, 400, 200, 8, 13}},
        {"125*125*6.5*9", {0, 125, 125, 6.5, 9}},
    };
    for (const Case &c : cases) {
        QVector<double> values{7, 7, 7};
        modMain::Split_SizeText(c.text, values);
        EXPECT_EQ(values, c.values) << c.text;
    }
}

} // namespace
