// Tweens made for one axis of a vector.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

TEST(AxisTween, MovesOneAxisLeavesTheOthersToOthersAndSnaps) {
    Application app;
    Vector3 slot{0.0f, 10.0f, 3.0f};
    auto get = [&] { return slot; };
    auto set = [&](Vector3 v) { slot = v; };
    Tweens::ToAxis(get, set, Vector3{100.0f, -50.0f, -9.0f}, AxisConstraint::X, 1.0f, true)->SetEase(Ease::Linear);
    app.RunFrames(1, 0.1);
    slot.y = 20.0f;  // someone else moves y meanwhile
    app.RunFrames(2, 0.1234);
    EXPECT_EQ(slot.x, 35.0f);  // 34.68 of the way, in whole units
    EXPECT_EQ(slot.y, 20.0f);
    EXPECT_EQ(slot.z, 3.0f);
    app.RunFrames(10, 0.1);
    EXPECT_EQ(slot.x, 100.0f);

    // An edge of a rect: the offset's y alone, unsnapped.
    Vector2 offset{4.0f, 4.0f};
    Tweens::ToAxis([&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2{0.0f, -16.5f}, AxisConstraint::Y, 0.5f)
        ->SetEase(Ease::Linear);
    app.RunFrames(3, 0.1);
    EXPECT_EQ(offset.x, 4.0f);
    EXPECT_NEAR(offset.y, -8.3f, 1e-4f);
    app.RunFrames(3, 0.1);
    EXPECT_EQ(offset.y, -16.5f);
}
