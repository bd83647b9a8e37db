/*
 * Tests the white overlay's fades, which change only the image's alpha over one second of game
 * time while the colour is set to white.
 */
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "engine/ui/Image.h"
#include "ui/menus/title/WhiteFiller.h"

using namespace TitleTest;
using Vitrel::UI::WhiteFiller;

namespace {

class White : public TitleScene {
protected:
    void SetUp() override {
        TitleScene::SetUp();
        GameObject* go = MakeRect("WhiteFiller", canvas->transform());
        image = go->AddComponent<Engine::UI::Image>();
        // Starts tinted and fully transparent, so both the switch to white and the rise in alpha
        // can be seen.
        image->SetColor({0.2f, 0.4f, 0.6f, 0.0f});
        filler = go->AddComponent<WhiteFiller>();
        filler->_image = image;
    }
    Engine::UI::Image* image = nullptr;
    WhiteFiller* filler = nullptr;
};

TEST_F(White, AFadeStartedDuringAnotherGoesOnFromTheCurrentAlphaForOneSecond) {
    filler->FillWhite();
    Frames(1);
    EXPECT_EQ(image->color().r, 1.0f) << "always white";
    Run(0.5);
    const float reached = image->color().a;
    EXPECT_NEAR(reached, 0.5f, 0.03f);
    filler->ClearWhite();
    Frames(1);
    EXPECT_NEAR(image->color().a, reached, 0.03f) << "no jump";
    Run(0.5);
    // The duration is fixed, not the speed: from 0.5 the alpha is 0.25 after half a second, where
    // a constant speed would already have reached 0.
    EXPECT_NEAR(image->color().a, reached / 2, 0.03f) << "half the change after half a second";
    Run(0.5);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(White, APausedGameHoldsTheFadeAndClearingAtOnceLeavesItRunning) {
    filler->FillWhite();
    Run(0.3);
    Engine::Time::SetTimeScale(0.0f);
    const float held = image->color().a;
    Run(1.0);
    EXPECT_FLOAT_EQ(image->color().a, held);
    Engine::Time::SetTimeScale(1.0f);
    filler->ClearWhiteImmediately();
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    // The fade had run for 0.3 s before the pause, so one more second covers the remaining 0.7 s.
    Run(1.0);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "the fade in goes on to its end";
}

}  // namespace
