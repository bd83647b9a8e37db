/*
 * Listens for the entity's PreDestroy event and asks the factory for one power-up at the entity's
 * position. The handler unhooks itself on its first call.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCreatePowerupOnDestroy.h"

#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCreatePowerupOnDestroy::EntityBehaviourCreatePowerupOnDestroy(std::shared_ptr<GameEntity> entity,
                                                                             EntitiesFactory* entitiesFactory)
    : EntityBehaviour(std::move(entity)), _entitiesFactory(entitiesFactory) {
    gameEntity().PreDestroy.Add(IDestroyable::DestroyHandler(this, &EntityBehaviourCreatePowerupOnDestroy::OnPreDestroy));
}

void EntityBehaviourCreatePowerupOnDestroy::OnPreDestroy(IDestroyable*, bool isIngame) {
    // Unhooking comes before the checks, so a first call that is only a cleanup, or that finds no
    // factory, uses up the one chance too.
    gameEntity().PreDestroy.Remove(
        IDestroyable::DestroyHandler(this, &EntityBehaviourCreatePowerupOnDestroy::OnPreDestroy));
    if (!isIngame || !_entitiesFactory) return;
    const LevelPowerupData entry(0, gameEntity().WorldPosition(), Engine::Vector3(), Engine::Vector3::one());
    _entitiesFactory->CreateEntity(entry);
}

void EntityBehaviourCreatePowerupOnDestroy::Destroy() {
    // Needed when the behaviour goes away before PreDestroy has fired; after the handler has run
    // there is nothing left to remove.
    gameEntity().PreDestroy.Remove(
        IDestroyable::DestroyHandler(this, &EntityBehaviourCreatePowerupOnDestroy::OnPreDestroy));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
