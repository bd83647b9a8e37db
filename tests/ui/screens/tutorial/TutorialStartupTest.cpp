// The tutorial as start-up builds it from the first scene: the scene's game
// manager is the runner, its tutorials come from the configuration
// registry's data file and its save is the "tutorialSave" document.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "core/ConfigManager.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "platform/saving/DataKeeperStoredSettings.h"
#include "platform/saving/SerializerJson.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"
#include "ui/screens/tutorial/TutorialTextTips.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"
#include "ui/screens/tutorial/VitrelTutorialSaveSystem.h"
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

namespace Vitrel::Tutorial::Test {
namespace {

// Loads the real first scene into a fresh application and checks the tutorial objects it brings
// up. One test follows the start-up path: the neighbours object hands out the runner and a save,
// and the runner is initialised, loaded and activated in that order. The other loads the scene a
// second time while a tutorial is running and checks that the first instances stay. The
// configuration singleton is process-wide, so the fixture clears it before and after each test.
class TutorialStartup : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        Corvane::Core::ConfigManager::s_instance.reset();
    }
    void TearDown() override {
        Corvane::Core::ConfigManager::s_instance.reset();
        Engine::Resources::UnloadAll();
    }
};

TEST_F(TutorialStartup, TheFirstScenesManagerRunsOverTheSavedDocumentWithItsOverlayHidden) {
    // Locals are destroyed in reverse order, so the data folder and the log capture outlive the
    // application that uses them.
    Engine::Testing::TempDataFolder data;
    Engine::ScopedLogCapture log;
    Engine::Application app;
    // Content scenes are attached before the load, so that "Entry" can be found by name.
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    // The instances are looked up after a frame has run; its zero length leaves the clock where it
    // was.
    app.Frame(0.0);

    GameStartupNeighbours neighbours;
    ITutorialManager& runner = neighbours.TutorialManager();
    auto* manager = VitrelTutorialManager::VitrelInstance();
    ASSERT_NE(manager, nullptr);
    // The manager is converted to the interface first, because a base part may have a different
    // address from the whole object.
    EXPECT_EQ(&runner, static_cast<ITutorialManager*>(manager));
    EXPECT_TRUE(manager->gameObject()->keptAcrossLoads());

    Gameplay::DataKeeperStoredSettings keeper;
    Gameplay::SerializerJson serializer;
    // The save comes back as the game's interface, and the cast below proves which concrete class
    // the start-up code chose.
    std::shared_ptr<ITutorialSaveSystem> save = neighbours.CreateTutorialSaveSystem(keeper, serializer);
    ASSERT_NE(dynamic_cast<VitrelTutorialSaveSystem*>(save.get()), nullptr);
    runner.Initialise(*save);
    runner.Load();
    runner.Activate();
    app.Frame(1.0 / 60.0);
    // The runner holds the save through the library's interface, so the same object has to be cast
    // across to it before the pointers can be compared.
    EXPECT_EQ(manager->SaveSystem(), dynamic_cast<Corvane::Tutorial::ITutorialSaveSystem*>(save.get()));
    // Both messages have to be absent: each would mean the runner went on without its save or its
    // data file.
    EXPECT_EQ(log.Text().find("no SaveSystem linked"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find("No tutorial data file"), std::string::npos) << log.Text();
    EXPECT_FALSE(manager->IsInTutorial()) << "the shipped data file lists no tutorial yet";

    auto* views = VitrelTutorialViewController::VitrelInstance();
    ASSERT_NE(views, nullptr);
    ASSERT_NE(views->Darkenator(), nullptr);
    EXPECT_FLOAT_EQ(views->Darkenator()->Alpha(), 0.0f);
    ASSERT_NE(views->TextTips(), nullptr);
    EXPECT_FALSE(views->TextTips()->gameObject()->activeSelf());
    // The assertion stops at the first tip type that has no object linked in the scene.
    for (auto type : {VitrelTutorialViewController::ThumbTips::Movement, VitrelTutorialViewController::ThumbTips::Gust,
                      VitrelTutorialViewController::ThumbTips::Vortex, VitrelTutorialViewController::ThumbTips::ThumbTap})
        ASSERT_NE(views->ThumbTip(type), nullptr);
    ASSERT_NE(views->m_canvas, nullptr);
    views->SetCanvasEnabled(false);
    EXPECT_FALSE(views->m_canvas->enabled());
}

TEST_F(TutorialStartup, LoadingTheFirstSceneAgainKeepsTheRunnerItsStateAndTheOverlay) {
    Engine::Testing::TempDataFolder data;
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    auto* manager = VitrelTutorialManager::VitrelInstance();
    auto* views = VitrelTutorialViewController::VitrelInstance();
    ASSERT_TRUE(manager && views);
    auto hold = std::make_shared<Corvane::Tutorial::Test::HoldStep>();
    // Without a save system the running state lives in the manager alone, so it survives the
    // reload only if this very object does.
    manager->Initialise(Corvane::Tutorial::Test::MakeFile({Corvane::Tutorial::Test::MakeTutorial("A", {hold})}), nullptr);
    manager->Activate();
    app.Frame(1.0 / 60.0);
    ASSERT_TRUE(VitrelTutorialSwitches::IsInTutorial());

    // The second load brings its own copies of the manager and the overlay. Two frames give them
    // time to appear and leave before the objects are counted.
    app.scenes().LoadScene("Entry");
    app.Frame(1.0 / 60.0);
    app.Frame(1.0 / 60.0);
    EXPECT_EQ(VitrelTutorialManager::VitrelInstance(), manager);
    EXPECT_EQ(VitrelTutorialViewController::VitrelInstance(), views);
    EXPECT_EQ(Engine::FindObjectsOfType<VitrelTutorialManager>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<VitrelTutorialViewController>().size(), 1u);
    EXPECT_TRUE(VitrelTutorialSwitches::IsInTutorial()) << "the copy leaving does not end the running tutorial";
    // One performance means the held step went on running and was not started again by the reload.
    EXPECT_EQ(hold->performed, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0) << log.Text();
    // The held step is still running, so the tutorial is ended here before the application goes
    // away.
    manager->Skip();
}

}  // namespace
}  // namespace Vitrel::Tutorial::Test
