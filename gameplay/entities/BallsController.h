#pragma once
// Spawns balls by type, counts the player's balls on the field (starting the
// ball-count stopwatches and reporting the count to achievements), and turns
// every live ball into another type at once for power-ups.
#include <memory>
#include <optional>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/IAchievementsController.h"

namespace Vitrel::Gameplay {

class BatsController;
class LevelController;
class LevelPhysicsController;
class StatTimer;

class BallsController final : public GameEntityController {
public:
    static constexpr int MaxBallsOnField = 4;

    BallsController(LevelPhysicsController* levelPhysicsController, LevelController* levelController,
                    std::shared_ptr<GameEntitiesResources> resources, Engine::Transform* ballRetrievalPoint,
                    StatTimer* statTimer, IAchievementsController* achievementsController,
                    BatsController* batsController, Gameplay::GameMode gameMode,
                    Mirel::Common::IUpdateProvider* updateProvider, Engine::Transform* gameEntitiesObject);

    // Throws Base::ArgumentException for a type outside the ball kinds and
    // for a bonus or bad ball without a rotation.
    std::shared_ptr<Ball> SpawnBall(BallType type, PitType pitType, int playerIndex, Engine::Vector3 position,
                                    std::optional<Engine::Vector3> rotation = std::nullopt);
    void MakeDefaults() { MakeAll(BallType::Node_Ball_001); }
    void MakeBonusBalls() { MakeAll(BallType::Node_BonusBall_001); }
    void MakeManeuveraballs() { MakeAll(BallType::Node_LightBall_001); }
    void MakeUnstoppaballs() { MakeAll(BallType::Node_HeavyBall_001); }

    int PlayerBallsCount() const { return m_playerBallsCount; }
    void SetPlayerBallsCount(int value) { m_playerBallsCount = value; }

    void OnEntityDestroyed(IDestroyable* entity, bool isIngame) override;
    void Destroy() override;

private:
    void MakeAll(BallType type);
    void ReportBallsOnField(int count);

    int m_playerBallsCount = 0;
    std::shared_ptr<GameEntitiesResources> m_resources;
    LevelPhysicsController* m_levelPhysicsController;
    Engine::Ref<Engine::Transform> m_ballRetrievalPoint;
    LevelController* m_levelController;
    StatTimer* m_statTimer;
    IAchievementsController* m_achievementsController;
    BatsController* m_batsController;
    Gameplay::GameMode m_gameMode;
};

}  // namespace Vitrel::Gameplay
