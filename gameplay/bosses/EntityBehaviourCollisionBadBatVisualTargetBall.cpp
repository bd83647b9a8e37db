/*
 * Runs the boss's weak point as a relay between its brick and the behaviours on the other boss
 * bricks. Construction hooks the brick's own events, but the other bricks are looked up when the
 * level starts, and from then on the attack's events open and close the weak point. Player damage
 * is turned into a state number that StateChanged passes on. When the brick is about to die it is
 * kept and stripped, and one of two death coroutines takes over. The partners are held weakly, so
 * every use locks them first, and Destroy undoes the subscriptions and stops the coroutines.
 */
#include "gameplay/bosses/EntityBehaviourCollisionBadBatVisualTargetBall.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/BossPhysics.h"
#include "gameplay/bosses/EntityBehaviourBadBat2BackingDeath.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/bosses/EntityBehaviourBadBatSpawnAttack.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "gameplay/levels/WorldMono.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
using DamagedHandler = Base::Delegate<void(IDamageable*, IDamageDealer*, float)>;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;
using Self = EntityBehaviourCollisionBadBatVisualTargetBall;
}  // namespace

EntityBehaviourCollisionBadBatVisualTargetBall::EntityBehaviourCollisionBadBatVisualTargetBall(
    std::shared_ptr<Brick> brick, WorldMono* worldMono, WorldProgressController* worldProgressController,
    MovableCameras* movableCameras, LevelController* levelController,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, Mirel::Common::IUpdateProvider* updateProvider,
    BatsController* batsContrtoller, BallsController* ballsController, BricksController* bricksController,
    FragmentsController* fragmentsController, EffectsController* effectsController,
    Audio::IAudioController* audioController)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _worldMono(worldMono),
      _worldProgressController(worldProgressController),
      _movableCameras(movableCameras),
      _levelController(levelController),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _updateProvider(updateProvider),
      _batsController(batsContrtoller),
      _ballsController(ballsController),
      _bricksController(bricksController),
      _fragmentsController(fragmentsController),
      _effectsController(effectsController),
      _audioController(audioController) {
    // Handlers are removed later by building an equal delegate from the same object and method, so
    // the pairs here and in Unsubscribe must match exactly.
    _brick->Damaged.Add(DamagedHandler(this, &Self::OnBrickDamaged));
    _brick->PreDestroy.Add(DestroyHandler(this, &Self::OnPreDestroy));
    if (_levelController) _levelController->LevelStarted.Add(Base::Action(this, &Self::OnLevelStarted));
    Bosses::WriteMaxAngularCorrection(LivingAngularCorrection);
}

// Fills in the partners and hooks the attack. A lookup that fails is logged and leaves its weak
// pointer empty, so the handlers that use that partner skip their step.
void EntityBehaviourCollisionBadBatVisualTargetBall::OnLevelStarted() {
    if (auto visual = _brick->GetBehaviour<EntityBehaviourSetTargetVisual>()) {
        visual->Hide();
        _visualTarget = visual;
    } else {
        Bosses::LogCantFind("visualTarget");
    }
    const std::shared_ptr<Brick> body =
        _bricksController ? _bricksController->GetBrickOfType(BrickType::Node_BadBat_001) : nullptr;
    if (!body) {
        Bosses::LogCantFind("brick with visualTarget");
    } else {
        // Without a world the start position keeps its default value.
        if (_worldMono)
            _startUpBadBadPosition =
                _worldMono->ConvertGameplayToWorldCoords(body->WorldPosition(), body->FacingDirection()).position;
        _idleBehaviour = Bosses::FindBehaviour<EntityBehaviourBadBatIdle>(*body, "EntityBehaviourBadBatIdle");
        const auto attack = Bosses::FindBehaviour<EntityBehaviourBadBatSpawnAttack>(*body, "EntityBehaviourBadBatSpawnAttack");
        if (attack) {
            _badBatSpawnAttack = attack;
            // The attack is given the owning pointer that the brick holds for this behaviour,
            // because a bare this carries no ownership.
            attack->AssignVisualTarget(_brick->GetBehaviour<Self>());
            attack->AttackStarted.Add(Base::Action(this, &Self::OnAttackStarted));
            attack->AttackStopped.Add(Base::Action(this, &Self::OnAttackStopped));
            attack->AttackFreezed.Add(Base::Action(this, &Self::OnAttackFreezed));
            attack->Vulnerable.Add(Base::Action(this, &Self::OnVulnerable));
            // Listeners get the starting state here. OnBrickDamaged would not report it, since
            // _currentState begins at 0 and an unchanged state is not announced.
            StateChanged.Invoke(0);
        }
    }
    if (const std::shared_ptr<Brick> backing =
            _bricksController ? _bricksController->GetBrickOfType(BrickType::Node_BadBat_002) : nullptr)
        _backingBehaviour =
            Bosses::FindBehaviour<EntityBehaviourBadBat2BackingDeath>(*backing, "EntityBehaviourBadBat2BackingDeath");
    else
        Bosses::LogCantFind("brick of type Node_BadBat_002");
}

// Also runs for Vulnerable, through OnVulnerable. It lowers the idle force by the same step that
// OnAttackFreezed adds, so a freeze followed by an opening cancels out: 50 rises to 70, then
// returns to 50.
void EntityBehaviourCollisionBadBatVisualTargetBall::OnAttackStarted() {
    if (auto visual = _visualTarget.lock()) visual->Show();
    _brick->SetDamageModifierBall(1.0f);
    _brick->SetDamageModifierShardStorm(OpenStormModifier);
    if (auto idle = _idleBehaviour.lock()) idle->SetForceMulti(idle->ForceMulti() - ForceStep);
}

// With both modifiers at zero, ball and storm damage is scaled away while the marker is hidden.
// Movement is released here because OnAttackFreezed may have stopped it. The force multiplier is
// left as it stands.
void EntityBehaviourCollisionBadBatVisualTargetBall::OnAttackStopped() {
    if (auto visual = _visualTarget.lock()) visual->Hide();
    _brick->SetDamageModifierBall(0.0f);
    _brick->SetDamageModifierShardStorm(0.0f);
    if (auto idle = _idleBehaviour.lock()) idle->UnFreezeMovement();
}

void EntityBehaviourCollisionBadBatVisualTargetBall::OnAttackFreezed() {
    // Movement stays frozen until OnAttackStopped releases it; a new opening changes the force but
    // does not unfreeze.
    if (auto idle = _idleBehaviour.lock()) {
        idle->FreezeMovement();
        idle->SetForceMulti(idle->ForceMulti() + ForceStep);
    }
}

// Reacts to player hits, but derives the state from the total hit points lost rather than from
// this hit's amount. Damage from another source therefore raises nothing at the time, yet is
// counted at the next player hit.
void EntityBehaviourCollisionBadBatVisualTargetBall::OnBrickDamaged(IDamageable*, IDamageDealer* dealer, float) {
    const auto* hitter = dynamic_cast<const GameEntity*>(dealer);
    // The cast also yields null for a null dealer, so damage without a known source ends here.
    if (!hitter || !Bosses::IsPlayersHitter(*hitter)) return;
    const std::shared_ptr<EntityBehaviourSetTargetVisual> visual = _visualTarget.lock();
    // The pain reaction needs a visible marker and remaining hit points. The state below is
    // updated even when neither holds.
    if (visual && visual->IsActive() && _brick->CurrentHp() > 0.0f) {
        // A damage animation that is already running is not restarted by rapid hits; the sound
        // still plays for each of them.
        if (!Bosses::InState(*_brick, "Damaged")) Bosses::PlayState(*_brick, "Damaged", 0);
        Bosses::PlayEventOn(*_brick, Audio::AudioEventId::BossesBadBat02Pain);
    }
    // Halves go to the even state: 5 points of damage are still state 0.
    const float tens = (_brick->InitialHp() - _brick->CurrentHp()) / DamagePerState;
    // With 14 points lost, 1.4 gives state 1; with 15, 1.5 gives 2; with 25, 2.5 also gives 2, and
    // 26 gives 3.
    const int state = Engine::Mathf::RoundToInt(tens);
    // Listeners hear changes only. One heavy hit can jump over states: 30 points from full health
    // reports 3 without 1 or 2.
    if (state == _currentState) return;
    _currentState = state;
    StateChanged.Invoke(state);
}

// Prepares the brick to outlive its own death, then starts the sequence that fits the game mode.
void EntityBehaviourCollisionBadBatVisualTargetBall::OnPreDestroy(IDestroyable*, bool inGame) {
    // Dropped first, so a later destroy of the same brick, such as one at the end of the sequence,
    // does not start the death again.
    _brick->PreDestroy.Remove(DestroyHandler(this, &Self::OnPreDestroy));
    _brick->SetIsMonoAutoDestroy(false);
    _brick->SetIsIndestructible(true);
    // This behaviour must stay, because it holds the coroutine handle and the state the death
    // sequence works with.
    _brick->RemoveAllBehavioursExcept(this);
    // A brick removed outside play, or after the level has ended, gets no death sequence. The
    // changes above have been made by then in either case.
    if (!inGame || (_levelController && _levelController->IsLevelEnded()) || !_updateProvider) return;
    const WorldData* world = _worldProgressController ? _worldProgressController->CurrentWorldData() : nullptr;
    // Without world data the sequence falls back to the non-classic one.
    const bool classic = world && world->GameMode() == GameMode::Classic;
    // Storing the handle is also what makes IsDying true.
    m_death = _updateProvider->StartCoroutine(classic ? DeathAnimClassic() : DeathAnim());
}

void EntityBehaviourCollisionBadBatVisualTargetBall::UnsubscribeFromAttack() {
    // If the attack behaviour is already gone, its events went with it and there is nothing to
    // remove.
    if (auto attack = _badBatSpawnAttack.lock()) {
        attack->AttackStarted.Remove(Base::Action(this, &Self::OnAttackStarted));
        attack->AttackStopped.Remove(Base::Action(this, &Self::OnAttackStopped));
        attack->AttackFreezed.Remove(Base::Action(this, &Self::OnAttackFreezed));
        attack->Vulnerable.Remove(Base::Action(this, &Self::OnVulnerable));
    }
}

void EntityBehaviourCollisionBadBatVisualTargetBall::Unsubscribe() {
    // The flag lets the removal run once, however often this is called.
    if (!m_listening) return;
    m_listening = false;
    _brick->Damaged.Remove(DamagedHandler(this, &Self::OnBrickDamaged));
    _brick->PreDestroy.Remove(DestroyHandler(this, &Self::OnPreDestroy));
    if (_levelController) _levelController->LevelStarted.Remove(Base::Action(this, &Self::OnLevelStarted));
    UnsubscribeFromAttack();
}

// Listeners go first, so no event can reach the object while it is being taken apart. The base
// class comes last.
void EntityBehaviourCollisionBadBatVisualTargetBall::Destroy() {
    if (IsDestroyed()) return;
    Unsubscribe();
    // The blow-up's end still destroys the weak point (its handler holds
    // what it needs); only this behaviour's hold on it goes.
    _slowMotionBehaviour.reset();
    if (_updateProvider) {
        // Both coroutines work on this object's members, so they must not be resumed after it is
        // gone.
        if (m_death) _updateProvider->StopCoroutineObj(m_death);
        if (m_particles) _updateProvider->StopCoroutineObj(m_particles);
    }
    m_death = m_particles = {};
    // The angular correction is a solver-wide setting and not part of this object, so it has to be
    // written back explicitly.
    Bosses::WriteMaxAngularCorrection(LeftAngularCorrection);
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
