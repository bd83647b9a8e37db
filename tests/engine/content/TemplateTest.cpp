/*
 * Checks how templates, scenes and asynchronous loads from content behave once objects are made
 * from them. The Paddle test finds the parts of a tree by child index and asserts the references
 * among them through one shared helper, so the loaded template and its copies face the same
 * checks. The scene tests attach or register content scenes with an Application, ask for one by
 * name and run a frame before looking at the result. Scenes that cannot be built are judged by the
 * text captured from the log.
 */
#include "engine/content/Template.h"

#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/ContentScenes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "support/TempContentRoot.h"

namespace ContentTest {
namespace {

using Engine::GameObject;
using Engine::Resources;
using Engine::Template;

using Templates = FixtureContent;

// The parts of one instance of the Paddle template.
struct Paddle {
    // Finds the parts by position, so the template has to keep the side as child 0 of the root and
    // the tip as child 0 of that side. A missing Hinge leaves a null pointer here, which
    // ExpectReferencesInside tests before it follows it.
    explicit Paddle(GameObject* root) : root(root) {
        left = root->GetChildAt(0);
        tip = left->GetChildAt(0);
        hinge = root->GetComponent<Hinge>();
        tipHinge = tip->GetComponent<Hinge>();
    }
    GameObject* root;
    GameObject* left;
    GameObject* tip;
    Hinge* hinge;
    Hinge* tipHinge;
};

// Holds for the template and for its copies alike, because each expected value is taken from the
// same tree as the hinge under test. A failed ASSERT returns from this helper only; the calling
// test goes on.
void ExpectReferencesInside(const Paddle& p) {
    ASSERT_NE(p.hinge, nullptr);
    ASSERT_NE(p.tipHinge, nullptr);
    EXPECT_EQ(p.hinge->m_partner, p.tipHinge);
    EXPECT_EQ(p.tipHinge->m_partner, p.hinge);
    EXPECT_EQ(p.hinge->m_target.get(), p.left);
    EXPECT_EQ(p.hinge->m_anchor, p.root->transform());
    // The size is asserted first because the lines below index the list. The third entry is an
    // empty slot, which has to survive copying as a null and not be dropped.
    ASSERT_EQ(p.hinge->m_all.size(), 3u);
    EXPECT_EQ(p.hinge->m_all[0].get(), p.hinge);
    EXPECT_EQ(p.hinge->m_all[1].get(), p.tipHinge);
    EXPECT_EQ(p.hinge->m_all[2].get(), nullptr);
}

TEST_F(Templates, InstancesAreIndependentCopiesWithTheirOwnLocalReferences) {
    Engine::Application app;
    auto paddle = Resources::Load<Template>("Templates/Paddle");
    ASSERT_NE(paddle, nullptr);
    ASSERT_NE(paddle->root(), nullptr);
    Paddle original(paddle->root());
    ExpectReferencesInside(original);
    EXPECT_FALSE(original.hinge->awake);  // the template is inert

    // The first copy is given no pose and keeps the template's own position, (1, 2, 0) below. The
    // second is given one and has to end up at (5, 0, 0) instead.
    Paddle a(paddle->Instantiate());
    Paddle b(paddle->Instantiate(Engine::Vector3(5, 0, 0), Engine::Quaternion::identity()));
    for (const Paddle* p : {&a, &b}) {
        SCOPED_TRACE(p == &a ? "first copy" : "second copy");
        EXPECT_EQ(p->root->name(), "Paddle(Clone)");
        ExpectReferencesInside(*p);
        EXPECT_TRUE(p->hinge->awake);
        EXPECT_TRUE(p->hinge->partnerInOwnTreeAtAwake);
        // Objects under the inactive child wait for activation.
        EXPECT_FALSE(p->tipHinge->awake);
        // The side is inactive in the template and the copies keep that state, which is why the
        // tip's hinge has not woken.
        EXPECT_FALSE(p->left->activeSelf());
        EXPECT_EQ(p->left->layer(), 3);
        EXPECT_EQ(p->left->tag(), "Side");
        EXPECT_EQ(p->hinge->m_strength, 5.0f);
        EXPECT_EQ(p->root->transform()->localScale(), Engine::Vector3(2, 2, 1));
        EXPECT_EQ(p->root->GetChildAt(1)->transform()->localRotation(), Engine::Quaternion::Euler(0, 0, 90));
        // Asset references are shared, not copied.
        EXPECT_EQ(p->hinge->m_tuning, Resources::Load<Tuning>("Good/Other"));
    }
    EXPECT_EQ(a.root->transform()->localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(b.root->transform()->position(), Engine::Vector3(5, 0, 0));
    EXPECT_NE(a.hinge, b.hinge);

    // From here one copy is changed, and the other copy and the template are checked for leaks of
    // that change.
    a.hinge->m_strength = 1;
    a.left->SetActive(true);
    // Activation wakes the tip's hinge inside SetActive itself, as no frame runs between the two
    // lines.
    EXPECT_TRUE(a.tipHinge->awake);
    EXPECT_TRUE(a.tipHinge->partnerInOwnTreeAtAwake);
    EXPECT_EQ(b.hinge->m_strength, 5.0f);
    EXPECT_FALSE(b.left->activeSelf());
    EXPECT_EQ(original.hinge->m_strength, 5.0f);
    ExpectReferencesInside(original);  // the template still points into itself

    // Destroying the first copy must leave the second one alive with its partner reference intact.
    // The Ref is taken beforehand so that it can be tested for life afterwards.
    Engine::Ref<Hinge> bHinge = b.hinge;
    Engine::Object::DestroyImmediate(a.root);
    EXPECT_TRUE(bHinge);
    EXPECT_EQ(b.hinge->m_partner, b.tipHinge);
}

// Covers the copying of live scene objects, where some references lead out of the copied tree.
// Those into the tree must move to the copy, while those to the lamp must stay as they are.
TEST_F(Templates, CopiesOfSceneObjectsRepointRegisteredFieldsIntoTheCopy) {
    Engine::Application app;
    GameObject* outside = GameObject::Create("Lamp");
    auto* outsideHinge = outside->AddComponent<Hinge>();
    GameObject* original = GameObject::Create("Door");
    GameObject* knob = GameObject::Create("Knob", original->transform());
    auto* hinge = original->AddComponent<Hinge>();
    auto* sibling = original->AddComponent<Hinge>();
    hinge->m_target = knob;
    hinge->m_partner = sibling;
    hinge->m_anchor = outside->transform();
    // Mixes both kinds in one list: two entries inside the door and one outside it, so each entry
    // has to be decided on its own.
    hinge->m_all = {hinge, sibling, outsideHinge};

    GameObject* copy = Engine::Object::Instantiate(*original);
    auto hinges = copy->GetComponents<Hinge>();
    // The copies come back in the order the components were added, so hinges[0] stands for hinge
    // and hinges[1] for sibling.
    ASSERT_EQ(hinges.size(), 2u);
    EXPECT_EQ(hinges[0]->m_target.get(), copy->GetChildAt(0));
    EXPECT_EQ(hinges[0]->m_partner, hinges[1]);
    EXPECT_TRUE(hinges[0]->partnerInOwnTreeAtAwake);
    EXPECT_EQ(hinges[0]->m_anchor, outside->transform());  // outside the tree: kept
    ASSERT_EQ(hinges[0]->m_all.size(), 3u);
    EXPECT_EQ(hinges[0]->m_all[0].get(), hinges[0]);
    EXPECT_EQ(hinges[0]->m_all[1].get(), hinges[1]);
    EXPECT_EQ(hinges[0]->m_all[2].get(), outsideHinge);
    EXPECT_EQ(hinge->m_target.get(), knob);  // the original is untouched
}

TEST_F(Templates, AreReleasedWithTheirAssetsOnceUnused) {
    auto paddle = Resources::Load<Template>("Templates/Paddle");
    ASSERT_NE(paddle, nullptr);
    // Nothing goes while the pointer is held: it keeps the template in use, and the template keeps
    // the asset it refers to.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
    paddle.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);  // the template, then the asset it referenced
}

TEST_F(Templates, ScenesAreBuiltFromContentWhenLoaded) {
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    ASSERT_TRUE(app.scenes().HasScene("TestRoom"));
    // LoadScene only starts the work. The operation is done after the next frame, so the scene's
    // objects must not be looked up before that.
    auto op = app.scenes().LoadScene("TestRoom");
    app.Frame(0.0);
    ASSERT_TRUE(op->isDone());
    Engine::Scene* scene = app.scenes().GetSceneByName("TestRoom");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->rootCount(), 2u);
    GameObject* lamp = GameObject::Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    auto* hinge = lamp->GetComponent<Hinge>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(hinge->awake);
    EXPECT_EQ(hinge->m_strength, 3.0f);
    // A reference between two objects of the scene file has to resolve to the live object with
    // that name.
    EXPECT_EQ(hinge->m_target.get(), GameObject::Find("Switch"));
    EXPECT_EQ(GameObject::Find("Switch")->transform()->localPosition(), Engine::Vector3(4, 0, 0));
}

TEST_F(Templates, AMissingSceneFileIsReportedWhenLoaded) {
    Engine::Application app;
    // Registering a name does not need its file; the missing file is only reported once the scene
    // is loaded.
    Engine::ContentScenes::Register(app.scenes(), "NoSuchRoom");
    Engine::ScopedLogCapture log;
    app.scenes().LoadScene("NoSuchRoom");
    app.Frame(0.0);
    EXPECT_NE(log.Text().find("Scene 'NoSuchRoom' is missing: no file Scenes/NoSuchRoom.json"), std::string::npos)
        << log.Text();
}

TEST_F(Templates, ASceneFileThatIsAFolderIsReportedWhenLoaded) {
    Vitrel::Tests::TempContentRoot root("vitrel-scene-folder");
    // Makes a directory whose name is that of a scene file, so the path exists but cannot be read
    // as a file. Attach still has to list it under the name Entry.
    std::filesystem::create_directories(root.path() / "Scenes" / "Entry.json");
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    ASSERT_TRUE(app.scenes().HasScene("Entry")) << "the name is taken, so no empty stand-in replaces it";
    Engine::ScopedLogCapture log;
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    // Exactly one error is allowed, so a second report of the same failure further along would
    // fail the test.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
    EXPECT_NE(log.Text().find("Scene 'Entry' cannot be read: Scenes/Entry.json is not a file"), std::string::npos)
        << log.Text();
}

TEST_F(Templates, TheFrameCompletesAsynchronousLoads) {
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    auto request = Resources::LoadAsync<Template>("Templates/Paddle");
    Resources::WaitForAsyncLoads();  // reads, then completes
    EXPECT_TRUE(request->isDone());
    // Good/Other is already loaded because the Paddle template refers to it. Even so the request
    // is not done until a frame has run, so callers see one order of events for cached and
    // uncached assets.
    auto second = Resources::LoadAsync<Tuning>("Good/Other");  // cached: ready at once
    EXPECT_FALSE(second->isDone());
    app.Frame(0.0);
    EXPECT_TRUE(second->isDone());
}

}  // namespace
}  // namespace ContentTest
