#pragma once
// The running world as entity code sees it: which world data and level it
// plays, when a level has been built and when it starts, when the level's
// objective (the boss on boss levels) is about to die and when the level
// comes to an end. The world flow (game flow) derives from it and raises the
// events.
#include "base/Event.h"

namespace Vitrel::Gameplay {

class LevelController;
class WorldData;

class WorldProgressController {
public:
    virtual ~WorldProgressController() = default;
    // The world being played (its mode); null before one is chosen.
    virtual const WorldData* CurrentWorldData() const = 0;
    // The running level; null between levels.
    virtual Gameplay::LevelController* LevelController() const { return nullptr; }
    // Where play stands: the world's index in the world list (0 to 9) and
    // the running level's index in the world (0-based).
    virtual int WorldIndex() const { return 0; }
    virtual int LevelIndex() const { return 0; }

    // The level's objects have been built and it is being played.
    Base::Event<> LevelCreated;
    // The player starts the built level.
    Base::Event<> LevelStarted;
    // The first level-objective brick is about to be destroyed.
    Base::Event<> LevelObjectivePreDestroy;
    // The level is lost (no lives left).
    Base::Event<> LevelFailsReached;
    // The level's goals are met.
    Base::Event<> LevelGoalsReached;
    // The level is over, however it ended.
    Base::Event<> LevelEnded;
};

}  // namespace Vitrel::Gameplay
