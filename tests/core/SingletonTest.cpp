#include <gtest/gtest.h>

#include <string>

#include "core/BaseSingleton.h"
#include "core/SimpleSingleton.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"

namespace SingletonTest {

using namespace Corvane::Core;

class PlacedManager : public SceneSingleton<PlacedManager> {};
class FoundManager : public Singleton<FoundManager> {};
class MadeManager : public SingletonBehaviour<MadeManager> {};
class Unflagged : public BaseSingleton<Unflagged> {};

class Session : public SimpleSingleton<Session> {
public:
    int disposed = 0;
    void Dispose() override { ++*s_disposals; }
    static inline int* s_disposals = nullptr;
};

template <typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class Singletons : public ::testing::Test {
protected:
    Engine::Application app;
};

TEST_F(Singletons, ExistsNeverCreates) {
    EXPECT_FALSE(MadeManager::Exists());
    EXPECT_FALSE(MadeManager::Exists());
    EXPECT_EQ(nullptr, Engine::GameObject::Find("MadeManager"));
}

TEST_F(Singletons, SceneSingletonIsNeverSearchedOrCreated) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->SetActive(false);
    EXPECT_EQ("Creating Singleton: PlacedManager these should be instantiated in the scene not at runtime",
              ErrorOf([] { PlacedManager::Instance(); }));
    holder->SetActive(true);
    auto* placed = holder->AddComponent<PlacedManager>();
    EXPECT_EQ(placed, PlacedManager::Instance());
    EXPECT_TRUE(PlacedManager::Exists());
}

TEST_F(Singletons, SingletonIsFoundInTheScene) {
    auto* placed = Engine::GameObject::Create("Found")->AddComponent<FoundManager>();
    EXPECT_EQ(placed, FoundManager::Instance());
    Engine::Object::DestroyImmediate(placed);
    EXPECT_FALSE(FoundManager::Exists());
    FoundManager* created = FoundManager::Instance();
    ASSERT_NE(nullptr, created);
    EXPECT_EQ("FoundManager", created->gameObject()->name());
}

TEST_F(Singletons, MissingFlagsAreReported) {
    EXPECT_EQ("Creating Singleton: Unflagged. Singleton is missing SingletonFlagsAttribute!",
              ErrorOf([] { Unflagged::Instance(); }));
}

TEST_F(Singletons, SingletonBehaviourIsARootObjectKeptAcrossLoads) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    MadeManager* made = MadeManager::Instance();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("MadeManager", made->gameObject()->name());
    EXPECT_EQ(nullptr, made->gameObject()->parentObject());
    EXPECT_TRUE(made->gameObject()->keptAcrossLoads());
    (void)parent;
    app.scenes().RegisterScene("Next", [](Engine::Scene&) {});
    app.scenes().LoadScene("Next");
    app.RunFrames(2, 0.02);
    EXPECT_TRUE(MadeManager::Exists());
    EXPECT_EQ(made, MadeManager::Instance());
}

TEST_F(Singletons, DuplicateIsDestroyedAndLeavesNoRegistration) {
    Engine::ScopedLogCapture capture;  // the engine logs what a creation hook raises
    auto* first = Engine::GameObject::Create("A")->AddComponent<FoundManager>();
    ASSERT_EQ(first, FoundManager::Instance());
    Engine::GameObject* second = Engine::GameObject::Create("B");
    second->AddComponent<FoundManager>();
    EXPECT_NE(std::string::npos,
              capture.Text().find("Multiple instances of singleton (type:FoundManager) detected! Very strange!"));
    app.RunFrames(1, 0.02);  // the duplicate's deferred destroy completes
    EXPECT_EQ(nullptr, second->GetComponent<FoundManager>());
    EXPECT_FALSE(FoundManager::Exists());
    EXPECT_EQ(first, FoundManager::Instance());  // found again in the scene
}

TEST(SimpleSingletonTest, ConstructionRules) {
    int disposals = 0;
    Session::s_disposals = &disposals;
    {
        Session direct;  // nothing held: allowed, and not registered
        EXPECT_FALSE(Session::Exists());
    }
    Session* held = Session::Instance();
    EXPECT_EQ(held, Session::Instance());
    EXPECT_EQ("Singleton SingletonTest.Session already exist! Are you trying to instantiate it manually?",
              ErrorOf([] { Session again; }));
    Session::Destroy();
    EXPECT_EQ(1, disposals);
    EXPECT_FALSE(Session::Exists());
    EXPECT_NE(nullptr, Session::Instance());
    Session::Destroy();
}

}  // namespace SingletonTest
