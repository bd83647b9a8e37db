#pragma once
// A sprite atlas: one texture that several sprites were packed into. Such
// sprites may be loaded before their atlas and have no texture until it is
// registered; registering an atlas binds its texture to its sprites that are
// still without one, then tells the listeners (graphics waiting to redraw).
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

class SpriteAtlas {
public:
    SpriteAtlas(std::string tag, std::shared_ptr<Texture> texture)
        : m_tag(std::move(tag)), m_texture(std::move(texture)) {}

    const std::string& tag() const { return m_tag; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // Records a sprite as packed into this atlas.
    void Add(std::shared_ptr<Sprite> sprite);
    // True when the sprite is one of this atlas's sprites.
    bool CanBindTo(const Sprite* sprite) const;

private:
    friend class SpriteAtlasManager;

    std::string m_tag;
    std::shared_ptr<Texture> m_texture;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

class SpriteAtlasManager {
public:
    using RegisteredEvent = Base::Event<const SpriteAtlas&>;

    // Raised after an atlas registered, its sprites already bound.
    static RegisteredEvent& atlasRegistered();
    // Binds the atlas's texture to its sprites that have none, then raises
    // the event. A null atlas is ignored.
    static void Register(const std::shared_ptr<SpriteAtlas>& atlas);
};

}  // namespace Engine
