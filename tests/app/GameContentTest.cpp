// The game's own content files read cleanly with every library's types registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameContent.h"
#include "backend/ConnectionConfig.h"

#include "core/AutoConsoleLogInitializer.h"
#include "core/ConfigManager.h"
#include "core/platform/LinksConfig.h"
#include "core/LogConfigCollectionSO.h"
#include "core/ProjectConfig.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/sdk/SdkProvider.h"
#include "shell/visuals/KawaseBlur.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Corvane::Core {
namespace {

class ContentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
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
    EXPECT_NE(ConfigManager::Instance()->GetConfig<Corvane::Zephron::ConnectionConfig>(), nullptr);
    auto links = ConfigManager::Instance()->GetConfig<Corvane::Core::LinksConfig>();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->m_customerSupportHost, "https://support.corvane.example");
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, EntrySceneLoads) {
    Engine::Testing::TempDataFolder data;  // the platform's desktop profile is kept there
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    auto op = app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_NE(Engine::FindObjectOfType<AutoConsoleLogInitializer>(), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<Lumora::Games::SdkProvider>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, EntrySceneHoldsTheQualityManagerWithAProfilePerTier) {
    using Tier = Vitrel::QualitySettingsManager::QualitySetting;
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    app.scenes().LoadScene("Entry");
    app.Frame(0.0);
    ASSERT_TRUE(Vitrel::QualitySettingsManager::Exists()) << log.Text();
    auto* manager = Vitrel::QualitySettingsManager::Instance();
    ASSERT_NE(manager->m_volume.get(), nullptr);
    EXPECT_TRUE(manager->m_volume->isGlobal);
    ASSERT_EQ(manager->m_platformQualitySettings.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& entry = manager->m_platformQualitySettings[i];
        EXPECT_EQ(entry.QualityLevel, static_cast<Tier>(i));
        EXPECT_TRUE(Corvane::Core::PlatformUtility::IsValidForActivePlatform(entry.Platforms));
        ASSERT_NE(entry.PostProcessProfile, nullptr) << i;
        EXPECT_EQ(entry.PostProcessProfile->name(), Vitrel::QualitySettingsManager::EngineQualityName(static_cast<Tier>(i)));
        auto* blur = entry.PostProcessProfile->TryGetSettings<Vitrel::KawaseBlur>();
        EXPECT_EQ(blur != nullptr, i == 2) << i;  // High carries the blur
        if (blur) {
            EXPECT_FALSE(blur->CopyToFramebuffer);  // for materials that sample the blurred screen
            EXPECT_EQ(blur->BlurPasses, 3);
        }
    }
    manager->SetQuality(Tier::High, false);
    EXPECT_EQ(Engine::PostProcessVolume::ActiveProfile(), manager->m_platformQualitySettings[2].PostProcessProfile.get());
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

TEST_F(ContentFiles, BenchmarkSceneDrawsManySpritesAndParticles) {
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    auto op = app.scenes().LoadSceneAdditive("Benchmark");
    app.Frame(0.0);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(app.FindObjectsOfType<Engine::Camera>().size(), 1u);
    EXPECT_GE(app.FindObjectsOfType<Engine::SpriteRenderer>().size(), 300u);
    EXPECT_EQ(app.FindObjectsOfType<Engine::ParticleSystem>().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
}

// Every shipped resource file loads without an error or a warning. The
// Unicode data has a reader of its own.
TEST_F(ContentFiles, EveryResourceFileLoads) {
    const std::filesystem::path root = std::filesystem::path(std::getenv("VITREL_CONTENT_DIR")) / "Resources";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "UnicodeData") continue;
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        Engine::ScopedLogCapture log;
        EXPECT_NE(Engine::Resources::Load<Engine::Asset>(path), nullptr) << path << "\n" << log.Text();
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << path << "\n" << log.Text();
        ++files;
    }
    EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace Corvane::Core
