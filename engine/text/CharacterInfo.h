#pragma once
// What a dynamic font tells about one glyph in its texture.
#include "engine/runtime/Vector2.h"
#include "engine/text/FontStyle.h"

namespace Engine {

struct CharacterInfo {
    int index = 0;  // the character code
    float advance = 0;
    int size = 0;  // pixel size the glyph was rasterised at
    FontStyle style = FontStyle::Normal;
    // Glyph box relative to the pen position on the baseline, y upwards.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Texture coordinates of the glyph's bottom-left and top-right corners.
    Vector2 uvMin;
    Vector2 uvMax;
    // The glyph is stored rotated a quarter turn in the texture.
    bool flipped = false;

    Vector2 uvBottomLeft() const { return uvMin; }
    Vector2 uvTopRight() const { return uvMax; }
    Vector2 uvBottomRight() const { return flipped ? Vector2{uvMin.x, uvMax.y} : Vector2{uvMax.x, uvMin.y}; }
    Vector2 uvTopLeft() const { return flipped ? Vector2{uvMax.x, uvMin.y} : Vector2{uvMin.x, uvMax.y}; }
};

}  // namespace Engine
