#include "catalog/RingCatalog.h"
#include "support/Rings.h"

#include <gtest/gtest.h>

namespace {

RingRecord ring(const QString &mark, quint8 code, double d, double d3 = 0)
{
    RingRecord r = testsupport::PlainRing(mark, code, d);
    r.D3 = d3;
    return r;
}

SPRecord sp(const QString &mark, double d, double b1)
{
    SPRecord s;
    s.SPMark = mark;
    s.D = d;
    s.B1 = b1;
    s.Sb = 9;
    return s;
}

// rows become slots 1..n of the catalogue, as the loader hands them over.
clsVelkor catalogueOf(const QVector<RingRecord> &rings, const QVector<SPRecord> &sps = {})
{
    clsVelkor c;
    c.Set_RingTable(int(rings.size()), QVector<RingRecord>{RingRecord()} + rings);
    c.Set_SPTable(int(sps.size()), QVector<SPRecord>{SPRecord()} + sps);
    return c;
}

QStringList marksBySize(const clsVelkor &c, double d)
{
    QVector<QString> marks;
    QVector<quint8> codes;
    const int n = c.Get_MarkBySize(d, marks, codes);
    EXPECT_EQ(marks.size(), n + 1);
    EXPECT_EQ(codes.size(), n + 1);
    return QStringList(marks.begin() + 1, marks.end());
}

QStringList allMarks(const clsVelkor &c)
{
    QVector<RingRecord> rows;
    const int n = c.Get_RingTable(rows);
    QStringList marks;
    for (int i = 1; i <= n; ++i)
        marks.append(rows[i].Mark);
    return marks;
}

TEST(RingCatalog, EmptyCatalogueAnswersNothing)
{
    const clsVelkor c;
    QVector<double> sizes{1, 2, 3};
    EXPECT_EQ(c.Get_SizeList(sizes), 0);
    EXPECT_EQ(sizes.size(), 1);
    EXPECT_TRUE(marksBySize(c, 150).isEmpty());
    RingRecord found = ring("x", 5, 1);
    EXPECT_EQ(c.Get_RingByMark("150A", found), 0);
    EXPECT_EQ(found, RingRecord());
    EXPECT_EQ(c.prpFileName2(), "DrmRSVHH2.mst");
}

TEST(RingCatalog, TrialOrderPutsTheFirstOfEachPreferredTypeFirst)
{
    const QVector<RingRecord> withoutP{ring("150A", 5, 150), ring("150R", 9, 150), ring("150S", 8, 150),
                                       ring("150R+S", 11, 150), ring("150B", 10, 150), ring("150B+S", 12, 150)};
    EXPECT_EQ(marksBySize(catalogueOf(withoutP), 150),
              QStringList({"150S", "150R", "150R+S", "150B", "150B+S", "150A"}));

    EXPECT_EQ(marksBySize(catalogueOf(withoutP + QVector<RingRecord>{ring("P150", 14, 150)}), 150),
              QStringList({"150S", "P150", "150R", "150R+S", "150B", "150B+S", "150A"}));

    // A code-15 model switches to the P order too, though it is not moved itself.
    EXPECT_EQ(marksBySize(catalogueOf({ring("150R", 9, 150), ring("X150", 15, 150), ring("150S", 8, 150)}), 150),
              QStringList({"150S", "150R", "X150"}));

    // Without 8, 14 or 15 the table order stays.
    EXPECT_EQ(marksBySize(catalogueOf({ring("150A", 5, 150), ring("150B", 6, 150), ring("150R", 9, 150)}), 150),
              QStringList({"150A", "150B", "150R"}));

    // Only the first of a preferred code moves; a second keeps its place.
    EXPECT_EQ(marksBySize(catalogueOf({ring("150A", 5, 150), ring("R-1", 9, 150), ring("R-2", 9, 150),
                                       ring("150S", 8, 150)}),
                          150),
              QStringList({"150S", "R-1", "150A", "R-2"}));

    // Type codes travel with their marks.
    QVector<QString> marks;
    QVector<quint8> codes;
    catalogueOf(withoutP).Get_MarkBySize(150, marks, codes);
    EXPECT_EQ(codes, (QVector<quint8>{0, 8, 9, 11, 10, 12, 5}));
}

TEST(RingCatalog, DiametersAreComparedExactly)
{
    const clsVelkor c = catalogueOf({ring("250A", 5, 250), ring("150A", 5, 150), ring("odd", 7, 150.0000001),
                                     ring("150B", 6, 150), ring("100A", 5, 100)});
    QVector<double> sizes;
    EXPECT_EQ(c.Get_SizeList(sizes), 4);
    EXPECT_EQ(sizes, (QVector<double>{0, 100, 150, 150.0000001, 250}));
    EXPECT_EQ(marksBySize(c, 150), QStringList({"150A", "150B"}));
    EXPECT_EQ(marksBySize(c, 150.0000001), QStringList({"odd"}));
}

TEST(RingCatalog, GeneratedRowsFollowTheSPParts)
{
    clsVelkor c = catalogueOf({ring("150R", 9, 150, 218), ring("150R", 9, 150, 219), ring("150B", 10, 150, 233),
                               ring("150A", 5, 150), ring("200R", 9, 200)},
                              {sp("SP150", 150, 290), sp("SP150b", 150, 300), sp("SP250", 250, 390)});
    c.MakeData_Velkor3();

    EXPECT_EQ(allMarks(c), QStringList({"150R", "150R", "150B", "150A", "200R",
                                        "150S", "150S", "250S",
                                        "150R+S", "150R+S", "150R+S", "150R+S", "150B+S", "150B+S"}));

    // A generated S row has no dimension of its own; they are its SP part's.
    RingRecord s;
    EXPECT_EQ(c.Get_RingByMark("150S", s), 6);
    RingRecord expectedS;
    expectedS.Mark = "150S";
    expectedS.TypeCode = 8;
    expectedS.D = 150;
    expectedS.Combined = -1;
    expectedS.SP = sp("SP150", 150, 290);
    EXPECT_EQ(s, expectedS);

    // A combined row is the ring row with the SP part of its diameter; the first wins the look-up.
    RingRecord rs;
    EXPECT_EQ(c.Get_RingByMark("150R+S", rs), 9);
    EXPECT_EQ(rs.TypeCode, 11);
    EXPECT_EQ(rs.D3, 218);
    EXPECT_EQ(rs.Combined, -1);
    EXPECT_EQ(rs.SP.SPMark, "SP150");
    QVector<RingRecord> rows;
    c.Get_RingTable(rows);
    EXPECT_EQ(rows[10].SP.SPMark, "SP150b");
    EXPECT_EQ(rows[11].D3, 219);
    EXPECT_EQ(rows[13].TypeCode, 12);
    EXPECT_EQ(rows[1].Combined, 0);

    // Called again, it appends again, from the rows present at that time.
    c.MakeData_Velkor3();
    // 3 more S rows, and 6 more combined rows from the four R and B rows of 150.
    EXPECT_EQ(c.ringCount(), 14 + 3 + 6);
}

TEST(RingCatalog, WithoutSPPartsNothingIsGenerated)
{
    clsVelkor c = catalogueOf({ring("150R", 9, 150), ring("150B", 10, 150)});
    c.MakeData_Velkor3();
    EXPECT_EQ(allMarks(c), QStringList({"150R", "150B"}));
}

TEST(RingCatalog, MarksAreMatchedExactlyAndRecordsLeaveAsCopies)
{
    const clsVelkor c = catalogueOf({ring("150A", 5, 150, 1), ring("150a", 5, 150, 2), ring("150A", 5, 150, 3)});
    RingRecord r;
    EXPECT_EQ(c.Get_RingByMark("150a", r), 2);
    EXPECT_EQ(r.D3, 2);
    EXPECT_EQ(c.Get_RingByMark("150A", r), 1);
    EXPECT_EQ(r.D3, 1);
    EXPECT_EQ(c.Get_RingByMark("150A ", r), 0);
    EXPECT_EQ(c.Get_RingByMark("", r), 0);

    QVector<RingRecord> rows;
    c.Get_RingTable(rows);
    rows[1].D3 = 99;
    c.Get_RingByMark("150A", r);
    EXPECT_EQ(r.D3, 1);
}

} // namespace
