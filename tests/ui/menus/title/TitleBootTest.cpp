// The game as the desktop program starts it, headless: the start-up runs
// through the splash, the screen manager's start opens the title, and
// Submit of player one's menu input, as the input manager hands it to the
// screens, opens the main menu.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/RuntimeInitialize.h"
#include "engine/runtime/SceneManager.h"
#include "input/GenericInputController.h"
#include "platform/profiles/MultiProfileManager.h"
#include "ui/menus/title/StartScreen.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace {

using Vitrel::UI::Data::UIIdConverter;
using Vitrel::UI::Data::VitrelUIId;

constexpr double kFrame = 1.0 / 60.0;

TEST(TitleBoot, TheSplashLeadsToTheTitleAndSubmitToTheMainMenu) {
    Engine::Testing::TempDataFolder data;
    Engine::ScopedLogCapture log;
    RegisterGameContent();
    Vitrel::StartupNeighbours::Install(std::make_shared<Vitrel::GameStartupNeighbours>());
    {
        Engine::Application app;
        Engine::ContentScenes::Attach(app);
        Engine::InputSystem input(app);
        Engine::WebRequestSystem web(app);
        Engine::AudioEngine audio(app, Engine::AudioEngineOptions{.openDevice = false});
        Engine::RuntimeInitialize::RunBeforeSceneLoad();
        bool loaded = false;
        const Base::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> afterLoad(
            [&loaded](Engine::Scene*, Engine::LoadSceneMode) {
                if (!loaded) Engine::RuntimeInitialize::RunAfterSceneLoad();
                loaded = true;
            });
        app.scenes().sceneLoaded.Add(afterLoad);
        app.scenes().LoadScene("Entry");

        auto runUntil = [&](const std::function<bool()>& done) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            for (int frame = 0; frame < 6000 && std::chrono::steady_clock::now() < deadline; ++frame) {
                if (done()) return true;
                app.RunFrames(1, kFrame);
                std::this_thread::yield();
            }
            return done();
        };
        Vitrel::UI::StartScreen* title = nullptr;
        ASSERT_TRUE(runUntil([&] {
            title = Engine::FindObjectOfType<Vitrel::UI::StartScreen>();
            return title && title->Listening();
        })) << log.Text();
        auto context = Engine::Resources::Load<Vitrel::UI::Actions::UIActionsContext>("UI/ActionsContext");
        ASSERT_TRUE(context && context->Manager());
        Mirel::UI::IUIManager& screens = *context->Manager();
        EXPECT_EQ(UIIdConverter::ToEnum(screens.GetCurrentUiId()), VitrelUIId::Start);
        EXPECT_NE(context->AnimatedBack(), nullptr);
        app.RunFrames(60, kFrame);
        // Player one's menu input as the input manager hands it to the screens.
        Vitrel::IInputManager* inputManager = context->InputManager();
        ASSERT_NE(inputManager, nullptr);
        ASSERT_NE(inputManager->UIInput1(), nullptr);
        inputManager->UIInput1()->Submit.Invoke();
        EXPECT_TRUE(runUntil([&] { return UIIdConverter::ToEnum(screens.GetCurrentUiId()) == VitrelUIId::MainMenu; }))
            << "still on " << static_cast<int>(UIIdConverter::ToEnum(screens.GetCurrentUiId()));
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0) << log.Text();
        EXPECT_EQ(log.Text().find("Initializations failed"), std::string::npos) << log.Text();
        // Start-up gave the shipped provider its icon table: the main
        // menu's entries and a mode card show the table's sprites.
        EXPECT_EQ(log.Text().find("UI resources asked for icon"), std::string::npos) << log.Text();
        auto card = Engine::Resources::Load<Vitrel::UI::Data::ModeMenuItemData>("UI/Screens/ModeMenu/Cards/Story");
        auto table = Engine::Resources::Load<Vitrel::Resources::UIResources>("UI/Data/UIResources");
        ASSERT_TRUE(card && table);
        ASSERT_NE(card->Icon(), nullptr);
        EXPECT_EQ(card->Icon(), table->GetIcon(Vitrel::UI::Data::IconType::StoryMode));
        app.scenes().sceneLoaded.Remove(afterLoad);
        context->SetManager(nullptr);
        context->SetAnimatedBack(nullptr);
    }
    // The profile manager keeps the services (and through them the screens'
    // templates) for the run; it goes first, as at the end of the program.
    Vitrel::MultiProfileManager::Destroy();
    Engine::Resources::UnloadAll();
    Vitrel::StartupNeighbours::Install(nullptr);
    Vitrel::Input::GenericInputController::DestroyInstance();
}

}  // namespace
