// 64-bit counts: whole numbers, in order, exact at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

TEST(Int64Tween, CountsInOrderAndEndsExactlyOnTheTarget) {
    struct Case {
        const char* name;
        int64_t from, to;
        Ease ease = Ease::Linear;
    };
    const int64_t lowest = std::numeric_limits<int64_t>::min(), highest = std::numeric_limits<int64_t>::max();
    // Near 9e18 neighbouring doubles lie 1024 apart, so the span of 123 would vanish if the
    // positions were computed as doubles. The whole range spans 2^64 - 1, which does not fit in an
    // int64_t difference.
    const Case cases[] = {
        {"a score", 0, 1250},
        {"beyond a double's whole numbers", 9'000'000'000'000'000'000, 9'000'000'000'000'000'123},
        {"the whole range", lowest, highest},
        {"down", 500, 20},
        // Overshooting past the highest value holds there instead of wrapping round.
        {"the whole range, overshooting", lowest, highest, Ease::OutBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application app;
        int64_t shown = c.from;
        int64_t last = c.from;
        bool inOrder = true;
        auto t = Tweens::To([&] { return shown; }, [&](int64_t v) { shown = v; }, c.to, 0.5f)->SetEase(c.ease);
        // Twelve frames of 0.05 s make 0.6 s, enough to pass the 0.5 s end.
        for (int i = 0; i < 12; ++i) {
            app.RunFrames(1, 0.05);
            // Equal neighbours are allowed, since an overshooting ease holds at the limit for
            // several frames.
            inOrder = inOrder && (c.to >= c.from ? shown >= last : shown <= last);
            last = shown;
        }
        EXPECT_TRUE(inOrder);
        EXPECT_TRUE(t->IsComplete());
        EXPECT_EQ(shown, c.to);
    }
}

TEST(Int64Tween, StepsFollowTheEaseAndYoyoReturnsToTheStart) {
    Application app;
    int64_t score = 0;
    Tweens::To([&] { return score; }, [&](int64_t v) { score = v; }, int64_t{1000}, 1.0f)->SetEase(Ease::Linear);
    app.RunFrames(3, 0.1);
    EXPECT_EQ(score, 300);

    // Two loops of 0.5 s go to 7 and back within the 1.5 s run. A double near 4e18 cannot hold the
    // final 1, so the return must restore the stored start exactly.
    int64_t big = 4'000'000'000'000'000'001;
    Tweens::To([&] { return big; }, [&](int64_t v) { big = v; }, int64_t{7}, 0.5f)->SetLoops(2, LoopType::Yoyo);
    app.RunFrames(30, 0.05);
    EXPECT_EQ(big, 4'000'000'000'000'000'001);
}
