#include "core/StopwatchLog.h"

#include <gtest/gtest.h>

#include "engine/runtime/Debug.h"

namespace Corvane::Core {
namespace {

TEST(StopwatchLog, OutsideTheEngineTheTimeGoesToTheConsoleOnce) {
    Engine::ScopedLogCapture log;
    {
        StopwatchLog scope("Loading");
        scope.Dispose();
        const double elapsed = scope.ElapsedSeconds();
        EXPECT_GE(elapsed, 0.0);
        EXPECT_EQ(scope.ElapsedSeconds(), elapsed);  // stopped
    }  // the destructor does not log again
    EXPECT_EQ(log.Count(Engine::LogType::Log), 1);
    EXPECT_EQ(log.Text().rfind("Loading took ", 0), 0u) << log.Text();
    EXPECT_NE(log.Text().find("s"), std::string::npos);
}

}  // namespace
}  // namespace Corvane::Core
