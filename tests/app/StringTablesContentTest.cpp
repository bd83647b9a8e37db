// The shipped string tables: every table of the base manifest loads through
// the resources without a message, English holds every key any table has,
// every language holds the main-road keys, and translations keep the
// placeholders and markup of the English text.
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
#include "localisation/LocalisationManifest.h"
#include "ui/framework/SmartTextParser.h"

using Corvane::Localisation::LocalisationBaseManifest;
using Corvane::Localisation::Definitions::StringTableData;

namespace {

std::vector<std::string> MainRoadKeys() {
    std::ifstream in(std::string(std::getenv("VITREL_SOURCE_DIR")) + "/tools/localisation/main_road_keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') keys.push_back(line);
    return keys;
}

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
    Corvane::UI::SmartTextParser::Parse(Base::Utf8ToUtf16(text), tags);
    std::vector<std::pair<int, int>> kinds;
    for (const auto& tag : tags) kinds.emplace_back(static_cast<int>(tag.Type), static_cast<int>(tag.Mode));
    return kinds;
}

std::map<std::string, std::string> Entries(const StringTableData& table) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : table.Strings) EXPECT_TRUE(entries.emplace(entry.Key, entry.Value).second) << entry.Key;
    return entries;
}

TEST(StringTablesContent, EveryTableLoadsAndKeepsTheEnglishShape) {
    RegisterGameContent();
    Engine::Application app;
    Engine::ScopedLogCapture log;
    auto manifest = LocalisationBaseManifest::LoadResource();
    ASSERT_TRUE(manifest);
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
        for (const std::string& key : mainRoad) EXPECT_TRUE(entries.count(key)) << language << " lacks " << key;
        for (const auto& [key, value] : entries) {
            auto it = english.find(key);
            if (it == english.end()) {
                ADD_FAILURE() << language << ": " << key << " is not in the English table";
                continue;
            }
            EXPECT_FALSE(value.empty()) << language << " " << key;
            EXPECT_EQ(Placeholders(value), Placeholders(it->second)) << language << " " << key;
            EXPECT_EQ(Tags(value), Tags(it->second)) << language << " " << key;
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0) << log.Text();
}

}  // namespace
