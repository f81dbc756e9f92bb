#pragma once

#include "core/Geometry.h"

#include <QString>

#include <cstdint>
#include <vector>

// The index sorts: a caller fills the shared payload array
// glngSortIdx (slots 1 to n; n is its upper bound, size() - 1) and one key
// array of at least the same size, sorts, and reads both back within one
// call. Each key moves with its payload. The sort is a Shell
// sort and not stable: equal keys may change their order.
//
// descending false sorts the smallest key first. A sort refuses (gives false,
// changes nothing) when its key array is shorter than glngSortIdx.
// Each thread has arrays of its own, so the engine may sort on several
// threads at once.
namespace zPBSortProc {

extern thread_local std::vector<std::int32_t> glngSortIdx;
extern thread_local std::vector<std::int32_t> glngSortKey;
extern thread_local std::vector<double> gdblSortKey;
extern thread_local std::vector<QString> gstrSortKey;
extern thread_local std::vector<Point2D> gusrSortKey;

// By glngSortKey.
bool SortIndexLng(bool descending);

// By gdblSortKey, after replacing every key by its CleanDbl value (keys that
// differ only in binary noise are equal and stay in place).
bool SortIndexDbl(bool descending);

// By gstrSortKey, comparing UTF-16 code units (no locale, letter case counts;
// a text that begins a longer one comes first).
bool SortIndexStr(bool descending);

// By gusrSortKey, after cleaning both coordinates of every key: by X then Y,
// or by Y then X when yFirst; descending reverses both levels.
bool SortIndexPoint(bool descending, bool yFirst);

} // namespace zPBSortProc
