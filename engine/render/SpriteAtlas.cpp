/*
 * Keeps the sprites packed into an atlas and, on registration, binds its texture to them before
 * raising the event.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace Engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    // Sprites are compared by pointer, so adding one twice stores it once.
    if (sprite && !CanBindTo(sprite.get())) m_sprites.push_back(std::move(sprite));
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    return sprite && std::any_of(m_sprites.begin(), m_sprites.end(), [&](const auto& s) { return s.get() == sprite; });
}

SpriteAtlasManager::RegisteredEvent& SpriteAtlasManager::atlasRegistered() {
    static RegisteredEvent event;
    return event;
}

void SpriteAtlasManager::Register(const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!atlas) return;
    // Sprites added after this call get no texture from the atlas until it is registered again.
    for (const auto& sprite : atlas->m_sprites)
        if (!sprite->texture()) sprite->BindTexture(atlas->texture());
    atlasRegistered().Invoke(*atlas);
}

}  // namespace Engine
