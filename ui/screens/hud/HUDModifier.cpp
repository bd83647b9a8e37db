/*
 * Shows the score multiplier by listening to the score controller and swelling and flashing the
 * counter when its number changes. Init subscribes and shows the current value, each created level
 * decides again whether the content is visible, and Unbind undoes the subscriptions.
 */
#include "ui/screens/hud/HUDModifier.h"

#include <algorithm>

#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/LevelController.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDModifier::Init(Gameplay::IScoreController* scoreController, Gameplay::WorldProgressController* progressController,
                       Gameplay::GameMode gameMode) {
    // Returns before subscribing and before m_inited is set, so later levels do not bring the
    // content back and Unbind has nothing to do.
    if (gameMode == Gameplay::GameMode::Bonus) {
        HUDPanel::SetContentShown(*this, false);
        return;
    }
    m_scoreController = scoreController;
    m_progressController = progressController;
    if (m_scoreController) m_scoreController->AddModifierChanged({this, &HUDModifier::OnModifierChanged});
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDModifier::OnLevelCreated});
    // Shows the current multiplier now, since the subscription alone would wait for the next
    // change.
    if (m_scoreController) SetValue(m_scoreController->GetMultiplyer());
    m_inited = true;
}

void HUDModifier::SetValue(int64_t value) {
    PointCounterMesh* counter = m_scoreCounter.get();
    // When the counter returns false, neither clip is restarted.
    if (!counter || !counter->SetValue(value, false)) return;
    // Each change takes the swell back a quarter, so a fast run of changes
    // keeps it swollen instead of restarting it from nothing.
    float t = 0.0f;
    // A swell at 0.6 resumes at 0.35, one at 0.1 is clamped to 0, and one long finished at 3.0 is
    // clamped to 1. Without an animator the time stays 0.
    if (Engine::Animator* animator = m_animator.get())
        t = std::clamp(animator->GetCurrentAnimatorStateInfo(0).normalizedTime - kAnimMoveStep, 0.0f, 1.0f);
    // The swell and the flash use layers 0 and 1, apart from layer 2, where the slide plays.
    HUDPanel::Restart(m_animator, HUDPanel::Hash("Scale"), 0, t);
    HUDPanel::Restart(m_animator, HUDPanel::Hash("Flash"), 1, 0.0f);
}

void HUDModifier::OnLevelCreated() {
    const Gameplay::LevelController* level = HUDSupport::Level(m_progressController);
    // With no level to ask, the content is shown.
    HUDPanel::SetContentShown(*this, !(level && level->ShowBossBar()));
}

void HUDModifier::Unbind() {
    if (!m_inited) return;
    if (m_scoreController) m_scoreController->RemoveModifierChanged({this, &HUDModifier::OnModifierChanged});
    if (m_progressController) m_progressController->LevelCreated.Remove({this, &HUDModifier::OnLevelCreated});
    m_scoreController = nullptr;
    m_progressController = nullptr;
    m_inited = false;
}

}  // namespace Vitrel::UI
