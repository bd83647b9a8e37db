#pragma once
// The graphics of one image class whose sprite has no texture yet because
// its atlas is not loaded. On the first graphic added the list starts
// listening for registered atlases; when an atlas that can bind a waiting
// graphic's sprite registers, that graphic is redrawn entirely and leaves the
// list. Main thread only.
#include <vector>

namespace Engine {
class Graphic;
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Corvane::UI {

class AtlasWaitList {
public:
    // How the list reads a graphic's active sprite.
    using SpriteOf = const Engine::Sprite* (*)(const Engine::Graphic&);

    explicit AtlasWaitList(SpriteOf spriteOf) : m_spriteOf(spriteOf) {}
    AtlasWaitList(const AtlasWaitList&) = delete;
    AtlasWaitList& operator=(const AtlasWaitList&) = delete;

    void Add(Engine::Graphic& graphic);
    void Remove(const Engine::Graphic& graphic);
    bool Contains(const Engine::Graphic& graphic) const;
    int count() const { return static_cast<int>(m_graphics.size()); }

private:
    void OnAtlasRegistered(const Engine::SpriteAtlas& atlas);

    SpriteOf m_spriteOf;
    std::vector<Engine::Graphic*> m_graphics;
    bool m_initialized = false;
};

}  // namespace Corvane::UI
