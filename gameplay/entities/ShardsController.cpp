/*
 * Spawns both kinds of shard along the same path: pick the template from the shared resources,
 * create the entity under the controller's parent object at scale 1, and pass it through
 * SpawnFinish. The two spawn methods differ in the type, in the template flag and in the
 * achievement event that only the storm registers.
 */
#include "gameplay/entities/ShardsController.h"

#include "gameplay/entities/IAchievementsController.h"

namespace Vitrel::Gameplay {

namespace {

// Gives null when the resources or their fragment set are missing, so the spawn methods pass a
// null template on to the entity instead of dereferencing a missing set.
GameEntityMono* ShardTemplate(const GameEntitiesResources* resources, bool storm) {
    if (!resources || !resources->FragmentsResources) return nullptr;
    const auto& fragments = *resources->FragmentsResources;
    return GameEntityMono::Of(storm ? fragments.ShardStormPrefab() : fragments.ShardPrefab());
}

}  // namespace

// The controller shares ownership of the resources but keeps the other services as plain pointers,
// so those must outlive it.
ShardsController::ShardsController(ITimeController* timeController, Mirel::Common::IUpdateProvider* updateProvider,
                                   Engine::Transform* gameEntitiesObject,
                                   std::shared_ptr<GameEntitiesResources> resources, IScoreController* scoreController,
                                   IAchievementsController* achievementsController)
    : GameEntityController(updateProvider, gameEntitiesObject),
      _timeController(timeController),
      _resources(std::move(resources)),
      _scoreController(scoreController),
      _achievementsController(achievementsController) {}

std::shared_ptr<Shard> ShardsController::SpawnShard(Engine::Vector3 position, Engine::Vector3 rotation,
                                                    int damageAmount) {
    return SpawnFinish(GameEntity::Create<Shard>(damageAmount, ShardTemplate(_resources.get(), false), position,
                                                 GameEntitiesObject(), rotation, Engine::Vector3(1, 1, 1)));
}

std::shared_ptr<ShardStorm> ShardsController::SpawnShardStorm(Engine::Vector3 position, Engine::Vector3 rotation,
                                                              int damageAmount) {
    // Registered on each call, before the part is created: a storm built from three calls reports
    // three events.
    if (_achievementsController) _achievementsController->RegisterEvent(AchievementEventArgsShardStormTriggered());
    return SpawnFinish(GameEntity::Create<ShardStorm>(damageAmount, ShardTemplate(_resources.get(), true), position,
                                                      GameEntitiesObject(), rotation, Engine::Vector3(1, 1, 1)));
}

}  // namespace Vitrel::Gameplay
