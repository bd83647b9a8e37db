/*
 * Makes one marker in the constructor and then only switches that object on and off. Show, Hide
 * and IsActive each read m_spawned afresh and test it for null, so they work the same whether the
 * marker was never made or is already gone. Destroy removes the scene object before the base
 * teardown.
 */
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"

#include "engine/content/Template.h"
#include "engine/runtime/Object.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/TargetVisualPlace.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSetTargetVisual::EntityBehaviourSetTargetVisual(std::shared_ptr<GameEntity> entity,
                                                               std::shared_ptr<BricksResources> bricksResources,
                                                               bool hideAtStart)
    : EntityBehaviour(std::move(entity)), _bricksResources(std::move(bricksResources)) {
    GameEntityMono* mono = gameEntity().gameEntityMono();
    const EntityTemplate* marker = _bricksResources ? &_bricksResources->GetTargetVisual() : nullptr;
    // Both the pointer and the template behind it are tested. Returning here leaves m_spawned
    // empty, which is the state the other methods take as no marker.
    if (!mono || !marker || !*marker) return;
    auto* place = mono->gameObject()->GetComponentInChildren<TargetVisualPlace>(true);
    if (!place) return;
    m_spawned = (*marker)->Instantiate(place->transform());
    if (hideAtStart) Hide();
}

void EntityBehaviourSetTargetVisual::Hide() {
    // The state is tested first, so hiding a hidden marker makes no call on the scene object; Show
    // mirrors this.
    if (Engine::GameObject* marker = m_spawned.get(); marker && marker->activeSelf()) marker->SetActive(false);
}

void EntityBehaviourSetTargetVisual::Show() {
    if (Engine::GameObject* marker = m_spawned.get(); marker && !marker->activeSelf()) marker->SetActive(true);
}

bool EntityBehaviourSetTargetVisual::IsActive() const {
    Engine::GameObject* marker = m_spawned.get();
    return marker && marker->activeSelf();
}

void EntityBehaviourSetTargetVisual::Destroy() {
    if (Engine::GameObject* marker = m_spawned.get()) Engine::Object::Destroy(marker);
    // Cleared so that a later Show or a second Destroy finds no marker.
    m_spawned.reset();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
