#pragma once
// A headless application with the real input system, an SDL event pump in
// front of it (as the platform layer does), virtual SDL game controllers and
// injected keyboard and mouse events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/runtime/GameObject.h"

namespace VitrelTest {

// Pumps SDL events into the input system, as the platform layer does.
class EventPump final : public Engine::IFrameSystem {
public:
    explicit EventPump(Engine::InputSystem& input) : m_input(input) {}
    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) m_input.HandleEvent(&e);
    }

private:
    Engine::InputSystem& m_input;
};

// A virtual SDL game controller that records the rumble it is sent.
class VirtualPad {
public:
    struct Rumble {
        Uint16 low, high;
    };
    explicit VirtualPad(const char* name = "Test Pad", Uint16 vendor = 0, Uint16 product = 0);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void SetButton(SDL_GameControllerButton button, bool down);
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value);
    SDL_JoystickID instance() const;
    const std::vector<Rumble>& rumble() const { return m_rumble; }

private:
    static int SDLCALL OnRumble(void* self, Uint16 low, Uint16 high);
    int m_index = -1;
    SDL_Joystick* m_joystick = nullptr;
    std::vector<Rumble> m_rumble;
};

class InputFixture : public ::testing::Test {
protected:
    InputFixture();
    ~InputFixture() override;

    void Frame(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }
    static void Key(SDL_Scancode key, bool down);
    // The pad device the input system made for a virtual pad, or null.
    std::shared_ptr<Engine::Gamepad> DeviceOf(const VirtualPad& pad) const;
    // A player made from a template holding a PlayerInput over `asset`.
    Engine::PlayerInput* Join(int index, const std::string& scheme,
                              std::vector<std::shared_ptr<Engine::InputDevice>> devices);

    Engine::Application app;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<EventPump> pump;
    std::shared_ptr<Engine::InputActionAsset> asset;
    std::unique_ptr<Engine::GameObject> playerTemplate;
};

// The game's action asset built in code: the content file
// InputSystem/VitrelInputActions must give the same maps, actions and
// bindings (keyboard layouts for two players, mouse, gamepads; touch arrives
// through the on-screen pad's gamepad paths).
std::shared_ptr<Engine::InputActionAsset> MakeGameAsset();

}  // namespace VitrelTest
