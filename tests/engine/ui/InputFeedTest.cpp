/*
 * Pushes hand-made SDL mouse, touch, wheel and text-editing events into SDL's queue, runs frames,
 * and checks what comes out at the UI end: button clicks, a scroll delta, the pointer position and
 * the composition string. The fixture builds the whole chain, from a hidden window and the event
 * pump through the input system to the event system and its input module. Events carry window
 * pixels counted from the top, while the UI counts from the bottom, so the cases are chosen to
 * tell the two apart. Nothing is delivered until a frame runs, so each test pushes first, then
 * calls Frames, then looks.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "SdlEventPump.h"
#include "UITestScene.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/text/TextInput.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"

using namespace UITest;
using Engine::GameObject;

namespace {
struct Box : Engine::Graphic {};

// The canvas over a hidden window of the screen's size, with the real
// input system reading events pushed into SDL's queue.
class InputFeed : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("ui", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        input = std::make_unique<Engine::InputSystem>(app);
        pump = std::make_unique<SdlEventPump>(*input);
        app.AddFrameSystem(pump.get(), -1000);
        // Empties the queue of whatever video start-up and window creation put there, so the
        // frames below see just the events a test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<Engine::EventSystem>();
        // Kept so that a test can read the pointer and the composition through the module's own
        // input.
        module = es->AddComponent<Engine::StandaloneInputModule>();
        // A button in the lower-left corner of the screen.
        GameObject* go = MakeRect("button", root(), {10, 10, 100, 50});
        // The raycaster looks for graphics, so the button's object carries a bare one to be hit.
        go->AddComponent<Box>();
        button = go->AddComponent<Engine::Button>();
        button->onClick().Add([this] { ++clicks; });
        Frames(1);
    }
    // Runs even when an ASSERT in SetUp stopped it half way, hence the checks for null. The order
    // matters: the app holds a raw pointer to the pump, so the pump is taken out of the app before
    // it is destroyed, and the pump was built on a reference to the input system, so it goes
    // first.
    void TearDown() override {
        if (pump) app.RemoveFrameSystem(pump.get());
        pump.reset();
        input.reset();
        // Text input is reset through a static call, not through an object the fixture owns, so
        // its state would otherwise outlive this test.
        Engine::TextInput::Reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        UIScene::TearDown();
    }

    // Mouse events at a window pixel (SDL's origin is the top-left corner).
    void MouseMove(int x, int y) {
        SDL_Event e;
        // SDL_Event is a union on the stack; zeroing it leaves every field not set below at a
        // known value.
        SDL_zero(e);
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void MouseButton(int x, int y, bool down) {
        SDL_Event e;
        SDL_zero(e);
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // SDL gives touch positions as fractions of the window, so the pixel is divided by the 800 x
    // 600 size used in SetUp: (60, 560) becomes (0.075, 0.933). The finger id is the same for each
    // call, which makes a down and a later up one touch.
    void Finger(int x, int y, Uint32 type) {
        SDL_Event e;
        SDL_zero(e);
        e.type = type;
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.fingerId = 7;
        e.tfinger.x = static_cast<float>(x) / 800.0f;
        e.tfinger.y = static_cast<float>(y) / 600.0f;
        e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
        SDL_PushEvent(&e);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<SdlEventPump> pump;
    Engine::StandaloneInputModule* module = nullptr;
    Engine::Button* button = nullptr;
    int clicks = 0;
};

// The button covers x 10 to 110 and y 10 to 60 from the bottom. Window pixel (50, 570) lies 600 -
// 570 = 30 above the bottom edge and hits it, while (50, 30) lies at 570 and misses. A height that
// was not flipped would swap those two results.
TEST_F(InputFeed, APressAndReleaseAtAPixelClicksWhatIsThere) {
    const struct {
        const char* name;
        bool touch;
        int x, y;  // window pixel, from the top-left corner
        bool clicks;
    } cases[] = {
        {"mouse over the button (near the bottom edge)", false, 50, 570, true},
        {"mouse at the mirrored height", false, 50, 30, false},
        {"mouse beside the button", false, 150, 570, false},
        {"touch over the button", true, 60, 560, true},
        {"touch at the mirrored height", true, 60, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through all the cases, so each one compares against its own starting
        // value.
        const int before = clicks;
        if (c.touch) {
            Finger(c.x, c.y, SDL_FINGERDOWN);
            // Press and release get a frame each, so the press has been handled before the release
            // arrives.
            Frames(1);
            Finger(c.x, c.y, SDL_FINGERUP);
            Frames(1);
        } else {
            MouseMove(c.x, c.y);
            MouseButton(c.x, c.y, true);
            Frames(1);
            MouseButton(c.x, c.y, false);
            Frames(1);
        }
        EXPECT_EQ(clicks - before, c.clicks ? 1 : 0);
    }
}

TEST_F(InputFeed, PositionScrollAndCompositionReachTheModulesInput) {
    // Put on the button's object, it records the delta of the last scroll event the event system
    // hands to that object.
    struct ScrollListener : Engine::UIBehaviour, Engine::IScrollHandler {
        Engine::Vector2 delta;
        void OnScroll(Engine::PointerEventData& e) override { delta = e.scrollDelta; }
    };
    auto* listener = button->gameObject()->AddComponent<ScrollListener>();
    // The wheel event brings no position of its own here; this move puts the pointer over the
    // button so that the scroll has a target.
    MouseMove(50, 570);
    SDL_Event wheel;
    SDL_zero(wheel);
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(window);
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    SDL_PushEvent(&wheel);
    SDL_Event edit;
    SDL_zero(edit);
    edit.type = SDL_TEXTEDITING;
    // Three UTF-8 bytes that must come out as one UTF-16 unit.
    std::strcpy(edit.edit.text, "\xE3\x81\x8B");  // U+304B
    edit.edit.start = 1;
    SDL_PushEvent(&edit);
    Frames(1);

    Engine::BaseInput* in = module->input();
    EXPECT_FLOAT_EQ(in->mousePosition().x, 50.0f);
    // Flipped from the top-left origin: 600 - 570 = 30.
    EXPECT_FLOAT_EQ(in->mousePosition().y, 30.0f);
    EXPECT_FLOAT_EQ(listener->delta.y, 2.0f);
    EXPECT_EQ(in->compositionString(), u"\u304B");
}
}  // namespace
