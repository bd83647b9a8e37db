#include "engine/render/SpriteRenderer.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    static std::shared_ptr<Material> s_material = Material::Create(BuiltinShaders::kSprite);
    return s_material;
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable<SpriteRenderer, Renderer>(other),
      m_sprite(other.m_sprite),
      m_color(other.m_color),
      m_flipX(other.m_flipX),
      m_flipY(other.m_flipY) {}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_dirty = true;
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

Bounds SpriteRenderer::bounds() const {
    Bounds local = m_sprite ? m_sprite->bounds() : Bounds();
    return local.Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::Rebuild() {
    m_dirty = false;
    if (!m_mesh) {
        m_mesh = Mesh::Create();
        m_mesh->SetName("Sprite");
    }
    m_mesh->Clear();
    if (!m_sprite) return;
    std::vector<Vector3> positions;
    for (Vector2 v : m_sprite->vertices()) positions.push_back({m_flipX ? -v.x : v.x, m_flipY ? -v.y : v.y, 0});
    m_mesh->SetVertices(positions);
    m_mesh->SetUVs(0, m_sprite->uv());
    std::vector<Color> colors(positions.size(), m_color);
    m_mesh->SetColors(colors);
    std::vector<uint16_t> tris = m_sprite->triangles();
    if (m_flipX != m_flipY)  // mirrored once: keep the winding front-facing
        for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
    m_mesh->SetIndices(tris, 0);
}

void SpriteRenderer::Render(IRenderDevice& device, const CameraRenderState& camera) {
    if (!m_sprite || m_sprite->IsDestroyed()) return;
    if (m_dirty) Rebuild();
    // The caller's block, with the sprite's texture as "_MainTex".
    static const int s_mainTex = Shader::PropertyToID("_MainTex");
    const PropertyBag* own = block();
    const uint64_t version = blockSerial();
    if (version != m_blockVersion) {
        m_drawBlock = own ? *own : PropertyBag();
        m_drawBlock.SetTexture(s_mainTex, m_sprite->texture());
        m_blockVersion = version;
    }
    DrawMesh(device, camera, *m_mesh, transform()->localToWorldMatrix(), &m_drawBlock);
}

}  // namespace Engine
