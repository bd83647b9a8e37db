#pragma once
// The generator behind the masks of the masked value types. Each draw is a
// non-negative 32-bit integer below 2^31. One generator per thread, seeded
// from the platform's entropy source, so masks differ between runs.
#include <cstdint>
#include <random>

namespace Corvane::Core {

class ObsfucatedHelper {
public:
    static std::mt19937& Random();
    // One draw in [0, 2^31).
    static int32_t Next() { return static_cast<int32_t>(Random()() >> 1); }
};

}  // namespace Corvane::Core
