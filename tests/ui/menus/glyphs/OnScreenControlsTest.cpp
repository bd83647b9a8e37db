// The dummy on-screen control that joins player one on the touch controls'
// virtual pad, and the resetter that lets go of held on-screen controls.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputContentTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInputManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "input/InputContentTypes.h"
#include "ui/menus/glyphs/OnScreenControls.h"

namespace {

using Vitrel::UI::DummyOnScreenControl;
using Vitrel::UI::OnScreenControlResetter;

// An on-screen stick stand-in: counts the releases it is sent.
class HeldControl final : public Engine::Cloneable<HeldControl>, public Engine::IPointerUpHandler {
public:
    // A plain count rather than a flag, so that a control released twice would fail the test as
    // well.
    void OnPointerUp(Engine::PointerEventData&) override { ++releases; }
    int releases = 0;
};

TEST(OnScreenControls, TheDummyJoinsPlayerOneOnItsPadAndHandsItEveryDeviceUsed) {
    // Both sets of content types are registered before the player template is loaded, since
    // loading has to know the types that the template names.
    Engine::RegisterInputContentTypes();
    Vitrel::Input::RegisterInputContentTypes();
    Engine::Application app;
    Engine::InputSystem input{app};
    auto* joining = Engine::GameObject::Create("Joining")->AddComponent<Engine::PlayerInputManager>();
    joining->SetPlayerTemplate(Engine::Resources::Load<Engine::Template>("InputSystem/GenericPlayerInput"));
    ASSERT_TRUE(joining->playerTemplate());
    Engine::GameObject* holder = Engine::GameObject::Create("Dummy");
    auto* dummy = holder->AddComponent<DummyOnScreenControl>();
    // The call is made with another button on purpose: the setter must leave the path at the start
    // button.
    dummy->SetControlPath("<Gamepad>/buttonSouth");
    EXPECT_EQ(dummy->controlPath(), "<Gamepad>/start") << "the path is fixed";
    // Joining takes a frame. The player is read only after it has run.
    app.RunFrames(1, 1.0 / 60.0);

    Engine::PlayerInput* player = dummy->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playerIndex(), 0);
    // At this point the player holds the dummy's own virtual device and nothing else, which makes
    // the pad found further down a real addition.
    EXPECT_EQ(player->devices(), std::vector<std::shared_ptr<Engine::InputDevice>>{dummy->device()});
    EXPECT_EQ(joining->joinBehavior(), Engine::PlayerJoinBehavior::JoinPlayersManually);
    // The dummy asks the input system to report activity on devices that belong to no player. The
    // request is a count, so it has to be given back when the dummy goes.
    EXPECT_EQ(input.listenForUnpairedDeviceActivity(), 1);

    auto pad = std::make_shared<Engine::Gamepad>("XInputController", "Pad", "Pad", nullptr);
    input.AddDevice(pad);
    // Adding the pad is not what the test relies on: a button value is queued too, and the next
    // frame handles it as use of an unpaired device.
    input.QueueValue(*pad->TryGetControl("buttonSouth"), Engine::Vector2(1, 0));
    app.RunFrames(1, 1.0 / 60.0);
    const auto& devices = player->devices();
    EXPECT_NE(std::find(devices.begin(), devices.end(), pad), devices.end()) << "the used pad joined player one";

    // Destroying the holder must return the listening count from 1 to 0. A count left behind would
    // keep the input system listening with no dummy to answer.
    Engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(input.listenForUnpairedDeviceActivity(), 0);
    Engine::Resources::UnloadAll();
}

// Two controls sit on the same object as the resetter, so stopping at the first one found would
// leave the button held.
TEST(OnScreenControls, SwitchingTheObjectOffReleasesItsHeldControls) {
    Engine::Application app;
    Engine::GameObject* hud = Engine::GameObject::Create("HUDPart");
    auto* stick = hud->AddComponent<HeldControl>();
    auto* button = hud->AddComponent<HeldControl>();
    hud->AddComponent<OnScreenControlResetter>();
    // No frame runs after this call, so the releases have to be sent while the object is being
    // switched off. A control still held then would otherwise miss its pointer-up.
    hud->SetActive(false);
    EXPECT_EQ(stick->releases, 1);
    EXPECT_EQ(button->releases, 1);
}

}  // namespace
