/*
 * Exercises the clsVELKORData store of floors, girders and sleeves. Adding a record assigns IDs
 * and numbers from counters that move past every value used. Getters return copies found by ID or
 * by 1-based position. Edits and deletes keep parent ID lists, order numbers and the modified flag
 * in step. The Store fixture adds records by value through helpers: addSleeve reads the girder
 * first so each sleeve carries its girder's FloorID, and positionsOf turns a girder's SleeveIDs
 * back into positions. Further tests cover settings shared from floor one, NG serial numbers and
 * labels, and sleeve labels.
 */
#include "model/para/ParaIni.h"
#include "model/VelkorData.h"

#include <gtest/gtest.h>

namespace {

// A store in plain mode with helpers that add records by value.
class Store : public ::testing::Test
{
protected:
    Store() { store.setPrpExamineSys(true); }

    qint32 addFloor(const QString &name = {})
    {
        FloorRecord f;
        f.FloorName = name;
        return store.Add_Floor(f);
    }

    qint32 addGirder(qint32 floorId, const QString &mark = {}, quint8 kind = 0)
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.GirderMark = mark;
        g.Kind = kind;
        return store.Add_Girder(g);
    }

    // The girder is read first so the new sleeve gets the same FloorID as its girder.
    qint32 addSleeve(qint32 girderId, double position)
    {
        GirderRecord g;
        store.Get_Girder(girderId, g);
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirderID = girderId;
        s.Position = position;
        return store.Add_Sleeve(s);
    }

    // Each lookup is checked, so an ID in SleeveIDs with no stored sleeve fails the test instead
    // of adding a default position.
    QVector<double> positionsOf(qint32 girderId)
    {
        GirderRecord g;
        EXPECT_TRUE(store.Get_Girder(girderId, g));
        QVector<double> out;
        for (qint32 id : g.SleeveIDs) {
            SleeveRecord s;
            EXPECT_TRUE(store.Get_Sleeve(id, s));
            out << s.Position;
        }
        return out;
    }

    clsVELKORData store;
};

TEST_F(Store, OpeningsStayInPositionOrder)
{
    const qint32 g = addGirder(addFloor());
    // Sleeves are added out of order. The girder's SleeveIDs still come back sorted by Position.
    const qint32 first = addSleeve(g, 1000);
    addSleeve(g, 5000);
    addSleeve(g, 3000);
    EXPECT_EQ(positionsOf(g), (QVector<double>{1000, 3000, 5000}));

    SleeveRecord s;
    ASSERT_TRUE(store.Get_Sleeve(first, s));
    // Moving the first sleeve from 1000 to 6000 re-sorts the list on edit, so it ends up last.
    s.Position = 6000;
    store.Set_DataChanged(false);
    ASSERT_TRUE(store.Edit_Sleeve(s, nullptr, false));
    EXPECT_EQ(positionsOf(g), (QVector<double>{3000, 5000, 6000}));
    EXPECT_TRUE(store.Get_DataChanged()); // every stored opening marks the project
}

TEST_F(Store, RecordsAreCopiesFoundByIdOrPosition)
{
    const qint32 f = addFloor(QStringLiteral("1FL"));
    const qint32 g1 = addGirder(f, QStringLiteral("G1"));
    const qint32 g2 = addGirder(f, QStringLiteral("G2"));

    GirderRecord g;
    ASSERT_TRUE(store.Get_Girder(g2, g));
    EXPECT_EQ(g.GirderMark, QStringLiteral("G2"));
    // With the third argument true the key is a 1-based position among the girders, so 1 finds g1.
    ASSERT_TRUE(store.Get_Girder(1, g, true));
    EXPECT_EQ(g.GirderID, g1);
    ASSERT_TRUE(store.Get_GirderByIndex(2, g));
    EXPECT_EQ(g.GirderID, g2);

    g.GirderMark = QStringLiteral("changed");
    GirderRecord again;
    store.Get_Girder(g2, again);
    EXPECT_EQ(again.GirderMark, QStringLiteral("G2")); // the copy does not reach the store

    GirderRecord untouched;
    untouched.GirderMark = QStringLiteral("keep");
    // With two girders, positions 0 and 3 are out of range, 99 matches no ID and -1 matches no
    // position. Each lookup fails and leaves the output record as it was.
    for (auto [key, byIndex] : {std::pair{0, true}, {3, true}, {99, false}, {-1, true}}) {
        EXPECT_FALSE(store.Get_Girder(key, untouched, byIndex)) << key;
        EXPECT_EQ(untouched.GirderMark, QStringLiteral("keep"));
    }
    EXPECT_FALSE(store.Edit_GirderByIndex(3, g, true));
    // A default-built record matches no stored girder, so the edit fails.
    EXPECT_FALSE(store.Edit_Girder(GirderRecord{}, false));

    FloorRecord floor;
    ASSERT_TRUE(store.Get_Floor(f, floor));
    // Add_Girder appends each new ID to its floor's GirderIDs, in the order added.
    EXPECT_EQ(floor.GirderIDs, (IdList{g1, g2}));
}

TEST_F(Store, IdsAreNeverGivenTwiceAndFloorsKeepTheirOrder)
{
    const qint32 a = addFloor(), b = addFloor(), c = addFloor();
    // Deleting b closes the gap in OrderNo, so a and c become 1 and 2, while c keeps its ID 3.
    ASSERT_TRUE(store.Del_Floor(b));
    FloorRecord f;
    ASSERT_TRUE(store.Get_Floor(a, f));
    EXPECT_EQ(f.OrderNo, 1);
    ASSERT_TRUE(store.Get_Floor(c, f));
    EXPECT_EQ(f.OrderNo, 2);
    EXPECT_EQ(f.FloorID, 3);

    FloorRecord added;
    // The counter goes on to 4 instead of reusing b's 2. Add_Floor also writes the new ID and
    // OrderNo into the record passed in.
    EXPECT_EQ(store.Add_Floor(added), 4);
    EXPECT_EQ(added.FloorID, 4);
    EXPECT_EQ(added.OrderNo, 3);

    const qint32 g = addGirder(a);
    store.Del_Girder(g);
    // Girder and sleeve IDs likewise go past a deleted ID rather than reusing it.
    EXPECT_EQ(addGirder(a), g + 1);
    const qint32 s = addSleeve(g + 1, 100);
    store.Del_Sleeve(s);
    EXPECT_EQ(addSleeve(g + 1, 100), s + 1);
}

TEST_F(Store, RawOpeningsStayOutOfTheirBeamsList)
{
    const qint32 g = addGirder(addFloor());
    const qint32 listed = addSleeve(g, 100);
    SleeveRecord raw;
    raw.GirderID = g;
    // Add_SleeveRaw keeps the ID and numbers it is given. It refuses an ID already in use or an ID
    // of 0, and it does not add the sleeve to its girder's SleeveIDs.
    raw.SleeveID = 7;
    raw.SleeveNo1 = 40;
    EXPECT_TRUE(store.Add_SleeveRaw(raw));
    EXPECT_FALSE(store.Add_SleeveRaw(raw)); // the ID is taken
    raw.SleeveID = 0;
    EXPECT_FALSE(store.Add_SleeveRaw(raw));

    SleeveRecord found;
    ASSERT_TRUE(store.Get_Sleeve(7, found));
    EXPECT_EQ(found.SleeveNo1, 40);
    GirderRecord girder;
    ASSERT_TRUE(store.Get_Girder(g, girder));
    EXPECT_EQ(girder.SleeveIDs, (IdList{listed}));
    // The counter moves past the raw ID 7, so the next ordinary add gets 8.
    EXPECT_EQ(addSleeve(g, 200), 8);
}

TEST_F(Store, NumbersAreKeptOrTakenFromTheirCounters)
{
    const qint32 f = addFloor();
    GirderRecord g;
    g.FloorID = f;
    // Add_GirderNo stores a copy numbered 40 and leaves g at 0. The counter then continues from
    // there, so the next plain Add_Girder gets 41.
    const qint32 kept = store.Add_GirderNo(g, 40);
    EXPECT_EQ(g.GirderNo, 0); // the number goes to the stored copy only
    const qint32 next = store.Add_Girder(g);
    GirderRecord r;
    store.Get_Girder(kept, r);
    EXPECT_EQ(r.GirderNo, 40);
    store.Get_Girder(next, r);
    EXPECT_EQ(r.GirderNo, 41);

    SleeveRecord s;
    s.GirderID = kept;
    // Unlike the girder form, Add_SleeveNo writes 7 and 20 into s itself. The following Add_Sleeve
    // takes 8 and 21 from the counters and writes them into s too.
    store.Add_SleeveNo(s, 7, 20);
    EXPECT_EQ(s.SleeveNo1, 7);
    EXPECT_EQ(s.SleeveNo2, 20);
    store.Add_Sleeve(s);
    EXPECT_EQ(s.SleeveNo1, 8);
    EXPECT_EQ(s.SleeveNo2, 21);
}

TEST_F(Store, AddingWithDefaultsFillsTheBeamByKind)
{
    // The defaults come from the global gudtPara, so it is filled here and cleared at the end of
    // the test.
    modKVVELKORConnect::Set_ParaDefaults(gudtPara);
    const qint32 f = addFloor();
    for (bool defaults : {true, false}) {
        GirderRecord g;
        g.FloorID = f;
        g.Kind = 1;
        g.Span = 6000;
        GirderRecord stored;
        // With the third argument true, a kind 1 girder of span 6000 is stored with LoadWidth
        // 3000, TributaryWidth 6000 and SupportCode 2. With false, all three stay 0.
        ASSERT_TRUE(store.Get_Girder(store.Add_Girder(g, nullptr, defaults), stored));
        EXPECT_EQ(stored.LoadWidth, defaults ? 3000 : 0);
        EXPECT_EQ(stored.TributaryWidth, defaults ? 6000 : 0);
        EXPECT_EQ(stored.SupportCode, defaults ? 2 : 0);
    }
    gudtPara = ParaRecord{};
}

TEST_F(Store, DeletingAFloorOrBeamRemovesItsChildren)
{
    const qint32 f1 = addFloor(), f2 = addFloor();
    const qint32 g1 = addGirder(f1), g2 = addGirder(f1), other = addGirder(f2);
    addSleeve(g1, 100);
    addSleeve(g2, 200);
    const qint32 kept = addSleeve(other, 300);

    // Deleting f1 removes g1, g2 and their sleeves. Only f2, its girder and the sleeve at 300
    // remain.
    ASSERT_TRUE(store.Del_Floor(f1));
    EXPECT_EQ(store.Get_FloorCount(), 1);
    EXPECT_EQ(store.Get_GirderCount(), 1);
    ASSERT_EQ(store.Get_SleeveCount(), 1);
    SleeveRecord s;
    EXPECT_TRUE(store.Get_Sleeve(kept, s));

    // A beam deleted from the beam list leaves its openings, listed by no beam.
    ASSERT_TRUE(store.Del_Girder(other));
    EXPECT_EQ(store.Get_SleeveCount(), 1);
    FloorRecord floor;
    store.Get_Floor(f2, floor);
    EXPECT_TRUE(floor.GirderIDs.isEmpty());

    const qint32 g3 = addGirder(f2);
    addSleeve(g3, 400);
    // When a zKVF5 is passed, Del_Girder also removes the girder's sleeve, so the count goes from
    // 2 back to 1.
    const zKVF5 target;
    ASSERT_TRUE(store.Del_Girder(g3, &target));
    EXPECT_EQ(store.Get_SleeveCount(), 1);
}

TEST_F(Store, ModifiedFlagFollowsEachOperation)
{
    const qint32 f = addFloor();
    const qint32 g = addGirder(f);
    const qint32 s = addSleeve(g, 100);
    FloorRecord floor;
    GirderRecord girder;
    SleeveRecord sleeve;
    store.Get_Floor(f, floor);
    store.Get_Girder(g, girder);
    store.Get_Sleeve(s, sleeve);
    // An opening whose beam went without it.
    SleeveRecord orphan;
    const qint32 g2 = addGirder(f);
    store.Get_Sleeve(addSleeve(g2, 200), orphan);
    store.Del_Girder(g2);

    struct Case { const char *what; std::function<void()> op; bool changed; };
    // Each case clears the flag first, so it shows the effect of one operation alone. Sleeve edits
    // mark the project whatever the last argument says, and deletes mark it even for IDs that do
    // not exist. NG info copies, NG numbering and reads leave the flag clear.
    const Case cases[] = {
        {"floor stored unmarked", [&] { store.Edit_Floor(floor, false); }, false},
        {"floor stored marked", [&] { store.Edit_Floor(floor, true); }, true},
        {"beam stored unmarked", [&] { store.Edit_Girder(girder, false); }, false},
        {"beam by position marked", [&] { store.Edit_GirderByIndex(1, girder, true); }, true},
        {"opening stored unmarked", [&] { store.Edit_Sleeve(sleeve, nullptr, false); }, true},
        {"opening without beam stored", [&] { store.Edit_Sleeve(orphan, nullptr, false); }, true},
        {"NG info copied", [&] { store.Edit_SleeveNGInfo(sleeve); }, false},
        {"NG number given", [&] { qint32 n = 0; store.Get_NG_CountNo(0, 1, n); }, false},
        {"missing floor deleted", [&] { store.Del_Floor(99); }, true},
        {"missing beam deleted", [&] { store.Del_Girder(99); }, true},
        {"missing opening deleted", [&] { store.Del_Sleeve(99); }, true},
        {"floor added", [&] { FloorRecord r; store.Add_Floor(r); }, true},
        {"reads", [&] { store.Get_FirstFloor(); store.Get_Floor(f, floor); }, false},
    };
    for (const Case &c : cases) {
        store.Set_DataChanged(false);
        c.op();
        EXPECT_EQ(store.Get_DataChanged(), c.changed) << c.what;
    }
}

TEST_F(Store, ProjectSettingsOfFloorOneReachEveryFloor)
{
    const qint32 f1 = addFloor(), f2 = addFloor();
    FloorRecord first;
    store.Get_Floor(f1, first);
    first.ProjectName = QStringLiteral("物件");
    first.PitchRatioS = 2.0;
    first.MaxHoleSubDia = 500;
    first.PitchRatioSRC = 4.0;
    first.UseTypeB = 1;
    // Editing floor one copies project-wide fields such as ProjectName, PitchRatioS and
    // MaxHoleSubDia to the other floors. PitchRatioSRC and UseTypeB are not copied.
    store.Edit_Floor(first, true);

    FloorRecord second;
    store.Get_Floor(f2, second);
    EXPECT_EQ(second.ProjectName, QStringLiteral("物件"));
    EXPECT_EQ(second.PitchRatioS, 2.0);
    EXPECT_EQ(second.MaxHoleSubDia, 500);
    EXPECT_EQ(second.PitchRatioSRC, 0); // not among the copied settings
    EXPECT_EQ(second.UseTypeB, 0);

    second.ProjectName = QStringLiteral("other");
    // Editing another floor copies nothing back, so floor one keeps its name.
    store.Edit_Floor(second, true);
    store.Get_Floor(f1, first);
    EXPECT_EQ(first.ProjectName, QStringLiteral("物件"));
}

TEST_F(Store, FirstFloorOfAnEmptyStoreIsAllEmpty)
{
    // With no floors the result is a default FloorRecord rather than a failure.
    EXPECT_EQ(store.Get_FirstFloor(), FloorRecord{});
    addFloor(QStringLiteral("B1"));
    EXPECT_EQ(store.Get_FirstFloor().FloorName, QStringLiteral("B1"));
}

TEST_F(Store, NGSerialNumbersRunFrom1To9999)
{
    struct Case { qint32 ring; quint8 ngCode; qint32 number; bool given; };
    // A number is given only to a sleeve with ring 0 or a nonzero NG code, and only if it has none
    // yet. The number given equals the counter's value after the call.
    const Case cases[] = {
        {5, 0, 0, false}, // a ring and nothing NG
        {0, 0, 7, false}, // already numbered
        {0, 0, 0, true},
        {5, 3, 0, true},
    };
    for (const Case &c : cases) {
        qint32 n = c.number;
        EXPECT_EQ(store.Get_NG_CountNo(c.ring, c.ngCode, n), c.given);
        EXPECT_EQ(n, c.given ? store.NGSerialCounter() : c.number);
    }
    qint32 n = 0;
    // Draws numbers until the counter reaches 9999. The draw after that wraps to 1 instead of
    // giving 10000.
    while (store.NGSerialCounter() < 9999) {
        n = 0;
        store.Get_NG_CountNo(0, 1, n);
    }
    EXPECT_EQ(n, 9999);
    n = 0;
    ASSERT_TRUE(store.Get_NG_CountNo(0, 1, n));
    EXPECT_EQ(n, 1);
}

TEST_F(Store, NGLabels)
{
    struct Case { qint32 ring; quint8 ngCode; qint32 number; quint8 withNumber; const char *label; };
    // A sleeve with a ring and NG code 0 gets no label. Otherwise the label is NG followed by
    // NGNo, even when that number is 0, or just NG when withNumber is 0.
    const Case cases[] = {
        {5, 0, 0, 1, ""},
        {5, 2, 12, 1, "NG12"},
        {0, 0, 0, 1, "NG0"},
        {0, 0, 12, 0, "NG"},
    };
    for (const Case &c : cases) {
        SleeveRecord s;
        s.RingNo = c.ring;
        s.NGCode = c.ngCode;
        s.NGNo = c.number;
        EXPECT_EQ(store.Get_NGLabel(s, c.withNumber), QString::fromLatin1(c.label));
    }
}

TEST_F(Store, OpeningLabelCountsTheBeamsOfItsFloor)
{
    const qint32 f1 = addFloor(), f2 = addFloor();
    addGirder(f1);
    addGirder(f2); // another floor's beam between them does not count
    addGirder(f1);
    const qint32 g = addGirder(f1);
    addSleeve(g, 100);
    const qint32 second = addSleeve(g, 200);

    GirderRecord girder;
    store.Get_Girder(g, girder);
    qint32 sleevePos = 0, girderPos = 0;
    // The label is the girder's position among f1's girders, a dash, then the sleeve's position on
    // the girder. Third girder of f1 and second sleeve give 3-2, and both positions are also
    // returned.
    EXPECT_EQ(store.Get_SleeveLabel(girder, second, sleevePos, girderPos), QStringLiteral("3-2"));
    EXPECT_EQ(sleevePos, 2);
    EXPECT_EQ(girderPos, 3);
    // An ID that is not on the girder gives an empty label.
    EXPECT_EQ(store.Get_SleeveLabel(girder, 99, sleevePos, girderPos), QString());
}

TEST_F(Store, OpeningByPositionMustCarryTheSameId)
{
    const qint32 g = addGirder(addFloor());
    const qint32 a = addSleeve(g, 100);
    addSleeve(g, 200);
    SleeveRecord s;
    store.Get_Sleeve(a, s);
    s.Height = 250;
    // Position 2 holds the other sleeve, whose ID differs from s, so the edit is refused. Position
    // 1 matches, and the new height is stored.
    EXPECT_FALSE(store.Edit_SleeveByIndex(2, s, nullptr, true));
    EXPECT_TRUE(store.Edit_SleeveByIndex(1, s, nullptr, true));
    SleeveRecord r;
    store.Get_Sleeve(a, r);
    EXPECT_EQ(r.Height, 250);
}

} // namespace
