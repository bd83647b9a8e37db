#pragma once
// The game as the desktop program runs it headless, for the benchmarks of
// this folder: the game's content and start-up services, the engine's
// frame systems and drawing over Mesa's software GL at the window's size,
// the "Entry" scene, and a fresh data folder that goes with the boot. The
// frames run on the simulated clock, 60 to the second.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <stdlib.h>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "bench/support/OffscreenGL.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/RuntimeInitialize.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/Storage.h"
#include "input/GenericInputController.h"
#include "platform/profiles/MultiProfileManager.h"
#include "ui/menus/title/StartScreen.h"

namespace Vitrel::Bench {

constexpr double kGameFrame = 1.0 / 60.0;

class GameBoot {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    // False (with the reason on stderr) when no GL context can be made.
    bool Open() {
        char pattern[] = "/tmp/vitrel-bench-XXXXXX";
        if (!mkdtemp(pattern)) return false;
        m_data = pattern;
        Engine::Storage::SetDataFolderOverride(m_data.string());
        Engine::ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
        setenv("VITREL_CONTENT_DIR", VITREL_CONTENT_SOURCE, 0);  // the streaming assets (bundles)
        if (!m_gl.Open(kWidth, kHeight, 160, [] { RegisterGameContent(); })) return false;
        // The offscreen helper's render system does not present; the game's does.
        m_gl.system.reset();
        m_render.emplace(*m_gl.device, Engine::RenderSystem::Options{.present = true});
        Engine::Application& app = *m_gl.app;
        Vitrel::StartupNeighbours::Install(std::make_shared<Vitrel::GameStartupNeighbours>());
        Engine::ContentScenes::Attach(app);
        m_input.emplace(app);
        m_web.emplace(app);
        m_audio.emplace(app, Engine::AudioEngineOptions{.openDevice = false});
        m_render->Attach(app);
        Engine::RuntimeInitialize::RunBeforeSceneLoad();
        app.scenes().sceneLoaded.Add(m_afterFirstScene);
        app.scenes().LoadScene("Entry");
        return true;
    }

    ~GameBoot() {
        if (!m_gl.app) return;
        Engine::JavaBridge::SetCurrent(nullptr);
        m_render->Detach();
        m_gl.app->scenes().sceneLoaded.Remove(m_afterFirstScene);
        m_audio.reset();
        m_web.reset();
        m_input.reset();
        Vitrel::MultiProfileManager::Destroy();
        m_gl.app.reset();
        m_render.reset();
        Engine::Resources::UnloadAll();
        Vitrel::StartupNeighbours::Install(nullptr);
        Vitrel::Input::GenericInputController::DestroyInstance();
        Engine::ContentPaths::SetRootOverride({});
        Engine::Storage::SetDataFolderOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(m_data, ignored);
    }

    Engine::Application& app() { return *m_gl.app; }
    Engine::RenderSystem& render() { return *m_render; }
    void Frames(int n) { m_gl.app->RunFrames(n, kGameFrame); }

    // Frames until `done` holds (true), or two minutes have passed (false):
    // bundles and assets load on worker threads, in real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            Frames(1);
            std::this_thread::yield();
        }
        return done();
    }
    // Frames until the title listens for its Submit.
    bool RunToTitle() {
        return RunUntil([] {
            auto* title = Engine::FindObjectOfType<Vitrel::UI::StartScreen>();
            return title && title->Listening();
        });
    }

private:
    std::filesystem::path m_data;
    OffscreenGL m_gl;
    std::optional<Engine::RenderSystem> m_render;
    std::optional<Engine::InputSystem> m_input;
    std::optional<Engine::WebRequestSystem> m_web;
    std::optional<Engine::AudioEngine> m_audio;
    bool m_firstSceneLoaded = false;
    const Base::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> m_afterFirstScene{
        [this](Engine::Scene*, Engine::LoadSceneMode) {
            if (m_firstSceneLoaded) return;
            m_firstSceneLoaded = true;
            Engine::RuntimeInitialize::RunAfterSceneLoad();
        }};
};

}  // namespace Vitrel::Bench
