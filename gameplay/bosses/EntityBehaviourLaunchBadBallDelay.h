#pragma once
// Keeps as many bad balls on the field as the first bad bat's pit state
// (at most 3): on every state change, and whenever a bad ball is lost in
// game, the missing ones are launched from the enemy bat 0.5 s apart. A
// launch counts once its ball exists.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehaviourType.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BallsController;
class BricksController;
class EntityBehavioursFactory;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadPitState;

class EntityBehaviourLaunchBadBallDelay final : public EntityBehaviour {
public:
    static constexpr int _maxBadBallOnLevel = 3;
    static constexpr float _ballsSpawnDelay = 0.5f;

    EntityBehaviourLaunchBadBallDelay(std::shared_ptr<GameEntity> gameEntity,
                                      Mirel::Common::IUpdateProvider* updateProvider, LevelController* levelController,
                                      BallsController* ballsController, BricksController* bricksController,
                                      std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                      EntityBehaviourType launchBadBallBehaviourType);

    int BadBallsSpawned() const { return _badBallsSpawned; }
    void Destroy() override;

private:
    void OnLevelStarted();
    void OnStateChanged(int state);
    void OnBallSpawned(const std::shared_ptr<GameEntity>& ball);
    void OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool isIngame);
    void SpawnBall();
    Base::Routine SpawnRoutine(int count);
    void StopSpawning();

    int _currentPitState = 0;
    int _badBallsSpawned = 0;
    Engine::Coroutine m_spawn;
    std::weak_ptr<EntityBehaviourBadPitState> _badBatPitStateBehaviour;
    Mirel::Common::IUpdateProvider* _updateProvider;
    LevelController* _levelController;
    BallsController* _ballsController;
    BricksController* _bricksController;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    EntityBehaviourType _launchBadBallBehaviourType;
    bool m_listeningToBalls = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
