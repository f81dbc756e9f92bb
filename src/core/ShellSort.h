#pragma once

#include <cstddef>

namespace core {

// The Shell sort of the index sorts and list cleaners, over slots 1
// to n (slot 0 is not data). The gap is halved from n down to 1; a pair that
// is in order, or equal, ends the inner walk, so entries with equal keys may
// change their relative order, and callers see that order.
//
// outOfOrder(j, k) tells whether slot j must come after slot k (j < k);
// exchange(j, k) swaps the two slots (the keys and everything moved with them).
template<typename OutOfOrder, typename Exchange>
void ShellSortSlots(std::ptrdiff_t n, OutOfOrder outOfOrder, Exchange exchange)
{
    for (std::ptrdiff_t gap = n / 2; gap >= 1; gap /= 2) {
        for (std::ptrdiff_t i = 1; i <= n - gap; ++i) {
            for (std::ptrdiff_t j = i; j >= 1 && outOfOrder(j, j + gap); j -= gap)
                exchange(j, j + gap);
        }
    }
}

} // namespace core
