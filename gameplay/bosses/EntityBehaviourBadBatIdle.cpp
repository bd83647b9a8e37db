/*
 * Moves an enemy bat along a fixed line after the player's balls and plays out its retreat or
 * death. Two subscriptions do the movement: Lock corrects position and rotation each frame, and
 * MoveToBall applies a force each physics step toward what ChaseTarget picks. The flags m_locking
 * and m_chasing record which of them are active, so each is removed exactly when it was added.
 * Retreat and Death exclude each other: both go through Stop, then a coroutine plays the states
 * and destroys the bat.
 */
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
// Balls slower than this count as resting and are not chased.
constexpr float kMinSpeed = 0.01f;
constexpr int kLayer = 0;
}  // namespace

// The bat is live as soon as it is constructed: the line hold and the chase are both subscribed
// here, while the entrance sound waits for LevelCreated. The gain is clamped as in the setter, so
// 50 becomes 70 and 300 becomes 200.
EntityBehaviourBadBatIdle::EntityBehaviourBadBatIdle(std::shared_ptr<GameEntity> gameEntity, bool verticle,
                                                     float lockedX, float lockedY, float forceMulti,
                                                     LevelEntitiesController* levelEntitiesController,
                                                     WorldProgressController* worldProgressController,
                                                     Mirel::Common::IUpdateProvider* updateProvider,
                                                     Audio::AudioEventId entranceEventId)
    : EntityBehaviour(std::move(gameEntity)),
      _forceMulti(Engine::Mathf::Clamp(forceMulti, MinForceMulti, MaxForceMulti)),
      _verticle(verticle),
      _lockedX(lockedX),
      _lockedY(lockedY),
      _levelEntitiesController(levelEntitiesController),
      _worldProgressController(worldProgressController),
      _updateProvider(updateProvider),
      _entranceEventId(entranceEventId) {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourBadBatIdle::Entrance));
    if (_updateProvider) {
        _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourBadBatIdle::Lock));
        m_locking = true;
    }
    UnFreezeMovement();
}

void EntityBehaviourBadBatIdle::SetForceMulti(float value) {
    _forceMulti = Engine::Mathf::Clamp(value, MinForceMulti, MaxForceMulti);
}

void EntityBehaviourBadBatIdle::FreezeMovement() {
    // m_chasing is set only where an update provider exists, so passing this check also makes the
    // pointer below non-null.
    if (!m_chasing) return;
    m_chasing = false;
    _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBadBatIdle::MoveToBall));
}

void EntityBehaviourBadBatIdle::UnFreezeMovement() {
    // Once a retreat or death routine runs, the chase cannot be resumed, even if other code still
    // calls this.
    if (m_chasing || !_updateProvider || m_death || m_retreat) return;
    m_chasing = true;
    _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBadBatIdle::MoveToBall));
}

// Overwrites the position, so whatever pushes the bat off its line lasts until the next frame at
// most. With lockedX 30 and lockedY 50, a verticle bat at (42, 47) goes to (30, 50). In the other
// orientation the same two values swap axes: lockedX bounds y and lockedY fixes x.
void EntityBehaviourBadBatIdle::Lock() {
    Engine::Rigidbody2D* body = gameEntity().Rigidbody2D();
    if (!body) return;
    const Engine::Vector2 at = body->position();
    if (_verticle) {
        body->SetPosition({Engine::Mathf::Clamp(at.x, -_lockedX, _lockedX), _lockedY});
        body->SetRotation(90.0f);
    } else {
        body->SetPosition({_lockedY, Engine::Mathf::Clamp(at.y, -_lockedX, _lockedX)});
        body->SetRotation(-180.0f);
    }
}

// Nearness is measured across the line only, not along it, so the ball that will reach the line
// first tends to win. For a verticle bat at y = 50, a ball at y = 45 far to the side beats one at
// y = 30 straight below.
Engine::Vector3 EntityBehaviourBadBatIdle::ChaseTarget() const {
    Engine::Rigidbody2D* body = gameEntity().Rigidbody2D();
    if (!body || !_levelEntitiesController) return {};
    const Engine::Vector2 bat = body->position();
    bool found = false;
    float nearest = 0.0f;
    Engine::Vector2 target;
    for (const auto& entity : _levelEntitiesController->BallsController().SpawnedReadonly()) {
        // The BadBall test is needed beside the Ball test so that the enemy's own balls are left
        // out even when they pass as a Ball.
        if (!dynamic_cast<const Ball*>(entity.get()) || dynamic_cast<const BadBall*>(entity.get())) continue;
        const Engine::Rigidbody2D* ballBody = entity->Rigidbody2D();
        if (!ballBody) continue;
        const Engine::Vector2 velocity = ballBody->velocity();
        if (velocity.magnitude() < kMinSpeed) continue;
        // The signs are fixed: a verticle bat treats downward motion as leaving, the other one
        // motion to the right. With the limit of 5, a y velocity of -3 is still chased and -6 is
        // not.
        if (_verticle ? velocity.y < -LeavingSpeed : velocity.x > LeavingSpeed) continue;
        const Engine::Vector2 ball = ballBody->position();
        const float distance = _verticle ? std::fabs(bat.y - ball.y) : std::fabs(bat.x - ball.x);
        // On equal distance the ball found first stays the target.
        if (found && distance >= nearest) continue;
        found = true;
        nearest = distance;
        target = ball;
    }
    return {target.x, target.y, 0.0f};
}

// Pulls in proportion to the distance along the line, up to a cap. With a gain of 100 the cap is
// 4000: a ball 10 units away gives 1000, one 60 units away would give 6000 and is cut to 4000.
// With no ball the target is the origin, which draws the bat back to the middle.
void EntityBehaviourBadBatIdle::MoveToBall() {
    Engine::Rigidbody2D* body = gameEntity().Rigidbody2D();
    if (!body) return;
    const Engine::Vector3 target = ChaseTarget();
    const Engine::Vector2 at = body->position();
    const float limit = MaxPullDistance * _forceMulti;
    const float pull =
        Engine::Mathf::Clamp(_forceMulti * (_verticle ? target.x - at.x : target.y - at.y), -limit, limit);
    const Engine::Vector2 velocity = body->velocity();
    // The speed across the line is zeroed before the force is added, so knocks from balls do not
    // build up into drift between two corrections by Lock.
    if (_verticle) {
        body->SetVelocity({velocity.x, 0.0f});
        body->AddForce({pull, 0.0f});
    } else {
        body->SetVelocity({0.0f, velocity.y});
        body->AddForce({0.0f, pull});
    }
}

void EntityBehaviourBadBatIdle::Entrance() { Bosses::PlayEventOn(gameEntity(), _entranceEventId); }

// Auto-destroy is switched off and damage ruled out first, so the bat lasts until its routine
// removes it. Both movement subscriptions end here too, leaving the animation states undisturbed.
void EntityBehaviourBadBatIdle::Stop() {
    GameEntity& bat = gameEntity();
    bat.SetIsMonoAutoDestroy(false);
    bat.SetIsIndestructible(true);
    if (m_locking) {
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourBadBatIdle::Lock));
        m_locking = false;
    }
    FreezeMovement();
    bat.RemoveAllBehavioursExcept(this);
}

void EntityBehaviourBadBatIdle::Retreat() {
    if (m_death || m_retreat) return;
    Stop();
    if (_updateProvider) m_retreat = _updateProvider->StartCoroutine(RetreatRoutine());
}

void EntityBehaviourBadBatIdle::Death() {
    if (m_death || m_retreat) return;
    Stop();
    if (_updateProvider) m_death = _updateProvider->StartCoroutine(DeathRoutine());
    // Shared: the shake's construction may replace the factory's hold on us.
    const std::shared_ptr<GameEntity> bat = GameEntityPtr();
    // The shake has to be added after Stop, which takes off the other behaviours and would remove
    // it again.
    if (const std::shared_ptr<EntityBehavioursFactory> factory = bat->BehavioursFactory())
        factory->AddBehaviour(bat, EntityBehaviourType::SnakeDeathCameraShake, {});
}

Base::Routine EntityBehaviourBadBatIdle::RetreatRoutine() {
    Bosses::PlayState(gameEntity(), "Retreat", kLayer);
    co_yield Base::WaitForSeconds(RetreatSeconds);
    // The handle is cleared before the bat goes, because Destroy would otherwise stop the
    // coroutine it is being called from. DeathRoutine does the same.
    m_retreat = {};
    DestroyBat();
}

// The two waits add up: the bat is destroyed 4.2 + 1 = 5.2 s after Death, against 3 s for a
// retreat.
Base::Routine EntityBehaviourBadBatIdle::DeathRoutine() {
    Bosses::PlayState(gameEntity(), "Death", kLayer);
    co_yield Base::WaitForSeconds(DeathSeconds);
    Bosses::PlayState(gameEntity(), "Explode", kLayer);
    co_yield Base::WaitForSeconds(ExplodeSeconds);
    m_death = {};
    DestroyBat();
}

void EntityBehaviourBadBatIdle::DestroyBat() {
    // The destruction takes this behaviour off its entity: hold the entity.
    const std::shared_ptr<GameEntity> bat = GameEntityPtr();
    // Something else may have begun the destruction during the waits; it must not be started
    // twice.
    if (!bat->IsDestroying()) Bosses::DestroyEntityInGame(*bat);
}

// Also covers a bat removed in the middle of its life: live subscriptions and waiting routines are
// ended here, since they would otherwise call into a behaviour that is gone.
void EntityBehaviourBadBatIdle::Destroy() {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourBadBatIdle::Entrance));
    if (_updateProvider) {
        if (m_locking) _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourBadBatIdle::Lock));
        if (m_chasing)
            _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBadBatIdle::MoveToBall));
        if (m_death) _updateProvider->StopCoroutineObj(m_death);
        if (m_retreat) _updateProvider->StopCoroutineObj(m_retreat);
    }
    m_locking = m_chasing = false;
    m_death = m_retreat = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
