// Draws the fixture level mid-play, headless: the wall, the bricks with the
// hinged pair, the bat over its pit and a ball with its trail on its way up.
// Checks that each shows where it is and keeps the picture as
// play_level.png in the test's working folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BrickTest {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 460;
constexpr float kPixelsPerUnit = 4;

TEST_F(PlayLevelWorld, TheFixtureLevelMidPlay) {
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(context) << error;
    Engine::GLRenderDevice device(*context);
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kWidth, kHeight, 160, {});
    Engine::Image shot;
    Vector3 ballAt, batAt;
    {
        Engine::RenderSystem system(device);
        system.Attach(app);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kHeight / 2.0f / kPixelsPerUnit);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});

        BuildLevel();
        StartLevel();
        Seconds(3.0);  // bricks zoomed in, the bat risen out of its pit
        auto ball = factory->CreateEntity(LevelBallData(Vector3(0, -41, 0), Vector3(), Vector3(1, 1, 1),
                                                        BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
        ASSERT_NE(ball, nullptr);
        ball->Rigidbody2D()->SetVelocity({-16, 34});
        Seconds(1.0);
        ballAt = ball->WorldPosition();
        batAt = PlayerBat()->WorldPosition();
        shot = system.ReadScreen();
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

    const std::string path = (std::filesystem::current_path() / "play_level.png").string();
    ASSERT_TRUE(shot.SavePNG(path, &error)) << error;
    std::printf("play level image: %s\n", path.c_str());
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace BrickTest
