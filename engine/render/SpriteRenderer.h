#pragma once
// Draws a sprite on its scene object, tinted by a colour and optionally
// mirrored, with the sprite material unless given another. The sprite's
// texture reaches the material as "_MainTex". Sliced and tiled sprites are
// drawn at size() by their border (SpriteGeometry.h); until a size is set
// they are drawn at the sprite's own size.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine {

class SpriteRenderer final : public Cloneable<SpriteRenderer, Renderer> {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return m_color; }
    void SetColor(Color color);
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool v);
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool v);
    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    // The drawn size in world units for sliced and tiled sprites.
    Vector2 size() const;
    void SetSize(Vector2 size);
    // The mesh drawn, as built for the current settings.
    const SpriteMeshData& meshData();

    Bounds bounds() const override;
    void Render(IRenderDevice& device, const CameraRenderState& camera) override;

    // The material sprite renderers start with (shared by all of them).
    static std::shared_ptr<Material> DefaultMaterial();

private:
    void Rebuild();

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    Vector2 m_size;
    bool m_hasSize = false;
    SpriteMeshData m_data;
    std::shared_ptr<Mesh> m_mesh;
    bool m_dirty = true;
    PropertyBag m_drawBlock;
    uint64_t m_blockVersion = 0;
};

}  // namespace Engine
