/*
 * Times a boss rush level by level and turns the times into scores and final lines. LevelStarted
 * hooks up the two events that can stop the clock and starts the timers; whichever stops them
 * unhooks both. The level times kept in the statistics then give the total, the score and the line
 * for each level.
 */
#include "gameplay/levels/BossRushScoreController.h"

#include <algorithm>

#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/levels/FinalBonus.h"

namespace Vitrel::Gameplay {

BossRushScoreController::BossRushScoreController(ScoringWorld& worldController,
                                                 IAchievementsController& achievementsController)
    : _worldController(worldController), _achievementsController(achievementsController) {
    _worldController.LevelStarted.Add(Base::Delegate<void(bool)>(this, &BossRushScoreController::OnLevelStarted));
}

BossRushScoreController::~BossRushScoreController() { Destroy(); }

// The destructor calls this too, so it can run twice, and also between levels when the level
// handlers are already off. The handlers point at this object and must not outlive it.
void BossRushScoreController::Destroy() {
    _worldController.LevelStarted.Remove(Base::Delegate<void(bool)>(this, &BossRushScoreController::OnLevelStarted));
    UnsubscribeLevel();
}

// Both go together, so the later of the two events cannot stop the clock a second time.
void BossRushScoreController::UnsubscribeLevel() {
    _worldController.LevelEnded.Remove(Base::Action(this, &BossRushScoreController::OnLevelEnded));
    _worldController.LevelObjectivePreDestroyed.Remove(
        Base::Action(this, &BossRushScoreController::OnLevelObjectivePreDestroyed));
}

void BossRushScoreController::OnLevelStarted(bool) {
    _worldController.LevelEnded.Add(Base::Action(this, &BossRushScoreController::OnLevelEnded));
    _worldController.LevelObjectivePreDestroyed.Add(
        Base::Action(this, &BossRushScoreController::OnLevelObjectivePreDestroyed));
    _playerStatistics.StartGameplayTimers(true);
}

// Whichever of the boss's pre-destruction and the level's end comes first
// stops the clock: on a boss level that is the killing blow.
void BossRushScoreController::OnLevelEnded() {
    UnsubscribeLevel();
    // Kept for GetFailStateScore, which adds this time to the recorded ones.
    _lastLevelTime = _playerStatistics.Stats->statTimer.GetTime(StatTimer::Type::LEVEL_PLAYED);
    _playerStatistics.StopGameplayTimers(!_worldController.IsLevelFailed());
}

void BossRushScoreController::SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) {
    // A null is ignored and the current statistics stay, because the other methods use Stats
    // unchecked.
    if (gameStatistics) _playerStatistics.Stats = std::move(gameStatistics);
}

float BossRushScoreController::TotalSeconds() const {
    float total = 0.0f;
    for (float time : _playerStatistics.Stats->GetLevelsTimes()) total += time;
    return total;
}

int64_t BossRushScoreController::CountBonusScores() { return TimeScoreData(TotalSeconds()).LongValue(); }

// Converts the recorded total and the last level's time separately, then adds the two scores.
int64_t BossRushScoreController::GetFailStateScore() {
    return CountBonusScores() + TimeScoreData(_lastLevelTime).LongValue();
}

ScoreControllerFacade::FinalBonuses BossRushScoreController::CountEndgameBonuses() {
    // Reports the completed run on each call, before the lines are built.
    _achievementsController.RegisterEvent(AchievementEventArgsBossRushCompleted(TotalSeconds()));
    ScoreControllerFacade::FinalBonuses lines;
    const auto& levels = _worldController.WorldData().Levels();
    const auto& times = _playerStatistics.Stats->GetLevelsTimes();
    // Levels and times are paired by index and the shorter list decides: 5 levels with 3 times
    // give 3 lines.
    const size_t count = std::min(levels.size(), times.size());
    for (size_t i = 0; i < count; ++i) {
        lines.push(std::make_shared<LevelTime>(levels[i] ? levels[i]->Title() : std::string(), times[i]));
    }
    return lines;
}

// The index is ignored: there is one set of statistics, so each index gets the same timer.
StatTimer& BossRushScoreController::Timer(int) { return _playerStatistics.Stats->statTimer; }

}  // namespace Vitrel::Gameplay
