#include "core/Log.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/Console.h"
#include "engine/runtime/Debug.h"

namespace Corvane::Core {
namespace {

// Captures console lines for the duration of a test.
class CapturedConsole {
public:
    CapturedConsole() {
        m_previous = Console::SetSink([this](ConsoleSeverity s, const std::string& line) { lines.push_back({s, line}); });
    }
    ~CapturedConsole() { Console::SetSink(std::move(m_previous)); }
    struct Line {
        ConsoleSeverity severity;
        std::string text;
    };
    std::vector<Line> lines;

private:
    Console::Sink m_previous;
};

// Every test uses its own category names: the hub never forgets a category.
std::string UniqueName(const char* base) {
    static int counter = 0;
    return std::string(base) + std::to_string(++counter);
}

TEST(Log, LineCarriesCategoryTimestampAndMessage) {
    CapturedConsole console;
    std::string name = UniqueName("Cat");
    int id = LogCategories::CreateCategory(name);
    Log::Info(id, "hello {0} and {1}", 42, "x");
    ASSERT_EQ(1u, console.lines.size());
    EXPECT_TRUE(std::regex_match(console.lines[0].text,
                                 std::regex("\\[" + name + "\\]<\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d> hello 42 and x")))
        << console.lines[0].text;
}

TEST(Log, SeveritiesReachTheirOutputs) {
    CapturedConsole console;
    int id = LogCategories::CreateCategory(UniqueName("Sev"), LogLevel::All);
    Log::Verbose(id, "v");
    Log::Info(id, "i");
    Log::Warning(id, "w");
    Log::Error(id, "e");
    Log::Exception(id, "x");
    std::vector<ConsoleSeverity> expected = {ConsoleSeverity::Info, ConsoleSeverity::Info, ConsoleSeverity::Warning,
                                             ConsoleSeverity::Error, ConsoleSeverity::Error};
    ASSERT_EQ(expected.size(), console.lines.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], console.lines[i].severity) << i;
}

TEST(Log, CategoryLinesReachTheEngineLogEvent) {
    CapturedConsole console;
    struct Seen {
        std::string text;
        Engine::LogType type;
    };
    std::vector<Seen> seen;
    Engine::Debug::LogHandler handler = [&](const std::string& text, const std::string& stack, Engine::LogType type) {
        EXPECT_TRUE(stack.empty());
        seen.push_back({text, type});
    };
    Engine::Debug::AddLogMessageHandler(handler);
    int id = LogCategories::CreateCategory(UniqueName("Event"), LogLevel::All);
    Log::Verbose(id, "v");
    Log::Info(id, "i {0}", 1);
    Log::Warning(id, "w");
    Log::Error(id, "e");
    Log::Exception(id, "x");
    Engine::Debug::RemoveLogMessageHandler(handler);
    const Engine::LogType expected[] = {Engine::LogType::Log, Engine::LogType::Log, Engine::LogType::Warning,
                                        Engine::LogType::Error, Engine::LogType::Exception};
    ASSERT_EQ(seen.size(), 5u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].type, expected[i]) << i;
        EXPECT_EQ(seen[i].text, console.lines[i].text) << i;  // the line as written, category prefix included
    }
}

TEST(Log, DefaultLevelsDropVerbose) {
    CapturedConsole console;
    int id = LogCategories::CreateCategory(UniqueName("Quiet"));
    EXPECT_FALSE(Log::CanLog(LogLevel::Verbose, id));
    EXPECT_TRUE(Log::CanLog(LogLevel::Info, id));
    Log::Verbose(id, "hidden");
    EXPECT_TRUE(console.lines.empty());
}

TEST(Log, NoLevelsSilenceACategory) {
    CapturedConsole console;
    int id = LogCategories::CreateCategory(UniqueName("Mute"), LogLevel::None);
    Log::Error(id, "hidden");
    Log::Exception(id, "hidden");
    EXPECT_TRUE(console.lines.empty());
}

TEST(Log, MessageWithoutArgumentsIsVerbatim) {
    CapturedConsole console;
    ConsoleLogConfig config(UniqueName("Raw"), false, LogLevel::NoVerbose, true);
    int id = Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(config);
    Log::Info(id, "keep {0} and }{");
    ASSERT_EQ(1u, console.lines.size());
    EXPECT_EQ("[" + config.CategoryName() + "] keep {0} and }{", console.lines[0].text);
}

TEST(Log, UnregisteredCategoriesWriteNothing) {
    CapturedConsole console;
    Log::Error(-1, "nothing");
    Log::Error(1 << 30, "nothing");
    EXPECT_FALSE(Log::CanLog(LogLevel::Error, -1));
    EXPECT_TRUE(console.lines.empty());
}

TEST(Log, CategoryIdsAreSequentialAndStable) {
    std::string a = UniqueName("Seq"), b = UniqueName("Seq");
    int first = LogCategories::CreateCategory(a);
    int second = LogCategories::CreateCategory(b);
    EXPECT_EQ(first + 1, second);
    EXPECT_EQ(first, LogCategories::CreateCategory(a));
    CapturedConsole console;
    Log::Info(first, "once");
    EXPECT_EQ(1u, console.lines.size());
}

TEST(Log, AuthoredConfigTakesOverThePlaceholderInPlace) {
    CapturedConsole console;
    std::string name = UniqueName("Core");
    int id = LogCategories::CreateCategory(name);
    ConsoleLogConfig authored(name, false, LogLevel::All, ColourEnum::Red, false);
    EXPECT_EQ(id, Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(authored));
    Log::Verbose(id, "now visible");
    ASSERT_EQ(1u, console.lines.size());
    EXPECT_EQ("[" + name + "] now visible", console.lines[0].text);

    // A second authored config finds no placeholder left: it adds a logger.
    console.lines.clear();
    EXPECT_EQ(id, Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(authored));
    Log::Info(id, "twice");
    EXPECT_EQ(2u, console.lines.size());
}

TEST(Log, AuthoredBeforeCodeMadeWins) {
    CapturedConsole console;
    std::string name = UniqueName("Early");
    ConsoleLogConfig authored(name, false, LogLevel::Error, false);
    int id = Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(authored);
    EXPECT_EQ(id, LogCategories::CreateCategory(name, LogLevel::All));
    Log::Info(id, "still filtered");
    Log::Error(id, "shown");
    ASSERT_EQ(1u, console.lines.size());
    EXPECT_EQ("[" + name + "] shown", console.lines[0].text);
}

TEST(Log, LoggerRejectsAConfigOfAnotherClass) {
    struct OtherConfig : ILogConfig {
        std::string name = "x";
        const std::string& CategoryName() const override { return name; }
        LogLevel EnabledLogLevels() const override { return LogLevel::All; }
        bool PlaceHolder() const override { return false; }
        std::unique_ptr<ILogConfig> Clone() const override { return std::make_unique<OtherConfig>(*this); }
    };
    ConsoleLogger logger;
    EXPECT_THROW(logger.Initialize(OtherConfig{}), Base::InvalidCastException);
}

TEST(Log, ColourMarkupWhenColourising) {
    CapturedConsole console;
    ConsoleLogger::SetColourize(true);
    ConsoleLogConfig config(UniqueName("Tint"), false, LogLevel::NoVerbose, ConsoleLogConfig::Yellow, true);
    int id = Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(config);
    ConsoleLogger::SetColourize(false);
    Log::Warning(id, "w");
    ASSERT_EQ(1u, console.lines.size());
    EXPECT_EQ("<color=#FFEB04FF>[" + config.CategoryName() + "] w</color>", console.lines[0].text);
}

TEST(Log, CoreCategoriesExist) {
    for (int id : {LogID::CORE(), LogID::GAME_OBJECT_POOL(), LogID::PLATFORM(), LogID::KVS()}) {
        EXPECT_GT(id, 0);
        EXPECT_TRUE(Log::CanLog(LogLevel::Info, id));
    }
}

}  // namespace
}  // namespace Corvane::Core
