#pragma once
// The per-level hub of the world flow: one for each level played, built by
// the level creator and destroyed with the level. It instantiates the
// level's scene object and owns the level's entity controllers, its physics
// helper and its two end controllers (goals and fails). Entity code sees it
// through the entity model's LevelController contract, which it derives
// from (virtually, so the endless controller can join the endless contract).
//
// The members below are what the level creator and the music read; the rest
// of the hub is declared with its implementation.
#include <memory>

#include "gameplay/entities/LevelController.h"

namespace Vitrel::Gameplay {
class WorldController;
}

namespace Vitrel::Gameplay::Levels {

class LevelController : public virtual Gameplay::LevelController {
public:
    Gameplay::LevelEntitiesController* LevelEntitiesController() const override;
    // Tears the level down: end controllers, entity controllers, scene
    // object.
    virtual void Destroy();
};

}  // namespace Vitrel::Gameplay::Levels
