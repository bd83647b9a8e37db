#pragma once
// A level's goals or its fails: the conditions made from the level's goal
// records, and one event when all of them (or, with
// NeedToCompleteAllConditions off, any one of them) have been reached. Each
// level has two, built by its level controller and destroyed with it.
#include <memory>
#include <vector>

#include "base/Event.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class BallsController;
class BricksController;
class IScoreController;
class LevelEndCondition;
class LevelGoalData;
class LivesController;
class PowerupsController;
class WorldProgressController;

class LevelEndController final {
public:
    LevelEndController(BricksController* bricks, BallsController* balls, IScoreController* score,
                       LivesController* lives, PowerupsController* powerups,
                       Mirel::Common::IUpdateProvider* updateProvider,
                       Gameplay::WorldProgressController* worldProgressController);
    ~LevelEndController();
    LevelEndController(const LevelEndController&) = delete;
    LevelEndController& operator=(const LevelEndController&) = delete;

    // Makes the condition for the record's kind and adds it. A null record or
    // a kind without a condition logs an error and adds nothing.
    void AddGoal(const std::shared_ptr<LevelGoalData>& goalData);
    // In the order added (a time-attack level's time goal comes first).
    const std::vector<std::shared_ptr<LevelEndCondition>>& GetConditions() const { return _conditions; }
    // The condition reached last; null while none is.
    LevelEndCondition* GetLastReached() const;
    // Raises GoalsReached now, whatever the conditions say.
    void AllGoalsReached();
    // The mean of the conditions' progress (0 without conditions).
    float Progress() const;
    // Destroys every condition (as a cleanup) and drops the GoalsReached
    // listeners.
    void Destroy();

    Base::Event<> GoalsReached;
    bool NeedToCompleteAllConditions = true;

private:
    void OnLevelGoalReached(LevelEndCondition* condition);

    BricksController* _bricksController;
    BallsController* _ballsController;
    IScoreController* _scoreController;
    LivesController* _livesController;
    PowerupsController* _powerupsController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Gameplay::WorldProgressController* _worldProgressController;
    std::vector<std::shared_ptr<LevelEndCondition>> _conditions;
    std::vector<LevelEndCondition*> _reachedConditions;
};

}  // namespace Vitrel::Gameplay
