/*
 * Creates each ball as the class its type calls for, gives it a speed and keeps the number of
 * player balls in step with spawns and destructions. SpawnBall first settles the type, then either
 * builds an aimed ball that is not counted or a BallDefault that is, and both paths end in
 * SpawnFinish. OnEntityDestroyed lowers the count by the type the ball has at that moment, which
 * may differ from the one it was spawned with. The achievements controller is optional and gets
 * the count after each change.
 */
#include "gameplay/entities/BallsController.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallBonus.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/StatTimer.h"

namespace Vitrel::Gameplay {

BallsController::BallsController(LevelPhysicsController* levelPhysicsController, LevelController* levelController,
                                 std::shared_ptr<GameEntitiesResources> resources,
                                 Engine::Transform* ballRetrievalPoint, StatTimer* statTimer,
                                 IAchievementsController* achievementsController, BatsController* batsController,
                                 Gameplay::GameMode gameMode, Mirel::Common::IUpdateProvider* updateProvider,
                                 Engine::Transform* gameEntitiesObject)
    : GameEntityController(updateProvider, gameEntitiesObject),
      m_resources(std::move(resources)),
      m_levelPhysicsController(levelPhysicsController),
      m_ballRetrievalPoint(ballRetrievalPoint),
      m_levelController(levelController),
      m_statTimer(statTimer),
      m_achievementsController(achievementsController),
      m_batsController(batsController),
      m_gameMode(gameMode) {}

std::shared_ptr<Ball> BallsController::SpawnBall(BallType type, PitType pitType, int playerIndex,
                                                 Engine::Vector3 position, std::optional<Engine::Vector3> rotation) {
    bool forcedDefault = false;
    // In an endless level the running power-up overrides the requested type, even a bonus or bad
    // ball, so a ball spawned while it lasts matches those already in play.
    if (const auto* endless = dynamic_cast<const EndlessLevelController*>(m_levelController)) {
        if (const auto modifier = endless->CurrentPowerupType()) {
            if (*modifier == PowerupType::Node_PUUltimate_001) {
                type = BallType::Node_HeavyBall_001;
                forcedDefault = true;
            } else if (*modifier == PowerupType::Node_PUSharded_001) {
                type = BallType::Node_LightBall_001;
                forcedDefault = true;
            }
        }
    }
    // Checked after the override, so only the type that will really be spawned has to be in range.
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > 5)
        throw Base::ArgumentException(Base::Format("Unknown ball type {0}", static_cast<int>(type)));
    const auto& balls = m_resources->BallsResources;

    if (!forcedDefault && (type == BallType::Node_BonusBall_001 || type == BallType::Node_BadBat_004)) {
        // The caller aims these balls; spawning one unaimed is its error.
        if (!rotation)
            throw Base::ArgumentException(
                Base::Format("A {0} ball needs a rotation to be spawned", ToString(type)));
        std::shared_ptr<Ball> ball;
        if (type == BallType::Node_BonusBall_001) {
            ball = GameEntity::Create<BallBonus>(m_levelPhysicsController, m_levelController, balls, type, position,
                                                 *rotation, GameEntitiesObject(), m_gameMode);
            ball->Speed = 60.0f;
        } else {
            // The 1 is the ball's PitHits: it survives one pit contact and goes on the second.
            ball = GameEntity::Create<BadBall>(balls, type, position, GameEntitiesObject(), *rotation, 1, m_gameMode);
            ball->Speed = 70.0f;
        }
        // Leaves before the counting below, so bonus and bad balls start no stopwatch and do not
        // add to the player's count.
        return SpawnFinish(std::move(ball));
    }

    auto ball = GameEntity::Create<BallDefault>(balls, type, position, GameEntitiesObject(), UpdateProvider(),
                                                m_ballRetrievalPoint.get(), m_batsController, playerIndex, m_gameMode,
                                                m_resources->PredictionDot);
    // The pit sets the pace of a player's ball; without wall and pit resources the speed is zero
    // and the ball stands still.
    ball->Speed = m_resources->WallsPitsResources ? m_resources->WallsPitsResources->GetPit(pitType).BallSpeed() : 0.0f;
    if (type != BallType::Node_Node_BallRetrieval_001) {
        if (m_statTimer) {
            // Tested before the count goes up. With a maximum of 4, a count of 1 means the second
            // ball is being spawned, and a count of 3 means the fourth; the third starts no
            // stopwatch.
            if (m_playerBallsCount == 1)
                m_statTimer->Start(StatTimer::Type::BALLS_2_PLUS);
            else if (m_playerBallsCount + 1 == MaxBallsOnField)
                m_statTimer->Start(StatTimer::Type::BALLS_MAX);
        }
        ++m_playerBallsCount;
        ReportBallsOnField(m_playerBallsCount);
    }
    return SpawnFinish(std::static_pointer_cast<Ball>(ball));
}

// Each spawned ball is asked, but ReplaceBall ignores those already of this type as well as
// retrieval and bad balls.
void BallsController::MakeAll(BallType type) {
    for (const auto& entity : SpawnedReadonly())
        if (auto* ball = dynamic_cast<Ball*>(entity.get())) ball->ReplaceBall(type, true);
}

void BallsController::ReportBallsOnField(int count) {
    if (m_achievementsController) m_achievementsController->RegisterEvent(AchievementEventArgsBallsOnFieldChanged(count));
}

void BallsController::OnEntityDestroyed(IDestroyable* entity, bool isIngame) {
    if (const auto* ball = dynamic_cast<const Ball*>(entity)) {
        const BallType type = ball->CurrentType();
        // A ball that has become bonus or retrieval is no longer counted.
        if (type == BallType::Node_Ball_001 || type == BallType::Node_LightBall_001 ||
            type == BallType::Node_HeavyBall_001)
            --m_playerBallsCount;
    }
    // Sent for each destroyed entity, even when the count has not changed.
    ReportBallsOnField(m_playerBallsCount);
    GameEntityController::OnEntityDestroyed(entity, isIngame);
}

void BallsController::Destroy() {
    // Reports zero directly, whatever the counter holds, before the base class clears up.
    ReportBallsOnField(0);
    GameEntityController::Destroy();
}

}  // namespace Vitrel::Gameplay
