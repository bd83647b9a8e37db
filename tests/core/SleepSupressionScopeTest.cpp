#include "core/SleepSupressionScope.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "core/Console.h"

namespace Corvane::Core {
namespace {

class SleepSupressionScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::Reset();
        Engine::Screen::SetSleepTimeout(30);
    }
    void TearDown() override { Engine::Screen::Reset(); }
};

TEST_F(SleepSupressionScopeTest, NestedScopesKeepTheDeviceAwakeUntilTheOuterOneCloses) {
    {
        SleepSupressionScope outer;
        EXPECT_EQ(Engine::Screen::sleepTimeout(), -1);
        {
            // The inner scope neither saves never-sleep as the value to restore
            // nor restores anything when it closes.
            SleepSupressionScope inner;
            EXPECT_EQ(SleepSupressionScope::Count(), 2);
        }
        EXPECT_EQ(Engine::Screen::sleepTimeout(), -1);
    }
    EXPECT_EQ(Engine::Screen::sleepTimeout(), 30);
    EXPECT_EQ(SleepSupressionScope::Count(), 0);
}

TEST_F(SleepSupressionScopeTest, AnExtraPopIsLoggedAndTheCountStaysAtZero) {
    std::string errors;
    Console::Sink previous = Console::SetSink([&](ConsoleSeverity severity, const std::string& line) {
        if (severity == ConsoleSeverity::Error) errors += line;
    });
    SleepSupressionScope::Pop();
    Console::SetSink(std::move(previous));
    EXPECT_NE(errors.find("Sleep Suppression is < 0! -1"), std::string::npos) << errors;
    EXPECT_EQ(SleepSupressionScope::Count(), 0);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), 30);

    // Balanced again afterwards.
    {
        SleepSupressionScope scope;
        EXPECT_EQ(Engine::Screen::sleepTimeout(), -1);
    }
    EXPECT_EQ(Engine::Screen::sleepTimeout(), 30);
}

TEST_F(SleepSupressionScopeTest, DisposeClosesTheScopeOnce) {
    SleepSupressionScope scope;
    scope.Dispose();
    scope.Dispose();
    EXPECT_EQ(SleepSupressionScope::Count(), 0);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), 30);
}

}  // namespace
}  // namespace Corvane::Core
