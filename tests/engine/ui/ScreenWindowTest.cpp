// The screen facts follow the game's window: a resize reported by SDL
// reaches the screen, the cameras' aspect and the canvas scaler within the
// frame that polls it.
#include "engine/render/ScreenWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameSystem.h"
#include "engine/ui/CanvasScaler.h"

namespace UITest {
namespace {

// Hands polled SDL events to the screen, as the platform layer does.
class WindowPump final : public Engine::IFrameSystem {
public:
    // Empties the whole queue on each poll, so a resize queued before a frame begins has reached
    // the screen by the end of that frame's polling.
    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Engine::ScreenWindow::HandleEvent(&e);
    }
};

// Fixture with a hidden, resizable 800 by 600 SDL window. It has the same short name as the engine
// class, so the tests must write Engine::ScreenWindow in full to reach the engine's functions.
class ScreenWindow : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("screen", 0, 0, 800, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        ASSERT_TRUE(window) << SDL_GetError();
        app.AddFrameSystem(&pump, -1000);
        // Creating a window can queue events of its own. They are dropped here, before counting
        // starts, so that changes holds only what a test causes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        changes = 0;
        Engine::Screen::resolutionChanged().Add(onChange);
    }
    void TearDown() override {
        // onChange captures this fixture, while the signal is reached through a static function
        // and can outlive it, so the listener has to go before the fixture does.
        Engine::Screen::resolutionChanged().Remove(onChange);
        app.RemoveFrameSystem(&pump);
        // TearDown also runs after a failed assertion in SetUp, when there may be no window.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        UIScene::TearDown();
    }

    SDL_Window* window = nullptr;
    WindowPump pump;
    int changes = 0;
    Base::Delegate<void()> onChange = [this] { ++changes; };
};

TEST_F(ScreenWindow, AResizedWindowChangesTheScreenCameraAndScalerInTheSameFrame) {
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    scaler->SetMatchWidthOrHeight(0.0f);  // follow the width
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    Engine::ScreenWindow::Read(window);
    Frames(1);
    EXPECT_EQ(Engine::Screen::width(), 800);
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(changes, 0);

    SDL_SetWindowSize(window, 1000, 500);  // SDL queues the size-changed event
    Frames(1);
    EXPECT_EQ(Engine::Screen::width(), 1000);
    EXPECT_EQ(Engine::Screen::height(), 500);
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0, 0, 1000, 500));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // With the match at 0 only the width counts: 1000 / 800 gives 1.25, and the height's 500 / 600
    // plays no part.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1000.0f / 800.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Engine::Screen::dpi(), Engine::ScreenWindow::DisplayDpi(SDL_GetWindowDisplayIndex(window)));
}

TEST_F(ScreenWindow, AnEventForAWindowThatIsGoneUsesItsOwnSize) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The test owns no window with this id, so the size can only come from data1 and data2.
    e.window.windowID = 9999;
    e.window.data1 = 640;
    e.window.data2 = 960;
    SDL_PushEvent(&e);
    // The same struct is pushed again with data2 still 960. Were it taken for a resize, the width
    // would become 5 and changes would reach 2.
    e.window.event = SDL_WINDOWEVENT_MOVED;  // not a size: ignored
    e.window.data1 = 5;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_EQ(Engine::Screen::width(), 640);
    EXPECT_EQ(Engine::Screen::height(), 960);
    EXPECT_EQ(changes, 1);
}

TEST(ScreenDpi, DisplaysWithoutADensityGetTheDefault) {
    for (int display : {-1, 99}) EXPECT_EQ(Engine::ScreenWindow::DisplayDpi(display), Engine::ScreenWindow::kDefaultDpi);
}

}  // namespace
}  // namespace UITest
