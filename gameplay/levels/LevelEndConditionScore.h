#pragma once
// A score goal: reached by the first score report, of any player, that meets
// the amount.
#include <cstdint>
#include <string_view>

#include "gameplay/levels/LevelEndCondition.h"

namespace Vitrel::Gameplay {

class IScoreController;
class LevelGoalScoreData;

class LevelEndConditionScore final : public LevelEndCondition {
public:
    LevelEndConditionScore(const LevelGoalScoreData& data, IScoreController* scoreController);
    ~LevelEndConditionScore() override;

    // Player one's score out of the amount.
    float Progress() const override;
    std::string_view Name() const override { return "LevelEndConditionScore"; }

protected:
    void StopWatching() override;

private:
    void OnScoreChanged(int player, int64_t score);

    IScoreController* _scoreController;
    int32_t _amountOfScore;
    bool _watching = false;
};

}  // namespace Vitrel::Gameplay
