/*
 * Tests hinge and distance joints by building small rigs, stepping the world and measuring angles,
 * speeds and anchor positions. Most start from a shared rig with a fixed hub and a bar that turns
 * about it. They cover motors, limits, copying, and what becomes of a joint when its settings
 * change or its connected body is destroyed. At 50 steps to the second, the expected angles follow
 * directly from the motor speeds.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace PhysicsTest {
namespace {

// Box2D's angular slop: the solver lets joint limits give this much.
constexpr float kAngularSlopDeg = 2.0f;

// Fixture whose Hinge() builds the shared rig and leaves its two bodies in hub and bar. Tests that
// make their own bodies may fill the fields themselves.
class Joints : public PhysicsScene {
protected:
    // A fixed hub with a bar hinged at its centre; the bar reaches to x = 4.
    HingeJoint2D* Hinge() {
        // Kinematic, so the motor's counter-torque cannot turn the hub and all the motion shows up
        // in the bar.
        hub = Box("hub", {0.0f, 0.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
        bar = Box("bar", {2.0f, 0.0f}, {4.0f, 0.5f});
        bar->SetAngularDrag(0.0f);
        auto* hinge = hub->gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(bar);
        hinge->SetAnchor({0.0f, 0.0f});
        // The bar is 4 long and centred at x = 2, so its local -2 is its left end, which lies at
        // the hub's centre. The anchors coincide from the start and the first step has nothing to
        // pull together.
        hinge->SetConnectedAnchor({-2.0f, 0.0f});
        return hinge;
    }

    // Null until Hinge() or the test itself sets them.
    Rigidbody2D* hub = nullptr;
    Rigidbody2D* bar = nullptr;
};

TEST_F(Joints, MotorTurnsTheConnectedBodyAtItsSpeed) {
    HingeJoint2D* hinge = Hinge();
    ASSERT_TRUE(hinge->isActive());
    // 90 degrees a second over 50 steps, which make one second, gives the quarter turn expected
    // below.
    hinge->SetMotor({90.0f, HingeJoint2D::kUnlimitedTorque});
    hinge->SetUseMotor(true);
    Steps(50);
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 0.5f);
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 2.0f);
    EXPECT_NEAR(bar->rotation(), 90.0f, 2.0f);
    // The anchors stay together.
    Vector3 end = bar->transform()->TransformPoint(Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(end.x, 0.0f, 0.02f);
    EXPECT_NEAR(end.y, 0.0f, 0.02f);
}

TEST_F(Joints, ACopiedHingeConnectsTheCopysBodiesAndKeepsOutsideOnes) {
    // A hub with a bar as its child, and a second hinge to a body outside.
    Rigidbody2D* post = Box("post", {0.0f, -5.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
    hub = Box("hub", {0.0f, 0.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
    // Being a child of the hub, the bar is copied along with it; the post is not, and that
    // difference is what the test is about.
    GameObject* barObject = GameObject::Create("bar", hub->transform());
    barObject->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    bar = barObject->AddComponent<Rigidbody2D>();
    barObject->AddComponent<BoxCollider2D>()->SetSize({4.0f, 0.5f});
    auto* inner = hub->gameObject()->AddComponent<HingeJoint2D>();
    inner->SetConnectedBody(bar);
    inner->SetConnectedAnchor({-2.0f, 0.0f});
    auto* toPost = hub->gameObject()->AddComponent<HingeJoint2D>();
    toPost->SetConnectedBody(post);

    // Placed 10 units away, so the copy's bar does not hit the original's while it turns.
    GameObject* copy = Object::Instantiate(*hub->gameObject(), Vector3(10.0f, 0.0f, 0.0f), Quaternion::identity());
    auto joints = copy->GetComponents<HingeJoint2D>();
    ASSERT_EQ(joints.size(), 2u);
    Rigidbody2D* copiedBar = copy->transform()->GetChild(0)->gameObject()->GetComponent<Rigidbody2D>();
    // A reference to a body inside the copied tree must be redirected to its copy, while one to a
    // body outside stays as it was.
    EXPECT_EQ(joints[0]->connectedBody(), copiedBar);
    EXPECT_EQ(joints[1]->connectedBody(), post);
    EXPECT_TRUE(joints[0]->isActive());
    // Copying must not redirect the original's joint either.
    EXPECT_EQ(inner->connectedBody(), bar);

    // The copy's motor turns the copy's bar, not the original's.
    joints[0]->SetMotor({90.0f, HingeJoint2D::kUnlimitedTorque});
    joints[0]->SetUseMotor(true);
    Steps(50);
    EXPECT_NEAR(copiedBar->rotation(), 90.0f, 2.0f);
    EXPECT_NEAR(bar->rotation(), 0.0f, 1e-3f);
}

TEST_F(Joints, AngleIsConnectedMinusOwnAndIsNotWrapped) {
    HingeJoint2D* hinge = Hinge();
    hinge->SetMotor({360.0f, HingeJoint2D::kUnlimitedTorque});
    hinge->SetUseMotor(true);
    Steps(100);
    // Two seconds at 360 degrees a second. An angle wrapped to one turn would read near 0 or 360
    // here.
    EXPECT_NEAR(hinge->jointAngle(), 720.0f, 4.0f);
    EXPECT_NEAR(hinge->jointAngle(), bar->rotation() - hub->rotation(), 1e-3f);
}

// The sign of the speed decides which of the two limits the motor runs into.
struct LimitCase {
    const char* name;
    float speed;
    float expected;
};

// Joints is already a test fixture, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class HingeLimits : public Joints, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HingeLimits, MotorStopsAtTheLimitWithinTheSolverSlop) {
    HingeJoint2D* hinge = Hinge();
    hinge->SetLimits({-10.0f, 20.0f});
    hinge->SetUseLimits(true);
    // Unchecked, this speed would turn the bar 180 degrees in the 100 steps, so a stop at 20 or
    // -10 is the limit's doing.
    hinge->SetMotor({GetParam().speed, 1.0e6f});
    hinge->SetUseMotor(true);
    Steps(100);
    EXPECT_NEAR(hinge->jointAngle(), GetParam().expected, kAngularSlopDeg);
    EXPECT_NEAR(hinge->jointSpeed(), 0.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Directions, HingeLimits,
                         ::testing::Values(LimitCase{"upper", 90.0f, 20.0f}, LimitCase{"lower", -90.0f, -10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Joints, RebuildingKeepsMotorAndLimits) {
    HingeJoint2D* hinge = Hinge();
    hinge->SetLimits({-5.0f, 30.0f});
    hinge->SetUseLimits(true);
    hinge->SetMotor({120.0f, 1.0e6f});
    hinge->SetUseMotor(true);
    // At 120 degrees a second this is about 24 degrees, still short of the limit of 30.
    Steps(10);
    // New anchors and a new connected body re-create the joint.
    Rigidbody2D* other = Box("other", {0.0f, -3.0f}, {0.5f, 4.0f});
    other->SetAngularDrag(0.0f);
    // No step runs between the three setters, so the solver does not act on a half-changed joint.
    // In the end both anchors lie at (0, -1): the hub's local (0, -1), and the top of the body,
    // centred at y = -3 and 4 high.
    hinge->SetConnectedBody(other);
    hinge->SetConnectedAnchor({0.0f, 2.0f});
    hinge->SetAnchor({0.0f, -1.0f});
    ASSERT_TRUE(hinge->isActive());
    EXPECT_TRUE(hinge->useMotor());
    EXPECT_TRUE(hinge->useLimits());
    Steps(100);
    // The new body starts unturned, so reaching 30 shows that both the motor and the limits were
    // carried over.
    EXPECT_NEAR(hinge->jointAngle(), 30.0f, kAngularSlopDeg);
    Vector3 a = hub->transform()->TransformPoint(Vector3(0.0f, -1.0f, 0.0f));
    Vector3 b = other->transform()->TransformPoint(Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_NEAR((a - b).magnitude(), 0.0f, 0.05f);
}

TEST_F(Joints, JointsAreListedMatchedDisabledEnabledAndDestroyed) {
    HingeJoint2D* hinge = Hinge();
    Rigidbody2D* other = Box("other", {0.0f, -3.0f}, {0.5f, 4.0f});
    auto* second = hub->gameObject()->AddComponent<HingeJoint2D>();
    second->SetConnectedBody(other);

    std::vector<Joint2D*> toBar;
    // Asking for the base type finds joints of any kind; the connected body then tells them apart.
    for (Joint2D* j : hub->gameObject()->GetComponents<Joint2D>())
        if (j->connectedBody() == bar) toBar.push_back(j);
    ASSERT_EQ(toBar.size(), 1u);
    EXPECT_EQ(toBar[0], hinge);

    hinge->SetEnabled(false);
    EXPECT_FALSE(hinge->isActive());
    hinge->SetEnabled(true);
    EXPECT_TRUE(hinge->isActive());
    // The hinge is disconnected and disabled before it is destroyed, so destruction must cope with
    // a joint that is already inactive.
    hinge->SetConnectedBody(nullptr);
    hinge->SetEnabled(false);
    Object::DestroyImmediate(hinge);
    Steps(5);
    EXPECT_EQ(hub->gameObject()->GetComponents<Joint2D>().size(), 1u);
    EXPECT_TRUE(second->isActive());
}

TEST_F(Joints, JointToADestroyedBodyGoesInactiveSafely) {
    HingeJoint2D* hinge = Hinge();
    // Box2D destroys the joints attached to a body together with it, so the component must let go
    // of its own joint here and not use it in the later steps.
    Object::DestroyImmediate(bar->gameObject());
    EXPECT_FALSE(hinge->isActive());
    Steps(5);
    EXPECT_FALSE(hinge->isActive());
    EXPECT_EQ(hinge->connectedBody(), nullptr);
}

TEST_F(Joints, JointWithoutAConnectedBodyHoldsToAWorldPoint) {
    Rigidbody2D* bob = Ball("bob", {3.0f, 0.0f}, 0.5f, {0.0f, 20.0f});
    auto* hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
    // With no connected body the connected anchor is a point in the world. From (3, 0) the local
    // anchor (-3, 0) lands on the origin, so the ball circles it at a distance of 3.
    hinge->SetAnchor({-3.0f, 0.0f});
    hinge->SetConnectedAnchor({0.0f, 0.0f});
    ASSERT_TRUE(hinge->isActive());
    Steps(50);
    EXPECT_NEAR(bob->position().magnitude(), 3.0f, 0.05f);
}

TEST_F(Joints, DistanceJointKeepsItsLengthBothWays) {
    Rigidbody2D* a = Ball("a", {0.0f, 0.0f}, 0.5f);
    Rigidbody2D* b = Ball("b", {5.0f, 0.0f}, 0.5f);
    auto* rod = a->gameObject()->AddComponent<DistanceJoint2D>();
    rod->SetConnectedBody(b);
    rod->SetDistance(5.0f);
    ASSERT_TRUE(rod->isActive());
    // Stretching is tested first and squeezing second: a rope would pass the first part, but only
    // a stiff rod passes both.
    b->SetVelocity({30.0f, 10.0f});  // pulls away
    Steps(25);
    EXPECT_NEAR(Vector2::Distance(a->position(), b->position()), 5.0f, 0.05f);
    b->SetVelocity({-30.0f, 0.0f});  // pushes in
    a->SetVelocity({30.0f, 0.0f});
    Steps(25);
    EXPECT_NEAR(Vector2::Distance(a->position(), b->position()), 5.0f, 0.05f);
}

TEST_F(Joints, UnsupportedAutomaticSettingsAreRefusedWithAnError) {
    HingeJoint2D* hinge = Hinge();
    // Begun after the rig is built, so the count of 2 covers just the two refused calls. Each
    // refusal must also leave the old setting in place.
    ScopedLogCapture log;
    hinge->SetAutoConfigureConnectedAnchor(true);
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    hinge->SetConnectedBody(hub);  // its own body
    EXPECT_EQ(hinge->connectedBody(), bar);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

}  // namespace
}  // namespace PhysicsTest
