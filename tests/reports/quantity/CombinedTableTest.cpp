/*
 * Checks how a QuantityRun is laid out as the combined table and as the by-kind table. The fixture
 * fills one 150 mm diameter group plus the per-floor lists, binds the run to a report context on a
 * print surface, and starts the document. Each test then lays out the table, closes the table and
 * the document, and compares two things: the column widths of every printed table, read through
 * formats(), and the rows the run kept. Layout returns false when printing and true in collect
 * mode, where nothing reaches the surface.
 */
#include "reports/quantity/QuantityRun.h"

#include "core/Text.h"
#include "print/PrintSurface.h"
#include "support/GuiApp.h"

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// A run over the given number of printed floors; diameter 150 with the
// models 150S (a hole on every floor), 150B+S (never counted) and the NG
// item, and as many further shown models as extraRows asks.
class CombinedTable : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::guiApp(); }

    // Every item gets the same count on every floor. Items are numbered from 1, so ItemCount()+1
    // is the index the NG item is about to take. e_NG is added unshown, and FloorHoleTotals of 1
    // match the single 150S opening per floor.
    void prepare(int floors, int extraRows = 0, bool collect = false)
    {
        QuantityDiameterGroup g;
        g.Diameter = 150;
        g.HasCounts = true;
        const auto item = [&](const QString &name, bool shown, int count) {
            QuantityItem it;
            it.Name = name;
            it.Shown = shown;
            it.FloorCounts = QVector<qint32>(floors, count);
            g.Items << it;
        };
        item(q("150S"), true, 1);
        item(q("150B+S"), true, 0);
        for (int i = 0; i < extraRows; ++i)
            item(QStringLiteral("150X%1").arg(i), true, 0);
        g.FirstNGIndex = g.ItemCount() + 1;
        item(q("NG"), true, 0);
        item(q("e_NG"), false, 0);
        run.Groups.Groups = {g};
        for (int f = 0; f < floors; ++f) {
            run.Quantities.PrintedFloorIDs << f + 1;
            run.Quantities.PrintedFloorNames << QStringLiteral("%1F").arg(f + 1);
            run.Quantities.FloorHoleTotals << 1;
        }
        run.ProductWord = q("ベルコール");
        run.Collect = collect;
        run.Context = &context;
        // The context is bound to the surface before the surface's document starts; the tests
        // later close the table and then the document.
        context.startDocument(surface, run.Setting);
        surface.StartDoc();
    }

    QStringList formats() const
    {
        // Produces one entry per table in page order, with its widths joined by '|', for example
        // "750|1200|675|750".
        QStringList out;
        for (const print::Page &page : surface.pages()) {
            for (const print::Table &t : page.Tables) {
                QStringList widths;
                for (double w : t.Widths)
                    widths << QString::number(w);
                out << widths.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    QuantityRun run;
    print::PrintSurface surface;
    print::ReportContext context;
};

} // namespace

TEST_F(CombinedTable, PartsOfTenFloorsWithTheTotalColumnLast)
{
    // Eleven floors make a first part of ten 675-wide floor columns. The second part holds the
    // eleventh floor and the 750-wide total column. The 150S total is 11 × 1 = 11.
    prepare(11);
    EXPECT_FALSE(Layout_CombinedTable(run));
    surface.EndTable();
    surface.EndDoc();
    EXPECT_EQ(formats(), (QStringList{q("750|1200") + q("|675").repeated(10), q("750|1200|675|750")}));
    // Header, 150S, NG (shown, no count), total; the B+S model without a count has no row.
    ASSERT_EQ(run.Rows.size(), 4);
    EXPECT_EQ(run.Rows[0].Cells.front(), q("ベルコール型式"));
    EXPECT_EQ(run.Rows[1].Cells, (QStringList{q("150S")} << QStringList(11, q("1")) << q("11")));
    EXPECT_EQ(run.Rows[1].Diameter, 150);
    EXPECT_EQ(run.Rows[2].Cells, (QStringList{q("NG")} << QStringList(12, QString())));
    EXPECT_EQ(run.Rows[3].Cells.last(), q("11"));
    const print::Table &lastPart = surface.pages().last().Tables.last();
    // Colours and spans are read from the last printed part. Its 150 cell spans the 150S and NG
    // rows.
    EXPECT_EQ(lastPart.Cells[2][1].Fore, QColor(255, 0, 0)); // NG rows red from column 2
    EXPECT_EQ(lastPart.Cells[1][0].RowSpan, 2);
    EXPECT_EQ(lastPart.Cells[0][0].Back, QColor(204, 255, 255));
}

TEST_F(CombinedTable, ALongPartBreaksThePage)
{
    // 35 rows: header, 150S, 31 more models, NG, total.
    prepare(11, 31);
    // The second part does not fit below the first, so it goes on page two. That page opens with a
    // run of full-width spaces, and both parts are counted on the run.
    Layout_CombinedTable(run);
    surface.EndTable();
    surface.EndDoc();
    ASSERT_EQ(surface.pages().size(), 2);
    EXPECT_TRUE(run.PageBroken);
    EXPECT_EQ(run.PartsOnPage, 2);
    EXPECT_EQ(surface.pages()[1].Texts.front().Text, q("　　　"));
}

TEST_F(CombinedTable, CollectModeEndsAfterTheLastPart)
{
    // In collect mode the rows are kept while no page is drawn. The total row sums 1 per floor: 1
    // + 1 + 1 = 3.
    prepare(3, 0, true);
    EXPECT_TRUE(Layout_CombinedTable(run));
    EXPECT_TRUE(surface.pages().isEmpty());
    ASSERT_EQ(run.Rows.size(), 4);
    EXPECT_EQ(run.Rows[3].Cells, (QStringList{q("計"), q("1"), q("1"), q("1"), q("3")}));
}

TEST_F(CombinedTable, ByKindPartsOfSixFloorsWithMainAndSecondaryColumns)
{
    // In the by-kind table every floor takes two 550-wide columns. The first part holds six floors
    // (12 columns); the second holds the seventh floor's pair and the total.
    prepare(7);
    // On every floor the 150S opening sits in a 小梁.
    for (QuantityItem &item : run.Groups.Groups[0].Items) {
        item.SubBeamCounts = item.FloorCounts;
        item.MainBeamCounts = QVector<qint32>(7, 0);
    }
    run.Quantities.FloorSubHoleTotals = QVector<qint32>(7, 1);
    run.Quantities.FloorMainHoleTotals = QVector<qint32>(7, 0);
    EXPECT_FALSE(Layout_ByKindTable(run));
    surface.EndTable();
    surface.EndDoc();
    EXPECT_EQ(formats(), (QStringList{q("750|1200") + q("|550").repeated(12), q("750|1200|550|550|750")}));
    ASSERT_EQ(run.Rows.size(), 5); // two heading rows, 150S, NG, total
    EXPECT_EQ(run.Rows[1].Cells.mid(0, 3), (QStringList{QString(), q("大梁"), q("小梁")}));
    // A zero main-beam count is printed empty in an item row, while the total row prints it as
    // "0".
    EXPECT_EQ(run.Rows[2].Cells.mid(0, 3), (QStringList{q("150S"), QString(), q("1")}));
    EXPECT_EQ(run.Rows[2].Cells.last(), q("7"));
    EXPECT_EQ(run.Rows[4].Cells.mid(1, 2), (QStringList{q("0"), q("1")}));
    EXPECT_EQ(run.Rows[4].Cells.last(), q("7"));
}
