/*
 * Drives the input system with injected keys, mouse motion and virtual pads and checks what
 * devices, actions and the older Input queries report. Most tests follow one cycle: queue input,
 * run a frame, read the state, then run another frame to see what lasts and what was true for one
 * frame only. Players are joined with explicit devices, and their actions are read through the
 * player rather than through the fixture's asset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/OnScreenControl.h"
#include "engine/runtime/Debug.h"
#include "tests/engine/input/InputFixture.h"

namespace VitrelTest {
namespace {

using namespace Engine;

using InputSystemTest = InputFixture;

TEST_F(InputSystemTest, OnlyDevicesOfSupportedLayoutsAreOfferedAsUnpaired) {
    // The pad becomes a device only when a frame has pumped SDL's events, so Frame comes before
    // DeviceOf.
    VirtualPad pad("Hot Pad", 0x054c, 0x09cc);  // a DualShock 4: derives from "Gamepad"
    Frame();
    auto device = DeviceOf(pad);
    ASSERT_TRUE(device);
    input->SetSupportedDevices({"Keyboard", "Gamepad"});
    // The pad passes although its own layout is not listed, because it derives from one that is.
    // The mouse and the touchscreen are left out.
    EXPECT_EQ(input->GetUnpairedInputDevices(), (std::vector<std::shared_ptr<InputDevice>>{input->keyboard(), device}));
    EXPECT_FALSE(input->IsSupported(*input->touchscreen()));
    input->SetSupportedDevices({});
    // An empty list lifts the filter, so all four devices are offered: keyboard, mouse,
    // touchscreen and pad.
    EXPECT_EQ(input->GetUnpairedInputDevices().size(), 4u);
}

TEST_F(InputSystemTest, HotPluggedPadIsUnownedAndItsFirstPressIsReported) {
    // Pairs the keyboard and mouse with a player, so the pad plugged in later is the unowned
    // device and the keyboard must be absent from the unpaired list.
    Join(0, "PC-Player1", {input->keyboard(), input->mouse()});
    // Unpaired use is reported only while this count is above zero; it goes back to 0 below.
    input->SetListenForUnpairedDeviceActivity(1);
    std::vector<std::string> used;
    input->onUnpairedDeviceUsed.Add([&](InputControl* c) { used.push_back(c->device().layout() + "/" + c->name()); });
    std::vector<AnyButtonPress> presses;
    Base::Disposable watch = input->OnAnyButtonPress([&](const AnyButtonPress& p) { presses.push_back(p); });
    int added = 0;
    input->onDeviceChange.Add([&](std::shared_ptr<InputDevice>, InputDeviceChange c) {
        added += c == InputDeviceChange::Added;
    });

    // Plugged in after the handlers are added, so that the Added change is seen and counted.
    VirtualPad pad("Hot Pad", 0x054c, 0x09cc);  // a DualShock 4
    Frame();
    auto device = DeviceOf(pad);
    ASSERT_TRUE(device);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(device->layout(), "DualShock4GamepadHID");
    EXPECT_EQ(device->description(), "Hot Pad");
    EXPECT_TRUE(device->IsGamepad());
    auto unpaired = input->GetUnpairedInputDevices();
    EXPECT_NE(std::find(unpaired.begin(), unpaired.end(), device), unpaired.end());
    EXPECT_EQ(std::find(unpaired.begin(), unpaired.end(), input->keyboard()), unpaired.end());

    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    ASSERT_EQ(presses.size(), 1u);
    // Compares addresses: the control has to belong to the very device found above, not to one
    // that looks alike.
    EXPECT_EQ(&presses[0].control->device(), device.get());
    EXPECT_EQ(presses[0].control->name(), "buttonSouth");
    EXPECT_TRUE(presses[0].isButton);
    EXPECT_FALSE(presses[0].alreadyPressedThisFrame);
    EXPECT_EQ(used, std::vector<std::string>{"DualShock4GamepadHID/buttonSouth"});

    // Nobody listening: no report. The observer is gone once disposed.
    input->SetListenForUnpairedDeviceActivity(0);
    watch.Dispose();
    // Gives both reports a fresh press to miss. The counts staying at 1 show that neither the
    // listener nor the observer heard the B button.
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
    pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(presses.size(), 1u);
}

// All three events are handled in one frame, so the state at its end shows a single held key. Each
// press still has to be reported.
TEST_F(InputSystemTest, PressReleasePressInOneFrameIsReportedAsRepeated) {
    std::vector<AnyButtonPress> presses;
    Base::Disposable watch = input->OnAnyButtonPress([&](const AnyButtonPress& p) { presses.push_back(p); });
    Key(SDL_SCANCODE_SPACE, true);
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    auto space = [&](const AnyButtonPress& p) { return p.control->name() == "space"; };
    // Two presses and one release give two reports, as releases do not count. Only the space
    // control is counted, whatever else reports the same key.
    ASSERT_EQ(std::count_if(presses.begin(), presses.end(), space), 2);
    std::vector<AnyButtonPress> s;
    std::copy_if(presses.begin(), presses.end(), std::back_inserter(s), space);
    EXPECT_FALSE(s[0].alreadyPressedThisFrame);
    EXPECT_TRUE(s[1].alreadyPressedThisFrame);
}

TEST_F(InputSystemTest, DisplayNamesOfPaths) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Covers fixed names such as "/" for slash as well as the fallbacks: an unknown control is
    // split at its capitals, so someNewButton gives "Some New Button", and text that is not a path
    // comes back unchanged.
    const Case cases[] = {
        {"<Keyboard>/leftCtrl", "Left Control"}, {"<Keyboard>/rightShift", "Right Shift"},
        {"<Keyboard>/space", "Space"},           {"<Gamepad>/dpad/up", "D-Pad Up"},
        {"<Keyboard>/a", "A"},                   {"<Keyboard>/slash", "/"},
        {"<Keyboard>/upArrow", "Up Arrow"},      {"<Keyboard>/enter", "Enter"},
        {"<Mouse>/delta", "Delta"},              {"<Mouse>/leftButton", "Left Button"},
        {"<Gamepad>/buttonSouth", "Button South"}, {"<DualShock4GamepadHID>/leftTrigger", "Left Trigger"},
        {"<Gamepad>/leftStick", "Left Stick"},   {"<Gamepad>/start", "Start"},
        {"<Gamepad>/someNewButton", "Some New Button"}, {"not a path", "not a path"},
    };
    for (const Case& c : cases) {
        InputBinding b;
        b.path = c.path;
        EXPECT_EQ(b.ToDisplayString(), c.name) << c.path;
    }
    InputAction* move = asset->FindAction("Gameplay/Move");
    // The arrows composite takes index 0 and its parts 1 to 4, so the letters composite is at 5
    // and its "up" part at 6.
    EXPECT_EQ(move->GetBindingDisplayString(5), "W/S/A/D");
    const InputBinding& up = move->bindings()[6];
    EXPECT_EQ(up.name, "up");
    EXPECT_EQ(up.action, "Move");
    EXPECT_EQ(up.GroupList(), std::vector<std::string>{"PC-Player2"});
    InputBinding overridden = up;
    // An override wins over the binding's own path, and is set on a copy so that the asset keeps
    // its binding.
    overridden.overridePath = "<Keyboard>/i";
    EXPECT_EQ(overridden.effectivePath(), "<Keyboard>/i");
}

TEST_F(InputSystemTest, BindingMasksSelectByGroup) {
    InputBinding b;
    b.groups = "Gamepad;PlayStation";
    // A mask without groups lets every binding through.
    EXPECT_TRUE(InputBindingMask{}.Matches(b));
    EXPECT_TRUE(InputBindingMask::MaskByGroup("PlayStation").Matches(b));
    EXPECT_FALSE(InputBindingMask::MaskByGroup("PC-Player1").Matches(b));
    // One group in common is enough, even when the other one is not among the binding's groups.
    EXPECT_TRUE(InputBindingMask::MaskByGroups({"PC-Player1", "Gamepad"}).Matches(b));
}

TEST_F(InputSystemTest, UnknownControlPathWarnsAndBindsNothing) {
    auto a = std::make_shared<InputActionAsset>();
    InputAction& act = a->AddActionMap("M").AddAction("Jump");
    // The unknown key comes first on purpose: it must not stop the valid binding after it from
    // working.
    act.AddBinding("<Keyboard>/noSuchKey");
    act.AddBinding("<Keyboard>/space");
    ScopedLogCapture log;
    a->Enable();
    a->Disable();
    a->Enable();  // warned once per binding
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_NE(log.Text().find("<Keyboard>/noSuchKey"), std::string::npos);
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(act.triggered());
}

TEST_F(InputSystemTest, InteractionsFireOnPressReleaseOrBoth) {
    PlayerInput* p = Join(0, "PC-Player1", {input->keyboard(), input->mouse()});
    // Names without a map are enough here, as each of these actions exists in one map only.
    InputAction* score = p->actions()->FindAction("Score");      // press and release
    InputAction* storm = p->actions()->FindAction("ShardStorm");  // release
    int scorePerformed = 0;
    score->performed.Add([&](InputAction::CallbackContext ctx) {
        ++scorePerformed;
        // Checked inside the callback, so it holds for the press as well as for the release.
        EXPECT_EQ(ctx.control->name(), "tab");
    });
    Key(SDL_SCANCODE_TAB, true);
    // For this scheme the storm action waits for the release, so it must stay silent in this frame
    // and fire in the next.
    Key(SDL_SCANCODE_RCTRL, true);
    Frame();
    EXPECT_TRUE(score->triggered());
    EXPECT_FALSE(storm->triggered());
    Key(SDL_SCANCODE_TAB, false);
    Key(SDL_SCANCODE_RCTRL, false);
    Frame();
    EXPECT_TRUE(score->triggered());
    EXPECT_TRUE(storm->triggered());
    // One call for Tab going down and one for it coming up.
    EXPECT_EQ(scorePerformed, 2);

    // A tap that starts and ends within one frame still fires once.
    InputAction* launch = p->actions()->FindAction("LaunchBall");
    Key(SDL_SCANCODE_SLASH, true);
    Key(SDL_SCANCODE_SLASH, false);
    Frame();
    EXPECT_TRUE(launch->triggered());
    // A trigger lasts for a single frame, so it is gone in the next one although nothing else
    // happened.
    Frame();
    EXPECT_FALSE(launch->triggered());
}

// A slow frame can hold a whole tap: an arrow pressed and released within
// one frame still gives its direction for that frame, then nothing.
TEST_F(InputSystemTest, AnArrowTappedWithinOneFrameGivesItsDirectionForThatFrame) {
    PlayerInput* p = Join(0, "PC-Player1", {input->keyboard(), input->mouse()});
    InputAction* move = p->actions()->FindAction("Move");
    const struct {
        SDL_Scancode key;
        Vector2 direction;
    } cases[] = {{SDL_SCANCODE_UP, {0, 1}},
                 {SDL_SCANCODE_DOWN, {0, -1}},
                 {SDL_SCANCODE_LEFT, {-1, 0}},
                 {SDL_SCANCODE_RIGHT, {1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        Key(c.key, true);
        Key(c.key, false);
        Frame();
        // The key is already up by now, so the held state alone would give zero; the value has to
        // come from the press within the frame.
        Vector2 v = move->ReadValue<Vector2>();
        EXPECT_FLOAT_EQ(v.x, c.direction.x);
        EXPECT_FLOAT_EQ(v.y, c.direction.y);
        // Without this second frame a direction that stuck would go unnoticed and spill into the
        // next case.
        Frame();
        v = move->ReadValue<Vector2>();
        EXPECT_FLOAT_EQ(v.x, 0.0f);
        EXPECT_FLOAT_EQ(v.y, 0.0f);
    }
}

TEST_F(InputSystemTest, AnalogTriggerReadsAsFloat) {
    VirtualPad pad;
    // Lets the input system see the pad first; DeviceOf would otherwise give null to Join.
    Frame();
    PlayerInput* p = Join(0, "Gamepad", {DeviceOf(pad)});
    // A virtual trigger spans the whole axis range: 0 is half pulled.
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    Frame();
    // The axis has no exact middle, as it runs from -32768 to 32767, hence the tolerance.
    EXPECT_NEAR(p->actions()->FindAction("Shield")->ReadValue<float>(), 0.5f, 1e-3f);
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Frame();
    EXPECT_FLOAT_EQ(p->actions()->FindAction("Shield")->ReadValue<float>(), 1.0f);
}

TEST_F(InputSystemTest, LegacyKeyQueries) {
    Key(SDL_SCANCODE_ESCAPE, true);
    Key(SDL_SCANCODE_UP, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    // No new event arrives in this frame: the key is still held, but it no longer counts as having
    // just gone down.
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::DownArrow));
}

// The window's pixels of motion, summed over the frame and scaled by the
// binding (the game's asset makes them steering values).
TEST_F(InputSystemTest, MouseDeltaIsPerFrameAndScaledByItsBinding) {
    // The scheme matters, as the mouse binding belongs to PC-Player1 alone.
    PlayerInput* p = Join(0, "PC-Player1", {input->keyboard(), input->mouse()});
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = 3;
    e.motion.yrel = 4;
    SDL_PushEvent(&e);
    // The same event goes in twice, so the frame has to add them up: 3 + 3 = 6 across and 4 + 4 =
    // 8 down. SDL counts y downwards and the input system upwards, so the result is 0.096 and
    // -0.128.
    SDL_PushEvent(&e);
    Frame();
    Vector2 d = p->actions()->FindAction("MouseMove")->ReadValue<Vector2>();
    EXPECT_FLOAT_EQ(d.x, 6.0f * 0.016f);
    EXPECT_FLOAT_EQ(d.y, -8.0f * 0.016f);  // up is positive
    // With no motion in the frame the delta falls back to zero instead of keeping its last value.
    Frame();
    EXPECT_FLOAT_EQ(p->actions()->FindAction("MouseMove")->ReadValue<Vector2>().x, 0.0f);
}

// The smallest on-screen control: it stores its path and lets a test send a value directly,
// without any touch handling.
class TestButton : public OnScreenControl {
public:
    const std::string& controlPath() const override { return m_path; }
    void SetControlPath(std::string path) override { m_path = std::move(path); }
    void Press(float v) { SendValueToControl(v); }

private:
    // The game's Pause action is bound to this control, which is how the test sees the press
    // arrive.
    std::string m_path = "<Gamepad>/start";
};

TEST_F(InputSystemTest, LegacyNamedButtonsReadTheirKeysAndEveryPad) {
    VirtualPad pad;
    Frame();
    struct Case {
        const char* button;
        int scancode;  // -1: the pad's button instead
        SDL_GameControllerButton padButton;
    } cases[] = {
        {"Submit", SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_INVALID},
        {"Submit", SDL_SCANCODE_SPACE, SDL_CONTROLLER_BUTTON_INVALID},
        {"Submit", -1, SDL_CONTROLLER_BUTTON_A},
        {"Cancel", SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_INVALID},
        {"Cancel", -1, SDL_CONTROLLER_BUTTON_B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.scancode));
        // The other name is checked as well, so a key that answered to both would be noticed.
        const char* other = std::string_view(c.button) == "Submit" ? "Cancel" : "Submit";
        // Changes the key or the pad's button and runs the frame that delivers it, so the checks
        // can follow at once.
        auto press = [&](bool down) {
            if (c.scancode >= 0) Key(static_cast<SDL_Scancode>(c.scancode), down);
            else pad.SetButton(c.padButton, down);
            Frame();
        };
        press(true);
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        EXPECT_TRUE(Input::GetButton(c.button));
        EXPECT_FALSE(Input::GetButton(other));
        // A second frame with the button still down separates the two queries: GetButtonDown ends
        // while GetButton stays true.
        Frame();
        EXPECT_FALSE(Input::GetButtonDown(c.button));
        EXPECT_TRUE(Input::GetButton(c.button));
        press(false);
        EXPECT_TRUE(Input::GetButtonUp(c.button));
        EXPECT_FALSE(Input::GetButton(c.button));
    }
    EXPECT_FALSE(Input::GetButton("Fire1")) << "an unknown name is never pressed";
}

TEST_F(InputSystemTest, OnScreenControlsFeedAVirtualPad) {
    GameObject* go = GameObject::Create("Touch");
    auto* button = go->AddComponent<TestButton>();
    // The device exists as soon as the component is added, before any frame has run. The cast
    // gives null if it is not a gamepad.
    auto virtualPad = std::dynamic_pointer_cast<Gamepad>(button->device());
    ASSERT_TRUE(virtualPad);
    EXPECT_EQ(virtualPad->layout(), "Gamepad");
    EXPECT_TRUE(virtualPad->description().empty());

    // The player is paired with the virtual pad alone, so the trigger below can only come from the
    // on-screen control.
    PlayerInput* p = Join(0, "", {virtualPad});
    button->Press(1.0f);
    Frame();
    EXPECT_TRUE(p->actions()->FindAction("Pause")->triggered());

    // Switching the control off lets go of the button.
    go->SetActive(false);
    // The button was never released by hand, so only the deactivation can have let it go.
    Frame();
    EXPECT_FALSE(virtualPad->start().isPressed());

    ScopedLogCapture log;
    button->SetControlPath("<Gamepad>/nothing");
    button->Press(1.0f);
    // Setting a path to an unknown control and then pressing gives one warning in all, not one for
    // each step.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

}  // namespace
}  // namespace VitrelTest
