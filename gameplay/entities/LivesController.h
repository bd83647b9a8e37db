#pragma once
// The world's reserve lives and the balls in play that count as lives, for
// all players together. It lives for the whole world; each level hands it
// that level's balls controller, whose spawns and losses move the counts.
#include "base/Event.h"

namespace Vitrel::Gameplay {

class BallsController;
class GameEntity;

class LivesController {
public:
    LivesController(int initialLivesAmount, int playersNumber);
    ~LivesController();
    LivesController(const LivesController&) = delete;
    LivesController& operator=(const LivesController&) = delete;

    // Listens to the level's balls. The previous level's controller is not
    // touched (it is gone by then); Destroy lets go of the current one, so
    // call it while that controller still lives.
    void InitBalls(BallsController* ballsController);

    void IncrementLivesByPowerup();
    void IncrementLivesByReturningBall();
    void ChangeCurrentLives(int count);
    void ChangeCurrentBalls(int count);
    // A level never starts with nothing to play: no reserve and no ball in
    // play gives one reserve life.
    void CheckLivesOnLevelStart();
    // True when r x reserve < players, r uniform in [0, 1]: the fewer lives
    // left, the likelier an extra-life power-up.
    bool ShouldAddExtraLife() const;
    void Destroy();

    int CurrentLivesAmount() const { return m_currentLivesAmount; }
    int BallsSendedAmount() const { return m_ballsSendedAmount; }
    int TotalLivesAmount() const { return m_currentLivesAmount + m_ballsSendedAmount; }

    Base::Event<> LivesPowerupPicked;
    // The new reserve.
    Base::Event<int> LivesChanged;
    // The new number of balls in play.
    Base::Event<int> BallsChanged;

private:
    void OnBallSpawned(const std::shared_ptr<GameEntity>& ball);
    void OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool isIngame);
    void Unsubscribe();

    int m_currentLivesAmount;
    int m_ballsSendedAmount = 0;
    int _playersNumber;
    BallsController* _ballsController = nullptr;
};

}  // namespace Vitrel::Gameplay
