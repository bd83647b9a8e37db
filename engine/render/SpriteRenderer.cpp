/*
 * Keeps a sprite's mesh in step with its settings and draws it. Setters only mark the mesh dirty;
 * Rebuild runs at the next meshData() or Render, so several changes cost one rebuild. The property
 * block is refreshed separately, by comparing serial numbers.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/BuiltinShaders.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    static std::shared_ptr<Material> s_material = Material::Create(BuiltinShaders::kSprite);
    return s_material;
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

// The mesh, its data and the draw block are left at their defaults, so a copy starts dirty and
// builds its own; the sprite itself is shared.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable<SpriteRenderer, Renderer>(other),
      m_sprite(other.m_sprite),
      m_color(other.m_color),
      m_flipX(other.m_flipX),
      m_flipY(other.m_flipY),
      m_drawMode(other.m_drawMode),
      m_size(other.m_size),
      m_hasSize(other.m_hasSize) {}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_dirty = true;
    // The texture sits in the copied block, so forgetting the copied version makes Render fill the
    // block again.
    m_blockVersion = 0;
}

void SpriteRenderer::SetColor(Color color) {
    if (color == m_color) return;
    m_color = color;
    m_dirty = true;
}

void SpriteRenderer::SetFlipX(bool v) {
    if (v == m_flipX) return;
    m_flipX = v;
    m_dirty = true;
}

void SpriteRenderer::SetFlipY(bool v) {
    if (v == m_flipY) return;
    m_flipY = v;
    m_dirty = true;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    if (mode == m_drawMode) return;
    m_drawMode = mode;
    m_dirty = true;
}

Vector2 SpriteRenderer::size() const {
    // A size that was set wins. Otherwise a 256 by 128 rect at 100 pixels per unit gives 2.56 by
    // 1.28.
    if (m_hasSize || !m_sprite) return m_size;
    const Rect r = m_sprite->rect();
    const float ppu = m_sprite->pixelsPerUnit() > 0 ? m_sprite->pixelsPerUnit() : 100.0f;
    return {r.width / ppu, r.height / ppu};
}

void SpriteRenderer::SetSize(Vector2 size) {
    // A NaN or infinity would spread into the vertices and bounds, so the earlier size is kept.
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    m_size = size;
    m_hasSize = true;
    m_dirty = true;
}

Bounds SpriteRenderer::bounds() const {
    Bounds local;
    if (m_sprite && m_drawMode == SpriteDrawMode::Simple) {
        local = m_sprite->bounds();
    } else if (m_sprite) {
        const Vector2 s = size();
        const Vector2 pivot = m_sprite->normalizedPivot();
        const float w = std::fabs(s.x), h = std::fabs(s.y);
        // A 2 by 1 size with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
        local.SetMinMax({-pivot.x * w, -pivot.y * h, 0}, {(1 - pivot.x) * w, (1 - pivot.y) * h, 0});
    }
    return local.Transformed(transform()->localToWorldMatrix());
}

const SpriteMeshData& SpriteRenderer::meshData() {
    if (m_dirty) Rebuild();
    return m_data;
}

void SpriteRenderer::Rebuild() {
    m_dirty = false;
    if (!m_mesh) {
        m_mesh = Mesh::Create();
        m_mesh->SetName("Sprite");
    }
    // Cleared before the sprite check, so that removing the sprite also removes its old geometry.
    m_mesh->Clear();
    m_data.Clear();
    if (!m_sprite) return;
    SpriteGeometry::Build(*m_sprite, m_drawMode, size(), m_flipX, m_flipY, m_data);
    m_mesh->SetVertices(m_data.positions);
    m_mesh->SetUVs(0, m_data.uvs);
    // The tint is stored in every vertex, which is why a new colour needs a rebuild.
    std::vector<Color> colors(m_data.positions.size(), m_color);
    m_mesh->SetColors(colors);
    m_mesh->SetIndices(m_data.indices, 0);
}

void SpriteRenderer::Render(IRenderDevice& device, const CameraRenderState& camera) {
    if (!m_sprite || m_sprite->IsDestroyed()) return;
    if (m_dirty) Rebuild();
    // The caller's block, with the sprite's texture as "_MainTex".
    static const int s_mainTex = Shader::PropertyToID("_MainTex");
    const PropertyBag* own = block();
    const uint64_t version = blockSerial();
    if (version != m_blockVersion) {
        // Works on a copy so the caller's block stays unchanged; the texture is set afterwards and
        // so replaces any "_MainTex" of the caller's.
        m_drawBlock = own ? *own : PropertyBag();
        m_drawBlock.SetTexture(s_mainTex, m_sprite->texture());
        m_blockVersion = version;
    }
    DrawMesh(device, camera, *m_mesh, transform()->localToWorldMatrix(), &m_drawBlock);
}

}  // namespace Engine
