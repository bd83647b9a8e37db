#include "core/FrameTime.h"

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"

namespace {

using Corvane::Core::FrameTime;

TEST(FrameTime, RateLimiterBudgetIsWholeMillisecondsPerFrame) {
    Engine::Application app;
    struct Case {
        uint32_t fps;
        int64_t interval;
    };
    const Case cases[] = {{30, 33}, {60, 16}, {1000, 1}, {0, -1}};
    for (const auto& c : cases) {
        FrameTime::RateLimiter limiter(c.fps);
        EXPECT_EQ(c.interval, limiter.TickInterval()) << c.fps;
    }
}

TEST(FrameTime, MeasuresFromTheFirstCallbackOfTheFrame) {
    Engine::Application app;
    FrameTime::RateLimiter unlimited(0);
    FrameTime::RateLimiter limiter(60);
    // Switched on between frames: nothing measured yet.
    EXPECT_FALSE(FrameTime::Instance()->IsReady());
    EXPECT_FALSE(limiter.CanProcessMoreInThisFrame());
    EXPECT_TRUE(unlimited.CanProcessMoreInThisFrame());

    app.RunFrames(1, 0.1);
    ASSERT_TRUE(FrameTime::Instance()->IsReady());
    EXPECT_EQ(0, FrameTime::Instance()->FrameElapsedMilliseconds());
    EXPECT_TRUE(limiter.CanProcessMoreInThisFrame());
    app.mutableClock().realtime += 0.0161;
    EXPECT_EQ(16, FrameTime::Instance()->FrameElapsedMilliseconds());
    EXPECT_FALSE(limiter.CanProcessMoreInThisFrame());
    app.RunFrames(1, 0.1);  // a new frame restarts the stopwatch
    EXPECT_TRUE(limiter.CanProcessMoreInThisFrame());
}

TEST(FrameTime, RunsOnlyWhileCountedIn) {
    Engine::Application app;
    {
        FrameTime::RateLimiter first(30);
        FrameTime::RateLimiter second(30);
        EXPECT_EQ(2, FrameTime::Instance()->FrameTimeUsers());
        EXPECT_TRUE(FrameTime::Instance()->enabled());
        app.RunFrames(1, 0.1);
        first.Dispose();
        first.Dispose();  // counted out once
        EXPECT_EQ(1, FrameTime::Instance()->FrameTimeUsers());
        EXPECT_TRUE(FrameTime::Instance()->IsReady());
    }
    EXPECT_EQ(0, FrameTime::Instance()->FrameTimeUsers());
    EXPECT_FALSE(FrameTime::Instance()->enabled());
    EXPECT_FALSE(FrameTime::Instance()->IsReady());
    EXPECT_TRUE(FrameTime::Instance()->gameObject()->keptAcrossLoads());
}

}  // namespace
