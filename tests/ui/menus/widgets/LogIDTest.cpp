/*
 * Checks four log categories: the markup that opens their lines, the levels they let through, and
 * that each name stands for a single id. An environment makes the categories before the tests run,
 * and the tests then pass their ids to Log and read the resulting lines through a console sink of
 * their own. The order matters, since the colour markup is fixed when a category is made.
 */
#include "ui/menus/widgets/LogID.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Console.h"
#include "core/Log.h"
#include "core/Logger.h"
#include "ui/screens/framework/LogID.h"

namespace {

using Corvane::Core::ConsoleLogger;
using Corvane::Core::Log;
using Corvane::Core::LogLevel;

// A category's logger takes the colour markup setting when the category is
// first made, and any test in this program may be the first to touch one:
// so they are made, with markup on, before any test runs.
class ColouredCategories : public ::testing::Environment {
public:
    // The calls are made for their side effect, and the ids are dropped. Markup is switched off
    // again afterwards, so categories made later do not inherit it.
    void SetUp() override {
        ConsoleLogger::SetColourize(true);
        Vitrel::LogID::UI();
        Vitrel::LogID::InputSystem();
        Vitrel::LogID::Leaderboards();
        Vitrel::LogID::Gameplay();
        ConsoleLogger::SetColourize(false);
    }
};
// Registered while statics are initialised, before main can start the tests. GoogleTest takes
// ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const coloured = ::testing::AddGlobalTestEnvironment(new ColouredCategories);

TEST(GameLogID, CategoriesCarryTheirColoursAndDropVerboseLines) {
    std::vector<std::string> lines;
    auto previous = Corvane::Core::Console::SetSink(
        [&lines](Corvane::Core::ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    struct Case {
        int id;
        const char* name;
        const char* colour;
    };
    const Case cases[] = {{Vitrel::LogID::UI(), "UI", "FFEB04FF"},
                          {Vitrel::LogID::InputSystem(), "InputSystem", "00FF00FF"},
                          {Vitrel::LogID::Leaderboards(), "Leaderboards", "0000FFFF"},
                          {Vitrel::LogID::Gameplay(), "Gameplay", "FF0000FF"}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Log::CanLog(LogLevel::Verbose, c.id));
        for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception})
            EXPECT_TRUE(Log::CanLog(level, c.id));
        // Emptied for each category, so that the count of one below covers this warning alone.
        lines.clear();
        Log::Warning(c.id, "w");
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: a UI line must open with <color=#FFEB04FF>[UI], and the rest is left open.
        EXPECT_EQ(line.rfind(std::string("<color=#") + c.colour + ">[" + c.name + "]", 0), 0u) << line;
    }
    Corvane::Core::Console::SetSink(std::move(previous));
}

TEST(GameLogID, EachNameIsOneCategory) {
    // The screen stack and the game reach "UI" through one id.
    EXPECT_EQ(Vitrel::LogID::UI(), Vitrel::UI::LogID::UI());
    // Creating a category under a name already in use gives back the existing id.
    EXPECT_EQ(Vitrel::LogID::UI(), Corvane::Core::LogCategories::CreateCategory("UI"));
    const int ids[] = {Vitrel::LogID::UI(), Vitrel::LogID::InputSystem(), Vitrel::LogID::Leaderboards(),
                       Vitrel::LogID::Gameplay()};
    // Starting j at i + 1 compares each of the six pairs once and no id with itself.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(ids[i], ids[j]);
    EXPECT_EQ(Vitrel::LogID::Gameplay(), Corvane::Core::LogCategories::CreateCategory("Gameplay"));
}

}  // namespace
