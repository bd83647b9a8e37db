#pragma once
// The game as the desktop program starts it, headless, on the simulated
// clock: the entry scene's start-up, the game's screen manager and input
// service, and player one's keyboard pressed through the input system's
// poll, so a press takes the whole road a player's does.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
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
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::Tests {

class BootedGame : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    using UIId = UI::Data::VitrelUIId;

    BootedGame() {
        RegisterGameContent();
        StartupNeighbours::Install(std::make_shared<GameStartupNeighbours>());
        app = std::make_unique<Engine::Application>();
        Engine::ContentScenes::Attach(*app);
        input = std::make_unique<Engine::InputSystem>(*app);
        web = std::make_unique<Engine::WebRequestSystem>(*app);
        audio = std::make_unique<Engine::AudioEngine>(*app, Engine::AudioEngineOptions{.openDevice = false});
        Engine::RuntimeInitialize::RunBeforeSceneLoad();
        app->scenes().sceneLoaded.Add(afterLoad);
        app->scenes().LoadScene("Entry");
    }
    ~BootedGame() override {
        app->scenes().sceneLoaded.Remove(afterLoad);
        if (context) {
            // The deep-link tree holds screen data that refers back to the
            // context: the cycle is cut here, as a second game in the same
            // process would otherwise leave the first one's behind.
            context->SetManager(nullptr);
            context->SetAnimatedBack(nullptr);
            context->SetDeepLinkingHandler(nullptr);
        }
        audio.reset();
        web.reset();
        input.reset();
        app.reset();
        // The profile manager keeps the services (and through them the
        // screens' templates) for the run; it goes first, as at the end of
        // the program.
        MultiProfileManager::Destroy();
        Engine::Resources::UnloadAll();
        StartupNeighbours::Install(nullptr);
        Input::GenericInputController::DestroyInstance();
    }

    // Frames until `done`, at most 6000 (100 s of the simulated clock)
    // within two minutes of real time: start-up runs tasks on threads.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (int frame = 0; frame < 6000 && std::chrono::steady_clock::now() < deadline; ++frame) {
            if (done()) return true;
            Frames(1);
            std::this_thread::yield();
        }
        return done();
    }
    void Frames(int n) { app->RunFrames(n, kFrame); }

    // Start-up done and the title listening; the screen manager is the game's.
    bool ReachTitle() {
        const bool ready = RunUntil([&] {
            auto* title = Engine::FindObjectOfType<UI::StartScreen>();
            return title && title->Listening();
        });
        context = Engine::Resources::Load<UI::Actions::UIActionsContext>("UI/ActionsContext");
        if (!ready || !context || !context->Manager() || !context->InputManager()) return false;
        Frames(60);
        return true;
    }
    // From the title, as a player: Return until the main menu is up.
    bool ReachMainMenu() {
        if (!ReachTitle()) return false;
        return RunUntil([&] {
            if (Current() == UIId::MainMenu) return true;
            Press("enter");
            return false;
        }) && (Frames(30), true);
    }

    UIId Current() const {
        return context && context->Manager() ? UI::Data::UIIdConverter::ToEnum(context->Manager()->GetCurrentUiId())
                                             : UIId::Start;
    }
    template <typename T>
    T* CurrentScreen() const {
        return context && context->Manager() ? dynamic_cast<T*>(context->Manager()->GetCurrentUi().Controller)
                                             : nullptr;
    }

    // One key of player one's keyboard: down for a frame, then up for a few.
    void Press(const char* key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(3);
    }
    void Key(const char* key, bool down) {
        Engine::InputControl* control = input->keyboard()->TryGetControl(key);
        ASSERT_NE(control, nullptr) << key;
        input->QueueValue(*control, Engine::Vector2(down ? 1.0f : 0.0f, 0));
    }

    Engine::Testing::TempDataFolder data;
    Engine::ScopedLogCapture log;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::WebRequestSystem> web;
    std::unique_ptr<Engine::AudioEngine> audio;
    std::shared_ptr<UI::Actions::UIActionsContext> context;

private:
    bool m_loaded = false;
    const Base::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> afterLoad{
        [this](Engine::Scene*, Engine::LoadSceneMode) {
            if (!m_loaded) Engine::RuntimeInitialize::RunAfterSceneLoad();
            m_loaded = true;
        }};
};

}  // namespace Vitrel::Tests
