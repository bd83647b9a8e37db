/*
 * Keeps the lives counter and its warning animation in step with the world. Lives events last from
 * Init to Unbind, while the ball events belong to one level. To follow levels, the panel listens
 * for either LevelCreated or LevelEnded and swaps one for the other in each handler, picking up or
 * dropping the balls controller as it goes. Changes of lives and lost balls all meet in SetValue.
 */
#include "ui/screens/hud/HUDLives.h"

#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDLives::Init(Gameplay::LivesController* livesController, Gameplay::WorldProgressController* progressController,
                    Gameplay::GameMode gameMode) {
    // Bonus worlds hide the panel and return before subscribing. m_inited is not set, so Unbind
    // has nothing to undo.
    if (gameMode == Gameplay::GameMode::Bonus) {
        HUDPanel::SetContentShown(*this, false);
        return;
    }
    m_livesController = livesController;
    m_progressController = progressController;
    if (m_livesController) {
        m_livesController->LivesChanged.Add({this, &HUDLives::OnLivesChanged});
        m_livesController->LivesPowerupPicked.Add({this, &HUDLives::OnPowerupPicked});
    }
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDLives::OnLevelCreated});
    SetValue(CurrentLives(), kUnknownBalls);
    m_inited = true;
}

int HUDLives::CurrentLives() const { return m_livesController ? m_livesController->CurrentLivesAmount() : 0; }

// Between levels there is no balls controller, and the count is reported as unknown.
int HUDLives::SpawnedBalls() const { return m_ballsController ? m_ballsController->SpawnedCount() : kUnknownBalls; }

void HUDLives::SetValue(int value, int ballsOnField) {
    if (PointCounterMesh* counter = m_livesCounter.get()) counter->SetValue(value, false);
    // "Zero" marks the last ball with no lives behind it. With 0 lives and 1 ball it plays; with 0
    // lives and 2 balls, or 1 life and 1 ball, "Idle" does.
    const bool zero = ballsOnField <= 1 && value == 0;
    HUDPanel::Restart(m_animator, HUDPanel::Hash(zero ? "Zero" : "Idle"), 0, 0.0f);
}

// The balls controller is looked up anew for each level, since it is reached through the running
// level.
void HUDLives::OnLevelCreated() {
    m_progressController->LevelCreated.Remove({this, &HUDLives::OnLevelCreated});
    m_ballsController = HUDSupport::Balls(m_progressController);
    if (m_ballsController) m_ballsController->EntityDestroyed.Add({this, &HUDLives::OnBallDestroyed});
    m_progressController->LevelEnded.Add({this, &HUDLives::OnLevelEnded});
}

// Undoes OnLevelCreated: the ball handler goes before its pointer is cleared, and the panel waits
// for the next level again.
void HUDLives::OnLevelEnded() {
    if (m_ballsController) m_ballsController->EntityDestroyed.Remove({this, &HUDLives::OnBallDestroyed});
    m_ballsController = nullptr;
    m_progressController->LevelEnded.Remove({this, &HUDLives::OnLevelEnded});
    m_progressController->LevelCreated.Add({this, &HUDLives::OnLevelCreated});
}

// Balls removed with `inGame` false leave the display alone.
void HUDLives::OnBallDestroyed(const std::shared_ptr<Gameplay::GameEntity>&, bool inGame) {
    if (inGame) SetValue(CurrentLives(), SpawnedBalls());
}

void HUDLives::OnLivesChanged(int lives) { SetValue(lives, SpawnedBalls()); }

// Plays on layer 2, apart from the "Zero" or "Idle" state that SetValue restarts on layer 0.
void HUDLives::OnPowerupPicked() { HUDPanel::Restart(m_animator, HUDPanel::Hash("Extra"), 2, 0.0f); }

void HUDLives::Unbind() {
    if (!m_inited) return;
    if (m_livesController) {
        m_livesController->LivesChanged.Remove({this, &HUDLives::OnLivesChanged});
        m_livesController->LivesPowerupPicked.Remove({this, &HUDLives::OnPowerupPicked});
    }
    if (m_progressController) {
        // Only one of these two is attached, depending on whether a level is running, so both are
        // removed.
        m_progressController->LevelCreated.Remove({this, &HUDLives::OnLevelCreated});
        m_progressController->LevelEnded.Remove({this, &HUDLives::OnLevelEnded});
    }
    if (m_ballsController) m_ballsController->EntityDestroyed.Remove({this, &HUDLives::OnBallDestroyed});
    m_livesController = nullptr;
    m_progressController = nullptr;
    m_ballsController = nullptr;
    m_inited = false;
}

}  // namespace Vitrel::UI
