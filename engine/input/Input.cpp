#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyTable.h"

namespace Engine {
namespace {
const InputControl* KeyControl(KeyCode key) {
    InputSystem* system = InputSystem::current();
    if (!system || !system->keyboard()) return nullptr;
    for (const Detail::KeyInfo& k : Detail::KeyTable())
        if (k.keyCode == static_cast<int>(key)) return system->keyboard()->TryGetControl(k.name);
    return nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputControl* c = KeyControl(key);
    return c && (c->isPressed() || c->wasPressedThisFrame());
}

bool Input::GetKeyDown(KeyCode key) {
    const InputControl* c = KeyControl(key);
    return c && c->wasPressedThisFrame();
}

bool Input::GetKeyUp(KeyCode key) {
    const InputControl* c = KeyControl(key);
    return c && c->wasReleasedThisFrame();
}

}  // namespace Engine
