#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Counters, growing Long arrays, error-proof file wrappers and the ascending
// sort of Doubles. (GetLineAngle of the same module is in core/Geometry.h.)
// Arrays run from slot 0 with slot 0 unused.
namespace modAvel {

// Adds 1. At the top of the Long range the counter stays and false is given
// (counting on would overflow).
bool IncLng(std::int32_t &counter);

// count + 1, the array grown to slot count (contents kept, slot 0 included),
// value in slot count. False, nothing changed, when count + 1 would leave the
// Long range or fall below 0.
bool AddLngArray(std::int32_t &count, std::vector<std::int32_t> &values, std::int32_t value);

// Deletes the file; every failure (missing, locked, a folder) is ignored.
void KillFileSafe(const QString &path);

// Copies source over target; true on success, false on any failure. The copy
// is written next to the target and renamed over it at the end, so a copy
// that fails midway leaves an existing target as it was.
bool CopyFileSafe(const QString &source, const QString &target);

// Ascending sort of slots 1 to the upper bound (size() - 1); slot 0 becomes
// the sentinel -1.79769313486231E+308 that InsertSortDbl leaves. An empty
// vector (without slot 0) is left alone.
void QuickSortDbl(std::vector<double> &values);

// Insertion sort of slots 1 to count; slot 0 is overwritten with the sentinel
// -1.79769313486231E+308. A count beyond the vector is refused (nothing
// changed).
void InsertSortDbl(std::int32_t count, std::vector<double> &values);

} // namespace modAvel
