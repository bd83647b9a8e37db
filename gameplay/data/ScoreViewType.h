#pragma once
// Whether the HUD and the totals show this world's score or the running total
// of the game mode (the world's score plus what earlier worlds carried).
#include <cstdint>

namespace Vitrel::Gameplay {

enum class ScoreViewType : int32_t { World = 0, Mode = 1 };

}  // namespace Vitrel::Gameplay
