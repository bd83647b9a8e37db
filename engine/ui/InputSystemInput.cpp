#include "engine/ui/InputSystemInput.h"

#include "engine/input/InputSystem.h"
#include "engine/text/TextInput.h"

namespace Engine {
namespace {

Vector2 Read(const InputDevice& device, const char* control) {
    const InputControl* c = device.TryGetControl(control);
    return c ? c->ReadVector2() : Vector2{};
}

}  // namespace

void InputSystemInput::BeginUpdate() {
    const InputSystem* system = InputSystem::current();
    if (!system) return;
    ReadMouse(*system);
    ReadTouch(*system);
    SetCompositionString(TextInput::compositionString());
}

void InputSystemInput::ReadMouse(const InputSystem& system) {
    const auto mouse = system.mouse();
    SetMousePresent(mouse && mouse->added());
    if (!mouse || !mouse->added()) return;
    // The input system's pointer positions already grow upwards from the
    // window's lower edge.
    SetMousePosition(Read(*mouse, "position"));
    SetMouseScrollDelta(Read(*mouse, "scroll"));
    static constexpr const char* kButtons[] = {"leftButton", "rightButton", "middleButton"};
    for (int i = 0; i < 3; ++i) {
        const InputControl* b = mouse->TryGetControl(kButtons[i]);
        if (!b) continue;
        const bool down = b->wasPressedThisFrame(), up = b->wasReleasedThisFrame();
        // Both in one frame: the order decides whether it is held now.
        if (down && up && b->isPressed()) {
            ReleaseMouseButton(i);
            PressMouseButton(i);
        } else {
            if (down) PressMouseButton(i);
            if (up) ReleaseMouseButton(i);
        }
    }
}

void InputSystemInput::ReadTouch(const InputSystem& system) {
    const auto screen = system.touchscreen();
    SetTouchSupported(screen && screen->added());
    if (!screen || !screen->added()) {
        SetTouches({});
        return;
    }
    const InputControl* press = screen->TryGetControl("primaryTouch/press");
    if (!press || (!press->isPressed() && !press->wasReleasedThisFrame())) {
        SetTouches({});
        return;
    }
    Touch t;
    t.position = Read(*screen, "primaryTouch/position");
    t.deltaPosition = Read(*screen, "primaryTouch/delta");
    // A touch that began and ended within the frame reads as ended: the
    // module presses and releases a pointer it has not seen before.
    if (!press->isPressed())
        t.phase = TouchPhase::Ended;
    else if (press->wasPressedThisFrame())
        t.phase = TouchPhase::Began;
    else
        t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
    SetTouches({t});
}

}  // namespace Engine
