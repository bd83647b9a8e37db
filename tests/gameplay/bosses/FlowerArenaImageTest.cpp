// Draws the flower's arena twice: in its first defence, the head in its
// ring of four petals with a stem from the head to each and the guillotine
// out at the bat; and in its offensive, ten attack petals round the head.
// Kept as flower_defence.png and flower_offensive.png in the test output
// folder.
#include <gtest/gtest.h>

#include <memory>

#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/FlowerArena.h"

namespace FlowerTest {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class FlowerArenaImage : public FlowerFight {
public:
    // The screen exists before the level fits its cameras to it.
    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kWidth, kHeight, &app);
        ASSERT_TRUE(screen->ready()) << screen->error();
        FlowerFight::SetUp();
    }
    void TearDown() override {
        if (world) EndWorld();
        screen.reset();
    }
    void Save(const char* name) {
        const Engine::Image image = screen->Frame(2);
        ASSERT_EQ(image.width(), kWidth);
        screen->Save(image, name);
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
};

TEST_F(FlowerArenaImage, TheRingWithTheGuillotineOutAndTheOffensivesTenPetals) {
    ASSERT_TRUE(RunUntilState(State::FireGuillotine, boss->NextGuillotineTime() + 4.0f));
    ASSERT_TRUE(RunUntilState(State::Wait, 1.0f));
    Save("flower_defence.png");
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    ASSERT_TRUE(OpenOffensive(State::Offensive1));
    RunSeconds(1.0f);
    Save("flower_offensive.png");
}

}  // namespace
}  // namespace FlowerTest
