/*
 * Puts balls into play from a bat, by the player's command or by itself when no ball is left.
 * OnLevelStarted hooks up the input, the ball count and the frame update; OnUpdate then decides
 * whether a timed pre-launch may start, may go on or must be interrupted. Both ways meet in
 * LaunchBall, which checks the limits, makes the ball and starts a short delay. The launch state
 * ties the parts together: Idle allows a pre-launch, while the delay and brick-impact states hold
 * launches back until a timer sets Idle again.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PopupInGameScreenEvents.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatControl.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

using Tutorial::VitrelTutorialSwitches;
using EntityHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&)>;
using EntityDestroyedHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&, bool)>;

// Bad balls are left out of the count, so a field with nothing but bad balls still calls for a new
// launch. A null or an entity that is not a Ball gives false.
bool IsBadBall(const GameEntity* entity) {
    const auto* ball = dynamic_cast<const Ball*>(entity);
    return ball && ball->CurrentType() == BallType::Node_BadBat_004;
}

// The bat's rotation about z in degrees: its body's, or its physical
// transform's when it has no body.
float BatRotation(const Bat& bat) {
    if (Engine::Rigidbody2D* body = bat.Rigidbody2D()) return body->rotation();
    Engine::Transform* physical = bat.Physical();
    return physical ? physical->eulerAngles().z : 0.0f;
}

}  // namespace

EntityBehaviourBatBallLaunch::EntityBehaviourBatBallLaunch(
    Gameplay::GameMode gameMode, std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
    BallsController* ballsController, LevelController* levelController, Mirel::Common::IUpdateProvider* updateProvider,
    EntitiesFactory* entitiesFactory, float launchDelay, IScoreController* scoreController,
    WorldProgressController* worldProgressController, LivesController* livesController, BatsController* batsController,
    IRumbleController* rumbleController)
    : EntityBehaviour(std::move(bat)),
      _gameplayInput(gameplayInput),
      _ballsController(ballsController),
      _updateProvider(updateProvider),
      _entitiesFactory(entitiesFactory),
      _levelController(levelController),
      _scoreController(scoreController),
      _livesController(livesController),
      _batsController(batsController),
      _worldProgressController(worldProgressController),
      _launchDelay(launchDelay),
      _rumbleController(rumbleController) {
    // Whether the mode is endless decides nothing here.
    (void)gameMode;
    if (_levelController) {
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelStarted));
        _levelController->LevelCompleted.Add(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatBallLaunch::OnLevelCompleted));
        m_levelEventsSubscribed = true;
    }
    // Automatic launches wait until OnLevelPreviewEnded or the dismissal of a pop-up lifts this
    // pause.
    m_isAutoLaunchPaused = true;
    if (_worldProgressController) {
        _worldProgressController->LevelStarted.Add(
            Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelPreviewEnded));
        Destroyed.Add(DestroyedHandler(this, &EntityBehaviourBatBallLaunch::OnThisDestroyed));
    }
}

// The cast needs no check because the constructor accepts nothing but a Bat.
Bat& EntityBehaviourBatBallLaunch::bat() const { return static_cast<Bat&>(gameEntity()); }

void EntityBehaviourBatBallLaunch::OnThisDestroyed(EntityBehaviour*) {
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Remove(
            Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelPreviewEnded));
}

void EntityBehaviourBatBallLaunch::OnLevelPreviewEnded() {
    // A pop-up still open when the preview ends keeps the pause; its dismissal lifts it.
    m_isAutoLaunchPaused = m_popupVisible;
    // Two bats must not pre-launch together, so the first bat in the list that is not this one is
    // looked up here for OnUpdate to ask.
    if (_batsController && _batsController->GetNumActivePlayers() > 1) {
        for (const auto& other : _batsController->SpawnedReadonly()) {
            if (other.get() == &gameEntity()) continue;
            _otherBatBallLaunch = other->GetBehaviour<EntityBehaviourBatBallLaunch>();
            break;
        }
    }
    if (!m_batControl) {
        m_batControl = bat().GetBehaviour<EntityBehaviourBatControl>();
        if (m_batControl)
            m_batControl->Activated.Add(
                Base::Delegate<void(bool)>(this, &EntityBehaviourBatBallLaunch::OnBatsControllerActivated));
    }
}

void EntityBehaviourBatBallLaunch::OnBatsControllerActivated(bool isActivated) {
    // Once the control is switched off the player cannot launch by hand any
    // more; switching it on again does not give the command back.
    if (isActivated || !m_inputSubscribed || !_gameplayInput) return;
    _gameplayInput->LaunchBall().Remove(Base::Action(this, &EntityBehaviourBatBallLaunch::OnInputLaunchBall));
    m_inputSubscribed = false;
}

void EntityBehaviourBatBallLaunch::OnLevelStarted() {
    // A second start does nothing; otherwise the update, input and ball handlers would be added
    // again and each new ball counted twice.
    if (m_playSubscribed) return;
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelStarted));
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourBatBallLaunch::OnUpdate));
    if (_gameplayInput) {
        _gameplayInput->LaunchBall().Add(Base::Action(this, &EntityBehaviourBatBallLaunch::OnInputLaunchBall));
        m_inputSubscribed = true;
    }
    PopupInGameScreenEvents::OnPopupShowing.Add(
        Base::Action(this, &EntityBehaviourBatBallLaunch::OnPopupInGameScreenShowing));
    PopupInGameScreenEvents::OnPopupDismissed.Add(
        Base::Action(this, &EntityBehaviourBatBallLaunch::OnPopupInGameScreenDismissed));
    // Balls may already be on the field, so the count starts from the list and is then kept up by
    // the spawn and destroy events.
    _spawnedBalls = 0;
    if (_ballsController) {
        _ballsController->EntitySpawned.Add(EntityHandler(this, &EntityBehaviourBatBallLaunch::OnBallSpawned));
        _ballsController->EntityDestroyed.Add(
            EntityDestroyedHandler(this, &EntityBehaviourBatBallLaunch::OnBallDestroyed));
        for (const auto& ball : _ballsController->SpawnedReadonly())
            if (!IsBadBall(ball.get())) ++_spawnedBalls;
    }
    m_playSubscribed = true;
    // On levels with a boss bar the bat also listens for the objective's coming end, so that no
    // ball leaves it once the boss is about to die.
    if (_levelController && _levelController->ShowBossBar() && _worldProgressController) {
        _worldProgressController->LevelObjectivePreDestroy.Add(
            Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelObjectivePreDestroyed));
        m_objectiveSubscribed = true;
    }
}

void EntityBehaviourBatBallLaunch::OnLevelObjectivePreDestroyed() {
    if (m_objectiveSubscribed && _worldProgressController)
        _worldProgressController->LevelObjectivePreDestroy.Remove(
            Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelObjectivePreDestroyed));
    m_objectiveSubscribed = false;
    // OnUpdate and LaunchBall both check this flag, so it stops the automatic launch and the
    // player's command alike.
    m_bossIsDead = true;
}

// Shared by OnLevelCompleted and Destroy, so it may run more than once for one object; clearing
// the objective flag keeps that handler from being removed again.
void EntityBehaviourBatBallLaunch::RemovePopupAndObjectiveHandlers() {
    PopupInGameScreenEvents::OnPopupShowing.Remove(
        Base::Action(this, &EntityBehaviourBatBallLaunch::OnPopupInGameScreenShowing));
    PopupInGameScreenEvents::OnPopupDismissed.Remove(
        Base::Action(this, &EntityBehaviourBatBallLaunch::OnPopupInGameScreenDismissed));
    if (m_objectiveSubscribed && _worldProgressController)
        _worldProgressController->LevelObjectivePreDestroy.Remove(
            Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelObjectivePreDestroyed));
    m_objectiveSubscribed = false;
}

void EntityBehaviourBatBallLaunch::OnLevelCompleted(bool) {
    RemovePopupAndObjectiveHandlers();
    // The entity's list may hold the last reference: nothing of this object
    // is touched after the removal.
    gameEntity().RemoveBehaviour(this);
}

void EntityBehaviourBatBallLaunch::OnBallSpawned(const std::shared_ptr<GameEntity>& ball) {
    if (!IsBadBall(ball.get())) ++_spawnedBalls;
}

void EntityBehaviourBatBallLaunch::OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool) {
    if (!IsBadBall(ball.get())) --_spawnedBalls;
}

void EntityBehaviourBatBallLaunch::OnPopupInGameScreenShowing() {
    m_popupVisible = true;
    m_isAutoLaunchPaused = true;
    InterruptBallLaunch();
}

void EntityBehaviourBatBallLaunch::OnPopupInGameScreenDismissed() {
    m_popupVisible = false;
    m_isAutoLaunchPaused = false;
}

void EntityBehaviourBatBallLaunch::OnUpdate() {
    // These stops are checked on every update and before all else, so they break off a pre-launch
    // already under way as well as bar a new one.
    if (m_isAutoLaunchPaused || m_bossIsDead ||
        VitrelTutorialSwitches::HasGamePlayIntervention(
            VitrelTutorialSwitches::GamePlayInterventionFlags::DisableAutoLaunchBall)) {
        InterruptBallLaunch();
        return;
    }
    // The lock gives null once the other bat's behaviour is gone, and that bat then no longer
    // holds this one back.
    const auto other = _otherBatBallLaunch.lock();
    // Without a lives controller the bat launches as if lives had no limit.
    const bool hasLives = !_livesController || _livesController->CurrentLivesAmount() > 0;
    // With 2 lives, no good ball in play and the other bat Idle, this goes on to the turn check;
    // with one good ball in play it falls through to the interrupt at the end.
    if (hasLives && _spawnedBalls <= 0 && (!other || other->State() != CurrentLaunchState::Prelaunching)) {
        const LevelController* running =
            _worldProgressController ? _worldProgressController->LevelController() : nullptr;
        if (running && running->IsLevelEnded()) {
            InterruptBallLaunch();
            return;
        }
        // Not this bat's turn: a pre-launch already running goes on, so
        // the turn cannot move while one bat pre-launches.
        if (_levelController && _levelController->BatToSpawnBallIndex() == bat().PlayerIndex()) AutoLaunchBall();
        return;
    }
    InterruptBallLaunch();
}

void EntityBehaviourBatBallLaunch::AutoLaunchBall() {
    // This is called on every update while the field is empty, so Idle is required: otherwise a
    // pre-launch would start anew each time, and the launch delay and the brick impact would hold
    // nothing back.
    if (_spawnedBalls != 0 || _currentLaunchState != CurrentLaunchState::Idle || !_updateProvider) return;
    m_launchRoutine = _updateProvider->StartCoroutine(PrelaunchRoutine());
}

Base::Routine EntityBehaviourBatBallLaunch::PrelaunchRoutine() {
    bat().PlayAnimPrepareBallLaunch();
    // The other bat reads this state in its own OnUpdate and waits, and OnInputLaunchBall accepts
    // it so that the player can fire before the time is up.
    _currentLaunchState = CurrentLaunchState::Prelaunching;
    co_yield Base::WaitForSeconds(PrelaunchSeconds);
    LaunchBall(bat());
    // The turn passes on after the timed launch. The player's command goes straight to LaunchBall
    // and leaves the turn where it is.
    if (_levelController) _levelController->SelectNextBatToSpawnBall();
}

void EntityBehaviourBatBallLaunch::InterruptBallLaunch() {
    // OnUpdate may call this on every update, so without a handle it does nothing and the
    // interrupt animation is not replayed.
    if (!m_launchRoutine) return;
    if (_updateProvider) _updateProvider->StopCoroutineObj(m_launchRoutine);
    bat().PlayAnimBallPrelaunchInterrupt();
    _currentLaunchState = CurrentLaunchState::Idle;
    m_launchRoutine = {};
}

// Works from Idle and also cuts a pre-launch short; the delay and brick-impact states ignore the
// command. Unlike the automatic launch it does not ask for an empty field, so the player can add
// balls up to the maximum checked in LaunchBall.
void EntityBehaviourBatBallLaunch::OnInputLaunchBall() {
    if (_currentLaunchState == CurrentLaunchState::Prelaunching || _currentLaunchState == CurrentLaunchState::Idle)
        LaunchBall(bat());
}

void EntityBehaviourBatBallLaunch::LaunchBall(Bat& launcher) {
    // At or above the field's maximum (other rules may have added balls past it).
    if (_spawnedBalls >= BallsController::MaxBallsOnField) return;
    if (_livesController && _livesController->CurrentLivesAmount() == 0) return;
    // The refusals for a full field, no lives, a dead boss or a frozen bat come before the
    // interrupt below, so a refused command leaves a running pre-launch going.
    if (m_bossIsDead || launcher.IsFrozen()) return;
    // The warning sound stops and the interrupt plays just before the launch,
    // also when the pre-launch itself fires.
    if (_currentLaunchState == CurrentLaunchState::Prelaunching && m_launchRoutine) InterruptBallLaunch();
    if (!_entitiesFactory) return;

    // The ball starts 5 units in front of the bat: from (100, 0) with a facing of (-1, 0) it
    // appears at (95, 0).
    const LevelBallData entry(launcher.WorldPosition() + launcher.FacingDirection() * 5.0f, Engine::Vector3(),
                              Engine::Vector3(1, 1, 1), BallType::Node_Ball_001, launcher.PitType(),
                              launcher.PlayerIndex());
    auto ball = std::dynamic_pointer_cast<Ball>(_entitiesFactory->CreateEntity(entry));
    if (!ball) return;
    std::shared_ptr<GameEntity> owner = launcher.shared_from_this();
    ball->SetOwner(owner);

    const Engine::Vector3 v = GetLaunchedVelocity(launcher, ball->Speed);
    if (Engine::Rigidbody2D* body = ball->Rigidbody2D()) {
        // Half a turn is added so that minus the ball's right axis points along its flight. A
        // velocity straight up is 90 degrees and gives a rotation of 270, whose right axis points
        // down. The factor turns radians into degrees.
        body->SetRotation((std::atan2(v.y, v.x) + 3.14159265f) * 57.29578f);
        body->SetVelocity(Engine::Vector2(v.x, v.y));
    }

    launcher.PlayAnimBallLaunch();
    if (_rumbleController) _rumbleController->StartRumble(launcher.PlayerIndex(), RumblePattern::BallLaunch);
    // Each launch raises the score multiplier by one.
    if (_scoreController) _scoreController->AddToScoreMultiplier(1.0f, 0.0f);

    if (_updateProvider) {
        // A brick impact can set Idle while an earlier delay is still running. That delay is
        // stopped here, or it would end the new one too soon.
        if (m_delayRoutine) _updateProvider->StopCoroutineObj(m_delayRoutine);
        m_delayRoutine = _updateProvider->StartCoroutine(LaunchDelayRoutine());
    }
}

Base::Routine EntityBehaviourBatBallLaunch::LaunchDelayRoutine() {
    // While this state lasts, OnInputLaunchBall and AutoLaunchBall both refuse to launch.
    _currentLaunchState = CurrentLaunchState::LaunchDelay;
    co_yield Base::WaitForSeconds(_launchDelay);
    _currentLaunchState = CurrentLaunchState::Idle;
    m_delayRoutine = {};
}

Engine::Vector3 EntityBehaviourBatBallLaunch::GetLaunchedVelocity(const Bat& bat, float ballSpeed) {
    const float a = BatRotation(bat);
    // The bat's motion in its own frame; the ball leaves along minus the
    // bat's right axis.
    const Engine::Vector3 b = Engine::Quaternion::Euler(0.0f, 0.0f, -a) * bat.Velocity;
    // A bat at rest adds nothing: at rotation 0 and speed 100 this is (-100, 0). If the share of
    // sideways motion comes to 100, it is (-100, 100).
    const Engine::Vector3 u(BatMotionShare * b.x - ballSpeed, BatMotionShare * b.y, BatMotionShare * b.z);
    // Turned back to world space and cut to length 1, so the bat's motion bends the path but does
    // not change the speed: (-100, 100) at speed 100 leaves as about (-70.7, 70.7).
    const Engine::Vector3 d = (Engine::Quaternion::Euler(0.0f, 0.0f, a) * u).normalized();
    return d * ballSpeed;
}

// Blocks launches for a moment after a brick impact: a running pre-launch is stopped along with
// its sound, and the state stays BrickImpacted until the timer calls OnBrickImpactEnded.
void EntityBehaviourBatBallLaunch::BatBrickImpacted() {
    // The stopped pre-launch keeps its handle: the next interrupt (not this
    // bat's turn, a pop-up) still plays the interrupt and sets Idle at once.
    if (m_launchRoutine) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(m_launchRoutine);
        if (GameEntityMono* mono = bat().gameEntityMono())
            if (Audio::IAudioController* audio = mono->AudioController())
                audio->Stop(Audio::AudioId::IngameAutoBallLaunch, 0.0f);
    }
    // A further impact starts the wait afresh; the older timer would otherwise set Idle before the
    // new wait is over.
    if (m_impactTimer && _updateProvider) _updateProvider->StopCoroutineObj(m_impactTimer);
    m_impactTimer = {};
    _currentLaunchState = CurrentLaunchState::BrickImpacted;
    if (_updateProvider)
        m_impactTimer = _updateProvider->WaitForSeconds(
            BrickImpactSeconds, Base::Action(this, &EntityBehaviourBatBallLaunch::OnBrickImpactEnded));
}

void EntityBehaviourBatBallLaunch::OnBrickImpactEnded() {
    m_impactTimer = {};
    _currentLaunchState = CurrentLaunchState::Idle;
}

// Undoes whatever had been set up by now. The flags tell which subscriptions exist, since the
// behaviour may be destroyed before the level has started. The world's LevelStarted handler is not
// among them: OnThisDestroyed removes it.
void EntityBehaviourBatBallLaunch::Destroy() {
    RemovePopupAndObjectiveHandlers();
    if (_updateProvider) {
        // The pre-launch and delay routines also work on this object's members when they resume,
        // so both are stopped before it can go away.
        if (m_launchRoutine) _updateProvider->StopCoroutineObj(m_launchRoutine);
        if (m_delayRoutine) _updateProvider->StopCoroutineObj(m_delayRoutine);
        // The timer calls back into this object, which may not outlive it.
        if (m_impactTimer) _updateProvider->StopCoroutineObj(m_impactTimer);
    }
    m_launchRoutine = m_delayRoutine = m_impactTimer = {};
    if (m_playSubscribed && _updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourBatBallLaunch::OnUpdate));
    if (m_levelEventsSubscribed && _levelController) {
        _levelController->LevelCompleted.Remove(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatBallLaunch::OnLevelCompleted));
        // Still subscribed if the level has not started yet; otherwise OnLevelStarted has already
        // taken it off.
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBatBallLaunch::OnLevelStarted));
    }
    m_levelEventsSubscribed = false;
    if (m_inputSubscribed && _gameplayInput)
        _gameplayInput->LaunchBall().Remove(Base::Action(this, &EntityBehaviourBatBallLaunch::OnInputLaunchBall));
    m_inputSubscribed = false;
    // The ball handlers were added together with the play flag, so the flag must stay set until
    // both they and the update handler are removed.
    if (m_playSubscribed && _ballsController) {
        _ballsController->EntitySpawned.Remove(EntityHandler(this, &EntityBehaviourBatBallLaunch::OnBallSpawned));
        _ballsController->EntityDestroyed.Remove(
            EntityDestroyedHandler(this, &EntityBehaviourBatBallLaunch::OnBallDestroyed));
    }
    m_playSubscribed = false;
    if (m_batControl)
        m_batControl->Activated.Remove(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatBallLaunch::OnBatsControllerActivated));
    m_batControl.reset();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
