#pragma once
// A square offscreen GL screen with a render system and one screen-space
// canvas: the set-up every drawing test of the canvas shares.
#include <gtest/gtest.h>

#include <memory>

#include "UITestScene.h"
#include "engine/ui/Canvas.h"
#include "support/ScreenCapture.h"

namespace UITest {

template <int Size>
class CanvasGLFixture : public ::testing::Test {
protected:
    static constexpr int kSize = Size;

    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kSize, kSize);
        ASSERT_TRUE(screen->ready()) << screen->error();
        app = &screen->app();
        system = &screen->render();
        canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override { screen.reset(); }

    Engine::Transform* root() { return canvas->transform(); }
    // Runs one frame and reads the screen back.
    Engine::Image Frame() { return screen->Frame(); }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
    Engine::Application* app = nullptr;
    Engine::RenderSystem* system = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UITest
