#pragma once
// The running world as scoring sees it: its mode, data and credits, the
// running level, and the level and world lifecycle events scoring counts
// on. The world flow provides it and raises the events.
#include "base/Event.h"
#include "gameplay/data/GameMode.h"
#include "shell/startup/IScoresHolder.h"

namespace Vitrel::Gameplay {

class LevelController;
class WorldData;
using Vitrel::IScoresHolder;

class ScoringWorld {
public:
    virtual ~ScoringWorld() = default;

    virtual Gameplay::GameMode GameMode() const = 0;
    virtual const Gameplay::WorldData& WorldData() const = 0;
    // Credits left; 3 until one is spent in this run.
    virtual int Credits() const = 0;
    // The running level; null between levels.
    virtual Gameplay::LevelController* CurrentLevelController() const = 0;
    // The running level has met its fail conditions.
    virtual bool IsLevelFailed() const = 0;
    // The running level is the world's bonus level.
    virtual bool CurrentIsBonusLevel() const = 0;
    // The running level's goals-reached event; null when there is no level.
    virtual Base::Event<>* LevelGoalsReached() = 0;

    Base::Event<> LevelCreated;
    // The flag is true when a level is played again after a lost attempt.
    Base::Event<bool> LevelStarted;
    // The level's objective (the boss) is about to be destroyed.
    Base::Event<> LevelObjectivePreDestroyed;
    Base::Event<> LevelEnded;
    // Raised by the world's progress: its last level is done.
    Base::Event<> WorldCompleted;
};

}  // namespace Vitrel::Gameplay
