/*
 * Tests the collision and trigger reports that objects receive while the world steps. Recorder
 * components log each report, and the tests compare kind, step number, partner, normal and enabled
 * flag after a known motion. A contact is expected to give one enter, a stay in each later step
 * and one exit, also when a handler destroys its partner or when the layers allow no response.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace PhysicsTest {
namespace {

class Contacts : public PhysicsScene {};

TEST_F(Contacts, EachSideGetsItsOwnEnterWithTheNormalFacingIt) {
    // The surfaces start 4 units apart and close at 40 units a second, so they meet near x = 0
    // after about 0.1 s, or 5 of the 10 steps.
    Rigidbody2D* a = Ball("a", {-3.0f, 0.0f}, 1.0f, {20.0f, 0.0f});
    Rigidbody2D* b = Ball("b", {3.0f, 0.0f}, 1.0f, {-20.0f, 0.0f});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rb = b->gameObject()->AddComponent<Recorder>();
    Steps(10);

    ASSERT_EQ(ra->Count("enter"), 1);
    ASSERT_EQ(rb->Count("enter"), 1);
    const auto* ea = ra->First("enter");
    const auto* eb = rb->First("enter");
    EXPECT_EQ(ea->other, "b");
    EXPECT_EQ(eb->other, "a");
    // The normal points from the other collider toward the receiver.
    EXPECT_NEAR(ea->normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(eb->normal.x, 1.0f, 1e-4f);
    EXPECT_NEAR(ea->normal.y, 0.0f, 1e-4f);
    EXPECT_NEAR(ea->point.x, 0.0f, 0.2f);
    EXPECT_NEAR(ea->point.y, 0.0f, 1e-3f);
    EXPECT_TRUE(ea->enabled);
    EXPECT_GT(ea->contacts, 0);
}

TEST_F(Contacts, RestingContactStaysEveryStepAndExitsWhenParted) {
    Wall("floor", {0.0f, -1.0f}, {40.0f, 2.0f});
    Physics2D::SetGravity({0.0f, -30.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 2.0f}, 1.0f);
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(100);

    ASSERT_EQ(rec->Count("enter"), 1);
    // The step is read from the report instead of being fixed here, so the test does not depend on
    // the exact step of landing.
    int enterStep = rec->First("enter")->step;
    // One stay per step after the step it began in, none in that step.
    int expected = enterStep + 1;
    for (const auto& r : rec->reports) {
        if (r.kind != "stay") continue;
        // The running count catches both a skipped step and a doubled stay; ending at 100 shows
        // that the last step reported one too.
        EXPECT_EQ(r.step, expected++);
        EXPECT_EQ(r.other, "floor");
        EXPECT_NEAR(r.normal.y, 1.0f, 1e-3f);
    }
    EXPECT_EQ(expected - 1, 100);
    EXPECT_EQ(rec->Count("exit"), 0);

    // Moved far away without a velocity change: the contact must end in the very next step, with
    // the exit as the last report and no stay after it.
    ball->SetPosition({0.0f, 20.0f});
    Steps(1);
    EXPECT_EQ(rec->Count("exit"), 1);
    EXPECT_EQ(rec->reports.back().kind, "exit");
    EXPECT_EQ(rec->reports.back().contacts, 0);
    int staysBefore = rec->Count("stay");
    Steps(5);
    EXPECT_EQ(rec->Count("stay"), staysBefore);
}

TEST_F(Contacts, ContactOutsideTheResponseMaskIsReportedDisabledAndPassesThrough) {
    GameObject* wall = Wall("wall", {5.0f, 0.0f}, {1.0f, 10.0f});
    wall->SetLayer(9);
    auto* wallRec = wall->AddComponent<Recorder>();
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 0.5f, {30.0f, 0.0f});
    // Clears the bit of the wall's layer on the ball alone. One side's mask is enough to disable
    // the contact for both, as the two recorders check.
    ball->GetComponent<CircleCollider2D>()->SetResponseMask(~(1 << 9));
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(30);

    ASSERT_EQ(rec->Count("enter"), 1);
    EXPECT_FALSE(rec->First("enter")->enabled);
    ASSERT_EQ(wallRec->Count("enter"), 1);
    EXPECT_FALSE(wallRec->First("enter")->enabled);
    EXPECT_EQ(rec->Count("exit"), 1);
    // Compared closely because even a brief push from the wall would alter the speed. In 30 steps
    // the ball covers 18 units, well past the wall's far face at 5.5.
    EXPECT_FLOAT_EQ(ball->velocity().x, 30.0f);
    EXPECT_GT(ball->position().x, 6.0f);
}

TEST_F(Contacts, TriggersReportEnterAndExitToBothSidesWithoutResponse) {
    GameObject* zone = Wall("zone", {5.0f, 0.0f}, {2.0f, 2.0f});
    // The zone spans x = 4 to 6 and the ball travels 20 units, so it both enters and leaves within
    // the 40 steps.
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneRec = zone->AddComponent<Recorder>();
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f}, 0.5f, {25.0f, 0.0f});
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(40);

    EXPECT_EQ(rec->Count("trigger-enter"), 1);
    EXPECT_EQ(rec->Count("trigger-exit"), 1);
    EXPECT_EQ(zoneRec->Count("trigger-enter"), 1);
    EXPECT_EQ(zoneRec->First("trigger-enter")->other, "ball");
    EXPECT_EQ(rec->First("trigger-enter")->other, "zone");
    EXPECT_EQ(rec->Count("enter") + rec->Count("stay") + rec->Count("exit"), 0);
    EXPECT_FLOAT_EQ(ball->velocity().x, 25.0f);
}

TEST_F(Contacts, ReportsReachTheBodyObjectAndTheColliderObject) {
    GameObject* root = GameObject::Create("root");
    auto* body = root->AddComponent<Rigidbody2D>();
    GameObject* physical = GameObject::Create("physical", root->transform());
    // The circle sits on a child without a body of its own, so it attaches to the parent's body.
    // One contact then has two receivers, each of which hears it once.
    auto* circle = physical->AddComponent<CircleCollider2D>();
    circle->SetRadius(1.0f);
    auto* rootRec = root->AddComponent<Recorder>();
    auto* childRec = physical->AddComponent<Recorder>();
    body->SetVelocity({0.0f, -20.0f});
    // The floor's top is at y = -4, so the circle of radius 1 stops with its centre at -3.
    Wall("floor", {0.0f, -5.0f}, {20.0f, 2.0f});
    Steps(20);

    EXPECT_EQ(circle->attachedRigidbody(), body);
    EXPECT_EQ(rootRec->Count("enter"), 1);
    EXPECT_EQ(childRec->Count("enter"), 1);
    // The child moved with the body.
    EXPECT_NEAR(physical->transform()->position().y, -3.0f, 0.1f);
}

// Destroys whatever it touches, from inside the report.
class Destroyer : public Recorder {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Recorded first, while the other collider still exists and its name can be read.
        Recorder::OnCollisionEnter2D(c);
        if (c.collider()) Object::DestroyImmediate(c.collider()->gameObject());
        GameObject* spawned = GameObject::Create("spawned");
        // Far from the colliding balls, so the new body adds no contacts to the counts.
        spawned->transform()->SetPosition({100.0f, 100.0f, 0.0f});
        spawned->AddComponent<Rigidbody2D>();
        spawned->AddComponent<CircleCollider2D>();
    }
};

TEST_F(Contacts, HandlersMayDestroyAndCreateBodies) {
    Rigidbody2D* a = Ball("a", {-3.0f, 0.0f}, 1.0f, {20.0f, 0.0f});
    Rigidbody2D* b = Ball("b", {3.0f, 0.0f}, 1.0f, {-20.0f, 0.0f});
    auto* killer = a->gameObject()->AddComponent<Destroyer>();
    // Box2D forbids adding or removing bodies while its world is stepping, so the handler's work
    // must reach it outside that time. The Ref turns false once the body is gone, whereas the
    // plain pointer b must not be used after the steps.
    Ref<Rigidbody2D> victim(b);
    Steps(10);

    EXPECT_EQ(killer->Count("enter"), 1);
    EXPECT_FALSE(victim);
    EXPECT_NE(GameObject::Find("spawned"), nullptr);
    // The survivor hears the contact end.
    EXPECT_EQ(killer->Count("exit"), 1);
    // The exit still comes although the partner no longer exists, with a placeholder for its name.
    EXPECT_EQ(killer->reports.back().other, "<gone>");
}

TEST_F(Contacts, ReceiversOnInactiveObjectsHearNothing) {
    Wall("floor", {0.0f, -1.0f}, {40.0f, 2.0f});
    Physics2D::SetGravity({0.0f, -30.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 2.0f}, 1.0f);
    auto* rec = ball->gameObject()->AddComponent<Recorder>();
    Steps(30);
    ball->gameObject()->SetActive(false);
    size_t before = rec->reports.size();
    Steps(5);
    // Switching the object off must not produce even an exit report for the resting contact.
    EXPECT_EQ(rec->reports.size(), before);
    ball->gameObject()->SetActive(true);
    Steps(30);
    // The contact begins anew after reactivation: one enter from the first landing and one from
    // this.
    EXPECT_EQ(rec->Count("enter"), 2);
}

}  // namespace
}  // namespace PhysicsTest
