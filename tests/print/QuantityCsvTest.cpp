#include "print/QuantityCsv.h"

#include "core/Text.h"
#include "evaluation/NewProject.h"
#include "model/VelkorData.h"
#include "support/EngineState.h"
#include "support/Rings.h"

#include <gtest/gtest.h>

using print::QuantityRow;

namespace {

using core::q;

QStringList cells(const char *list)
{
    return q(list).split(QLatin1Char(','));
}

// The count rows of two printed floors: 150S and the NG openings of 150,
// a 500S (no column of its own above 450) and a 900R (no fixed diameter).
QVector<QuantityRow> sampleRows()
{
    return {
        {0, cells("ベルコール型式,1F,2F,計")},
        {150, cells("150S,2,,2")},
        {150, cells("NG,,1,1")},
        {500, cells("500S,1,,1")},
        {900, cells("900R,,1,1")},
        {0, cells("計,3,2,5")},
    };
}

} // namespace

TEST(QuantityCsv, QuantityFileLinesQuoteEveryField)
{
    const QVector<QuantityRow> rows = {{0, cells("型式,1F,計")}, {150, cells("150S,1,1")}, {0, cells("計,1,1")}};
    const QStringList lines = print::QuantityCsvLines(q("A\"棟"), q("24/05/01"), rows, {{0, cells("150S,1")}});
    EXPECT_EQ(lines, (QStringList{q("\"物件名\",\"A\"\"棟\""), q("\"日付\",\"24/05/01\""), q("\"検討書の数量表\""),
                                  q("\"型式\",\"1F\",\"計\""), q("\"150S\",\"1\",\"1\""), q("\"計\",\"1\",\"1\""),
                                  q("\"\""), q("\"製品別の数量表\""), q("\"150S\",\"1\"")}));
}

TEST(QuantityCsv, TotalsFileHasTheFixedColumnsAndLosesNoCount)
{
    const QVector<QuantityRow> columns = print::Count_RingsByFloor(sampleRows());
    const QStringList lines = print::TotalsCsvLines(q("物件"), q("24/05/01"), columns);
    ASSERT_EQ(lines.size(), 4); // header, two floors, 合計
    const QStringList header = lines[0].split(QLatin1Char(','));
    EXPECT_EQ(header.mid(0, 11), (QStringList{q("\"物件名\""), q("\"F\""), q("\"日付\""), q("\"計\""), q("\"100S\""),
                                            q("\"100R\""), q("\"100R+S\""), q("\"100B\""), q("\"100B+S\""),
                                            q("\"P100\""), q("\"NG\"")}));
    // 96 named columns, 500S after the "NG" of 500 as another model, and
    // 900R, of no fixed diameter, after all of them.
    EXPECT_EQ(header.size(), 4 + 96 + 1 + 1);
    const int at500S = int(header.indexOf(q("\"500S\"")));
    EXPECT_EQ(header[at500S - 1], q("\"NG\""));
    EXPECT_EQ(header[at500S - 3], q("\"500R\""));
    EXPECT_EQ(header.last(), q("\"900R\""));
    const QStringList floor2 = lines[2].split(QLatin1Char(','));
    EXPECT_EQ(floor2.mid(0, 4), (QStringList{q("\"物件\""), q("\"2F\""), q("\"24/05/01\""), q("\"2\"")}));
    const QStringList total = lines[3].split(QLatin1Char(','));
    EXPECT_EQ(total[1], q("\"合計\""));
    EXPECT_EQ(total[at500S], q("\"1\""));
    EXPECT_EQ(total[int(header.indexOf(q("\"150S\"")))], q("\"2\""));
    EXPECT_EQ(floor2[int(header.indexOf(q("\"100S\"")))], q("\"0\""));
    EXPECT_TRUE(print::Count_RingsByFloor({}).isEmpty());
}

// Every ring of the total has a column: the columns of each floor add up
// to its total, also with catalogue diameters outside the fixed ones.
TEST(QuantityCsv, TotalsColumnsAddUpToTheTotal)
{
    const QVector<QuantityRow> rows = {
        {0, cells("ベルコール型式,1F,2F,計")}, {150, cells("150S,2,,2")}, {160, cells("160X,1,2,3")},
        {160, cells("NG,,1,1")},              {160, cells("160R,,,")},   {900, cells("900R,1,1,2")},
        {0, cells("計,4,4,8")},
    };
    const QStringList lines = print::TotalsCsvLines(q("物件"), q("24/05/01"), print::Count_RingsByFloor(rows));
    ASSERT_EQ(lines.size(), 4);
    const QStringList header = lines[0].split(QLatin1Char(','));
    // In the table's order after the fixed columns; a row without a count adds none.
    EXPECT_EQ(header.mid(header.size() - 3),
              (QStringList{q("\"160X\""), q("\"NG\""), q("\"900R\"")}));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(','));
        int sum = 0;
        for (int k = 4; k < fields.size(); ++k)
            sum += QString(fields[k]).remove(QLatin1Char('"')).toInt();
        EXPECT_EQ(sum, QString(fields[3]).remove(QLatin1Char('"')).toInt()) << lines[i].toStdString();
    }
}

TEST(QuantityCsv, ProductTableBySizeGenerationAndCatalogue)
{
    testsupport::SetStandardEngineState();
    testsupport::UseRings({testsupport::PlainRing(q("150S"), 8, 150), testsupport::PlainRing(q("150R"), 9, 150),
                           testsupport::PlainRing(q("P250"), 14, 250), testsupport::PlainRing(q("250R"), 9, 250),
                           testsupport::PlainRing(q("250S"), 8, 250), testsupport::PlainRing(q("100J"), 1, 100)});
    clsVELKORData store;
    modDummy::Make_NewData(store);
    FloorRecord f;
    store.Get_Floor(1, f, true);
    f.RingGeneration.fill(0);
    f.RingGeneration[2] = 2; // 150: generation Ⅲ
    f.RingGeneration[5] = 3; // 250: the second line
    f.UseTypeS = 0;
    f.UseTypeB = f.UseTypeRS = f.UseTypeBS = 0;
    store.Edit_Floor(f, false);
    const QVector<QuantityRow> rows = {{0, cells("型式,1F,計")},  {100, cells("100J,4,4")}, {150, cells("150S,2,2")},
                                       {250, cells("P250,3,3")}, {250, cells("250S,1,1")}, {0, cells("計,10,10")}};
    const QVector<QuantityRow> products = print::Make_ProductQuantityTable(rows, store);
    QStringList flat;
    for (const QuantityRow &r : products)
        flat << r.Cells.join(QLatin1Char(':'));
    // 100 (generation 0) lists nothing; 250 without S types has no S row.
    EXPECT_EQ(flat, (QStringList{q("150S:2"), q("150R:0"), q("P250:3"), q("250R:0"), q("計:5")}));
    testsupport::ClearEngineState();
}
