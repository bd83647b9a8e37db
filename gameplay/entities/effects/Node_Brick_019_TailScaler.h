#pragma once
// Keeps the tail of brick 19 at a fixed thickness (0.4) once it has grown
// past 0.1; its length (x) is left to the animation.
#include "engine/runtime/Component.h"

namespace Vitrel::Gameplay {

class Node_Brick_019_TailScaler : public Engine::Cloneable<Node_Brick_019_TailScaler> {
public:
    void LateUpdate() override;
};

}  // namespace Vitrel::Gameplay
