#pragma once
// The kinds of event play reports to the achievements, each with what the
// conditions read of it. The names keep their established spellings
// ("Achievment...", "EvenArgs"): content and callers use them.
#include <cstdint>

#include "gameplay/data/GameMode.h"
#include "shell/startup/IAchievementsController.h"

namespace Vitrel::Gameplay {

using Vitrel::AchievementEventArgs;

// A world build starts; CreditUsed when fewer than three credits are left.
class AchievementEventArgsWorldStarted final : public AchievementEventArgs {
public:
    AchievementEventArgsWorldStarted(int worldIndex, bool creditUsed) : WorldIndex(worldIndex), CreditUsed(creditUsed) {}
    int WorldIndex;
    bool CreditUsed;
};

// A classic world counts as completed for progression.
class AchievementEventArgsWorldCleared final : public AchievementEventArgs {
public:
    explicit AchievementEventArgsWorldCleared(int worldIndex) : WorldIndex(worldIndex) {}
    int WorldIndex;
};

class AchievmentEventArgsLevelStarted final : public AchievementEventArgs {};

class AchievmentEventArgsLevelComplete final : public AchievementEventArgs {
public:
    AchievmentEventArgsLevelComplete(int levelIndex, int worldIndex, Gameplay::GameMode gameMode)
        : LevelIndex(levelIndex), WorldIndex(worldIndex), GameMode(gameMode) {}
    int LevelIndex;
    int WorldIndex;
    Gameplay::GameMode GameMode;
};

class AchievementEventArgsLevelFailed final : public AchievementEventArgs {};

// The world's summed score after a score addition.
class AchievementEventArgsReachedScore final : public AchievementEventArgs {
public:
    AchievementEventArgsReachedScore(Gameplay::GameMode gameMode, int64_t reachedScore)
        : GameMode(gameMode), ReachedScore(reachedScore) {}
    Gameplay::GameMode GameMode;
    int64_t ReachedScore;
};

// A boss-rush world is counted; the time is the total of its level times in
// seconds, whatever the name says.
class AchievementEventArgsBossRushCompleted final : public AchievementEventArgs {
public:
    explicit AchievementEventArgsBossRushCompleted(float averageTime) : m_averageTime(averageTime) {}
    float AverageTime() const { return m_averageTime; }

private:
    float m_averageTime;
};

// The number of the player's balls on the field changed.
class AchievementEventArgsBallsOnFieldChanged final : public AchievementEventArgs {
public:
    explicit AchievementEventArgsBallsOnFieldChanged(int ballsOnField) : BallsOnField(ballsOnField) {}
    int BallsOnField;
};

// A brick broke into this many fragments.
class AchievmentEventArgsFragmentsSpawned final : public AchievementEventArgs {
public:
    explicit AchievmentEventArgsFragmentsSpawned(int spawned) : Spawned(spawned) {}
    int Spawned;
};

// Fragments reached a bat that is not shielded.
class AchievmentEventArgsFragmentsCollected final : public AchievementEventArgs {
public:
    explicit AchievmentEventArgsFragmentsCollected(int collected) : Collected(collected) {}
    int Collected;
};

class AchievementEventArgsGustUsed final : public AchievementEventArgs {};
class AchievementEvenArgsVortexUsed final : public AchievementEventArgs {};
// A shard-storm part was spawned.
class AchievementEventArgsShardStormTriggered final : public AchievementEventArgs {};
// A storm part's first kill left at most one brick.
class AchievementEventArgsOverkill final : public AchievementEventArgs {};
// Not reported by any part of play.
class AchievementEventArgsGameSessionStarted final : public AchievementEventArgs {};

}  // namespace Vitrel::Gameplay
