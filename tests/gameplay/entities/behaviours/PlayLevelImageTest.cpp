// Draws the fixture level headless, mid-play and mid-storm. Mid-play: the
// wall, the bricks with the hinged pair, the bat over its pit and the ball it
// launched, with its trail, on its way up. Mid-storm: the shielded bat firing
// its storm's parts up into the bricks. Checks that each shows where it is
// and keeps the pictures as play_level.png and play_level_storm.png in the
// test program's build folder.
#include <gtest/gtest.h>

#include <vector>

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

// The pixel at playfield point (x, y) and whether it is lit.
struct Picture {
    Engine::Image shot;
    Engine::Rgba8 At(float x, float y) const {
        return shot.GetPixel(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit),
                             static_cast<int>(kHeight / 2 - 1 - y * kPixelsPerUnit));
    }
    bool Lit(float x, float y) const {
        const auto p = At(x, y);
        return p.r + p.g + p.b > 150;
    }
    // Something brighter than the ground within `radius` units: the storm's
    // parts are small, dim glows that move a few units a step.
    bool ShowsNear(float x, float y, float radius) const {
        for (float dy = -radius; dy <= radius; dy += 0.25f)
            for (float dx = -radius; dx <= radius; dx += 0.25f) {
                const auto p = At(x + dx, y + dy);
                if (p.r + p.g + p.b > 60) return true;
            }
        return false;
    }
};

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
    const Picture picture{shot};
    EXPECT_TRUE(picture.Lit(ballAt.x, ballAt.y)) << "the ball at " << ballAt.x << ", " << ballAt.y;
    EXPECT_TRUE(picture.Lit(batAt.x, batAt.y)) << "the bat";
    EXPECT_TRUE(picture.Lit(-90.5f, 0)) << "the left wall";
    EXPECT_TRUE(picture.Lit(30, 37)) << "a top-row brick";
    EXPECT_FALSE(picture.Lit(50, 0)) << "empty playfield";

    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(shot, "play_level.png").empty());
}

TEST_F(PlayLevelWorld, TheFixtureLevelMidStorm) {
    Engine::Image shot;
    Vector3 batAt;
    std::vector<Vector3> partsAt;
    {
        Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
        ASSERT_TRUE(screen.ready()) << screen.error();
        AddPlayCamera(kHeight, kPixelsPerUnit);

        BuildLevel();
        Seconds(2.6);
        StartLevel();
        power.SetPower(0, 1000.0f);
        players.p1.shield.SetValue(true);
        players.p1.storm.Invoke();
        // The slow opening, then about a fifth of the firing (at 60 frames
        // a second of real time, a fifth of that in game time).
        app.RunFrames(60 + 60, 1.0 / 60.0);
        ASSERT_TRUE(PlayerBat()->IsShielded());
        batAt = PlayerBat()->WorldPosition();
        for (const auto& part : Level().ShardsController().SpawnedReadonly()) partsAt.push_back(part->WorldPosition());
        shot = screen.Read();
    }
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_GE(partsAt.size(), 4u) << "parts in flight";
    const Picture picture{shot};
    EXPECT_TRUE(picture.Lit(batAt.x, batAt.y)) << "the bat";
    int partsLit = 0;
    for (const Vector3& at : partsAt) partsLit += picture.ShowsNear(at.x, at.y, 1.5f) ? 1 : 0;
    EXPECT_GE(partsLit * 2, static_cast<int>(partsAt.size())) << "most parts show where they are";
    EXPECT_FALSE(picture.Lit(70, 0)) << "empty playfield";

    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(shot, "play_level_storm.png").empty());
}

}  // namespace
}  // namespace BrickTest
