#pragma once
// The rival panel in boss rush: the next leaderboard time above the run's
// running total, with a bar that drains from the last rival's time to the
// next one's.
#include <cstdint>
#include <string>

#include "gameplay/levels/TargetEntry.h"
#include "ui/screens/hud/IHUDTargetUIHandler.h"

namespace Vitrel::Gameplay {
class TargetTime;
}

namespace Vitrel::UI {

class HUDTimerUI;

class HUDTargetTimeUIHandler final : public IHUDTargetUIHandler {
public:
    static constexpr int kSpacing = 25;

    HUDTargetTimeUIHandler(Gameplay::TargetTime* targetTime, const HUDTimerUI* timer, HUDTargetPanel panel);

    // The drained share: 1 at the previous rival's time, 0 at the next's.
    static float FillAmount(int64_t current, int64_t target, int64_t previous);

    void OnActivateElement() override;
    void OnDeactivateElement() override;
    void OnTargetScoreReached() override { SetValueAndName(); }
    void OnUpdate() override;

    void OnScoresLoaded();
    void ShowHide(bool show) { m_panel.ShowHide(show); }
    const Gameplay::TargetEntry& CurrentTarget() const { return m_currentTarget; }

private:
    bool GetTargetNameAndTime(int64_t userTime);
    void SetValueAndName();
    bool Unavailable() const;
    int64_t TimerTime() const;

    Gameplay::TargetTime* m_targetTime;
    const HUDTimerUI* m_timer;
    HUDTargetPanel m_panel;
    Gameplay::TargetEntry m_currentTarget{std::string(), -1};
    int64_t m_previousTargetTime = -1;
    int64_t m_currentTime = 0;
    bool m_targetFound = false;
};

}  // namespace Vitrel::UI
