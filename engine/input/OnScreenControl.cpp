/*
 * Resolves a control path to a virtual control, caches it, and queues values for it with the input
 * system. The cache is checked on each use, and disabling queues a zero if anything was written.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/InputSystem.h"

namespace Engine {

InputControl* OnScreenControl::control() {
    InputSystem* system = InputSystem::current();
    if (!system) return nullptr;
    const std::string& path = controlPath();
    // m_control is a raw pointer that its device keeps valid, so a device that died or was removed
    // forces a new lookup.
    bool stale = m_device.expired() || !m_device.lock()->added();
    if (path != m_resolvedPath || stale || !m_control) {
        m_resolvedPath = path;
        m_control = system->OnScreenControlFor(path);
        m_device = m_control ? m_control->device().weak_from_this() : std::weak_ptr<InputDevice>();
    }
    return m_control;
}

std::shared_ptr<InputDevice> OnScreenControl::device() {
    return control() ? m_device.lock() : nullptr;
}

void OnScreenControl::SendValueToControl(float value) { SendValueToControl(Vector2{value, 0.0f}); }

void OnScreenControl::SendValueToControl(Vector2 value) {
    InputControl* c = control();
    InputSystem* system = InputSystem::current();
    if (!c || !system) return;
    system->QueueValue(*c, value);
    m_wrote = true;
}

void OnScreenControl::OnDisable() {
    if (!m_wrote) return;
    m_wrote = false;
    // Uses the cached control, not control(), so disabling never resolves a path or creates a
    // device.
    if (InputControl* c = m_device.expired() ? nullptr : m_control)
        if (InputSystem* system = InputSystem::current()) system->QueueValue(*c, {});
}

}  // namespace Engine
