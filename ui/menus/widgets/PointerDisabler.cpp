/*
 * Polls the input module each frame and enables it when it is found disabled.
 */
#include "ui/menus/widgets/PointerDisabler.h"

namespace Vitrel::UI {

void PointerDisabler::Update() {
    Engine::BaseInputModule* module = m_inputModule.get();
    if (module && !module->enabled()) module->SetEnabled(true);
}

}  // namespace Vitrel::UI
