// Reading the plug-in locale layer's tables from text assets: the shipped
// ones and small ones of the test's own.
#include "localisation/LocaleDeserializer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Exceptions.h"
#include "engine/runtime/Debug.h"
#include "engine/content/Resources.h"
#include "support/TempContentRoot.h"

namespace Mirel::Localization {
namespace {

// SeparatedJsons is the mode in which each language has a text asset of its own, such as
// Locales/It.
std::unique_ptr<IDeserializer> Reader() { return LocaleDeserializer::Create(DeserializeMode::SeparatedJsons); }

// Reduces a table to its keys, so that tables in different languages can be compared while their
// texts differ.
std::set<std::string> Keys(const IDeserializer::Table& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table) keys.insert(key);
    return keys;
}

// Tables read stay cached: each test starts from none.
class LocaleDeserializerTest : public ::testing::Test {
protected:
    LocaleDeserializerTest() { Engine::Resources::UnloadAll(); }
    ~LocaleDeserializerTest() override { Engine::Resources::UnloadAll(); }
};

TEST_F(LocaleDeserializerTest, EveryShippedTableHasTheDefaultTablesKeys) {
    auto reader = Reader();
    Engine::ScopedLogCapture log;
    reader->Deserialize(Language::En);
    // The keys are copied out before the loop, because each later Deserialize() changes what
    // Locales() returns.
    const std::set<std::string> english = Keys(*reader->Locales());
    EXPECT_FALSE(english.empty());
    for (Language language : {Language::Ru, Language::Fr, Language::Ge, Language::It, Language::Sp}) {
        SCOPED_TRACE(ToString(language));
        reader->Deserialize(language);
        EXPECT_EQ(Keys(*reader->Locales()), english);
        // Falling back to the default table would also pass the key comparison above. A language
        // name other than "English" shows that the language's own table was read.
        EXPECT_NE(reader->Locales()->at("LANGUAGE_NAME"), "English");
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(LocaleDeserializerTest, AMissingTableFallsBackToTheDefaultOneAndThenToNone) {
    Vitrel::Tests::TempContentRoot root("vitrel-locales");
    // Of these three members only HELLO has a string value. The number and the nested object are
    // dropped without spoiling the rest, which leaves a table of one entry.
    root.Write("Locales/En.txt", R"({"HELLO": "Hello", "COUNT": 3, "NESTED": {"A": "b"}})");
    auto reader = Reader();
    {
        Engine::ScopedLogCapture log;
        reader->Deserialize(Language::It);
        EXPECT_EQ(*reader->Locales(), (IDeserializer::Table{{"HELLO", "Hello"}})) << "texts only";
        EXPECT_NE(log.Text().find("No locale at path: Locales/It.\nDefine default En"), std::string::npos)
            << log.Text();
    }
    std::filesystem::remove(root.path() / "Resources" / "Locales" / "En.txt");
    // Deleting the file is not enough: the asset read earlier is still cached and would be found
    // again, so the second fallback would never be reached.
    Engine::Resources::UnloadAll();
    {
        Engine::ScopedLogCapture log;
        // Holds on to the first table across the next read. Its size staying 1 while Locales()
        // turns empty shows that a read puts a new table in place instead of clearing the old one.
        auto before = reader->Locales();
        reader->Deserialize(Language::It);
        EXPECT_TRUE(reader->Locales()->empty());
        EXPECT_EQ(before->size(), 1u) << "a table handed out earlier is left as it was";
        EXPECT_NE(log.Text().find("No default locale at path: Locales/En"), std::string::npos) << log.Text();
    }
}

TEST_F(LocaleDeserializerTest, ATableThatIsNoObjectReadsAsEmpty) {
    Vitrel::Tests::TempContentRoot root("vitrel-locales");
    root.Write("Locales/Fr.txt", R"(["not", "a", "table")");
    auto reader = Reader();
    Engine::ScopedLogCapture log;
    reader->Deserialize(Language::Fr);
    EXPECT_TRUE(reader->Locales()->empty());
    // The caller sees no exception from the failed read, just an empty table and a single error in
    // the log.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
}

TEST_F(LocaleDeserializerTest, ATableWrittenOutReadsBack) {
    Vitrel::Tests::TempContentRoot root("vitrel-locales");
    // Quotes and a backslash must be escaped in JSON, and the accented letter takes more than one
    // byte in UTF-8, so the round trip covers both escaping and encoding.
    const IDeserializer::Table table{{"QUOTE", "\"quoted\" \\ text"}, {"ACCENT", "Créditos"}};
    root.Write("Locales/Sp.txt", LocaleDeserializer::SeparatedJsonsDeserializer::Serialize(table));
    auto reader = Reader();
    reader->Deserialize(Language::Sp);
    EXPECT_EQ(*reader->Locales(), table);
}

TEST_F(LocaleDeserializerTest, AnotherModeIsRefused) {
    try {
        LocaleDeserializer::Create(static_cast<DeserializeMode>(3));
        // Reached only if Create() returns. An exception of another type would slip past the catch
        // below and fail the test as well.
        FAIL() << "no exception";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "unhandled mode 3");
    }
}

}  // namespace
}  // namespace Mirel::Localization
