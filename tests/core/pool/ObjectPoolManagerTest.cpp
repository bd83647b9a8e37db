/*
 * Runs a table of named cases against a live object pool; a case spawns from a source, returns
 * instances, and checks what comes back and what is destroyed. The fixture supplies the
 * application, the manager and the captured console lines, and a parameterized suite turns each
 * table row into its own test with a new fixture, so no pool state carries over. Delays are driven
 * by running frames of 1/60 s, and destruction is seen by reading a Ref afterwards. Two plain
 * tests at the end cover the conversion between instance ids and template names.
 */
#include <functional>

#include "PoolTestSupport.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Time.h"

namespace PoolTest {
namespace {

using Engine::GameObject;
using Engine::Ref;

// The name becomes part of the gtest name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct Case {
    const char* name;
    std::function<void(PoolFixture&)> run;
};

// One source object in the scene, active, with a child and a marker.
GameObject* MakeSource(const char* name = "Spark") {
    GameObject* source = GameObject::Create(name);
    // 7 differs from Marker's default of 0, so reading 7 on an instance proves that the value was
    // copied from the source.
    source->AddComponent<Marker>()->value = 7;
    GameObject::Create("Glow", source->transform());
    return source;
}

// Names a child and a sibling component of its own tree.
class Holder : public Engine::Cloneable<Holder> {
public:
    // One reference is a Ref and the other a raw pointer, so both kinds of field are covered when
    // a copy has to point into its own tree.
    Engine::Ref<GameObject> m_glow;
    Marker* m_marker = nullptr;
};

GameObject* MakeSourceWithReferences() {
    // The initializer of a function-local static runs once per process, so later calls do not
    // register the type again.
    static const bool registered = [] {
        Engine::ContentType<Holder>("PoolTest.Holder").Field("m_glow", &Holder::m_glow).Field("m_marker", &Holder::m_marker);
        return true;
    }();
    (void)registered;
    GameObject* source = MakeSource();
    auto* holder = source->AddComponent<Holder>();
    // Both references must stay inside the source's own tree, because CopiesReferToThemselves
    // compares them with the child and marker of each copy.
    holder->m_glow = source->GetChildAt(0);
    holder->m_marker = source->GetComponent<Marker>();
    return source;
}

// Dereferences without a null check, so it may be used only while the generic scope is active, as
// it is from the start in this fixture.
ObjectPoolScope& Generic(ObjectPoolManager& pool) { return *pool.GetPoolScope(ObjectPoolScope::GenericScopeID); }

// An ASSERT inside a case returns from its lambda only; that still ends the test, because the test
// body does nothing after calling it.
const Case kCases[] = {
    {"ReturnedInstanceComesBack",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* parent = GameObject::Create("Parent");
         GameObject* a = f.pool->SpawnGeneric(source, parent->transform());
         ASSERT_NE(nullptr, a);
         EXPECT_NE(source, a);
         EXPECT_TRUE(a->activeSelf());
         EXPECT_TRUE(source->activeSelf());
         EXPECT_EQ(parent, a->parentObject());
         EXPECT_EQ(7, a->GetComponent<Marker>()->value);
         EXPECT_EQ(1u, a->childCount());
         // The template: an inactive copy under the pool, named by the source id.
         const ObjectPoolScope::PooledSet* set = Generic(*f.pool).FindSet(source);
         ASSERT_NE(nullptr, set);
         // A set keeps its template as a plain Engine::Object, since a source may be a scene
         // object or a component, hence the cast.
         auto* templ = dynamic_cast<GameObject*>(set->Template.get());
         ASSERT_NE(nullptr, templ);
         EXPECT_FALSE(templ->activeSelf());
         EXPECT_EQ(f.pool->gameObject(), templ->parentObject());
         EXPECT_EQ(ObjectPoolScope::TemplateName(source->GetInstanceID()), templ->name());
         // The shared name is what ties a generic instance to its set;
         // RenamedSceneObjectIsDestroyed shows what happens once it differs.
         EXPECT_EQ(templ->name(), a->name());

         f.pool->DespawnGeneric(a);
         EXPECT_FALSE(a->activeSelf());
         EXPECT_EQ(f.pool->gameObject(), a->parentObject());
         EXPECT_EQ(1u, set->IdleCount());
         // Getting the same pointer back, with the idle count going from 1 to 0, shows reuse
         // rather than a new copy.
         EXPECT_EQ(a, f.pool->SpawnGeneric(source, parent->transform()));
         EXPECT_EQ(0u, set->IdleCount());
     }},
    {"LastReturnedIsFirstReused",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* a = f.pool->SpawnGeneric(source, nullptr);
         GameObject* b = f.pool->SpawnGeneric(source, nullptr);
         ASSERT_NE(a, b);
         // Returned in the order a, b, the instances come out as b, a: the idle set works as a
         // stack.
         f.pool->DespawnGeneric(a);
         f.pool->DespawnGeneric(b);
         EXPECT_EQ(b, f.pool->SpawnGeneric(source, nullptr));
         EXPECT_EQ(a, f.pool->SpawnGeneric(source, nullptr));
     }},
    {"PoseSpawnIsAtTheSceneRoot",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* a = f.pool->SpawnGeneric(source, {1, 2, 3}, Engine::Quaternion::identity());
         EXPECT_EQ(nullptr, a->parentObject());
         EXPECT_EQ(Engine::Vector3(1, 2, 3), a->transform()->position());
         // The return parents the instance under the pool object, so the next pose spawn has to
         // detach it again as well as move it.
         f.pool->DespawnGeneric(a);
         EXPECT_EQ(a, f.pool->SpawnGeneric(source, {4, 5, 6}, Engine::Quaternion::identity()));
         EXPECT_EQ(nullptr, a->parentObject());
         EXPECT_EQ(Engine::Vector3(4, 5, 6), a->transform()->position());
     }},
    {"ComponentSourceHasItsOwnSet",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         auto* marker = source->GetComponent<Marker>();
         // Sets are keyed by the exact source object. Spawning from the component makes a set
         // under the marker's id and none for the scene object that carries it.
         Marker* m = f.pool->SpawnGeneric(marker, nullptr);
         ASSERT_NE(nullptr, m);
         EXPECT_NE(marker, m);
         EXPECT_EQ(7, m->value);
         EXPECT_EQ(ObjectPoolScope::TemplateName(marker->GetInstanceID()), m->gameObject()->name());
         EXPECT_EQ(nullptr, Generic(*f.pool).FindSet(source));
         f.pool->DespawnGeneric(m);
         EXPECT_EQ(m, f.pool->SpawnGeneric(marker, nullptr));
         // Returned as its scene object, it still comes back as the component.
         f.pool->DespawnGeneric(m->gameObject());
         EXPECT_EQ(m, f.pool->SpawnGeneric(marker, nullptr));
     }},
    {"RenamedSceneObjectIsDestroyed",
     [](PoolFixture& f) {
         GameObject* a = f.pool->SpawnGeneric(MakeSource(), nullptr);
         // The Ref reads as null once its target is gone, whereas the raw pointer would dangle and
         // must not be used after the frame below.
         Ref<GameObject> ref(a);
         a->SetName("Renamed");
         f.pool->DespawnGeneric(a);
         EXPECT_TRUE(f.Logged("Attempting to return non registered object to pool.Did you forget to spawn from "
                              "ObjectPool or did you rename it by accident? Use Poolable if you have to rename."));
         // Destruction is not immediate here, so a frame has to run before the Ref is read.
         f.Frames(1);
         EXPECT_EQ(nullptr, ref.get());
     }},
    {"RenamedPoolableReturns",
     [](PoolFixture& f) {
         auto* source = GameObject::Create("Source")->AddComponent<Spark>();
         Spark* s = f.pool->SpawnPoolable(source, nullptr);
         ASSERT_NE(nullptr, s);
         // The source id is stored on the Poolable itself, which is why its return does not depend
         // on the scene object's name.
         EXPECT_EQ(source->GetInstanceID(), s->m_prefabInstanceID);
         EXPECT_EQ(1, s->spawns);
         EXPECT_FALSE(s->activeAtSpawn);  // told before activation
         EXPECT_TRUE(s->gameObject()->activeSelf());
         s->gameObject()->SetName("Renamed");
         f.pool->DespawnPoolable(s);
         EXPECT_EQ(1, s->despawns);
         EXPECT_FALSE(s->activeAtDespawn);  // told after deactivation
         EXPECT_EQ(s, f.pool->SpawnPoolable(source, nullptr));
         // The count reaches 2 because the same instance was spawned twice; a new copy would have
         // started from the source's 0.
         EXPECT_EQ(2, s->spawns);
     }},
    {"SetActiveFalseSpawnsInactive",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* a = f.pool->SpawnGeneric(source, nullptr, false);
         EXPECT_FALSE(a->activeSelf());
         f.pool->DespawnGeneric(a);
         // The first spawn made a new instance and this one reuses it, so the flag is checked on
         // both paths.
         EXPECT_FALSE(f.pool->SpawnGeneric(source, nullptr, false)->activeSelf());
     }},
    {"ReturningAnIdleObjectAgainIsRefused",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* a = f.pool->SpawnGeneric(source, nullptr);
         f.pool->DespawnGeneric(a);
         f.pool->DespawnGeneric(a);
         EXPECT_TRUE(f.Logged("that is already in the pool"));
         // Had the second return been accepted, the count would be 2 and the next two spawns would
         // hand the same object to two users.
         EXPECT_EQ(1u, Generic(*f.pool).FindSet(source)->IdleCount());
         GameObject* first = f.pool->SpawnGeneric(source, nullptr);
         GameObject* second = f.pool->SpawnGeneric(source, nullptr);
         EXPECT_EQ(a, first);
         EXPECT_NE(first, second);
     }},
    {"PushedTwicePoppedTwice",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         f.pool->PushScope(1);
         // Pushes of one scope are counted: two pushes give 2, the first pop leaves 1 and the
         // scope stays open, and the second pop closes it.
         EXPECT_EQ(2, f.pool->PushScope(1)->ScopeCounter());
         f.pool->PopScope(1);
         ASSERT_NE(nullptr, f.pool->GetPoolScope(1));
         EXPECT_EQ(1, f.pool->GetPoolScope(1)->ScopeCounter());

         GameObject* spawned = f.pool->SpawnGeneric(source, nullptr, true, 1);
         // One instance is returned and the other stays out, because closing the scope treats them
         // differently.
         GameObject* idle = f.pool->SpawnGeneric(source, nullptr, true, 1);
         f.pool->DespawnGeneric(idle, 1);
         // Taken before the last pop, since the idle instance and the template are destroyed by it
         // and their raw pointers would dangle.
         Ref<GameObject> idleRef(idle), spawnedRef(spawned);
         Ref<Engine::Object> templ = f.pool->GetPoolScope(1)->FindSet(source)->Template;
         f.pool->PopScope(1);
         EXPECT_EQ(nullptr, f.pool->GetPoolScope(1));
         f.Frames(1);
         EXPECT_EQ(nullptr, idleRef.get());
         EXPECT_EQ(nullptr, templ.get());
         // An instance still in use outlives its scope; it is destroyed only when it is returned
         // and finds the scope closed.
         ASSERT_NE(nullptr, spawnedRef.get());
         EXPECT_TRUE(source->activeSelf());

         f.pool->DespawnGeneric(spawned, 1);
         EXPECT_TRUE(f.Logged("Despawning to invalid scope 1! Destroying instance instead."));
         f.Frames(1);
         EXPECT_EQ(nullptr, spawnedRef.get());
     }},
    {"PoppingAnUnknownScopeChangesNothing",
     [](PoolFixture& f) {
         f.pool->PopScope(5);
         EXPECT_TRUE(f.Logged("Unable to pop SceneObjectPool scope 5! It is not active!"));
         // Only the generic scope is left, with its single push still counted.
         ASSERT_EQ(1u, f.pool->ActiveScopes().size());
         EXPECT_EQ(1, Generic(*f.pool).ScopeCounter());
     }},
    {"SpawningIntoAClosedScopeGivesNone",
     [](PoolFixture& f) {
         EXPECT_EQ(nullptr, f.pool->SpawnGeneric(MakeSource(), nullptr, true, 4));
         EXPECT_TRUE(f.Logged("Unable to spawn prefab! Scope 4 is not active!"));
     }},
    {"UnscaledDelayFiresWhilePaused",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* unscaled = f.pool->SpawnGeneric(source, nullptr);
         GameObject* scaled = f.pool->SpawnGeneric(source, nullptr);
         Engine::Time::SetTimeScale(0);
         f.pool->DespawnGenericDelayed(unscaled, 0.5f, true);
         f.pool->DespawnGenericDelayed(scaled, 0.5f, false);
         // The manager is enabled only while it has work such as pending returns, so asking for a
         // delayed one must switch it on.
         EXPECT_TRUE(f.pool->enabled());
         f.Frames(20);  // 0.33 s
         EXPECT_TRUE(unscaled->activeSelf());
         // 40 frames in all make 0.67 s, past the 0.5 s delay in unscaled time, while scaled time
         // has not moved at all.
         f.Frames(20);
         EXPECT_FALSE(unscaled->activeSelf());
         EXPECT_TRUE(scaled->activeSelf());
         EXPECT_EQ(1u, Generic(*f.pool).FindSet(source)->IdleCount());
         Engine::Time::SetTimeScale(1);
         // Only now does the scaled delay run: 40 frames add 0.67 s at scale 1. With nothing left
         // pending, the manager switches itself off.
         f.Frames(40);
         EXPECT_FALSE(scaled->activeSelf());
         EXPECT_FALSE(f.pool->enabled());
     }},
    {"ImmediateReturnCancelsThePendingOne",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* a = f.pool->SpawnGeneric(source, nullptr);
         f.pool->DespawnGenericDelayed(a, 0.5f);
         f.pool->DespawnGeneric(a);
         EXPECT_EQ(0u, Generic(*f.pool).PendingDelayedDespawnCount());
         EXPECT_EQ(a, f.pool->SpawnGeneric(source, nullptr));
         // 60 frames are 1 s, twice the cancelled delay. A leftover entry would fire in this time
         // and take the instance away from its new user.
         f.Frames(60);
         EXPECT_TRUE(a->activeSelf());
     }},
    {"ASecondDelayedReturnKeepsTheFirst",
     [](PoolFixture& f) {
         GameObject* a = f.pool->SpawnGeneric(MakeSource(), nullptr);
         f.pool->DespawnGenericDelayed(a, 0.5f);
         f.pool->DespawnGenericDelayed(a, 5.0f);
         EXPECT_TRUE(f.Logged("already in the process of despawning"));
         EXPECT_EQ(1u, Generic(*f.pool).PendingDelayedDespawnCount());
         // 0.67 s lies beyond the first delay of 0.5 s and well short of 5 s, so an inactive
         // object shows that the first request still holds.
         f.Frames(40);
         EXPECT_FALSE(a->activeSelf());
     }},
    {"PendingReturnsOfTwoScopesInOnePass",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         f.pool->PushScope(1);
         GameObject* generic = f.pool->SpawnGeneric(source, nullptr);
         GameObject* world = f.pool->SpawnGeneric(source, nullptr, true, 1);
         GameObject* later = f.pool->SpawnGeneric(source, nullptr, true, 1);
         // The delays are chosen so that one scope loses its last pending entry while the other
         // loses one of two; dropping the first scope must not disturb the handling of the second.
         f.pool->DespawnGenericDelayed(generic, 0.1f);
         f.pool->DespawnGenericDelayed(world, 0.1f, false, 1);
         f.pool->DespawnGenericDelayed(later, 2.0f, false, 1);
         EXPECT_EQ(2u, f.pool->PendingDelayedDespawnScopeCount());
         f.Frames(9);  // 0.15 s: scope -1 empties, scope 1 keeps one entry
         EXPECT_FALSE(generic->activeSelf());
         EXPECT_FALSE(world->activeSelf());
         EXPECT_TRUE(later->activeSelf());
         EXPECT_EQ(1u, f.pool->PendingDelayedDespawnScopeCount());
         EXPECT_TRUE(f.pool->enabled());
     }},
    {"DelayedPoolableAndComponentReturnsByKind",
     [](PoolFixture& f) {
         auto* sparkSource = GameObject::Create("Source")->AddComponent<Spark>();
         auto* markerSource = MakeSource()->GetComponent<Marker>();
         Spark* s = f.pool->SpawnPoolable(sparkSource, nullptr);
         Marker* m = f.pool->SpawnGeneric(markerSource, nullptr);
         // A pending return has to remember how it was asked for: the Spark must get its OnDespawn
         // call, and the Marker must go back to the set of its component source.
         f.pool->DespawnPoolableDelayed(s, 0.1f);
         f.pool->DespawnGenericDelayed(m, 0.1f);
         f.Frames(9);
         EXPECT_EQ(1, s->despawns);
         EXPECT_FALSE(m->gameObject()->activeSelf());
         EXPECT_EQ(m, f.pool->SpawnGeneric(markerSource, nullptr));
     }},
    {"PoppingDestroysPendingTargets",
     [](PoolFixture& f) {
         f.pool->PushScope(1);
         GameObject* a = f.pool->SpawnGeneric(MakeSource(), nullptr, true, 1);
         Ref<GameObject> ref(a);
         f.pool->DespawnGenericDelayed(a, 5.0f, false, 1);
         // The 5 s delay has barely begun. Closing the scope destroys the target and drops its
         // entry, which leaves the manager idle.
         f.pool->PopScope(1);
         f.Frames(1);
         EXPECT_EQ(nullptr, ref.get());
         EXPECT_EQ(0u, f.pool->PendingDelayedDespawnScopeCount());
         EXPECT_FALSE(f.pool->enabled());
     }},
    {"DelayedReturnIntoAClosedScopeDestroysAtOnce",
     [](PoolFixture& f) {
         GameObject* a = f.pool->SpawnGeneric(MakeSource(), nullptr);
         Ref<GameObject> ref(a);
         // Scope 3 was never pushed, so no scope could hold the entry; the instance is gone after
         // one frame instead of after 5 s.
         f.pool->DespawnGenericDelayed(a, 5.0f, false, 3);
         EXPECT_TRUE(f.Logged("Delayed despawning to invalid scope 3! Destroying instance instead. Ignoring delay!"));
         f.Frames(1);
         EXPECT_EQ(nullptr, ref.get());
     }},
    {"CopiesReferToThemselves",
     [](PoolFixture& f) {
         GameObject* source = MakeSourceWithReferences();
         GameObject* first = f.pool->SpawnGeneric(source, nullptr);
         GameObject* second = f.pool->SpawnGeneric(source, nullptr);
         auto* templ = dynamic_cast<GameObject*>(Generic(*f.pool).FindSet(source)->Template.get());
         // The template is checked along with the instances because it is itself a copy of the
         // source.
         for (const GameObject* copy : {templ, first, second}) {
             ASSERT_NE(nullptr, copy);
             const auto* holder = copy->GetComponent<Holder>();
             // A reference copied without remapping would still point at the source's child, and
             // using one copy would then change another object.
             EXPECT_EQ(copy->GetChildAt(0), holder->m_glow.get()) << copy->name();
             EXPECT_EQ(copy->GetComponent<Marker>(), holder->m_marker) << copy->name();
         }
         // Component sources copy their whole object the same way.
         Holder* h = f.pool->SpawnGeneric(source->GetComponent<Holder>(), nullptr);
         EXPECT_EQ(h->gameObject()->GetChildAt(0), h->m_glow.get());
     }},
    {"IdleInstanceDestroyedElsewhereIsSkipped",
     [](PoolFixture& f) {
         GameObject* source = MakeSource();
         GameObject* a = f.pool->SpawnGeneric(source, nullptr);
         f.pool->DespawnGeneric(a);
         // Leaves the idle set with an entry whose target no longer exists. The new instance is
         // not compared with a, since memory may be reused at the same address.
         Engine::Object::DestroyImmediate(a);
         GameObject* b = f.pool->SpawnGeneric(source, nullptr);
         ASSERT_NE(nullptr, b);
         EXPECT_TRUE(b->activeSelf());
     }},
};

class PoolCases : public PoolFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PoolCases, Behaves) { GetParam().run(*this); }

// The last argument names each test after its row instead of its index, as in
// ObjectPool/PoolCases.Behaves/LastReturnedIsFirstReused.
INSTANTIATE_TEST_SUITE_P(ObjectPool, PoolCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    int32_t id;
    const char* name;
};

// Names are the id as unsigned 32-bit hex; reading back wraps in 32 bits.
TEST(TemplateNames, RoundTrip) {
    // Negative ids wrap: -1234 becomes 2^32 - 1234, which is FFFFFB2E, and reading that back must
    // give -1234 and not a large positive number.
    const NameCase cases[] = {{1, "1"}, {255, "FF"}, {0x7FFFFFFF, "7FFFFFFF"}, {-1234, "FFFFFB2E"}, {-1, "FFFFFFFF"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, ObjectPoolScope::TemplateName(c.id)) << c.id;
        EXPECT_EQ(c.id, ObjectPoolScope::ParseTemplateName(c.name)) << c.name;
    }
}

TEST(TemplateNames, ReadingStopsAtTheFirstOtherCharacter) {
    // Here the id is the expected result of reading the text. "1A(Clone)" gives 0x1A, and "2B 3"
    // stops at the space and gives 0x2B. "1a" gives 1, because only upper-case letters count as
    // digits. "Spark" has no leading digit and gives 0.
    const NameCase cases[] = {{0x1A, "1A(Clone)"}, {1, "1a"}, {0, "Spark"}, {0, ""}, {0x2B, "2B 3"}};
    for (const auto& c : cases) EXPECT_EQ(c.id, ObjectPoolScope::ParseTemplateName(c.name)) << c.name;
}

}  // namespace
}  // namespace PoolTest
