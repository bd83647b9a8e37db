// The tiled mode of the rotated image: the sprite's centre repeated over the
// rect, its borders repeated along the edges, its corners at the corners;
// the mesh stays within what one canvas mesh holds.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ImageGeometry.h"
#include "ui/framework/images/ImageRotated.h"

namespace Corvane::UI {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;

namespace {

// The limit counts vertices, and each quad takes four, so one mesh holds at most 65000 / 4 = 16250
// quads.
constexpr double kMaxVertices = 65000.0;

void LogTooManyTiles(const ImageRotated& image) {
    Engine::Debug::LogError("Too many sprite tiles on Image \"" + image.gameObject()->name() +
                                "\". The tile size will be increased. To remove the limit on the number of tiles, "
                                "set the Wrap mode to Repeat in the Image Import Settings",
                            &image);
}

}  // namespace

// Works in coordinates measured from the lower-left corner of the rect. It first settles how many
// tiles fit and how large they are, then emits the centre grid, the edge strips and the four
// corners. An active sprite must be set, since it is dereferenced at once.
void ImageRotated::GenerateTiledSprite(Engine::VertexHelper& vh) {
    using Engine::ImageGeometry::AddQuad;
    const Engine::Sprite& s = *activeSprite();
    const Vector4 outer = Engine::ImageGeometry::OuterUV(s), inner = Engine::ImageGeometry::InnerUV(s);
    const Vector4 spriteBorder = s.border();
    const Vector2 spriteSize = s.rect().size();
    const Rect r = GetPixelAdjustedRect();
    const float m = multipliedPixelsPerUnit();
    // A tile is the sprite without its borders, in canvas units: a sprite 64 pixels wide with
    // borders of 16 and 16 at m = 2 gives 16.
    float tileWidth = (spriteSize.x - spriteBorder.x - spriteBorder.z) / m;
    float tileHeight = (spriteSize.y - spriteBorder.y - spriteBorder.w) / m;
    const Vector4 border = GetAdjustedBorders(spriteBorder / m, r);
    const Vector2 uvMin{inner.x, inner.y}, uvMax{inner.z, inner.w};
    const float xMin = border.x, xMax = r.width - border.z;
    const float yMin = border.y, yMax = r.height - border.w;
    const Engine::Color32 c = m_Color;
    const Vector2 o = r.position();
    // Callers pass corners relative to the rect; the rect's own position is added only here.
    auto quad = [&](float x1, float y1, float x2, float y2, Vector2 uv1, Vector2 uv2) {
        AddQuad(vh, o + Vector2{x1, y1}, o + Vector2{x2, y2}, c, uv1, uv2);
    };
    // Cleared ahead of the early returns below, so that they leave an empty mesh and not the
    // previous one.
    vh.Clear();
    // Borders that use up the whole sprite leave no centre to repeat. The tile then becomes as
    // large as the area to cover, which also keeps the divisions below from dividing by a zero
    // tile size.
    if (tileWidth <= 0.0f) tileWidth = xMax - xMin;
    if (tileHeight <= 0.0f) tileHeight = yMax - yMin;

    const bool withBorder = hasBorder();
    const Engine::Texture* texture = s.texture().get();
    if (!withBorder && !s.packed() && texture && texture->wrapMode() == Engine::TextureWrapMode::Repeat) {
        // The texture repeats by itself: one quad with coordinates beyond 1.
        if (m_FillCenter) {
            // The scale is the number of tiles: an area 250 wide with tiles of 100 gives 2.5, so
            // coordinates 0 to 1 become 0 to 2.5.
            const Vector2 scale{(xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight};
            quad(xMin, yMin, xMax, yMax, Vector2::Scale(uvMin, scale), Vector2::Scale(uvMax, scale));
        }
        return;
    }

    int64_t nW = 0, nH = 0;
    if (m_FillCenter) {
        // Rounded up, so that a partly visible last tile still gets its quad: 250 / 100 gives 3.
        nW = static_cast<int64_t>(std::ceil((xMax - xMin) / tileWidth));
        nH = static_cast<int64_t>(std::ceil((yMax - yMin) / tileHeight));
        // The border adds one column or row on each side: 10 by 5 tiles make 12 * 7 = 84 quads, or
        // 336 vertices. The sum is done in double, so huge counts do not overflow before they are
        // compared.
        const double estimate = withBorder ? (nW + 2.0) * (nH + 2.0) * 4.0 : static_cast<double>(nW) * nH * 4.0;
        if (estimate > kMaxVertices) {
            LogTooManyTiles(*this);
            const double ratio = withBorder ? (nW + 2.0) / (nH + 2.0) : static_cast<double>(nW) / nH;
            double targetW = std::sqrt(kMaxVertices / 4.0 / ratio);
            double targetH = targetW * ratio;
            if (withBorder) {
                targetW -= 2.0;
                targetH -= 2.0;
            }
            nW = static_cast<int64_t>(std::floor(targetW));
            nH = static_cast<int64_t>(std::floor(targetH));
            // The tile size must follow the new counts, because the loops place tile k at k times
            // this size.
            tileWidth = (xMax - xMin) / static_cast<float>(nW);
            tileHeight = (yMax - yMin) / static_cast<float>(nH);
        }
    } else if (withBorder) {
        nW = static_cast<int64_t>(std::ceil((xMax - xMin) / tileWidth));
        nH = static_cast<int64_t>(std::ceil((yMax - yMin) / tileHeight));
        // Only the frame is drawn here: two quads for each row, two for each column and four
        // corners. 10 by 5 tiles make (10 + 5 + 2) * 2 = 34 quads, or 136 vertices.
        const double estimate = (nW + nH + 2.0) * 2.0 * 4.0;
        if (estimate > kMaxVertices) {
            LogTooManyTiles(*this);
            const double ratio = static_cast<double>(nW) / nH;
            const double targetW = (kMaxVertices / 4.0 - 4.0) / (2.0 * (1.0 + ratio));
            const double targetH = targetW * ratio;
            nW = static_cast<int64_t>(std::floor(targetW));
            nH = static_cast<int64_t>(std::floor(targetH));
            tileWidth = (xMax - xMin) / static_cast<float>(nW);
            tileHeight = (yMax - yMin) / static_cast<float>(nH);
        }
    } else {
        // With neither centre nor border there is nothing to draw, and the mesh stays empty.
        return;
    }

    // A tile cut by the far edge shows only its part of the texture.
    auto clipped = [](float lo, float tile, int64_t k, float max, float uvLo, float uvHi, float& a, float& b,
                      float& uv) {
        // Both edges are computed from the index and not added up tile by tile, so rounding errors
        // do not pile up and neighbouring tiles share the same edge.
        a = lo + static_cast<float>(k) * tile;
        b = lo + static_cast<float>(k + 1) * tile;
        if (b > max) {
            // Must run before b is cut, as it needs the tile's full length. With tiles of 100 and
            // max 250, tile 2 spans 200 to 300 and keeps (250 - 200) / 100, half of the texture
            // range. An uncut tile leaves uv untouched, so the caller has to preset it.
            uv = uvLo + (uvHi - uvLo) * (max - a) / (b - a);
            b = max;
        }
    };
    if (m_FillCenter) {
        float clippedY = uvMax.y;
        for (int64_t j = 0; j < nH; ++j) {
            float y1, y2;
            clipped(yMin, tileHeight, j, yMax, uvMin.y, uvMax.y, y1, y2, clippedY);
            // Reset for every row: otherwise the cut of the last column would carry over to the
            // first tiles of the next row.
            float clippedX = uvMax.x;
            for (int64_t i = 0; i < nW; ++i) {
                float x1, x2;
                clipped(xMin, tileWidth, i, xMax, uvMin.x, uvMax.x, x1, x2, clippedX);
                quad(x1, y1, x2, y2, uvMin, {clippedX, clippedY});
            }
        }
    }
    if (!withBorder) return;
    float clippedY = uvMax.y;
    for (int64_t j = 0; j < nH; ++j) {
        float y1, y2;
        clipped(yMin, tileHeight, j, yMax, uvMin.y, uvMax.y, y1, y2, clippedY);
        // The strips left and right use the border's part of the texture across, and repeat with
        // the same rows as the centre, so that they line up with its tiles.
        quad(0.0f, y1, xMin, y2, {outer.x, uvMin.y}, {uvMin.x, clippedY});
        quad(xMax, y1, r.width, y2, {uvMax.x, uvMin.y}, {outer.z, clippedY});
    }
    float clippedX = uvMax.x;
    for (int64_t i = 0; i < nW; ++i) {
        float x1, x2;
        clipped(xMin, tileWidth, i, xMax, uvMin.x, uvMax.x, x1, x2, clippedX);
        quad(x1, 0.0f, x2, yMin, {uvMin.x, outer.y}, {clippedX, uvMin.y});
        quad(x1, yMax, x2, r.height, {uvMin.x, uvMax.y}, {clippedX, outer.w});
    }
    // Corners are drawn once each and are not tiled.
    quad(0.0f, 0.0f, xMin, yMin, {outer.x, outer.y}, {uvMin.x, uvMin.y});
    quad(xMax, 0.0f, r.width, yMin, {uvMax.x, outer.y}, {outer.z, uvMin.y});
    quad(0.0f, yMax, xMin, r.height, {outer.x, uvMax.y}, {uvMin.x, outer.w});
    quad(xMax, yMax, r.width, r.height, {uvMax.x, uvMax.y}, {outer.z, outer.w});
}

}  // namespace Corvane::UI
