#pragma once
// The snake head's contact rule during a lunge: a thing of player one's
// (a ball, shard or shard storm the first player's bat owns) that touches
// the head knocks it back into a new wind-up. Player two's things, the bats
// themselves, bricks and walls do nothing. The movers take this rule off
// with themselves when they hand over or are interrupted.
#include <memory>

#include "gameplay/entities/behaviours/EntityBehaviourSnakeCollision.h"

namespace Vitrel::Gameplay {
class BatsController;
struct CollisionInfo;
class IDestroyable;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeLungeCollision final : public EntityBehaviourSnakeCollision {
public:
    // `batsController` may be null (nothing interrupts).
    EntityBehaviourSnakeLungeCollision(std::shared_ptr<GameEntity> entity, BatsController* batsController);
    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& info);
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();

    BatsController* _batsController;
};

}  // namespace Vitrel::Gameplay::Behaviours
