/*
 * Starts the half of the target panel that suits the mode and switches the other one off.
 */
#include "ui/screens/hud/HUDTarget.h"

#include "gameplay/levels/TargetController.h"

namespace Vitrel::UI {

void HUDTarget::Init(Gameplay::TargetController* targetController, Gameplay::GameMode mode) {
    // Each half hides without touching the name: the other half owns it.
    if (mode == Gameplay::GameMode::BossRush) {
        // Without a target controller Init still runs, with null, so the time half can hide itself
        // together with the name.
        if (HUDTargetTime* time = m_hudTargetTime.get())
            time->Init(mode, targetController ? &targetController->TargetTime() : nullptr);
        if (HUDTargetScore* score = m_hudTargetScore.get()) score->Disable(false);
    } else {
        if (HUDTargetScore* score = m_hudTargetScore.get())
            score->Init(mode, targetController ? &targetController->TargetScore() : nullptr);
        if (HUDTargetTime* time = m_hudTargetTime.get()) time->Disable(false);
    }
}

}  // namespace Vitrel::UI
