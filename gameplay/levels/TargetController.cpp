/*
 * Owns the score target and the time target and passes services, the enabled switch and teardown
 * on to both. Each target checks the game mode in its own Init and either loads or disables
 * itself, so no mode is tested here.
 */
#include "gameplay/levels/TargetController.h"

namespace Vitrel::Gameplay {

TargetController::TargetController(IScoreController* scoreController, WorldProgressController* progressController,
                                   IScoresHolder* leaderboardsService)
    : m_scoreController(scoreController),
      m_progressController(progressController),
      m_leaderboardsService(leaderboardsService) {
    m_targetScore.Init(m_scoreController, m_progressController, m_leaderboardsService);
    m_targetTime.Init(m_progressController, m_leaderboardsService);
    SetEnabled(m_enabled);
}

void TargetController::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // The targets need the flag before Init, which disables a target whose flag is still false.
    m_targetScore.SetEnabled(enabled);
    m_targetTime.SetEnabled(enabled);
    if (!enabled) return;
    m_targetScore.Init(m_scoreController, m_progressController, m_leaderboardsService);
    m_targetTime.Init(m_progressController, m_leaderboardsService);
}

void TargetController::Destroy() {
    m_targetScore.Disable();
    m_targetTime.Disable();
}

}  // namespace Vitrel::Gameplay
