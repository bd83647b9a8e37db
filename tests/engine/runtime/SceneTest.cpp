/*
 * Registers scenes whose builders each make one recording root object, then loads and unloads them
 * through the SceneManager. A request hands back an operation, and the work is done in the next
 * frame, so the tests make a request, run a frame and then look at the operation, the scenes and
 * the log. Frames of 0.0 s are enough because nothing here waits for time to pass. The log is
 * declared before the application, as objects may still record during shutdown.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace RuntimeTest;
using Engine::Application;
using Engine::GameObject;
using Engine::Ref;
using Engine::SceneManager;

namespace {
void RegisterScenes(SceneManager& scenes, Log& log) {
    for (const char* name : {"Menu", "Level", "Overlay"}) {
        // `name` is copied because the builder runs long after the loop has ended; the log is held
        // by reference and must outlive the loads.
        scenes.RegisterScene(name, [&log, name](Engine::Scene& scene) {
            GameObject* go = GameObject::Create(std::string(name) + "Root");
            EXPECT_EQ(go->scene(), &scene);
            EXPECT_FALSE(go->activeInHierarchy());  // no hooks while the scene fills
            auto* c = go->AddComponent<RecordingComponent>();
            // Tag and log are set while the object is still inactive, so Awake is already recorded
            // under the right tag.
            c->tag = name;
            c->log = &log;
        });
    }
}
}  // namespace

TEST(Scene, SingleLoadReplacesScenesButKeepsObjectsKeptAcrossLoads) {
    Log log;
    Application app;
    SceneManager& scenes = app.scenes();
    RegisterScenes(scenes, log);
    GameObject* kept = GameObject::Create("Kept");
    Engine::Object::DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef = kept;
    GameObject* dropped = GameObject::Create("Dropped");
    // The Ref tests false once its object is destroyed, whereas the plain `dropped` pointer must
    // not be used after the load.
    Ref<GameObject> droppedRef = dropped;

    auto op = scenes.LoadScene("Menu");
    EXPECT_FALSE(op->isDone());  // carried out at the start of the next frame
    app.Frame(0.0);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Menu");
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_FALSE(droppedRef);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(kept->keptAcrossLoads());
    // Awake and OnEnable once the scene is complete, then Start and Update in the same frame.
    EXPECT_EQ(Only(log, "Menu"), (Log{"Menu.Awake", "Menu.OnEnable", "Menu.Start", "Menu.Update", "Menu.LateUpdate",
                                      "Menu.OnGUI"}));

    scenes.LoadScene("Level");
    app.Frame(0.0);
    EXPECT_EQ(Only(log, "Menu.OnD"), (Log{"Menu.OnDisable", "Menu.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
}

TEST(Scene, AdditiveLoadAndAwaitedUnload) {
    Log log;
    Application app;
    SceneManager& scenes = app.scenes();
    RegisterScenes(scenes, log);
    scenes.LoadScene("Level");
    // Both requests are carried out in the same frame and in order: the single load replaces the
    // first scene, then this one joins it, which gives two scenes.
    scenes.LoadSceneAdditive("Overlay");
    app.Frame(0.0);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Level");  // additive loads do not change the active scene

    struct Waiter : Engine::Behaviour {};
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    bool unloaded = false;
    auto op = scenes.UnloadSceneAsync("Overlay");
    // This closure is a temporary that is gone after the statement, while the coroutine lives on.
    // The operation and the flag are therefore parameters, which the coroutine frame keeps;
    // captures would dangle.
    waiter->StartCoroutine([](std::shared_ptr<Engine::SceneOperation> op, bool& unloaded) -> Base::Routine {
        auto done = [op] { return op->isDone(); };
        co_yield Base::WaitUntil{done};
        unloaded = true;
    }(op, unloaded));
    // One frame is enough: the unload is carried out first, and the condition is polled later in
    // that frame.
    app.Frame(0.0);
    EXPECT_TRUE(op->succeeded());
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(op->scene()->isLoaded());
    EXPECT_EQ(Only(log, "Overlay.OnD"), (Log{"Overlay.OnDisable", "Overlay.OnDestroy"}));
    EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST(Scene, UnloadedScenesLeaveTheManager) {
    Log log;
    Application app;
    SceneManager& scenes = app.scenes();
    RegisterScenes(scenes, log);
    const size_t initial = scenes.heldSceneCount();  // the first scene and the kept-across-loads one
    std::shared_ptr<Engine::SceneOperation> lastUnload;
    // Twenty rounds load 40 scenes, so any that stayed behind would raise the held count.
    for (int round = 0; round < 20; ++round) {
        scenes.LoadScene(round % 2 ? "Menu" : "Level");
        scenes.LoadSceneAdditive("Overlay");
        app.Frame(0.0);
        lastUnload = scenes.UnloadSceneAsync("Overlay");
        app.Frame(0.0);
    }
    EXPECT_EQ(scenes.heldSceneCount(), initial);  // the current scene and the kept one
    // The operation that unloaded a scene still reads it.
    ASSERT_TRUE(lastUnload->succeeded());
    EXPECT_EQ(lastUnload->scene()->name(), "Overlay");
    EXPECT_FALSE(lastUnload->scene()->isLoaded());
}

TEST(Scene, RefusedLoadsAndUnloadsChangeNothing) {
    Log log;
    Application app;
    SceneManager& scenes = app.scenes();
    RegisterScenes(scenes, log);
    scenes.LoadScene("Level");
    app.Frame(0.0);
    Engine::ScopedLogCapture capture;
    // The three refusals are an unregistered name, the only loaded scene and the scene of kept
    // objects, with one error logged for each.
    auto unknown = scenes.LoadScene("Nowhere");
    auto last = scenes.UnloadSceneAsync(scenes.GetActiveScene());
    auto kept = scenes.UnloadSceneAsync(&scenes.dontDestroyOnLoadScene());
    app.Frame(0.0);
    for (auto& op : {unknown, last, kept}) {
        // A refused operation still becomes done, so a routine waiting on it is not stuck; the
        // outcome has to be read from succeeded().
        EXPECT_TRUE(op->isDone());
        EXPECT_FALSE(op->succeeded());
    }
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 3);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Level");
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
}

TEST(Scene, ActiveSceneReceivesNewObjects) {
    Log log;
    Application app;
    SceneManager& scenes = app.scenes();
    RegisterScenes(scenes, log);
    scenes.LoadScene("Level");
    scenes.LoadSceneAdditive("Overlay");
    app.Frame(0.0);
    Engine::Scene* overlay = scenes.GetSceneByName("Overlay");
    EXPECT_TRUE(scenes.SetActiveScene(overlay));
    // The refusal leaves Overlay active, as the scene of the new object shows.
    EXPECT_FALSE(scenes.SetActiveScene(&scenes.dontDestroyOnLoadScene()));
    EXPECT_EQ(GameObject::Create("New")->scene(), overlay);
}
