#pragma once
// A square offscreen GL screen with a render system and one screen-space
// canvas: the set-up every drawing test of the canvas shares.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UITestScene.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace UITest {

template <int Size>
class CanvasGLFixture : public ::testing::Test {
protected:
    static constexpr int kSize = Size;

    void SetUp() override {
        std::string error;
        context = Engine::GLContext::CreateOffscreen(kSize, kSize, &error);
        ASSERT_TRUE(context) << error;
        device = std::make_unique<Engine::GLRenderDevice>(*context);
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(kSize, kSize, 160.0f, {0, 0, kSize, kSize});
        app = std::make_unique<Engine::Application>();
        system = std::make_unique<Engine::RenderSystem>(*device);
        system->Attach(*app);
        canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        system.reset();
        app.reset();
        device.reset();
        context.reset();
        Engine::Screen::Reset();
    }

    Engine::Transform* root() { return canvas->transform(); }
    // Runs one frame and reads the screen back.
    Engine::Image Frame() {
        app->RunFrames(1, 1.0 / 60.0);
        return system->ReadScreen();
    }

    std::unique_ptr<Engine::GLContext> context;
    std::unique_ptr<Engine::GLRenderDevice> device;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderSystem> system;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UITest
