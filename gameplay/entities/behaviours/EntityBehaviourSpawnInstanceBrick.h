#pragma once
// A spawner brick's release of other bricks (the bubble spawner's bubbles):
// once the level has started and the spawner's spawn animation has played,
// a brick of the given type every interval, drifting off in a random
// direction. A limited spawner (amount above 0) ends itself after its last
// spawn; while the level has ended nothing is released. Several may sit on
// one brick.
#include <memory>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntitiesFactory;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSpawnInstanceBrick final : public EntityBehaviour {
public:
    // `amount` 0 or less: no limit.
    EntityBehaviourSpawnInstanceBrick(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                      float interval, float spawnedSpeed, BrickType brickType,
                                      LevelController* levelController, EntitiesFactory* entitiesFactory, int amount);

    bool IsMultipleAllowed() const override { return true; }
    void NewSpawnInstance();
    void Destroy() override;

private:
    void OnLevelStarted();
    void OnUpdate();

    float _interval;
    float _spawnedSpeed;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BrickType _brickType;
    LevelController* _levelController;
    EntitiesFactory* _entitiesFactory;
    int _amount;
    Brick* _brick;
    float _timer;
};

}  // namespace Vitrel::Gameplay::Behaviours
