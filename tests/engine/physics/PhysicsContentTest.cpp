/*
 * Loads templates, materials and layer tables through the content system and checks that the
 * components and collision rules they produce carry the stored values. The fixture registers the
 * physics content and points the content root at test data before a test, then unloads the
 * resources and clears the override after it. For the pendulum and the layer pairs the scene is
 * also simulated, so a value that reads back correctly must act correctly too. The tests on broken
 * data capture the log and check both the reported error and the state left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/PhysicsLayerTable.h"

namespace PhysicsTest {
namespace {

// Without the environment variable the path is relative to the working directory, so the tests
// must then be run from the source root.
std::filesystem::path FixtureRoot() {
    const char* source = std::getenv("VITREL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "fixtures" / "physics";
}

class PhysicsContent : public PhysicsScene {
protected:
    void SetUp() override {
        RegisterPhysicsContent();
        // The override is static state that outlives the fixture object, which is why TearDown
        // passes an empty path to end it.
        ContentPaths::SetRootOverride(FixtureRoot());
    }
    void TearDown() override {
        Resources::UnloadAll();
        ContentPaths::SetRootOverride({});
    }
};

// One instance of the Pendulum template.
struct Pendulum {
    // The results of Find are dereferenced at once, so the root must have children named exactly
    // "Frame" and "Bob".
    explicit Pendulum(GameObject* root)
        : frame(root->transform()->Find("Frame")->gameObject()), bob(root->transform()->Find("Bob")->gameObject()) {}
    Rigidbody2D* frameBody() const { return frame->GetComponent<Rigidbody2D>(); }
    Rigidbody2D* bobBody() const { return bob->GetComponent<Rigidbody2D>(); }
    // The hinge sits on the frame, so its connected body is the bob and not the other way round.
    HingeJoint2D* hinge() const { return frame->GetComponent<HingeJoint2D>(); }
    GameObject* frame;
    GameObject* bob;
};

TEST_F(PhysicsContent, TemplateCopiesHaveTheirOwnBodiesJointedTogether) {
    auto pendulum = Resources::Load<Template>("Templates/Pendulum");
    ASSERT_NE(pendulum, nullptr);
    Pendulum a(pendulum->Instantiate());
    // Placed ten units to the right so the two copies swing apart from each other; the position
    // check at the end relies on this offset.
    Pendulum b(pendulum->Instantiate(Vector3(10, 0, 0), Quaternion::identity()));
    // Wraps the template's own objects, not a third copy, to show later that instantiating left
    // its joint pointing at its own bob.
    Pendulum original(pendulum->root());

    for (const Pendulum* p : {&a, &b}) {
        SCOPED_TRACE(p == &a ? "first copy" : "second copy");
        ASSERT_NE(p->hinge(), nullptr);
        // Body references must be remapped per copy. A joint still aimed at the template's bob, or
        // at the other copy's, would fail here.
        EXPECT_EQ(p->hinge()->connectedBody(), p->bobBody());
        // The anchor lies two units from the bob's origin, the same length the swing check below
        // expects between bob and pivot.
        EXPECT_EQ(p->hinge()->connectedAnchor(), Vector2(0, 2));
        EXPECT_TRUE(p->hinge()->useLimits());
        EXPECT_EQ(p->hinge()->limits().min, -30.0f);
        EXPECT_EQ(p->hinge()->limits().max, 30.0f);
        // The motor is off, yet its speed and torque must still load: the flag and the values are
        // stored independently.
        EXPECT_FALSE(p->hinge()->useMotor());
        EXPECT_EQ(p->hinge()->motor().motorSpeed, 45.0f);
        EXPECT_EQ(p->hinge()->motor().maxMotorTorque, 20.0f);

        Rigidbody2D* frame = p->frameBody();
        EXPECT_EQ(frame->bodyType(), RigidbodyType2D::Kinematic);
        EXPECT_EQ(frame->mass(), 3.0f);
        EXPECT_TRUE(frame->freezeRotation());
        Rigidbody2D* bob = p->bobBody();
        EXPECT_EQ(bob->mass(), 2.0f);
        EXPECT_EQ(bob->gravityScale(), 1.5f);
        EXPECT_EQ(bob->angularDrag(), 0.5f);
        EXPECT_EQ(bob->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
        EXPECT_EQ(bob->interpolation(), RigidbodyInterpolation2D::Interpolate);
    }
    EXPECT_EQ(original.hinge()->connectedBody(), original.bobBody());

    // Both colliders of both copies share the one material asset.
    auto* circle = a.frame->GetComponent<CircleCollider2D>();
    auto* box = a.frame->GetComponent<BoxCollider2D>();
    // Must come first, since two null materials would pass the equality checks that follow.
    ASSERT_NE(circle->sharedMaterial(), nullptr);
    EXPECT_EQ(circle->sharedMaterial(), box->sharedMaterial());
    EXPECT_EQ(circle->sharedMaterial(), b.frame->GetComponent<BoxCollider2D>()->sharedMaterial());
    EXPECT_EQ(circle->sharedMaterial(), Resources::Load<PhysicsMaterial2D>("Materials/Rubber"));
    EXPECT_FLOAT_EQ(box->friction(), 0.9f);
    EXPECT_FLOAT_EQ(box->bounciness(), 0.75f);
    EXPECT_EQ(circle->radius(), 0.25f);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(box->size(), Vector2(1, 0.5f));
    EXPECT_EQ(box->offset(), Vector2(0, 0.5f));

    // A bob held by the wrong joint, or none, would fall away from its own pivot.
    Physics2D::SetGravity({0, -10});
    // Only the second copy is pushed, so the first acts as the control that hangs straight down.
    b.bobBody()->SetVelocity({1, 0});
    // 40 frames of 0.02 s make 0.8 s. With gravity 10 and scale 1.5, an unheld bob would drop
    // about 0.5 * 15 * 0.64 = 4.8 units, far beyond the 0.05 tolerance below.
    Steps(40);
    for (const Pendulum* p : {&a, &b}) {
        SCOPED_TRACE(p == &a ? "first copy" : "second copy");
        EXPECT_TRUE(p->hinge()->isActive());
        Vector2 pivot = Vector2(p->frame->transform()->position());
        EXPECT_NEAR((p->bobBody()->position() - pivot).magnitude(), 2.0f, 0.05f);
    }
    // The sign depends on the step count: for a point mass on a length of 2, half a swing under
    // gravity 15 lasts about 1.15 s, so after 0.8 s the bob is still on the side it was pushed to.
    EXPECT_GT(b.bobBody()->position().x, 10.0f);  // swung by its own push
    EXPECT_NEAR(a.bobBody()->position().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsContent, LayerTableReplacesTheLayersAndIgnoredPairsPassThrough) {
    ASSERT_TRUE(PhysicsLayerTable::LoadIntoPhysicsLayers("Physics/Layers"));
    EXPECT_EQ(PhysicsLayers::NameToLayer("Walls"), 4);
    EXPECT_EQ(PhysicsLayers::NameToLayer("GameplayBricks"), -1);  // the defaults are gone
    // The pair is checked in both orders because ignoring must be symmetric. Layer 5 also ignores
    // itself while layer 6 does not, so a layer's rule with itself is a separate entry.
    EXPECT_FALSE(PhysicsLayers::GetCollision(5, 6));
    EXPECT_FALSE(PhysicsLayers::GetCollision(6, 5));
    EXPECT_FALSE(PhysicsLayers::GetCollision(5, 5));
    EXPECT_TRUE(PhysicsLayers::GetCollision(4, 6));
    EXPECT_TRUE(PhysicsLayers::GetCollision(6, 6));

    struct Case {
        const char* ballLayer;
        const char* floorLayer;
        // True if the ball must come to rest on the floor, false if it must pass through.
        bool stopped;
    };
    const Case cases[] = {{"Balls", "Walls", true}, {"Balls", "Ghosts", false}, {"Ghosts", "Walls", true},
                          {"Ghosts", "Ghosts", false}};
    std::vector<Rigidbody2D*> balls;
    float x = 0.0f;
    for (const Case& c : cases) {
        GameObject* floor = GameObject::Create("floor");
        floor->SetLayer(PhysicsLayers::NameToLayer(c.floorLayer));
        floor->transform()->SetPosition({x, 0, 0});
        floor->AddComponent<BoxCollider2D>()->SetSize({2, 1});
        GameObject* ball = GameObject::Create("ball");
        ball->SetLayer(PhysicsLayers::NameToLayer(c.ballLayer));
        ball->transform()->SetPosition({x, 2, 0});
        balls.push_back(ball->AddComponent<Rigidbody2D>());
        balls.back()->SetVelocity({0, -5});
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        // Floors are 2 wide and 10 apart, so a ball can only meet the floor of its own case.
        x += 10.0f;
    }
    Steps(60);
    for (size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].ballLayer) + " on " + cases[i].floorLayer);
        // A floor 1 high centred on 0 has its top at 0.5, and the radius of 0.25 puts a resting
        // ball at 0.75. A ball let through covers 5 * 1.2 = 6 units from its starting speed alone,
        // ending well below -1.
        if (cases[i].stopped) EXPECT_NEAR(balls[i]->position().y, 0.75f, 0.05f);
        else EXPECT_LT(balls[i]->position().y, -1.0f);
    }
}

TEST_F(PhysicsContent, GameLayerTableNamesTheGameLayers) {
    ContentPaths::SetRootOverride({});  // the real content
    // The fixture has already filled in the default names, so without clearing them a load that
    // did nothing would still match.
    PhysicsLayers::Clear();
    ASSERT_TRUE(PhysicsLayerTable::LoadIntoPhysicsLayers());
    std::vector<std::string> loaded;
    // Names are copied out before the reset because both sets live in the same static table.
    // Collision pairs are not compared.
    for (int i = 0; i < PhysicsLayers::kLayerCount; ++i) loaded.push_back(PhysicsLayers::LayerToName(i));
    PhysicsLayers::ResetToDefaults();
    for (int i = 0; i < PhysicsLayers::kLayerCount; ++i) {
        EXPECT_EQ(loaded[static_cast<size_t>(i)], PhysicsLayers::LayerToName(i)) << "layer " << i;
    }
}

TEST_F(PhysicsContent, BadLayerEntriesAreLoggedAndSkipped) {
    ScopedLogCapture log;
    // False here means that some entries were refused, not that nothing was applied: the valid
    // names and the valid pair below are in force.
    EXPECT_FALSE(PhysicsLayerTable::LoadIntoPhysicsLayers("Broken/Layers"));
    EXPECT_EQ(log.Count(LogType::Error), 5) << log.Text();
    EXPECT_NE(log.Text().find("40 is out of range"), std::string::npos);
    EXPECT_NE(log.Text().find("'Nobody'"), std::string::npos);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Walls"), 3);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Again"), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer("Balls"), 9);
    EXPECT_FALSE(PhysicsLayers::GetCollision(3, 9));  // the good pair still applies
}

TEST_F(PhysicsContent, MissingLayerTableKeepsTheLayers) {
    ScopedLogCapture log;
    EXPECT_FALSE(PhysicsLayerTable::LoadIntoPhysicsLayers("Physics/NoSuchTable"));
    EXPECT_GE(log.Count(LogType::Error), 1);
    // The defaults set by the fixture are still present, so a table that cannot be loaded must not
    // clear the layers first.
    EXPECT_EQ(PhysicsLayers::NameToLayer("GameplayBricks"), 9);
}

// A value the component refuses is logged; the load still succeeds and the
// setting keeps its default.
TEST_F(PhysicsContent, RefusedValuesAreLoggedAndFallBack) {
    // The message is a fragment expected in the log, and the check runs on an instantiated copy
    // rather than on the template.
    struct Case {
        const char* path;
        const char* message;
        std::function<void(GameObject&)> check;
    };
    const Case cases[] = {
        {"Broken/NegativeRadius", "radius",
         [](GameObject& go) {
             auto* c = go.GetComponent<CircleCollider2D>();
             EXPECT_EQ(c->radius(), 0.5f);
             EXPECT_EQ(c->offset(), Vector2(1, 0));  // the good field next to it is kept
         }},
        {"Broken/ZeroMass", "mass",
         [](GameObject& go) {
             auto* rb = go.GetComponent<Rigidbody2D>();
             EXPECT_EQ(rb->mass(), 1.0f);
             EXPECT_EQ(rb->gravityScale(), 2.0f);
         }},
        {"Broken/JointToItself", "itself",
         [](GameObject& go) {
             auto* j = go.GetComponent<HingeJoint2D>();
             // Only the connection is refused; the anchor stored beside it survives.
             EXPECT_EQ(j->connectedBody(), nullptr);
             EXPECT_EQ(j->anchor(), Vector2(1, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture per case, opened before the load, keeps one case's errors from satisfying
        // the next and covers both loading and instantiating.
        ScopedLogCapture log;
        auto t = Resources::Load<Template>(c.path);
        ASSERT_NE(t, nullptr);
        GameObject* copy = t->Instantiate();
        EXPECT_GE(log.Count(LogType::Error), 1);
        EXPECT_NE(log.Text().find(c.message), std::string::npos) << log.Text();
        c.check(*copy);
    }
    ScopedLogCapture log;
    auto material = Resources::Load<PhysicsMaterial2D>("Broken/NegativeFriction");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(material->friction(), 0.0f);
    EXPECT_EQ(material->bounciness(), 0.5f);
    // The asset is named after the last part of its path.
    EXPECT_EQ(material->name(), "NegativeFriction");
}

}  // namespace
}  // namespace PhysicsTest
