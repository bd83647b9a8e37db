// Draws the fixture world after its first level's transition: the world
// camera's visual behind, the gameplay camera's wall background in front,
// and keeps the picture as world_scene.png in the test output folder.
#include <gtest/gtest.h>

#include "gameplay/entities/effects/WallMatSetter.h"
#include "support/ScreenCapture.h"
#include "tests/gameplay/levels/WorldSceneFixture.h"

namespace WorldSceneTest {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class WorldSceneImage : public WorldScene {};

TEST_F(WorldSceneImage, TheFirstLevelsWallInFrontOfTheWorldVisual) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    Build("Fixture");
    Engine::Bounds wall;
    wall.extents = {90, 50, 0};
    const float distance = world->SetCameras(wall);
    // What the world's progress does every frame of play.
    GameplayCamera()->SetLocalPosition({0, 0, distance});
    ASSERT_NEAR(Transition(0, WallType::Node_Wall_001, false, false), 91, 1);
    for (const auto& setter : world->LevelBackground()) setter->FadeIn();
    const Engine::Image image = screen.Frame(70);
    ASSERT_EQ(image.width(), kWidth);
    screen.Save(image, "world_scene.png");

    auto at = [&](int x, int y) { return image.GetPixel(x, y); };
    // Inside the wall: its glass in the world's wall colour (blue).
    const auto glass = at(kWidth / 2 - 40, kHeight / 2 + 30);
    EXPECT_GT(glass.b, glass.r + 40);
    // The flights' planets are out of view at a station: the glass up and
    // to the right shows no more than the world's faint backdrop.
    const auto upperRight = at(252, 45);
    EXPECT_LT(upperRight.r + upperRight.g + upperRight.b, glass.r + glass.g + glass.b + 60);
    // The wall leaves 8 % of the screen free on every side, where only the
    // world camera's dark backdrop shows.
    const auto corner = at(8, 3);
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
}

}  // namespace
}  // namespace WorldSceneTest
