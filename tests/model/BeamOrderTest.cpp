/*
 * Checks how clsVELKORData orders a floor's girders. Sort_FloorGirders orders them by mark with
 * mode 0 and by grid lines with mode 1, re-adding the floor's girders and their sleeves under new
 * ids at the end of the table. Edit_GirderUpDown swaps a girder's contents with its neighbour in
 * the same floor and takes its sleeves along. The snapshot test checks that
 * Get_GirderSleeveSnapshot copies the girder and sleeve tables with their counters, and that
 * Set_GirderSleeveSnapshot puts them back. The fixture adds records through helpers that return
 * each new id, and reads a floor back as the list of its marks.
 */
#include "model/records/GirderTori.h"
#include "model/VelkorData.h"

#include <gtest/gtest.h>

namespace {

class BeamOrder : public ::testing::Test
{
protected:
    // Each test's store has setPrpExamineSys(true) before any record is added.
    BeamOrder() { store.setPrpExamineSys(true); }

    qint32 addFloor()
    {
        FloorRecord f;
        return store.Add_Floor(f);
    }

    qint32 addGirder(qint32 floorId, const QString &mark, quint8 kind = 0, const QString &grid = {})
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.GirderMark = mark;
        g.Kind = kind;
        g.GridLines = grid;
        return store.Add_Girder(g);
    }

    qint32 addSleeve(qint32 girderId, double position)
    {
        SleeveRecord s;
        s.GirderID = girderId;
        s.Position = position;
        return store.Add_Sleeve(s);
    }

    // Fetching a missing id fails the test, naming the id, and returns a default record.
    GirderRecord girder(qint32 id)
    {
        GirderRecord g;
        EXPECT_TRUE(store.Get_Girder(id, g)) << id;
        return g;
    }

    // The floor's beams as its list shows them: (mark, kind) in list order.
    QStringList floorMarks(qint32 floorId)
    {
        FloorRecord f;
        store.Get_Floor(floorId, f);
        QStringList marks;
        for (qint32 id : f.GirderIDs) {
            const GirderRecord g = girder(id);
            // Kind 1 is shown by a suffix, so the expected lists can tell two equal marks apart.
            marks << g.GirderMark + (g.Kind == 1 ? QStringLiteral("(小)") : QString());
        }
        return marks;
    }

    clsVELKORData store;
};

TEST_F(BeamOrder, SortByMarkUsesTheValueOfNumbersAndThenTheKind)
{
    struct Case { QStringList marks; QVector<quint8> kinds; QStringList sorted; };
    // Numbers in marks compare by value, so G2 comes before G10. Two G1 marks are ordered by kind,
    // 0 before 1. G01 and G1 are different marks, so G01 comes first in spite of its kind 1.
    const Case cases[] = {
        {{"G10", "G2", "B1"}, {0, 0, 0}, {"B1", "G2", "G10"}},
        {{"G1", "G1", "B3"}, {1, 0, 0}, {"B3", "G1", "G1(小)"}},
        // G01 and G1 pad alike but are different marks: no kind tie-break between them.
        {{"G01", "G1"}, {1, 0}, {"G01(小)", "G1"}},
        {{"G1"}, {0}, {"G1"}},
    };
    for (const Case &c : cases) {
        const qint32 f = addFloor();
        for (int i = 0; i < c.marks.size(); ++i)
            addGirder(f, c.marks[i], c.kinds[i]);
        // Mode 0 sorts by mark.
        store.Sort_FloorGirders(f, 0);
        EXPECT_EQ(floorMarks(f), c.sorted) << c.marks.join(',').toStdString();
    }
}

TEST_F(BeamOrder, SortByGridLines)
{
    const qint32 f = addFloor();
    addGirder(f, QStringLiteral("G1"), 0, QStringLiteral("X10Y1"));
    addGirder(f, QStringLiteral("G2"), 0, QStringLiteral("X2Y1"));
    addGirder(f, QStringLiteral("G3"), 0, QStringLiteral("X2Y1"));
    addGirder(f, QStringLiteral("G4"), 1, QStringLiteral("X1Y1"));
    // Mode 1 sorts by grid lines: X1Y1 comes first and X10Y1 last, so the numbers again compare by
    // value. G2 and G3 share X2Y1 and take the middle places; their order isn't checked here.
    store.Sort_FloorGirders(f, 1);
    const QStringList marks = floorMarks(f);
    ASSERT_EQ(marks.size(), 4);
    EXPECT_EQ(marks[0], QStringLiteral("G4(小)"));
    EXPECT_EQ(marks[3], QStringLiteral("G1"));
    // Get_GirderTori reads the grid text back from the girder now first on the only floor.
    EXPECT_EQ(modDummy::Get_GirderTori(girder(store.Get_FirstFloor().GirderIDs[0])), QStringLiteral("X1Y1"));
}

TEST_F(BeamOrder, SortGivesNewIdsAndKeepsNumbersAndOpenings)
{
    // The ids run 1 for G10, 2 for X on the other floor and 3 for G2, so new ids after the sort
    // must be above 3.
    const qint32 other = addFloor();
    const qint32 f = addFloor();
    const qint32 g10 = addGirder(f, QStringLiteral("G10"));
    addGirder(other, QStringLiteral("X"));
    const qint32 g2 = addGirder(f, QStringLiteral("G2"));
    addSleeve(g10, 500);
    // The sleeve at 100 is added second but stands first in the girder's list, so the list is
    // ordered by position.
    addSleeve(g10, 100);
    const GirderRecord before10 = girder(g10), before2 = girder(g2);
    SleeveRecord s100;
    // s100 is that first sleeve, kept to compare with its moved copy.
    store.Get_Sleeve(before10.SleeveIDs[0], s100);

    store.Sort_FloorGirders(f, 0);

    FloorRecord floor;
    store.Get_Floor(f, floor);
    ASSERT_EQ(floor.GirderIDs.size(), 2);
    const GirderRecord after2 = girder(floor.GirderIDs[0]), after10 = girder(floor.GirderIDs[1]);
    EXPECT_EQ(after2.GirderMark, QStringLiteral("G2"));
    EXPECT_GT(after2.GirderID, 3);
    EXPECT_GT(after10.GirderID, 3);
    // The girder numbers survive the change of ids.
    EXPECT_EQ(after2.GirderNo, before2.GirderNo);
    EXPECT_EQ(after10.GirderNo, before10.GirderNo);
    // The floor's beams move to the end of the table.
    GirderRecord first;
    // Index 1 of the whole table now holds the other floor's X, which stood second before.
    store.Get_GirderByIndex(1, first);
    EXPECT_EQ(first.GirderMark, QStringLiteral("X"));

    ASSERT_EQ(after10.SleeveIDs.size(), 2);
    SleeveRecord moved;
    store.Get_Sleeve(after10.SleeveIDs[0], moved);
    // The sleeve also gets a new id and points at the girder's new id, while its position and both
    // numbers stay the same.
    EXPECT_NE(moved.SleeveID, s100.SleeveID);
    EXPECT_EQ(moved.GirderID, after10.GirderID);
    EXPECT_EQ(moved.Position, 100);
    EXPECT_EQ(moved.SleeveNo1, s100.SleeveNo1);
    EXPECT_EQ(moved.SleeveNo2, s100.SleeveNo2);
}

TEST_F(BeamOrder, SwapStaysWithinTheFloor)
{
    const qint32 a = addFloor(), b = addFloor();
    const qint32 a1 = addGirder(a, QStringLiteral("A1"));
    const qint32 b1 = addGirder(b, QStringLiteral("B1"));
    const qint32 a2 = addGirder(a, QStringLiteral("A2"));
    const qint32 b2 = addGirder(b, QStringLiteral("B2"));

    struct Case { qint32 id; quint8 direction; bool swapped; };
    // Direction 1 moves up and 2 down; 3 is refused, as is id 99, which no girder has. A girder at
    // either end of its floor can't move, even where the table holds another floor's girder next
    // to it.
    const Case refused[] = {
        {a1, 1, false}, // first of the table
        {b2, 2, false}, // last of the table
        {b1, 1, false}, // first of its floor, though floor a's beam stands before it
        {a2, 2, false}, // last of its floor, though floor b's beam stands after it
        {a1, 3, false},
        {99, 1, false},
    };
    for (const Case &c : refused)
        EXPECT_FALSE(store.Edit_GirderUpDown(c.id, c.direction)) << c.id << int(c.direction);
    EXPECT_EQ(floorMarks(a), (QStringList{"A1", "A2"}));
    EXPECT_EQ(floorMarks(b), (QStringList{"B1", "B2"}));

    // The flag is cleared so that the swap's own effect on it can be seen.
    store.Set_DataChanged(false);
    ASSERT_TRUE(store.Edit_GirderUpDown(a2, 1));
    // The contents swap between the ids, while each id keeps its floor.
    EXPECT_EQ(floorMarks(a), (QStringList{"A2", "A1"}));
    EXPECT_EQ(girder(b1).GirderMark, QStringLiteral("B1"));
    EXPECT_EQ(girder(a1).FloorID, a);
    EXPECT_FALSE(store.Get_DataChanged()); // no openings moved
}

TEST_F(BeamOrder, SwapTakesTheOpeningsAlong)
{
    const qint32 f = addFloor();
    const qint32 g1 = addGirder(f, QStringLiteral("G1"));
    const qint32 g2 = addGirder(f, QStringLiteral("G2"));
    const qint32 s = addSleeve(g1, 1200);
    store.Set_DataChanged(false);

    // Moving G1 down swaps it with G2. Id g2 now holds the mark G1 and the sleeve, whose GirderID
    // follows it, and this time the data counts as changed.
    ASSERT_TRUE(store.Edit_GirderUpDown(g1, 2));
    EXPECT_EQ(girder(g2).GirderMark, QStringLiteral("G1"));
    EXPECT_EQ(girder(g2).SleeveIDs, IdList{s});
    EXPECT_TRUE(girder(g1).SleeveIDs.isEmpty());
    SleeveRecord sleeve;
    store.Get_Sleeve(s, sleeve);
    EXPECT_EQ(sleeve.GirderID, g2);
    EXPECT_TRUE(store.Get_DataChanged());
}

TEST_F(BeamOrder, SnapshotCopiesTablesAndCounters)
{
    const qint32 f = addFloor();
    const qint32 g = addGirder(f, QStringLiteral("G1"));
    addSleeve(g, 10);
    // The snapshot is taken before G2 is added, so it holds one girder, one sleeve and counters of
    // 1.
    const GirderSleeveSnapshot snap = store.Get_GirderSleeveSnapshot();
    addGirder(f, QStringLiteral("G2"));
    EXPECT_EQ(snap.Girders.size(), 1);
    EXPECT_EQ(snap.GirderIDCounter, 1);
    EXPECT_EQ(snap.Sleeves.size(), 1);
    EXPECT_EQ(snap.SleeveNo1Counter, 1);

    // Restoring drops G2 and resets the girder counter, so the next girder gets id 2 again.
    store.Set_GirderSleeveSnapshot(snap);
    EXPECT_EQ(store.Get_GirderCount(), 1);
    EXPECT_EQ(addGirder(f, QStringLiteral("G3")), 2);
}

} // namespace
