#pragma once
// The rival panel outside boss rush: the next leaderboard score above the
// player's, with a bar from the last rival passed to the next one. Passing
// a rival plays the switch clip; the next rival shows when it ends.
#include <cstdint>
#include <string>

#include "gameplay/levels/TargetEntry.h"
#include "ui/screens/hud/IHUDTargetUIHandler.h"

namespace Vitrel::Gameplay {
class IScoreController;
class TargetScore;
class WorldController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDTargetScoreUIHandler final : public IHUDTargetUIHandler {
public:
    HUDTargetScoreUIHandler(const Gameplay::WorldController* world, Gameplay::IScoreController* scoreController,
                            Gameplay::TargetScore* targetScore, HUDTargetPanel panel);

    // (current - previous) / (target - previous), clamped to 0..1; 0 when
    // there is nothing to measure.
    static float SetProgressFillAmount(int64_t current, int64_t target, int64_t previous);

    void OnActivateElement() override;
    void OnDeactivateElement() override;
    void OnTargetScoreReached() override;

    void FindNextTarget();
    void OnScoreChanged(int64_t score);
    void OnScoreViewTypeChanged();
    void ShowHide(bool show) { m_panel.ShowHide(show); }

    const Gameplay::TargetEntry& CurrentTarget() const { return m_currentTarget; }
    int64_t PreviousTargetScore() const { return m_previousTargetScore; }

private:
    bool GetTargetNameAndScore();
    bool Unavailable() const;
    int64_t ViewScore() const;
    void WriteRival();

    const Gameplay::WorldController* m_world;
    Gameplay::IScoreController* m_scoreController;
    Gameplay::TargetScore* m_targetScore;
    HUDTargetPanel m_panel;
    Gameplay::TargetEntry m_currentTarget{std::string(), -1};
    int64_t m_previousTargetScore = -1;
    int64_t m_currentScore = 0;
};

}  // namespace Vitrel::UI
