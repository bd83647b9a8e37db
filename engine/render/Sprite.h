#pragma once
// A sprite: a rectangle of a texture (in pixels, from its bottom-left
// corner) with a pivot, a nine-slice border and a pixels-per-unit scale. Its
// geometry is the rectangle as a quad unless a mesh of its own is given
// (OverrideGeometry). Local positions are in world units relative to the
// pivot.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderMath.h"
#include "engine/render/RenderContentValues.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector4.h"

namespace Engine {

// How an atlas packer stored a sprite: its whole rectangle, or only the
// visible part of it.
enum class SpritePackingMode : int32_t { Tight = 0, Rectangle = 1 };

class Sprite final : public Object {
public:
    // `pivot` is normalised within the rectangle ((0.5, 0.5) is the centre);
    // `border` is left, bottom, right, top in pixels.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
           Vector4 border = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {}) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    }
    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Null while the atlas the sprite was packed into is not loaded.
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // Gives a sprite made without a texture the one its atlas brought; its
    // texture coordinates follow. A sprite that has a texture keeps it.
    void BindTexture(std::shared_ptr<Texture> texture);
    Rect rect() const { return m_rect; }
    // Where the sprite's pixels are in its texture: the whole rectangle,
    // unless a packer stored only part of it (see SetPacking).
    Rect textureRect() const { return m_packed ? m_textureRect : m_rect; }
    // The stored part's offset from the full rectangle's bottom-left corner.
    Vector2 textureRectOffset() const { return m_packed ? m_textureRectOffset : Vector2{}; }
    bool packed() const { return m_packed; }
    // The transparent margin packing trimmed off, in pixels: left, bottom,
    // right, top. Zero for a sprite that is not packed.
    Vector4 padding() const {
        if (!m_packed) return {};
        return {m_textureRectOffset.x, m_textureRectOffset.y,
                m_rect.width - m_textureRect.width - m_textureRectOffset.x,
                m_rect.height - m_textureRect.height - m_textureRectOffset.y};
    }
    SpritePackingMode packingMode() const { return m_packingMode; }
    // Marks the sprite as packed: `textureRect` is where its stored part
    // lies in the texture and `offset` where that part lies in `rect()`.
    void SetPacking(SpritePackingMode mode, Rect textureRect, Vector2 offset) {
        m_packed = true;
        m_packingMode = mode;
        m_textureRect = textureRect;
        m_textureRectOffset = offset;
    }
    // Pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    Vector2 normalizedPivot() const { return m_pivot; }
    Vector4 border() const { return m_border; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // The rectangle in texture coordinates (0..1).
    Rect uvRect() const;
    // Local bounds in world units.
    Bounds bounds() const;

    // Geometry: local positions (world units), texture coordinates, triangles.
    const std::vector<Vector2>& vertices() const { return m_vertices; }
    const std::vector<Vector2>& uv() const { return m_uv; }
    const std::vector<uint16_t>& triangles() const { return m_triangles; }
    // Own mesh in pixel positions within the rectangle (as authored); the
    // texture coordinates follow from them. Triangles must address the
    // vertices given, else the quad stays and an error is logged.
    bool OverrideGeometry(std::span<const Vector2> pixelVertices, std::span<const uint16_t> triangles);

protected:
    void DestroyNow() override { EndObjectLifetime(); }

private:
    void BuildQuad();

    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
    bool m_packed = false;
    SpritePackingMode m_packingMode = SpritePackingMode::Rectangle;
    Rect m_textureRect;
    Vector2 m_textureRectOffset;
    std::vector<Vector2> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<uint16_t> m_triangles;
};

}  // namespace Engine
