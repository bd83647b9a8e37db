/*
 * Hooks the entity's PreDestroy event at construction and turns a death in play into a single
 * fragment entry for the entities factory. The event always comes from `brick`, even when a proxy
 * supplies the flag and the position.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCreateFragmentsOnDestroy.h"

#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/EntitiesFactory.h"

namespace Vitrel::Gameplay::Behaviours {

// `brick` is copied into the base, not moved, because the last initializer still needs it when
// there is no proxy.
EntityBehaviourCreateFragmentsOnDestroy::EntityBehaviourCreateFragmentsOnDestroy(
    LevelController* levelController, IScoreController* scoreController, EntitiesFactory* entitiesFactory, int amount,
    std::shared_ptr<Brick> brick, std::shared_ptr<Brick> proxyBrick)
    : EntityBehaviour(brick),
      AmountOfFragments(amount),
      _levelController(levelController),
      _scoreController(scoreController),
      _entitiesFactory(entitiesFactory),
      _gameEntityBrick(proxyBrick ? std::move(proxyBrick) : std::move(brick)) {
    (void)_scoreController;
    gameEntity().PreDestroy.Add(
        IDestroyable::DestroyHandler(this, &EntityBehaviourCreateFragmentsOnDestroy::OnPreDestroy));
}

void EntityBehaviourCreateFragmentsOnDestroy::OnPreDestroy(IDestroyable*, bool isIngame) {
    // The flag is read at the moment of death, so a change made at any time before then counts.
    if (!isIngame || !_gameEntityBrick->SpawnFragmentsAtDeath || !_entitiesFactory) return;
    // The cast gives null for a null or non-endless controller, which leaves the factor at 1. With
    // an amount of 5, the modifier makes the entry ask for 10.
    auto* endless = dynamic_cast<EndlessLevelController*>(_levelController);
    const int factor = endless && endless->CurrentPowerupType() == PowerupType::Node_PUOMGBEES_001 ? 2 : 1;
    const LevelFragmentData entry(factor * AmountOfFragments, _gameEntityBrick->WorldPosition(), Engine::Vector3(),
                                  Engine::Vector3::one());
    _entitiesFactory->CreateEntity(entry);
}

void EntityBehaviourCreateFragmentsOnDestroy::Destroy() {
    gameEntity().PreDestroy.Remove(
        IDestroyable::DestroyHandler(this, &EntityBehaviourCreateFragmentsOnDestroy::OnPreDestroy));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
