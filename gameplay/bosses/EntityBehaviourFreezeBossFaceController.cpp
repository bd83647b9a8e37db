/*
 * Moves the boss's face as the machine's state demands and reports when a movement is over. Idling
 * and freaking out are behaviours added to the brick, while the slam and the flight off screen are
 * coroutines run here, one at a time through m_movement. A state change first strips the brick of
 * other behaviours, then starts what the new state needs. The reports make the machine pick its
 * next state, which can call back into this controller, so cleanup comes before reporting.
 */
#include "gameplay/bosses/EntityBehaviourFreezeBossFaceController.h"

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/FreezeBossPartBodies.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFreakOut.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using S = FreezeBossState;


}  // namespace

// The forces are scaled once here; the flight uses the stored values as they are.
EntityBehaviourFreezeBossFaceController::EntityBehaviourFreezeBossFaceController(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, BatsController* batsController,
    Engine::Vector3 ramForce, float minForce)
    : EntityBehaviourFSBossController(brick),
      _brick(std::move(brick)),
      _updateProvider(updateProvider),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _batsController(batsController),
      _ramForce(ramForce * ForceScale),
      _minForce(minForce * ForceScale) {
    Bosses::StandUpright(*_brick);
}

void EntityBehaviourFreezeBossFaceController::Initialize() { Bosses::StandUpright(*_brick); }

// The removal has to come first, or it would take off the movement added below. It also applies to
// states without a case, so the idle movement ends there with nothing in its place.
void EntityBehaviourFreezeBossFaceController::OnStateChanged(FreezeBossState state) {
    _brick->RemoveAllBehavioursExcept(this);
    switch (state) {
        // The face has no entrance movement, so it reports at once, while the Entrance broadcast
        // is still going on.
        case S::Entrance: NotifyFSM(this, S::Entrance); break;
        case S::FirstPhase:
        case S::SecondPhase:
        case S::ThirdPhase: IdleMovement(); break;
        case S::FirstAttack:
        case S::SecondAttack:
        case S::FreakOut: FreakOutMovement(); break;
        case S::MoveAbovePlayer: StartMovement(Slam()); break;
        case S::FlyOffScreen: StartMovement(FlyOff()); break;
        default: break;
    }
}

void EntityBehaviourFreezeBossFaceController::StopMovement() {
    if (m_movement && _updateProvider) _updateProvider->StopCoroutineObj(m_movement);
    m_movement = {};
}

void EntityBehaviourFreezeBossFaceController::StartMovement(Base::Routine routine) {
    StopMovement();
    if (_updateProvider) m_movement = _updateProvider->StartCoroutine(std::move(routine));
}

// Idling has no end of its own and reports nothing; the next state change removes it.
void EntityBehaviourFreezeBossFaceController::IdleMovement() {
    StopMovement();
    if (_entityBehavioursFactory)
        _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::FreezeBossIdleMovement, {});
}

// The report depends on the behaviour's done event, so if no such behaviour is made, none is sent
// from here.
void EntityBehaviourFreezeBossFaceController::FreakOutMovement() {
    StopMovement();
    if (!_entityBehavioursFactory) return;
    const auto made = _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::FreezeBossFreakOutMovement, {});
    if (auto freakOut = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourFreezeBossFreakOut>(made[0]))
        freakOut->FreakOutDone.Add(Base::Delegate<void(EntityBehaviourFreezeBossFreakOut*)>(
            this, &EntityBehaviourFreezeBossFaceController::OnFreakOutMovementDone));
}

void EntityBehaviourFreezeBossFaceController::OnFreakOutMovementDone(EntityBehaviourFreezeBossFreakOut* freakOut) {
    freakOut->FreakOutDone.Remove(Base::Delegate<void(EntityBehaviourFreezeBossFreakOut*)>(
        this, &EntityBehaviourFreezeBossFaceController::OnFreakOutMovementDone));
    // Must precede the report: the next state may add the idle movement, which a later removal
    // would strip off again.
    _brick->RemoveAllBehavioursExcept(this);
    // No state is named, as this handler serves FirstAttack, SecondAttack and FreakOut alike.
    NotifyFSM(this);
}

// Ends at once on a brick without a body. The tween is kept in a member so that Destroy can kill
// it halfway, since its setter writes through a plain pointer to the body.
Base::Routine EntityBehaviourFreezeBossFaceController::MoveBody(Engine::Vector2 to, float seconds, Engine::Ease ease) {
    Engine::Rigidbody2D* body = _brick->Rigidbody2D();
    if (!body) co_return;
    m_tween = Engine::Tweens::To<Engine::Vector2>([body] { return body->position(); },
                                                  [body](Engine::Vector2 p) { body->SetPosition(p); }, to, seconds);
    m_tween->SetEase(ease)->SetTarget(body->gameObject());
    co_yield m_tween->WaitForCompletion();
    m_tween.reset();
}

Base::Routine EntityBehaviourFreezeBossFaceController::Slam() {
    Engine::Rigidbody2D* body = _brick->Rigidbody2D();
    // Kinematic for the whole slam, so that the tween and not the physics decides where the body
    // is.
    if (body) body->SetIsKinematic(true);
    // Fixed before the drop: the way up ends at SlamTop, whatever height the slam began from,
    // above the same x.
    const Engine::Vector2 top(_brick->WorldPosition().x, SlamTop);
    const bool steam = _brick->Type() == BrickType::Node_SteamBoss_001;
    if (steam || _brick->Type() == BrickType::Node_FreezeBoss_001)
        _brick->PlaySoundEvent(steam ? Audio::AudioEventId::BossesSteamAttack : Audio::AudioEventId::BossesFreezeAttack);
    co_yield MoveBody({_brick->WorldPosition().x, SlamBottom}, SlamDownSeconds, Engine::Ease::OutBounce);
    co_yield MoveBody(top, SlamUpSeconds, Engine::Ease::InOutSine);
    // The physics gets the body back before the report, which leads to ThirdPhase and its idle
    // movement.
    if (body) body->SetIsKinematic(false);
    // Emptied first because the report can reach StopMovement, which would otherwise stop this
    // routine while it is still running.
    m_movement = {};
    NotifyFSM(this, S::MoveAbovePlayer);
}

Base::Routine EntityBehaviourFreezeBossFaceController::FlyOff() {
    const Engine::Vector3 target(Base::Random::Range(-FlyOffSpreadX, FlyOffSpreadX), FlyOffHeight, 0.0f);
    // The target lies beyond the playfield's top: a machine the wall holds
    // back would push against it for ever, so a flight that stops gaining
    // ground ends where it was stopped.
    float nearest = Engine::Vector3::Distance(_brick->WorldPosition(), target);
    float stalled = 0.0f;
    for (;;) {
        const float d = Engine::Vector3::Distance(_brick->WorldPosition(), target);
        if (d <= FlyOffReached) break;
        // `nearest` moves only after a gain of more than FlyOffHeadway, so slow progress adds up
        // over several steps, while jitter on the spot does not reset the stall time.
        if (d < nearest - FlyOffHeadway) {
            nearest = d;
            stalled = 0.0f;
        } else if ((stalled += Engine::Time::fixedDeltaTime()) >= FlyOffStallSeconds) {
            break;
        }
        // The force shrinks with the distance left, so the push eases off towards the target.
        _brick->AccelerateToPoint(_ramForce * d, target, _minForce);
        co_yield Base::WaitForFixedUpdate();
    }
    // Reached or stalled, the flight ends the same way: a wait, then the report.
    co_yield Base::WaitForSeconds(FlyOffWaitSeconds);
    m_movement = {};
    NotifyFSM(this, S::FlyOffScreen);
}

void EntityBehaviourFreezeBossFaceController::Destroy() {
    // The routine goes first, so that nothing is waiting on the tween when it is killed.
    StopMovement();
    if (m_tween) m_tween->Kill();
    m_tween.reset();
    EntityBehaviourFSBossController::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
