#pragma once
// Draws a sprite on its scene object, tinted by a colour and optionally
// mirrored, with the sprite material unless given another. The sprite's
// texture reaches the material as "_MainTex".
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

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
    std::shared_ptr<Mesh> m_mesh;
    bool m_dirty = true;
    PropertyBag m_drawBlock;
    uint64_t m_blockVersion = 0;
};

}  // namespace Engine
