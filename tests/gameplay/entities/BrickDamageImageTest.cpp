// Draws three bricks from the game's content, whole, at half their hit
// points and on the frame of their last hit, with a ball and its trail,
// headless; checks that the damage shows and keeps the image as
// bricks_damage.png in the test's output folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BrickWorld.h"
#include "gameplay/entities/PredictionDot.h"

namespace BrickTest {
namespace {

constexpr int kWidth = 400, kHeight = 240;
constexpr float kPixelsPerUnit = 5.0f;

class BrickDamageImage : public BrickWorld {};

TEST_F(BrickDamageImage, WholeHalfAndBrokenBricksWithABallAndItsTrail) {
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(context) << error;
    Engine::GLRenderDevice device(*context);
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kWidth, kHeight, 160, {});
    Engine::Image img;
    const Vector3 at[3] = {{-20, 12, 0}, {0, 12, 0}, {20, 12, 0}};
    const Vector3 ballStart(-30, -18, 0);
    Vector3 ballEnd;
    {
        Engine::RenderSystem system(device);
        system.Attach(app);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 0, -120});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kHeight / kPixelsPerUnit / 2.0f);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.04f, 0.04f, 0.09f, 1});

        std::shared_ptr<Brick> bricks3[3];
        for (int i = 0; i < 3; ++i)
            bricks3[i] = Track(GameEntity::Create<Brick>(Entry(BrickType::Node_Brick_001, at[i]), *bricks, entitiesRoot,
                                                         &score, hub, &level, &rumble));
        auto ball = MakeBall(ballStart);
        ball->Speed = 50.0f;  // a pit's speed; the controller sets it in a level
        const Engine::Vector2 heading = Engine::Vector2(1.0f, 0.57f).normalized();  // toward the broken brick
        ball->Rigidbody2D()->SetVelocity(heading * ball->Speed);
        // The level drives its balls once a frame: constant speed and the dot.
        auto frame = [&] {
            ball->Update();
            Steps(1);
        };
        for (int i = 0; i < 20; ++i) frame();  // the bricks have popped in; the trail is built
        PlainDealer half(5), rest(10);
        bricks3[1]->HitBrick(&half);
        frame();
        ball->Update();
        // The last hit: the brick shows full damage for the frame it is drawn
        // in and goes at that frame's end.
        bricks3[2]->HitBrick(&rest);
        EXPECT_EQ(bricks3[2]->CurrentHp(), 0.0f);
        ASSERT_NE(bricks3[2]->gameEntityMono(), nullptr);
        ballEnd = ball->gameEntityMono()->transform()->position();
        ASSERT_NE(ball->Dot(), nullptr);
        EXPECT_TRUE(ball->Dot()->gameObject()->activeSelf());
        EXPECT_NEAR(ball->Dot()->transform()->position().y, at[2].y - 1.5f, 0.05f) << "the broken brick's lower face";
        app.RunFrames(1, kStep);
        img = system.ReadScreen();
    }
    ASSERT_EQ(img.width(), kWidth);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();

    auto pixel = [&](float x, float y) {
        return img.GetPixel(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit),
                            static_cast<int>(kHeight / 2 - 1 - y * kPixelsPerUnit));
    };
    auto brightness = [](Engine::Rgba8 c) { return c.r + c.g + c.b; };
    // Mean brightness over the middle of a brick (9 x 3 units), off its rim.
    auto meanOver = [&](Vector3 centre) {
        double sum = 0;
        int n = 0;
        for (float dx = -4.0f; dx <= 4.0f; dx += 0.2f)
            for (float dy = -1.2f; dy <= 1.2f; dy += 0.2f, ++n) sum += brightness(pixel(centre.x + dx, centre.y + dy));
        return sum / n;
    };
    const double whole = meanOver(at[0]), half = meanOver(at[1]), broken = meanOver(at[2]);
    std::printf("brick brightness: whole %.1f, half %.1f, broken %.1f\n", whole, half, broken);
    EXPECT_GT(whole, 300.0) << "a whole brick is drawn in its own colour";
    EXPECT_LT(half, whole * 0.85);
    EXPECT_LT(broken, half * 0.85);
    EXPECT_GT(broken, 40.0) << "a broken brick is still drawn";

    ASSERT_GT((ballEnd - ballStart).magnitude(), 15.0f) << "the ball has travelled";
    EXPECT_GT(brightness(pixel(ballEnd.x, ballEnd.y)), 300) << "the ball";
    // Behind the ball, along its way: the trail, fading with age.
    const Vector3 behind = ballEnd - (ballEnd - ballStart).normalized() * 4.0f;
    EXPECT_GT(brightness(pixel(behind.x, behind.y)), brightness(pixel(0, -20)) + 60) << "the trail";
    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "bricks_damage.png").string();
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("bricks image: %s\n", path.c_str());
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace BrickTest
