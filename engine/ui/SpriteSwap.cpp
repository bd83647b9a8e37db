/*
 * Forwards the sprite to targets that are a UI::Image and leaves other graphics untouched.
 */
#include "engine/ui/SpriteSwap.h"

#include "engine/ui/Image.h"

namespace Engine {

void SpriteSwap::Apply(Graphic& target, const std::shared_ptr<Sprite>& sprite) {
    if (auto* image = dynamic_cast<UI::Image*>(&target)) image->SetOverrideSprite(sprite);
}

}  // namespace Engine
