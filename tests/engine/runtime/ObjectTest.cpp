/*
 * Follows game objects and components through creation, activation, lookup, copying and
 * destruction. Hook calls go to a Log whose order is compared, and Ref handles tell whether an
 * object is gone without reading the object itself. Destroy marks its target and lets it finish
 * the frame, while DestroyImmediate runs the closing hooks inside the call. Copying carries over
 * component values and then re-points references into the copy before the copy's own hooks run.
 */
#include <gtest/gtest.h>

#include <set>

#include "Recorder.h"
#include "engine/runtime/Ref.h"

using namespace RuntimeTest;
using Engine::Application;
using Engine::GameObject;
using Engine::Object;
using Engine::Ref;

namespace {
// Not derived from any engine type, so the tests can look up and hold a component through an
// unrelated interface.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Hits() const = 0;
};
struct Target : Engine::Cloneable<Target>, IDamageable {
    int hits = 3;
    int Hits() const override { return hits; }
};
struct Other : Engine::Behaviour {};
}  // namespace

TEST(Object, RefReadsNullAfterTheDeferredDestroyAtTheEndOfTheFrame) {
    Log log;
    Application app;
    RecordingComponent* c = MakeRecorder(log, "c");
    Ref<GameObject> object = c->gameObject();
    Ref<RecordingComponent> component = c;
    // The Ref is typed by the interface, yet it must read null once the component behind it is
    // destroyed.
    Ref<IDamageable> viaInterface = c->gameObject()->AddComponent<Target>();

    struct Destroyer : Engine::Behaviour {
        GameObject* victim = nullptr;
        bool sawMarked = false, sawAlive = false;
        void Update() override {
            // Clearing victim below makes this act once. Later Updates return here and do not
            // touch the destroyed object.
            if (!victim) return;
            Object::Destroy(victim);
            // Both flags are read in the same Update as the Destroy call, when the victim is
            // marked but not yet destroyed.
            sawMarked = victim->IsMarkedForDestroy();
            sawAlive = !victim->IsDestroyed();
            victim = nullptr;
        }
    };
    // Created after c, so c's Update has already run when Destroy is called. LateUpdate and OnGUI
    // are the calls that show c living on after the mark.
    auto* d = GameObject::Create("d")->AddComponent<Destroyer>();
    d->victim = c->gameObject();
    log.clear();
    app.Frame(0.0);
    EXPECT_TRUE(d->sawMarked);
    EXPECT_TRUE(d->sawAlive);  // still there for the rest of the frame
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(viaInterface);
    EXPECT_TRUE(object == nullptr);
    // It still got its LateUpdate that frame, then went away at its end.
    EXPECT_EQ(log, (Log{"c.Start", "c.Update", "c.LateUpdate", "c.OnGUI", "c.OnDisable", "c.OnDestroy"}));
}

TEST(Object, DestroyImmediateRunsHooksAtOnce) {
    Log log;
    Application app;
    RecordingComponent* c = MakeRecorder(log, "c");
    Ref<RecordingComponent> ref = c;
    log.clear();
    // No frame is needed: when this returns, the Ref reads null and both closing hooks are in the
    // log.
    Object::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (Log{"c.OnDisable", "c.OnDestroy"}));
    app.Frame(0.0);  // nothing left to call
    EXPECT_EQ(log.size(), 2u);
}

TEST(Object, DestroyingAComponentKeepsItsObject) {
    Log log;
    Application app;
    RecordingComponent* c = MakeRecorder(log, "c");
    // Taken now, because c must not be used to reach its object once the frame has destroyed it.
    GameObject* go = c->gameObject();
    Ref<GameObject> object = go;
    Object::Destroy(c);
    Object::Destroy(c);  // twice is harmless
    app.Frame(0.0);
    EXPECT_TRUE(object);
    EXPECT_EQ(go->GetComponent<RecordingComponent>(), nullptr);
    EXPECT_EQ(go->componentCount(), 1u);  // the transform
}

TEST(Object, TheTransformCannotBeDestroyed) {
    Application app;
    Engine::ScopedLogCapture capture;
    GameObject* go = GameObject::Create("x");
    // An object keeps its transform for as long as it lives, so the call is refused with an error
    // and the frame finds nothing to remove.
    Object::Destroy(go->transform());
    app.Frame(0.0);
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1);
}

TEST(Object, DestroyingAParentDestroysItsChildren) {
    Log log;
    Application app;
    RecordingComponent* parent = MakeRecorder(log, "parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* cc = child->AddComponent<RecordingComponent>();
    cc->tag = "child";
    cc->log = &log;
    Ref<GameObject> childRef = child;
    log.clear();
    // Only the parent is named. The child is destroyed along with it and gets its own closing
    // hooks.
    Object::Destroy(parent->gameObject());
    app.Frame(0.0);
    EXPECT_FALSE(childRef);
    // The prefix child.OnD takes in OnDisable and OnDestroy but leaves out OnGUI.
    EXPECT_EQ(Only(log, "child.OnD"), (Log{"child.OnDisable", "child.OnDestroy"}));
}

TEST(Object, InstanceIdsAreUnique) {
    Application app;
    std::set<int32_t> ids;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("o");
        ids.insert(go->GetInstanceID());
        ids.insert(go->transform()->GetInstanceID());
        ids.insert(go->AddComponent<Other>()->GetInstanceID());
    }
    // Each of the 200 rounds adds three ids, for the object, its transform and a component. The
    // set drops repeats, so 600 means that none was used twice.
    EXPECT_EQ(ids.size(), 600u);
}

TEST(Object, LifecycleFollowsActivation) {
    Log log;
    Application app;
    GameObject* go = GameObject::Create("o");
    // Deactivating first holds back Awake and OnEnable, so the log can be attached before any hook
    // runs. That is why c.Awake can be seen in this test.
    go->SetActive(false);
    auto* c = go->AddComponent<RecordingComponent>();
    c->log = &log;
    app.Frame(0.0);
    EXPECT_TRUE(log.empty());  // no Awake until the object is first active
    go->SetActive(true);
    app.Frame(0.0);
    // Switching the object and switching the component give one OnDisable and OnEnable pair each.
    // Awake and Start do not run again.
    go->SetActive(false);
    go->SetActive(true);
    c->SetEnabled(false);
    c->SetEnabled(true);
    Log hooks;
    // Drops the calls that come every frame; the ending "Update" covers FixedUpdate and LateUpdate
    // too.
    for (const auto& e : log)
        if (!e.ends_with("Update") && !e.ends_with("OnGUI")) hooks.push_back(e);
    EXPECT_EQ(hooks, (Log{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Object, LookupsFollowComponentAndHierarchyOrder) {
    Application app;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    // The components are added in an order unlike the hierarchy, with root's second Target last,
    // so a result in creation order would fail the checks below.
    Target* tRoot = root->AddComponent<Target>();
    Target* tA1 = a1->AddComponent<Target>();
    Target* tB = b->AddComponent<Target>();
    Target* tRoot2 = root->AddComponent<Target>();
    // From here on tB is left out of lookups that do not ask for inactive objects.
    b->SetActive(false);

    EXPECT_EQ(root->GetComponent<Target>(), tRoot);
    EXPECT_EQ(root->GetComponents<IDamageable>(), (std::vector<IDamageable*>{tRoot, tRoot2}));
    // The walk is depth first and starts at the object itself: both Targets of root, then the
    // branch of a.
    EXPECT_EQ(root->GetComponentsInChildren<Target>(), (std::vector<Target*>{tRoot, tRoot2, tA1}));
    EXPECT_EQ(root->GetComponentsInChildren<Target>(true), (std::vector<Target*>{tRoot, tRoot2, tA1, tB}));
    EXPECT_EQ(a->GetComponentInChildren<Target>(), tA1);
    EXPECT_EQ(a1->GetComponentInParent<Target>(), tA1);
    // The upward search also starts at the object itself, then takes all matches on each ancestor.
    EXPECT_EQ(a1->GetComponentsInParent<Target>(), (std::vector<Target*>{tA1, tRoot, tRoot2}));
    EXPECT_EQ(tB->GetComponentInParent<Target>(), tRoot);  // inactive self skipped
    EXPECT_EQ(tB->GetComponentInParent<Target>(true), tB);
    EXPECT_EQ(app.FindObjectsOfType<Target>(), (std::vector<Target*>{tRoot, tRoot2, tA1}));
    EXPECT_EQ(Engine::FindObjectsOfType<Target>(true).size(), 4u);
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
}

TEST(Object, LayerOutsideRangeIsRefused) {
    Application app;
    Engine::ScopedLogCapture capture;
    GameObject* go = GameObject::Create("o");
    // Valid layers are 0 to 31, so 32 and -1 are the nearest values outside. Each is refused with
    // an error and leaves layer 5 in place.
    go->SetLayer(5);
    go->SetLayer(32);
    go->SetLayer(-1);
    EXPECT_EQ(go->layer(), 5);
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 2);
}

TEST(Object, InstantiateClonesTheTreeWithLocalValues) {
    Log log;
    Application app;
    // The test owns the template through this pointer, and objects parented to it become part of
    // the template.
    std::unique_ptr<GameObject> original = GameObject::CreateTemplate("Brick");
    original->transform()->SetLocalPosition({1, 2, 0});
    original->AddComponent<Target>()->hits = 7;
    original->AddComponent<RecordingComponent>();  // not copyable: left out with a warning
    GameObject* child = GameObject::Create("Glow", original->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    EXPECT_FALSE(original->activeInHierarchy());  // templates stay inert

    GameObject* parent = GameObject::Create("Parent");
    // An offset parent separates local from world values. The copy keeps its local (1, 2, 0) and
    // so stands at (11, 2, 0), with its child one unit higher at (11, 3, 0).
    parent->transform()->SetPosition({10, 0, 0});
    Engine::ScopedLogCapture capture;
    GameObject* copy = Object::Instantiate(*original, parent->transform());
    EXPECT_EQ(copy->name(), "Brick(Clone)");
    EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(copy->transform()->position(), Engine::Vector3(11, 2, 0));
    EXPECT_EQ(copy->GetComponent<Target>()->hits, 7);
    EXPECT_NE(copy->GetComponent<Target>(), original->GetComponent<Target>());
    EXPECT_EQ(copy->GetComponent<RecordingComponent>(), nullptr);
    EXPECT_EQ(capture.Count(Engine::LogType::Warning), 1);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->position(), Engine::Vector3(11, 3, 0));
    EXPECT_TRUE(copy->activeInHierarchy());

    // The given position replaces the template's own (1, 2, 0). The child's local (0, 1, 0),
    // turned by 90 degrees about z, becomes (-1, 0, 0), which puts it at (4, 5, 0).
    GameObject* placed = Object::Instantiate(*original, {5, 5, 0}, Engine::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(placed->transform()->position(), Engine::Vector3(5, 5, 0));
    EXPECT_EQ(placed->transform()->GetChild(0)->position(), Engine::Vector3(4, 5, 0));
}

namespace {
// Keeps its references outside any content field table and re-points them
// itself; notes in Awake where its link pointed.
struct Linked : Engine::Cloneable<Linked> {
    Ref<GameObject> child;
    Linked* sibling = nullptr;
    Ref<GameObject> outside;
    bool childWasOwnAtAwake = false;
    // Comparing roots tells whether child lies in this object's own tree. In a copy whose child
    // still pointed into the original, the roots would differ. On the original, child is still
    // null in Awake and the flag stays false.
    void Awake() override { childWasOwnAtAwake = child && child->transform()->root() == transform()->root(); }
    // The map leads from originals to their copies. A reference to something that was not copied,
    // such as outside, keeps its target.
    void RepointClonedReferences(const Engine::CloneMap& map) override {
        Engine::RepointClone(child, map);
        Engine::RepointClone(sibling, map);
        Engine::RepointClone(outside, map);
    }
};
}  // namespace

TEST(Object, InstantiateOfASceneObjectRepointsReferencesIntoTheCopy) {
    Application app;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Ball");
    GameObject* child = GameObject::Create("Trail", original->transform());
    auto* a = original->AddComponent<Linked>();
    auto* b = original->AddComponent<Linked>();
    a->child = child;
    a->sibling = b;
    a->outside = outside;
    // The two components point at each other, so their links can be re-pointed only once both
    // copies exist.
    b->sibling = a;

    GameObject* copy = Object::Instantiate(*original);
    // Components keep their order in the copy, so links[0] is the copy of a and links[1] the copy
    // of b.
    auto links = copy->GetComponents<Linked>();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->child.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(links[0]->sibling, links[1]);
    EXPECT_EQ(links[1]->sibling, links[0]);
    EXPECT_EQ(links[0]->outside.get(), outside);
    EXPECT_TRUE(links[0]->childWasOwnAtAwake);  // re-pointed before the copy's hooks
    // The original is untouched.
    EXPECT_EQ(a->child.get(), child);
    EXPECT_EQ(a->sibling, b);
}

// A hook that destroys at once, during the walk that called it. The walk must
// not read freed memory (ASan checks that) and must still reach the entries
// after the destroyed one.
namespace {
// OwnObject takes the whole game object with it, Self just the component.
enum class Victim { OwnObject, Self };
struct SelfDestroyer : Engine::Behaviour {
    Victim victim = Victim::OwnObject;
    bool inEnable = false;
    // inEnable picks the one hook that destroys; the other then does nothing.
    void Awake() override {
        if (!inEnable) Go();
    }
    void OnEnable() override {
        if (inEnable) Go();
    }
    void Go() {
        // The destroy call comes last on both paths, so no member is read after it.
        if (victim == Victim::OwnObject)
            Object::DestroyImmediate(gameObject());
        else
            Object::DestroyImmediate(this);
    }
};
}  // namespace

TEST(Object, DestroyImmediateInsideActivationHooksLeavesTheWalkSound) {
    struct Case {
        const char* name;
        Victim victim;
        bool inEnable;
    };
    for (const Case& k : {Case{"object in Awake", Victim::OwnObject, false},
                          Case{"object in OnEnable", Victim::OwnObject, true},
                          Case{"component in Awake", Victim::Self, false},
                          Case{"component in OnEnable", Victim::Self, true}}) {
        SCOPED_TRACE(k.name);
        Log log;
        Application app;
        GameObject* parent = GameObject::Create("parent");
        // Under an inactive parent no hook runs while the pieces are put together, so the victim,
        // the choice of hook and the logs are all set in time. Activating the parent then wakes
        // everything in one walk.
        parent->SetActive(false);
        // The destroying child first, a recording sibling after it; on the
        // destroying child a recording component after the destroyer.
        GameObject* doomed = GameObject::Create("doomed", parent->transform());
        auto* destroyer = doomed->AddComponent<SelfDestroyer>();
        destroyer->victim = k.victim;
        destroyer->inEnable = k.inEnable;
        auto* after = doomed->AddComponent<RecordingComponent>();
        after->tag = "after";
        after->log = &log;
        auto* sibling = GameObject::Create("sibling", parent->transform())->AddComponent<RecordingComponent>();
        sibling->tag = "sibling";
        sibling->log = &log;
        Ref<GameObject> doomedRef = doomed;

        parent->SetActive(true);
        // If doomed leaves the list of children during the walk, sibling moves from index 1 to 0.
        // A walk that simply counted upwards would step over it.
        EXPECT_EQ(Only(log, "sibling"), (Log{"sibling.Awake", "sibling.OnEnable"}));
        if (k.victim == Victim::OwnObject) {
            EXPECT_FALSE(doomedRef);
            EXPECT_EQ(parent->transform()->childCount(), 1);
        } else {
            // The component went; the one after it was not skipped.
            EXPECT_TRUE(doomedRef);
            EXPECT_EQ(doomed->GetComponent<SelfDestroyer>(), nullptr);
            EXPECT_EQ(Only(log, "after"), (Log{"after.Awake", "after.OnEnable"}));
        }
        // Two more frames run over what is left, so an entry still kept for a destroyed component
        // would be used here.
        app.Frame(0.0);
        app.Frame(0.0);
    }
}

TEST(Object, AComponentThatDestroysItsObjectWhileBeingAddedIsReturnedDestroyed) {
    Application app;
    GameObject* go = GameObject::Create("host");
    Ref<GameObject> ref = go;
    // The host is active, so Awake runs inside AddComponent and, with the default settings,
    // destroys the host before the call returns.
    SelfDestroyer* added = go->AddComponent<SelfDestroyer>();
    EXPECT_FALSE(ref);
    // The returned pointer is not null although the Ref already is, so a null check does not
    // reveal the destruction; IsDestroyed() does. The pointer must not be used after the frame
    // below.
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsDestroyed());  // still readable until the end of the frame
    app.Frame(0.0);
}

TEST(Object, CopiesKeepTheHideFlagsOfEachObject) {
    Application app;
    GameObject* root = GameObject::Create("text");
    GameObject* child = GameObject::Create("inlineImages", root->transform());
    child->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    auto* behaviour = root->AddComponent<Target>();
    behaviour->SetHideFlags(Engine::HideFlags::DontSave);

    GameObject* copy = Object::Instantiate(*root);
    // Flags are copied one by one and not passed down: the root stays at None while its child and
    // its component keep their own.
    EXPECT_EQ(copy->hideFlags(), Engine::HideFlags::None);
    EXPECT_EQ(copy->GetChildAt(0)->hideFlags(), Engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(copy->GetComponent<Target>()->hideFlags(), Engine::HideFlags::DontSave);
    // HideAndDontSave includes DontSave, but DontSave alone does not include HideInHierarchy.
    EXPECT_TRUE(Engine::HasFlag(Engine::HideFlags::HideAndDontSave, Engine::HideFlags::DontSave));
    EXPECT_FALSE(Engine::HasFlag(Engine::HideFlags::DontSave, Engine::HideFlags::HideInHierarchy));
}
