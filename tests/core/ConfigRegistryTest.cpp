#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AutoConsoleLogInitializer.h"
#include "core/ConfigManager.h"
#include "core/Console.h"
#include "core/CoreContentTypes.h"
#include "core/Log.h"
#include "core/LogConfigCollectionSO.h"
#include "core/ProjectConfig.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {
namespace {

class BaseConfig : public Engine::DataAsset {
public:
    int m_value = 0;
};
class DerivedConfig : public BaseConfig {};
class OtherConfig : public Engine::DataAsset {};

// A temporary content root holding the registries a test writes.
class ConfigRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContentTypes();
        Engine::ContentType<BaseConfig>("Test.BaseConfig").Field("m_value", &BaseConfig::m_value);
        Engine::ContentType<DerivedConfig>("Test.DerivedConfig").Base<BaseConfig>();
        Engine::ContentType<OtherConfig>("Test.OtherConfig");
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-config-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Engine::ContentPaths::SetRootOverride(m_root);
        ConfigManager::s_instance.reset();
        ProjectConfig::s_instance.reset();
    }
    void TearDown() override {
        ConfigManager::s_instance.reset();
        ProjectConfig::s_instance.reset();
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        std::filesystem::remove_all(m_root);
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path p = m_root / "Resources" / file;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void WriteBaseAndDerived() {
        Write("Configs/Base.json", R"({"$type": "Test.BaseConfig", "m_value": 1})");
        Write("Configs/Derived.json", R"({"$type": "Test.DerivedConfig", "m_value": 2})");
    }
    std::filesystem::path m_root;
};

TEST_F(ConfigRegistry, GetConfigAnswersTheFirstEntryOfTheTypeOrDerivedFromIt) {
    WriteBaseAndDerived();
    Write("ConfigManagerData.json", R"({"$type": "Corvane.Core.ConfigManager",
        "AllConfigs": [null, {"$ref": "Configs/Base"}, {"$ref": "Configs/Derived"}]})");
    auto registry = ConfigManager::Instance();
    ASSERT_EQ(registry->AllConfigs.size(), 3u);
    ASSERT_NE(registry->GetConfig<BaseConfig>(), nullptr);
    EXPECT_EQ(registry->GetConfig<BaseConfig>()->m_value, 1);
    ASSERT_NE(registry->GetConfig<DerivedConfig>(), nullptr);
    EXPECT_EQ(registry->GetConfig<DerivedConfig>()->m_value, 2);
    EXPECT_EQ(registry->GetConfig<OtherConfig>(), nullptr);
    EXPECT_EQ(ConfigManager::Instance(), registry);
}

TEST_F(ConfigRegistry, ProjectConfigLookupByClassIgnoresDerivedClasses) {
    Write("Configs/Derived.json", R"({"$type": "Test.DerivedConfig", "m_value": 2})");
    Write("ProjectConfig.json", R"({"$type": "Corvane.Core.ProjectConfig", "m_appName": "Vitrel",
        "m_buildVersion": "1.0.3", "Configs": [{"$ref": "Configs/Derived"}]})");
    auto project = ProjectConfig::Instance();
    EXPECT_EQ(project->m_appName, "Vitrel");
    EXPECT_EQ(project->m_buildVersion, "1.0.3");
    EXPECT_EQ(project->m_buildNumber, "");
    EXPECT_EQ(project->GetConfig(typeid(BaseConfig)), nullptr);
    EXPECT_NE(project->GetConfig(typeid(DerivedConfig)), nullptr);
    EXPECT_NE(project->GetConfig<BaseConfig>(), nullptr);
}

TEST_F(ConfigRegistry, SetConfigReplacesTheSameClassAndDropsEmptyEntries) {
    ConfigManager registry;
    auto base = std::make_shared<BaseConfig>();
    auto derived = std::make_shared<DerivedConfig>();
    auto other = std::make_shared<OtherConfig>();
    registry.AllConfigs = {base, nullptr, derived, other};
    auto base2 = std::make_shared<BaseConfig>();
    registry.SetConfig(base2);
    // The derived entry is of another class and stays.
    EXPECT_EQ(registry.AllConfigs,
              (std::vector<std::shared_ptr<Engine::DataAsset>>{derived, other, base2}));
    registry.Clear();
    EXPECT_TRUE(registry.AllConfigs.empty());
}

struct MissingCase {
    const char* name;
    const char* file;  // written as ConfigManagerData.json; null for none
};

class MissingRegistry : public ConfigRegistry, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingRegistry, IsAnEmptyRegistryHeldForTheProcess) {
    if (GetParam().file) Write("ConfigManagerData.json", GetParam().file);
    Engine::ScopedLogCapture log;
    auto registry = ConfigManager::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->AllConfigs.empty());
    EXPECT_EQ(registry->GetConfig<BaseConfig>(), nullptr);
    // Authored later, it is still not read: the empty registry is kept.
    WriteBaseAndDerived();
    Write("ConfigManagerData.json", R"({"$type": "Corvane.Core.ConfigManager", "AllConfigs": [{"$ref": "Configs/Base"}]})");
    EXPECT_EQ(ConfigManager::Instance(), registry);
    EXPECT_TRUE(ConfigManager::Instance()->AllConfigs.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingRegistry,
                         ::testing::Values(MissingCase{"Absent", nullptr},
                                           MissingCase{"OtherType", R"({"$type": "Corvane.Core.ProjectConfig"})"},
                                           MissingCase{"BadJson", "{"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigRegistry, AuthoredLogConfigTakesOverAPlaceholderCategory) {
    std::vector<std::string> lines;
    Console::Sink previous =
        Console::SetSink([&](ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    int id = LogCategories::CreateCategory("ConfigTakeOver", LogLevel::All);
    Log::Verbose(id, "before");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[ConfigTakeOver]<", 0), 0u) << lines[0];  // timestamped

    Write("Logs/LogConfigs.json", R"({"$type": "Corvane.Core.LogConfigCollectionSO", "m_allConfigs": [
        {"m_categoryName": "ConfigTakeOver", "m_includeTimestamp": false, "m_enabledLogLevels": 12,
         "m_color": {"r": 1, "g": 0, "b": 0, "a": 1}}]})");
    Write("ConfigManagerData.json", R"({"$type": "Corvane.Core.ConfigManager",
        "AllConfigs": [{"$ref": "Logs/LogConfigs"}]})");
    {
        Engine::Application app;
        Engine::GameObject::Create("Logging")->AddComponent<AutoConsoleLogInitializer>();
    }
    lines.clear();
    Log::Info(id, "info is off now");
    Log::Warning(id, "warned");
    Log::Error(id, "failed");
    // One logger, re-initialised: no timestamp, Warning and Error only.
    EXPECT_EQ(lines, (std::vector<std::string>{"[ConfigTakeOver] warned", "[ConfigTakeOver] failed"}));
    EXPECT_EQ(LogCategories::CreateCategory("ConfigTakeOver"), id);
    Console::SetSink(std::move(previous));
}

}  // namespace
}  // namespace Corvane::Core
