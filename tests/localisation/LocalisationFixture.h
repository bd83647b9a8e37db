#pragma once
// A running application over the game's content, with the device's Java
// stand-ins, a data folder of its own holding the program-wide save, and
// every console and engine log line captured. Restart() ends the
// application and starts a new one over the same folder, as a second run
// of the game would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "core/platform/Parameters.h"
#include "engine/content/ContentScenes.h"
#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/InProcessJavaBridge.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "localisation/LocalisationContentTypes.h"
#include "localisation/LocalisationManager.h"
#include "support/TestFolder.h"

namespace Corvane::Localisation::Testing {

class LocalisationFixture : public ::testing::Test {
protected:
    LocalisationFixture() {
        RegisterContentTypes();
        m_folder = Vitrel::Tests::TestFolder("vitrel-localisation");
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Engine::Storage::SetDataFolderOverride(m_folder);
        m_bridge = std::make_shared<Engine::InProcessJavaBridge>();
        Engine::InstallDefaultStandIns(*m_bridge);
        m_previousBridge = Engine::JavaBridge::SetCurrent(m_bridge);
        m_previousSink = Core::Console::SetSink([this](Core::ConsoleSeverity, const std::string& line) {
            lines.push_back(line);
        });
        Start();
    }
    ~LocalisationFixture() override {
        Stop();
        LocalisationManager::OnLanguageChangedEvent.Clear();
        Core::Console::SetSink(std::move(m_previousSink));
        Engine::JavaBridge::SetCurrent(m_previousBridge);
        Engine::Storage::SetDataFolderOverride({});
        unsetenv("VITREL_LOCALE");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void Start() {
        Core::Parameters::Reset();
        // Reads the save file afresh, as a new process does.
        Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Core::KVS::KeyValueSaveFileStream>(Core::KVS::DefaultSave::SAVE_NAME));
        app.emplace();
        Engine::ContentScenes::Attach(*app);
        log.emplace();
    }
    void Stop() {
        log.reset();
        app.reset();
        Core::Parameters::Reset();
    }
    void Restart() {
        Stop();
        Start();
    }

    // Frames until `done` holds; tables are read on worker threads, so the
    // limit is real time.
    template <typename Predicate>
    bool RunUntil(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            app->RunFrames(1, 0.02);
            std::this_thread::yield();
        }
        return done();
    }
    template <typename Task>
    void RunUntilDone(const Task& task) {
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    }

    int CountLines(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    bool EngineLogHas(const std::string& text) const { return log->Text().find(text) != std::string::npos; }

    Core::KVS::KeyValueSave& Save() { return Core::KVS::DefaultSave::Instance(); }

    std::optional<Engine::Application> app;
    std::optional<Engine::ScopedLogCapture> log;
    std::vector<std::string> lines;

private:
    std::filesystem::path m_folder;
    std::shared_ptr<Engine::InProcessJavaBridge> m_bridge;
    std::shared_ptr<Engine::JavaBridge> m_previousBridge;
    Core::Console::Sink m_previousSink;
};

}  // namespace Corvane::Localisation::Testing
