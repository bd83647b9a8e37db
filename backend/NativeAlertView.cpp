/*
 * Forwards each button press of the core alert, index unchanged, to this view's own ButtonPressed
 * event.
 */
#include "backend/NativeAlertView.h"

namespace Corvane::Zephron {

NativeAlertView::NativeAlertView(Engine::GameObject* parentObject)
    : m_alertView(std::make_unique<Core::AlertView>(parentObject)) {
    m_alertView->ButtonPressed.Add([this](int index) { ButtonPressed.Invoke(index); });
}

}  // namespace Corvane::Zephron
