#pragma once
// Shows a state's sprite on a selectable's target graphic (when it is an
// image) in place of its own sprite; null shows its own again.
#include <memory>

namespace Engine {

class Graphic;
class Sprite;

struct SpriteSwap {
    static void Apply(Graphic& target, const std::shared_ptr<Sprite>& sprite);
};

}  // namespace Engine
