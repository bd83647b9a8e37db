/*
 * Translates SDL events into control values on the input system's keyboard, mouse, touchscreen and
 * gamepads. Queue only stores an event; Process later resets the per-frame values and replays the
 * stored events in arrival order, each handler ending in Set, which hands the value to the input
 * system. Controllers are opened at start and on hot-plug events, and each one lives in a Pad that
 * ties the SDL handle to its Gamepad device. The Gamepad's rumble writer uses that handle, so the
 * motors are detached before the handle is closed.
 */
#include "engine/input/SdlInputBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyTable.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

// Rumble is sent with a short lifetime and renewed every frame, so motors
// stop on their own if the game stops running.
constexpr Uint32 kRumbleMs = 250;
// Radial stick dead zone: below the inner value the stick reads 0, from the
// outer value on it reads full.
constexpr float kStickInner = 0.125f;
constexpr float kStickOuter = 0.925f;

// The names must match the controls of the gamepad layout, since Set looks them up as text.
// Buttons without an entry give null and are ignored by OnPadButton.
const char* ButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
        default: return nullptr;
    }
}

std::string_view LayoutOf(SDL_GameController* c) {
    switch (SDL_GameControllerGetType(c)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return InputLayouts::XInputController;
        case SDL_CONTROLLER_TYPE_PS3: return InputLayouts::DualShock3;
        case SDL_CONTROLLER_TYPE_PS4: return InputLayouts::DualShock4;
        case SDL_CONTROLLER_TYPE_PS5: return InputLayouts::DualSense;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return InputLayouts::SwitchPro;
        default: return InputLayouts::Gamepad;
    }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so the clamp is
// needed.
float Axis(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

Vector2 Stick(Sint16 x, Sint16 y) {
    Vector2 v{Axis(x), -Axis(y)};  // SDL's y grows downwards
    float m = std::sqrt(v.x * v.x + v.y * v.y);
    if (m < kStickInner) return {};
    // Rescaling from the inner edge makes the output start at 0 instead of jumping. A length of
    // 0.5 gives (0.5 - 0.125) / 0.8, about 0.47. Diagonals can be longer than 1, hence the cap.
    float scaled = std::min((m - kStickInner) / (kStickOuter - kStickInner), 1.0f);
    // Dividing by m keeps the direction and replaces the length; m is at least kStickInner here,
    // so it cannot be zero.
    return {v.x / m * scaled, v.y / m * scaled};
}

// Pointer positions grow upwards from the window's lower edge.
float FlipY(Uint32 windowId, float y) {
    // Without a window the height is unknown and y is passed on unflipped. In a window 720 high, y
    // = 100 becomes 620.
    SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!w) return y;
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    return static_cast<float>(height) - y;
}

}  // namespace

SdlInputBackend::SdlInputBackend(InputSystem& system) : m_system(system) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Debug::LogWarning(std::string("Input: game controllers are unavailable (") + SDL_GetError() + ")");
        return;
    }
    m_started = true;
    // Controllers plugged in before the start are opened here. SDL may also queue an added event
    // for them, which OpenController drops as already open.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

SdlInputBackend::~SdlInputBackend() {
    for (auto& pad : m_pads) {
        pad->device->DetachMotors();
        SDL_GameControllerClose(pad->controller);
    }
    // SDL counts subsystem starts, so a quit is owed only if the constructor's init succeeded.
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Returns true if the event is one this backend handles. Nothing reaches a device until Process
// runs, so values change at one point in the frame.
bool SdlInputBackend::Queue(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: case SDL_KEYUP:
        case SDL_MOUSEMOTION: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION:
        case SDL_CONTROLLERDEVICEADDED: case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: case SDL_CONTROLLERAXISMOTION:
            m_queue.push_back(e);
            return true;
        default:
            return false;
    }
}

SdlInputBackend::Pad* SdlInputBackend::FindPad(SDL_JoystickID instance) {
    for (auto& p : m_pads)
        if (p->instance == instance) return p.get();
    return nullptr;
}

void SdlInputBackend::OpenController(int deviceIndex) {
    if (!m_started || !SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as controllers come and go, while the instance id stays with one
    // connection. Pads are therefore compared and stored by instance id.
    if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // already open
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Debug::LogWarning(std::string("Input: cannot open game controller (") + SDL_GetError() + ")");
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->controller = c;
    pad->instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    const char* product = SDL_GameControllerName(c);
    std::string description = product && *product ? product : "Game Controller";
    // The writer holds the bare SDL handle, which is valid only until the pad is closed. It scales
    // strengths from 0..1 to SDL's 16-bit range, so 0.5 becomes 32767.
    auto writer = [c](float low, float high) {
        SDL_GameControllerRumble(c, static_cast<Uint16>(low * 65535.0f), static_cast<Uint16>(high * 65535.0f),
                                 kRumbleMs);
    };
    pad->device = std::make_shared<Gamepad>(std::string(LayoutOf(c)), description, description, writer);
    // Moving the pad into the list leaves the local pointer empty, so the device is kept
    // separately for AddDevice.
    std::shared_ptr<Gamepad> device = pad->device;
    m_pads.push_back(std::move(pad));
    m_system.AddDevice(device);
}

void SdlInputBackend::CloseController(SDL_JoystickID instance) {
    auto it = std::find_if(m_pads.begin(), m_pads.end(), [&](const auto& p) { return p->instance == instance; });
    if (it == m_pads.end()) return;
    // Taking the pad out of the list first means FindPad no longer finds it, while the local
    // pointer keeps the device alive until RemoveDevice has returned.
    std::unique_ptr<Pad> pad = std::move(*it);
    m_pads.erase(it);
    pad->device->DetachMotors();
    SDL_GameControllerClose(pad->controller);
    m_system.RemoveDevice(pad->device);
}

void SdlInputBackend::Set(InputDevice& device, const char* control, Vector2 value) {
    // A control that the device does not have is skipped silently.
    if (InputControl* c = device.TryGetControl(control))
        m_system.ApplyValue(*c, value, -1.0);
}

void SdlInputBackend::OnKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    // Scancodes name the physical key position, so the lookup does not change with the user's
    // keyboard layout.
    const Detail::KeyInfo* key = Detail::FindKeyByScancode(e.keysym.scancode);
    auto keyboard = m_system.keyboard();
    if (!key || !keyboard) return;
    Set(*keyboard, key->name, {e.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0.0f});
    bool any = false;
    // Runs after the key itself was set, so it sees the new state: releasing one of two held keys
    // leaves anyKey at 1. anyKey is left out of the scan, or it would hold itself down.
    for (const auto& c : keyboard->allControls()) any = any || (c->name() != "anyKey" && c->isPressed());
    Set(*keyboard, "anyKey", {any ? 1.0f : 0.0f, 0.0f});
}

void SdlInputBackend::OnPadButton(const SDL_ControllerButtonEvent& e) {
    Pad* pad = FindPad(e.which);
    const char* name = ButtonName(e.button);
    if (!pad || !name) return;
    Gamepad& g = *pad->device;
    Set(g, name, {e.state == SDL_PRESSED ? 1.0f : 0.0f, 0.0f});
    // The range test relies on SDL numbering the four d-pad buttons consecutively from UP to
    // RIGHT. The combined vector is rebuilt from all four, so left and right held together cancel
    // to 0.
    if (e.button >= SDL_CONTROLLER_BUTTON_DPAD_UP && e.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        auto v = [&](const char* n) { return g.TryGetControl(n)->ReadValue(); };
        Set(g, "dpad", {v("dpad/right") - v("dpad/left"), v("dpad/up") - v("dpad/down")});
    }
}

void SdlInputBackend::OnPadAxis(const SDL_ControllerAxisEvent& e) {
    Pad* pad = FindPad(e.which);
    if (!pad || e.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    // An event carries a single axis, but the dead zone needs both. The last raw values are kept
    // so that a change in x is combined with the y reported earlier. The bounds check above
    // protects this array.
    pad->axes[e.axis] = e.value;
    const Sint16* a = pad->axes;
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: case SDL_CONTROLLER_AXIS_LEFTY:
            Set(*pad->device, "leftStick", Stick(a[SDL_CONTROLLER_AXIS_LEFTX], a[SDL_CONTROLLER_AXIS_LEFTY]));
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX: case SDL_CONTROLLER_AXIS_RIGHTY:
            Set(*pad->device, "rightStick", Stick(a[SDL_CONTROLLER_AXIS_RIGHTX], a[SDL_CONTROLLER_AXIS_RIGHTY]));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers use the positive half of the axis only; a negative reading counts as
            // released.
            Set(*pad->device, "leftTrigger", {std::max(0.0f, Axis(e.value)), 0.0f});
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Set(*pad->device, "rightTrigger", {std::max(0.0f, Axis(e.value)), 0.0f});
            break;
        default: break;
    }
}

void SdlInputBackend::OnFinger(const SDL_TouchFingerEvent& e) {
    auto touch = m_system.touchscreen();
    if (!touch) return;
    if (e.type == SDL_FINGERDOWN && m_touching) return;  // only the primary touch is tracked
    // Other fingers stay ignored after the primary one lifts; tracking resumes with the next
    // finger down.
    if (e.type != SDL_FINGERDOWN && (!m_touching || e.fingerId != m_primaryFinger)) return;
    // Positions in window pixels when there is a window, else normalised.
    float w = 1.0f, h = 1.0f;
    if (SDL_Window* win = e.windowID ? SDL_GetWindowFromID(e.windowID) : nullptr) {
        int iw = 0, ih = 0;
        SDL_GetWindowSize(win, &iw, &ih);
        w = static_cast<float>(iw);
        h = static_cast<float>(ih);
    }
    // SDL gives finger positions as fractions with y downwards. In an 800 by 600 window, (0.25,
    // 0.25) becomes (200, 450).
    Vector2 pos{e.x * w, (1.0f - e.y) * h};
    if (e.type == SDL_FINGERDOWN) {
        m_touching = true;
        m_primaryFinger = e.fingerId;
    } else if (e.type == SDL_FINGERMOTION) {
        m_touchDelta = {m_touchDelta.x + e.dx * w, m_touchDelta.y - e.dy * h};
        Set(*touch, "delta", m_touchDelta);
        Set(*touch, "primaryTouch/delta", m_touchDelta);
    } else {
        m_touching = false;
    }
    float press = e.type == SDL_FINGERUP ? 0.0f : 1.0f;
    // Position goes in before press, so a new press is never applied over the previous touch's
    // position.
    for (const char* n : {"position", "primaryTouch/position"}) Set(*touch, n, pos);
    for (const char* n : {"press", "primaryTouch/press"}) Set(*touch, n, {press, 0.0f});
}

void SdlInputBackend::Process() {
    // Deltas and scrolling are per frame.
    auto mouse = m_system.mouse();
    auto touch = m_system.touchscreen();
    // Both the accumulators and the controls are zeroed, because a frame without motion brings no
    // event that would reset the old delta.
    m_mouseDelta = m_mouseScroll = m_touchDelta = {};
    if (mouse) {
        Set(*mouse, "delta", {});
        Set(*mouse, "scroll", {});
    }
    if (touch) {
        Set(*touch, "delta", {});
        Set(*touch, "primaryTouch/delta", {});
    }
    // Emptying the queue before the loop leaves events that arrive during it for the next call.
    // The clear puts the moved-from vector into a known state.
    std::vector<SDL_Event> events = std::move(m_queue);
    m_queue.clear();
    for (const SDL_Event& e : events) {
        switch (e.type) {
            case SDL_KEYDOWN: case SDL_KEYUP: OnKey(e.key); break;
            case SDL_MOUSEMOTION:
                // SDL can also report touches as mouse events under this id. They are dropped here
                // because OnFinger already handles the touch.
                if (!mouse || e.motion.which == SDL_TOUCH_MOUSEID) break;
                // Several motions in one frame add up: steps of 3 and 4 give a delta of 7.
                // Position just takes the latest value.
                m_mouseDelta = {m_mouseDelta.x + static_cast<float>(e.motion.xrel),
                                m_mouseDelta.y - static_cast<float>(e.motion.yrel)};
                Set(*mouse, "delta", m_mouseDelta);
                Set(*mouse, "position",
                    {static_cast<float>(e.motion.x), FlipY(e.motion.windowID, static_cast<float>(e.motion.y))});
                break;
            case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: {
                if (!mouse || e.button.which == SDL_TOUCH_MOUSEID) break;
                const char* name = e.button.button == SDL_BUTTON_LEFT    ? "leftButton"
                                   : e.button.button == SDL_BUTTON_RIGHT  ? "rightButton"
                                   : e.button.button == SDL_BUTTON_MIDDLE ? "middleButton"
                                                                          : nullptr;
                if (!name) break;
                Vector2 v{e.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f, 0.0f};
                Set(*mouse, name, v);
                if (e.button.button == SDL_BUTTON_LEFT) Set(*mouse, "press", v);
                break;
            }
            case SDL_MOUSEWHEEL:
                if (!mouse || e.wheel.which == SDL_TOUCH_MOUSEID) break;
                m_mouseScroll = {m_mouseScroll.x + e.wheel.preciseX, m_mouseScroll.y + e.wheel.preciseY};
                Set(*mouse, "scroll", m_mouseScroll);
                break;
            case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION: OnFinger(e.tfinger); break;
            case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
            // For a removal, which holds the instance id; for an added controller it holds the
            // device index.
            case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: OnPadButton(e.cbutton); break;
            case SDL_CONTROLLERAXISMOTION: OnPadAxis(e.caxis); break;
            default: break;
        }
    }
}

}  // namespace Engine
