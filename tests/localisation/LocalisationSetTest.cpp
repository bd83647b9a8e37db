/*
 * Tests one LocalisationSet on its own: loading a language's table from its manifest, looking
 * texts up, formatting them, and ordering sets against each other. Most cases use a MemoryManifest
 * filled by the test, and the blocking load also uses the shipped base manifest. A load reports
 * failure through its result and a console line and leaves the earlier table in place, so the
 * tests check the return value, the captured lines and a lookup together.
 */
#include "localisation/LocalisationSet.h"

#include <gtest/gtest.h>

#include "LocalisationFixture.h"
#include "MemoryManifest.h"

namespace Corvane::Localisation::Testing {
namespace {

class LocalisationSetTest : public LocalisationFixture {};

// Takes the result straight from the task, so these tests run no frames.
bool Loaded(LocalisationSet& set, const std::string& language) { return set.LoadAsync(language).Result(); }

TEST_F(LocalisationSetTest, ADuplicateKeyKeepsItsFirstValueAndTheLoadSucceeds) {
    auto manifest = std::make_shared<MemoryManifest>("Doubled", 1);
    // K appears twice, with another key between. The first value stays, the second is reported,
    // and the load still counts as a success.
    manifest->AddTable("english", {{"K", "first"}, {"OTHER", "other"}, {"K", "second"}});
    LocalisationSet set(manifest);
    EXPECT_TRUE(Loaded(set, "english"));
    std::string text;
    EXPECT_TRUE(set.TryTranslate("K", text));
    EXPECT_EQ(text, "first");
    EXPECT_EQ(CountLines("Key K already in localisation dict"), 1);
    EXPECT_FALSE(manifest->LoadedData()) << "the manifest lets go of its table after the load";
}

TEST_F(LocalisationSetTest, FailedLoadsKeepThePreviousTable) {
    auto manifest = std::make_shared<MemoryManifest>("EnglishOnly", 1);
    manifest->AddTable("english", {{"HELLO", "Hello"}});
    // Makes the french case differ from german below: german is not listed at all, while french
    // passes the list and fails when its table is fetched. Both end in the same message.
    manifest->m_supportedLanguages.push_back("french");  // listed, but its table is missing
    LocalisationSet set(manifest);
    ASSERT_TRUE(Loaded(set, "english"));

    struct Case {
        const char* language;
        const char* message;
    } cases[] = {
        {"german", "Unable to load language resource : german for EnglishOnly"},
        {"french", "Unable to load language resource : french for EnglishOnly"},
        {"", "No language specified for manifest : EnglishOnly"},
    };
    for (const Case& c : cases) {
        // Drops the lines of the load before, so that the count of 1 belongs to this case alone.
        lines.clear();
        EXPECT_FALSE(Loaded(set, c.language)) << c.language;
        EXPECT_EQ(CountLines(c.message), 1) << c.language;
        std::string text;
        EXPECT_TRUE(set.TryTranslate("HELLO", text));
        EXPECT_EQ(text, "Hello") << "English stays after " << c.language;
    }
}

TEST_F(LocalisationSetTest, AnEmptyTableLoadsAndAnswersNothing) {
    auto manifest = std::make_shared<MemoryManifest>("Empty", 1);
    manifest->AddTable("english", {{"", "keyless"}});
    LocalisationSet set(manifest);
    EXPECT_FALSE(set.StringsLoaded());
    EXPECT_TRUE(Loaded(set, "english"));
    // Loaded and having texts are separate things: the flag turns true even though this table can
    // answer no lookup.
    EXPECT_TRUE(set.StringsLoaded());
    std::string text = "stale";
    EXPECT_FALSE(set.TryTranslate("", text)) << "an empty key is never looked up";
    EXPECT_EQ(text, "");
    EXPECT_FALSE(set.TryTranslate("MISSING", text));
}

TEST_F(LocalisationSetTest, FormattingThatDoesNotFitComesBackUnformatted) {
    auto manifest = std::make_shared<MemoryManifest>("Formats", 1);
    manifest->AddTable("english", {{"TWO", "{0} {1}"}, {"ONE", "Score: {0}"}});
    LocalisationSet set(manifest);
    ASSERT_TRUE(Loaded(set, "english"));

    const Base::FormatArg one[] = {Base::FormatArg(7)};
    const Base::FormatArg two[] = {Base::FormatArg(7), Base::FormatArg("x")};
    std::string text;
    EXPECT_TRUE(set.TryTranslateWithParameter("ONE", text, std::span<const Base::FormatArg>(one)));
    EXPECT_EQ(text, "Score: 7");
    EXPECT_TRUE(set.TryTranslateWithParameter("TWO", text, std::span<const Base::FormatArg>(two)));
    EXPECT_EQ(text, "7 x");
    EXPECT_EQ(CountLines("Exception while formatting"), 0);

    // The text needs two arguments and gets one. The formatting error is caught and logged, and
    // the call still returns true because the key exists.
    EXPECT_TRUE(set.TryTranslateWithParameter("TWO", text, std::span<const Base::FormatArg>(one)));
    EXPECT_EQ(text, "{0} {1}");
    // The message gives the number of arguments, not their values: one argument was passed, and
    // that argument is 7.
    EXPECT_EQ(CountLines("Exception while formatting string id: TWO, format string: {0} {1}, parameters: 1. E: "), 1);

    // No argument list at all is logged as null, which keeps it apart from a list that is merely
    // too short.
    EXPECT_TRUE(set.TryTranslateWithParameter("ONE", text, std::nullopt));
    EXPECT_EQ(text, "Score: {0}");
    EXPECT_EQ(CountLines("format string: Score: {0}, parameters: null. E: "), 1);

    EXPECT_FALSE(set.TryTranslateWithParameter("NONE", text, std::span<const Base::FormatArg>(one)));
    EXPECT_EQ(text, "");
}

TEST_F(LocalisationSetTest, BlockingLoadsNeedTheBaseManifest) {
    LocalisationSet streamed(std::make_shared<MemoryManifest>("Streamed", 1));
    // A blocking load is refused for a manifest other than the base one, even before the language
    // matters; the message calls such a manifest streaming.
    EXPECT_FALSE(streamed.Load("english"));
    EXPECT_EQ(CountLines("Cannot load streaming resource with blocking call : english for Streamed"), 1);

    LocalisationSet none(nullptr);
    EXPECT_FALSE(none.Load("english"));
    EXPECT_EQ(CountLines("Manifest is null, cannot load localisation"), 1);
    EXPECT_FALSE(Loaded(none, "english"));
    // This text is also the beginning of the line logged by Load() above, so the count is 2: one
    // from the blocking call and one from LoadAsync().
    EXPECT_EQ(CountLines("Manifest is null"), 2);

    LocalisationSet base(LocalisationBaseManifest::LoadResource());
    ASSERT_TRUE(base.Manifest());
    EXPECT_FALSE(base.Load("klingon")) << "an unlisted language fails quietly";
    EXPECT_TRUE(base.Load("english"));
    std::string text;
    EXPECT_TRUE(base.TryTranslate("MAIN_MENU", text));
    EXPECT_EQ(text, "Main Menu");
}

TEST_F(LocalisationSetTest, HigherSortingOrdersSortFirstAndLanguagesMergeInManifestOrder) {
    auto high = std::make_shared<MemoryManifest>("High", 5);
    // The tables can stay empty, since only the list of languages and the sorting order matter
    // here.
    high->AddTable("french", {});
    high->AddTable("english", {});
    auto low = std::make_shared<MemoryManifest>("Low", 1);
    low->AddTable("english", {});
    low->AddTable("arabic", {});
    LocalisationSet first(high), second(low), same(std::make_shared<MemoryManifest>("Same", 5));
    // The comparison is turned round: 5 against 1 gives -1, so an ordinary ascending sort puts the
    // higher order in front.
    EXPECT_EQ(first.CompareTo(second), -1);
    EXPECT_EQ(second.CompareTo(first), 1);
    EXPECT_EQ(first.CompareTo(same), 0);

    std::vector<std::string> languages;
    first.GetSupportedLanguages(languages);
    // Adds to the list already there and skips what it holds: english is present from the first
    // set, so only arabic is appended.
    second.GetSupportedLanguages(languages);
    EXPECT_EQ(languages, (std::vector<std::string>{"french", "english", "arabic"}));
}

}  // namespace
}  // namespace Corvane::Localisation::Testing
