/*
 * Tops up the bad balls by comparing the pit's state with the number of balls counted as alive.
 * Once the level starts, it subscribes to the pit's state changes and to the ball controller's
 * spawn and destroy events. State changes and in-game losses both lead to SpawnBall, which starts
 * a routine that adds one launch behaviour per missing ball. The count itself moves only in the
 * ball events, so the launches and the counter are linked through the controller and not directly.
 */
#include "gameplay/bosses/EntityBehaviourLaunchBadBallDelay.h"

#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourBadPitState.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/LevelController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
using SpawnedHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&)>;
using BallGoneHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&, bool)>;
using StateHandler = Base::Delegate<void(int)>;
}  // namespace

EntityBehaviourLaunchBadBallDelay::EntityBehaviourLaunchBadBallDelay(
    std::shared_ptr<GameEntity> gameEntity, Mirel::Common::IUpdateProvider* updateProvider,
    LevelController* levelController, BallsController* ballsController, BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, EntityBehaviourType launchBadBallBehaviourType)
    : EntityBehaviour(std::move(gameEntity)),
      _updateProvider(updateProvider),
      _levelController(levelController),
      _ballsController(ballsController),
      _bricksController(bricksController),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _launchBadBallBehaviourType(launchBadBallBehaviourType) {
    // The partners are looked up when the level starts and not here.
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourLaunchBadBallDelay::OnLevelStarted));
}

void EntityBehaviourLaunchBadBallDelay::OnLevelStarted() {
    // One start is enough: staying subscribed would add the pit and ball handlers again on a later
    // start.
    _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourLaunchBadBallDelay::OnLevelStarted));
    const std::shared_ptr<Brick> pit =
        _bricksController ? _bricksController->GetBrickOfType(BrickType::Node_BadBat_005) : nullptr;
    // Without the pit or its behaviour the state stays 0, so no launch is ever due, though balls
    // are still counted.
    if (!pit) {
        Bosses::LogCantFind("brickNodeBadBat005");
    } else if (auto state = Bosses::FindBehaviour<EntityBehaviourBadPitState>(
                   *pit, "brickNodeBadBat005 -> EntityBehaviourBadPitState")) {
        state->StateChanged.Add(StateHandler(this, &EntityBehaviourLaunchBadBallDelay::OnStateChanged));
        _badBatPitStateBehaviour = state;
    }
    if (_ballsController) {
        _ballsController->EntitySpawned.Add(SpawnedHandler(this, &EntityBehaviourLaunchBadBallDelay::OnBallSpawned));
        _ballsController->EntityDestroyed.Add(
            BallGoneHandler(this, &EntityBehaviourLaunchBadBallDelay::OnBallDestroyed));
        // Tells Destroy that both ball handlers were added; if the level never started there are
        // none to take off.
        m_listeningToBalls = true;
    }
}

void EntityBehaviourLaunchBadBallDelay::OnStateChanged(int state) {
    _currentPitState = state;
    SpawnBall();
}

void EntityBehaviourLaunchBadBallDelay::SpawnBall() {
    if (_badBallsSpawned >= _maxBadBallOnLevel || !_updateProvider) return;
    // Only one spawn routine runs at a time. The new count is worked out afresh, so it replaces
    // what the old routine still had to do.
    StopSpawning();
    // With state 3 and one ball counted, two launches are asked for, the first after 0.5 s and the
    // second after 1 s.
    m_spawn = _updateProvider->StartCoroutine(SpawnRoutine(_currentPitState - _badBallsSpawned));
}

Base::Routine EntityBehaviourLaunchBadBallDelay::SpawnRoutine(int count) {
    // A count of zero or less, as when the state drops below the number of balls out, launches
    // nothing.
    for (int i = 0; i < count; ++i) {
        co_yield Base::WaitForSeconds(_ballsSpawnDelay);
        if (_entityBehavioursFactory)
            _entityBehavioursFactory->AddBehaviour(GameEntityPtr(), _launchBadBallBehaviourType, {});
    }
    // A finished routine must not look like a running one to StopSpawning.
    m_spawn = {};
}

void EntityBehaviourLaunchBadBallDelay::OnBallSpawned(const std::shared_ptr<GameEntity>& ball) {
    auto* bad = dynamic_cast<BadBall*>(ball.get());
    // The controller reports every ball, the player's included; only bad balls count.
    if (!bad) return;
    ++_badBallsSpawned;
    // From state 3 up, a new bad ball has its pit hits removed as it appears. Balls already out
    // are not touched by the state change.
    if (_currentPitState > 2) bad->RemoveAllPitHits();
}

void EntityBehaviourLaunchBadBallDelay::OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool isIngame) {
    // Balls removed outside play are not replaced, so clearing the level does not set off new
    // launches. They are not subtracted from the count either.
    if (!isIngame || !dynamic_cast<BadBall*>(ball.get())) return;
    --_badBallsSpawned;
    SpawnBall();
}

void EntityBehaviourLaunchBadBallDelay::StopSpawning() {
    if (m_spawn && _updateProvider) _updateProvider->StopCoroutineObj(m_spawn);
    m_spawn = {};
}

void EntityBehaviourLaunchBadBallDelay::Destroy() {
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourLaunchBadBallDelay::OnLevelStarted));
    // The pit's behaviour is held weakly and may have gone first, in which case there is nothing
    // to unsubscribe from.
    if (const std::shared_ptr<EntityBehaviourBadPitState> state = _badBatPitStateBehaviour.lock())
        state->StateChanged.Remove(StateHandler(this, &EntityBehaviourLaunchBadBallDelay::OnStateChanged));
    if (m_listeningToBalls) {
        _ballsController->EntitySpawned.Remove(
            SpawnedHandler(this, &EntityBehaviourLaunchBadBallDelay::OnBallSpawned));
        _ballsController->EntityDestroyed.Remove(
            BallGoneHandler(this, &EntityBehaviourLaunchBadBallDelay::OnBallDestroyed));
        m_listeningToBalls = false;
    }
    StopSpawning();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
