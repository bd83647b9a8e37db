/*
 * Checks the tie between an entity and the GameEntityMono component on its scene object. Entities
 * are made from named templates, their bodies are pushed by setting velocities, and Steps runs the
 * physics that raises the contacts. Those travel from the component to the entity's Collided and
 * CollisionStay events, where listeners store them for checking afterwards. Other tests follow hit
 * points to the renderer and ask the component to destroy itself, with and without an entity bound
 * to it.
 */
#include <gtest/gtest.h>

#include "EntityTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Shader.h"

namespace EntityTest {
namespace {

// Contacts are kept as copies, so they can be examined after the physics step that raised them.
struct Heard {
    std::vector<CollisionInfo> enters;
    std::vector<CollisionInfo> stays;
};

// The listeners hold a reference to heard, so it must stay alive for as long as steps are run with
// this entity.
void Listen(GameEntity& e, Heard& heard) {
    e.Collided.Add([&heard](const CollisionInfo& c) { heard.enters.push_back(c); });
    e.CollisionStay.Add([&heard](const CollisionInfo& c) { heard.stays.push_back(c); });
}

// The normal each side receives points from the other side toward it.
void ExpectFacing(const CollisionInfo& c, const GameEntity& self, const GameEntity& other) {
    // A positive dot product means the normal and the line from the other side to this one agree
    // in direction. For a ball left of a brick, away has a negative x, so the ball's normal must
    // point left as well.
    Vector3 away = self.WorldPosition() - other.WorldPosition();
    EXPECT_GT(c.Normal.x * away.x + c.Normal.y * away.y, 0.0f);
    EXPECT_EQ(c.Normal.z, 0.0f);
    EXPECT_EQ(c.Position.z, 0.0f);
}

// Two entities pressed together: a ball pushed into a kinematic brick. The
// same holds for a ball whose body sits on a child (the Rider template).
class EntityContacts : public EntityWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(EntityContacts, EachSideHearsItselfAsLeftOnEnterAndEveryTouchingStep) {
    auto ball = Make(GetParam(), Vector3(0, 0, 0));
    auto brick = Make("Brick", Vector3(3.9f, 0, 0));
    Heard ballHeard, brickHeard;
    Listen(*ball, ballHeard);
    Listen(*brick, brickHeard);
    ball->Rigidbody2D()->SetVelocity({10, 0});
    // The second step can already bring a stay, which is why the later check starts from a count
    // taken before its loop.
    Steps(2);
    ASSERT_EQ(ballHeard.enters.size(), 1u);
    ASSERT_EQ(brickHeard.enters.size(), 1u);
    const CollisionInfo& b = ballHeard.enters[0];
    const CollisionInfo& k = brickHeard.enters[0];
    // The entity is converted to its IRigidbody base before comparing, because the address of a
    // base part can differ from that of the whole object.
    EXPECT_EQ(b.Left.get(), static_cast<IRigidbody*>(ball.get()));
    EXPECT_EQ(b.Right.get(), static_cast<IRigidbody*>(brick.get()));
    EXPECT_EQ(k.Left.get(), static_cast<IRigidbody*>(brick.get()));
    EXPECT_EQ(k.Right.get(), static_cast<IRigidbody*>(ball.get()));
    ExpectFacing(b, *ball, *brick);
    ExpectFacing(k, *brick, *ball);
    EXPECT_TRUE(b.CollisionResponded);
    // With the brick's centre at 3.9, a touch near 0.9 puts its left face about 3 units from the
    // centre.
    EXPECT_NEAR(b.Position.x, 0.9f, 0.2f);

    // Keep pushing: every further touching step is a stay on both sides.
    const size_t staysBefore = ballHeard.stays.size();
    for (int i = 0; i < 5; ++i) {
        // The contact takes the ball's speed away, so it is pushed anew before each step to keep
        // both sides touching.
        ball->Rigidbody2D()->SetVelocity({10, 0});
        Steps(1);
    }
    EXPECT_EQ(ballHeard.stays.size(), staysBefore + 5);
    EXPECT_EQ(brickHeard.stays.size(), ballHeard.stays.size());
    // Continued touching must not be reported as a new enter.
    EXPECT_EQ(ballHeard.enters.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(GameEntityMono, EntityContacts, ::testing::Values("Ball", "Rider"));

TEST_F(EntityWorld, ABallBouncingBetweenTwoBricksNamesEachInTurn) {
    auto ball = Make("Ball", Vector3(0, 0, 0));
    auto left = Make("Brick", Vector3(-6, 0, 0));
    auto right = Make("Brick", Vector3(6, 0, 0));
    // The material lets the ball keep its speed when it bounces; without it the ball would not
    // come back for the four or more hits needed below.
    ball->Rigidbody2D()->SetSharedMaterial(Engine::PhysicsMaterial2D::Create("bouncy", 0.0f, 1.0f));
    std::vector<IRigidbody*> hits;
    ball->Collided.Add([&](const CollisionInfo& c) { hits.push_back(c.Right.get()); });
    ball->Rigidbody2D()->SetVelocity({40, 0});
    Steps(60);
    ASSERT_GE(hits.size(), 4u);
    for (size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(i);
        // The ball starts toward positive x, so hits 0, 2, 4 belong to the right brick and the odd
        // ones to the left. Two hits in a row on one brick would break the pattern.
        EXPECT_EQ(hits[i], static_cast<IRigidbody*>(i % 2 == 0 ? right.get() : left.get()));
    }
}

TEST_F(EntityWorld, ContactsWithSceneryOrAnUnboundComponentRaiseNothing) {
    auto ball = Make("Ball", Vector3(0, 0, 0));
    Heard heard;
    Listen(*ball, heard);
    // Plain scenery on the right.
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform()->SetPosition(Vector3(2.5f, 0, 0));
    wall->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 10});
    // A brick template copy that no entity took, on the left.
    Engine::GameObject* loose = Engine::Object::Instantiate(*Template("Brick")->gameObject());
    loose->transform()->SetPosition(Vector3(-4.5f, 0, 0));
    int looseEnters = 0;
    // This listens on the component itself. It proves that the ball really reached the loose
    // brick, so the silence checked below cannot come from a missed contact.
    loose->GetComponent<GameEntityMono>()->OnCollisionEnter.Add([&](const Engine::Collision2D&) { ++looseEnters; });

    ball->Rigidbody2D()->SetVelocity({20, 0});
    Steps(10);
    // The way back gets twice as many steps, since the ball now has to cross the whole gap from
    // the wall to the loose brick.
    ball->Rigidbody2D()->SetVelocity({-20, 0});
    Steps(20);
    EXPECT_TRUE(heard.enters.empty());
    EXPECT_TRUE(heard.stays.empty());
    // The unbound component still relays to its own listeners.
    EXPECT_GE(looseEnters, 1);
}

TEST_F(EntityWorld, HalfHitPointsShowHalfDamageOnTheRenderer) {
    auto brick = Make<TestBrick>("Brick", Vector3(), 8.0f);
    // The value shown is one minus the share of the first hit points: 4 of 8 gives 0.5, and 10 of
    // 8 gives -0.25.
    brick->SetHp(4.0f);
    Engine::MeshRenderer* renderer = brick->gameEntityMono()->_damageableRenderer.get();
    ASSERT_NE(renderer, nullptr);
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("Brick_1_Damage"), 0.5f);
    // Healed above its first hit points: negative, not clamped.
    brick->SetHp(10.0f);
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("Brick_1_Damage"), -0.25f);
    // Once given back, its hit points no longer reach the renderer.
    brick->Destroy(false);
    // If this still got through, 2 of 8 would show as 0.75. The renderer can still be read because
    // destroying the entity gives its object back instead of deleting it.
    brick->SetHp(2.0f);
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("Brick_1_Damage"), -0.25f);
}

TEST_F(EntityWorld, SelfDestructionOfAnUnboundComponentIsIgnored) {
    Engine::GameObject* loose = Engine::Object::Instantiate(*Template("Ball")->gameObject());
    loose->GetComponent<GameEntityMono>()->Destroy();
    // Scene objects are removed during a step, so without this one the check would pass too early
    // to mean anything.
    Steps(1);
    EXPECT_FALSE(loose->IsDestroyed());
}

TEST_F(EntityWorld, SelfDestructionFollowsTheEntitysAutoDestroyFlag) {
    auto kept = Make("Ball", Vector3(0, 0, 0));
    auto gone = Make("Ball", Vector3(10, 0, 0));
    kept->SetIsMonoAutoDestroy(false);
    // A Ref turns false once its object is destroyed, so both can be tested after the step, when a
    // plain pointer to the removed object would dangle.
    Engine::Ref<Engine::GameObject> keptObject = kept->gameEntityMono()->gameObject();
    Engine::Ref<Engine::GameObject> goneObject = gone->gameEntityMono()->gameObject();
    kept->gameEntityMono()->Destroy();
    gone->gameEntityMono()->Destroy();
    Steps(1);
    EXPECT_TRUE(keptObject);
    EXPECT_FALSE(goneObject);
    // Keeping the object does not keep the tie: the component has still let go of its entity.
    EXPECT_FALSE(keptObject->GetComponent<GameEntityMono>()->IsBinded());
    // The entity that lost its object can still be destroyed.
    gone->Destroy(true);
    EXPECT_TRUE(gone->IsDestroying());
}

TEST_F(EntityWorld, AuthoredPartsAreFoundInEveryCopy) {
    auto e = Make("Ball", Vector3());
    GameEntityMono* mono = e->gameEntityMono();
    // The parts are compared with those of the copy itself, since a reference left pointing into
    // the template would make every copy share one body.
    EXPECT_EQ(mono->Rigidbody2D(), mono->gameObject()->GetComponent<Engine::Rigidbody2D>());
    EXPECT_EQ(mono->Physical(), mono->transform()->Find("Physical")->gameObject());
    EXPECT_EQ(e->Visual(), mono->transform()->Find("Visual"));
    ASSERT_NE(mono->_audioProvider, nullptr);
    EXPECT_EQ(mono->AudioController(), nullptr);  // no controller installed in this test
}

}  // namespace
}  // namespace EntityTest
