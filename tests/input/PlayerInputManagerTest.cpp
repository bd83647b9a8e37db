// Device pairing over the real input system: the game's player template and
// input actions from content, pads and the keyboard pressed by the test, the
// simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "input/GameInputProcessor.h"
#include "input/GenericInputController.h"
#include "input/InputContentTypes.h"
#include "input/RumbleResources.h"
#include "shell/frame/FrameEventsProvider.h"
#include "input/PlayerInputManager.h"

namespace {

using Vitrel::Input::PlayerInputManager;
using Device = std::shared_ptr<Engine::InputDevice>;

// Fixture for pairing devices with player slots 0 and 1. While the manager listens, a button press
// on a device can fill or empty a slot, and the two callbacks record each change. Most checks
// compare those records with the devices each slot holds.
class Pairing : public ::testing::Test {
protected:
    // The manager's template and actions are assigned by hand from loaded content, after the types
    // are registered. If either is missing, the captured log is printed.
    Pairing() {
        Engine::RegisterInputContentTypes();
        Vitrel::Input::RegisterInputContentTypes();
        manager = Engine::GameObject::Create("PlayerInputManager")->AddComponent<PlayerInputManager>();
        manager->m_playerInputTemplate = Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput");
        manager->InputActions = Engine::Resources::Load<Engine::InputActionAsset>("InputSystem/VitrelInputActions");
        EXPECT_TRUE(manager->m_playerInputTemplate && manager->InputActions) << log.Text();
    }
    ~Pairing() override { Engine::Resources::UnloadAll(); }

    std::shared_ptr<Engine::Gamepad> Pad(const std::string& name) {
        auto pad = std::make_shared<Engine::Gamepad>("Gamepad", name, name, nullptr);
        input.AddDevice(pad);
        return pad;
    }
    // The name must exist on the device, since the result is dereferenced directly.
    Engine::InputControl& Control(const Device& device, const char* name) { return *device->TryGetControl(name); }
    // Sends only the press and runs no frame. Tests use it alone when they need several reports
    // within one frame, or want to look before objects are destroyed.
    void Down(const Device& device, const char* control) {
        input.ApplyValue(Control(device, control), Engine::Vector2(1, 0), -1);
    }
    void Up(const Device& device, const char* control) {
        input.ApplyValue(Control(device, control), Engine::Vector2(0, 0), -1);
    }
    // A whole press, then a frame, so the next press is a new one.
    void Press(const Device& device, const char* control) {
        Down(device, control);
        Up(device, control);
        Frames();
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }
    // Joins and leaves are recorded separately, in the order they happen. A primary device is
    // optional; when given, it is the one player 0 is to keep.
    void Listen(const Device& primary = nullptr) {
        manager->ListenForPairing([this](int slot, Device device) { paired.emplace_back(slot, std::move(device)); },
                                  [this](int slot) { unpaired.push_back(slot); }, primary);
    }
    // An empty slot gives an empty list, so comparing with a list of devices also fails cleanly
    // when nobody has joined.
    std::vector<Device> DevicesOf(int slot) const {
        Engine::PlayerInput* player = manager->PlayerInputs(slot);
        return player ? player->devices() : std::vector<Device>{};
    }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::InputSystem input{app};
    PlayerInputManager* manager = nullptr;
    std::vector<std::pair<int, Device>> paired;
    std::vector<int> unpaired;
};

TEST_F(Pairing, InitialiseLeavesTheTouchscreenOutAndGivesPlayerZeroEveryOtherDevice) {
    auto pad = Pad("Pad");
    manager->Initialise();
    const auto& supported = input.supportedDevices();
    EXPECT_FALSE(supported.empty());
    EXPECT_EQ(std::count(supported.begin(), supported.end(), "Touchscreen"), 0);
    EXPECT_NE(std::count(supported.begin(), supported.end(), "Keyboard"), 0);
    // The comparison includes the order: keyboard, mouse, then the pad this test added. No second
    // player is created.
    EXPECT_EQ(DevicesOf(0), (std::vector<Device>{input.keyboard(), input.mouse(), pad}));
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
}

TEST_F(Pairing, APadJoinsWithAnySchemeAndTheKeyboardWithTheSchemeOfItsBinding) {
    // The pad's binding lists two groups, so the mask holds both and no scheme is fixed. The
    // keyboard's binding has a single group, which becomes both the mask and the scheme.
    struct {
        const char* name;
        bool primaryIsPad;
        const char* joinControl;
        const char* groups;
        const char* scheme;
    } cases[] = {
        {"second pad", false, "buttonSouth", "Gamepad;PlayStation", ""},
        {"keyboard space", true, "space", "PC-Player2", "PC-Player2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto primaryPad = Pad("Primary");
        auto secondPad = Pad("Second");
        Device primary = c.primaryIsPad ? Device(primaryPad) : Device(input.keyboard());
        Device joiner = c.primaryIsPad ? Device(input.keyboard()) : Device(secondPad);
        // Player 0 is bound first, so the joining device finds slot 1 as the only free one.
        manager->BindPrimaryDevice(primary);
        Listen();
        Press(joiner, c.joinControl);
        ASSERT_NE(manager->PlayerInputs(1), nullptr);
        EXPECT_EQ(DevicesOf(1), std::vector<Device>{joiner});
        EXPECT_EQ(manager->PlayerInputs(1)->currentControlScheme(), c.scheme);
        EXPECT_EQ(manager->BindingMask(1).groups, c.groups);
        EXPECT_EQ(paired, (std::vector<std::pair<int, Device>>{{1, joiner}}));
        manager->FinishListeningForPairing();
        // The fixture lives through both cases, so the state is undone by hand. Both slots are
        // emptied, a frame lets the destroyed players go, and then the records and pads are
        // removed.
        manager->UnpairPlayer(0);
        manager->SingleplayerBindState();
        Frames();
        paired.clear();
        input.RemoveDevice(primaryPad);
        input.RemoveDevice(secondPad);
    }
}

TEST_F(Pairing, TheJoinedDeviceLeavesOnlyWithTheCancelOfItsOwnScheme) {
    auto pad = Pad("Pad");
    manager->BindPrimaryDevice(pad);
    Listen();
    Press(input.keyboard(), "space");  // joins as "PC-Player2"
    // The object is noted now, because the slot no longer leads to it once the player has left.
    Engine::GameObject* joined = manager->PlayerInputs(1)->gameObject();

    // The same keyboard carries two schemes. Having joined with "PC-Player2", it ignores the
    // cancel key of the other scheme, and a second submit does not join it again.
    Press(input.keyboard(), "escape");  // the "Cancel" of "PC-Player1"
    Press(input.keyboard(), "space");   // "Submit" of the joined device
    EXPECT_NE(manager->PlayerInputs(1), nullptr);
    EXPECT_TRUE(unpaired.empty());
    EXPECT_EQ(paired.size(), 1u);

    // No frame runs after this press, so the player's object is only marked for destruction and
    // can still be examined below.
    Down(input.keyboard(), "backspace");
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
    EXPECT_EQ(unpaired, std::vector<int>{1});
    EXPECT_FALSE(input.IsPairedToAnyUser(*input.keyboard()));
    EXPECT_TRUE(joined->IsMarkedForDestroy());
    // The leaving of player 1 has no effect on player 0's pad.
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{pad});
}

TEST_F(Pairing, FromStartUpPlayerZeroKeepsItsPrimaryDeviceWhileASecondPadJoins) {
    // Start-up gives player 0 every device; the pairing screen names the one
    // player 0 last used.
    struct Case {
        const char* name;
        bool primaryIsKeyboard;
    };
    for (const Case c : {Case{"pad", false}, Case{"keyboard", true}}) {
        SCOPED_TRACE(c.name);
        auto first = Pad("First");
        auto second = Pad("Second");
        // This is the start-up state, where player 0 holds everything. The second pad can join
        // only if it is taken from player 0 first.
        manager->Initialise();
        const std::vector<Device> everything{input.keyboard(), input.mouse(), first, second};
        ASSERT_EQ(DevicesOf(0), everything);
        const Device primary = c.primaryIsKeyboard ? Device(input.keyboard()) : Device(first);
        // Naming the primary device reduces player 0 to it at once, before any button is pressed.
        Listen(primary);
        const std::vector<Device> kept = c.primaryIsKeyboard ? std::vector<Device>{input.keyboard(), input.mouse()}
                                                             : std::vector<Device>{first};
        EXPECT_EQ(DevicesOf(0), kept) << "a keyboard keeps its mouse";
        Press(second, "buttonSouth");
        ASSERT_NE(manager->PlayerInputs(1), nullptr);
        EXPECT_EQ(DevicesOf(1), std::vector<Device>{second});
        EXPECT_EQ(paired, (std::vector<std::pair<int, Device>>{{1, second}}));
        // Each primary device has its own submit control, enter on the keyboard and the south
        // button on the pad.
        Press(primary, c.primaryIsKeyboard ? "enter" : "buttonSouth");
        EXPECT_EQ(paired.size(), 1u) << "player 0's own Submit joins nobody";

        manager->FinishListeningForPairing();
        // Returning to one player removes player 1 and hands player 0 the devices taken away by
        // Listen, together with the second pad that had joined.
        manager->SingleplayerBindState();
        EXPECT_EQ(manager->PlayerInputs(1), nullptr);
        EXPECT_EQ(DevicesOf(0), everything) << "back to one player: every device again";
        // The loop runs again in the same fixture, so slot 0 is emptied and a frame passes before
        // the pads are removed.
        manager->UnpairPlayer(0);
        Frames();
        paired.clear();
        input.RemoveDevice(first);
        input.RemoveDevice(second);
    }
}

TEST_F(Pairing, AnUnpluggedDeviceIsNotGivenBack) {
    auto first = Pad("First");
    auto second = Pad("Second");
    manager->Initialise();
    Listen(first);
    // The second pad was taken from player 0 by Listen and is unplugged while the listening goes
    // on. The later restore must skip it and return only devices that are still present.
    input.RemoveDevice(second);
    manager->FinishListeningForPairing();
    manager->SingleplayerBindState();
    EXPECT_EQ(DevicesOf(0), (std::vector<Device>{input.keyboard(), input.mouse(), first}));
}

TEST_F(Pairing, PressesThatChangeNothing) {
    auto primary = Pad("Primary");
    auto stranger = Pad("Stranger");
    manager->BindPrimaryDevice(primary);
    Listen();
    // Each press covers a different reason for doing nothing: a device already paired, a cancel by
    // player 0, a cancel with nobody to remove, and a button bound to neither action.
    Press(primary, "buttonSouth");   // player 0's "Submit"
    Press(primary, "buttonEast");    // player 0 never leaves
    Press(stranger, "buttonEast");   // "Cancel" with slot 1 empty
    Press(stranger, "buttonNorth");  // no pairing action
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{primary});
    EXPECT_TRUE(paired.empty());
    EXPECT_TRUE(unpaired.empty());

    // Player 0 was bound to one pad here and never held the others. The return to one player gives
    // back only what was taken, so the stranger is not added.
    manager->SingleplayerBindState();
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{primary});
    // An index above the slots is ignored, while a negative one is refused with an exception.
    manager->UnpairPlayer(2);
    EXPECT_THROW(manager->UnpairPlayer(-1), Base::ArgumentOutOfRangeException);
}

TEST_F(Pairing, ASecondReportOfOneButtonInAFrameIsIgnored) {
    manager->BindPrimaryDevice(input.keyboard());
    auto pad = Pad("Pad");
    Listen();
    // Down and Up are used instead of Press, which would run a frame in between and make the last
    // press a new one.
    Down(pad, "buttonSouth");  // joins
    Up(pad, "buttonSouth");
    Down(pad, "buttonEast");  // leaves
    Up(pad, "buttonEast");
    Down(pad, "buttonSouth");  // the same button again in this frame
    // Had the repeated button counted, the pad would have joined again, leaving slot 1 filled and
    // two entries in the record.
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
    EXPECT_EQ(paired.size(), 1u);
    EXPECT_EQ(unpaired, std::vector<int>{1});
}

TEST_F(Pairing, WithBothSlotsEmptyADeviceJoinsOnlyTheFirst) {
    auto pad = Pad("Pad");
    Listen();
    // Nobody is bound beforehand, so both slots are free. One press must fill slot 0 and stop
    // there, not go on to put the same pad into slot 1.
    Press(pad, "buttonSouth");
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{pad});
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
    EXPECT_EQ(paired, (std::vector<std::pair<int, Device>>{{0, pad}}));
}

TEST_F(Pairing, AfterListeningPressesAreNotExamined) {
    manager->BindPrimaryDevice(input.keyboard());
    auto pad = Pad("Pad");
    Listen();
    manager->FinishListeningForPairing();
    EXPECT_FALSE(manager->IsListening());
    // This would join slot 1 while listening, as player 0 is on the keyboard and the pad is free.
    Press(pad, "buttonSouth");
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
    EXPECT_TRUE(paired.empty());
}

TEST_F(Pairing, BindingIntoAFilledSlotRetiresTheOldPlayer) {
    auto first = Pad("First");
    auto second = Pad("Second");
    manager->BindPrimaryDevice(first);
    // The old object is kept so its state can be checked after the slot has moved on to the new
    // player.
    Engine::GameObject* old = manager->PlayerInputs(0)->gameObject();
    manager->BindPrimaryDevice(second);
    EXPECT_TRUE(old->IsMarkedForDestroy());
    // Destruction waits for the frame, so the old player is deactivated at once and gives up its
    // pad. It cannot react to input in the meantime.
    EXPECT_FALSE(old->activeSelf());
    EXPECT_FALSE(input.IsPairedToAnyUser(*first));
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{second});
    Frames();
    // After the frame only the new player is left in the engine's own list.
    EXPECT_EQ(Engine::PlayerInput::all(), std::vector<Engine::PlayerInput*>{manager->PlayerInputs(0)});
}

TEST_F(Pairing, APlayerDestroyedElsewhereLeavesItsSlotEmpty) {
    manager->BindPrimaryDevice(input.keyboard());
    auto pad = Pad("Pad");
    Listen();
    Press(pad, "buttonSouth");
    ASSERT_NE(manager->PlayerInputs(1), nullptr);
    // The player's object is marked to survive scene loads, so a join is not lost when the scene
    // changes.
    EXPECT_TRUE(manager->PlayerInputs(1)->gameObject()->keptAcrossLoads());
    // The object is destroyed without telling the manager. After the frame the slot must read as
    // empty instead of handing out a pointer to the dead player.
    Engine::Object::Destroy(manager->PlayerInputs(1)->gameObject());
    Frames();
    EXPECT_EQ(manager->PlayerInputs(1), nullptr);
    // Going back to one player has to cope with the vanished one. Listening was never finished, so
    // the next press can still join.
    manager->SingleplayerBindState();
    Press(pad, "buttonSouth");  // joins again
    EXPECT_EQ(DevicesOf(1), std::vector<Device>{pad});
}

TEST_F(Pairing, ControlMatchesActionReadsOrUpdatesTheMask) {
    auto pad = Pad("Pad");
    // A const mask can only be read, so the match is tested and the mask stays empty.
    const Engine::InputBindingMask empty;
    EXPECT_TRUE(manager->ControlMatchesAction(Control(pad, "buttonSouth"), "Submit", empty));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(manager->ControlMatchesAction(Control(pad, "buttonSouth"), "Cancel", empty));

    Engine::InputBindingMask mask;
    // A mask that may be changed receives the groups of the matching binding, as a join needs them
    // to restrict the new player.
    EXPECT_TRUE(manager->ControlMatchesAction(Control(pad, "buttonSouth"), "Submit", mask));
    EXPECT_EQ(mask.groups, "Gamepad;PlayStation");
    // The mask is also a filter: the button is bound to "Submit", but not within the keyboard's
    // group, so there is no match.
    const Engine::InputBindingMask keyboardOnly = Engine::InputBindingMask::MaskByGroup("PC-Player1");
    EXPECT_FALSE(manager->ControlMatchesAction(Control(pad, "buttonSouth"), "Submit", keyboardOnly));
    // An action name missing from the asset is an error, not merely a failed match.
    EXPECT_THROW(manager->ControlMatchesAction(Control(pad, "buttonSouth"), "Jump", empty),
                 Base::InvalidOperationException);
}

// The title screen's order over the real device layer: the first control
// that is a "Submit" binds player 0, whose gameplay processor then reads
// the gameplay map of that device only.
class TitleScreenPairing : public Pairing {
protected:
    // The processor's constructor asks for a menu partner. This one is never active and gives
    // neutral answers, so only gameplay input matters here.
    class NoMenu final : public Vitrel::Input::IUIInput {
    public:
        bool IsActive() const override { return false; }
        void SetIsActive(bool) override {}
        Engine::Vector2 Direction() const override { return {}; }
        Vitrel::IInputVariant* ActiveInputVariant() const override { return nullptr; }
        Vitrel::ActiveInputType LastActiveInputType() override { return Vitrel::ActiveInputType::Pointer; }
    };

    // The base fixture has already registered the content types and created the manager, so the
    // rumble resources can be loaded here right away.
    TitleScreenPairing() {
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        time = std::make_unique<Vitrel::Gameplay::TimeControllerTimeScale>(*hub);
        controller = &Vitrel::Input::GenericInputController::Initialize(
            *hub, *time, Engine::Resources::Load<Vitrel::Input::RumbleResources>("Gameplay/RumbleResources"));
        processor = std::make_unique<Vitrel::Input::GameInputProcessor>(*hub, &menu, *time, 0, *controller);
    }
    // The processor refers to the controller and goes first. The base destructor then unloads the
    // resources after both are gone.
    ~TitleScreenPairing() override {
        processor.reset();
        Vitrel::Input::GenericInputController::DestroyInstance();
    }

    Vitrel::FrameEventsProvider* hub = nullptr;
    std::unique_ptr<Vitrel::Gameplay::TimeControllerTimeScale> time;
    Vitrel::Input::GenericInputController* controller = nullptr;
    NoMenu menu;
    std::unique_ptr<Vitrel::Input::GameInputProcessor> processor;
};

TEST_F(TitleScreenPairing, TheFirstSubmitBindsPlayerZeroWhoseProcessorThenSteers) {
    auto idle = Pad("Idle");
    auto chosen = Pad("Chosen");
    // The subscription sits in an optional so that the callback can end it from within.
    std::optional<Base::Disposable> observer;
    observer = input.OnAnyButtonPress([&](const Engine::AnyButtonPress& report) {
        // Reports without a control are skipped before it is dereferenced. The mask is a
        // temporary, as only the match matters here.
        if (!report.control || !manager->ControlMatchesAction(*report.control, "Submit", Engine::InputBindingMask{}))
            return;
        // The report refers to the device only through its control, while the manager expects
        // shared ownership.
        manager->BindPrimaryDevice(report.control->device().shared_from_this());
        // Ending the subscription with the first match keeps later presses from binding player 0
        // to another device.
        observer.reset();
    });
    Press(idle, "buttonNorth");  // not a "Submit"
    EXPECT_EQ(manager->PlayerInputs(0), nullptr);
    Press(chosen, "buttonSouth");
    EXPECT_FALSE(observer.has_value());
    EXPECT_EQ(DevicesOf(0), std::vector<Device>{chosen});

    // Pairing only fills the slot. The gameplay map and the processor still have to be switched on
    // before the stick is read.
    controller->SetInputMode(Vitrel::InputMode::Game);
    processor->SetActive(true);
    // The idle pad is pushed fully to the left but belongs to no player, so the axis must stay at
    // zero.
    input.ApplyValue(idle->leftStick(), Engine::Vector2(-1, 0), -1);
    Frames();
    EXPECT_EQ(processor->InputAxis().Value(), Engine::Vector2());
    input.ApplyValue(chosen->leftStick(), Engine::Vector2(0.5f, 0), -1);
    Frames();
    // Half a push arrives as 0.5, since the time scale has not been changed and the division
    // leaves the value as it is.
    EXPECT_NEAR(processor->InputAxis().Value().x, 0.5f, 1e-5);
    EXPECT_EQ(processor->LastActiveInputType(), Vitrel::ActiveInputType::Controller);
}

}  // namespace
