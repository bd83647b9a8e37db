// Lookups of one table of the plug-in locale layer: bracketed
// substitutions, placeholders counted against the arguments, and texts
// that do not format.
#include "localisation/LocalesStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Debug.h"

namespace Mirel::Localization {
namespace {

std::shared_ptr<LocalesStorage::Table> Table() {
    return std::make_shared<LocalesStorage::Table>(LocalesStorage::Table{
        {"TITLE", "Vitrel"},
        {"WELCOME", "Welcome to [TITLE], [TITLE] fan"},
        {"UNKNOWN", "Ask [NOBODY] about [TITLE]"},
        {"NESTED", "<[WELCOME]>"},
        {"EMPTY", ""},
        {"TWO", "{0} and {1}"},
        {"TWICE", "{0}+{0}"},
        {"SCORE", "[TITLE]: {0:N0}"},
        {"SELF", "a[SELF]"},
        {"PING", "p[PONG]"},
        {"PONG", "q[PING]"},
        {"BROKEN", "{0} {name}"},
    });
}

TEST(LocalesStorage, TextsTheirSubstitutionsAndTheirArguments) {
    struct Case {
        const char* id;
        std::vector<Base::FormatArg> args;
        const char* expected;
    };
    const Case cases[] = {
        {"TITLE", {}, "Vitrel"},
        // Every occurrence of a bracketed key gets its entry's text.
        {"WELCOME", {}, "Welcome to Vitrel, Vitrel fan"},
        // A bracketed name that is no key loses its brackets.
        {"UNKNOWN", {}, "Ask NOBODY about Vitrel"},
        {"NESTED", {}, "<Welcome to Vitrel, Vitrel fan>"},
        {"MISSING", {}, "MISSING"},
        {"EMPTY", {}, "EMPTY"},
        {"", {}, ""},
        // Fewer arguments than distinct placeholders: left unformatted.
        {"TWO", {1}, "{0} and {1}"},
        {"TWO", {1, "two"}, "1 and two"},
        {"TWO", {}, "{0} and {1}"},
        {"TWICE", {7}, "7+7"},
        {"SCORE", {1234567}, "Vitrel: 1,234,567"},
        // A text that names itself stops after a fixed depth with the bare name.
        {"SELF", {}, "aaaaaaaaSELF"},
        {"PING", {}, "pqpqpqpqPING"},
    };
    LocalesStorage storage(Table());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.args.size()) + " arguments");
        EXPECT_EQ(storage.TryGet(c.id, c.args), c.expected);
    }
}

TEST(LocalesStorage, ATextThatDoesNotFormatIsLoggedAndShownUnformatted) {
    LocalesStorage storage(Table());
    Engine::ScopedLogCapture log;
    std::string text;
    EXPECT_NO_THROW(text = storage.TryGet("BROKEN", {1, 2}));
    EXPECT_EQ(text, "{0} {name}");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("String \"{0} {name}\" can not be formatted"), std::string::npos) << log.Text();
}

TEST(LocalesStorage, MergingKeepsPresentTextsAndSharesTheTable) {
    auto table = Table();
    LocalesStorage storage(table);
    storage.AddTranslationData({{"TITLE", "Other"}, {"NEW", "[TITLE] is new"}});
    EXPECT_EQ(storage.TryGet("NEW"), "Vitrel is new");
    EXPECT_TRUE(storage.ContainsKey("NEW"));
    EXPECT_EQ(table->at("NEW"), "[TITLE] is new") << "the table handed in is the one kept";
    EXPECT_FALSE(LocalesStorage(nullptr).ContainsKey("TITLE"));
}

}  // namespace
}  // namespace Mirel::Localization
