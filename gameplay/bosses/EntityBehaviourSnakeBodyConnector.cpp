/*
 * Listens for its segment's PreDestroy and, while the segment still knows its neighbours, joins
 * them to each other. Both records of the chain are updated: the entities' joint lists and the
 * physics joint on the head side. The subscription is made in the constructor and dropped by the
 * handler or by Destroy, whichever comes first.
 */
#include "gameplay/bosses/EntityBehaviourSnakeBodyConnector.h"

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSnakeBodyConnector::EntityBehaviourSnakeBodyConnector(std::shared_ptr<GameEntity> entity)
    : EntityBehaviour(std::move(entity)) {
    gameEntity().PreDestroy.Add(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeBodyConnector::OnPreDestroy));
}

void EntityBehaviourSnakeBodyConnector::OnPreDestroy(IDestroyable*, bool isIngame) {
    // Dropped before the early returns, so the handler runs once whichever way it leaves.
    Unsubscribe();
    if (!isIngame) return;
    GameEntity& segment = gameEntity();
    const std::shared_ptr<GameEntity> towardHead = Bosses::PreviousAlongJoints(segment);
    const std::shared_ptr<GameEntity> towardTail = Bosses::NextAlongJoints(segment);
    if (!towardHead || !towardTail) return;
    Engine::Rigidbody2D* headSide = towardHead->Rigidbody2D();
    Engine::Rigidbody2D* tailSide = towardTail->Rigidbody2D();
    if (!headSide || !tailSide) return;
    // In a chain A, B, C where B breaks, A's first link onward becomes C and C's first link back
    // becomes A. B's own lists stay as they were.
    towardHead->JointsTo().front() = towardTail;
    towardTail->JointsFrom().front() = towardHead;
    // The joint sits on the head-side body, so only its connected body has to change.
    if (auto* joint = headSide->gameObject()->GetComponent<Engine::Joint2D>()) joint->SetConnectedBody(tailSide);
    segment.RemoveBehaviour(this);
}

void EntityBehaviourSnakeBodyConnector::Unsubscribe() {
    gameEntity().PreDestroy.Remove(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeBodyConnector::OnPreDestroy));
}

void EntityBehaviourSnakeBodyConnector::Destroy() {
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
