/*
 * Copies the position of a weakly held entity each frame and destroys its own object once that
 * entity reports its end. The weak pointer and the Destroyed subscription are kept in step.
 */
#include "gameplay/entities/effects/Node_Target_001_TargetFollower.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::Gameplay {

void Node_Target_001_TargetFollower::Init(const std::shared_ptr<GameEntity>& target) {
    // Without this, the end of an earlier target would remove a marker that already follows
    // another.
    if (auto previous = m_target.lock())
        previous->RemoveDestroyed({this, &Node_Target_001_TargetFollower::TargetDestroyed});
    m_target = target;
    if (target) {
        target->AddDestroyed({this, &Node_Target_001_TargetFollower::TargetDestroyed});
        transform()->SetPosition(target->WorldPosition());
    }
}

void Node_Target_001_TargetFollower::Update() {
    if (auto target = m_target.lock()) transform()->SetPosition(target->WorldPosition());
}

void Node_Target_001_TargetFollower::TargetDestroyed(IDestroyable* entity, bool) {
    if (entity) entity->RemoveDestroyed({this, &Node_Target_001_TargetFollower::TargetDestroyed});
    // Cleared before Destroy, so OnDestroy finds no target to unsubscribe from.
    m_target.reset();
    Engine::Object::Destroy(gameObject());
}

void Node_Target_001_TargetFollower::OnDestroy() {
    // A marker removed by its world first must not be called by the entity later.
    if (auto target = m_target.lock()) target->RemoveDestroyed({this, &Node_Target_001_TargetFollower::TargetDestroyed});
}

}  // namespace Vitrel::Gameplay
