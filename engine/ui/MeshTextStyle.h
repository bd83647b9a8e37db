#pragma once
// The mesh text label's style flags and alignment, by the numbers authored
// data and game code use. An alignment is one horizontal bit (left 1,
// centre 2, right 4) plus one vertical bit (top 256, middle 512, bottom
// 1024): 257 is top-left, 514 centre-middle. Codes outside these bits read
// as left or top.
#include <cstdint>

#include "base/Flags.h"

namespace Engine {

enum class MeshTextFontStyles : int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    UpperCase = 16,
};
VITREL_FLAGS(MeshTextFontStyles)

enum class MeshTextAlignment : int32_t {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    Left = 513,
    Center = 514,
    Right = 516,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
};

// Where a line sits across its rect (0 left, 0.5 centre, 1 right) and where
// the block of lines sits down it (0 top, 0.5 middle, 1 bottom).
inline float HorizontalPlace(MeshTextAlignment a) {
    const auto v = static_cast<int32_t>(a);
    return (v & 2) != 0 ? 0.5f : (v & 4) != 0 ? 1.0f : 0.0f;
}
inline float VerticalPlace(MeshTextAlignment a) {
    const auto v = static_cast<int32_t>(a);
    return (v & 512) != 0 ? 0.5f : (v & 1024) != 0 ? 1.0f : 0.0f;
}

}  // namespace Engine
