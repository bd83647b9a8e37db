/*
 * Hands the action asset to both players' sections of the controls menu, shows or hides device
 * rows by the kind of input last used, and logs binding warnings.
 */
#include "ui/menus/glyphs/ControlsMenuRows.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "input/InputManager.h"

namespace Vitrel::UI {

void InputBindingComponent::SetWarningActive(bool warningActive) {
    Engine::GameObject* warning = m_warning.get();
    if (!warning) return;
    warning->SetActive(warningActive);
    if (!warningActive) return;
    std::string path;
    // The index is -1 until a binding has been chosen. The path then stays empty, but the warning
    // is still logged.
    if (m_inputAction && m_bindingIndex >= 0 && static_cast<size_t>(m_bindingIndex) < m_inputAction->bindings().size())
        path = m_inputAction->bindings()[static_cast<size_t>(m_bindingIndex)].effectivePath();
    Engine::Debug::Log("Warning activated for " + m_actionName + ", on binding index " +
                           std::to_string(m_bindingIndex) + ": " + path,
                       gameObject());
}

void InputDeviceComponent::Show(const ActionAssetRef&) {
    // A player without a recorded layout is judged by player one's device.
    const int player = Input::InputManager::LastActiveDeviceLayout.count(m_playerIndex) ? m_playerIndex : 0;
    const auto& types = Input::InputManager::LastActiveInputType;
    auto it = types.find(player);
    const ActiveInputType kind = it == types.end() ? ActiveInputType::None : it->second;
    // The keyboard is tested first: with Keyboard and Controller both set, only keyboard rows
    // show. With neither bit set, both kinds of row are hidden.
    const bool shown = Any(kind & ActiveInputType::Keyboard)
                           ? m_isKeyboard
                           : Any(kind & ActiveInputType::Controller) && m_isController;
    gameObject()->SetActive(shown);
}

void ControlsMenuConsolePC::Refresh() {
    if (ControlSchemeComposite* one = m_sectionPlayer1.get()) one->Show(m_inputActions);
    if (ControlSchemeComposite* two = m_sectionPlayer2.get()) two->Show(m_inputActions);
}

}  // namespace Vitrel::UI
