/*
 * Builds a sprite's local geometry and its texture coordinates. Construction makes a quad from the
 * rectangle, pivot and scale, and OverrideGeometry can replace it with a mesh given in pixels.
 * Without a texture the coordinates are divided by 1 and so stay in pixels, until BindTexture
 * scales them once by the real size.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/runtime/Debug.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border) {
    // The negated test also catches NaN, which `<= 0` would let through to the division in
    // BuildQuad.
    if (!(m_pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite pixels per unit must be above 0; using 100");
        m_pixelsPerUnit = 100.0f;
    }
    if (m_texture) m_name = m_texture->name();
    BuildQuad();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Rect r(0, 0, texture ? static_cast<float>(texture->width()) : 1.0f,
           texture ? static_cast<float>(texture->height()) : 1.0f);
    return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

void Sprite::BindTexture(std::shared_ptr<Texture> texture) {
    // Refusing a sprite that already has a texture also keeps its coordinates from being scaled
    // twice; the size checks keep the divisions below from dividing by zero.
    if (m_texture || !texture || texture->width() <= 0 || texture->height() <= 0) return;
    m_texture = std::move(texture);
    if (m_name.empty()) m_name = m_texture->name();
    // Without a texture the coordinates were kept in pixels.
    const float sx = 1.0f / static_cast<float>(m_texture->width());
    const float sy = 1.0f / static_cast<float>(m_texture->height());
    for (Vector2& uv : m_uv) uv = {uv.x * sx, uv.y * sy};
}

Rect Sprite::uvRect() const {
    const float w = m_texture ? static_cast<float>(m_texture->width()) : 1.0f;
    const float h = m_texture ? static_cast<float>(m_texture->height()) : 1.0f;
    const Rect r = textureRect();
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Bounds Sprite::bounds() const {
    Bounds b;
    if (m_vertices.empty()) return b;
    Vector3 lo = m_vertices[0], hi = m_vertices[0];
    for (Vector2 v : m_vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), 0};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), 0};
    }
    b.SetMinMax(lo, hi);
    return b;
}

void Sprite::BuildQuad() {
    const Vector2 piv = pivot();
    const float s = 1.0f / m_pixelsPerUnit;
    // The pivot becomes the local origin: a 100 by 50 rectangle with a centred pivot at 100 pixels
    // per unit spans x -0.5 to 0.5 and y -0.25 to 0.25.
    const float x0 = -piv.x * s, y0 = -piv.y * s;
    const float x1 = (m_rect.width - piv.x) * s, y1 = (m_rect.height - piv.y) * s;
    const Rect uv = uvRect();
    m_vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    m_uv = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    m_triangles = {0, 1, 2, 2, 3, 0};
}

bool Sprite::OverrideGeometry(std::span<const Vector2> pixelVertices, std::span<const uint16_t> triangles) {
    // Everything is checked before a member changes, so a refused mesh leaves the geometry intact.
    // Two empty spans pass and leave the sprite without vertices, for which bounds() returns a
    // default Bounds.
    if (triangles.size() % 3 != 0 ||
        std::any_of(triangles.begin(), triangles.end(), [&](uint16_t i) { return i >= pixelVertices.size(); })) {
        Debug::LogError("Sprite " + m_name + ": the geometry's triangles do not match its vertices");
        return false;
    }
    const Vector2 piv = pivot();
    const float s = 1.0f / m_pixelsPerUnit;
    const float tw = m_texture ? static_cast<float>(m_texture->width()) : 1.0f;
    const float th = m_texture ? static_cast<float>(m_texture->height()) : 1.0f;
    m_vertices.clear();
    m_uv.clear();
    for (Vector2 p : pixelVertices) {
        m_vertices.push_back({(p.x - piv.x) * s, (p.y - piv.y) * s});
        // Vertices are relative to the rectangle, so its origin is added first: p.x = 32 in a
        // rectangle starting at x = 32 of a texture 128 wide gives 64 / 128 = 0.5.
        m_uv.push_back({(m_rect.x + p.x) / tw, (m_rect.y + p.y) / th});
    }
    m_triangles.assign(triangles.begin(), triangles.end());
    return true;
}

}  // namespace Engine
