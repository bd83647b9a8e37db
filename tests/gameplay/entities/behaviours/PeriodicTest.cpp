/*
 * Checks the repeating timer against a frame hub: it refuses intervals it could not finish
 * counting, repeats within one long frame and stops once destroyed. Each test gets its own
 * application and hub from the fixture, and frames run only when a test asks for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/Exceptions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/behaviours/Periodic.h"
#include "shell/frame/FrameEventsProvider.h"

namespace {

using Vitrel::Gameplay::Periodic;

class PeriodicTimer : public ::testing::Test {
public:
    // The application member is constructed before this body runs, so it already exists when the
    // hub's game object is created.
    PeriodicTimer() { hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>(); }
    Engine::Application app;
    Vitrel::FrameEventsProvider* hub = nullptr;
};

class PeriodicRefusal : public PeriodicTimer, public ::testing::WithParamInterface<float> {};

// Such an interval would keep the elapse loop running for ever.
TEST_P(PeriodicRefusal, AnIntervalOfZeroOrLessIsRefused) {
    EXPECT_THROW(Periodic(GetParam(), 0.0f, *hub), Base::ArgumentOutOfRangeException);
    Periodic p(1.0f, 0.0f, *hub);
    EXPECT_THROW(p.SetInterval(GetParam()), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(p.Interval(), 1.0f);
}

// NaN is listed because it compares false with everything, so a plain "zero or less" test would
// let it through.
INSTANTIATE_TEST_SUITE_P(Periodic, PeriodicRefusal,
                         ::testing::Values(0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()));

TEST_F(PeriodicTimer, ALongFrameElapsesSeveralTimesAndHandlersSeeTheAccumulator) {
    Periodic p(0.1f, 0.05f, *hub);
    std::vector<float> seen;
    p.OnElapsed.Add([&] { seen.push_back(p.Accumulator()); });
    // The accumulator starts at 0.05 and gains 0.3. Handlers run before the interval is
    // subtracted, so they see 0.35, 0.25 and 0.15, and 0.05 is left over.
    app.RunFrames(1, 0.3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.35f, 1e-5f);
    EXPECT_NEAR(seen[1], 0.25f, 1e-5f);
    EXPECT_NEAR(seen[2], 0.15f, 1e-5f);
    EXPECT_NEAR(p.Accumulator(), 0.05f, 1e-5f);
    // Destroyed: no more steps.
    p.Destroy();
    app.RunFrames(4, 0.3);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
