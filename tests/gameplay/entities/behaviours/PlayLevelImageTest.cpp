// Draws the fixture level mid-play, headless: the wall, the bricks with the
// hinged pair, the bat over its pit and the ball it launched, with its
// trail, on its way up. Checks that each shows where it is and keeps the picture as
// play_level.png in the test program's build folder.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/behaviours/PlayCamera.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"
#include "support/ScreenCapture.h"

namespace BrickTest {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 460;
constexpr float kPixelsPerUnit = 4;

TEST_F(PlayLevelWorld, TheFixtureLevelMidPlay) {
    Engine::Image shot;
    Vector3 ballAt, batAt;
    {
        Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
        ASSERT_TRUE(screen.ready()) << screen.error();
        AddPlayCamera(kHeight, kPixelsPerUnit);

        BuildLevel();
        Seconds(2.6);  // bricks zoomed in, the bat risen out of its pit
        StartLevel();
        // The player pushes the stick right just before the launch, which
        // bends the ball that way.
        Seconds(2.9);
        players.p1.axis.SetValue(Engine::Vector2(0.25f, 0));
        for (int i = 0; i < 20 && Level().BallsController().SpawnedCount() == 0; ++i) Steps(1);
        players.p1.axis.SetValue(Engine::Vector2());
        ASSERT_EQ(Level().BallsController().SpawnedCount(), 1);
        auto ball = Level().BallsController().SpawnedReadonly()[0];
        Seconds(0.9);
        ballAt = ball->WorldPosition();
        batAt = PlayerBat()->WorldPosition();
        shot = screen.Read();
    }
    ASSERT_EQ(shot.width(), kWidth);
    auto at = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit),
                             static_cast<int>(kHeight / 2 - 1 - y * kPixelsPerUnit));
    };
    auto lit = [](auto p) { return p.r + p.g + p.b > 150; };
    EXPECT_TRUE(lit(at(ballAt.x, ballAt.y))) << "the ball at " << ballAt.x << ", " << ballAt.y;
    EXPECT_TRUE(lit(at(batAt.x, batAt.y))) << "the bat";
    EXPECT_TRUE(lit(at(-90.5f, 0))) << "the left wall";
    EXPECT_TRUE(lit(at(30, 37))) << "a top-row brick";
    EXPECT_FALSE(lit(at(50, 0))) << "empty playfield";

    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(shot, "play_level.png").empty());
}

}  // namespace
}  // namespace BrickTest
