// The shipped string tables: every table of the base manifest loads through
// the resources without a message, English holds every key any table has,
// every language holds the main-road keys, and translations keep the
// placeholders and markup of the English text; every name a world or level
// shows on its start label has an English text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "base/Unicode.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "localisation/LocalisationManifest.h"
#include "ui/framework/SmartTextParser.h"

using Corvane::Localisation::LocalisationBaseManifest;
using Corvane::Localisation::Definitions::StringTableData;

namespace {

// Reads the key list one key a line, skipping blank lines and those starting with '#'. A file that
// can't be opened gives an empty list, which the caller must check for; otherwise its loop over
// the keys would pass without testing anything.
std::vector<std::string> MainRoadKeys() {
    std::ifstream in(std::string(std::getenv("VITREL_SOURCE_DIR")) + "/tools/localisation/main_road_keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') keys.push_back(line);
    return keys;
}

// Finds numbered placeholders such as "{0}" or "{0:N2}"; "{name}" doesn't match, as a digit must
// follow the brace. A multiset ignores order but counts repeats: "{0} of {1}" equals "{1} / {0}",
// while "{0} {0}" differs from "{0}". The whole match is kept, so a changed format inside the
// braces differs too.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The tags in order, by kind and mode; positions differ between languages.
std::vector<std::pair<int, int>> Tags(const std::string& text) {
    std::vector<Corvane::UI::Tag> tags;
    // Only the tag list is wanted here; the call's return value is dropped.
    Corvane::UI::SmartTextParser::Parse(Base::Utf8ToUtf16(text), tags);
    std::vector<std::pair<int, int>> kinds;
    for (const auto& tag : tags) kinds.emplace_back(static_cast<int>(tag.Type), static_cast<int>(tag.Mode));
    return kinds;
}

// Turns a table into a sorted map for lookup by key. A duplicate key fails the running test and
// names the key, but the loop goes on and the first value stays.
std::map<std::string, std::string> Entries(const StringTableData& table) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : table.Strings) EXPECT_TRUE(entries.emplace(entry.Key, entry.Value).second) << entry.Key;
    return entries;
}

TEST(StringTablesContent, EveryTableLoadsAndKeepsTheEnglishShape) {
    RegisterGameContent();
    Engine::Application app;
    // Must stand before the first load, since the count at the end of the test covers what was
    // logged from here on.
    Engine::ScopedLogCapture log;
    auto manifest = LocalisationBaseManifest::LoadResource();
    ASSERT_TRUE(manifest);
    // A fixed count, so adding or dropping a language means changing this number too.
    ASSERT_EQ(manifest->m_supportedLanguages.size(), 33u);
    auto englishTable = manifest->Load("english");
    ASSERT_TRUE(englishTable);
    const std::map<std::string, std::string> english = Entries(*englishTable);
    const std::vector<std::string> mainRoad = MainRoadKeys();
    ASSERT_FALSE(mainRoad.empty());

    for (const std::string& language : manifest->m_supportedLanguages) {
        auto table = manifest->Load(language);
        ASSERT_TRUE(table) << language;
        const std::map<std::string, std::string> entries = Entries(*table);
        // These keys must exist in each language. Another English key may be missing from a
        // translation without failing here.
        for (const std::string& key : mainRoad) EXPECT_TRUE(entries.count(key)) << language << " lacks " << key;
        // Checked from the translation towards English: a key unknown to English is reported and
        // skipped, as there is no English text to compare it with.
        for (const auto& [key, value] : entries) {
            auto it = english.find(key);
            if (it == english.end()) {
                ADD_FAILURE() << language << ": " << key << " is not in the English table";
                continue;
            }
            EXPECT_FALSE(value.empty()) << language << " " << key;
            EXPECT_EQ(Placeholders(value), Placeholders(it->second)) << language << " " << key;
            // Compared in sequence, unlike the placeholders, so a translation that swaps two
            // different tags fails.
            EXPECT_EQ(Tags(value), Tags(it->second)) << language << " " << key;
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0) << log.Text();
}

// A missing key shows on the start label as "#KEY".
TEST(StringTablesContent, EveryShippedWorldAndLevelNameHasAnEnglishText) {
    using Vitrel::Gameplay::GameplayResources;
    using Vitrel::Gameplay::WorldData;
    RegisterGameContent();
    Engine::Application app;
    auto englishTable = LocalisationBaseManifest::LoadResource()->Load("english");
    ASSERT_TRUE(englishTable);
    const std::map<std::string, std::string> english = Entries(*englishTable);
    auto resources = Engine::Resources::Load<GameplayResources>(GameplayResources::kPath);
    ASSERT_TRUE(resources && resources->Worlds);
    // A local list, so the special worlds can be appended without touching the resource's own.
    std::vector<std::shared_ptr<WorldData>> worlds = resources->Worlds->Worlds();
    for (const auto& world : {resources->Worlds->BonusWorld(), resources->Worlds->EndlessWorld(),
                              resources->Worlds->EndlessCoopWorld(), resources->Worlds->TimeAttackWorld(),
                              resources->Worlds->TimeAttackCoopWorld(), resources->Worlds->BossRush()})
        worlds.push_back(world);
    // Six worlds are appended above, so the resource's own list must hold ten. A null world still
    // counts here and is caught in the loop below.
    ASSERT_EQ(worlds.size(), 16u);
    for (const auto& world : worlds) {
        ASSERT_TRUE(world);
        std::vector<std::string> keys = {world->WorldName(), world->FlavourText()};
        for (const auto& level : world->Levels()) keys.push_back(level->Title());
        for (const std::string& key : keys) {
            // An empty key means there is no text to show, for example a world without flavour
            // text, so it needs no entry.
            if (!key.empty()) {
                EXPECT_TRUE(english.count(key)) << world->WorldName() << " names " << key;
            }
        }
    }
}

}  // namespace
