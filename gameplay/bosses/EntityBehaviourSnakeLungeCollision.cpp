/*
 * Turns a contact on the snake's head into an interrupted attack. The constructor subscribes to
 * the head's Collided and PreDestroy events; OnCollided sifts the contacts and passes a matching
 * one to the head's current mover, while OnPreDestroy takes the rule off the head. Destroy ends
 * both subscriptions.
 */
#include "gameplay/bosses/EntityBehaviourSnakeLungeCollision.h"

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSnakeLungeCollision::EntityBehaviourSnakeLungeCollision(std::shared_ptr<GameEntity> entity,
                                                                       BatsController* batsController)
    : EntityBehaviourSnakeCollision(std::move(entity)), _batsController(batsController) {
    gameEntity().Collided.Add(
        Base::Delegate<void(const CollisionInfo&)>(this, &EntityBehaviourSnakeLungeCollision::OnCollided));
    gameEntity().PreDestroy.Add(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeLungeCollision::OnPreDestroy));
}

void EntityBehaviourSnakeLungeCollision::OnCollided(const CollisionInfo& info) {
    // The other party to the contact is read from Right; with none there is no owner to compare.
    if (!_batsController || !info.Right) return;
    const std::shared_ptr<GameEntity> owner = info.Right->Owner();
    // Slot 0 is player one, and the list must hold at least that entry.
    const std::shared_ptr<Bat>& playerOne = _batsController->PlayerBats()[0];
    // An owner of null is refused before the comparison, since otherwise an unowned thing would
    // match an empty player slot.
    if (!owner || owner != playerOne) return;
    // Interrupting takes this rule off the head: the mover is held, and
    // nothing of this behaviour is touched afterwards.
    if (const auto mover = gameEntity().GetBehaviour<EntityBehaviourSnakeMove>()) mover->InterruptAttack();
}

// The rule goes whether the head is destroyed in game or not. The removal is the last step, as
// this behaviour may not outlive it.
void EntityBehaviourSnakeLungeCollision::OnPreDestroy(IDestroyable*, bool) {
    GameEntityPtr()->RemoveBehaviour(this);
}

// Each delegate is built from the same object and method as in the constructor, which is how the
// event finds the entry to remove.
void EntityBehaviourSnakeLungeCollision::Unsubscribe() {
    gameEntity().Collided.Remove(
        Base::Delegate<void(const CollisionInfo&)>(this, &EntityBehaviourSnakeLungeCollision::OnCollided));
    gameEntity().PreDestroy.Remove(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeLungeCollision::OnPreDestroy));
}

void EntityBehaviourSnakeLungeCollision::Destroy() {
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
