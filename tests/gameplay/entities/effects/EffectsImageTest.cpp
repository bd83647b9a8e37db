// Draws a wall background half faded in, a brick explosion and a wall
// ripple from the game's effect content, headless, checks a few pixels and
// keeps the image as effects_wall.png in the test's output folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "tests/gameplay/entities/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

constexpr int kSize = 200;
constexpr float kPixelsPerUnit = 20;

class EffectsImage : public EffectsWorld {};

TEST_F(EffectsImage, AWallHalfFadedInBesideABrickExplosionAndAWallRipple) {
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kSize, kSize, &error);
    ASSERT_TRUE(context) << error;
    Engine::GLRenderDevice device(*context);
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kSize, kSize, 160, {});
    Engine::Image img;
    {
        Engine::RenderSystem system(device);
        system.Attach(app);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kSize / 2.0f / kPixelsPerUnit);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});

        auto wallTemplate = Engine::Resources::Load<Engine::Template>("Gameplay/Visuals/WallBackground");
        ASSERT_TRUE(wallTemplate && wallTemplate->root());
        GameObject* wallObject = wallTemplate->Instantiate({-2.5f, 0, 0}, Engine::Quaternion::identity());
        wallObject->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* wall = wallObject->GetComponent<WallMatSetter>();
        ASSERT_NE(wall, nullptr);
        wall->SetWallColour({0.15f, 0.3f, 0.85f, 1}, {0.7f, 0.9f, 1, 1}, {1, 0.7f, 0.3f, 1});
        wall->Initialise();
        wall->FadeIn();

        EffectsController& fx = Controller();
        fx.SpawnBrickExplosion(ParticlesType::Node_Particle_001, {2.5f, 2, 0}, {0, 0, -1});
        fx.SpawnWallRipple({0, -2, 0}, {1, 0, 0});

        app.RunFrames(18, 1.0 / 60.0);  // 0.3 s: the fade at about one half
        Engine::MaterialPropertyBlock block;
        wall->m_meshRenderer->GetPropertyBlock(block);
        EXPECT_NEAR(0.51f, block.GetFloat("_Fade"), 0.01f);
        img = system.ReadScreen();
    }
    ASSERT_EQ(kSize, img.width());
    auto at = [&](float x, float y) {
        return img.GetPixel(static_cast<int>(kSize / 2 + x * kPixelsPerUnit),
                            static_cast<int>(kSize / 2 - 1 - y * kPixelsPerUnit));
    };
    // The wall's body (away from its spark strip): its blue at about half
    // strength over the dark backdrop.
    const auto body = at(-2.5f, 2);
    EXPECT_GT(body.b, 90);
    EXPECT_LT(body.b, 160);
    EXPECT_LT(body.r, 60);
    // Somewhere around each effect, particles brighter than the backdrop.
    auto brightestNear = [&](float cx, float cy) {
        int best = 0;
        for (float x = cx - 2; x <= cx + 2; x += 0.1f)
            for (float y = cy - 2; y <= cy + 2; y += 0.1f) {
                const auto p = at(x, y);
                best = std::max(best, p.r + p.g + p.b);
            }
        return best;
    };
    EXPECT_GT(brightestNear(2.5f, 2), 200);
    EXPECT_GT(brightestNear(0.5f, -2), 200);
    EXPECT_LT(at(4.5f, -4.5f).r + at(4.5f, -4.5f).g, 40);  // an empty corner stays dark

    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "effects_wall.png").string();
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("effects image: %s\n", path.c_str());
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace EffectsTest
