// The picked power-up message and the endless power-up timer on built
// worlds, fed as the HUD's message action and the endless level feed them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/screens/hud/HUDPowerupTimerUI.h"
#include "ui/screens/hud/HUDPowerupUI.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;
using Gameplay::PowerupType;

// Feeds power-up picks to a message element and an endless timer wired by hand, then reads back
// text keys, queue length, playing clips and bar fill. Each test builds a world and waits for its
// level before it adds the element, then runs two frames so the element has started. The message
// gets its picks through OnShowMessage, the timer through the level's CurrentPowerupTypeChanged
// event. AddMessage has to come before Pick and Shown, which dereference the pointer it sets.
class HUDPowerups : public HUDElements {
public:
    Engine::Animation* Clips(Engine::GameObject* object, std::initializer_list<const char*> names) {
        auto* animation = object->AddComponent<Engine::Animation>();
        for (const char* name : names) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetLength(0.5f);
            animation->AddClip(clip, name);
            // Only the first name can become the default clip, as later ones find it set; the
            // timer's list therefore puts PowerupTimerHide first.
            if (!animation->clip()) animation->SetClip(clip);
        }
        return animation;
    }
    HUDPowerupUI* AddMessage() {
        Engine::GameObject* object = Child("Powerup");
        // The object stays inactive until its fields are assigned, so that whatever runs on
        // activation finds the animation and the text in place.
        object->SetActive(false);
        message = object->AddComponent<HUDPowerupUI>();
        message->m_animation = Clips(object, {"PowerupMessage"});
        message->m_smartText = Child("Label", object)->AddComponent<VitrelLocaliseSmartText>();
        object->SetActive(true);
        return message;
    }
    void Pick(PowerupType type, const char* label) {
        Gameplay::PowerupData data;
        data.Type = type;
        data.Label = label;
        // The session's UI data carries the message action; these worlds
        // have none, so the pick goes to the element as the action hands it on.
        message->OnShowMessage(data);
    }
    std::string Shown() const { return message->m_smartText->Key(); }

    HUDPowerupUI* message = nullptr;
};

TEST_F(HUDPowerups, PicksWithinOneMessageShowInPickOrder) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddMessage();
    app.RunFrames(2, kFrame);
    Pick(PowerupType::Node_PUMultiplier_001, "PU_MULTIPLIER");
    Pick(PowerupType::Node_PUExtra_001, "PU_EXTRA");
    Pick(PowerupType::Node_PUSharded_001, "PU_SHARDED");
    EXPECT_EQ(Shown(), "PU_MULTIPLIER");
    // No frame runs between the three picks, so the first one holds the display and the other two
    // wait: 3 - 1 = 2.
    ASSERT_EQ(message->DelayedMessages().size(), 2u);
    // Called by hand in place of the clip's end; each call shows the oldest waiting message,
    // taking the queue from 2 to 1 to 0.
    message->OnAnimationCompleted();
    EXPECT_EQ(Shown(), "PU_EXTRA");
    message->OnAnimationCompleted();
    EXPECT_EQ(Shown(), "PU_SHARDED");
    EXPECT_TRUE(message->DelayedMessages().empty());
}

TEST_F(HUDPowerups, EndlessAnnouncesOnlyExtraBallAndPowerPicks) {
    Build(WorldAs(0, GameMode::Endless), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddMessage();
    app.RunFrames(2, kFrame);
    struct Case {
        PowerupType type;
        bool announced;
    };
    const Case cases[] = {{PowerupType::Node_PUUltimate_001, false}, {PowerupType::Node_PUExtra_001, true},
                          {PowerupType::Node_PUSharded_001, false},  {PowerupType::Node_PUOMGBEES_001, false},
                          {PowerupType::Node_PUMultiplier_001, false}, {PowerupType::Node_PUPower_001, true}};
    for (const Case& c : cases) {
        // Stopping the clip and resetting the key keeps the cases apart: a message still playing
        // would queue the next pick, and a key left from an announced case would pass for a new
        // one.
        message->m_animation->Stop();
        message->m_smartText->SetText("", VitrelLocaliseSmartText::Parameters{});
        Pick(c.type, "PICKED");
        EXPECT_EQ(Shown() == "PICKED", c.announced) << static_cast<int>(c.type);
    }
}

TEST_F(HUDPowerups, ANewEndlessPowerupRestartsTheBar) {
    Build(WorldAs(0, GameMode::Endless), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    Engine::GameObject* object = Child("PowerupTimer");
    object->SetActive(false);
    auto* timer = object->AddComponent<HUDPowerupTimerUI>();
    timer->m_animation = Clips(object, {"PowerupTimerHide", "PowerupTimerShow"});
    timer->m_smartText = Child("Label", object)->AddComponent<VitrelLocaliseSmartText>();
    timer->m_timerBar = Child("Bar", object)->AddComponent<Engine::UI::Image>();
    object->SetActive(true);
    Progress().StartGameplay();
    app.RunFrames(2, kFrame);
    auto* endless = dynamic_cast<Gameplay::Levels::EndlessLevelController*>(Level());
    ASSERT_NE(endless, nullptr);

    endless->CurrentPowerupTypeChanged.Invoke(PowerupType::Node_PUMultiplier_001);
    EXPECT_TRUE(timer->m_animation->IsPlaying("PowerupTimerShow"));
    EXPECT_FALSE(timer->m_smartText->Key().empty());
    Seconds(5.0);
    // Half of a ten-second run is left after 5 s; the tolerance of 0.02 allows 0.2 s of frame
    // rounding.
    EXPECT_NEAR(timer->m_timerBar->fillAmount(), 0.5f, 0.02f);
    endless->CurrentPowerupTypeChanged.Invoke(PowerupType::Node_PUSharded_001);
    // Checked before another frame runs, so the event itself has to refill the bar. Had the old
    // countdown gone on, the next 5 s would empty it instead of leaving 0.5.
    EXPECT_FLOAT_EQ(timer->m_timerBar->fillAmount(), 1.0f);
    Seconds(5.0);
    EXPECT_NEAR(timer->m_timerBar->fillAmount(), 0.5f, 0.02f) << "ten seconds from the new pick";
    // An empty optional means that no power-up is active any more, which plays the hide clip.
    endless->CurrentPowerupTypeChanged.Invoke(std::nullopt);
    EXPECT_TRUE(timer->m_animation->IsPlaying("PowerupTimerHide"));
}

}  // namespace
}  // namespace Vitrel::UI::Test
