/*
 * Runs one launch from the constructor: open the bat, wait, create the ball, close, wait, throw.
 * The constructor calls LaunchBadBall, which plays the opening and hands the timed part to
 * SpawnBadBall as a coroutine. m_launch holds that coroutine, marks a launch in progress and lets
 * Destroy cut it short.
 */
#include "gameplay/bosses/EntityBehaviourLaunchBadBall.h"

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourLaunchBadBall::EntityBehaviourLaunchBadBall(std::shared_ptr<Brick> gameEntity,
                                                           Levels::EntitiesFactory* entitiesFactory, BallType ballType,
                                                           PitType pitType,
                                                           Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(gameEntity),
      _brick(std::move(gameEntity)),
      _balltype(ballType),
      _pitType(pitType),
      _updateProvider(updateProvider),
      _entitiesFactory(entitiesFactory) {
    LaunchBadBall();
}

void EntityBehaviourLaunchBadBall::LaunchBadBall() {
    // Launches may overlap on one bat, so a bat that is already opening neither restarts the
    // animation nor repeats the sound.
    if (!Bosses::InState(*_brick, "AttackStart")) {
        Bosses::PlayOpening(*_brick, "AttackStart");
        _brick->PlaySoundEvent(Audio::AudioEventId::BossesBadBatBodyOpen);
    }
    if (_updateProvider && _entitiesFactory) m_launch = _updateProvider->StartCoroutine(SpawnBadBall());
}

Base::Routine EntityBehaviourLaunchBadBall::SpawnBadBall() {
    co_yield Base::WaitForSeconds(OpenSeconds);
    const Engine::Transform* transform = _brick->TransformRef();
    // The spawn point is the bat's position plus its facing vector, read after the wait, so a bat
    // that moved meanwhile still releases the ball in front of itself.
    const LevelBallData record(_brick->WorldPosition() + _brick->FacingDirection(),
                               transform ? transform->eulerAngles() : Engine::Vector3(), Engine::Vector3::one(),
                               _balltype, _pitType, 0);
    const std::shared_ptr<Ball> ball = _entitiesFactory->CreateEntity<Ball>(record);
    if (ball) ball->SetOwner(_brick);
    Bosses::PlayState(*_brick, "AttackEnd", 0);
    co_yield Base::WaitForSeconds(ReleaseSeconds);
    // From here IsLaunching is false and Destroy has no routine left to stop.
    m_launch = {};
    // The ball may have been lost during the wait. Sideways speed is at most 10 against 30
    // downwards, so the path leans no more than about 18 degrees from vertical.
    if (ball && !ball->IsDestroying())
        if (Engine::Rigidbody2D* body = ball->Rigidbody2D())
            body->SetVelocity({Base::Random::Range(-SideSpread, SideSpread), -DownSpeed});
}

void EntityBehaviourLaunchBadBall::Destroy() {
    // The routine uses this object's members, so it is stopped before the behaviour goes.
    if (m_launch && _updateProvider) _updateProvider->StopCoroutineObj(m_launch);
    m_launch = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
