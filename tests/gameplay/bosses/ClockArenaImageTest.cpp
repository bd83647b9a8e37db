// Draws the clock with a full ring of attack bricks, the hands on the face,
// at the start of its first defensive state. Kept as clock_full_ring.png in
// the test output folder.
#include <gtest/gtest.h>

#include <memory>

#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/ClockArena.h"

namespace ClockTest {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class ClockArenaImage : public ClockFight {
public:
    // The screen exists before the level fits its cameras to it.
    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kWidth, kHeight, &app);
        ASSERT_TRUE(screen->ready()) << screen->error();
        ClockFight::SetUp();
    }
    void TearDown() override {
        if (world) EndWorld();
        screen.reset();
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
};

TEST_F(ClockArenaImage, TheClockWithAFullRingOfBricks) {
    ASSERT_TRUE(RunUntilState(State::Defensive1, 2.0f));
    // Every brick has zoomed in: each waits up to its spawn time (1 s)
    // before its half-second zoom.
    app.RunFrames(90, kFrame);
    ASSERT_EQ(TakenSlots(), kSlots);
    const Engine::Image image = screen->Frame(20);
    ASSERT_EQ(image.width(), kWidth);
    screen->Save(image, "clock_full_ring.png");
}

}  // namespace
}  // namespace ClockTest
