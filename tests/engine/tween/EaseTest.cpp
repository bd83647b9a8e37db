/*
 * Checks EvaluateEase in two ways: against fixed reference numbers inside the curves, and at the
 * two ends of each curve from Linear to InOutBounce.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using Engine::Ease;

TEST(Ease, MatchesReferenceValuesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values can be worked out by hand: InQuad at 0.5 is 0.5 * 0.5 = 0.25, InBounce at 0.5 is
    // 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875. The InOut
    // curves are sampled off the middle because symmetry puts them at 0.5 there. Back and Elastic
    // leave the range 0 to 1, so results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},              {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},         {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},            {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},       {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0876975f},        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},    {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::OutBounce, 0.2f, 0.3025f},         {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InElastic, 0.5f, -0.015625f},      {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, -0.0078125f}, {Ease::InOutElastic, 0.75f, 1.0078125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine::EvaluateEase(c.ease, c.t), c.expected, 2e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators being consecutive; a curve added after InOutBounce is not covered
    // until this bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Engine::EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Engine::EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
}
