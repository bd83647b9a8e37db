// The time controller over a headless application on the simulated clock:
// frames of 0.125 s (exact in binary), so a one-second ramp is eight frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "shell/frame/FrameEventsProvider.h"

namespace {

using Vitrel::Gameplay::TimeControllerTimeScale;

constexpr double kFrame = 0.125;
constexpr float kStep = 0.02f;

class TimeScaleWorld : public ::testing::Test {
protected:
    TimeScaleWorld() {
        Engine::Time::SetFixedDeltaTime(kStep);
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        // Every later call sees a frame of kFrame behind it.
        Frames(1);
        time = std::make_unique<TimeControllerTimeScale>(*hub);
        time->TargetScaleChanged.Add([this](float target, float duration) { changes.emplace_back(target, duration); });
    }
    ~TimeScaleWorld() override { time.reset(); }

    void Frames(int n) { app.RunFrames(n, kFrame); }
    static float Scale() { return Engine::Time::timeScale(); }
    static float Step() { return Engine::Time::fixedDeltaTime(); }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    Vitrel::FrameEventsProvider* hub = nullptr;
    std::unique_ptr<TimeControllerTimeScale> time;
    std::vector<std::pair<float, float>> changes;
};

TEST_F(TimeScaleWorld, AZeroDurationTargetAppliesAtOnceAndIsAnnounced) {
    time->SetTargetScale(0.3f, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
    EXPECT_FLOAT_EQ(Step(), kStep * 0.3f);
    EXPECT_FLOAT_EQ(time->GetScale(), 0.3f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].first, 0.3f);
    EXPECT_FLOAT_EQ(changes[0].second, 0.0f);
}

// A ramp starts from the engine's scale (the tutorial factor included) and
// takes one real second whatever the game runs at.
struct RampCase {
    const char* name;
    float tutorial;
    float before;  // the game's factor set at once before the ramp
    float target;
};

class TimeScaleRamp : public TimeScaleWorld, public ::testing::WithParamInterface<RampCase> {};

TEST_P(TimeScaleRamp, ClimbsFromTheEngineScaleOverOneRealSecond) {
    const RampCase c = GetParam();
    time->SetTutorialTimeScale(c.tutorial);
    time->SetTargetScale(c.before, 0.0f);
    const float start = c.tutorial * c.before;
    time->SetTargetScale(c.target, 1.0f);
    // The first step sets the game's factor to the start value.
    EXPECT_FLOAT_EQ(time->GetScale(), start * c.tutorial);
    float previous = time->GetScale();
    for (int frame = 1; frame < 8; ++frame) {
        Frames(1);
        EXPECT_GT(time->GetScale(), previous) << "frame " << frame;
        EXPECT_LT(time->GetScale(), c.target * c.tutorial) << "frame " << frame;
        previous = time->GetScale();
    }
    Frames(1);  // one real second after the call
    EXPECT_FLOAT_EQ(time->GetScale(), c.target * c.tutorial);
    EXPECT_FLOAT_EQ(Scale(), c.target * c.tutorial);
    EXPECT_FLOAT_EQ(Step(), kStep * c.target * c.tutorial);
}

INSTANTIATE_TEST_SUITE_P(Ramps, TimeScaleRamp,
                         ::testing::Values(RampCase{"TutorialHalf", 0.5f, 1.0f, 1.0f},
                                           RampCase{"SlowGame", 1.0f, 0.2f, 1.0f},
                                           RampCase{"SlowGameAndTutorial", 0.5f, 0.4f, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeScaleWorld, ARampDuringAPauseMakesNoProgressUntilTheUnpause) {
    time->Pause();
    time->SetTargetScale(0.2f, 1.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    time->UnPause();
    // Still the whole second to go: the paused frames did not count.
    Frames(8);
    EXPECT_LT(Scale(), 0.2f);
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
}

TEST_F(TimeScaleWorld, APauseKeepsTheFixedStepAndTheUnpauseSetsItFromTheCurrentScale) {
    int paused = 0, unpaused = 0;
    time->Paused.Add([&] { ++paused; });
    time->Unpaused.Add([&] { ++unpaused; });
    time->SetTargetScale(0.5f, 0.0f);
    time->Pause();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(Step(), kStep * 0.5f);
    EXPECT_TRUE(time->IsPaused());
    // Paused, the tutorial factor is only remembered.
    time->SetTutorialTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    time->UnPause();
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_FLOAT_EQ(Step(), kStep * 0.25f);
    EXPECT_FALSE(time->IsPaused());
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(unpaused, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_NE(log.Text().find("Unpause"), std::string::npos);
}

TEST_F(TimeScaleWorld, TheOverlayAndThePauseEachKeepTimeFrozenUntilBothAreOver) {
    time->OnLumoraPopupShow();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    time->Pause();
    time->OnLumoraPopupHide();
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    time->UnPause();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // The other order: unpausing under the overlay waits for the hide.
    time->Pause();
    time->OnLumoraPopupShow();
    time->UnPause();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    time->OnLumoraPopupHide();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeScaleWorld, TheTutorialScaleAppliesAtOnceUnderTheOverlayWhenNotPaused) {
    time->OnLumoraPopupShow();
    time->SetTutorialTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FLOAT_EQ(time->TutorialTimeScale(), 0.5f);
}

TEST_F(TimeScaleWorld, ANewTargetReplacesTheRampInProgress) {
    time->SetTargetScale(0.2f, 1.0f);
    Frames(4);
    const float reached = time->GetScale();
    EXPECT_LT(reached, 1.0f);
    EXPECT_GT(reached, 0.2f);
    time->SetTargetScale(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(time->GetScale(), reached);
    Frames(20);
    EXPECT_FLOAT_EQ(time->GetScale(), 1.0f);
    EXPECT_EQ(changes.size(), 2u);
}

// The engine refuses a fixed step of 0; scale 0 runs no fixed step, so the
// last step stays.
TEST_F(TimeScaleWorld, AScaleOfZeroStopsTimeAndKeepsTheLastFixedStep) {
    struct Case {
        const char* name;
        float tutorial;
        float target;
    } cases[] = {{"game factor 0", 1.0f, 0.0f}, {"tutorial factor 0", 0.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        time->SetTutorialTimeScale(1.0f);
        time->SetTargetScale(0.5f, 0.0f);
        time->SetTutorialTimeScale(c.tutorial);
        time->SetTargetScale(c.target, 0.0f);
        EXPECT_FLOAT_EQ(Scale(), 0.0f);
        EXPECT_GT(Step(), 0.0f);
        Frames(2);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// A target reached while the game is paused must not start time again.
TEST_F(TimeScaleWorld, ATargetReachedDuringAPauseWaitsForTheUnpause) {
    time->Pause();
    time->SetTargetScale(0.3f, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    time->UnPause();
    EXPECT_FLOAT_EQ(Scale(), 0.3f);
}

TEST_F(TimeScaleWorld, TheRampStopsWithTheController) {
    time->SetTargetScale(0.2f, 1.0f);
    Frames(2);
    const float reached = Scale();
    time.reset();
    Frames(10);  // the routine must not touch the gone controller
    EXPECT_FLOAT_EQ(Scale(), reached);
}

}  // namespace
