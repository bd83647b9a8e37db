#pragma once
// The relative touch stick's channel into the gameplay processors: the
// stick writes its movement of the frame here and both players' processors
// add it to their pointer movement. The stick itself comes with the touch
// controls; so far the class holds only this channel.
#include "engine/runtime/Vector2.h"

namespace Vitrel::Input {

class OnScreenOverridableStickRelative {
public:
    static inline Engine::Vector2 CurrentRelativeMovementInput{};
};

}  // namespace Vitrel::Input
