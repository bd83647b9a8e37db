#include "base/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Uniform points: none outside the unit shape, the share inside half the
// radius matches its area or volume (1/4 of the circle, 1/8 of the sphere),
// and they centre on the origin.
TEST(Random, PointsInsideTheUnitCircleAndSphereAreUniform) {
    struct Stats {
        int inner = 0;
        double sumX = 0, sumY = 0, sumZ = 0;
        float largest = 0;
    };
    constexpr int kSamples = 20000;
    Base::Random::InitState(42);
    Stats circle, sphere;
    for (int i = 0; i < kSamples; ++i) {
        Base::RandomPoint2 p = Base::Random::insideUnitCircle();
        float r = std::hypot(p.x, p.y);
        circle.largest = std::max(circle.largest, r);
        circle.inner += r < 0.5f;
        circle.sumX += p.x;
        circle.sumY += p.y;
        Base::RandomPoint3 q = Base::Random::insideUnitSphere();
        float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        sphere.largest = std::max(sphere.largest, s);
        sphere.inner += s < 0.5f;
        sphere.sumX += q.x;
        sphere.sumY += q.y;
        sphere.sumZ += q.z;
    }
    EXPECT_LE(circle.largest, 1.0f + 1e-5f);
    EXPECT_LE(sphere.largest, 1.0f + 1e-5f);
    EXPECT_NEAR(circle.inner / double(kSamples), 0.25, 0.015);
    EXPECT_NEAR(sphere.inner / double(kSamples), 0.125, 0.01);
    for (double sum : {circle.sumX, circle.sumY, sphere.sumX, sphere.sumY, sphere.sumZ})
        EXPECT_NEAR(sum / kSamples, 0.0, 0.02);
}

TEST(Random, PointsFollowTheSeed) {
    Base::Random::InitState(7);
    Base::RandomPoint2 a = Base::Random::insideUnitCircle();
    Base::RandomPoint3 b = Base::Random::insideUnitSphere();
    Base::Random::InitState(7);
    Base::RandomPoint2 c = Base::Random::insideUnitCircle();
    Base::RandomPoint3 d = Base::Random::insideUnitSphere();
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(b.x, d.x);
    EXPECT_EQ(b.z, d.z);
}

}  // namespace
