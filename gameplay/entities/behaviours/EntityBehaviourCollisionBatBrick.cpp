/*
 * Lets the bat damage the brick it touches, then decides whether the bat pays for it. OnCollision
 * hits the brick first, then stops if the bat has no shield behaviour, is shielded or is already
 * frozen; otherwise StunBat runs, followed by CheckBlockage. It listens to Stay as well as Enter,
 * so the hit repeats while the contact lasts, and the frozen state set by the stun is what keeps
 * the penalties from repeating with it.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBrick.h"

#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/HUDLevelLabelUI.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShuffle.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

// `bat` is copied into the base and not moved, because the initialisers after it still read it.
// The shield and storm are held weakly, so this rule does not keep them alive; m_hasShield
// remembers whether a shield existed at construction.
EntityBehaviourCollisionBatBrick::EntityBehaviourCollisionBatBrick(
    std::shared_ptr<Bat> bat, LevelController* levelController, BallsController* ballsController,
    BricksController* bricksController, LivesController* livesController, IScoreController* score,
    PowerController* power, EffectsController* effects, HUDLevelLabelUI* hudLevelLabel, IRumbleController* rumble,
    Mirel::Common::ICoroutineProvider* coroutines)
    : EntityBehaviourCollision<Bat, Brick>(
          bat, {EntityBehaviourCollisionEventType::Stay, EntityBehaviourCollisionEventType::Enter}),
      _batShield(bat->GetBehaviour<IBatShield>()), _batShardStorm(bat->GetBehaviour<EntityBehaviourBatShardStorm>()),
      m_hasShield(!_batShield.expired()), _ballsController(ballsController), _levelController(levelController),
      _scoreController(score), _powerController(power), _bricksController(bricksController),
      _particlesController(effects), _hudLevelLabel(hudLevelLabel), _rumbleController(rumble),
      _livesController(livesController), _coroutines(coroutines),
      _isEndlessOrTimeAttackMode(levelController &&
                                 GameModeExtensions::IsEndlessOrTimeAttack(levelController->GameMode())) {}

void EntityBehaviourCollisionBatBrick::OnCollision(const std::shared_ptr<Bat>& bat,
                                                   const std::shared_ptr<Brick>& brick, Engine::Vector3 position,
                                                   Engine::Vector3 normal, bool) {
    // A brick the bat kills leaves the bat's own effect instead of its
    // particles and fragments; one that survives keeps them for later.
    const bool spawnParticles = brick->SpawnParticlesAtDeath;
    // Both flags are saved, cleared before the hit and put back only if the brick lives. They have
    // to be cleared first because the brick can die inside HitBrick.
    const bool spawnFragments = brick->SpawnFragmentsAtDeath;
    brick->SpawnParticlesAtDeath = false;
    brick->SpawnFragmentsAtDeath = false;
    // Cleared before HitBrick, so that this very hit already finds the brick destructible.
    if (brick->Type() == BrickType::Node_Brick_019) brick->SetIsIndestructible(false);
    if (brick->HitBrick(bat.get())) {
        if (_particlesController) _particlesController->SpawnBrickOnBatDestroy(position, -normal);
    } else {
        brick->SpawnParticlesAtDeath = spawnParticles;
        brick->SpawnFragmentsAtDeath = spawnFragments;
    }

    if (!m_hasShield) return;  // bonus levels: no stun
    // A shield that existed at construction may be gone by now; then the lock is empty and the bat
    // is not stunned.
    std::shared_ptr<IBatShield> shield = _batShield.lock();
    if (!shield) return;
    // The shield spares the bat, not the brick: the hit above has already been dealt.
    if (shield->IsShielded()) {
        if (_rumbleController) _rumbleController->StartRumble(bat->PlayerIndex(), RumblePattern::BatBallCollision);
        return;
    }
    if (bat->IsFrozen()) return;
    StunBat(*bat);
    CheckBlockage();
}

// Freezes the bat and interrupts what its other behaviours are doing. Each one is looked up and
// skipped if the bat does not carry it, so the same code serves differently equipped bats.
void EntityBehaviourCollisionBatBrick::StunBat(Bat& bat) {
    if (_rumbleController) _rumbleController->StartRumble(bat.PlayerIndex(), RumblePattern::BatBrickCollision);
    bat.FreezePlayersPaddle();
    if (auto launch = bat.GetBehaviour<EntityBehaviourBatBallLaunch>()) launch->BatBrickImpacted();
    if (auto vortexGust = bat.GetBehaviour<IVortexGust>()) vortexGust->SetDisabled(Bat::FrozenTimerFull);
    // The mocking sound needs both a boss level and a Node_BadBat_001 brick that the bricks
    // controller can still find.
    if (_bricksController && _levelController && _levelController->IsBossLevel() &&
        _bricksController->GetBrickOfType(BrickType::Node_BadBat_001)) {
        if (GameEntityMono* mono = bat.gameEntityMono())
            if (Audio::IAudioController* audio = mono->AudioController())
                audio->PlayEvent(Audio::AudioEventId::BossesBadBat02Mocking, false, 1.0f);
    }
    // A storm that is still in its start delay is ended too, provided there is a current run to
    // end.
    if (auto storm = _batShardStorm.lock()) {
        if (storm->IsStorming() || storm->IsDelayStarted())
            if (IShardStormRun* run = storm->CurrentShardStorm()) run->RequireDestroy();
    }
    // Swaps only from the Forward state; in any other state the shuffle is left alone.
    if (auto shuffle = bat.GetBehaviour<EntityBehaviourBatShuffle>()) {
        if (shuffle->CurrentState() == EntityBehaviourBatShuffle::BatShuffleState::Forward) shuffle->SwapBats();
    }
    // The number of balls in play goes along with the multiplier loss; without a balls controller
    // it is 0.
    const int liveBalls = _ballsController ? _ballsController->SpawnedCount() : 0;
    if (_scoreController) _scoreController->AddToScoreMultiplier(-1.0f, static_cast<float>(liveBalls));
    bat.OnCollisionWithBrick();
}

// A chain of conditions, each ending the check. With two balls in play it stops at the second
// line, so neither the count nor the clearing is reached.
void EntityBehaviourCollisionBatBrick::CheckBlockage() {
    if (!_levelController || _levelController->IsLevelEnded()) return;
    if (_ballsController && _ballsController->SpawnedCount() > 0) return;
    // Counted before the mode is tested, so BatHitCount also grows outside the endless modes, and
    // even when no lives are left.
    ++_batHitCount;
    if (!_isEndlessOrTimeAttackMode) return;
    if (!_livesController || _livesController->TotalLivesAmount() == 0) return;
    // False while an earlier blockage is still clearing: nothing more happens.
    if (!_bricksController || !_bricksController->TryDestroyRemainingBricks(BlockageClearSeconds)) return;
    // Reached only when the clearing has really started, so one blockage resets these once. The
    // combo is finished while the old multiplier is still in place, and only then is it set to 0.
    if (_scoreController) {
        _scoreController->FinishCombo();
        _scoreController->SetScoreMultiplier(0);
    }
    if (_powerController) _powerController->ResetPowerToAll();
    // The callout runs by itself; the stun does not wait for it.
    if (_hudLevelLabel && _coroutines)
        _coroutines->StartCoroutine(_hudLevelLabel->ShowSequence(BlockageKey, "", "", {}));
}

}  // namespace Vitrel::Gameplay::Behaviours
