/*
 * Holds raw pointers to waiting graphics and redraws those whose sprite can bind to a newly
 * registered atlas. The first Add subscribes OnAtlasRegistered, which reads each sprite through
 * the function given at construction. The list owns nothing, so a graphic must be removed before
 * it is destroyed.
 */
#include "ui/framework/images/AtlasWaitList.h"

#include <algorithm>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Graphic.h"

namespace Corvane::UI {

void AtlasWaitList::Add(Engine::Graphic& graphic) {
    if (!m_initialized) {
        // Never removed: the lists live as long as the program.
        Engine::SpriteAtlasManager::atlasRegistered().Add(
            [this](const Engine::SpriteAtlas& atlas) { OnAtlasRegistered(atlas); });
        m_initialized = true;
    }
    // A graphic appears at most once, so the single erase in Remove is enough to drop it.
    if (!Contains(graphic)) m_graphics.push_back(&graphic);
}

void AtlasWaitList::Remove(const Engine::Graphic& graphic) {
    auto it = std::find(m_graphics.begin(), m_graphics.end(), &graphic);
    if (it != m_graphics.end()) m_graphics.erase(it);
}

bool AtlasWaitList::Contains(const Engine::Graphic& graphic) const {
    return std::find(m_graphics.begin(), m_graphics.end(), &graphic) != m_graphics.end();
}

void AtlasWaitList::OnAtlasRegistered(const Engine::SpriteAtlas& atlas) {
    // Last to first, so removing the current one leaves the rest in place.
    for (int i = static_cast<int>(m_graphics.size()) - 1; i >= 0; --i) {
        // SetAllDirty runs code outside this class; should the list shrink meanwhile, indices past
        // its new end are skipped.
        if (i >= static_cast<int>(m_graphics.size())) continue;
        Engine::Graphic* graphic = m_graphics[static_cast<size_t>(i)];
        const Engine::Sprite* sprite = m_spriteOf(*graphic);
        if (!sprite || !atlas.CanBindTo(sprite)) continue;
        graphic->SetAllDirty();
        m_graphics.erase(m_graphics.begin() + i);
    }
}

}  // namespace Corvane::UI
