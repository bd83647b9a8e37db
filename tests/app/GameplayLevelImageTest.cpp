// Lays a fixture level out from its record with the placeholder templates
// (wall, pit, bat, every brick, a ball, a power-up, fragments) and draws it
// headless, so the layouts and templates can be looked at together; the
// image is kept as gameplay_level.png in the test's output folder (never in
// the source tree, wherever the program is run from).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/GameplayResources.h"

namespace Vitrel::Gameplay {
namespace {

constexpr int kWidth = 400, kHeight = 240;  // two pixels a playfield unit
constexpr float kPixelsPerUnit = 2.0f;

TEST(GameplayLevelImage, AStoryLevelLaidOutFromItsRecord) {
    RegisterGameContent();
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(context) << error;
    Engine::GLRenderDevice device(*context);
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kWidth, kHeight, 160, {});
    Engine::ScopedLogCapture log;
    Engine::Image img;
    LevelData level;
    {
        Engine::Application app;
        Engine::RenderSystem system(device);
        system.Attach(app);
        auto resources = Engine::Resources::Load<GameplayResources>(GameplayResources::kPath);
        ASSERT_NE(resources, nullptr) << log.Text();
        const GameEntitiesResources& entities = *resources->GameEntitiesResources;
        // The second level of the first world: rows of bricks, a hinged pair and a link.
        level = *resources->Worlds->GetWorld(0)->Level(1);
        ASSERT_FALSE(level.RevoluteJoints.empty());
        ASSERT_FALSE(level.DistanceJoints.empty());

        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        camera->transform()->SetPosition({0, 0, -120});
        auto* cam = camera->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(kHeight / kPixelsPerUnit / 2.0f);
        cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor({0.04f, 0.04f, 0.09f, 1});

        auto place = [](const EntityTemplate& entity, Engine::Vector3 position) {
            ASSERT_NE(entity, nullptr);
            entity->Instantiate(position, Engine::Quaternion::identity());
        };
        place(entities.WallsPitsResources->GetWallPrefab(level.LevelWall->WallType()), level.LevelWall->Position());
        const PitData& pit = entities.WallsPitsResources->GetPit(level.LevelPit->Type());
        place(pit.Entity(), level.LevelPit->Position());
        place(entities.BatsResources->Prefab, level.LevelBat().Position() + Engine::Vector3(0, 5, 0));
        for (const auto& brick : level.Bricks)
            place(entities.BricksResources->GetBrickResource(brick->BrickType).GameEntityMono, brick->Position());
        place(entities.BallsResources->GetBallResource(BallType::Node_Ball_001).GameEntityMono, {10, -30, 0});
        place(entities.PowerupsResources->GetPowerup(PowerupType::Node_PUMultiplier_001)->Prefab, {-30, -15, 0});
        for (int i = 0; i < 5; ++i)
            place(entities.FragmentsResources->FragmentData().Prefab(), {40.0f + i * 2.5f, -10.0f - i * 1.5f, 0});

        app.RunFrames(1, 1.0 / 60.0);
        img = system.ReadScreen();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
    ASSERT_EQ(img.width(), kWidth);
    // Playfield units to pixels, y up.
    auto at = [&](Engine::Vector3 p) {
        return img.GetPixel(static_cast<int>(kWidth / 2 + p.x * kPixelsPerUnit),
                            static_cast<int>(kHeight / 2 - 1 - p.y * kPixelsPerUnit));
    };
    auto lit = [](Engine::Rgba8 c) { return c.r + c.g + c.b > 200; };
    for (const auto& brick : level.Bricks) EXPECT_TRUE(lit(at(brick->Position()))) << brick->Name;
    EXPECT_FALSE(lit(at({0, 0, 0})));    // the open middle of the field
    EXPECT_TRUE(lit(at({-90.5f, 0, 0})));  // the wall's side
    EXPECT_TRUE(lit(at({10, -30, 0})));    // the ball
    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "gameplay_level.png").string();
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("level image: %s\n", path.c_str());
    Engine::Resources::UnloadAll();
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace Vitrel::Gameplay
