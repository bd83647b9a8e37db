#pragma once
// Pieces shared by the saved-document suites: the profile's save file in a
// temporary folder, the engine log as lines, and a gameplay configuration
// whose default steering speeds are not 1.0.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/services/UserStateTestSupport.h"
#include "core/ConfigManager.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/saving/SavingTypes.h"

namespace Vitrel::Tests {

// The settings document of a fresh install, as it is written.
inline constexpr const char* FreshSettings =
    R"({"$type":"Vitrel.Saving.SettingsData, Vitrel.Game","_sfxMute":false,"_sfxVolume":1.0,)"
    R"("_musicMute":false,"_musicVolume":1.0,"_language":0})";

// Engine log lines with their level, while alive.
class DebugLog {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
    };
    DebugLog() {
        m_previous = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view text) {
            std::lock_guard lock(m_mutex);
            m_lines.push_back({type, std::string(text)});
        });
    }
    ~DebugLog() { Engine::Debug::SetSink(m_previous); }
    std::vector<std::string> Texts() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const Line& line : m_lines) texts.push_back(line.text);
        return texts;
    }
    std::vector<std::string> Errors() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> errors;
        for (const Line& line : m_lines)
            if (line.type == Engine::LogType::Error) errors.push_back(line.text);
        return errors;
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    Engine::Debug::Sink m_previous;
};

// A registered gameplay configuration: touch steers at 0.7 by default,
// controllers at 1.3; the saved types registered as at start-up.
class SavingTest : public ::testing::Test {
protected:
    static constexpr float TouchDefault = 0.7f;
    static constexpr float ControllerDefault = 1.3f;

    void SetUp() override {
        Saving::RegisterSavingTypes();
        Gameplay::GameplayProgressionData::RegisterSavedType();
        auto config = std::make_shared<Gameplay::GameplayConfig>();
        config->m_touchSettings.m_defaultSpeed = TouchDefault;
        config->m_controllerSettings.m_defaultSpeed = ControllerDefault;
        Corvane::Core::ConfigManager::s_instance = std::make_shared<Corvane::Core::ConfigManager>();
        Corvane::Core::ConfigManager::Instance()->SetConfig(config);
    }
    void TearDown() override { Corvane::Core::ConfigManager::s_instance.reset(); }

    // What the file holds under key in chunk, read back as the next start would.
    std::optional<std::string> Stored(const std::string& key, uint16_t chunk) {
        save.Reopen();
        return save.Save().GetString(key, std::nullopt, chunk);
    }

    TemporarySave save{"saving"};
};

}  // namespace Vitrel::Tests
