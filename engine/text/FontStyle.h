#pragma once
// Font styles; bold and italic act as the bit flags 1 and 2.
#include <cstdint>

namespace Engine {

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

inline bool IsBold(FontStyle s) { return (static_cast<int32_t>(s) & 1) != 0; }
inline bool IsItalic(FontStyle s) { return (static_cast<int32_t>(s) & 2) != 0; }

}  // namespace Engine
