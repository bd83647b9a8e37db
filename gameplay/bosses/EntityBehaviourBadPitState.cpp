/*
 * Turns hits on the target bricks into damage on the pit brick, and that brick's remaining hit
 * points into a state from which listeners drive the fight. UpdateState does this for each hit.
 * When the brick is about to be destroyed, OnPreDestroy steps in and starts DeathAnim, which keeps
 * the brick alive through its own destruction and removes it after the slow-motion blow-up. The
 * link to the enemy bat's idle behaviour is found at level start and held weakly, so steps that
 * need it are skipped when the bat is gone.
 */
#include "gameplay/bosses/EntityBehaviourBadPitState.h"

#include "engine/animation/Animator.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;
constexpr int kLayer = 0;
}  // namespace

EntityBehaviourBadPitState::EntityBehaviourBadPitState(
    std::shared_ptr<Brick> gameEntity, int initialState, int fragmentsCount, Levels::EntitiesFactory* entitiesFactory,
    BricksController* bricksController, BallsController* ballsController, BatsController* batsController,
    EffectsController* effectsController, Mirel::Common::IUpdateProvider* updateProvider,
    ITimeController* timeController, LevelController* levelController,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, IScoreController* scoreController)
    : EntityBehaviour(gameEntity),
      _currentState(initialState),
      _brick(std::move(gameEntity)),
      _fragmentsCount(fragmentsCount),
      _entitiesFactory(entitiesFactory),
      _bricksController(bricksController),
      _ballsController(ballsController),
      _batsController(batsController),
      _effectsController(effectsController),
      _updateProvider(updateProvider),
      _timeController(timeController),
      _levelController(levelController),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _scoreController(scoreController) {
    // Subscribed for the behaviour's whole life; m_listening starts as true to match and tells
    // Destroy whether the handler is still there.
    _brick->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourBadPitState::OnPreDestroy));
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourBadPitState::OnLevelStarted));
}

void EntityBehaviourBadPitState::OnLevelStarted() {
    // Runs for the first level start only. The controller is not null here, since the handler was
    // added through it.
    _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBadPitState::OnLevelStarted));
    const std::shared_ptr<Brick> bat =
        _bricksController ? _bricksController->GetBrickOfType(BrickType::Node_BadBatFirst_001) : nullptr;
    // Without the bat the weak pointer stays empty, and hits and death go on without touching it.
    if (!bat) {
        Bosses::LogCantFind("Bad Bat Brick");
        return;
    }
    _badBatBrickIdle = Bosses::FindBehaviour<EntityBehaviourBadBatIdle>(*bat, "Bad Bat Brick Idle Behaviour");
}

// The damage comes first because all that follows reads the hit points left after it. A hit that
// kills may start the death sequence from within HitBrick, before the rest of this method runs.
void EntityBehaviourBadPitState::UpdateState(GameEntity& entity) {
    _brick->HitBrick(dynamic_cast<IDamageDealer*>(&entity));
    if (_scoreController) _scoreController->AddScore(0, _brick->BrickData());
    if (_entitiesFactory)
        _entitiesFactory->CreateEntity(
            LevelFragmentData(_fragmentsCount, entity.WorldPosition(), Engine::Vector3(), Engine::Vector3::one()));
    // After a lethal hit the animator is left alone, so that Damaged does not replace the Death
    // state.
    if (_brick->CurrentHp() > 0.0f)
        if (Engine::Animator* animator = _brick->AnimatorRef()) {
            const float scale = _timeController ? _timeController->GetScale() : 1.0f;
            // Cancels the time scale so that the flinch keeps its normal pace in slow motion: a
            // scale of 0.5 gives speed 2. A scale of 0 would divide by zero, so the speed is then
            // left as it was.
            if (scale > 0.0f) animator->SetSpeed(1.0f / scale);
            // A hit during the flinch lets it play on instead of starting it over.
            if (!animator->GetCurrentAnimatorStateInfo(kLayer).IsName("Damaged")) {
                // Played as the brick's states are, at the speed just set.
                const float speed = animator->speed();
                Bosses::PlayState(*_brick, "Damaged", kLayer);
                animator->SetSpeed(speed);
            }
        }
    // Whole thirds left, counted as 3 × hit points over the initial ones:
    // exactly two thirds left is state 1.
    const float initial = _brick->InitialHp();
    // With 90 initial points, 90 left gives 3 thirds and state 0; 89 gives 2.97, cut to 2, so
    // state 1, as does 60; 59 gives state 2, as does 30; 29 gives state 3. Any loss from full
    // health therefore leaves state 0 at once. Initial points of 0 count as no thirds left, state
    // 3.
    const float thirds = initial > 0.0f ? StateCount * _brick->CurrentHp() / initial : 0.0f;
    const int state = StateCount - static_cast<int>(thirds);
    // Raised once per change with the final state, so a hit from 90 to 20 points goes straight
    // from 0 to 3. State() still returns the old value while the handlers run; they must use the
    // argument.
    if (state != _currentState) StateChanged.Invoke(state);
    _currentState = state;
    if (const std::shared_ptr<EntityBehaviourBadBatIdle> idle = _badBatBrickIdle.lock())
        idle->SetForceMulti(EntityBehaviourBadBatIdle::MaxForceMulti);
}

void EntityBehaviourBadPitState::OnPreDestroy(IDestroyable*, bool isIngame) {
    // The brick is destroyed a second time when the blow-up ends. Without this removal that
    // request would start the death sequence again.
    _brick->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourBadPitState::OnPreDestroy));
    m_listening = false;
    // When the brick is only being cleared away, the level has already ended or there is nothing
    // to run a coroutine, the destruction goes through without a death sequence.
    if (!isIngame || (_levelController && _levelController->IsLevelEnded()) || !_updateProvider) return;
    m_death = _updateProvider->StartCoroutine(DeathAnim());
}

// The part before the first wait has to run within the PreDestroy call, as the two flags set there
// are what lets the brick outlive the request.
Base::Routine EntityBehaviourBadPitState::DeathAnim() {
    // Inside the destruction request: the brick survives it.
    _brick->SetIsMonoAutoDestroy(false);
    _brick->SetIsIndestructible(true);
    if (const std::shared_ptr<EntityBehaviourBadBatIdle> idle = _badBatBrickIdle.lock()) idle->Retreat();
    // Undoes the speed that UpdateState may have set to offset slow motion, so that Death plays at
    // its own pace.
    if (Engine::Animator* animator = _brick->AnimatorRef()) animator->SetSpeed(1.0f);
    Bosses::PlayState(*_brick, "Death", kLayer);
    if (_ballsController)
        for (const auto& entity : _ballsController->SpawnedReadonly()) {
            // Leaves other balls alone and passes over bad balls already on their way out, which
            // would otherwise explode twice.
            if (!dynamic_cast<const BadBall*>(entity.get()) || entity->IsDestroying()) continue;
            if (_effectsController) {
                const Engine::Transform* transform = entity->TransformRef();
                _effectsController->SpawnBombExplosion(entity->WorldPosition(),
                                                       transform ? transform->eulerAngles() : Engine::Vector3());
            }
            entity->Destroy(true);
        }
    Bosses::BeginDeath(*_brick, {_ballsController, _bricksController, _batsController},
                       Audio::AudioEventId::BossesBadBatDeath, ClearingSeconds);
    // The delay equals ClearingSeconds, both 1 s, so the explosion comes as the clearing ends.
    // Changing one without the other lets them drift apart.
    co_yield Base::WaitForSeconds(ExplodeDelay);
    Bosses::PlayState(*_brick, "Explode", kLayer);
    // From here the routine no longer counts as running: IsDying turns false, and a Destroy set
    // off by the steps below does not try to stop the coroutine it is called from.
    m_death = {};
    // A local hold on the brick, so that it outlasts the calls below even if they end this
    // behaviour.
    const std::shared_ptr<Brick> pit = _brick;
    const auto made = _entityBehavioursFactory
                          ? _entityBehavioursFactory->AddBehaviour(pit, EntityBehaviourType::BadBatBlowUpWithSlowMo, {})
                          : EntityBehavioursFactory::Behaviours{};
    auto blowUp = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made[0]);
    // With no blow-up to wait for, the brick is removed at once; having survived its own
    // destruction, it would otherwise stay in the level.
    if (!blowUp) {
        Bosses::DestroyBossPart(*pit);
        co_return;
    }
    _slowMotionBehaviour = blowUp;
    m_finish = Bosses::DestroyWhenSlowmoEnds(*blowUp, {pit});
}

void EntityBehaviourBadPitState::Destroy() {
    // OnPreDestroy takes its own handler off, so this applies only when the brick goes without
    // having raised PreDestroy.
    if (m_listening) _brick->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourBadPitState::OnPreDestroy));
    m_listening = false;
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBadPitState::OnLevelStarted));
    // A death still in its first wait must not resume on a destroyed behaviour.
    if (m_death && _updateProvider) _updateProvider->StopCoroutineObj(m_death);
    m_death = {};
    // The blow-up's end still destroys the brick: only this behaviour's
    // hold on the blow-up goes.
    _slowMotionBehaviour.reset();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
