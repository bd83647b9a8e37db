/*
 * Works out where the parts of a sprite image go and, for hit tests, which sprite pixel lies under
 * a point. AdjustedBorders fits the borders to the rect, and MapSliced uses those fitted borders
 * beside the sprite's own to lead a rect point back to pixels. SpriteFraction turns such a pixel
 * into a share of the sprite's area, and AlphaReaches compares the alpha at a texture coordinate
 * with a threshold. The functions keep no state between calls.
 */
#include "ui/framework/images/ImageSpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/ImageGeometry.h"

namespace Corvane::UI::ImageSpriteGeometry {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;

namespace {

// One axis of MapSliced.
float MapSlicedAxis(float local, float size, float adjustedLo, float adjustedHi, float borderLo, float borderHi,
                    float spriteSize, bool tiled) {
    if (local <= adjustedLo) return local;
    // Borders map one rect unit to one sprite pixel, counted from their own edge. With size 200
    // and spriteSize 64, a local of 195 gives 195 - 136 = 59, five short of the end in both.
    if (size - local <= adjustedHi) return local - (size - spriteSize);
    const float centre = spriteSize - borderLo - borderHi;
    if (tiled) {
        // With no centre to repeat, the point lands where the low border ends; this also keeps the
        // division below from dividing by zero.
        if (centre <= 0.0f) return borderLo;
        const float offset = local - adjustedLo;
        // With low borders of 10 and a centre of 44, a local of 110 has an offset of 100; two
        // whole tiles come off, leaving 12, so the result is 22.
        const float wrapped = offset - std::floor(offset / centre) * centre;
        return borderLo + std::clamp(wrapped, 0.0f, centre);
    }
    const float end = size - adjustedHi;
    // The stretched centre maps in proportion: with size 200, borders of 10 and a centre of 44, a
    // local of 100 gives t = 0.5 and pixel 32.
    const float t = end == adjustedLo ? 0.0f : Engine::Mathf::Clamp01((local - adjustedLo) / (end - adjustedLo));
    return borderLo + centre * t;
}

}  // namespace

Vector4 DrawingDimensions(const Engine::Sprite& sprite, Rect r, bool preserveAspect, Vector2 pivot) {
    const Vector4 padding = sprite.padding();
    const Vector2 size = sprite.rect().size();
    // The default rounding mode sends halves to the even neighbour.
    const float spriteW = std::nearbyint(size.x);
    const float spriteH = std::nearbyint(size.y);
    if (preserveAspect && size.sqrMagnitude() > 0.0f) r = Engine::ImageGeometry::PreserveAspect(r, size, pivot);
    // A sprite narrower than half a pixel has no margins worth keeping.
    auto share = [](float pixels, float whole) { return whole > 0.0f ? pixels / whole : 0.0f; };
    // Padding counts as a share of the sprite's size: 8 pixels of 64 on the left move the left
    // edge of a 200-wide rect in by 25.
    return {r.x + r.width * share(padding.x, spriteW), r.y + r.height * share(padding.y, spriteH),
            r.x + r.width * (1.0f - share(padding.z, spriteW)), r.y + r.height * (1.0f - share(padding.w, spriteH))};
}

Vector4 AdjustedBorders(Vector4 border, Vector2 unadjustedSize, const Rect& adjusted) {
    // Reads the vector as four floats in a row, so index 0 pairs with 2 (left, right) and 1 with 3
    // (bottom, top).
    float* b = &border.x;
    for (int axis = 0; axis < 2; ++axis) {
        const float original = axis == 0 ? unadjustedSize.x : unadjustedSize.y;
        const float size = axis == 0 ? adjusted.width : adjusted.height;
        float& lo = b[axis];
        float& hi = b[axis + 2];
        if (original != 0.0f) {
            lo *= size / original;
            hi *= size / original;
        }
        // Borders that would overlap meet instead.
        const float combined = lo + hi;
        // Borders of 30 and 50 in a size of 40 become 15 and 25, keeping their ratio.
        if (combined != 0.0f && combined > size) {
            lo *= size / combined;
            hi *= size / combined;
        }
    }
    return border;
}

void AddQuad(Engine::VertexHelper& vh, const Engine::Vector3 (&positions)[4], Engine::Color32 color,
             const Engine::Vector3 (&uvs)[4]) {
    // Taken before the vertices go in, so that the triangles point to these four and not to
    // earlier ones.
    const int i = vh.currentVertCount();
    for (int k = 0; k < 4; ++k) vh.AddVert(positions[k], color, Vector4{uvs[k].x, uvs[k].y, uvs[k].z, 0.0f});
    vh.AddTriangle(i, i + 1, i + 2);
    vh.AddTriangle(i + 2, i + 3, i);
}

void AddSlicedCells(Engine::VertexHelper& vh, const Rect& r, const float (&xs)[4], const float (&ys)[4],
                    const float (&us)[4], const float (&vs)[4], Engine::Color32 color, bool fillCenter) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            Engine::ImageGeometry::AddQuad(vh, {r.x + xs[x], r.y + ys[y]}, {r.x + xs[x + 1], r.y + ys[y + 1]}, color,
                                           {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

Vector2 MapSliced(Vector2 local, const Rect& rect, Vector4 border, Vector4 adjusted, Vector2 spriteSize, bool tiled) {
    return {MapSlicedAxis(local.x, rect.width, adjusted.x, adjusted.z, border.x, border.z, spriteSize.x, tiled),
            MapSlicedAxis(local.y, rect.height, adjusted.y, adjusted.w, border.y, border.w, spriteSize.y, tiled)};
}

Vector2 SpriteFraction(const Engine::Sprite& sprite, Vector2 pixels) {
    const Rect area = sprite.textureRect();
    return {area.width > 0.0f ? Engine::Mathf::Clamp01(pixels.x / area.width) : 0.0f,
            area.height > 0.0f ? Engine::Mathf::Clamp01(pixels.y / area.height) : 0.0f};
}

bool AlphaReaches(const Engine::Sprite& sprite, float u, float v, float threshold, const Engine::Object* context) {
    std::string reason;
    // The cast gives null both for a missing texture and for one that is not a Texture2D.
    if (auto* texture = dynamic_cast<const Engine::Texture2D*>(sprite.texture().get())) {
        try {
            return texture->GetPixelBilinear(u, v).a >= threshold;
        } catch (const Base::Exception& e) {
            reason = e.Message();
        }
    } else {
        reason = "The sprite has no texture whose pixels can be read.";
    }
    Engine::Debug::LogError("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                            "read. " + reason + " Also make sure to disable sprite packing for this sprite.",
                            context);
    return true;
}

}  // namespace Corvane::UI::ImageSpriteGeometry
