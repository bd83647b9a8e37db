// Draws the octopus's arena mid-fight: the head drifting on the left with
// its face under it, its two body parts behind, and four tentacles writhing
// out into the field, one of them a few segments short and growing back.
// Kept as octopus_arena.png in the test output folder.
#include <gtest/gtest.h>

#include <memory>

#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/OctopusArena.h"

namespace OctopusTest {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class OctopusArenaImage : public OctopusArena {
public:
    // The screen exists before the level fits its cameras to it.
    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kWidth, kHeight, &app);
        ASSERT_TRUE(screen->ready()) << screen->error();
        OctopusArena::SetUp();
    }
    void TearDown() override {
        if (world) EndWorld();
        screen.reset();
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
};

TEST_F(OctopusArenaImage, TheOctopusWithItsTentacles) {
    StartQuietFight();
    RunSeconds(3.0f);
    CutTo(*Tentacles().at(1), 6);
    RunSeconds(2.5f);
    const Engine::Image image = screen->Frame(20);
    ASSERT_EQ(image.width(), kWidth);
    screen->Save(image, "octopus_arena.png");
    EXPECT_EQ(Tentacles().at(1)->TenticleLenght(), 7);
}

}  // namespace
}  // namespace OctopusTest
