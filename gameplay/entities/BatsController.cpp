/*
 * Spawns the bats and passes on the end of each arrival. SpawnBat uses the count of spawned bats
 * as slot, player index and choice of input, then listens to the new bat; when that bat reports
 * its arrival, the handler unsubscribes and raises BatsSpawned.
 */
#include "gameplay/entities/BatsController.h"

#include "engine/runtime/Debug.h"
#include "gameplay/entities/IGameplayInput.h"

namespace Vitrel::Gameplay {

BatsController::BatsController(std::shared_ptr<BatsResources> resources, IInputProvider* gameplayInput,
                               PowerController* powerController, WorldProgressController* worldProgressController,
                               Mirel::Common::IUpdateProvider* updateProvider, Engine::Transform* gameEntitiesObject)
    : GameEntityController(updateProvider, gameEntitiesObject),
      _resources(std::move(resources)),
      _gameplayInput(gameplayInput),
      _powerController(powerController),
      _worldProgressController(worldProgressController) {}

std::shared_ptr<Bat> BatsController::SpawnBat(const LevelBatData& entry) {
    // Read before the bat is created, so it is the new bat's zero-based index: 0 takes player
    // one's input, 1 player two's.
    const int n = SpawnedCount();
    if (n >= MaxBats) {
        // Levels hold one bat, or two in co-op: a third has no player slot.
        Engine::Debug::LogError("A level holds at most two bats: a third bat was not spawned");
        return nullptr;
    }
    IGameplayInput* input = nullptr;
    if (_gameplayInput) input = n == 1 ? _gameplayInput->GameplayP2() : _gameplayInput->GameplayP1();
    auto bat = GameEntity::Create<Bat>(_resources, entry, GameEntitiesObject(), input, UpdateProvider(),
                                       _powerController, n, _worldProgressController);
    m_playerBats[n] = bat;
    bat->SpawnAnimPlayed.Add(Base::Delegate<void(Bat*)>(this, &BatsController::OnBatSpawnAnimPlayed));
    return SpawnFinish(std::move(bat));
}

void BatsController::OnBatSpawnAnimPlayed(Bat* bat) {
    // Removes the handler while the event is being raised, so Base::Event has to allow removal
    // during Invoke.
    bat->SpawnAnimPlayed.Remove(Base::Delegate<void(Bat*)>(this, &BatsController::OnBatSpawnAnimPlayed));
    BatsSpawned.Invoke();
}

}  // namespace Vitrel::Gameplay
