#pragma once
// The authored settings of an achievement's conditions: one data kind per
// condition kind, each holding the thresholds its condition reads. The
// achievements controller turns each into its live condition.
#include <cstdint>

#include "engine/content/Asset.h"
#include "gameplay/data/GameMode.h"

namespace Vitrel::Gameplay {

void RegisterAchievementsContentTypes();

class AchievementConditionData : public Engine::ContentObject {
protected:
    AchievementConditionData() = default;
};

// The world of this number (index + 1) has been cleared.
class AchievementConditionDataWorldClear final : public AchievementConditionData {
public:
    AchievementConditionDataWorldClear() = default;
    explicit AchievementConditionDataWorldClear(int worldRequired) : _worldRequired(worldRequired) {}
    int WorldRequired() const { return _worldRequired; }

private:
    friend void RegisterAchievementsContentTypes();
    int _worldRequired = 0;
};

// At least this many of the player's balls are on the field at once.
class AchievementConditionDataBallsOnField final : public AchievementConditionData {
public:
    AchievementConditionDataBallsOnField() = default;
    explicit AchievementConditionDataBallsOnField(int ballsOnField) : _ballsOnField(ballsOnField) {}
    int BallsOnField() const { return _ballsOnField; }

private:
    friend void RegisterAchievementsContentTypes();
    int _ballsOnField = 0;
};

class AchievementConditionDataOverkill final : public AchievementConditionData {};

// A world's score of at least ScoreAmount in the given mode.
class AchievementConditionDataReachScore final : public AchievementConditionData {
public:
    AchievementConditionDataReachScore() = default;
    AchievementConditionDataReachScore(Gameplay::GameMode gameMode, int64_t scoreAmount)
        : _gameMode(gameMode), _scoreAmount(scoreAmount) {}
    Gameplay::GameMode GameMode() const { return _gameMode; }
    int64_t ScoreAmount() const { return _scoreAmount; }

private:
    friend void RegisterAchievementsContentTypes();
    Gameplay::GameMode _gameMode = Gameplay::GameMode::Classic;
    int64_t _scoreAmount = 0;
};

// At a level's completion, at least this percentage of the fragments spawned
// in it were collected.
class AchievementConditionDataFragmentsCollectedOnLevelEnd final : public AchievementConditionData {
public:
    AchievementConditionDataFragmentsCollectedOnLevelEnd() = default;
    explicit AchievementConditionDataFragmentsCollectedOnLevelEnd(float percent) : _fragmentCollectedPercent(percent) {}
    float FragmentsCollectedPercent() const { return _fragmentCollectedPercent; }

private:
    friend void RegisterAchievementsContentTypes();
    float _fragmentCollectedPercent = 0.0f;
};

class AchievementConditionDataShardStormTriggered final : public AchievementConditionData {};
class AchievementConditionDataUntouchaball final : public AchievementConditionData {};
class AchievementConditionDataOldSchool final : public AchievementConditionData {};

// A boss-rush world counted within this many seconds in total.
class AchievementConditionDataTheBoss final : public AchievementConditionData {
public:
    AchievementConditionDataTheBoss() = default;
    explicit AchievementConditionDataTheBoss(float seconds) : m_bossRushCompleteTime(seconds) {}
    float BossRushCompleteTime() const { return m_bossRushCompleteTime; }
    void SetBossRushCompleteTime(float seconds) { m_bossRushCompleteTime = seconds; }

private:
    float m_bossRushCompleteTime = 0.0f;
};

}  // namespace Vitrel::Gameplay
