#pragma once
// Helpers shared by the font tests: the shipped font, and the coverage a
// glyph left in its font's atlas.
#include <cstdint>
#include <memory>

#include "engine/text/CharacterInfo.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Font.h"

namespace TextTests {

// Sum of the atlas coverage under a glyph's texture rectangle.
inline int64_t InkOf(const Engine::Font& font, const Engine::CharacterInfo& info) {
    const Engine::GlyphAtlas& atlas = font.atlas();
    const int x0 = static_cast<int>(info.uvMin.x * atlas.width() + 0.5f);
    const int y0 = static_cast<int>(info.uvMin.y * atlas.height() + 0.5f);
    const int x1 = static_cast<int>(info.uvMax.x * atlas.width() + 0.5f);
    const int y1 = static_cast<int>(info.uvMax.y * atlas.height() + 0.5f);
    int64_t ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += atlas.GetPixel(x, y);
    return ink;
}

}  // namespace TextTests
