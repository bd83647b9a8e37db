// The device layer over the real input system: players made from the
// game's player template (its helper hands them to the controller), devices
// added by the test with exact input time stamps, the simulated clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "input/GenericInputController.h"
#include "input/InputContentTypes.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/startup/NullStartupNeighbours.h"

namespace {

using namespace Vitrel::Input;
using Vitrel::IInputVariant;
using Vitrel::InputMode;
using Vitrel::RumblePattern;

// Both motors start at -1, a value no test expects from the pad, so a motor that was never written
// differs from one that was set to 0.
struct Motors {
    float low = -1, high = -1;
    int writes = 0;
};

// Fixture for the device layer without any processor above it. Tests therefore call the variants
// directly, and have to trigger the refresh of the last used device themselves by asking for
// LastActiveTime.
class DeviceLayer : public ::testing::Test {
protected:
    // Registration precedes loading, and loading precedes Initialize, which takes the rumble
    // resources. If an asset fails to load, the captured log is printed to show why.
    DeviceLayer() {
        Engine::RegisterInputContentTypes();
        RegisterInputContentTypes();
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        playerTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        auto rumble = Engine::Resources::Load<RumbleResources>("Gameplay/RumbleResources");
        EXPECT_TRUE(playerTemplate && rumble) << log.Text();
        controller = &GenericInputController::Initialize(*hub, time, rumble);
    }
    // The controller is a single shared instance, so it is taken down after each test to let the
    // next fixture initialize a fresh one.
    ~DeviceLayer() override {
        GenericInputController::DestroyInstance();
        Engine::Resources::UnloadAll();
    }

    // A pad whose motor writes the test sees; an empty description makes the
    // on-screen controls' kind of virtual pad.
    std::shared_ptr<Engine::Gamepad> Pad(const std::string& description, Motors* motors = nullptr) {
        // The callback stands in for the pad's motors. Without a Motors object it returns at once,
        // so pads in tests that ignore rumble need no extra setup.
        auto pad = std::make_shared<Engine::Gamepad>("Gamepad", "Pad", description, [motors](float low, float high) {
            if (!motors) return;
            motors->low = low;
            motors->high = high;
            ++motors->writes;
        });
        input.AddDevice(pad);
        return pad;
    }
    // Joins a player under the given index. The template's own helper attaches it to the
    // controller, so the variant of that index works without another call here.
    Engine::PlayerInput* Join(int index, std::vector<std::shared_ptr<Engine::InputDevice>> devices) {
        return Engine::PlayerInput::Instantiate(*playerTemplate, index, "", -1, std::move(devices));
    }
    // The caller chooses the time stamp, which decides which device counts as last used. The value
    // goes into x, as a button or trigger has a single axis.
    void Press(Engine::InputDevice& device, const char* control, float value, double stamp) {
        input.ApplyValue(*device.TryGetControl(control), Engine::Vector2(value, 0), stamp);
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::InputSystem input{app};
    Vitrel::FrameEventsProvider* hub = nullptr;
    Vitrel::NullTimeController time;
    std::shared_ptr<Engine::Template> playerTemplate;
    GenericInputController* controller = nullptr;
};

TEST_F(DeviceLayer, AVariantWithoutAPlayerReadsNothing) {
    // Index 1 is valid even though nobody joined, because the controller has a variant for each of
    // its two players from the start.
    IInputVariant& variant = *controller->GetInputVariant(1);
    // A time of -1 marks a variant that has seen no input, and lies below every stamp used in
    // these tests.
    EXPECT_EQ(variant.LastActiveTime(), -1.0);
    EXPECT_FALSE(variant.IsPhysicalController());
    EXPECT_EQ(variant.PhysicalDeviceLayoutName(), "");
    EXPECT_EQ(variant.InputAxisValue(), Engine::Vector2());
    EXPECT_EQ(variant.Gust(), 0.0f);
    EXPECT_FALSE(variant.Submit() || variant.Pause() || variant.Shield());
    EXPECT_EQ(variant.InputType(), Vitrel::InputType::InputGeneric);
}

TEST_F(DeviceLayer, TheNewestDeviceIsTheLastOneAndEqualStampsKeepTheEarlier) {
    auto first = Pad("First Pad");
    auto second = Pad("Second Pad");
    Join(0, {first, second});
    IInputVariant& variant = *controller->GetInputVariant(0);
    // With both presses stamped 5.0, the first pad stays active: a device has to be strictly newer
    // to take over. The stamp of 6.0 below is newer, so the second pad wins.
    Press(*first, "buttonSouth", 1, 5.0);
    Press(*second, "buttonSouth", 1, 5.0);
    Frames();
    // Asking for the time also refreshes the choice of device, so it comes before the check of
    // ActiveDevice.
    EXPECT_EQ(variant.LastActiveTime(), 5.0);
    EXPECT_EQ(controller->Variant(0).ActiveDevice(), first);
    Press(*second, "buttonNorth", 1, 6.0);
    Frames();
    EXPECT_EQ(variant.LastActiveTime(), 6.0);
    EXPECT_EQ(controller->Variant(0).ActiveDevice(), second);
}

TEST_F(DeviceLayer, ARealPadOrAKeyboardIsAPhysicalControllerButTheOnScreenPadIsNot) {
    auto real = Pad("Real Pad");
    // This pad differs from the real one only in its empty description, and that is enough for it
    // not to count as physical.
    auto onScreen = Pad("");
    auto keyboard = input.keyboard();
    Join(0, {real, onScreen, keyboard});
    IInputVariant& variant = *controller->GetInputVariant(0);
    struct {
        Engine::InputDevice* device;
        const char* control;
        bool physical;
    } cases[] = {{real.get(), "buttonSouth", true}, {onScreen.get(), "buttonSouth", false},
                 {keyboard.get(), "space", true}};
    // The stamps run 11, 12, 13, so each case's device is the newest when it is examined and
    // becomes the active one.
    double stamp = 10.0;
    for (const auto& c : cases) {
        Press(*c.device, c.control, 1, stamp += 1.0);
        Frames();
        EXPECT_EQ(variant.IsPhysicalController(), c.physical) << c.device->description();
    }
}

TEST_F(DeviceLayer, TheShieldNeedsMoreThanHalfTheTrigger) {
    auto pad = Pad("Real Pad");
    Join(0, {pad});
    // The trigger is read through the gameplay map, which is enabled in this mode.
    controller->SetInputMode(InputMode::Game);
    IInputVariant& variant = *controller->GetInputVariant(0);
    // The limit itself is still off: 0.5 gives false and 0.51 gives true. The stamps, 1.5 and
    // 1.51, rise along with the values.
    for (const auto& [value, on] : std::vector<std::pair<float, bool>>{{0.5f, false}, {0.51f, true}}) {
        Press(*pad, "leftTrigger", value, 1.0 + value);
        Frames();
        EXPECT_EQ(variant.Shield(), on) << value;
    }
}

TEST_F(DeviceLayer, TheModeEnablesOneMapAlsoForAPlayerAttachedLater) {
    // The mode is set while no player exists. The controller has to remember it and apply it to
    // the player that joins on the next line.
    controller->SetInputMode(InputMode::Game);
    Engine::PlayerInput* player = Join(0, {Pad("Real Pad")});
    EXPECT_TRUE(player->actions()->FindActionMap("Gameplay")->enabled());
    EXPECT_FALSE(player->actions()->FindActionMap("UI")->enabled());
    // Changing the mode also reaches a player who is already attached, and Disabled switches the
    // gameplay map off again.
    controller->SetInputMode(InputMode::Disabled);
    EXPECT_FALSE(player->actions()->FindActionMap("Gameplay")->enabled());
}

// Events pass only after two refreshes in a row agree on the last device. This keeps the press
// that brings a device into use from also acting as a command.
TEST_F(DeviceLayer, ButtonEventsWaitForTheLastDeviceToSettle) {
    auto pad = Pad("Real Pad");
    Join(0, {pad});
    IInputVariant& variant = *controller->GetInputVariant(0);
    Press(*pad, "buttonSouth", 1, 2.0);
    Frames();
    variant.LastActiveTime();  // the first refresh finds a new device
    EXPECT_FALSE(variant.AllowInputEvents());
    Frames();
    variant.LastActiveTime();  // unchanged since
    EXPECT_TRUE(variant.AllowInputEvents());
}

TEST_F(DeviceLayer, AnUnknownPlayerIsRefusedWithTheNumberOfPlayers) {
    // A try block is used in place of EXPECT_THROW because the message is checked too. It is
    // matched letter for letter, so rewording it means changing this test.
    try {
        controller->GetInputVariant(2);
        FAIL() << "no error";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("playerIndex mast be >= 0 and < 2"), std::string::npos) << e.what();
    }
    // For rumble only the index above the range is checked here, since -1 is accepted there and
    // addresses no single player.
    EXPECT_THROW(controller->StartRumble(2, RumblePattern::BallLaunch), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(controller->GetInputVariant(-1), Base::ArgumentOutOfRangeException);
}

TEST_F(DeviceLayer, AnAssetWithoutAnActionTheGameReadsCannotBeAttached) {
    // The asset is built by hand with both maps, and neither of them has a "Detail" action.
    auto asset = std::make_shared<Engine::InputActionAsset>();
    Engine::InputActionMap& game = asset->AddActionMap("Gameplay");
    for (const char* name : {"Score", "Pause", "MouseMove", "Move", "Gust", "Vortex", "Shield", "LaunchBall",
                             "ShardStorm", "Restart", "Debug"})
        game.AddAction(name);
    Engine::InputActionMap& ui = asset->AddActionMap("UI");
    for (const char* name : {"Move", "Submit", "Cancel", "PageDown", "PageUp", "TabLeft", "TabRight", "Pause", "Debug"})
        ui.AddAction(name);
    auto original = Engine::GameObject::CreateTemplate("BarePlayer");
    original->AddComponent<Engine::PlayerInput>()->SetActions(asset);
    Engine::PlayerInput* player = Engine::PlayerInput::Instantiate(*original, 1);
    // This variant stands apart from the controller's own, so the failed attachment can be
    // provoked directly.
    GenericPlayerInput variant;
    try {
        variant.SetPlayerInput(player);
        FAIL() << "attached";
    } catch (const Base::InvalidOperationException& e) {
        // The error has to name the missing action, so that whoever edits the input asset can find
        // the gap.
        EXPECT_NE(std::string(e.what()).find("Detail"), std::string::npos) << e.what();
    }
    // After the refusal the variant still answers like one without a player.
    EXPECT_FALSE(variant.Submit());
}

TEST_F(DeviceLayer, RumbleMixesOntoTheLastPadOfPlayersWithVibration) {
    Motors motors;
    auto pad = Pad("Real Pad", &motors);
    Join(0, {pad, input.keyboard()});
    // The pad has to be player 0's last used device before the rumble starts, since rumble goes to
    // the last pad. The refresh two lines below makes that choice take effect.
    Press(*pad, "buttonSouth", 1, 1.0);
    Frames();
    controller->GetInputVariant(0)->LastActiveTime();
    controller->StartRumble(-1, RumblePattern::Settings);
    controller->StartRumble(1, RumblePattern::BallLaunch);  // single play: player 1 has no vibration
    // Player 1 has no pad whose motors could be watched, so the test looks at the list of running
    // rumbles.
    EXPECT_EQ(controller->Variant(1).RumblerHelper().Rumbles().size(), 0u);
    Frames();
    // The motors are read after a frame has passed, and both must be running for this pattern.
    EXPECT_GT(motors.low, 0.0f);
    EXPECT_GT(motors.high, 0.0f);

    // Leaving the pad for the keyboard stops its motors at the next refresh.
    Press(*input.keyboard(), "space", 1, 50.0);
    Frames();
    controller->GetInputVariant(0)->LastActiveTime();
    // The pattern is not stopped by the test. Only the move to the keyboard, whose stamp of 50
    // beats the pad's 1, brings the motors back to 0.
    EXPECT_EQ(motors.low, 0.0f);
    EXPECT_EQ(motors.high, 0.0f);
}

TEST_F(DeviceLayer, AStrengthOutsideTheSettingIsRefusedAndLogged) {
    // This is the same object the controller was given, which is why its index follows the calls
    // to SetRumbleStrength.
    auto rumble = Engine::Resources::Load<RumbleResources>("Gameplay/RumbleResources");
    controller->SetRumbleStrength(3);
    EXPECT_EQ(rumble->StrengthIndex(), 3);
    // Index 3 was accepted above, while 4 and -1 lie just outside the range. A refused value
    // leaves the old setting in place and logs one error, making two in all.
    for (int bad : {4, -1}) {
        controller->SetRumbleStrength(bad);
        EXPECT_EQ(rumble->StrengthIndex(), 3);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
    controller->StartRumble(0, RumblePattern::BallLaunch);  // no out-of-range row
}

}  // namespace
