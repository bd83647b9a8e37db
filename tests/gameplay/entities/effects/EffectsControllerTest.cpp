/*
 * Runs the effects controller against the game's own effects table and checks where spawned
 * effects land, which way they face and when they return to the pool. Most tests spawn through the
 * controller and find the result by comparing the world root's children before and after. The two
 * cameras in the fixture stand in different frames, which separates positions passed through
 * unchanged from the one that is converted. The last test runs all kinds long enough to tell
 * effects that end by themselves from those that stay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/Exceptions.h"
#include "engine/content/Template.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/effects/BonusLevelEffect.h"
#include "gameplay/entities/effects/TransitionParticles.h"
#include "tests/gameplay/entities/effects/EffectsFixture.h"

namespace EffectsTest {
namespace {

using Engine::Ref;
using E = EffectsResourceType;

// Compares by component with a small tolerance, since rotations are built in floating point; the
// label tells which case failed, as the reported location is in this helper.
void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4) << what;
}

class Effects : public EffectsWorld {};

TEST_F(Effects, TheTableHoldsATemplateForEveryKind) {
    ASSERT_NE(resources, nullptr);
    // The kinds are taken to be numbered 0 to 29 without gaps; adding one means raising this bound
    // and the one in the pooling test.
    for (int i = 0; i < 30; ++i) {
        auto it = resources->ResourceDictionary.find(static_cast<E>(i));
        ASSERT_NE(it, resources->ResourceDictionary.end()) << i;
        // Fatal, because the next line goes through both pointers.
        ASSERT_TRUE(it->second && it->second->root()) << ToString(static_cast<E>(i));
        EXPECT_EQ(ToString(static_cast<E>(i)), it->second->root()->name());
    }
}

TEST_F(Effects, MakingTheControllerLeavesOneInactiveWarmUpCopy) {
    // The fixture builds the controller on first use, so this call alone triggers the warm-up.
    Controller();
    ASSERT_EQ(1, worldRoot->childCount());
    EXPECT_FALSE(worldRoot->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(Effects, EachSpawnIsActiveUnderTheWorldAtItsGameplayPositionFacingItsAxis) {
    EffectsController& fx = Controller();
    const Vector3 p{3, 4, 0};
    // A slanted direction matches none of the world axes, so an effect left unrotated or turned on
    // the wrong axis fails.
    const Vector3 d = Vector3(1, 2, 0).normalized();
    // Names the local axis of the effect that has to point along the given direction, since the
    // templates are not all laid out the same way.
    enum Axis { Right, Up, Forward };
    struct Case {
        const char* name;
        std::function<void()> spawn;
        Axis axis;
        Vector3 along;
    };
    // The two spawns without a direction are expected to face +z. An ASSERT inside a lambda leaves
    // only that lambda, so the loop below still makes its own checks.
    const Case cases[] = {
        {"bomb", [&] { fx.SpawnBombExplosion(p, d); }, Forward, d},
        {"wall ripple", [&] { fx.SpawnWallRipple(p, d); }, Right, d},
        {"fragment explosion", [&] { fx.SpawnFragmentExplosion(p, d); }, Up, d},
        {"power-up collection", [&] { fx.SpawnPowerupCollection(p); }, Forward, {0, 0, 1}},
        {"transition", [&] { ASSERT_NE(fx.SpawnTransitionParticles(p, d), nullptr); }, Forward, d},
        {"fragment pit death", [&] { fx.SpawnFragmentPitDeathParticles(p, d); }, Right, d},
        {"power-up pit death", [&] { fx.SpawnPowerupPitDeathParticles(p, d); }, Right, d},
        {"brick on bat", [&] { fx.SpawnBrickOnBatDestroy(p, d); }, Right, d},
        {"target", [&] { ASSERT_NE(fx.SpawnTarget(p, d), nullptr); }, Right, d},
        {"endless target", [&] { ASSERT_NE(fx.SpawnEndlessModeTarget(p, d), nullptr); }, Right, d},
        {"ball on ball", [&] { fx.SpawnBallOnBallImpact(p, d); }, Right, d},
        {"ball on bat", [&] { fx.SpawnBallOnBatImpact(p, d); }, Right, d},
        {"weak point", [&] { fx.SpawnBallOnWeakPointImpact(p, d); }, Right, d},
        {"node particle", [&] { ASSERT_NE(fx.SpawnNodeParticle(E::Node_Particle_003, p), nullptr); }, Forward, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        GameObject* effect = Spawned(c.spawn);
        ASSERT_NE(effect, nullptr) << c.name;
        EXPECT_TRUE(effect->activeSelf()) << c.name;
        ExpectNear(p, effect->transform()->position(), c.name);
        Engine::Transform* t = effect->transform();
        ExpectNear(c.along, c.axis == Right ? t->right() : c.axis == Up ? t->up() : t->forward(), c.name);
    }

    // Kept out of the table because its second argument is a set of Euler angles, not a direction.
    GameObject* lost = Spawned([&] { fx.SpawnLostBall(p, {0, 0, 30}); });
    ASSERT_NE(lost, nullptr);
    ExpectNear(p, lost->transform()->position(), "lost ball");
    ExpectNear({0, 0, 30}, lost->transform()->eulerAngles(), "lost ball angles");
}

TEST_F(Effects, TheBallImpactAloneIsCarriedIntoTheWorldCamerasFrame) {
    EffectsController& fx = Controller();
    // The gameplay camera stands at (0, 0, -10), so the point is (3, 4, 10) from it. The world
    // camera is turned 90 degrees about y, which makes its right -z and its forward +x: 100 + 10,
    // 50 + 4 and -300 - 3.
    GameObject* impact = Spawned([&] { fx.SpawnBallImpact({3, 4, 0}); });
    ASSERT_NE(impact, nullptr);
    // 3, 4 and 10 in front of the gameplay camera; the world camera looks along +x.
    ExpectNear({110, 54, -303}, impact->transform()->position(), "impact position");
    ExpectNear({1, 0, 0}, impact->transform()->forward(), "impact facing");
}

TEST_F(Effects, BrickExplosionsFaceAgainstTheHitAndDifferInRoll) {
    EffectsController& fx = Controller();
    const Vector3 d{0, 1, 0};
    GameObject* a = Spawned([&] { fx.SpawnBrickExplosion(ParticlesType::Node_Particle_002, {1, 1, 0}, d); });
    // The first copy is still in use, so the pool has to supply another object for the same
    // arguments.
    GameObject* b = Spawned([&] { fx.SpawnBrickExplosion(ParticlesType::Node_Particle_002, {1, 1, 0}, d); });
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ("Node_Particle_002", resources->ResourceDictionary.at(E::Node_Particle_002)->root()->name());
    ExpectNear(-d, a->transform()->forward(), "a faces");
    ExpectNear(-d, b->transform()->forward(), "b faces");
    // Both look along -d, so a difference in their up vectors can only come from roll. The fixture
    // seeds the random generator, which keeps the two rolls the same from run to run.
    EXPECT_GT((a->transform()->up() - b->transform()->up()).magnitude(), 1e-3f);

    // None is accepted and spawns nothing, whereas 10 has no effect mapped to it and makes the
    // converter throw.
    EXPECT_EQ(nullptr, Spawned([&] { fx.SpawnBrickExplosion(ParticlesType::None, {1, 1, 0}, d); }));
    EXPECT_THROW(fx.SpawnBrickExplosion(static_cast<ParticlesType>(10), {1, 1, 0}, d), Base::ArgumentOutOfRangeException);
}

TEST_F(Effects, AKindMissingFromTheTableFailsTheLookup) {
    // Erases from a copy, so the table shared through the fixture stays whole.
    auto partial = std::make_shared<EffectsResources>(*resources);
    partial->ResourceDictionary.erase(E::WallRipple);
    // Built directly instead of through Controller(), which would use the complete table.
    EffectsController fx(worldRoot, hub, partial, gameplayCamera, worldCamera);
    try {
        fx.SpawnWallRipple({0, 0, 0}, {1, 0, 0});
        ADD_FAILURE();
    } catch (const Base::KeyNotFoundException& e) {
        // The message has to name the missing kind, so that a gap in the table can be traced.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("WallRipple"));
    }
}

TEST_F(Effects, ParentedAndUnpooledSpawns) {
    EffectsController& fx = Controller();
    GameObject* bat = GameObject::Create("Bat");
    // These three follow their owner, so they hang under the given transform and not under the
    // world root, where Spawned would look.
    for (GameObject* effect : {fx.SpawnVortex(bat->transform()), fx.SpawnVortexRing(bat->transform()),
                               fx.SpawnGust(bat->transform())}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(bat->transform(), effect->transform()->parent());
    }
    BonusLevelEffect* first = fx.SpawnBonusLevelEffect(worldCamera);
    BonusLevelEffect* second = fx.SpawnBonusLevelEffect(worldCamera);
    ASSERT_TRUE(first && second);
    // Two calls give two objects, so the first bonus effect is not taken over by the second.
    EXPECT_NE(first, second);
    EXPECT_EQ(worldCamera, first->transform()->parent());
}

TEST_F(Effects, OneShotEffectsReturnThemselvesToThePoolAndTheSameKindCanBeSpawnedAgain) {
    EffectsController& fx = Controller();
    // Effects whose owners end them (looping, markers, the dust and the transition).
    const std::set<E> kept = {E::Vortex,          E::VortexRing,      E::Gust, E::Node_Transition_Particles_001,
                              E::BonusLevelEffect, E::Node_Target_001, E::Node_Target_002, E::Node_Ambient_Particles_001};
    // Held by Ref so that an effect destroyed instead of returned reads as null below and fails
    // the check.
    std::vector<std::pair<E, Ref<GameObject>>> spawned;
    for (int i = 0; i < 30; ++i) {
        const E type = static_cast<E>(i);
        if (type == E::FragmentExplosion) {
            fx.SpawnFragmentExplosion({0, 0, 0}, {0, 1, 0});  // the one that is played on spawn
            // Taken as the last child of the world root, so nothing else may be added there
            // between the spawn and this line.
            spawned.emplace_back(type, worldRoot->GetChild(worldRoot->childCount() - 1)->gameObject());
            continue;
        }
        spawned.emplace_back(type, fx.SpawnFromPool(type, {0, 0, 0}, {0, 0, 1}, true, EffectsController::Forward));
    }
    Seconds(3.0);
    for (const auto& [type, object] : spawned) {
        ASSERT_TRUE(object) << ToString(type);
        // Returned means alive but inactive; the assertion before it rules out a destroyed object.
        EXPECT_EQ(kept.count(type) == 1, object->activeSelf()) << ToString(type);
    }
    // A returned copy is handed out again.
    GameObject* again = fx.SpawnFromPool(E::WallRipple, {0, 0, 0}, {1, 0, 0}, true, EffectsController::Right);
    bool reused = false;
    // Matches kind and address, so only the very WallRipple object spawned earlier counts as
    // reuse.
    for (const auto& [type, object] : spawned) reused |= type == E::WallRipple && object.get() == again;
    EXPECT_TRUE(reused);
}

}  // namespace
}  // namespace EffectsTest
