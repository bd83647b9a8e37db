#pragma once
// Brings balls into play from a player's bat. Whenever no ball is in play
// and it is this bat's turn, the bat pre-launches for three seconds
// (animation and warning sound) and then fires a ball along its facing
// direction, bent by a fifth of the bat's own motion; the player may fire at
// once with the launch command. After each launch the bat waits a short
// delay. A brick striking the bat cancels a pending launch and blocks
// launching for a second; pop-up screens, the shard storm, the tutorial and
// the boss's death pause it. Only one bat pre-launches at a time, and the
// level decides whose turn it is. Every routine runs on the level's update
// provider in game time, so slow motion stretches them.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/IRumbleController.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class BallsController;
class Bat;
class BatsController;
class EntitiesFactory;
class GameEntity;
class IScoreController;
class LevelController;
class LivesController;
class WorldProgressController;

namespace Behaviours {

class EntityBehaviourBatControl;

class EntityBehaviourBatBallLaunch final : public EntityBehaviour {
public:
    enum class CurrentLaunchState : int {
        // The three-second pre-launch is running.
        Prelaunching = 0,
        // A brick hit the bat less than a second ago.
        BrickImpacted = 1,
        // Ready.
        Idle = 2,
        // A ball was just launched.
        LaunchDelay = 3,
    };

    static constexpr float PrelaunchSeconds = 3.0f;
    static constexpr float BrickImpactSeconds = 1.0f;
    // The share of the bat's motion the launch takes on.
    static constexpr float BatMotionShare = 0.2f;

    EntityBehaviourBatBallLaunch(Gameplay::GameMode gameMode, std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                                 BallsController* ballsController, LevelController* levelController,
                                 Mirel::Common::IUpdateProvider* updateProvider, EntitiesFactory* entitiesFactory,
                                 float launchDelay, IScoreController* scoreController,
                                 WorldProgressController* worldProgressController, LivesController* livesController,
                                 BatsController* batsController, IRumbleController* rumbleController);

    // True stops and forbids the automatic launch (the shard storm holds it
    // for its duration).
    bool IsAutoLaunchPaused() const { return m_isAutoLaunchPaused; }
    void SetIsAutoLaunchPaused(bool value) { m_isAutoLaunchPaused = value; }
    CurrentLaunchState State() const { return _currentLaunchState; }
    // Live balls in play that are not the boss's bad balls.
    int SpawnedBalls() const { return _spawnedBalls; }

    // A brick or a bad ball hit the bat.
    void BatBrickImpacted();
    // Fires one ball from `bat` now unless the launch is refused (four balls,
    // no lives, the boss dying, a stunned bat): a refusal does nothing.
    void LaunchBall(Bat& bat);
    // Starts the pre-launch when no ball is in play and the bat is ready.
    void AutoLaunchBall();
    // Stops a running pre-launch (its animation and warning sound too).
    void InterruptBallLaunch();
    // The ball's velocity leaving `bat`: along the bat's facing direction at
    // the ball's own speed, bent by a fifth of the bat's current motion.
    static Engine::Vector3 GetLaunchedVelocity(const Bat& bat, float ballSpeed);

    void Destroy() override;

private:
    void OnLevelPreviewEnded();
    void OnBatsControllerActivated(bool isActivated);
    void OnLevelStarted();
    void OnLevelObjectivePreDestroyed();
    void OnLevelCompleted(bool won);
    void OnBallSpawned(const std::shared_ptr<GameEntity>& ball);
    void OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool isIngame);
    void OnPopupInGameScreenShowing();
    void OnPopupInGameScreenDismissed();
    void OnInputLaunchBall();
    void OnUpdate();
    void OnBrickImpactEnded();
    void OnThisDestroyed(EntityBehaviour* behaviour);
    void RemovePopupAndObjectiveHandlers();
    Base::Routine PrelaunchRoutine();
    Base::Routine LaunchDelayRoutine();
    Bat& bat() const;

    IGameplayInput* _gameplayInput;
    BallsController* _ballsController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    EntitiesFactory* _entitiesFactory;
    LevelController* _levelController;
    IScoreController* _scoreController;
    LivesController* _livesController;
    BatsController* _batsController;
    WorldProgressController* _worldProgressController;
    float _launchDelay = 1.0f;
    IRumbleController* _rumbleController;
    int _spawnedBalls = 0;
    bool m_isAutoLaunchPaused = false;
    CurrentLaunchState _currentLaunchState = CurrentLaunchState::Idle;
    Engine::Coroutine m_launchRoutine;
    Engine::Coroutine m_delayRoutine;
    Engine::Coroutine m_impactTimer;
    // The other player's launch, in two-bat levels; held weakly, as the two
    // behaviours see each other.
    std::weak_ptr<EntityBehaviourBatBallLaunch> _otherBatBallLaunch;
    bool m_bossIsDead = false;
    bool m_popupVisible = false;
    // Which subscriptions are live, so Destroy undoes exactly those.
    bool m_levelEventsSubscribed = false;
    bool m_playSubscribed = false;
    bool m_inputSubscribed = false;
    bool m_objectiveSubscribed = false;
    // The bat's control while this listens to its switching.
    std::shared_ptr<EntityBehaviourBatControl> m_batControl;
};

}  // namespace Behaviours
}  // namespace Vitrel::Gameplay
