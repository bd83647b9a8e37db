/*
 * Drives the fills and animations of up to two power meters from one controller's PowerChanged
 * event. Init resets the remembered values, subscribes, and pushes a first reading through
 * SetValue, which compares each new value with the previous one to pick the animations. Unbind
 * ends the subscription and may be called again.
 */
#include "ui/screens/hud/HUDPowerBar.h"

#include <algorithm>

#include "gameplay/entities/PowerController.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

void HUDPowerBar::Init(Gameplay::PowerController* powerController) {
    m_powerController = powerController;
    // No meter reads -1, so the first SetValue passes the unchanged test and writes the fill even
    // at zero power.
    m_prevValue = {-1.0f, -1.0f};
    m_isFullPowerAnimActive = {false, false};
    if (!m_powerController) return;
    m_powerController->PowerChanged.Add({this, &HUDPowerBar::SetValue});
    // Both fills start from the first player's meter.
    const float first = m_powerController->GetPower(0);
    SetValue(0, first);
    SetValue(1, first);
}

void HUDPowerBar::SetValue(int playerIndex, float value) {
    if (!InRange(playerIndex) || value == m_prevValue[playerIndex]) return;
    constexpr float max = Gameplay::PowerController::MaxPower;
    const float t = std::clamp(value / max, 0.0f, 1.0f);
    const Engine::Ref<Engine::Renderer>& fill = playerIndex == 0 ? m_fillRenderer : m_fillRenderer2;
    const Engine::Ref<Engine::Animator>& animator = playerIndex == 0 ? m_animator : m_animator2;
    if (Engine::Renderer* renderer = fill.get())
        if (auto material = renderer->material()) material->SetFloat(kFillProperty, t);
    if (value > m_prevValue[playerIndex]) {
        // The fill fraction doubles as the start time: at half power the state starts halfway
        // through.
        HUDPanel::Restart(animator, HUDPanel::Hash("FillLevel"), 1, t);
        HUDPanel::Restart(animator, HUDPanel::Hash("FillGlint"), 0, 0.0f);
    }
    bool& full = m_isFullPowerAnimActive[playerIndex];
    if (value >= max && !full) {
        HUDPanel::Restart(animator, HUDPanel::Hash("FullPower"), 2, 0.0f);
        full = true;
    } else if (value < max && full) {
        HUDPanel::Restart(animator, HUDPanel::Hash("Idle"), 2, 0.0f);
        full = false;
    }
    // Stored last, because the gain test above needs the old value.
    m_prevValue[playerIndex] = value;
}

void HUDPowerBar::Unbind() {
    if (m_powerController) m_powerController->PowerChanged.Remove({this, &HUDPowerBar::SetValue});
    m_powerController = nullptr;
}

}  // namespace Vitrel::UI
