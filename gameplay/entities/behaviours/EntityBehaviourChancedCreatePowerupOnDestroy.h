#pragma once
// Now and then a brick dying in play drops a power-up. All bricks of a
// level share one cooldown, which runs down by itself over time and by one
// second's worth per brick (twice while the players are short of lives);
// when it reaches 0 the brick drops a power-up and the cooldown restarts
// at 1. Bubbles never count, and a cleanup drops nothing.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel {
class LinearSeeker;
}
namespace Vitrel::Gameplay {
class Brick;
class EntitiesFactory;
class LivesController;
class PowerupsController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourChancedCreatePowerupOnDestroy final : public EntityBehaviour {
public:
    // `cooldown` is the level's shared seeker towards 0.
    EntityBehaviourChancedCreatePowerupOnDestroy(LivesController* livesController,
                                                 PowerupsController* powerupsController, LinearSeeker* cooldown,
                                                 EntitiesFactory* entitiesFactory, std::shared_ptr<Brick> brick);
    void Destroy() override;

private:
    void OnPreDestroy(IDestroyable* entity, bool isIngame);

    EntitiesFactory* _entitiesFactory;
    Brick* _gameEntityBrick;
    LinearSeeker* _cooldown;
    PowerupsController* _powerupsController;
    LivesController* _livesController;  // kept, not used
};

}  // namespace Vitrel::Gameplay::Behaviours
