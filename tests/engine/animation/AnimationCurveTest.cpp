/*
 * Pins down curve evaluation between, at and beyond the keys, and the exact values of the name
 * hash. Curve cases are compared with hand-worked numbers, while the hash is partly checked at
 * compile time.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationHash.h"

using Engine::AnimationCurve;
using Engine::KeyInterpolation;

TEST(AnimationCurve, EvaluatesEachInterpolationAndHoldsOutsideTheKeys) {
    AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    // The key on the left decides the interpolation of a segment, so the value stays 1 up to time
    // 0.99 and jumps to 5 at the second key.
    AnimationCurve constant{{0.0f, 1.0f, 0, 0, KeyInterpolation::Constant}, {1.0f, 5.0f}};
    AnimationCurve cubic = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Hermite from 0 to 1 with slope 2 leaving the first key and entering the second.
    AnimationCurve sloped{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&linear, -1.0f, 0.0f}, {&linear, 0.5f, 2.5f},   {&linear, 2.0f, 10.0f}, {&linear, 9.0f, 10.0f},
        {&constant, 0.0f, 1.0f}, {&constant, 0.99f, 1.0f}, {&constant, 1.0f, 5.0f},
        {&cubic, 0.5f, 0.5f},    {&cubic, 0.25f, 0.15625f},  // 3s^2 - 2s^3
        {&sloped, 0.5f, 0.5f},   {&sloped, 0.25f, 0.34375f}, // h10*2 + h01 + h11*2
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
}

TEST(AnimationCurve, KeysAddedOutOfOrderAreSorted) {
    AnimationCurve curve{{1.0f, 10.0f, 0, 0, KeyInterpolation::Linear}};
    curve.AddKey({0.0f, 0.0f, 0, 0, KeyInterpolation::Linear});
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    // A curve with no keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(AnimationHash, IsStableFnv1aOfTheUtf8Name) {
    // Fixed values: the hash must never change between builds or call sites.
    static_assert(Engine::AnimationHash("") == static_cast<int32_t>(2166136261u));
    static_assert(Engine::AnimationHash("a") == static_cast<int32_t>(0xe40c292cu));
    constexpr int32_t atCompileTime = Engine::AnimationHash("Spawn");
    std::string runtime = "Spawn";
    // The runtime string must hash like the literal, or lookups by name and by stored hash would
    // disagree.
    EXPECT_EQ(Engine::AnimationHash(runtime), atCompileTime);
    EXPECT_NE(Engine::AnimationHash("Spawn"), Engine::AnimationHash("FastSpawn"));
}
