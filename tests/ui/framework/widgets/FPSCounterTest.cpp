// The frame counter under a simulated clock: the rate it shows, where its
// measuring windows end, and a fresh start after it was switched off.
#include "ui/framework/widgets/FPSCounter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"

namespace {

using Corvane::UI::FPSCounter;
using Engine::GameObject;

class FPSCounterTest : public ::testing::Test {
protected:
    FPSCounterTest() {
        auto* canvas = GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("FPS", canvas->transform());
        label = go->AddComponent<Engine::MeshTextLabel>();
        counter = go->AddComponent<FPSCounter>();
    }
    ~FPSCounterTest() override { Engine::Time::SetTimeScale(1.0f); }

    Engine::Application app;
    Engine::MeshTextLabel* label = nullptr;
    FPSCounter* counter = nullptr;
};

TEST_F(FPSCounterTest, SixtyFramesASecondShowSixtyInRealTime) {
    Engine::Time::SetTimeScale(0.0f);
    app.RunFrames(25, 1.0 / 60.0);
    EXPECT_EQ(label->text(), "");
    app.RunFrames(10, 1.0 / 60.0);
    EXPECT_EQ(label->text(), "60.00 fps");
    label->SetText("");
    app.RunFrames(30, 1.0 / 60.0);
    EXPECT_EQ(label->text(), "60.00 fps") << "one window later";
}

TEST_F(FPSCounterTest, WindowEndsStayOnTheirGrid) {
    struct Case {
        double nextTime, now, expected;
    };
    const Case cases[] = {
        {0.5, 0.52, 1.0},       // a late frame does not move the grid
        {0.5, 0.5 + 1.3, 2.0},  // a stall moves it to the first point after the frame
        {0.5, 0.5, 1.0},        // a frame right on a grid point starts a whole window
        {1.0, 1.49, 1.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FPSCounter::NextWindowEnd(c.nextTime, c.now, 0.5), c.expected) << c.now;
}

TEST_F(FPSCounterTest, AWindowClosedLateEndsTheNextOnTheGrid) {
    // Frames at 0.52 s, 1.01 s, then a stall to 2.80 s, then 2.99 s and 3.01 s.
    app.RunFrames(1, 0.52);
    EXPECT_EQ(label->text(), "1.92 fps");
    app.RunFrames(1, 0.49);
    EXPECT_EQ(label->text(), "2.04 fps") << "the second window ends at 1.0 s, not 1.02 s";
    app.RunFrames(1, 1.79);
    EXPECT_EQ(label->text(), "0.56 fps");
    app.RunFrames(1, 0.19);
    EXPECT_EQ(label->text(), "0.56 fps") << "the stall moved the next end to 3.0 s";
    app.RunFrames(1, 0.02);
    EXPECT_EQ(label->text(), "9.52 fps");
}

TEST_F(FPSCounterTest, SwitchedOffItStopsAndOnAgainItStartsAFreshWindow) {
    EXPECT_TRUE(counter->IsEnabled());
    counter->ToggleDisplay(false);
    EXPECT_FALSE(counter->IsEnabled());
    app.RunFrames(60, 1.0 / 60.0);
    EXPECT_EQ(label->text(), "");
    counter->ToggleDisplay(true);
    app.RunFrames(1, 0.3);
    app.RunFrames(1, 0.1);
    EXPECT_EQ(label->text(), "") << "the window began when it came back";
    app.RunFrames(1, 0.15);
    EXPECT_EQ(label->text(), "5.45 fps");
}

}  // namespace
