// The game's own content files read cleanly with the core library's types.
#include <gtest/gtest.h>

#include "core/AutoConsoleLogInitializer.h"
#include "core/ConfigManager.h"
#include "core/CoreContentTypes.h"
#include "core/LogConfigCollectionSO.h"
#include "core/ProjectConfig.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {
namespace {

class ContentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContentTypes();
        ConfigManager::s_instance.reset();
        ProjectConfig::s_instance.reset();
    }
    void TearDown() override {
        ConfigManager::s_instance.reset();
        ProjectConfig::s_instance.reset();
        Engine::Resources::UnloadAll();
    }
};

TEST_F(ContentFiles, RegistriesLoadWithoutProblems) {
    Engine::ScopedLogCapture log;
    auto logs = ConfigManager::Instance()->GetConfig<LogConfigCollectionSO>();
    ASSERT_NE(logs, nullptr);
    ASSERT_FALSE(logs->AllConfigs().empty());
    EXPECT_EQ(logs->AllConfigs()[0].CategoryName(), "Core");
    EXPECT_EQ(logs->AllConfigs()[0].EnabledLogLevels(), LogLevel::NoVerbose);
    EXPECT_FALSE(logs->AllConfigs()[0].PlaceHolder());
    EXPECT_EQ(ProjectConfig::Instance()->m_appName, "Vitrel");
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, EntrySceneLoads) {
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    auto op = app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_NE(Engine::FindObjectOfType<AutoConsoleLogInitializer>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

}  // namespace
}  // namespace Corvane::Core
