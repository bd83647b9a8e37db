// Holding Space pulses every counter holder: a tuning aid kept to debug
// builds, because Space is also the key that launches the ball.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "ui/menus/widgets/PointCounterAnimation.h"

namespace {

using Vitrel::UI::PointCounterAnimation;

TEST(PointCounterSpaceHold, PulsesOnlyInDebugBuilds) {
    Engine::Application app;
    Engine::InputSystem input(app);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    auto* pulse = holder->AddComponent<PointCounterAnimation>();
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_SPACE;
    input.HandleEvent(&e);
    app.RunFrames(3, 0.02);
#ifdef NDEBUG
    EXPECT_EQ(pulse->state(), PointCounterAnimation::State::Idle);
#else
    EXPECT_EQ(pulse->state(), PointCounterAnimation::State::Increasing);
    EXPECT_GT(pulse->targetScale(), 0.88f);  // pulsed once per held frame
#endif
}

}  // namespace
