#pragma once
// Creates shards (fired by special bricks and bosses) and shard-storm parts
// (fired by a bat's storm); the factory then gives them their collision rules.
#include <memory>

#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/IAchievementsController.h"

namespace Vitrel {
class ITimeController;
}

namespace Vitrel::Gameplay {

class IScoreController;

class ShardsController final : public GameEntityController {
public:
    ShardsController(ITimeController* timeController, Mirel::Common::IUpdateProvider* updateProvider,
                     Engine::Transform* gameEntitiesObject, std::shared_ptr<GameEntitiesResources> resources,
                     IScoreController* scoreController, IAchievementsController* achievementsController);

    // rotation: degrees, only z is used.
    std::shared_ptr<Shard> SpawnShard(Engine::Vector3 position, Engine::Vector3 rotation, int damageAmount);
    // Reports the triggered storm to achievements first.
    std::shared_ptr<ShardStorm> SpawnShardStorm(Engine::Vector3 position, Engine::Vector3 rotation, int damageAmount);

private:
    ITimeController* _timeController;  // kept; not called here
    std::shared_ptr<GameEntitiesResources> _resources;
    IScoreController* _scoreController;  // kept; not called here
    IAchievementsController* _achievementsController;
};

}  // namespace Vitrel::Gameplay
