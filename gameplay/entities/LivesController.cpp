/*
 * Keeps two counts, lives in reserve and balls in play, and announces each change through an
 * event. Once InitBalls has hooked it to a level's balls controller, spawns move a life from
 * reserve to play and losses take it out of play. Destroy must run while that controller still
 * exists, because unhooking calls into it.
 */
#include "gameplay/entities/LivesController.h"

#include <memory>

#include "base/Random.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/BallBonus.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace Vitrel::Gameplay {
namespace {

using Tutorial::VitrelTutorialSwitches;
using SpawnedHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&)>;
using DestroyedHandler = Base::Delegate<void(const std::shared_ptr<GameEntity>&, bool)>;

}  // namespace

LivesController::LivesController(int initialLivesAmount, int playersNumber)
    : m_currentLivesAmount(initialLivesAmount), _playersNumber(playersNumber) {}

LivesController::~LivesController() { Unsubscribe(); }

void LivesController::InitBalls(BallsController* ballsController) {
    _ballsController = ballsController;
    // Null leaves nothing to listen to, and Unsubscribe then has nothing to undo.
    if (!_ballsController) return;
    _ballsController->EntitySpawned.Add(SpawnedHandler(this, &LivesController::OnBallSpawned));
    _ballsController->EntityDestroyed.Add(DestroyedHandler(this, &LivesController::OnBallDestroyed));
}

void LivesController::IncrementLivesByPowerup() {
    ChangeCurrentLives(1);
    // Raised after the count has moved, so a listener already reads the new reserve.
    LivesPowerupPicked.Invoke();
}

void LivesController::IncrementLivesByReturningBall() { ChangeCurrentLives(1); }

// There is no floor here: a caller passing a negative count checks the reserve first, as
// OnBallSpawned does.
void LivesController::ChangeCurrentLives(int count) {
    m_currentLivesAmount += count;
    LivesChanged.Invoke(m_currentLivesAmount);
}

void LivesController::ChangeCurrentBalls(int count) {
    m_ballsSendedAmount += count;
    BallsChanged.Invoke(m_ballsSendedAmount);
}

void LivesController::CheckLivesOnLevelStart() {
    if (m_currentLivesAmount != 0 || m_ballsSendedAmount != 0) return;
    m_currentLivesAmount = 1;
    LivesChanged.Invoke(m_currentLivesAmount);
}

bool LivesController::ShouldAddExtraLife() const {
    // With 2 players and 5 in reserve the draw must be below 0.4. With an empty reserve the left
    // side is 0, so one player or more is enough for true.
    return Base::Random::Value() * static_cast<float>(m_currentLivesAmount) < static_cast<float>(_playersNumber);
}

void LivesController::Destroy() { Unsubscribe(); }

void LivesController::Unsubscribe() {
    if (!_ballsController) return;
    _ballsController->EntitySpawned.Remove(SpawnedHandler(this, &LivesController::OnBallSpawned));
    _ballsController->EntityDestroyed.Remove(DestroyedHandler(this, &LivesController::OnBallDestroyed));
    // Clearing the pointer lets the destructor follow Destroy without touching a balls controller
    // that is gone.
    _ballsController = nullptr;
}

void LivesController::OnBallSpawned(const std::shared_ptr<GameEntity>& ball) {
    // Bad balls belong to the level, bonus balls are a gift: neither costs a life.
    if (dynamic_cast<BadBall*>(ball.get()) || dynamic_cast<BallBonus*>(ball.get())) return;
    // Reserve 3 and none in play become 2 and 1, total still 3. With an empty reserve the ball is
    // counted all the same, so the total grows by one.
    ChangeCurrentBalls(1);
    if (m_currentLivesAmount > 0) ChangeCurrentLives(-1);
}

void LivesController::OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool) {
    // Bonus balls are skipped on spawn only: losing one still counts down the
    // balls in play.
    if (dynamic_cast<BadBall*>(ball.get())) return;
    // Bonus balls were not counted on spawn, so losses can outnumber counted balls; this stops the
    // count at zero.
    if (m_ballsSendedAmount <= 0) return;
    // The refund comes before the ball is taken off: reserve 2 with 1 in play goes to 3 and 1,
    // then 3 and 0.
    if (VitrelTutorialSwitches::HasGamePlayIntervention(VitrelTutorialSwitches::GamePlayInterventionFlags::InfiniteBalls))
        ChangeCurrentLives(1);
    ChangeCurrentBalls(-1);
}

}  // namespace Vitrel::Gameplay
