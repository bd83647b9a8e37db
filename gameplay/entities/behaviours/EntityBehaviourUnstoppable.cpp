/*
 * Listens to its entity's collisions and lets the entity pass through a brick whose hit points are
 * already used up by the time the handler runs.
 */
#include "gameplay/entities/behaviours/EntityBehaviourUnstoppable.h"

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/behaviours/PassThrough.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourUnstoppable::EntityBehaviourUnstoppable(std::shared_ptr<GameEntity> entity)
    : EntityBehaviour(std::move(entity)) {
    gameEntity().Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourUnstoppable::OnCollided));
}

void EntityBehaviourUnstoppable::OnCollided(const CollisionInfo& collision) {
    // The cast gives null for anything but a brick, so other bodies do not trigger the
    // pass-through.
    auto* brick = dynamic_cast<Brick*>(collision.Right.get());
    if (brick && brick->CurrentHp() <= 0.0f) PassThrough(gameEntity());
}

void EntityBehaviourUnstoppable::Destroy() {
    gameEntity().Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourUnstoppable::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
