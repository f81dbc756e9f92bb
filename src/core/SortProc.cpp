/*
 * Sorts the thread-local index array glngSortIdx by whichever thread-local key array the caller
 * filled, using the shared Shell sort over slots 1 to n. Each swap moves a key and its index entry
 * together, so glngSortIdx ends up in key order. Slot 0 is never sorted. A key array shorter than
 * the index array makes a sort return false.
 */
#include "core/SortProc.h"

#include "core/ComProc.h"
#include "core/ShellSort.h"

#include <utility>

namespace zPBSortProc {

thread_local std::vector<std::int32_t> glngSortIdx;
thread_local std::vector<std::int32_t> glngSortKey;
thread_local std::vector<double> gdblSortKey;
thread_local std::vector<QString> gstrSortKey;
thread_local std::vector<Point2D> gusrSortKey;

namespace {

std::ptrdiff_t entryCount()
{
    // n is one less than the index array's size, since slot 0 holds no entry; an empty array gives
    // 0.
    return glngSortIdx.empty() ? 0 : std::ptrdiff_t(glngSortIdx.size()) - 1;
}

// after(a, b): a belongs after b in ascending order.
template<typename Key, typename After>
bool sortIndex(std::vector<Key> &keys, bool descending, After after)
{
    const std::ptrdiff_t n = entryCount();
    // A key array too short for the index slots fails before anything moves.
    if (std::ptrdiff_t(keys.size()) < n + 1)
        return false;
    core::ShellSortSlots(
        n,
        [&](std::ptrdiff_t j, std::ptrdiff_t k) {
            // Descending only swaps the arguments of after, so equal keys still stop the walk in
            // both directions.
            return descending ? after(keys[k], keys[j]) : after(keys[j], keys[k]);
        },
        [&](std::ptrdiff_t j, std::ptrdiff_t k) {
            std::swap(keys[j], keys[k]);
            std::swap(glngSortIdx[j], glngSortIdx[k]);
        });
    return true;
}

} // namespace

bool SortIndexLng(bool descending)
{
    return sortIndex(glngSortKey, descending, [](std::int32_t a, std::int32_t b) { return a > b; });
}

bool SortIndexDbl(bool descending)
{
    if (std::ptrdiff_t(gdblSortKey.size()) < entryCount() + 1)
        return false;
    // Every key, including slot 0 and any beyond n, is replaced by CleanDbl's result before
    // comparing.
    for (double &key : gdblSortKey)
        key = zPBComProc::CleanDbl(key);
    return sortIndex(gdblSortKey, descending, [](double a, double b) { return a > b; });
}

bool SortIndexStr(bool descending)
{
    return sortIndex(gstrSortKey, descending,
                     [](const QString &a, const QString &b) { return QString::compare(a, b) > 0; });
}

bool SortIndexPoint(bool descending, bool yFirst)
{
    if (std::ptrdiff_t(gusrSortKey.size()) < entryCount() + 1)
        return false;
    for (Point2D &key : gusrSortKey) {
        key.X = zPBComProc::CleanDbl(key.X);
        key.Y = zPBComProc::CleanDbl(key.Y);
    }
    return sortIndex(gusrSortKey, descending, [yFirst](const Point2D &a, const Point2D &b) {
        const double a1 = yFirst ? a.Y : a.X, b1 = yFirst ? b.Y : b.X;
        const double a2 = yFirst ? a.X : a.Y, b2 = yFirst ? b.X : b.Y;
        // Ties on the first coordinate fall to the second; for example, with yFirst, (1,2) goes
        // after (0,2).
        return a1 > b1 || (a1 == b1 && a2 > b2);
    });
}

} // namespace zPBSortProc
