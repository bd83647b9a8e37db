#pragma once
// The 8-bit coverage image that a dynamic font packs its glyphs into, with a
// shelf packer. Row 0 is the bottom row, as texture coordinates run, so a
// glyph's UV rectangle is its pixel rectangle divided by the atlas size.
#include <cstdint>
#include <vector>

namespace Engine {

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class GlyphAtlas {
public:
    // Glyphs are kept this many pixels apart so bilinear sampling of one
    // never picks up its neighbour.
    static constexpr int kPadding = 1;

    GlyphAtlas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    uint8_t GetPixel(int x, int y) const;

    // Finds room for a width x height block; false when the atlas is full.
    // Empty blocks (spaces) take no room and always succeed at (0, 0).
    bool Allocate(int width, int height, AtlasRect& out);

    // Copies `rows` of coverage (top row first, `pitch` bytes apart, as
    // rasterisers produce them) into `rect`, flipping them so the top row of
    // the glyph lands at the top of the rectangle.
    void WriteTopDown(const AtlasRect& rect, const uint8_t* rows, int pitch);
    // The block `rect` as top-down rows (the inverse of WriteTopDown).
    std::vector<uint8_t> ReadTopDown(const AtlasRect& rect) const;

    // Empties the atlas at a new size.
    void Reset(int width, int height);

private:
    struct Shelf {
        int y, height, used;
    };
    int m_width;
    int m_height;
    int m_nextShelfY = 0;
    std::vector<Shelf> m_shelves;
    std::vector<uint8_t> m_pixels;
};

}  // namespace Engine
