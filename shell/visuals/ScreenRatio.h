#pragma once
// Which of 4:3, 16:9 and 16:10 the current screen is closest to; the HUD
// and leaderboard layouts pick their offsets by it.
#include <cstdint>

namespace Vitrel {

struct ScreenRatio {
    enum class Type : int32_t { ratio4_3 = 0, ratio16_9 = 1, ratio16_10 = 2 };

    static Type Get();
    // The same for a width / height ratio.
    static Type ForRatio(float ratio);
};

}  // namespace Vitrel
