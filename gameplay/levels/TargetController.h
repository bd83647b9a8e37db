#pragma once
// The world's leaderboard targets: the score to beat (every mode but boss
// rush) and the time still within reach (boss rush). Built by the world
// after its first level has started building; the HUD's target panels and
// the results screen read them. Destroy (the world's teardown) disables
// both, which cancels their loads.
#include <memory>

#include "gameplay/levels/TargetScore.h"
#include "gameplay/levels/TargetTime.h"
#include "shell/startup/IScoresHolder.h"

namespace Vitrel::Gameplay {

class IScoreController;
class WorldProgressController;

class TargetController {
public:
    // Both targets initialise, then once more through SetEnabled(true): the
    // second load cancels the first.
    TargetController(IScoreController* scoreController, WorldProgressController* progressController,
                     IScoresHolder* leaderboardsService);
    TargetController(const TargetController&) = delete;
    TargetController& operator=(const TargetController&) = delete;

    Gameplay::TargetScore& TargetScore() { return m_targetScore; }
    Gameplay::TargetTime& TargetTime() { return m_targetTime; }
    bool Enabled() const { return m_enabled; }

    // Disabling hides both; enabling initialises both again.
    void SetEnabled(bool enabled);
    void Destroy();

private:
    IScoreController* m_scoreController;
    WorldProgressController* m_progressController;
    IScoresHolder* m_leaderboardsService;
    Gameplay::TargetScore m_targetScore;
    Gameplay::TargetTime m_targetTime;
    bool m_enabled = true;
};

}  // namespace Vitrel::Gameplay
