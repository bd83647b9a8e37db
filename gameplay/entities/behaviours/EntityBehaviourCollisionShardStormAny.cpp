/*
 * Places a pooled impact object at the point where a storm part begins to touch something, turned
 * and scaled like the part. The part itself isn't changed here, and a missing template, transform
 * or pool just means no effect.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionShardStormAny.h"

#include <typeinfo>

#include "core/pool/ObjectPoolManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Bat.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCollisionShardStormAny::EntityBehaviourCollisionShardStormAny(std::shared_ptr<GameEntity> part,
                                                                             Engine::GameObject* impactTemplate)
    : EntityBehaviourCollision<GameEntity, GameEntity>(std::move(part), {EntityBehaviourCollisionEventType::Enter}),
      m_impactTemplate(impactTemplate) {}

void EntityBehaviourCollisionShardStormAny::OnCollision(const std::shared_ptr<GameEntity>& part,
                                                        const std::shared_ptr<GameEntity>& other,
                                                        Engine::Vector3 position, Engine::Vector3, bool) {
    if (typeid(*other) == typeid(Bat)) return;
    Engine::GameObject* impactTemplate = m_impactTemplate.get();
    Engine::Transform* transform = part->TransformRef();
    auto* pool = Corvane::Core::ObjectPoolManager::Instance();
    if (!impactTemplate || !transform || !pool) return;
    // The impact hangs under the part's parent, not the part, so it doesn't follow the part or
    // vanish with it.
    Engine::GameObject* impact = pool->SpawnGeneric(impactTemplate, transform->parent(), true,
                                                    Corvane::Core::ObjectPoolScope::GenericScopeID);
    if (!impact) return;
    impact->transform()->SetPosition(position);
    impact->transform()->SetRotation(transform->rotation());
    // The local scale can be copied as it is because both objects share a parent. A pooled object
    // may still carry values from earlier use, so position, rotation and scale are all set.
    impact->transform()->SetLocalScale(transform->localScale());
}

}  // namespace Vitrel::Gameplay::Behaviours
