#pragma once
// The one-time gameplay hints. The hint actions of the UI show them and the
// progression document records which were shown, so the ids sit below both.
#include <cstdint>

namespace Vitrel::Gameplay {

enum class VitrelHintId : int32_t {
    Continue = 1,
    ScoreToggle = 2,
};

}  // namespace Vitrel::Gameplay
