/*
 * Tests how bodies move: bouncing, fast hits, forces, gravity, time scale, interpolation, and the
 * exchange of poses between bodies and transforms. Most set a velocity or an impulse, run a number
 * of steps and compare with the result worked out by hand. A step is 0.02 s, so 50 steps make one
 * second and a speed reads directly as the distance covered. Two tests run a whole scene twice and
 * demand identical bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "PhysicsScene.h"

namespace PhysicsTest {
namespace {

class Motion : public PhysicsScene {};

TEST_F(Motion, BallBouncingBetweenWallsKeepsItsSpeedForAMinute) {
    Field(90.0f, 50.0f);
    float angle = 37.0f * 0.017453292f;
    // The angle of 37 degrees gives a velocity of about (120, 90), so the ball strikes both pairs
    // of walls.
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 1.0f, {150.0f * std::cos(angle), 150.0f * std::sin(angle)});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(Bouncy());
    ball->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    ball->SetAngularDrag(0.0f);
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    for (int i = 0; i < 3000; ++i) {  // 60 s of game time
        Steps(1);
        Vector2 p = ball->position();
        // Asserted after each step, so a failure names the step in which the ball escaped or its
        // speed drifted, and the loop ends there.
        ASSERT_LT(std::fabs(p.x), 90.0f) << "step " << i;
        ASSERT_LT(std::fabs(p.y), 50.0f) << "step " << i;
        ASSERT_NEAR(ball->velocity().magnitude(), 150.0f, 1.5f) << "step " << i;
    }
    // In 60 s the ball covers about 7190 units across and 5420 along, with 178 and 98 between
    // bounces at radius 1. That makes 40 + 55 = 95, so 80 leaves some room.
    EXPECT_GT(rec->Count("enter"), 80);  // about 40 side and 55 end bounces
}

// The brick's body type counts only when brickHasBody is set; the static case has a collider
// alone.
struct TunnelCase {
    const char* name;
    bool brickHasBody;
    RigidbodyType2D brickType;
};

class Tunnelling : public Motion, public ::testing::WithParamInterface<TunnelCase> {};

// At 150 units a second the ball moves 3 units in a step, three times the brick's thickness, so
// testing overlaps only at the end of each step could miss the brick entirely.
TEST_P(Tunnelling, FastContinuousBallDoesNotCrossAOneUnitBrick) {
    const TunnelCase& c = GetParam();
    if (c.brickHasBody) {
        Rigidbody2D* brick = Box("brick", {60.0f, 0.3f}, {1.0f, 4.0f}, c.brickType);
        // So heavy that the ball's hit hardly moves the dynamic brick, which lets one bound on x
        // serve all three cases.
        brick->SetMass(10000.0f);
        brick->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    } else {
        Wall("brick", {60.0f, 0.3f}, {1.0f, 4.0f});
    }
    Rigidbody2D* ball = Ball("ball", {-80.0f, 0.0f}, 0.5f, {150.0f, 0.0f});
    ball->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(Bouncy());
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    // Contact comes when the ball's centre is at 59, after 139 units or about 47 steps. The rest
    // leave time for a second, unwanted enter to show.
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        ASSERT_LT(ball->position().x, 60.0f) << "step " << i;
    }
    EXPECT_EQ(rec->Count("enter"), 1);
    EXPECT_LT(ball->velocity().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Bricks, Tunnelling,
                         ::testing::Values(TunnelCase{"static", false, RigidbodyType2D::Dynamic},
                                           TunnelCase{"kinematic", true, RigidbodyType2D::Kinematic},
                                           TunnelCase{"dynamic", true, RigidbodyType2D::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts fixed updates, to show whether scripts are stepped along with the physics.
class CountFixed : public Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

TEST_F(Motion, FrozenPhysicsMovesNothingUntilSwitchedBack) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 1.0f, {10.0f, 5.0f});
    auto* counter = ball->gameObject()->AddComponent<CountFixed>();
    Physics2D::SetSimulationMode(SimulationMode2D::Script);
    EXPECT_EQ(Physics2D::simulationMode(), SimulationMode2D::Script);
    Steps(50);
    // Exact equality, since a body that is not stepped must not change at all. In this mode fixed
    // updates stop as well, as the counter shows.
    EXPECT_EQ(ball->position(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(ball->transform()->position(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(counter->steps, 0);

    Physics2D::SetSimulationMode(SimulationMode2D::FixedUpdate);
    Steps(50);
    EXPECT_NEAR(ball->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().y, 5.0f, 1e-3f);
    // Exactly 50: the time spent frozen must not be made up for with extra steps.
    EXPECT_EQ(counter->steps, 50);
}

TEST_F(Motion, TimeScaleSlowsTheWorldWithTheSameStepLength) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 1.0f, {10.0f, 0.0f});
    // Half the scale means half as many steps of the usual length, not shorter steps; 100 frames
    // give 50 steps.
    Time::SetTimeScale(0.5f);
    Steps(100);  // two real seconds, one of game time
    EXPECT_NEAR(ball->position().x, 10.0f, 1e-3f);
}

// A breakout-like scene: bouncing balls among dynamic and static bricks.
std::vector<float> RunScene(int frames, double dt = kStep) {
    // Builds the bricks and balls, runs the frames, reads x, y and rotation of each root body,
    // then destroys everything. The walls must be there before the call.
    for (int i = 0; i < 6; ++i) {
        GameObject* brick = GameObject::Create("brick");
        brick->transform()->SetPosition(Vector3(-25.0f + 10.0f * static_cast<float>(i), 20.0f, 0.0f));
        auto* rb = brick->AddComponent<Rigidbody2D>();
        rb->SetMass(3.0f);
        brick->AddComponent<BoxCollider2D>()->SetSize({4.0f, 2.0f});
    }
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 8; ++i) {
        GameObject* go = GameObject::Create("ball");
        go->transform()->SetPosition(Vector3(-30.0f + 8.0f * static_cast<float>(i), -10.0f, 0.0f));
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetSharedMaterial(PhysicsMaterial2D::Create("b", 0.1f, 1.0f));
        // Each ball gets its own velocity, from (40, 90) for the first to (47, 69) for the last,
        // so their paths differ.
        rb->SetVelocity(Vector2(40.0f + static_cast<float>(i), 90.0f - 3.0f * static_cast<float>(i)));
        balls.push_back(rb);
    }
    Application::Current()->RunFrames(frames, dt);
    std::vector<float> out;
    // Root objects without a body are skipped. The values follow the order of the roots, so two
    // runs are comparable only if that order repeats too.
    for (GameObject* root : Application::Current()->scenes().GetActiveScene()->GetRootGameObjects())
        if (auto* rb = root->GetComponent<Rigidbody2D>()) {
            out.push_back(rb->position().x);
            out.push_back(rb->position().y);
            out.push_back(rb->rotation());
        }
    // Removes the caller's walls as well, which is why the tests call Field again before the
    // second run.
    for (GameObject* root : Application::Current()->scenes().GetActiveScene()->GetRootGameObjects())
        Object::DestroyImmediate(root);
    return out;
}

TEST_F(Motion, SameSceneTwiceGivesIdenticalPositionsBitForBit) {
    Field(40.0f, 30.0f);
    std::vector<float> first = RunScene(400);
    Field(40.0f, 30.0f);
    // Runs in the same application, so anything left over from the first run that influences the
    // solver would show as a difference.
    std::vector<float> second = RunScene(400);
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    // Compares bits, not values within a tolerance: in a bouncing scene a rounding difference soon
    // grows into a different outcome.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST_F(Motion, LongFramesAtAHighTimeScaleStayBoundedAndDeterministic) {
    // Each frame of 0.5 s asks for 10 s of game time. The cap of about a third of a second applies
    // after scaling and leaves 0.333 / 0.02 = 16.7 steps; applied before scaling it would allow
    // 6.67 s, or 333 steps.
    Time::SetTimeScale(20.0f);
    Field(40.0f, 30.0f);
    std::vector<float> first = RunScene(6, 0.5);
    // Checked before the second run, because fixedTime keeps adding up over both.
    EXPECT_NEAR(Time::fixedTime(), 6 * Time::maximumDeltaTime(), 0.02f);  // 16 or 17 steps a frame, not 333
    Field(40.0f, 30.0f);
    std::vector<float> second = RunScene(6, 0.5);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST_F(Motion, ForcesImpulsesAndTorquesWorkInGameUnits) {
    Rigidbody2D* rb = Ball("ball", {0.0f, 0.0f}, 1.0f);
    rb->SetMass(2.0f);
    rb->SetAngularDrag(0.0f);
    rb->AddForce({10.0f, 0.0f}, ForceMode2D::Impulse);
    // An impulse acts at once, without a step: 10 / 2 = 5.
    EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);
    // A plain force waits for the next step and acts for its length: 100 / 2 * 0.02 = 1.
    rb->AddForce({0.0f, 100.0f});  // one step of force
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, 100.0f / 2.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(rb->position().x, 5.0f * 0.02f, 1e-4f);

    // A disc of radius 1 and mass 2 has inertia 1 (mass units x units squared).
    rb->SetVelocity({0.0f, 0.0f});
    rb->AddTorque(1.0f, ForceMode2D::Impulse);
    // One radian a second, reported in degrees.
    EXPECT_NEAR(rb->angularVelocity(), 57.29578f, 1e-2f);
    rb->SetAngularVelocity(0.0f);
    // An impulse of 1 applied 1 unit from the centre has the same turning effect as the torque
    // above, and also pushes the body: 1 / 2 = 0.5 upward.
    Vector2 c = rb->worldCenterOfMass();
    rb->AddForceAtPosition({0.0f, 1.0f}, c + Vector2(1.0f, 0.0f), ForceMode2D::Impulse);
    EXPECT_NEAR(rb->angularVelocity(), 57.29578f, 1e-2f);
    EXPECT_NEAR(rb->velocity().y, 0.5f, 1e-4f);
}

TEST_F(Motion, GravityIsZeroUntilSetAndScalesPerBody) {
    Rigidbody2D* full = Ball("full", {0.0f, 0.0f}, 1.0f);
    Rigidbody2D* half = Ball("half", {10.0f, 0.0f}, 1.0f);
    half->SetGravityScale(0.5f);
    Steps(10);
    // With no gravity set, the velocity stays exactly zero.
    EXPECT_EQ(full->velocity(), Vector2(0.0f, 0.0f));
    Physics2D::SetGravity({0.0f, -10.0f});
    Steps(50);
    EXPECT_NEAR(full->velocity().y, -10.0f, 1e-3f);
    // After one second at 10 units per second squared, a scale of 0.5 gives half the speed.
    EXPECT_NEAR(half->velocity().y, -5.0f, 1e-3f);
}

TEST_F(Motion, ExplicitMassFreezeRotationAndCentreOfMass) {
    Rigidbody2D* rb = Box("box", {0.0f, 0.0f}, {10.0f, 4.0f});
    rb->SetMass(3.0f);
    rb->AddForce({3.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-5f);

    // Overrides the centre that follows from the shape; later force calculations must use the new
    // one.
    rb->SetCenterOfMass({2.0f, 0.0f});
    EXPECT_NEAR(rb->centerOfMass().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 2.0f, 1e-5f);
    rb->SetVelocity({0.0f, 0.0f});
    // Aimed at the moved centre, so there is no lever arm and no spin. About the box's middle the
    // same push would have an arm of 2.
    rb->AddForceAtPosition({0.0f, 6.0f}, {2.0f, 0.0f}, ForceMode2D::Impulse);  // through the centre
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-4f);

    rb->SetFreezeRotation(true);
    rb->AddTorque(100.0f, ForceMode2D::Impulse);
    Steps(5);
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    EXPECT_EQ(rb->rotation(), 0.0f);
    // Freezing rotation makes Box2D recompute the mass data from the shapes, which would put the
    // centre back to 0 unless the explicit one is applied again.
    EXPECT_NEAR(rb->centerOfMass().x, 2.0f, 1e-5f);  // kept through the mass reset
}

TEST_F(Motion, KinematicBodyMovesByVelocityAndIgnoresForcesAndHits) {
    Rigidbody2D* bat = Box("bat", {0.0f, 0.0f}, {8.0f, 1.0f}, RigidbodyType2D::Kinematic);
    bat->SetMass(10000.0f);
    bat->SetVelocity({5.0f, 0.0f});
    bat->AddForce({1000.0f, 1000.0f}, ForceMode2D::Impulse);
    // Reaches the bat's top after about 0.1 s, so the bat takes a real hit during the run.
    Ball("ball", {0.0f, 5.0f}, 0.5f, {0.0f, -40.0f});
    Steps(50);
    EXPECT_NEAR(bat->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(bat->position().y, 0.0f, 1e-5f);
    // Box2D gives a kinematic body no mass of its own, so the value set must be kept elsewhere to
    // be read back.
    EXPECT_FLOAT_EQ(bat->mass(), 10000.0f);
}

TEST_F(Motion, TransformsFollowBodiesAndMovedTransformsMoveBodies) {
    Rigidbody2D* rb = Ball("ball", {0.0f, 0.0f}, 1.0f, {10.0f, 0.0f});
    // The body has no z; syncing must write x and y and leave this 7 alone.
    rb->transform()->SetPosition({0.0f, 0.0f, 7.0f});
    Steps(10);
    EXPECT_NEAR(rb->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_EQ(rb->transform()->position().z, 7.0f);  // z is the game's own

    rb->transform()->SetPosition({-20.0f, 3.0f, 7.0f});
    Steps(1);
    // The moved transform is taken over before the step, and the body then travels its usual 10 *
    // 0.02 = 0.2. Its velocity survives the move.
    EXPECT_NEAR(rb->position().x, -20.0f + 0.2f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 3.0f, 1e-4f);

    rb->SetPosition({50.0f, 50.0f});
    // Readable at once, before any step; the transform is checked after the next one.
    EXPECT_EQ(rb->position(), Vector2(50.0f, 50.0f));
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 50.2f, 1e-3f);

    // Rotation in degrees, not wrapped.
    rb->SetVelocity({0.0f, 0.0f});
    rb->SetRotation(-170.0f);
    EXPECT_FLOAT_EQ(rb->rotation(), -170.0f);
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(360.0f);
    Steps(50);
    // -170 + 360 = 190 after one second. The body keeps counting past half a turn.
    EXPECT_NEAR(rb->rotation(), 190.0f, 0.05f);
    EXPECT_NEAR(rb->transform()->eulerAngles().z, 190.0f, 0.05f);
}

TEST_F(Motion, BodiesThatAreNotSimulatedStayPutAndTouchNothing) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 1.0f, {20.0f, 0.0f});
    Wall("wall", {3.0f, 0.0f}, {1.0f, 10.0f});
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    ball->SetSimulated(false);
    // A simulated ball would meet the wall after 1.5 units, within 4 steps, so 20 quiet steps do
    // show that it is out of the world.
    Steps(20);
    EXPECT_EQ(ball->position(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rec->reports.size(), 0u);
    ball->SetSimulated(true);
    Steps(20);
    EXPECT_EQ(rec->Count("enter"), 1);
}

TEST_F(Motion, InterpolatedBodiesShowAPoseBetweenSteps) {
    Rigidbody2D* rb = Ball("ball", {0.0f, 0.0f}, 1.0f, {10.0f, 0.0f});
    rb->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    app.RunFrames(1, 0.02);  // one step: body at 0.2
    app.RunFrames(1, 0.01);  // no step, half way to the next
    EXPECT_NEAR(rb->position().x, 0.2f, 1e-4f);
    // Half way from the previous position, 0, to the current one, 0.2. The shown pose lags behind
    // the body, which position() still reports at 0.2.
    EXPECT_NEAR(rb->transform()->position().x, 0.1f, 1e-4f);
    // The interpolated pose is physics' own: it does not teleport the body.
    app.RunFrames(1, 0.01);
    // The two frames of 0.01 add up to a second step, from 0.2 to 0.4. Had the shown pose of 0.1
    // been taken for a move by the game, the body would be at 0.3.
    EXPECT_NEAR(rb->position().x, 0.4f, 1e-4f);
}

TEST_F(Motion, ClonedTemplatesKeepTheirBodySettings) {
    // The template is owned here and serves only as a source for copies; its settings, velocity
    // included, must carry over to each.
    std::unique_ptr<GameObject> original = GameObject::CreateTemplate("fragment");
    auto* rb = original->AddComponent<Rigidbody2D>();
    rb->SetMass(4.0f);
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({3.0f, 0.0f});
    original->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    GameObject* a = Object::Instantiate(*original, Vector3(0.0f, 0.0f, 0.0f), Quaternion::identity());
    // Ten units above the first copy, so the two fly side by side without touching.
    GameObject* b = Object::Instantiate(*original, Vector3(0.0f, 10.0f, 0.0f), Quaternion::identity());
    Steps(50);
    for (GameObject* go : {a, b}) {
        auto* body = go->GetComponent<Rigidbody2D>();
        EXPECT_FLOAT_EQ(body->mass(), 4.0f);
        EXPECT_NEAR(body->position().x, 3.0f, 1e-3f);
        // Each copy's collider must belong to the copy's own body, not to the template's or the
        // other copy's.
        EXPECT_EQ(go->GetComponent<CircleCollider2D>()->attachedRigidbody(), body);
    }
}

}  // namespace
}  // namespace PhysicsTest
