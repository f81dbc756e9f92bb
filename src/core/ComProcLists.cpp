#include "core/ComProc.h"

#include "core/ShellSort.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zPBComProc {

namespace {

// Ascending Shell sort of slots 1 to n of values.
template<typename T>
void sortAscending(std::vector<T> &values, std::ptrdiff_t n)
{
    core::ShellSortSlots(
        n, [&](std::ptrdiff_t j, std::ptrdiff_t k) { return values[j] > values[k]; },
        [&](std::ptrdiff_t j, std::ptrdiff_t k) { std::swap(values[j], values[k]); });
}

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
    std::vector<T> sorted(values.begin(), values.begin() + count + 1);
    sortAscending(sorted, count);
    std::int32_t kept = 1;
    values[1] = sorted[1];
    for (std::int32_t i = 2; i <= count; ++i) {
        if (keep(sorted[i], values[kept]))
            values[++kept] = sorted[i];
    }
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
    const std::int32_t n = std::max(count, 0);
    sortAscending(values, n);
    if (removalCount < 1)
        return true;
    sortAscending(removal, removalCount);

    // Merge walk over both sorted lists: each removal entry takes out one
    // equal value; values are written back in place behind the read position.
    std::int32_t read = 1;
    std::int32_t kept = 0;
    for (std::int32_t r = 1; r <= removalCount; ++r) {
        while (read <= n && values[read] < removal[r])
            values[++kept] = values[read++];
        if (read <= n && values[read] == removal[r])
            ++read;
    }
    while (read <= n)
        values[++kept] = values[read++];
    values.resize(std::size_t(kept) + 1);
    count = kept;
    return true;
}

} // namespace zPBComProc
