#pragma once
// The level's physics helpers as entity code sees them: the pull that bends
// bonus balls toward the bats.
#include "engine/runtime/Vector2.h"

namespace Vitrel::Gameplay {

class LevelPhysicsController {
public:
    virtual ~LevelPhysicsController() = default;
    // Minus the facing direction of the bat nearest to (x, y); zero without bats.
    virtual Engine::Vector2 GetGravityForce(float x, float y) const = 0;
};

}  // namespace Vitrel::Gameplay
