/*
 * Checks how quantity items are listed and how printed quantity tables are read back.
 * Build_QuantityGroup lists, for a diameter and a generation, the models, then the NG kinds, then
 * any own ring marks; it also records the index where the NG kinds and the own marks begin.
 * Mark_CatalogueItems sets Shown only on items whose name matches a catalogue ring exactly.
 * Read_QuantityTableRows reads back a printed table part, and Add_QuantityTableRows joins such
 * parts column by column into one row list, failing when the row counts differ.
 */
#include "core/Text.h"
#include "reports/quantity/QuantityItems.h"
#include "reports/quantity/QuantityRows.h"

#include "print/PrintSurface.h"
#include "support/GuiApp.h"
#include "support/Rings.h"

#include <gtest/gtest.h>

using namespace modPrint;

namespace {

using core::q;

// Reads items 1 to ItemCount(), leaving slot 0 unread.
QStringList names(const QuantityDiameterGroup &g)
{
    QStringList out;
    for (int i = 1; i <= g.ItemCount(); ++i)
        out << g.Items[i].Name;
    return out;
}

QStringList split(const char *list)
{
    // Splits on single spaces and keeps empty parts, so "100A 100B  " expects two empty names
    // after 100B.
    return q(list).split(QLatin1Char(' '));
}

} // namespace

TEST(QuantityItems, ListsByGenerationDiameterCatalogueAndSettings)
{
    // Only rings whose diameter equals the group's are listed as own marks: 250.5own never appears
    // under 250.
    const QVector<RingRecord> rings = {testsupport::PlainRing(q("100own"), 7, 100),
                                       testsupport::PlainRing(q("100own3"), 13, 100),
                                       testsupport::PlainRing(q("P350"), 14, 350),
                                       testsupport::PlainRing(q("250own"), 15, 250),
                                       testsupport::PlainRing(q("250.5own"), 15, 250.5)};
    FloorRecord all;
    all.UseTypeS = all.UseTypeB = all.UseTypeRS = all.UseTypeBS = 1;
    FloorRecord some;
    some.UseTypeS = some.UseTypeRS = some.UseTypeB = 1;
    some.UseTypeBS = 2; // only 1 counts as on
    const FloorRecord none;
    const char *ng9 = "NG e_NG 幅厚比NG P_NG P'_NG Q_NG はり成NG Lh_NG 塑性化_NG";
    const char *ng10 = "NG e_NG 幅厚比NG P_NG P'_NG Q_NG はり成NG Lh_NG 塑性化_NG N_NG";
    struct Case
    {
        double d;
        int generation;
        const FloorRecord *project;
        QString models;
        const char *ngKinds;
        const char *ownMarks;
        int firstNG, firstOwn;
    };
    // The indexes follow from the counts. Generation 1 has four model names, so NG starts at 5,
    // and nine NG kinds put the own marks at 4 + 9 + 1 = 14. Generation 2 has five names and ten
    // kinds, which gives 6 and 16. Generation 0 has no own marks, so its index is 0.
    const Case cases[] = {
        {100, 0, &all, q("100J 100C 100S 100M"), ng9, "", 5, 0},
        {100, 1, &all, q("100A 100B  "), ng9, "100own", 5, 14},
        {100, 2, &all, q("100S 100R 100R+S 100B 100B+S"), ng10, "100own3", 6, 16},
        {250, 3, &all, q("250S P250 250B"), ng10, "250own", 4, 14},
        {300, 3, &none, q("P300"), ng10, "", 2, 12},
        {350, 3, &none, q("P350"), ng10, "", 2, 12},
        {400, 3, &some, q("400S 400R 400R+S 400B"), ng10, "", 5, 15},
        {400, 3, &none, q("400R"), ng10, "", 2, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d);
        SCOPED_TRACE(c.generation);
        const QuantityDiameterGroup g = Build_QuantityGroup(c.d, c.generation, rings, *c.project);
        QStringList expected = c.models.split(QLatin1Char(' '));
        expected << split(c.ngKinds);
        if (*c.ownMarks)
            expected << split(c.ownMarks);
        EXPECT_EQ(names(g), expected);
        EXPECT_EQ(g.FirstNGIndex, c.firstNG);
        EXPECT_EQ(g.FirstOwnMarkIndex, c.firstOwn);
        for (int i = 1; i <= g.ItemCount(); ++i)
            EXPECT_EQ(g.Items[i].IsOwnMark, c.firstOwn > 0 && i >= c.firstOwn) << i;
    }
    // Generation 4 yields an empty list.
    EXPECT_EQ(Build_QuantityGroup(100, 4, rings, all).ItemCount(), 0);

    // Only exact catalogue marks are shown.
    QuantityGroupList list;
    list.Groups << Build_QuantityGroup(350, 3, rings, none) << Build_QuantityGroup(100, 0, rings, all);
    // P350 matches item 1 of the 350 group. 100j differs in case from 100J, so item 1 of the
    // generation-0 group stays hidden.
    Mark_CatalogueItems(list, {testsupport::PlainRing(q("P350"), 14, 350), testsupport::PlainRing(q("100j"), 1, 100)});
    EXPECT_TRUE(list.Groups[0].Items[1].Shown);
    EXPECT_FALSE(list.Groups[1].Items[1].Shown);
}

TEST(QuantityRows, PartsJoinColumnByColumn)
{
    testsupport::guiApp();
    print::PrintSurface surface;
    surface.StartDoc();
    // Prints one part: a four-column table of three rows, with the floor cells in columns 3 and 4,
    // which is then read back.
    const auto part = [&](const QStringList &first, const QStringList &second) {
        surface.StartTable();
        surface.AddTable(q("750|1200|675|750"), QString(), QString());
        surface.setTableCell(print::Rows, -1, -1, -1, -1, 3);
        const QStringList firstCol = {q("孔径"), q("φ150"), q("計")};
        for (int r = 1; r <= 3; ++r) {
            surface.setTableCell(print::CellText, r, 1, firstCol[r - 1]);
            surface.setTableCell(print::CellText, r, 2, r == 1 ? q("型式") : q("150S"));
            surface.setTableCell(print::CellText, r, 3, first[r - 1]);
            surface.setTableCell(print::CellText, r, 4, second[r - 1]);
        }
        return Read_QuantityTableRows(surface);
    };
    QVector<print::QuantityRow> rows;
    // The second part's columns are appended to the first part's rows, so 150S becomes 150S, 2, 1,
    // 4, 7. Only the φ150 row gets Diameter 150; the heading and 計 rows stay at 0.
    EXPECT_TRUE(Add_QuantityTableRows(part({q("1F"), q("2"), q("2")}, {q("2F"), q("1"), q("1")}), rows));
    surface.EndTable();
    EXPECT_TRUE(Add_QuantityTableRows(part({q("3F"), q("4"), q("4")}, {q("計"), q("7"), q("7")}), rows));
    surface.EndTable();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Diameter, 0);
    EXPECT_EQ(rows[1].Diameter, 150);
    EXPECT_EQ(rows[2].Diameter, 0);
    EXPECT_EQ(rows[1].Cells, (QStringList{q("150S"), q("2"), q("1"), q("4"), q("7")}));
    QVector<print::QuantityRow> shorter = rows.mid(0, 2);
    // A list of two rows cannot take three, so the call returns false.
    EXPECT_FALSE(Add_QuantityTableRows(shorter, rows));
}
