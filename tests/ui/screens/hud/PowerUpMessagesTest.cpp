// Power-up announcements: the message action raises each collected
// power-up to its listeners (on Android only), the first-generation popup
// shows them one after another, and the level-label action runs whatever
// the platform gate says.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/EntityResources.h"
#include "tests/support/TempContentRoot.h"
#include "tests/ui/screens/hud/TestLocales.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/hud/HUDContentTypes.h"
#include "ui/screens/hud/LevelLabelDisplayAction.h"
#include "ui/screens/hud/LocalizedTextLabel.h"
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"
#include "ui/screens/hud/PowerUpPopup.h"

namespace Vitrel::UI::Test {
namespace {

Gameplay::PowerupData Powerup(const std::string& label) {
    Gameplay::PowerupData data;
    data.Label = label;
    return data;
}

// No frame runs in this test, so showing, queueing and moving on all happen inside ShowMessage and
// Stop.
TEST(PowerUpPopup, PowerUpsCollectedDuringOneShowFollowInTurnAfterEachStop) {
    Engine::Application app;
    Engine::GameObject* object = Engine::GameObject::Create("PowerUpPopup");
    auto* popup = object->AddComponent<PowerUpPopup>();
    Engine::GameObject* text = Engine::GameObject::Create("Text");
    text->transform()->SetParent(object->transform());
    popup->_textLabel = text->AddComponent<LocalizedTextLabel>();
    // The localizer answers each key with the key itself, so the power-up's label can be read back
    // from the text, in capitals.
    popup->m_context = std::make_shared<Actions::UIActionsContext>();
    popup->m_context->SetLocalizer(std::make_shared<KeyLocalizer>());
    Actions::PowerUpMessageDisplayAction action;
    popup->Init(&action);
    EXPECT_TRUE(popup->ReadyToShow()) << "hidden until a power-up comes";

    // The first message opens the popup at once; the other two arrive while it is showing and have
    // to wait in the queue.
    for (const char* label : {"Multiball", "Shield", "Laser"}) action.ShowMessage(Powerup(label));
    std::vector<std::string> shown;
    // The limit of five ends the loop should Stop fail to hide the popup; three rounds are
    // expected.
    while (object->activeSelf() && shown.size() < 5) {
        shown.push_back(popup->_textLabel->ShownText());
        popup->Stop();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MULTIBALL", "SHIELD", "LASER"}));
    EXPECT_EQ(popup->Queued(), 0u);

    // The action outlives the popup, so a handler left behind would be called on a destroyed
    // object by the next message.
    Engine::Object::DestroyImmediate(object);
    action.ShowMessage(Powerup("Slow"));
    EXPECT_FALSE(action.OnShowMessage.HasHandlers()) << "a destroyed popup stops listening";
}

TEST(PowerUpMessageDisplayAction, OffAndroidOrWithoutListenersOnlyTheLastPowerUpIsKept) {
    Engine::Application app;
    Tests::TempContentRoot content;
    // Both registrations come before the loads, which look up the types named by "$type".
    Actions::AbstractUIAction::RegisterContentType();
    RegisterHUDContentTypes();
    // The mask leaves out the platform the test runs on, as the false answer from Do shows below.
    content.Write("Off.json", R"({"$type": "Vitrel.UI.Actions.PowerUpMessageDisplayAction", "m_enabledPlatformFlags": 16})");
    content.Write("LabelOff.json", R"({"$type": "Vitrel.UI.Actions.LevelLabelDisplayAction", "m_enabledPlatformFlags": 16})");
    auto off = Engine::Resources::Load<Actions::PowerUpMessageDisplayAction>("Off");
    ASSERT_NE(off, nullptr);
    int heard = 0;
    // With a listener in place, silence can only come from the platform gate.
    off->OnShowMessage.Add(Base::Delegate<void(const Gameplay::PowerupData&)>([&](const auto&) { ++heard; }));
    off->ShowMessage(Powerup("Shield"));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(off->Do(nullptr));
    ASSERT_NE(off->LastPowerup(), nullptr);
    EXPECT_EQ(off->LastPowerup()->Label, "Shield");

    Actions::PowerUpMessageDisplayAction unheard;
    // There is no last power-up yet, so Do has to cope with an empty one and still answer true.
    EXPECT_TRUE(unheard.Do(nullptr)) << "nothing announced yet, nothing raised";
    unheard.ShowMessage(Powerup("Laser"));
    EXPECT_EQ(unheard.LastPowerup()->Label, "Laser");

    auto labelOff = Engine::Resources::Load<Actions::LevelLabelDisplayAction>("LabelOff");
    ASSERT_NE(labelOff, nullptr);
    // The same mask that makes the message action answer false has no effect on this answer.
    EXPECT_TRUE(labelOff->Do(nullptr)) << "the level-label action answers true on every platform";
}

}  // namespace
}  // namespace Vitrel::UI::Test
