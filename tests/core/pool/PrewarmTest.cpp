/*
 * Checks how a scope fills its idle sets ahead of demand: the order of the kinds, the frame
 * budget, and what happens when the scope closes early. A handler or the manager pushes a scope
 * with a profile and starts the prewarm, or a test steps the routine by hand. Running frames then
 * moves the work on, while a workload object advances the simulated clock to use up a frame's
 * budget. Results are read from the idle sets, the prewarm state, the log and the user count of
 * the shared frame clock.
 */
#include <algorithm>
#include <climits>

#include "PoolTestSupport.h"
#include "core/FrameTime.h"
#include "core/pool/ObjectPoolPrewarmerProfile.h"
#include "core/pool/ObjectPoolScopeHandler.h"

namespace PoolTest {
namespace {

using Engine::GameObject;
using State = ObjectPoolScope::PrewarmState;

// Spends simulated real time in its frame update while `cost` is set, as a
// frame whose work has used its budget.
class Workload : public Engine::Cloneable<Workload> {
public:
    // In seconds, added once per frame; 0.020 stands for a frame that took 20 ms.
    double cost = 0;
    void Update() override {
        // Moves the application's clock instead of sleeping, so the outcome does not depend on the
        // speed of the machine.
        if (auto* app = Engine::Application::Current()) app->mutableClock().realtime += cost;
    }
};

// Holds one source for each of the three lists in a profile. The profile has a name because the
// log messages quote it.
class Prewarm : public PoolFixture {
public:
    Prewarm() {
        poolableSource = GameObject::Create("Poolable")->AddComponent<Spark>();
        componentSource = GameObject::Create("Component")->AddComponent<Marker>();
        sceneSource = GameObject::Create("SceneObject");
        profile = std::make_shared<ObjectPoolPrewarmerProfile>();
        profile->SetName("Profile");
    }

    // A handler that pushes scope 3 with the profile and prewarms it.
    ObjectPoolScopeHandler* StartHandler(uint32_t fps) {
        GameObject* holder = GameObject::Create("Handler");
        // The handler starts its work when it becomes active. Keeping the holder inactive lets the
        // fields be set first; otherwise the scope would be pushed with the default values.
        holder->SetActive(false);
        auto* handler = holder->AddComponent<ObjectPoolScopeHandler>();
        handler->m_scopeID = 3;
        handler->m_profile = profile;
        handler->m_autoPrewarm = true;
        handler->m_targetPrewarmRateLimitFPS = fps;
        holder->SetActive(true);
        return handler;
    }

    // Gives 0 for a closed scope and for a missing set as well as for an empty one, so a test that
    // must tell these apart has to look at the scope itself.
    size_t Idle(const Engine::Object* source, int scope = 3) const {
        const ObjectPoolScope* s = pool->GetPoolScope(scope);
        const ObjectPoolScope::PooledSet* set = s ? s->FindSet(source) : nullptr;
        return set ? set->IdleCount() : 0;
    }

    // Instance ids grow in creation order.
    std::pair<int, int> IdRange(const Engine::Object* source) const {
        // The bounds start reversed so that the first instance replaces both. The scope and the
        // set must exist, and an empty set would return the reversed bounds.
        int lo = INT_MAX, hi = INT_MIN;
        for (const auto& r : pool->GetPoolScope(3)->FindSet(source)->instances) {
            lo = std::min(lo, r.get()->GetInstanceID());
            hi = std::max(hi, r.get()->GetInstanceID());
        }
        return {lo, hi};
    }

    Spark* poolableSource = nullptr;
    Marker* componentSource = nullptr;
    GameObject* sceneSource = nullptr;
    std::shared_ptr<ObjectPoolPrewarmerProfile> profile;
};

TEST_F(Prewarm, ProfileFillsPoolablesThenComponentsThenSceneObjects) {
    // The lists are filled in the opposite order to the expected one, so the order of creation can
    // only come from the kind of entry.
    profile->m_sceneObjectPrewarmData.push_back({sceneSource, nullptr, 4});
    profile->m_componentPrewarmData.push_back({componentSource, nullptr, 2});
    profile->m_poolablePrewarmData.push_back({poolableSource, nullptr, 3});
    profile->m_poolablePrewarmData.push_back({nullptr, nullptr, 5});         // no source: skipped
    profile->m_sceneObjectPrewarmData.push_back({sceneSource, nullptr, 0});  // zero count: skipped
    StartHandler(0);

    // Target 0: no frame budget, everything is made at once.
    EXPECT_EQ(3u, Idle(poolableSource));
    EXPECT_EQ(2u, Idle(componentSource));
    EXPECT_EQ(4u, Idle(sceneSource));
    // The highest poolable id lies below the lowest component id, so the first group was finished
    // before the second began.
    EXPECT_LT(IdRange(poolableSource).second, IdRange(componentSource).first);
    EXPECT_LT(IdRange(componentSource).second, IdRange(sceneSource).first);
    EXPECT_EQ(State::Prewarmed, pool->GetPoolScope(3)->PrewarmStatus());
    for (const auto& r : pool->GetPoolScope(3)->FindSet(poolableSource)->instances) {
        auto* spark = dynamic_cast<Spark*>(r.get());
        ASSERT_NE(nullptr, spark);
        EXPECT_EQ(poolableSource->GetInstanceID(), spark->m_prefabInstanceID);
        EXPECT_FALSE(spark->gameObject()->activeSelf());
        // Prewarming is not spawning: the instance already carries its source id but has not been
        // told of a spawn.
        EXPECT_EQ(0, spark->spawns);
    }
    EXPECT_TRUE(Logged("[Poolable] Prewarming... Count: 3"));
    EXPECT_TRUE(Logged("[SceneObject] Prewarming Complete: 4"));

    // Spawning takes the prewarmed instances.
    Marker* m = pool->SpawnGeneric(componentSource, nullptr, true, 3);
    EXPECT_EQ(1u, Idle(componentSource));
    EXPECT_TRUE(m->gameObject()->activeSelf());
}

TEST_F(Prewarm, AFrameThatUsedItsBudgetCreatesNothing) {
    profile->m_sceneObjectPrewarmData.push_back({sceneSource, nullptr, 3});
    // Its cost is still 0 here; it is raised only after the handler has started.
    auto* work = GameObject::Create("Work")->AddComponent<Workload>();
    ObjectPoolScopeHandler* handler = StartHandler(60);
    ASSERT_NE(nullptr, handler);
    // The frame clock was only just switched on: no measure yet, so nothing.
    EXPECT_EQ(0u, Idle(sceneSource));
    EXPECT_EQ(State::Prewarming, pool->GetPoolScope(3)->PrewarmStatus());

    work->cost = 0.020;  // 20 ms of the 16 ms budget
    Frames(1);
    EXPECT_EQ(0u, Idle(sceneSource));
    EXPECT_TRUE(Logged("[SceneObject] Prewarmed progress: 0/3"));

    work->cost = 0;
    // With the cost back at 0 the frame has budget left, and all three instances are made in this
    // one frame.
    Frames(1);
    EXPECT_EQ(3u, Idle(sceneSource));
    EXPECT_EQ(State::Prewarmed, pool->GetPoolScope(3)->PrewarmStatus());
    // A finished prewarm gives up its use of the frame clock, which switches itself off when it
    // has no users.
    EXPECT_EQ(0, FrameTime::Instance()->FrameTimeUsers());
    EXPECT_FALSE(FrameTime::Instance()->enabled());
}

TEST_F(Prewarm, PrewarmPoolHandsOutOneRoutineOnly) {
    profile->m_sceneObjectPrewarmData.push_back({sceneSource, nullptr, 2});
    ObjectPoolScope* scope = pool->PushScope(3, profile);
    // Pushing a scope with a profile only binds the two; nothing is made until the routine is
    // asked for and stepped.
    ASSERT_EQ(State::NoPrewarm, scope->PrewarmStatus());
    Base::Routine routine = scope->PrewarmPool(60);
    ASSERT_TRUE(routine.IsValid());
    routine.Step();
    EXPECT_EQ(State::Prewarming, scope->PrewarmStatus());
    // While one routine is running a second request gets an invalid one, so the profile cannot be
    // filled twice.
    EXPECT_FALSE(scope->PrewarmPool(60).IsValid());
    while (!routine.Done()) {
        // The budget is measured by the frame clock, so frames have to run between the steps of
        // the routine.
        Frames(1);
        routine.Step();
    }
    EXPECT_EQ(State::Prewarmed, scope->PrewarmStatus());
    // A finished scope refuses too, and the idle count stays at 2 instead of doubling.
    EXPECT_FALSE(scope->PrewarmPool(0).IsValid());
    EXPECT_EQ(2u, Idle(sceneSource));
}

TEST_F(Prewarm, PoppingTheScopeStopsItsPrewarmAndBalancesTheFrameClock) {
    profile->m_sceneObjectPrewarmData.push_back({sceneSource, nullptr, 3});
    auto* work = GameObject::Create("Work")->AddComponent<Workload>();
    // 20 ms per frame is over the budget at 60 FPS, which keeps the prewarm unfinished until the
    // scope is popped.
    work->cost = 0.020;
    ObjectPoolScopeHandler* handler = StartHandler(60);
    Frames(2);
    EXPECT_EQ(1, FrameTime::Instance()->FrameTimeUsers());
    EXPECT_EQ(3, profile->ActiveScopeID);
    handler->SetEnabled(false);  // pops scope 3
    EXPECT_EQ(nullptr, pool->GetPoolScope(3));
    EXPECT_EQ(ObjectPoolScope::InvalidScopeID, profile->ActiveScopeID);
    // Frames now have budget to spare, so a routine that survived the pop would complete here and
    // log it.
    work->cost = 0;
    Frames(2);
    // The interrupted prewarm must give back its use of the clock as well, or the clock would keep
    // running for nobody.
    EXPECT_EQ(0, FrameTime::Instance()->FrameTimeUsers());
    EXPECT_FALSE(Logged("Prewarming Complete"));
    // Pushed again, it is a new scope that can be prewarmed again.
    handler->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(3u, Idle(sceneSource));
}

TEST_F(Prewarm, OutsideAPrewarmScopeNothingIsMade) {
    ObjectPoolScope* scope = pool->PushScope(3);
    // Calls the prefab routine directly, not through PrewarmPool, on a scope without a profile. It
    // ends in its first step and does not even create a set.
    Base::Routine routine = scope->PrewarmPrefab(sceneSource, 2, 0);
    routine.Step();
    EXPECT_TRUE(routine.Done());
    EXPECT_TRUE(Logged("Cannot prewarm outside of prewarm scope!"));
    EXPECT_EQ(nullptr, scope->FindSet(sceneSource));
}

TEST_F(Prewarm, ProfilesBindToOneScope) {
    auto other = std::make_shared<ObjectPoolPrewarmerProfile>();
    other->SetName("Other");
    pool->PushScope(3, profile);
    EXPECT_EQ(3, profile->ActiveScopeID);
    // The push itself still counts, but the first profile stays and the second remains unbound.
    pool->PushScope(3, other);
    EXPECT_TRUE(Logged("Another prewarmer profile (Profile) is already assigned for scope '3'. Ignoring profile (Other)."));
    EXPECT_EQ(ObjectPoolScope::InvalidScopeID, other->ActiveScopeID);
    ObjectPoolScope* four = pool->PushScope(4, profile);
    EXPECT_TRUE(Logged("Prewarmer profile (Profile) is already assigned for scope '4'. Ignoring profile!"));
    // Scope 4 opens without a profile, since a profile serves one scope at a time and this one is
    // still bound to 3.
    EXPECT_EQ(nullptr, four->PrewarmerProfile());
    EXPECT_EQ(3, profile->ActiveScopeID);
}

// Builds its own application instead of using the fixture, whose manager is already active before
// a test could give it a profile.
TEST(PrewarmOnCreation, TheManagerPrewarmsTheGenericScope) {
    Engine::Application app;
    GameObject* source = GameObject::Create("Glyph");
    auto profile = std::make_shared<ObjectPoolPrewarmerProfile>();
    profile->m_sceneObjectPrewarmData.push_back({source, nullptr, 2});
    GameObject* holder = GameObject::Create("ObjectPool");
    holder->SetActive(false);
    auto* pool = holder->AddComponent<ObjectPoolManager>();
    pool->m_genericScopePrewarmerProfile = profile;
    pool->m_autoPrewarm = true;
    holder->SetActive(true);
    const ObjectPoolScope* scope = pool->GetPoolScope(ObjectPoolScope::GenericScopeID);
    ASSERT_NE(nullptr, scope);
    // No frame has run, so both instances were made while the holder was being activated.
    EXPECT_EQ(2u, scope->FindSet(source)->IdleCount());
    EXPECT_EQ(-1, profile->ActiveScopeID);
    EXPECT_FALSE(pool->enabled());
    // The next manager (a reloaded scene) binds the shared profile again.
    Engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(ObjectPoolScope::InvalidScopeID, profile->ActiveScopeID);
}

}  // namespace
}  // namespace PoolTest
