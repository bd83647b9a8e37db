#pragma once
// The bonus level's goal: every ball gone. Reached when a ball is destroyed
// and none is left on the field.
#include <memory>
#include <string_view>

#include "gameplay/levels/LevelEndCondition.h"

namespace Vitrel::Gameplay {

class BallsController;
class GameEntity;
class LevelGoalBonusData;

class LevelEndConditionBalls final : public LevelEndCondition {
public:
    LevelEndConditionBalls(const LevelGoalBonusData& data, BallsController* ballsController);
    ~LevelEndConditionBalls() override;

    // The balls on the field, out of three.
    float Progress() const override;
    std::string_view Name() const override { return "LevelEndConditionBalls"; }

protected:
    void StopWatching() override;

private:
    void OnBallDestroyed(const std::shared_ptr<GameEntity>& ball, bool isIngame);

    BallsController* _ballsController;
};

}  // namespace Vitrel::Gameplay
