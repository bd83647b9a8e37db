/*
 * Reacts to the player's hits on an enemy bat through the brick's Collided event. The idle
 * behaviour whose force it changes is looked up when the level starts and held weakly, so hits
 * before that, or after it has gone, leave the force alone. Each hit passes a hitter test, then a
 * sound, then the open-state test, and only then has further effects.
 */
#include "gameplay/bosses/EntityBehaviourCollisionBadBatOpenBall.h"

#include <typeinfo>

#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/levels/EntitiesFactory.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
using CollisionHandler = Base::Delegate<void(const CollisionInfo&)>;

// Fragments come only off a ball that bounced off something else first,
// or off a shard or storm part.
bool KnocksFragments(const GameEntity& hitter, const Brick& bat) {
    // typeid compares exact types, so classes derived from these do not count. That also makes the
    // static_cast below valid. A ball whose previous collision was with this same bat, or that has
    // none, knocks nothing out.
    if (typeid(hitter) == typeid(Shard) || typeid(hitter) == typeid(ShardStorm)) return true;
    if (typeid(hitter) != typeid(BallDefault)) return false;
    const std::shared_ptr<GameEntity>& previous = static_cast<const BallDefault&>(hitter).PreviousCollisionEntity();
    return previous && previous.get() != &bat;
}
}  // namespace

EntityBehaviourCollisionBadBatOpenBall::EntityBehaviourCollisionBadBatOpenBall(
    std::shared_ptr<Brick> brick, int fragmentsCount, bool increaseForce, LevelController* levelController,
    Levels::EntitiesFactory* entitiesFactory)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _fragmentsCount(fragmentsCount),
      _increaseForce(increaseForce),
      _levelController(levelController),
      _entitiesFactory(entitiesFactory) {
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourCollisionBadBatOpenBall::OnLevelStarted));
    // Uses the member because the brick parameter has already been moved from.
    _brick->Collided.Add(CollisionHandler(this, &EntityBehaviourCollisionBadBatOpenBall::OnCollision));
}

void EntityBehaviourCollisionBadBatOpenBall::OnLevelStarted() {
    // Removing the subscription makes this a one-time lookup. The delegate is rebuilt from the
    // same object and method to match the one added.
    _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourCollisionBadBatOpenBall::OnLevelStarted));
    _idleBehaviour = Bosses::FindBehaviour<EntityBehaviourBadBatIdle>(*_brick, "EntityBehaviourBadBatIdle");
}

void EntityBehaviourCollisionBadBatOpenBall::OnCollision(const CollisionInfo& info) {
    const auto* hitter = dynamic_cast<const GameEntity*>(info.Right.get());
    if (!hitter || !Bosses::IsPlayersHitter(*hitter)) return;
    _brick->PlaySoundEvent(Audio::AudioEventId::BossesBadBat02ShieldHit);
    if (!Bosses::InState(*_brick, "AttackStart") && !Bosses::InState(*_brick, "AttackEnd")) return;
    // Without the increase flag each hit takes off one ForceStep: a gain of 60 is set to 40.
    if (const std::shared_ptr<EntityBehaviourBadBatIdle> idle = _idleBehaviour.lock())
        idle->SetForceMulti(_increaseForce ? EntityBehaviourBadBatIdle::MaxForceMulti : idle->ForceMulti() - ForceStep);
    if (_entitiesFactory && KnocksFragments(*hitter, *_brick))
        _entitiesFactory->CreateEntity(
            LevelFragmentData(_fragmentsCount, info.Position, Engine::Vector3(), Engine::Vector3::one()));
    // Raised for every hit on the open bat, whether or not fragments came out.
    CollisionWithDamageEntity.Invoke();
}

// Both delegates hold a plain pointer to this object, so they must be removed before it goes.
// LevelStarted is removed here too, for a bat destroyed before the level started.
void EntityBehaviourCollisionBadBatOpenBall::Destroy() {
    if (_levelController)
        _levelController->LevelStarted.Remove(
            Base::Action(this, &EntityBehaviourCollisionBadBatOpenBall::OnLevelStarted));
    _brick->Collided.Remove(CollisionHandler(this, &EntityBehaviourCollisionBadBatOpenBall::OnCollision));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
