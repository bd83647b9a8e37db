#pragma once
#include <cstdint>

namespace Corvane::Tutorial {

// Where an arrow stands relative to its target.
enum class HighlightOrientation : int32_t { Above = 0, Below = 1, Left = 2, Right = 3 };

}  // namespace Corvane::Tutorial
