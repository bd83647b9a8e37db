/*
 * Gives the engine player to the native controller under its index on enable and clears that index
 * on disable; the index is remembered in between, and without one disabling does nothing.
 */
#include "input/GenericPlayerInputHelper.h"

#include "input/GenericInputController.h"

namespace Vitrel::Input {

void GenericPlayerInputHelper::OnEnable() {
    GenericInputController* controller = GenericInputController::GetInstance();
    if (!m_playerInput || !controller) return;
    m_playerIndex = m_playerInput->playerIndex();
    controller->SetPlayerInput(m_playerIndex, m_playerInput.get());
}

void GenericPlayerInputHelper::OnDisable() {
    GenericInputController* controller = GenericInputController::GetInstance();
    if (m_playerIndex < 0 || !controller) return;
    controller->SetPlayerInput(m_playerIndex, nullptr);
}

}  // namespace Vitrel::Input
