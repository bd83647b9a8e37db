// Draws three brick specials mid-play, headless: a rocket flying left with
// its tail stretched out behind it, a bubble 19 s into its 20 s life (its
// expiry wobble at 95 %) and the target marker on a boss's weak point.
// Keeps the picture as brick_specials.png in the test output folder.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/behaviours/PlayCamera.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"
#include "support/ScreenCapture.h"

namespace BrickTest {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 460;
constexpr float kPixelsPerUnit = 4;

TEST_F(SpecialsWorld, TheRocketTheExpiringBubbleAndTheTargetMarker) {
    StartLevel();
    auto bubble = SpawnBrick(BrickType::Node_Brick_002, Vector3(-45, 20, 0));
    auto rocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(50, 20, 0));
    auto weakPoint = SpawnBrick(BrickType::Node_Brick_009, Vector3(0, -15, 0));
    behaviours->AddBehaviour(weakPoint, EntityBehaviourType::SetTargetVisual, {});
    Seconds(18.6);
    Touch(rocket, SpawnShard(Vector3(60, -40, 0)));

    Engine::Image shot;
    Vector3 rocketAt;
    float bubbleAge = 0;
    {
        Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
        ASSERT_TRUE(screen.ready()) << screen.error();
        AddPlayCamera(kHeight, kPixelsPerUnit);
        Seconds(0.4);
        rocketAt = rocket->WorldPosition();
        bubbleAge = bubble->AnimatorRef()->GetCurrentAnimatorStateInfo(0).normalizedTime;
        shot = screen.Read();
    }
    ASSERT_EQ(shot.width(), kWidth);
    auto at = [&](float x, float y) {
        return shot.GetPixel(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit),
                             static_cast<int>(kHeight / 2 - 1 - y * kPixelsPerUnit));
    };
    auto lit = [](auto p) { return p.r + p.g + p.b > 150; };
    EXPECT_NEAR(bubbleAge, 0.96f, 0.015f);
    EXPECT_LT(rocketAt.x, 45.0f) << "flying left";
    EXPECT_TRUE(lit(at(rocketAt.x, rocketAt.y))) << "the rocket at " << rocketAt.x;
    EXPECT_TRUE(lit(at(rocketAt.x + 9, rocketAt.y))) << "its tail behind it";
    EXPECT_FALSE(lit(at(rocketAt.x + 9, rocketAt.y + 2))) << "a thin tail";
    EXPECT_TRUE(lit(at(-45, 20))) << "the bubble";
    EXPECT_TRUE(lit(at(2.8f, -15))) << "the marker's ring over the weak point";
    EXPECT_FALSE(lit(at(0, 10))) << "empty playfield";

    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(shot, "brick_specials.png").empty());
}

}  // namespace
}  // namespace BrickTest
