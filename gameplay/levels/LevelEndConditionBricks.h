#pragma once
// The classic level's goal: a number of level-objective bricks destroyed in
// play (a negative amount: every objective brick the level started with).
// Bricks cleared with the level and bricks that are not objectives do not
// count.
#include <memory>
#include <string_view>

#include "gameplay/levels/LevelEndCondition.h"

namespace Vitrel::Gameplay {

class BricksController;
class GameEntity;
class LevelGoalBricksData;

class LevelEndConditionBricks final : public LevelEndCondition {
public:
    LevelEndConditionBricks(const LevelGoalBricksData& data, BricksController* bricksController);
    ~LevelEndConditionBricks() override;

    // Destroyed objective bricks out of the target.
    float Progress() const override;
    std::string_view Name() const override { return "LevelEndConditionBricks"; }
    int BricksDestroyed() const { return _bricksDestroyed; }
    // The amount asked for, or the level's initial objective count when
    // that amount is negative (read when asked: the level sets it after the
    // goals are made).
    int Target() const;

protected:
    void StopWatching() override;

private:
    void OnBrickDestroyed(const std::shared_ptr<GameEntity>& brick, bool isIngame);

    BricksController* _bricksController;
    int _amountOfBricks;
    int _bricksAmountInitial = 0;  // kept from the controller when watching stops
    int _bricksDestroyed = 0;
};

}  // namespace Vitrel::Gameplay
