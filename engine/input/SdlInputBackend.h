#pragma once
// The SDL side of the input system (internal to the input module): SDL
// events queued by the platform layer, the open game controllers and the
// per-frame pointer accumulators.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/input/Gamepad.h"

namespace Engine {

class InputSystem;

class SdlInputBackend {
public:
    explicit SdlInputBackend(InputSystem& system);
    ~SdlInputBackend();
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    bool Queue(const SDL_Event& e);
    // Applies the queued events to the devices.
    void Process();

private:
    struct Pad {
        SDL_JoystickID instance;
        SDL_GameController* controller;
        std::shared_ptr<Gamepad> device;
        Sint16 axes[SDL_CONTROLLER_AXIS_MAX] = {};
    };

    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    Pad* FindPad(SDL_JoystickID instance);
    void OnKey(const SDL_KeyboardEvent& e);
    void OnPadButton(const SDL_ControllerButtonEvent& e);
    void OnPadAxis(const SDL_ControllerAxisEvent& e);
    void OnFinger(const SDL_TouchFingerEvent& e);
    void Set(InputDevice& device, const char* control, Vector2 value);

    InputSystem& m_system;
    bool m_started = false;
    std::vector<SDL_Event> m_queue;
    std::vector<std::unique_ptr<Pad>> m_pads;
    Vector2 m_mouseDelta, m_mouseScroll, m_touchDelta;
    SDL_FingerID m_primaryFinger = 0;
    bool m_touching = false;
};

}  // namespace Engine
