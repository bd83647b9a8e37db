/*
 * Runs a storm in two stages: the StormDelay coroutine covers the opening, then subscribes
 * OnUpdate, which counts down the volley timer and the lifetime and calls SpawnPart. The
 * lifetime's end and the level events both go through RequireDestroy, which takes the storm off
 * its bat, and Destroy then undoes what the stages set up. The static _numInstances is shared by
 * the storms, so that one ending does not restore the speed while another is counted.
 */
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"

#include <cmath>

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Gameplay::Behaviours {

// The bat's launch behaviour is looked up once, here, so it must already be on the bat; otherwise
// the pointer stays null and the automatic launch is neither paused nor resumed.
EntityBehaviourShardStorm::EntityBehaviourShardStorm(Mirel::Common::IUpdateProvider* updateProvider,
                                                     ITimeController* timeController,
                                                     EntitiesFactory* entitiesFactory,
                                                     WorldProgressController* progressController,
                                                     std::shared_ptr<Bat> bat,
                                                     Audio::AudioEffectsController* audioEffectsController,
                                                     IRumbleController* rumbleController, float power,
                                                     IScoreController* scoreController)
    : EntityBehaviour(bat),
      _updateProvider(updateProvider),
      _scoreController(scoreController),
      _entitiesFactory(entitiesFactory),
      _progressController(progressController),
      _behaviourBatBallLaunch(bat->GetBehaviour<EntityBehaviourBatBallLaunch>()),
      _audioEffectsController(audioEffectsController),
      _rumbleController(rumbleController),
      _timeController(timeController),
      _lifetime(power * 0.001f) {
    if (_numInstances <= 1) ++_numInstances;
    SubscribeLevelEnds(true);
    IsDelayStarted = true;
    if (_updateProvider) _stormDelay = _updateProvider->StartCoroutine(StormDelay());
}

Bat& EntityBehaviourShardStorm::bat() const { return static_cast<Bat&>(gameEntity()); }

// Adding and removing share one loop and one handler, so the two cannot drift apart: an event
// added to the list is also released in Destroy.
void EntityBehaviourShardStorm::SubscribeLevelEnds(bool subscribe) {
    if (!_progressController) return;
    const Base::Action end(this, &EntityBehaviourShardStorm::RequireDestroy);
    for (Base::Event<>* levelEnd : {&_progressController->LevelFailsReached, &_progressController->LevelGoalsReached,
                                    &_progressController->LevelEnded}) {
        if (subscribe)
            levelEnd->Add(end);
        else
            levelEnd->Remove(end);
    }
}

Base::Routine EntityBehaviourShardStorm::StormDelay() {
    if (_behaviourBatBallLaunch) _behaviourBatBallLaunch->SetIsAutoLaunchPaused(true);
    _spawnPartTimerFull = _spawnInterval * _slowmoSpeed;
    if (_timeController) _timeController->SetTargetScale(_slowmoSpeed, OpeningSeconds);
    if (_audioEffectsController) _audioEffectsController->ApplyLowpass(OpeningSeconds);
    co_yield Base::WaitForSeconds(OpeningSeconds);

    // The routine is past its only wait. With the handle cleared, Destroy no longer tries to stop
    // it.
    _stormDelay = {};
    IsStormActive = true;
    IsDelayStarted = false;
    if (_scoreController) _scoreController->IncrementStatistics(GameStatistics::Counted::SHARD_STORMS);
    if (_updateProvider) {
        _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourShardStorm::OnUpdate));
        // The subscription is made only after the opening, so the flag tells Destroy whether there
        // is one to take back.
        m_updateSubscribed = true;
    }
    if (_rumbleController) _rumbleController->StartRumble(bat().PlayerIndex(), RumblePattern::ShardStorm);
}

void EntityBehaviourShardStorm::OnUpdate() {
    if (!IsStormActive) return;
    // A part's birth or the end below removes this storm from its bat,
    // which may hold the last reference; keep it to the end of the step.
    std::shared_ptr<EntityBehaviour> keepAlive;
    for (const auto& behaviour : gameEntity().Behaviours())
        if (behaviour.get() == this) keepAlive = behaviour;
    const float dt = Engine::Time::deltaTime();
    _spawnPartTimer -= dt;
    // The timer starts at zero, so the first update fires at once.
    if (_spawnPartTimer <= 0.0f) {
        // A part's birth may end the storm (its collisions reach the bat's
        // rules), so each one checks first.
        for (int i = 0; i < _numParts && IsStormActive; ++i) SpawnPart();
        // The timer is set back to the full interval and the overshoot is dropped, so an update
        // fires one volley at most. With 0.004 left and a step of 0.01 it reaches -0.006 and
        // restarts at 0.02, not 0.014.
        _spawnPartTimer = _spawnPartTimerFull;
    }
    // The test comes before the subtraction, so the storm ends one update after its lifetime is
    // used up. With 0.01 left and steps of 0.02, the first update leaves -0.01 and the second,
    // which may still fire a volley, ends it.
    if (_lifetime <= 0.0f) RequireDestroy();
    _lifetime -= dt;
}

void EntityBehaviourShardStorm::SpawnPart() {
    if (!_entitiesFactory) return;
    Bat& owner = bat();
    const Engine::Vector3 facing = owner.FacingDirection();
    // The angle is that of the direction opposite to the facing, so the positive x of the offset
    // below points behind the bat. Facing (0, 1) gives -90 degrees, and an offset of (5, 3) turns
    // into (3, -5): five units behind and three across.
    const float theta = std::atan2(-facing.y, -facing.x) * Engine::Mathf::Rad2Deg;
    const int across = Base::Random::Range(PartSpreadFrom, PartSpreadTo);
    const Engine::Vector3 offset =
        Engine::Quaternion::Euler(0.0f, 0.0f, theta) * Engine::Vector3(PartBackOffset, static_cast<float>(across), 0.0f);
    const Engine::Vector3 position = owner.WorldPosition() + offset;
    Engine::Transform* batTransform = owner.TransformRef();
    const Engine::Vector3 euler = batTransform ? batTransform->localEulerAngles() : Engine::Vector3();

    // The part keeps the bat's own x and y angles; only z is replaced by the computed angle.
    const LevelShardData entry(position, Engine::Vector3(euler.x, euler.y, theta), PartDamage, true);
    std::shared_ptr<GameEntity> part = _entitiesFactory->CreateEntity(entry);
    if (!part) return;
    part->SetOwner(GameEntityPtr());
    // The velocity follows the facing, not the backward angle: facing (0, 1) gives (0, 1000). A
    // part without a body is still created and owned, but gets no velocity.
    if (Engine::Rigidbody2D* body = part->Rigidbody2D())
        body->SetVelocity(Engine::Vector2(facing.x, facing.y) * PartSpeed);
}

// Also the handler of the level events. The bat may hold the last reference, so code that calls
// this from inside the storm must keep the storm alive if it goes on using it.
void EntityBehaviourShardStorm::RequireDestroy() { gameEntity().RemoveBehaviour(this); }

void EntityBehaviourShardStorm::Destroy() {
    // Destroy may come twice (a removal after the bat's teardown); the count
    // and the speed must be given back once.
    if (IsDestroyed()) return;
    // Clearing this flag is what stops the volley loop in OnUpdate when the birth of a part ends
    // the storm.
    IsStormActive = false;
    IsDelayStarted = false;
    if (_numInstances > 0) --_numInstances;
    SubscribeLevelEnds(false);
    if (m_updateSubscribed && _updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourShardStorm::OnUpdate));
    m_updateSubscribed = false;
    if (_behaviourBatBallLaunch) _behaviourBatBallLaunch->SetIsAutoLaunchPaused(false);
    // A storm ended during its opening still has the routine waiting; left running, it would
    // resume on a destroyed storm and subscribe its update.
    if (_stormDelay && _updateProvider) _updateProvider->StopCoroutineObj(_stormDelay);
    _stormDelay = {};
    // With two storms running, the first to end takes the count from 2 to 1 and leaves the game
    // slowed; the second takes it to 0 and restores speed and sound.
    if (_numInstances == 0) {
        if (_timeController) _timeController->SetTargetScale(1.0f, ClosingSeconds);
        if (_audioEffectsController) _audioEffectsController->TurnOffLowpass(ClosingSeconds);
    }
    if (_rumbleController) _rumbleController->StopRumble(bat().PlayerIndex(), RumblePattern::ShardStorm);
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
