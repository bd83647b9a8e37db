#pragma once
// Keeps the UI input module running: whatever switches it off (a screen
// that blocks input, a controller change), it is switched on again on the
// next frame, so the pointer is never left without a module.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/BaseInputModule.h"

namespace Vitrel::UI {

class PointerDisabler : public Engine::Cloneable<PointerDisabler, Engine::Behaviour> {
public:
    Engine::Ref<Engine::BaseInputModule> m_inputModule;

    PointerDisabler() = default;
    PointerDisabler(const PointerDisabler& other) : Cloneable(other), m_inputModule(other.m_inputModule) {}

    void Update() override;
};

}  // namespace Vitrel::UI
