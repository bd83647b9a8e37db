#pragma once
// A headless scene for pixel tests: an application on the simulated clock,
// a 64 x 64 offscreen GL target, the render system in the frame, and
// helpers that place cameras and sprites. One world unit is one pixel for
// the default orthographic camera (size 32 at the origin).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "support/ScreenCapture.h"

namespace Engine::Test {

class RenderScene : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        m_screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kSize, kSize);
        ASSERT_TRUE(m_screen->ready()) << m_screen->error();
        m_app = &m_screen->app();
        m_system = &m_screen->render();
        m_device = &m_screen->device();
    }

    void TearDown() override { m_screen.reset(); }

    Camera* MakeCamera(const char* name = "Camera", Color background = Color::black()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        Camera* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(kSize / 2.0f);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
        return cam;
    }

    // A square sprite of `size` world units centred at `position`.
    SpriteRenderer* MakeSprite(Vector3 position, Color color, float size = 8.0f, int layer = 0) {
        GameObject* go = GameObject::Create("Sprite");
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* sr = go->AddComponent<SpriteRenderer>();
        auto tex = PlaceholderArt::Solid();
        sr->SetSprite(Sprite::Create(tex, static_cast<float>(tex->width()) / size));
        sr->SetColor(color);
        return sr;
    }

    // Runs one frame and reads the screen.
    Image Frame() { return m_screen->Frame(); }

    // Pixel of world point (x, y) under the default camera.
    static Rgba8 At(const Image& img, float x, float y) {
        return img.GetPixel(static_cast<int>(kSize / 2 + x), static_cast<int>(kSize / 2 - 1 - y));
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> m_screen;
    Application* m_app = nullptr;
    RenderSystem* m_system = nullptr;
    GLRenderDevice* m_device = nullptr;
};

inline constexpr Rgba8 kBlack{0, 0, 0, 255};
inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};

}  // namespace Engine::Test
