// Draws the mothership mid-fight: both cannons knocked out, the hull's
// levers swung open, the face blowing its gust and its laser burning across
// the arena. Kept as xenon_arena.png in the test output folder.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/bosses/EntityBehaviourLaserAttack.h"
#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/XenonArena.h"

namespace XenonTest {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class XenonArenaImage : public XenonFight {
public:
    // The screen exists before the level fits its cameras to it.
    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kWidth, kHeight, &app);
        ASSERT_TRUE(screen->ready()) << screen->error();
        XenonFight::SetUp();
    }
    void TearDown() override {
        if (world) EndWorld();
        screen.reset();
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
};

TEST_F(XenonArenaImage, TheHullOpenAndTheLaserBurning) {
    ReachFirstCycle();
    RunSeconds(3.0f);
    FaceController()->SetPhase(4);
    KnockOutCannons();
    const auto attack = Face()->GetBehaviour<EntityBehaviourLaserAttack>();
    ASSERT_NE(attack, nullptr);
    RunSeconds(6.8f);
    ASSERT_NE(attack->Laser(), nullptr);
    const Engine::Image image = screen->Frame(20);
    ASSERT_EQ(image.width(), kWidth);
    screen->Save(image, "xenon_arena.png");
    EXPECT_TRUE(FaceController()->Vulnerable());
}

}  // namespace
}  // namespace XenonTest
