// A player's menu processor over the real device layer: an on-screen pad
// (pointer input) for the directions, a real pad and the keyboard for the
// switch to controller input and the Escape rule; 60 frames to the second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "input/AppFocusListener.h"
#include "input/GenericInputController.h"
#include "input/InputContentTypes.h"
#include "input/UIInputProcessor.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/NullStartupNeighbours.h"

namespace {

using namespace Vitrel::Input;
using Engine::Vector2;
using Vitrel::ActiveInputType;
using Vitrel::InputMode;

// The constructor works in dependency order: content types before the loads, the controller before
// the menu processor that refers to it, and the devices before the player input that is paired
// with them. Tests then move controls, run frames and compare the names collected in fired.
class MenuInput : public ::testing::Test {
protected:
    MenuInput() {
        Engine::RegisterInputContentTypes();
        RegisterInputContentTypes();
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        playerTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        controller = &GenericInputController::Initialize(
            *hub, time, Engine::Resources::Load<RumbleResources>("Gameplay/RumbleResources"));
        controller->SetInputMode(InputMode::UI);
        menu = std::make_unique<UIInputProcessor>(*hub, *controller, 0, time);
        menu->SetIsActive(true);
        // Each menu event appends its own name to one list, so a single comparison checks which
        // events came, in what order and how often.
        const std::pair<const char*, Base::Event<>*> events[] = {
            {"NextV", &menu->NextV},   {"PrevV", &menu->PrevV},   {"NextH", &menu->NextH},
            {"PrevH", &menu->PrevH},   {"Submit", &menu->Submit}, {"Cancel", &menu->Cancel}};
        for (const auto& [name, event] : events) {
            const std::string n = name;
            // The name is captured by value because the handler outlives this loop.
            event->Add([this, n] { fired.push_back(n); });
        }
        onScreen = std::make_shared<Engine::Gamepad>("Gamepad", "OnScreen", "");
        realPad = std::make_shared<Engine::Gamepad>("Gamepad", "Pad", "Real Pad");
        input.AddDevice(onScreen);
        input.AddDevice(realPad);
        Engine::PlayerInput::Instantiate(*playerTemplate, 0, "", -1, {onScreen, realPad, input.keyboard()});
        Frames(2);
    }
    ~MenuInput() override {
        // Teardown runs against the order of construction. The processor holds references to the
        // controller and goes first, and the resources are unloaded once nothing built here uses
        // them.
        menu.reset();
        GenericInputController::DestroyInstance();
        Engine::Resources::UnloadAll();
    }

    void Set(Engine::InputDevice& device, const char* control, float x, float y = 0) {
        // The value is applied at once, without waiting for a poll. The growing stamp makes each
        // change later than the one before.
        input.ApplyValue(*device.TryGetControl(control), Vector2(x, y), stamp += 0.001);
    }
    // Key presses go through the next frame's poll, as a real key does.
    void Key(const char* key, bool down) {
        input.QueueValue(*input.keyboard()->TryGetControl(key), Vector2(down ? 1.0f : 0.0f, 0));
    }
    void Stick(float x, float y) { Set(*onScreen, "leftStick", x, y); }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    // Members are built in this order: the input system takes the application in its constructor,
    // and the log capture is already open by then.
    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::InputSystem input{app};
    Vitrel::FrameEventsProvider* hub = nullptr;
    Vitrel::NullTimeController time;
    std::shared_ptr<Engine::Template> playerTemplate;
    GenericInputController* controller = nullptr;
    std::unique_ptr<UIInputProcessor> menu;
    std::shared_ptr<Engine::Gamepad> onScreen, realPad;
    std::vector<std::string> fired;
    double stamp = 1.0;
};

TEST_F(MenuInput, TheDominantAxisPastAQuarterPicksTheDirection) {
    // The threshold is strict: 0.25 does nothing and 0.26 moves. The axis with the larger
    // magnitude wins, 0.3 against 0.29, and an exact tie such as 0.7 and 0.7 goes to the vertical
    // one. Positive y is up and gives PrevV.
    struct {
        Vector2 stick;
        std::vector<std::string> fired;
    } cases[] = {
        {{0.3f, 0.29f}, {"NextH"}}, {{0.29f, 0.3f}, {"PrevV"}},   {{0.7f, 0.7f}, {"PrevV"}},
        {{0.25f, 0.0f}, {}},        {{0.26f, 0.0f}, {"NextH"}},   {{-0.5f, 0.1f}, {"PrevH"}},
        {{0.0f, -0.9f}, {"NextV"}},
    };
    for (const auto& c : cases) {
        // Centring the stick for a frame makes every case a fresh push; otherwise it could count
        // as the previous direction still held. Clearing the list comes after that frame.
        Stick(0, 0);
        Frames();
        fired.clear();
        Stick(c.stick.x, c.stick.y);
        Frames();
        EXPECT_EQ(fired, c.fired) << c.stick.x << ", " << c.stick.y;
    }
}

TEST_F(MenuInput, AHeldDirectionRepeatsAfterTheDelayThenEveryFifthOfASecond) {
    // No frame has run since this push, so the handler added below still receives the first event.
    Stick(0, -1);
    std::vector<float> at;
    menu->NextV.Add([&at] { at.push_back(Engine::Time::unscaledTime()); });
    Frames();
    const float pushed = at.at(0);
    // Together with the frame above this makes 60 frames. Events can fall only on whole frames:
    // the repeats come 25, 38 and 51 frames after the push, which is 0.417, 0.633 and 0.85
    // seconds. Another step of 13 would be frame 64, beyond the end, so the count is four.
    Frames(59);
    ASSERT_EQ(at.size(), 4u);
    // The tolerance is smaller than one frame of 0.0167 seconds, so a repeat that comes a frame
    // early or late fails.
    EXPECT_NEAR(at[1] - pushed, 0.42f, 0.01f);
    EXPECT_NEAR(at[2] - pushed, 0.63f, 0.01f);
    EXPECT_NEAR(at[3] - pushed, 0.85f, 0.01f);
    // Released inside the dead zone and pushed again: at once.
    Stick(0, -0.1f);
    // This frame lets the processor see the released stick before the next push. The fifth event
    // then comes without the usual wait.
    Frames();
    Stick(0, -1);
    Frames();
    EXPECT_EQ(at.size(), 5u);
}

TEST_F(MenuInput, APointerUsersFirstPadPressOnlySwitchesToTheController) {
    std::vector<ActiveInputType> changes;
    menu->OnActiveInputTypeChanged.Add([&changes](ActiveInputType t) { changes.push_back(t); });
    // The player starts out as a pointer user, so this press is spent on the change of input type
    // and no Submit follows.
    Set(*realPad, "buttonSouth", 1);
    Frames();
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(changes, std::vector<ActiveInputType>{ActiveInputType::Controller});
    // The button has to go up first, or the next value of 1 would not be a new press.
    Set(*realPad, "buttonSouth", 0);
    Frames();
    Set(*realPad, "buttonSouth", 1);
    Frames();
    EXPECT_EQ(fired, std::vector<std::string>{"Submit"});
}

TEST_F(MenuInput, EscapeCancelsOnceAndNothingHappensWithoutFocus) {
    // Press and release each get a frame of their own. Comparing the whole list also catches a
    // second Cancel on release.
    Key("escape", true);
    Frames();
    Key("escape", false);
    Frames();
    EXPECT_EQ(fired, std::vector<std::string>{"Cancel"});

    fired.clear();
    // Without focus both routes are tried together, the keyboard and the stick, and neither may
    // produce an event.
    app.SetFocused(false);
    Key("escape", true);
    Stick(1, 0);
    Frames();
    EXPECT_TRUE(fired.empty());
}

// The platform overlay takes focus from the listener alone: the menus follow
// the listener, not the application, while the scene has one.
TEST_F(MenuInput, TheScenesFocusListenerDecidesOverTheApplication) {
    auto* listener = Engine::GameObject::Create("AppFocusListener")->AddComponent<AppFocusListener>();
    // The callback is called directly, so the application itself remains focused and only the
    // listener reports the loss.
    listener->OnApplicationFocus(false);
    Stick(1, 0);
    Frames();
    EXPECT_TRUE(fired.empty());

    // The stick is centred while focus is still away, so the push after its return is a new one
    // and gives exactly one event.
    Stick(0, 0);
    Frames();
    listener->OnApplicationFocus(true);
    Stick(1, 0);
    Frames();
    EXPECT_EQ(fired, std::vector<std::string>{"NextH"});
}

}  // namespace
