/*
 * Hooks the entity's PreDestroy event and, for a death in play, takes an effect from the pool and
 * copies the entity's transform onto it. The constructor and Destroy add and remove an equal
 * handler. No reference to the effect is kept, so ending the behaviour does not touch an effect
 * already left.
 */
#include "gameplay/entities/behaviours/EntityBehaviourSpawnEffectOnDestroy.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSpawnEffectOnDestroy::EntityBehaviourSpawnEffectOnDestroy(std::shared_ptr<GameEntity> entity,
                                                                         Engine::GameObject* effectTemplate)
    : EntityBehaviour(std::move(entity)), m_effectTemplate(effectTemplate) {
    gameEntity().PreDestroy.Add(IDestroyable::DestroyHandler(this, &EntityBehaviourSpawnEffectOnDestroy::OnPreDestroy));
}

void EntityBehaviourSpawnEffectOnDestroy::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (!isIngame) return;
    Engine::GameObject* effectTemplate = m_effectTemplate.get();
    Engine::Transform* transform = gameEntity().TransformRef();
    auto* pool = Corvane::Core::ObjectPoolManager::Instance();
    // All three are looked up at the moment of death, and if one is missing no effect is spawned.
    if (!effectTemplate || !transform || !pool) return;
    // The effect goes under the entity's parent, not under the entity, so it is not a child of the
    // object that is dying.
    Engine::GameObject* effect = pool->SpawnGeneric(effectTemplate, transform->parent(), true,
                                                    Corvane::Core::ObjectPoolScope::GenericScopeID);
    if (!effect) return;
    // A pooled object may still carry the pose of an earlier use, so all three values are set. The
    // local scale can be copied as it is because both share a parent.
    effect->transform()->SetPosition(transform->position());
    effect->transform()->SetRotation(transform->rotation());
    effect->transform()->SetLocalScale(transform->localScale());
}

void EntityBehaviourSpawnEffectOnDestroy::Destroy() {
    gameEntity().PreDestroy.Remove(
        IDestroyable::DestroyHandler(this, &EntityBehaviourSpawnEffectOnDestroy::OnPreDestroy));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
