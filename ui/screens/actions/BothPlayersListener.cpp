/*
 * Adds one handler to the Submit and Cancel of up to two inputs and keeps the input pointers, so
 * that Stop can undo exactly what Listen did. The inputs are not owned and must outlive the
 * listening.
 */
#include "ui/screens/actions/BothPlayersListener.h"

#include "shell/startup/IInputManager.h"
#include "shell/startup/IUIInput.h"

namespace Vitrel::UI::Actions {

void BothPlayersListener::Listen(IInputProvider* inputs, Handler handler) {
    // Must run before m_handler is replaced, since removal needs the handler that was added.
    Stop();
    m_handler = std::move(handler);
    m_inputs[0] = inputs ? inputs->UIInput1() : nullptr;
    m_inputs[1] = inputs ? inputs->UIInput2() : nullptr;
    for (IUIInput* input : m_inputs) {
        if (!input) continue;
        input->Submit.Add(m_handler);
        input->Cancel.Add(m_handler);
    }
    m_listening = true;
}

void BothPlayersListener::Stop() {
    if (!m_listening) return;
    for (IUIInput*& input : m_inputs) {
        if (input) {
            input->Submit.Remove(m_handler);
            input->Cancel.Remove(m_handler);
        }
        input = nullptr;
    }
    m_listening = false;
}

}  // namespace Vitrel::UI::Actions
