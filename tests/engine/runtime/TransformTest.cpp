/*
 * Checks how transforms compose position, rotation and scale through their parents, and the
 * quaternion arithmetic this rests on. The transform tests build small hierarchies under an
 * Application, change them through local or world setters, and compare what the objects then
 * report with values worked out by hand. World matrices are kept between reads, so several tests
 * read once before a change, to make a stale value show up. Other tests cover sibling order,
 * refused parenting, activation and cloning. Comparisons that involve turned axes often use a
 * tolerance, because sines and cosines are not exact in float.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/runtime/Mathf.h"

using namespace RuntimeTest;
using Engine::Application;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
// The parent is given at creation and the pose is set afterwards through the local setters, so
// pos, zDeg and scale are relative to the parent. With no parent they are world values as well.
GameObject* Posed(const char* name, Vector3 pos, float zDeg, Vector3 scale, Engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, zDeg));
    go->transform()->SetLocalScale(scale);
    return go;
}
}  // namespace

TEST(Transform, WorldValuesComposeThroughParents) {
    Application app;
    GameObject* parent = Posed("p", {10, 0, 0}, 90, {2, 2, 1});
    GameObject* child = Posed("c", {1, 0, 0}, 45, {1, 3, 1}, parent->transform());
    Engine::Transform* t = child->transform();
    // The child's (1,0,0) is scaled by 2 to (2,0,0), turned 90 degrees to (0,2,0), then moved by
    // (10,0,0) to (10,2,0). Turning or moving before scaling would give another point.
    EXPECT_EQ(t->position(), Vector3(10, 2, 0));
    EXPECT_NEAR(t->eulerAngles().z, 135.0f, 1e-3f);
    // The scales multiply per axis: 2*1, 2*3 and 1*1. The child's 45 degree turn does not mix
    // them, because the parent scales x and y alike.
    EXPECT_EQ(t->lossyScale(), Vector3(2, 6, 1));
    EXPECT_EQ(t->right(), Quaternion::Euler(0, 0, 135) * Vector3::right());
    // The point is scaled by the lossy scale first, 1 to 6 along y, then turned by 135 degrees and
    // moved by the world position.
    EXPECT_EQ(t->TransformPoint({0, 1, 0}), Vector3(10, 2, 0) + Quaternion::Euler(0, 0, 135) * Vector3(0, 6, 0));
    EXPECT_EQ(t->InverseTransformPoint(t->TransformPoint({3, -2, 0})), Vector3(3, -2, 0));
    EXPECT_EQ(t->TransformDirection({1, 0, 0}), t->right());
    // TransformVector applies scale and rotation but no position, so the x axis comes out with
    // length 2. TransformDirection above applies the rotation alone and keeps length 1.
    EXPECT_EQ(t->TransformVector({1, 0, 0}), t->right() * 2.0f);
    EXPECT_EQ(t->InverseTransformDirection(t->up()), Vector3::up());

    t->SetPosition({0, 0, 0});
    EXPECT_EQ(t->position(), Vector3(0, 0, 0));
    EXPECT_EQ(t->localPosition(), Vector3(0, 5, 0));  // 10 units left of a parent turned 90 and scaled 2
    t->SetRotation(Quaternion::identity());
    // A world rotation of 0 under a parent turned 90 needs a local turn of -90, which is reported
    // as 270.
    EXPECT_NEAR(t->localEulerAngles().z, 270.0f, 1e-3f);
}

// World matrices are kept between reads; each change above an object, or
// of its parent, must still reach what the object reports.
TEST(Transform, WorldValuesFollowEveryChangeAbove) {
    // The lambdas capture nothing, so they convert to plain function pointers and get the four
    // objects as arguments. Each one makes a single change; childPosition is where the child must
    // be afterwards.
    struct Case {
        const char* change;
        void (*apply)(GameObject* grand, GameObject* parent, GameObject* child, GameObject* other);
        Vector3 childPosition;
    };
    const Case cases[] = {
        {"grandparent moves", [](GameObject* g, GameObject*, GameObject*, GameObject*) {
             // 20 + 1 + 0 along x, with the child's own 1 along y.
             g->transform()->SetLocalPosition({20, 0, 0});
         }, {21, 1, 0}},
        {"grandparent scales", [](GameObject* g, GameObject*, GameObject*, GameObject*) {
             // The parent's offset 1 and the child's offset 1 both double: 10 + 2 along x and 2
             // along y.
             g->transform()->SetLocalScale({2, 2, 1});
         }, {12, 2, 0}},
        {"parent turns", [](GameObject*, GameObject* p, GameObject*, GameObject*) {
             // The parent stays at (11,0,0). Its turn takes the child's offset (0,1,0) to
             // (-1,0,0), which gives (10,0,0).
             p->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
         }, {10, 0, 0}},
        {"parent moves in world space", [](GameObject*, GameObject* p, GameObject*, GameObject*) {
             p->transform()->SetPosition({0, 0, 0});
         }, {0, 1, 0}},
        {"parent changes parent", [](GameObject*, GameObject* p, GameObject*, GameObject* o) {
             // With false the parent keeps its local (1,0,0) under an object at (0,100,0), so it
             // is at (1,100,0) and the child one higher.
             p->transform()->SetParent(o->transform(), false);
         }, {1, 101, 0}},
        {"object changes parent", [](GameObject*, GameObject*, GameObject* c, GameObject* o) {
             c->transform()->SetParent(o->transform(), false);
         }, {0, 101, 0}},
        {"parent leaves for the scene root", [](GameObject*, GameObject* p, GameObject*, GameObject*) {
             // The local (1,0,0) becomes the world position, because the grandparent's 10 no
             // longer counts.
             p->transform()->SetParent(nullptr, false);
         }, {1, 1, 0}},
    };
    // The hierarchy is built anew for each case, so one change cannot hide or add to another.
    for (const Case& k : cases) {
        Application app;
        GameObject* grand = Posed("g", {10, 0, 0}, 0, {1, 1, 1});
        GameObject* parent = Posed("p", {1, 0, 0}, 0, {1, 1, 1}, grand->transform());
        GameObject* child = Posed("c", {0, 1, 0}, 0, {1, 1, 1}, parent->transform());
        GameObject* other = Posed("o", {0, 100, 0}, 0, {1, 1, 1});
        Engine::Transform* t = child->transform();
        // Read first, so the world matrices and their inverses are kept.
        EXPECT_EQ(t->position(), Vector3(11, 1, 0));
        EXPECT_EQ(t->InverseTransformPoint({11, 1, 0}), Vector3(0, 0, 0));
        // The parent's inverse is read too, since a change above must renew the matrices of the
        // objects in between as well as the child's.
        EXPECT_EQ(parent->transform()->InverseTransformPoint({11, 1, 0}), Vector3(0, 1, 0));

        k.apply(grand, parent, child, other);
        Vector3 at = t->position();
        EXPECT_NEAR(at.x, k.childPosition.x, 1e-4f) << k.change;
        EXPECT_NEAR(at.y, k.childPosition.y, 1e-4f) << k.change;
        // The inverse matrix is checked apart from the position: the child's expected place must
        // map to its own origin. An inverse left from before the move would give the offset
        // between the old and new places.
        Vector3 back = t->InverseTransformPoint(k.childPosition);
        EXPECT_NEAR(back.x, 0.0f, 1e-4f) << k.change;
        EXPECT_NEAR(back.y, 0.0f, 1e-4f) << k.change;
        // Subtracting the position leaves the x axis with its scale. Its length is 2 when the
        // grandparent scales and 1 in the other cases, so a stale scale shows here.
        Vector3 moved = t->TransformPoint({1, 0, 0}) - at;
        EXPECT_NEAR(moved.magnitude(), t->lossyScale().x, 1e-4f) << k.change;
    }
}

// A copy keeps the original's local values under another parent: it must
// not report where the original is.
TEST(Transform, CopiesWorkOutTheirOwnWorldValues) {
    Application app;
    GameObject* parent = Posed("p", {10, 0, 0}, 0, {1, 1, 1});
    Posed("c", {0, 1, 0}, 0, {1, 1, 1}, parent->transform());
    GameObject* other = Posed("o", {0, 100, 0}, 0, {1, 1, 1});
    // This read works out the original child's world position before the copy is made, so a kept
    // value carried into the copy would be caught below.
    EXPECT_EQ(parent->transform()->GetChild(0)->position(), Vector3(10, 1, 0));
    // The copy keeps the local (10,0,0) under an object at (0,100,0), which gives (10,100,0), and
    // its child adds (0,1,0).
    GameObject* copy = Engine::Object::Instantiate(*parent, other->transform());
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 100, 0));
    EXPECT_EQ(copy->transform()->GetChild(0)->position(), Vector3(10, 101, 0));
    EXPECT_EQ(copy->transform()->GetChild(0)->InverseTransformPoint({10, 101, 0}), Vector3(0, 0, 0));
    EXPECT_EQ(parent->transform()->GetChild(0)->position(), Vector3(10, 1, 0));
}

// Shows what the second argument of SetParent decides. When the world pose stays, the object at
// (5,0,0) is 5 left of the new parent; undoing the 90 degree turn gives (0,5,0), and undoing the
// scale of 2 gives (0,2.5,0). The rotation becomes -90, read as 270, and the scale 1/2. When it
// does not stay, the local values are left alone and the world pose changes instead.
TEST(Transform, ReparentingKeepsWorldOrLocalValues) {
    struct Case {
        bool worldPositionStays;
        Vector3 localPosition;
        float localZ;
        Vector3 localScale;
    };
    const Case cases[] = {
        {true, {0, 2.5f, 0}, 270.0f, {0.5f, 0.5f, 1}},  // world pose kept
        {false, {5, 0, 0}, 0.0f, {1, 1, 1}},            // local values kept
    };
    for (const Case& k : cases) {
        Application app;
        GameObject* newParent = Posed("p", {10, 0, 0}, 90, {2, 2, 1});
        GameObject* obj = Posed("o", {5, 0, 0}, 0, {1, 1, 1});
        obj->transform()->SetParent(newParent->transform(), k.worldPositionStays);
        EXPECT_EQ(obj->transform()->localPosition(), k.localPosition) << k.worldPositionStays;
        EXPECT_NEAR(obj->transform()->localEulerAngles().z, k.localZ, 1e-3f);
        EXPECT_EQ(obj->transform()->localScale(), k.localScale);
        if (k.worldPositionStays) {
            EXPECT_EQ(obj->transform()->position(), Vector3(5, 0, 0));
        }
    }
}

TEST(Transform, HierarchyOrderAndChangeNotifications) {
    Log log;
    Application app;
    RecordingComponent* parent = MakeRecorder(log, "parent", "P");
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject* b = GameObject::Create("b", parent->transform());
    GameObject* c = GameObject::Create("c");
    // One notification for each child created under the parent. Creating c at the scene root adds
    // none.
    EXPECT_EQ(Only(log, "parent.ChildrenChanged").size(), 2u);
    c->transform()->SetParent(parent->transform());
    // Moves b ahead of a, turning a, b, c into b, a, c. A mere change of order notifies the parent
    // too, which makes the fourth notification counted below.
    b->transform()->SetAsFirstSibling();
    Engine::Transform* p = parent->transform();
    ASSERT_EQ(p->childCount(), 3);
    EXPECT_EQ(p->GetChild(0), b->transform());
    EXPECT_EQ(p->GetChild(1), a->transform());
    EXPECT_EQ(p->GetChild(2), c->transform());
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(p->Find("a"), a->transform());
    EXPECT_EQ(a->transform()->root(), p);
    EXPECT_EQ(Only(log, "parent.ChildrenChanged").size(), 4u);

    a->transform()->SetParent(nullptr);
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // An object that leaves its parent becomes a root of the same scene.
    EXPECT_EQ(a->scene(), parent->gameObject()->scene());
}

// Either call would close a loop in the hierarchy, so walking up to the root would not end. Each
// logs one error and leaves the parents as they were.
TEST(Transform, ParentingUnderOwnDescendantIsRefused) {
    Application app;
    Engine::ScopedLogCapture capture;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    root->transform()->SetParent(child->transform());
    root->transform()->SetParent(root->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(child->transform()->parent(), root->transform());
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 2);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    Log log;
    Application app;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    RecordingComponent* c = MakeRecorder(log, "c");
    // Drops what creating the recorder logged, so the comparison at the end sees only the effect
    // of the new parent.
    log.clear();
    c->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    // The object's own flag stays set; it is inactive only through its parent.
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(log, (Log{"c.OnDisable"}));
}

TEST(Quaternion, EulerIsZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z first: x -> y, then x: y -> z
    };
    // The last case tells the orders apart: z first takes x to y and then y to z. With x first,
    // the x axis would stay put and end at y.
    for (const Case& k : cases) {
        Quaternion q = Quaternion::Euler(k.euler);
        EXPECT_EQ(q * k.in, k.out);
        Vector3 back = q.eulerAngles();
        // The angles read back are compared as a rotation, not as numbers, because different angle
        // triples can describe the same rotation, as they do when x is 90.
        EXPECT_EQ(Quaternion::Euler(back), q);
    }
    // Angles are reported as positive values, so -30 reads as 330.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -30).eulerAngles().z, 330.0f, 1e-3f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpClosest) {
    struct Case {
        const char* name;
        Vector3 forward;
        Vector3 upwards;
        Vector3 expectedForward;
        Vector3 expectedUp;
    };
    // In the tilted case up loses its part along forward: (0,1,0) - (0,0.5,0.5) = (0,0.5,-0.5),
    // which has the expected direction once normalized. When up lies along forward nothing is left
    // of it, and the result is the shortest turn from z to y, which takes up to -z. A zero forward
    // gives the identity.
    const Case cases[] = {
        {"identity", {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {"turned right", {2, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
        {"turned back", {0, 0, -1}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}},
        {"tilted up keeps up closest", {0, 1, 1}, {0, 1, 0}, {0, 0.70710678f, 0.70710678f}, {0, 0.70710678f, -0.70710678f}},
        {"2D: up turned to a direction", {0, 0, 1}, {1, 1, 0}, {0, 0, 1}, {0.70710678f, 0.70710678f, 0}},
        {"up along forward", {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, -1}},
        {"zero forward", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Quaternion q = Quaternion::LookRotation(k.forward, k.upwards);
        EXPECT_EQ(q * Vector3::forward(), k.expectedForward);
        EXPECT_EQ(q * Vector3::up(), k.expectedUp);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Transform, AxisSettersTurnTheObjectInWorldSpace) {
    Application app;
    GameObject* parent = Posed("parent", {0, 0, 0}, 30.0f, {1, 1, 1});
    GameObject* child = Posed("child", {1, 0, 0}, 10.0f, {1, 1, 1}, parent->transform());
    Engine::Transform* t = child->transform();
    const Vector3 diagonal = Vector3(1, 1, 0).normalized();
    // The vector has length 3*sqrt(2); only its direction may count. Its 45 degrees are a world
    // angle, so the local one is 45 - 30 = 15.
    t->SetRight(Vector3(3, 3, 0));
    EXPECT_EQ(t->right(), diagonal);
    EXPECT_NEAR(t->eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(t->localEulerAngles().z, 15.0f, 1e-3f);  // under the parent's 30 degrees
    t->SetUp(Vector3(-1, 0, 0));
    EXPECT_EQ(t->up(), Vector3(-1, 0, 0));
    EXPECT_NEAR(t->eulerAngles().z, 90.0f, 1e-3f);
    t->SetForward(Vector3(1, 0, 0));
    EXPECT_EQ(t->forward(), Vector3(1, 0, 0));
    // The up set just before, (-1,0,0), is not kept: SetForward picks the rotation whose up is
    // closest to world up.
    EXPECT_EQ(t->up(), Vector3(0, 1, 0));
}

namespace {
// Stands in for a transform subclass such as the UI's rect transform.
class TaggedTransform : public Engine::Transform {
public:
    int tag = 0;
    // Copies through the class's own copy constructor, so the clone has this dynamic type and
    // carries tag along.
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new TaggedTransform(*this));
    }
};
}  // namespace

TEST(Transform, TransformClassIsChosenAtCreationAndSurvivesCloning) {
    Application app;
    GameObject* live = GameObject::CreateWith<TaggedTransform>("ui");
    EXPECT_NE(dynamic_cast<TaggedTransform*>(live->transform()), nullptr);
    auto original = GameObject::CreateTemplateWith<TaggedTransform>("panel");
    // The static_cast relies on the class named in CreateTemplateWith on the line before.
    static_cast<TaggedTransform*>(original->transform())->tag = 7;
    GameObject* copy = Engine::Object::Instantiate(*original, live->transform());
    auto* t = dynamic_cast<TaggedTransform*>(copy->transform());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tag, 7);
    // Comparing addresses works because each class has one ComponentType object.
    EXPECT_EQ(&t->componentType(), &Engine::ComponentType::Of<TaggedTransform>());
}
