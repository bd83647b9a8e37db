#pragma once
// The level's physics helper: which way bricks and bonus balls are pulled at
// a point of the playfield (away from the facing of the nearest bat, towards
// the bats' side). Made by the level controller; it is given the level's bats
// controller once the entity controllers exist.
#include "gameplay/entities/LevelPhysicsController.h"

namespace Vitrel::Gameplay {
class BatsController;
}

namespace Vitrel::Gameplay::Levels {

class LevelPhysicsController final : public Gameplay::LevelPhysicsController {
public:
    Gameplay::BatsController* BatsController() const { return _batsController; }
    void SetBatsController(Gameplay::BatsController* batsController) { _batsController = batsController; }

    // Minus the facing direction of the spawned bat nearest to (x, y) in the
    // plane (the earlier bat on equal distance); (0, 0) without bats.
    Engine::Vector2 GetGravityForce(float x, float y) const override;

private:
    Gameplay::BatsController* _batsController = nullptr;
};

}  // namespace Vitrel::Gameplay::Levels
