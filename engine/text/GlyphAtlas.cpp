/*
 * Packs blocks into horizontal shelves that stack upward from row 0, each shelf filling from left
 * to right. Allocate hands out a rectangle, WriteTopDown fills it and ReadTopDown copies it back
 * out. Space is given back only by Reset, which also makes every earlier rectangle meaningless.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/Assert.h"

namespace Engine {

GlyphAtlas::GlyphAtlas(int width, int height) : m_width(0), m_height(0) { Reset(width, height); }

void GlyphAtlas::Reset(int width, int height) {
    // A rejected size leaves a 1 x 1 atlas, in which no non-empty block fits once padding is
    // added.
    if (!VITREL_CHECK(width > 0 && height > 0)) width = height = 1;
    m_width = width;
    m_height = height;
    m_nextShelfY = 0;
    m_shelves.clear();
    m_pixels.assign(static_cast<size_t>(width) * height, 0);
}

uint8_t GlyphAtlas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

bool GlyphAtlas::Allocate(int width, int height, AtlasRect& out) {
    if (width <= 0 || height <= 0) {
        out = {0, 0, 0, 0};
        return true;
    }
    // Padding goes on the right and top only and counts at the border too, so a 256-wide atlas
    // takes blocks up to 255 wide.
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (w > m_width || h > m_height) return false;
    // Best fit among the shelves tall enough: least wasted height.
    Shelf* best = nullptr;
    for (Shelf& s : m_shelves) {
        if (s.height >= h && m_width - s.used >= w && (!best || s.height < best->height)) best = &s;
    }
    // A shelf much taller than the glyph wastes space; open a new one when
    // there is room, else take the tall shelf anyway.
    if (best && best->height > h * 2 && m_nextShelfY + h <= m_height) best = nullptr;
    if (!best) {
        if (m_nextShelfY + h > m_height) return false;
        m_shelves.push_back({m_nextShelfY, h, 0});
        m_nextShelfY += h;
        best = &m_shelves.back();
    }
    out = {best->used, best->y, width, height};
    best->used += w;
    return true;
}

void GlyphAtlas::WriteTopDown(const AtlasRect& rect, const uint8_t* rows, int pitch) {
    if (rect.width <= 0 || rect.height <= 0 || !rows) return;
    if (!VITREL_CHECK(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= m_width && rect.y + rect.height <= m_height))
        return;
    for (int r = 0; r < rect.height; ++r) {
        const uint8_t* src = rows + static_cast<ptrdiff_t>(r) * pitch;
        // With rect.y = 5 and height 3, source row 0 lands in atlas row 7 and source row 2 in row
        // 5.
        uint8_t* dst = &m_pixels[static_cast<size_t>(rect.y + rect.height - 1 - r) * m_width + rect.x];
        std::memcpy(dst, src, static_cast<size_t>(rect.width));
    }
}

std::vector<uint8_t> GlyphAtlas::ReadTopDown(const AtlasRect& rect) const {
    std::vector<uint8_t> out(static_cast<size_t>(std::max(rect.width, 0)) * std::max(rect.height, 0));
    for (int r = 0; r < rect.height; ++r)
        for (int c = 0; c < rect.width; ++c)
            out[static_cast<size_t>(r) * rect.width + c] = GetPixel(rect.x + c, rect.y + rect.height - 1 - r);
    return out;
}

}  // namespace Engine
