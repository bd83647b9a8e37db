#pragma once
// The fail condition of classic levels and the end of an endless run:
// reached when the reserve lives, the balls in play and the extra-life
// power-ups on the field are all gone at once.
#include <string_view>

#include "gameplay/levels/LevelEndCondition.h"

namespace Vitrel::Gameplay {

class LevelGoalLivesData;
class LivesController;
class PowerupsController;

class LevelEndConditionLives final : public LevelEndCondition {
public:
    LevelEndConditionLives(const LevelGoalLivesData& data, LivesController* livesController,
                           PowerupsController* powerupsController);
    ~LevelEndConditionLives() override;

    // 1 when nothing is left, else 0.
    float Progress() const override;
    std::string_view Name() const override { return "LevelEndConditionLives"; }

protected:
    void StopWatching() override;

private:
    bool NothingLeft() const { return _livesCount <= 0 && _ballsCount <= 0 && _extralivesCount <= 0; }
    void OnLivesChanged(int lives);
    void OnBallsChanged(int balls);
    void OnExtraLivesChanged(int extraLives);
    void Check();

    LivesController* _livesController;
    PowerupsController* _powerupsController;
    int _livesCount = 0;
    int _ballsCount = 0;
    int _extralivesCount = 0;
};

}  // namespace Vitrel::Gameplay
