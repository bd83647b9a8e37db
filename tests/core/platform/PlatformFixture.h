/*
 * The constructor swaps process-wide state for the test's own, and the destructor puts the earlier
 * values back or installs a harmless substitute. Tests reach the Java side through Device(),
 * Dialogs() and Player(), read the console from `lines`, and edit `config` in place, since
 * ProjectConfig::s_instance shares that object. Parameters and SessionManager hold instances that
 * could outlast a test, so both are dropped at either end.
 */
#pragma once
// A running application with the process's Java bridge replaced by a fresh
// in-process one (the engine's stand-ins, scriptable), a data folder of its
// own, the program-wide save over a file in it, and an app identity.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/ProjectConfig.h"
#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "core/platform/Parameters.h"
#include "core/platform/SessionManager.h"
#include "engine/platform/CorvaneDialogsStandIn.h"
#include "engine/platform/CorvaneUtilitiesStandIn.h"
#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/EnginePlayerStandIn.h"
#include "engine/platform/InProcessJavaBridge.h"
#include "engine/runtime/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "support/TestFolder.h"

namespace Corvane::Core::Testing {

// Two of these cannot be alive at once in one process: they would replace each other's static
// state.
class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() {
        m_folder = Vitrel::Tests::TestFolder("vitrel-core-platform");
        // A run that was cut short leaves its folder behind, and its saves and prefs would be read
        // as this test's data.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        // Has to come before the prefs and the save are used, as both keep their files in the data
        // folder. The unload then drops prefs read from an earlier folder.
        Engine::Storage::SetDataFolderOverride(m_folder);
        Engine::PlayerPrefs::Unload();
        m_bridge = std::make_shared<Engine::InProcessJavaBridge>();
        Engine::InstallDefaultStandIns(*m_bridge);
        m_previousBridge = Engine::JavaBridge::SetCurrent(m_bridge);
        KVS::DefaultSave::SetCustomDefaultSave(std::make_unique<KVS::KeyValueSaveFileStream>(KVS::DefaultSave::SAVE_NAME));
        m_previousConfig = ProjectConfig::s_instance;
        config = std::make_shared<ProjectConfig>();
        config->m_appName = "Vitrel";
        config->m_appShortName = "vitrel";
        config->m_buildVersion = "1.2.0";
        config->m_buildNumber = "1234";
        ProjectConfig::s_instance = config;
        // Done once the bridge and the config are in place, so the next access builds on them.
        Parameters::Reset();
        SessionManager::Destroy();
        m_previousSink = Console::SetSink([this](ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    }
    ~PlatformFixture() override {
        // Comes first because the test's sink writes to `lines` through `this`, and it must not be
        // called once the fixture is gone.
        Console::SetSink(std::move(m_previousSink));
        SessionManager::Destroy();
        Parameters::Reset();
        ProjectConfig::s_instance = m_previousConfig;
        // No earlier save was kept to put back, so a new one on a path of its own takes over from
        // the test's.
        KVS::DefaultSave::SetCustomDefaultSave(std::make_unique<KVS::KeyValueSaveFileStream>(KVS::DefaultSave::SAVE_NAME, m_folder / "unused"));
        Engine::JavaBridge::SetCurrent(m_previousBridge);
        Engine::PlayerPrefs::Unload();
        Engine::Storage::SetDataFolderOverride({});
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    Engine::CorvaneUtilitiesStandIn& Device() { return *Engine::CorvaneUtilitiesStandIn::Find(*m_bridge); }
    Engine::CorvaneDialogsStandIn& Dialogs() { return *Engine::CorvaneDialogsStandIn::Find(*m_bridge); }
    Engine::EnginePlayerStandIn& Player() { return *Engine::EnginePlayerStandIn::Find(*m_bridge); }

    // How many of the lines logged so far contain `text`.
    int CountLines(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    Engine::Application app;
    std::shared_ptr<ProjectConfig> config;
    std::vector<std::string> lines;
    std::shared_ptr<Engine::InProcessJavaBridge> m_bridge;

private:
    std::filesystem::path m_folder;
    std::shared_ptr<Engine::JavaBridge> m_previousBridge;
    std::shared_ptr<ProjectConfig> m_previousConfig;
    Console::Sink m_previousSink;
};

}  // namespace Corvane::Core::Testing
