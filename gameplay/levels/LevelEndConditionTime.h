#pragma once
// A countdown goal (time attack): it starts when the player starts the level,
// not while the level is shown and titled, runs in scaled game time and is
// reached when it gets to 0.
#include <string_view>

#include "gameplay/levels/LevelEndCondition.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class LevelGoalTimeData;
class WorldProgressController;

class LevelEndConditionTime final : public LevelEndCondition {
public:
    LevelEndConditionTime(const LevelGoalTimeData& data, Mirel::Common::IUpdateProvider* updateProvider,
                          Gameplay::WorldProgressController* worldProgressController);
    ~LevelEndConditionTime() override;

    // The HUD's timers show CurrentTimer; the condition reports no progress.
    float Progress() const override { return 0.0f; }
    std::string_view Name() const override { return "LevelEndConditionTime"; }

    float TimerFull = 0.0f;
    float CurrentTimer = 0.0f;

protected:
    void StopWatching() override;

private:
    void OnLevelStarted();
    void Tick();

    Mirel::Common::IUpdateProvider* _updateProvider;
    Gameplay::WorldProgressController* _worldProgressController;
    bool _counting = false;
};

}  // namespace Vitrel::Gameplay
