#include "engine/ui/SpriteSwap.h"

#include "engine/ui/Graphic.h"

namespace Engine {

// Images take over the override sprite once they are part of the canvas.
void SpriteSwap::Apply(Graphic& target, const std::shared_ptr<Sprite>& sprite) {
    (void)target;
    (void)sprite;
}

}  // namespace Engine
