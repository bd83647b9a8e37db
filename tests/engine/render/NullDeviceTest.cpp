// The whole frame runs on the null device: no GL, nothing drawn, but every
// step (cameras, culling, sorting, materials, meshes) is exercised.
#include "engine/render/NullRenderDevice.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Engine::Test {
namespace {

TEST(NullDevice, FrameRunsWithoutGL) {
    NullRenderDevice device(320, 200);
    Screen::Reset();
    {
        Application app;
        RenderSystem system(device, {.present = true});
        system.Attach(app);
        EXPECT_EQ(Screen::width(), 320);
        GameObject* camObject = GameObject::Create("Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        Camera* cam = camObject->AddComponent<Camera>();
        cam->SetOrthographic(true);
        for (int i = 0; i < 3; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition({i * 1.0f, 0, 0});
            go->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(PlaceholderArt::Circle()));
        }
        GameObject* offscreen = GameObject::Create("Far away");
        offscreen->transform()->SetPosition({500, 0, 0});
        auto* hidden = offscreen->AddComponent<SpriteRenderer>();
        hidden->SetSprite(Sprite::Create(PlaceholderArt::Circle()));

        // One draw per visible sprite when each is drawn alone.
        system.SetSpriteBatching(false);
        app.RunFrames(2, 1.0 / 60.0);
        EXPECT_EQ(system.lastFrameRendererCount(), 3);
        EXPECT_EQ(system.lastFrameStats().drawCalls, 3);
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(device.presents(), 2);
        Image img = system.ReadScreen();
        EXPECT_EQ(img.width(), 320);
        EXPECT_GT(device.liveMeshes(), 0u);
        // Joined, the three share one draw.
        system.SetSpriteBatching(true);
        app.RunFrames(1, 1.0 / 60.0);
        EXPECT_EQ(system.lastFrameRendererCount(), 3);
        EXPECT_EQ(system.lastFrameStats().drawCalls, 1);
    }
    // Objects gave their device copies back when the scene went.
    EXPECT_EQ(device.liveTargets(), 0u);
    Screen::Reset();
}

}  // namespace
}  // namespace Engine::Test
