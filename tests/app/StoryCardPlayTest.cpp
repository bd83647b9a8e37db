// The main road from the mode carousel into play, with the game's content
// and wiring: the story card's press runs its actions through the game's
// screen manager and actions context, the session builds the first story
// world, and its level becomes playable once, after the HUD's start label.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "tests/app/StoryRoadFixture.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Test {
namespace {

using Data::UIIdConverter;
using Data::VitrelUIId;

class StoryCard : public StoryRoad {
protected:
    void Listen(Gameplay::WorldController& created) override {
        StoryRoad::Listen(created);
        created.LevelStarted.Add([this](bool) {
            HUDLevelLabelUI* label = Label();
            labelDoneAtStart = label && !label->m_container->activeSelf() &&
                               !(label->m_animation && label->m_animation->isPlaying());
        });
    }

    bool labelDoneAtStart = false;
};

TEST_F(StoryCard, StartsTheFirstStoryWorldAndItsLevelOnceAfterTheStartLabel) {
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(WaitResources());
    card->Submit();
    EXPECT_EQ(UIIdConverter::ToEnum(manager->GetCurrentUiId()), VitrelUIId::GameplayMain);

    ASSERT_TRUE(WaitLevel()) << log.Text();
    ASSERT_NE(Label(), nullptr) << "the world template's HUD is bound";
    EXPECT_EQ(session->WorldController()->WorldData().WorldIndex(), 0);
    bool labelShown = false;
    ASSERT_TRUE(RunUntil([&] {
        labelShown = labelShown || Label()->m_container->activeSelf();
        return started > 0;
    })) << log.Text();
    EXPECT_TRUE(labelShown) << "play started without the start label";
    EXPECT_TRUE(labelDoneAtStart) << "play started while the label still showed";

    app.RunFrames(600, kFrame);
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace Vitrel::UI::Test
