#pragma once
// One laid-out character of the text generator: a glyph from the font
// texture, an inline image, or a line-end marker that gives editable fields
// a caret slot at the end of a line.
#include <cstdint>

#include "engine/runtime/Vector2.h"
#include "engine/text/CharacterInfo.h"
#include "engine/ui/Color32.h"

namespace Corvane::UI {

// How much of each character a walk records.
enum class LayoutMode : uint8_t {
    LayoutOnly = 0,  // code, advance and size only
    BestFit = 1,     // as LayoutOnly, for the best-fit search
    Rendering = 2,   // full records, line-end markers and display orders
};

struct CharData {
    static constexpr float MarkerAdvance = 2.0f;
    static constexpr int EndOfTextCode = 0x2029;

    int CharIndex = 0;  // index in the text; -1 for an unplaced ellipsis
    int Index = 0;      // character code; for an image, minus its index in the image set
    float Advance = 0;
    int Size = 0;  // font size, or for an image the glyph height it was scaled to
    Engine::Color32 Color{0, 0, 0, 0};
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    Engine::Vector2 m_uvMin;
    Engine::Vector2 m_uvMax;
    bool m_flipped = false;

    bool IsImage() const { return Index <= 0; }
    bool IsEndOfTextMarker() const {
        return Index == EndOfTextCode && Advance == MarkerAdvance && MinX == 0 && MaxX == 0 && MaxY == 0;
    }

    Engine::Vector2 UVBottomLeft() const { return m_uvMin; }
    Engine::Vector2 UVTopRight() const { return m_uvMax; }
    Engine::Vector2 UVBottomRight() const {
        return m_flipped ? Engine::Vector2{m_uvMin.x, m_uvMax.y} : Engine::Vector2{m_uvMax.x, m_uvMin.y};
    }
    Engine::Vector2 UVTopLeft() const {
        return m_flipped ? Engine::Vector2{m_uvMax.x, m_uvMin.y} : Engine::Vector2{m_uvMin.x, m_uvMax.y};
    }

    void Set(int charIndex, const Engine::CharacterInfo& glyph, Engine::Color32 color) {
        CharIndex = charIndex;
        Index = glyph.index;
        Advance = glyph.advance;
        Size = glyph.size;
        Color = color;
        MinX = glyph.minX;
        MaxX = glyph.maxX;
        MinY = glyph.minY;
        MaxY = glyph.maxY;
        m_uvMin = glyph.uvMin;
        m_uvMax = glyph.uvMax;
        m_flipped = glyph.flipped;
    }
    // Leaves the box and texture fields as they were.
    void SetForLayoutOnly(const Engine::CharacterInfo& glyph) {
        Index = glyph.index;
        Advance = glyph.advance;
        Size = glyph.size;
    }
    void Set(int charIndex, int imageIndex, int size, float advance, Engine::Color32 color) {
        CharIndex = charIndex;
        Index = -imageIndex;
        Size = size;
        Advance = advance;
        Color = color;
    }

    // A line-end marker standing for the character at `charIndex`.
    static CharData Marker(int charIndex, int code) {
        CharData marker;
        marker.CharIndex = charIndex;
        marker.Index = code;
        marker.Advance = MarkerAdvance;
        return marker;
    }
};

}  // namespace Corvane::UI
