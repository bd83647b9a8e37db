#pragma once
// Boss rush is played against the clock: each level is timed from its start
// to the killing blow (or its end), the times of won levels are recorded,
// and the result is their sum, lower being better. No points are scored.
#include <memory>

#include "gameplay/levels/PlayerStatistics.h"
#include "gameplay/levels/ScoreControllerFacade.h"

namespace Vitrel::Gameplay {

class BossRushScoreController final : public ScoreControllerFacade::IFinalScoreCounter,
                                      public ScoreControllerFacade::IScoreTimer {
public:
    BossRushScoreController(ScoringWorld& worldController, IAchievementsController& achievementsController);
    ~BossRushScoreController() override;

    void SetScoreController(IScoreController* scoreController) override { _scoreController = scoreController; }

    void Init() override {}
    // The recorded level times travel in the statistics, so a credit restart
    // keeps the run's total. Null keeps the current ones.
    void SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) override;
    std::shared_ptr<GameStatistics> GetGameStatistics() override { return _playerStatistics.Stats; }
    void FinishScoreCount() override {}
    // One line per timed level, under the level's title; reports the run to
    // the achievements on every call.
    ScoreControllerFacade::FinalBonuses CountEndgameBonuses() override;
    // The recorded times' sum, in milliseconds.
    int64_t CountBonusScores() override;
    // With the lost attempt's time, and without it once a credit is spent.
    int64_t GetFailStateScore() override;
    int64_t GetFailStateScoreReset() override { return CountBonusScores(); }

    // One player: the same stopwatches for every index.
    StatTimer& Timer(int playerIndex) override;
    void Destroy() override;

private:
    void OnLevelStarted(bool isRestart);
    void OnLevelObjectivePreDestroyed() { OnLevelEnded(); }
    void OnLevelEnded();
    void UnsubscribeLevel();
    float TotalSeconds() const;

    PlayerStatistics _playerStatistics;
    ScoringWorld& _worldController;
    IAchievementsController& _achievementsController;
    IScoreController* _scoreController = nullptr;
    float _lastLevelTime = 0.0f;
};

}  // namespace Vitrel::Gameplay
