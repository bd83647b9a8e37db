/*
 * Ties the pause button's active state to the input mode and turns a left click into a pause
 * request. The static mode event drives visibility from Awake until OnDestroy; OnInitialise takes
 * the input manager from the canvas and applies its current mode once, because the event reports
 * only later changes.
 */
#include "ui/screens/hud/HUDPauseButtonUI.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventData.h"
#include "input/InputManager.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

void HUDPauseButtonUI::Awake() {
    AHUDElement::Awake();
    // Kept while the button is hidden: the mode change is what shows it again.
    Input::InputManager::OnInputModeChanged.Add({this, &HUDPauseButtonUI::OnInputModeChanged});
}

void HUDPauseButtonUI::OnDestroy() {
    AHUDElement::OnDestroy();
    // The event is static and outlives the button, so the handler must leave with it.
    Input::InputManager::OnInputModeChanged.Remove({this, &HUDPauseButtonUI::OnInputModeChanged});
}

void HUDPauseButtonUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_inputManager = hudMain->InputManager();
    if (m_inputManager) OnInputModeChanged(m_inputManager->GetMode());
}

void HUDPauseButtonUI::OnInputModeChanged(InputMode mode) { gameObject()->SetActive(mode == InputMode::Game); }

void HUDPauseButtonUI::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerEventData::InputButton::Left || !m_inputManager) return;
    if (IUIInput* ui = m_inputManager->UIInput1()) ui->PauseAction();
}

void HUDPauseButtonUI::RegisterContentType() {
    Engine::ContentType<HUDPauseButtonUI>("Vitrel.UI.HUDPauseButtonUI");
}

}  // namespace Vitrel::UI
