#pragma once
// Which cinematic the skip button leaves.
#include <cstdint>

namespace Vitrel::UI::Actions {

enum class CinematicType : int32_t { None = 0, Intro = 1, Outro = 2 };

}  // namespace Vitrel::UI::Actions
