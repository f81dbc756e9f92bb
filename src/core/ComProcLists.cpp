/*
 * Sorting and de-duplication of the one-based Long and Double arrays. SortUniqueLng and
 * SortUniqueDbl share sortUnique and differ only in the rule that decides whether a sorted value
 * is far enough from the last kept one. SortExceptLng sorts both arrays and takes a multiset
 * difference. Every entry point checks that its counts fit their vectors before changing anything.
 */
#include "core/ComProc.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace zPBComProc {

namespace {

// Ascending sort of slots 1 to n of values: plain values, so any sort gives
// the same sequence.
template<typename T>
void sortAscending(std::vector<T> &values, std::ptrdiff_t n)
{
    if (n > 1)
        std::sort(values.begin() + 1, values.begin() + 1 + n);
}

// A count below 1 always fits; otherwise slot count must exist, so count 3 needs at least 4
// elements.
bool fits(std::size_t size, std::int32_t count)
{
    return count < 1 || std::size_t(count) < size;
}

// Sorts a copy of slots 1 to count and rebuilds values from the kept ones.
template<typename T, typename Keep>
bool sortUnique(std::vector<T> &values, std::int32_t &count, Keep keep)
{
    if (!fits(values.size(), count))
        return false;
    if (count < 2)
        return true;
    // The copy includes slot 0 so its indices match those of values, which is overwritten from
    // slot 1 while the sorted copy is read.
    std::vector<T> sorted(values.begin(), values.begin() + count + 1);
    sortAscending(sorted, count);
    std::int32_t kept = 1;
    values[1] = sorted[1];
    for (std::int32_t i = 2; i <= count; ++i) {
        // Comparing with the last kept value, not the previous sorted one, stops chains from
        // collapsing: 1.0, 1.8, 2.2 with tolerance 0.5 keep 1.0 and 1.8 and drop 2.2, which is 0.4
        // from 1.8.
        if (keep(sorted[i], values[kept]))
            values[++kept] = sorted[i];
    }
    // Slot 0 keeps its old value.
    values.resize(std::size_t(kept) + 1);
    count = kept;
    return true;
}

} // namespace

bool SortUniqueLng(std::vector<std::int32_t> &values, std::int32_t &count)
{
    return sortUnique(values, count, [](std::int32_t v, std::int32_t last) { return v != last; });
}

bool SortUniqueDbl(std::vector<double> &values, std::int32_t &count, double tolerance)
{
    return sortUnique(values, count, [tolerance](double v, double last) {
        return tolerance != 0 ? std::fabs(v - last) >= tolerance : v != last;
    });
}

bool SortExceptLng(std::vector<std::int32_t> &values, std::int32_t &count,
                   std::vector<std::int32_t> &removal, std::int32_t removalCount)
{
    if (!fits(values.size(), count) || !fits(removal.size(), removalCount))
        return false;
    // A negative count is treated as no values.
    const std::int32_t n = std::max(count, 0);
    sortAscending(values, n);
    if (removalCount < 1)
        return true;
    sortAscending(removal, removalCount);

    // Each removal entry takes out one equal value.
    std::vector<std::int32_t> rest(1, values[0]);
    // Both ranges are sorted, so each removal entry cancels at most one equal value: 2, 2, 3 minus
    // 2 gives 2, 3. A removal value absent from values is ignored. The result starts with the old
    // slot 0.
    std::set_difference(values.begin() + 1, values.begin() + 1 + n, removal.begin() + 1,
                        removal.begin() + 1 + removalCount, std::back_inserter(rest));
    const std::int32_t kept = std::int32_t(rest.size() - 1);
    values = std::move(rest);
    count = kept;
    return true;
}

} // namespace zPBComProc
