/*
 * Tests how a physics body's angle becomes a transform's rotation. One test compares a z-only
 * rotation helper with the general Euler conversion; the other writes whole poses to transforms
 * that start flat, unnormalised or tilted. Both compare bits, so a shortcut for flat objects may
 * not shift a result even by rounding.
 */
#include "engine/physics/BodySync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/runtime/Transform.h"

namespace PhysicsTest {
namespace {

// Unlike a numeric compare, memcmp tells -0 from 0 and lets a NaN match a NaN with the same bits,
// which the signed-zero, infinite and NaN angles below depend on.
bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Written poses must not depend on whether the rotation took the short way.
TEST(BodySync, RotationAboutZIsEulerAboutZToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float deg : {0.0f, -0.0f, 1e-30f, -1e-30f, 45.0f, -170.0f, 190.0f, 359.999f, -720.5f, 1e7f, inf,
                      std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(deg);
        EXPECT_TRUE(SameBits(PhysicsDetail::RotationAboutZ(deg), Quaternion::Euler(0.0f, 0.0f, deg)));
    }
}

class BodySyncPose : public PhysicsScene {};

// A body pose written to a transform keeps the transform's own tilt about x
// and y; the rotation is what the angles taken apart and put back give.
TEST_F(BodySyncPose, WritePoseKeepsTiltAndMatchesTheGeneralRotation) {
    struct Case {
        const char* name;
        Quaternion start;
    };
    const Case cases[] = {
        {"identity", Quaternion::identity()},
        {"about z", Quaternion::Euler(0.0f, 0.0f, 30.0f)},
        {"negative zero x and y", Quaternion(-0.0f, -0.0f, 0.5f, 0.8660254f)},
        {"unnormalised about z", Quaternion(0.0f, 0.0f, 3.0f, 4.0f)},
        {"tilted about x", Quaternion::Euler(20.0f, 0.0f, 30.0f)},
        {"tilted about y", Quaternion::Euler(0.0f, 15.0f, -60.0f)},
        {"a hair off z", Quaternion(1e-9f, 0.0f, 0.5f, 0.8660254f)},
    };
    const float angle = 1.25f;  // radians
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        Transform& t = *go->transform();
        t.SetRotation(c.start);
        // Read before WritePose overwrites the rotation, and from the transform rather than
        // c.start, so the angles reflect whatever SetRotation made of the start value.
        const Vector3 e = t.rotation().eulerAngles();
        const float deg = angle * PhysicsUnits::kDegPerRad;
        // A second transform takes the expected value, so anything SetRotation does to a
        // quaternion is part of the expected bits. The angle here is about 71.6 degrees.
        GameObject* expected = GameObject::Create("expected");
        expected->transform()->SetRotation((e.x == 0.0f && e.y == 0.0f) ? Quaternion::Euler(0.0f, 0.0f, deg)
                                                                        : Quaternion::Euler(e.x, e.y, deg));

        PhysicsDetail::SyncedPose pose;
        PhysicsDetail::WritePose(t, b2Vec2(1.0f, 2.0f), angle, pose);
        EXPECT_TRUE(SameBits(t.rotation(), expected->transform()->rotation()));
        EXPECT_TRUE(SameBits(pose.rotation, t.rotation()));
        EXPECT_NEAR(t.eulerAngles().x, e.x, 1e-3f);
        EXPECT_NEAR(t.eulerAngles().y, e.y, 1e-3f);
    }
}

}  // namespace
}  // namespace PhysicsTest
