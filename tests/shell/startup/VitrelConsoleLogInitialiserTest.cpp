#include "shell/startup/VitrelConsoleLogInitialiser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ConfigManager.h"
#include "core/Console.h"
#include "core/Log.h"
#include "core/LogConfigCollectionSO.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Vitrel::Test {
namespace {

using Corvane::Core::ConsoleLogConfig;
using Corvane::Core::LogLevel;

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Each first scene that is loaded wakes an initialiser; the categories are
// made once, or every line of an authored category would be printed twice.
TEST(VitrelConsoleLogInitialiser, CreatesTheAuthoredCategoriesOncePerRun) {
    Engine::Application app;
    VitrelConsoleLogInitialiser::ResetForTests();
    auto registry = Corvane::Core::ConfigManager::Instance();
    const auto saved = registry->AllConfigs;
    registry->Clear();

    // No authored settings yet: nothing happens, and a later scene tries again.
    Engine::GameObject::Create("Logging")->AddComponent<VitrelConsoleLogInitialiser>();
    EXPECT_FALSE(VitrelConsoleLogInitialiser::Initialised());

    auto collection = std::make_shared<Corvane::Core::LogConfigCollectionSO>();
    const ConsoleLogConfig authored("StartupLogOnce", false, LogLevel::Info, false);
    collection->m_allConfigs = {authored};
    registry->SetConfig(collection);
    for (int scene = 0; scene < 2; ++scene)
        Engine::GameObject::Create("Logging")->AddComponent<VitrelConsoleLogInitialiser>();
    EXPECT_TRUE(VitrelConsoleLogInitialiser::Initialised());

    // A placeholder for an existing category only answers its id.
    const int id = Corvane::Core::Log::CreateOrGetCategoryWithLogger<Corvane::Core::ConsoleLogger>(
        ConsoleLogConfig("StartupLogOnce", false, LogLevel::Info, true));
    std::string printed;
    auto previous = Corvane::Core::Console::SetSink(
        [&printed](Corvane::Core::ConsoleSeverity, const std::string& line) { printed += line + "\n"; });
    Corvane::Core::Log::Info(id, "printed once");
    Corvane::Core::Console::SetSink(previous);
    EXPECT_EQ(Occurrences(printed, "printed once"), 1) << printed;

    registry->AllConfigs = saved;
}

}  // namespace
}  // namespace Vitrel::Test
