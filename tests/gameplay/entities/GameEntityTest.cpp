/*
 * Checks the rules an entity keeps over its life: taking a pooled scene object, carrying
 * behaviours, moving, swapping its object and being destroyed. Most rules are rows of a table, and
 * gtest runs each row on a world of its own through one parameterised test. Rotation has a table
 * of numbers, and the remaining tests stand alone. Destroyed entities give their scene objects
 * back to a pool, so several checks compare pointers to see whether an object was reused.
 */
#include <gtest/gtest.h>

#include "EntityTestWorld.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace EntityTest {
namespace {

// Declared ahead because the two types need each other: a case holds a function that takes the
// fixture, and the fixture is parameterised by the case.
class EntityCases;

// The entity's own rules, one case per row; each row builds what it needs.
struct EntityCase {
    const char* name;
    // A plain function pointer accepts only lambdas that capture nothing, so a row reaches
    // everything through the world it is given.
    void (*run)(EntityCases& world);
};

// gtest finds this by its name and namespace and prints the row's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const EntityCase& c, std::ostream* os) { *os << c.name; }

class EntityCases : public EntityWorld, public ::testing::WithParamInterface<EntityCase> {};

// A failed ASSERT inside a row leaves only that row's lambda, so anything added after this call
// would still run.
TEST_P(EntityCases, Behaves) { GetParam().run(*this); }

const EntityCase kEntityCases[] = {
    {"DuplicateBehaviourIsDestroyedAndLogged",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3());
         auto first = std::make_shared<Probe>(e, "first");
         auto second = std::make_shared<Probe>(e, "second");
         e->AddBehaviour(first);
         // The behaviour already present wins and the newcomer is destroyed, so a caller must not
         // go on using the one it just passed in.
         e->AddBehaviour(second);
         EXPECT_TRUE(w.Logged("EntityBehaviour EntityTest.Probe cannot be spawned, because multiple is now allowed"))
             << w.log.Text();
         EXPECT_TRUE(second->IsDestroyed());
         EXPECT_FALSE(first->IsDestroyed());
         ASSERT_EQ(e->Behaviours().size(), 1u);
         EXPECT_EQ(e->GetBehaviour<Probe>(), first);
         // A subclass is another class; one that allows several is kept.
         e->AddBehaviour(std::make_shared<OtherProbe>(e, "other"));
         e->AddBehaviour(std::make_shared<MultiProbe>(e, "m1"));
         e->AddBehaviour(std::make_shared<MultiProbe>(e, "m2"));
         // The four are first, other, m1 and m2; the rejected second is not among them.
         EXPECT_EQ(e->Behaviours().size(), 4u);
     }},
    {"VetoedInGameDestroyLeavesEntityWholeCleanupSucceeds",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3());
         auto probe = std::make_shared<Probe>(e, "p");
         e->AddBehaviour(probe);
         int destroyed = 0;
         // The veto comes from inside the event, after Destroy has begun. Destroy therefore has to
         // look at the flag after raising PreDestroy, or this listener would be too late.
         e->PreDestroy.Add([&](IDestroyable*, bool isIngame) {
             if (isIngame) e->SetIsIndestructible(true);
         });
         e->Destroyed.Add([&](IDestroyable*, bool) { ++destroyed; });
         e->Destroy(true);
         EXPECT_FALSE(e->IsDestroying());
         EXPECT_EQ(destroyed, 0);
         EXPECT_FALSE(probe->IsDestroyed());
         ASSERT_NE(e->gameEntityMono(), nullptr);
         EXPECT_TRUE(e->gameEntityMono()->gameObject()->activeSelf());
         // The entity is still marked indestructible here; a destruction that is not in-game
         // ignores the mark, so cleanup cannot be blocked.
         e->Destroy(false);
         EXPECT_TRUE(e->IsDestroying());
         EXPECT_EQ(destroyed, 1);
         EXPECT_TRUE(probe->IsDestroyed());
         EXPECT_EQ(e->gameEntityMono(), nullptr);
     }},
    {"DestroyTwiceRaisesEachEventOnce",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3());
         int pre = 0, post = 0;
         e->PreDestroy.Add([&](IDestroyable*, bool) { ++pre; });
         e->Destroyed.Add([&](IDestroyable*, bool) { ++post; });
         e->Destroy(true);
         e->Destroy(true);
         // Asking again with the other in-game value must not open a second round of events
         // either.
         e->Destroy(false);
         EXPECT_EQ(pre, 1);
         EXPECT_EQ(post, 1);
     }},
    {"RemovingTheFirstOfThreeMovesTheLastIntoItsPlace",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3());
         auto a = std::make_shared<Probe>(e, "a");
         auto b = std::make_shared<OtherProbe>(e, "b");
         auto c = std::make_shared<MultiProbe>(e, "c");
         // The three classes differ, so none is refused as a duplicate. The vector's type is
         // spelled out because a braced list of different pointer types has no common type to
         // deduce.
         for (const auto& x : std::vector<std::shared_ptr<EntityBehaviour>>{a, b, c}) e->AddBehaviour(x);
         e->RemoveBehaviour(a);
         ASSERT_EQ(e->Behaviours().size(), 2u);
         // Removal fills the gap with the last element, turning a, b, c into c, b. Code that holds
         // an index or relies on the order across a removal would go wrong.
         EXPECT_EQ(e->Behaviours()[0], c);
         EXPECT_EQ(e->Behaviours()[1], b);
         // Taking a behaviour out also ends it, exactly once.
         EXPECT_EQ(a->destroyCalls, 1);
     }},
    {"ReplaceMonoKeepsPoseAndMotionAndTheOldObjectFallsSilent",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3(3, 4, 0), Vector3(0, 0, 30), Vector3(2, 2, 1));
         e->Rigidbody2D()->SetVelocity({5, -1});
         // The step lets the body move, so the values read below differ from the spawn pose; a
         // replacement that merely repeated the spawn arguments would fail.
         w.Steps(1);
         GameEntityMono* old = e->gameEntityMono();
         Engine::Transform* parent = old->transform()->parent();
         Vector3 position = old->transform()->localPosition();
         float rotation = e->Rigidbody2D()->rotation();
         Vector2 velocity = e->Rigidbody2D()->velocity();
         // One counter serves both events of e, so anything the old object still passed on to its
         // former owner would show up here.
         int contacts = 0;
         e->Collided.Add([&](const CollisionInfo&) { ++contacts; });
         e->CollisionStay.Add([&](const CollisionInfo&) { ++contacts; });

         e->ReplaceMono(w.Template("Rider"), true);
         GameEntityMono* now = e->gameEntityMono();
         ASSERT_NE(now, old);
         EXPECT_NE(now->Physical()->GetComponent<GameEntityMonoRigidbody>(), nullptr);  // a Rider copy
         EXPECT_EQ(now->transform()->parent(), parent);
         EXPECT_NEAR((now->transform()->localPosition() - position).magnitude(), 0.0f, 1e-4f);
         EXPECT_NEAR(now->transform()->localScale().x, 2.0f, 1e-6f);
         EXPECT_NEAR(e->Rigidbody2D()->rotation(), rotation, 1e-3f);
         EXPECT_NEAR((e->Rigidbody2D()->velocity() - velocity).magnitude(), 0.0f, 1e-4f);
         EXPECT_FALSE(old->IsBinded());
         EXPECT_FALSE(old->gameObject()->activeSelf());
         EXPECT_EQ(e->Physical(), now->Rigidbody2D()->transform());

         // The old object, taken again from the pool by another entity and
         // pressed against a plain entity, reports to its new owner only.
         auto other = w.Make("Ball", Vector3(100, 0, 0));
         EXPECT_EQ(other->gameEntityMono(), old);
         // The centres are just 1.5 units apart, so ball and brick overlap from the start and
         // contacts are certain within the three steps.
         auto wall = w.Make("Brick", Vector3(101.5f, 0, 0));
         w.Steps(3);
         EXPECT_EQ(contacts, 0);
     }},
    {"AccelerateToPointAtTheCurrentPositionAppliesNoForce",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3(2, 3, 0));
         w.Steps(1);
         // The second argument is the target. Here it equals the body's position, so the direction
         // has no length; normalising it carelessly could give NaN, which would also fail the
         // check below.
         e->AccelerateToPoint(Vector3(10, 10, 0), e->WorldPosition(), 50.0f);
         w.Steps(1);
         EXPECT_NEAR(e->Rigidbody2D()->velocity().magnitude(), 0.0f, 1e-6f);
         // Away from the point the minimum force applies toward it.
         e->AccelerateToPoint(Vector3(1, 1, 0), Vector3(-2, 3, 0), 50.0f);
         w.Steps(1);
         // The body is at about (2, 3) and the target at (-2, 3), so the pull must be toward
         // negative x.
         EXPECT_LT(e->Rigidbody2D()->velocity().x, 0.0f);
     }},
    {"SetLayerRecursivelyWithoutAnObjectLogsAndReturns",
     [](EntityCases& w) {
         GameEntity::SetLayerRecursively(8, nullptr);
         EXPECT_TRUE(w.Logged("Obj == null"));
         auto e = w.Make("Ball", Vector3());
         GameEntity::SetLayerRecursively(9, e->gameEntityMono()->gameObject());
         // The layer has to arrive both on the object that carries the body and on the child that
         // carries the colliders.
         EXPECT_EQ(e->Physical()->gameObject()->layer(), 9);
         EXPECT_EQ(e->gameEntityMono()->Physical()->layer(), 9);
     }},
    {"UpdateSamplesVelocityAndPositionEachStep",
     [](EntityCases& w) {
         auto e = w.Make("Ball", Vector3());
         Base::Action tick(e.get(), &GameEntity::Update);
         w.hub->SubscribeFixedUpdate(tick);
         e->Rigidbody2D()->SetVelocity({10, 0});
         w.Steps(1);
         e->Rigidbody2D()->SetVelocity({0, 20});
         w.Steps(1);
         // After the first step the current sample is (10, 0); the second moves it to previous and
         // stores (0, 20). Were the order of those two writes turned round, both would read the
         // same.
         EXPECT_EQ(e->PreviousFrameVelocity(), Vector3(10, 0, 0));
         EXPECT_EQ(e->CurrentFrameVelocity(), Vector3(0, 20, 0));
         // The action holds a bare pointer to e, so it has to leave the hub before e goes out of
         // scope at the end of the row.
         w.hub->UnsubscribeFixedUpdate(tick);
     }},
    {"DestroyRemovesJointsToOtherEntities",
     [](EntityCases& w) {
         auto a = w.Make("Ball", Vector3());
         auto b = w.Make("Ball", Vector3(5, 0, 0));
         auto* hinge = a->gameEntityMono()->gameObject()->AddComponent<Engine::HingeJoint2D>();
         hinge->SetConnectedBody(b->Rigidbody2D());
         // The link is recorded on both entities, a naming b and b naming a. Destroying b must
         // also clear the entry held by a, which would otherwise keep pointing to a dead partner.
         a->JointsTo().push_back(b);
         b->JointsFrom().push_back(a);
         b->Destroy(true);
         EXPECT_TRUE(a->JointsTo().empty());
         // The hinge is cut and switched off at once, but the component itself disappears only
         // with the next step. Until then it must already have no effect.
         EXPECT_EQ(hinge->connectedBody(), nullptr);
         EXPECT_FALSE(hinge->enabled());
         w.Steps(1);
         EXPECT_TRUE(a->gameEntityMono()->gameObject()->GetComponents<Engine::Joint2D>().empty());
     }},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(GameEntity, EntityCases, ::testing::ValuesIn(kEntityCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only z counts, brought into [-180, 180] by one step for the body; the
// transform keeps the angle itself.
struct RotationCase {
    // For 190 the body gets 190 - 360 = -170, and for -200 it gets 160. One step is not enough for
    // 600: the body stays at 240, outside the range. The transform reads back 190, 160 and 240.
    float z;
    float body;
    float transform;  // as the transform reads it back, in [0, 360)
};

class EntityRotation : public EntityWorld, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(EntityRotation, BodyAndTransform) {
    const RotationCase c = GetParam();
    auto e = Make("Ball", Vector3(), Vector3(0, 0, c.z));
    EXPECT_NEAR(e->Rigidbody2D()->rotation(), c.body, 1e-3f);
    EXPECT_NEAR(e->TransformRef()->localEulerAngles().z, c.transform, 1e-3f);
    Steps(1);
    // Checked again after a step, since passing the pose between body and transform must not
    // change the angle.
    EXPECT_NEAR(e->Rigidbody2D()->rotation(), c.body, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(GameEntity, EntityRotation,
                         ::testing::Values(RotationCase{190, -170, 190}, RotationCase{-200, 160, 160},
                                           RotationCase{600, 240, 240}, RotationCase{45, 45, 45}));

TEST_F(EntityWorld, ConstructionTakesAnInactivePooledObjectAndSwitchesItOn) {
    auto e = Make("Ball", Vector3(1, 2, 0), Vector3(), Vector3(3, 3, 1));
    GameEntityMono* mono = e->gameEntityMono();
    ASSERT_NE(mono, nullptr);
    EXPECT_TRUE(mono->IsBinded());
    EXPECT_EQ(mono->GameEntity(), e);
    EXPECT_TRUE(mono->gameObject()->activeSelf());
    EXPECT_EQ(mono->transform()->parent(), entitiesRoot);
    EXPECT_EQ(mono->transform()->localPosition(), Vector3(1, 2, 0));
    // The previous position starts at the spawn point, so the first sample does not look like a
    // jump from the origin.
    EXPECT_EQ(e->PreviousFramePosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(e->IsMonoAutoDestroy());
    // Given back on destruction and handed to the next entity.
    e->Destroy(false);
    EXPECT_FALSE(mono->gameObject()->activeSelf());
    EXPECT_FALSE(mono->IsBinded());
    auto next = Make("Ball", Vector3());
    // The same pointer shows that the object was reused and not copied afresh, so an entity must
    // leave nothing behind on it that the next owner would notice.
    EXPECT_EQ(next->gameEntityMono(), mono);
}

TEST_F(EntityWorld, EnableCollisionsSwitchesTheBodyAndTheColliderChild) {
    auto e = Make("Ball", Vector3());
    e->EnableCollisions(false);
    EXPECT_FALSE(e->Rigidbody2D()->simulated());
    // Stopping the body is not enough; the child with the colliders is switched off too, and both
    // must come back together.
    EXPECT_FALSE(e->gameEntityMono()->Physical()->activeSelf());
    EXPECT_FALSE(e->IsCollisionsOn());
    e->EnableCollisions(true);
    EXPECT_TRUE(e->Rigidbody2D()->simulated());
    EXPECT_TRUE(e->gameEntityMono()->Physical()->activeSelf());
}

TEST_F(EntityWorld, TentaclePreDestroyTellsListenersOnceAndKeepsTheSceneObject) {
    auto e = Make("Ball", Vector3());
    auto probe = std::make_shared<Probe>(e, "p");
    e->AddBehaviour(probe);
    int pre = 0, post = 0;
    e->PreDestroy.Add([&](IDestroyable*, bool) { ++pre; });
    e->Destroyed.Add([&](IDestroyable*, bool) { ++post; });
    // This raises both events and ends the behaviours but leaves the object in the scene. The
    // later Destroy just gives the object back, without telling the listeners again.
    e->TentaclePreDestroy();
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);
    EXPECT_TRUE(probe->IsDestroyed());
    EXPECT_TRUE(e->gameEntityMono()->gameObject()->activeSelf());
    e->Destroy(true);
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);
    EXPECT_EQ(e->gameEntityMono(), nullptr);
}

}  // namespace
}  // namespace EntityTest
