#pragma once
// What an item's label filled into its text under the older localisation.
#include <cstdint>

namespace Vitrel::UI::Data {

enum class UIArg : int32_t { None = 0, Version = 1, WorldName = 2, LevelName = 3 };

}  // namespace Vitrel::UI::Data
