/*
 * Exercises three groups of sorts. The zPBSortProc index sorts reorder the shared payload array
 * glngSortIdx by one of several global key arrays. The zPBComProc list cleaners sort, deduplicate
 * or subtract a list and shrink its count. The modAvel double sorts sort in place. Every array is
 * indexed from 1, and slot 0 is not data. The fixture empties the globals after each test, because
 * the sorts read them as they find them.
 */
#include "core/Avel.h"
#include "core/ComProc.h"
#include "core/SortProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

using namespace zPBSortProc;

namespace {

// Slot 0 of the arrays is not data; these fixtures put a marker there.
std::vector<std::int32_t> longs(std::initializer_list<std::int32_t> data)
{
    // The value -99 cannot pass for data. Tests that compare the whole vector therefore also show
    // that the index sorts leave slot 0 alone, while the double sorts overwrite it with their
    // sentinel.
    std::vector<std::int32_t> v{-99};
    v.insert(v.end(), data);
    return v;
}

std::vector<double> doubles(std::initializer_list<double> data)
{
    std::vector<double> v{-99};
    v.insert(v.end(), data);
    return v;
}

// The data slots 1 to n of an array (the cleaners rebuild the whole array).
template<typename T>
std::vector<T> dataSlots(const std::vector<T> &v)
{
    // v must hold at least slot 0, or begin() + 1 would pass its end.
    return std::vector<T>(v.begin() + 1, v.end());
}

class IndexSort : public ::testing::Test
{
protected:
    // Without this step a later test would inherit keys or indices left behind by an earlier one.
    void TearDown() override
    {
        glngSortIdx.clear();
        glngSortKey.clear();
        gdblSortKey.clear();
        gstrSortKey.clear();
        gusrSortKey.clear();
    }
};

} // namespace

TEST_F(IndexSort, NoEntryOrOneEntryStaysAsItIs)
{
    // Only slot 0 is present: the sort succeeds and changes nothing.
    glngSortIdx = longs({});
    glngSortKey = longs({});
    EXPECT_TRUE(SortIndexLng(false));
    EXPECT_EQ(glngSortIdx, longs({}));

    glngSortIdx = longs({5});
    glngSortKey = longs({9});
    EXPECT_TRUE(SortIndexLng(true));
    EXPECT_EQ(glngSortIdx, longs({5}));
}

TEST_F(IndexSort, LongKeysFollowTheShellSortsOrderOfEqualKeys)
{
    // Worked through the halving gaps 2, 1: the two keys 1 end up exchanged,
    // where a stable sort would keep payload 2 before 3.
    glngSortIdx = longs({1, 2, 3, 4});
    glngSortKey = longs({2, 1, 1, 0});
    ASSERT_TRUE(SortIndexLng(false));
    EXPECT_EQ(glngSortIdx, longs({4, 3, 2, 1}));
    // The key array is reordered along with the indices, so it ends up ascending.
    EXPECT_EQ(glngSortKey, longs({0, 1, 1, 2}));

    glngSortIdx = longs({1, 2, 3});
    glngSortKey = longs({3, 1, 2});
    // Descending order of keys 3, 1, 2 puts payloads 1, 3, 2 in that order.
    ASSERT_TRUE(SortIndexLng(true));
    EXPECT_EQ(glngSortIdx, longs({1, 3, 2}));
}

TEST_F(IndexSort, DoubleKeysAreCleanedFirst)
{
    glngSortIdx = longs({1, 2});
    // The keys differ only in their last bit. Cleaning makes both 0.3, so the order stays as
    // given, and the cleaned values are written back into the key array.
    gdblSortKey = doubles({0.30000000000000004, 0.3});
    ASSERT_TRUE(SortIndexDbl(false));
    EXPECT_EQ(glngSortIdx, longs({1, 2}));
    EXPECT_EQ(gdblSortKey[1], 0.3);
    EXPECT_EQ(gdblSortKey[2], 0.3);
}

TEST_F(IndexSort, TextKeysCompareBinaryUnlessMadeDigitRunKeys)
{
    const QStringList marks{"B10", "B2", "b1", "B1", "B"};
    glngSortIdx = longs({1, 2, 3, 4, 5});
    // Slot 0 of the text keys is an empty string.
    gstrSortKey = {QString()};
    for (const QString &m : marks)
        gstrSortKey.push_back(m);
    ASSERT_TRUE(SortIndexStr(false));
    // A binary comparison puts capitals before lowercase and compares digits as characters, so B10
    // comes before B2.
    EXPECT_EQ(glngSortIdx, longs({5, 4, 1, 2, 3})); // B, B1, B10, B2, b1

    glngSortIdx = longs({1, 2, 3, 4, 5});
    gstrSortKey = {QString()};
    for (const QString &m : marks)
        gstrSortKey.push_back(zPBComProc::FormatDigitRuns(m, 8, 0, QString()));
    ASSERT_TRUE(SortIndexStr(false));
    EXPECT_EQ(glngSortIdx, longs({5, 4, 2, 1, 3})); // B, B1, B2, B10, b1
}

TEST_F(IndexSort, PointKeys)
{
    const std::vector<Point2D> points{{0, 0}, {5, 1}, {2, 3}, {1, 3}};
    const struct {
        bool descending, yFirst;
        std::vector<std::int32_t> order;
    } cases[] = {
        {false, true, longs({1, 3, 2})},  // (5,1), (1,3), (2,3)
        {false, false, longs({3, 2, 1})}, // (1,3), (2,3), (5,1)
        {true, true, longs({2, 3, 1})},   // (2,3), (1,3), (5,1)
    };
    // yFirst sorts by Y and breaks ties with X, and the traced orders are in the case comments.
    // Slot 0 of points is not sorted.
    for (const auto &c : cases) {
        glngSortIdx = longs({1, 2, 3});
        gusrSortKey = points;
        ASSERT_TRUE(SortIndexPoint(c.descending, c.yFirst));
        EXPECT_EQ(glngSortIdx, c.order) << c.descending << c.yFirst;
    }

    // Coordinates that differ only in noise are equal, so Y decides.
    glngSortIdx = longs({1, 2});
    // The X values are 0.1 + 0.2 and 0.3. Once cleaned they are equal, so the smaller Y of point 2
    // puts it first.
    gusrSortKey = {{}, {0.1 + 0.2, 2}, {0.3, 1}};
    ASSERT_TRUE(SortIndexPoint(false, false));
    EXPECT_EQ(glngSortIdx, longs({2, 1}));
    // Both X values clean to 0.3, so slot 2 reads 0.3 whichever point it now holds.
    EXPECT_EQ(gusrSortKey[2].X, 0.3);
}

TEST_F(IndexSort, ShortKeyArrayIsRefused)
{
    // One key for two payloads: the sort refuses and leaves the indices as they were.
    glngSortIdx = longs({2, 1});
    gdblSortKey = doubles({5});
    EXPECT_FALSE(SortIndexDbl(false));
    EXPECT_EQ(glngSortIdx, longs({2, 1}));
}

TEST(ListCleaners, SortUniqueLng)
{
    const struct {
        std::vector<std::int32_t> values;
        std::int32_t count;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {longs({3, 1, 3, 2}), 4, {1, 2, 3}},
        {longs({7}), 1, {7}},
        {longs({2, 1}), 0, {2, 1}},          // count below 2: unchanged
        {longs({2, 2, 1, 0}), 3, {1, 2}},    // only slots 1 to count take part
    };
    // A count below 2 leaves both the list and the count unchanged. Otherwise the list is rebuilt
    // from slots 1 to count, with duplicates removed and sorted, and count becomes the number
    // left.
    for (const auto &c : cases) {
        auto values = c.values;
        std::int32_t count = c.count;
        ASSERT_TRUE(zPBComProc::SortUniqueLng(values, count));
        EXPECT_EQ(dataSlots(values), c.expected);
        EXPECT_EQ(count, c.count < 2 ? c.count : std::int32_t(c.expected.size()));
    }

    auto values = longs({1, 2});
    std::int32_t count = 9;
    // A count larger than the array holds is refused without touching it.
    EXPECT_FALSE(zPBComProc::SortUniqueLng(values, count));
    EXPECT_EQ(values, longs({1, 2}));
}

TEST(ListCleaners, SortUniqueDbl)
{
    const struct {
        std::vector<double> values;
        double tolerance;
        std::vector<double> expected;
    } cases[] = {
        {doubles({1.8, 1.0, 1.4}), 0.5, {1.0, 1.8}},
        {doubles({1.0, 1.4, 1.5, 1.9}), 0.5, {1.0, 1.5}},
        {doubles({200, 100, 200, 150}), 0, {100, 150, 200}},
        {doubles({0.1 + 0.2, 0.3}), 0, {0.3, 0.1 + 0.2}}, // not cleaned
    };
    // Each value is measured against the last value kept, not the last one seen, and only a
    // difference strictly below the tolerance drops it. In {1.0, 1.4, 1.5, 1.9}, 1.4 goes (0.4),
    // 1.5 stays (0.5) and 1.9 goes (0.4). With tolerance 0 the exact duplicate 200 goes, but 0.3
    // and 0.1 + 0.2 both stay.
    for (const auto &c : cases) {
        auto values = c.values;
        std::int32_t count = std::int32_t(values.size() - 1);
        ASSERT_TRUE(zPBComProc::SortUniqueDbl(values, count, c.tolerance));
        EXPECT_EQ(dataSlots(values), c.expected);
        EXPECT_EQ(count, std::int32_t(c.expected.size()));
    }
}

TEST(ListCleaners, SortExceptLng)
{
    const struct {
        std::vector<std::int32_t> values, removal, expected;
    } cases[] = {
        {longs({1, 2, 3}), longs({2, 10}), {1, 3}},
        {longs({3, 1, 2}), longs({5}), {1, 2, 3}},
        {longs({2, 4, 0, 2}), longs({2, 0}), {2, 4}}, // one occurrence per removal entry
        {longs({3, 1, 2}), longs({}), {1, 2, 3}},     // no removal: sorted only
        {longs({5, 5}), longs({5, 5, 5}), {}},
    };
    // Each removal entry takes away at most one occurrence. {2, 4, 0, 2} less {2, 0} keeps one 2
    // and the 4. Three 5s against two leave an empty list with count 0.
    for (const auto &c : cases) {
        auto values = c.values;
        auto removal = c.removal;
        std::int32_t count = std::int32_t(values.size() - 1);
        ASSERT_TRUE(zPBComProc::SortExceptLng(values, count, removal, std::int32_t(removal.size() - 1)));
        EXPECT_EQ(dataSlots(values), c.expected);
        EXPECT_EQ(count, std::int32_t(c.expected.size()));
        EXPECT_TRUE(std::is_sorted(removal.begin() + 1, removal.end())); // the caller's list is sorted too
    }
}

TEST(DoubleSort, QuickSortDbl)
{
    std::vector<double> only0{42};
    // With no data slots, only slot 0 changes, and it becomes the sentinel.
    modAvel::QuickSortDbl(only0);
    EXPECT_EQ(only0, std::vector<double>{-1.79769313486231E+308});

    auto twelve = doubles({5, -1, 12, 3, 3, 0.5, 9, 8, -7, 11, 2, 10});
    modAvel::QuickSortDbl(twelve);
    EXPECT_EQ(dataSlots(twelve), std::vector<double>({-7, -1, 0.5, 2, 3, 3, 5, 8, 9, 10, 11, 12}));

    // Large enough for several partitions and the range stack.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(-50, 50);
    for (int n : {11, 12, 13, 100, 1000}) {
        // Halves between -25 and 25 give many duplicates. Slot 0 is left out of the comparison
        // because the sort writes its sentinel there.
        std::vector<double> values(n + 1);
        for (int i = 1; i <= n; ++i)
            values[i] = pick(random) * 0.5;
        auto expected = values;
        std::sort(expected.begin() + 1, expected.end());
        modAvel::QuickSortDbl(values);
        EXPECT_TRUE(std::equal(values.begin() + 1, values.end(), expected.begin() + 1)) << n;
    }
}

TEST(DoubleSort, InsertSortDblSortsSlotsOneToCount)
{
    auto values = doubles({3, 1, 2, 0});
    // Only slots 1 to 3 are sorted: slot 4 keeps its 0, and slot 0 gets the sentinel.
    modAvel::InsertSortDbl(3, values);
    EXPECT_EQ(values, std::vector<double>({-1.79769313486231E+308, 1, 2, 3, 0}));

    // Below the sentinel: still sorted, no walk past slot 1.
    values = doubles({1, -std::numeric_limits<double>::max()});
    modAvel::InsertSortDbl(2, values);
    EXPECT_EQ(values[1], -std::numeric_limits<double>::max());
    EXPECT_EQ(values[2], 1);
}
