#pragma once
#include "base/Exceptions.h"

namespace Corvane::Core::Threading {

// The slot count of a ring: the smallest power of two not below the
// requested capacity, which must lie in 1 to 2^30.
inline int RingCapacity(int requested) {
    if (requested < 1 || requested > (1 << 30)) {
        throw Base::ArgumentOutOfRangeException("A ring buffer's capacity must lie in 1 to 1073741824.");
    }
    int capacity = 1;
    while (capacity < requested) capacity <<= 1;
    return capacity;
}

}  // namespace Corvane::Core::Threading
