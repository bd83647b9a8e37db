#pragma once
// Hands polled SDL events to the input system and text entry, as the
// platform layer does, for tests that push events into SDL's queue.
#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/text/TextInput.h"

namespace UITest {

class SdlEventPump final : public Engine::IFrameSystem {
public:
    explicit SdlEventPump(Engine::InputSystem& input) : m_input(input) {}
    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            m_input.HandleEvent(&e);
            Engine::TextInput::FeedSDLEvent(&e);
        }
    }

private:
    Engine::InputSystem& m_input;
};

}  // namespace UITest
