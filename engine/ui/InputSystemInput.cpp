/*
 * Polls the input system once per BeginUpdate and passes mouse, touch, navigation and text
 * composition state on through the inherited setters. Mouse and touch come straight from the
 * devices, while navigation comes from an action map in a private copy of the action asset. That
 * map exists only between EnableNavigation and DisableNavigation, and changing the asset or the
 * map name goes through both.
 */
#include "engine/ui/InputSystemInput.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/text/TextInput.h"

namespace Engine {
namespace {

// A device without the named control reads as zero.
Vector2 Read(const InputDevice& device, const char* control) {
    const InputControl* c = device.TryGetControl(control);
    return c ? c->ReadVector2() : Vector2{};
}

}  // namespace

InputSystemInput::~InputSystemInput() { DisableNavigation(); }

void InputSystemInput::SetActions(std::shared_ptr<InputActionAsset> actions) {
    // The old map is shut down before its asset is replaced; a new one is started only while the
    // component is active, otherwise that is left to a later EnableNavigation.
    DisableNavigation();
    m_Actions = std::move(actions);
    if (isActiveAndEnabled()) EnableNavigation();
}

void InputSystemInput::SetActionMap(std::string name) {
    DisableNavigation();
    m_ActionMap = std::move(name);
    if (isActiveAndEnabled()) EnableNavigation();
}

void InputSystemInput::EnableNavigation() {
    // Does nothing when a map is already running, so repeated calls do not make a second copy.
    if (!m_Actions || m_Map) return;
    // Enabling and disabling act on this copy, so other users of the shared asset keep their own
    // action state.
    m_Copy = m_Actions->Clone();
    m_Map = m_Copy ? m_Copy->FindActionMap(m_ActionMap) : nullptr;
    if (!m_Map) {
        Debug::LogError("The canvas input finds no action map '" + m_ActionMap + "': no keyboard or gamepad navigation");
        // Dropping the copy returns to the disabled state: ReadNavigation finds no map and skips,
        // while mouse and touch keep working.
        m_Copy.reset();
        return;
    }
    m_Map->Enable();
}

void InputSystemInput::DisableNavigation() {
    // The map was found inside the copy, so it is disabled and forgotten before the copy is
    // released.
    if (m_Map) m_Map->Disable();
    m_Map = nullptr;
    m_Copy.reset();
}

void InputSystemInput::BeginUpdate() {
    const InputSystem* system = InputSystem::current();
    // Without a current input system nothing is updated, and the values from the last update stay.
    if (!system) return;
    ReadMouse(*system);
    ReadTouch(*system);
    ReadNavigation();
    SetCompositionString(TextInput::compositionString());
}

void InputSystemInput::ReadNavigation() {
    if (!m_Map) return;
    if (const InputAction* move = m_Map->FindAction("Move")) {
        const Vector2 v = move->ReadValue<Vector2>();
        SetAxisRaw("Horizontal", v.x);
        SetAxisRaw("Vertical", v.y);
    }
    // Only the frame of the press counts, so holding a button does not submit again.
    for (const char* button : {"Submit", "Cancel"})
        if (const InputAction* a = m_Map->FindAction(button); a && a->WasPressedThisFrame()) PressButton(button);
}

void InputSystemInput::ReadMouse(const InputSystem& system) {
    const auto mouse = system.mouse();
    // Reported before the early return, so a removed mouse is seen as absent.
    SetMousePresent(mouse && mouse->added());
    if (!mouse || !mouse->added()) return;
    // The input system's pointer positions already grow upwards from the
    // window's lower edge.
    SetMousePosition(Read(*mouse, "position"));
    SetMouseScrollDelta(Read(*mouse, "scroll"));
    static constexpr const char* kButtons[] = {"leftButton", "rightButton", "middleButton"};
    // The index is also the button number passed on: 0 left, 1 right, 2 middle.
    for (int i = 0; i < 3; ++i) {
        const InputControl* b = mouse->TryGetControl(kButtons[i]);
        if (!b) continue;
        const bool down = b->wasPressedThisFrame(), up = b->wasReleasedThisFrame();
        // Both in one frame: the order decides whether it is held now.
        if (down && up && b->isPressed()) {
            // Still pressed after both events means it was held, let go and pressed again, so the
            // release goes first. Otherwise it was a short click, and press before release leaves
            // it up.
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
        // An empty list replaces the last touches, so none lingers once the screen is gone.
        SetTouches({});
        return;
    }
    const InputControl* press = screen->TryGetControl("primaryTouch/press");
    // The frame of the release still passes, so that the touch is delivered once as ended; the
    // frame after it clears the list.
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
    // Only the primary touch is read, so the list holds at most one entry.
    SetTouches({t});
}

}  // namespace Engine
