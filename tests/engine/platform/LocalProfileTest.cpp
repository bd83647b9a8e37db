#include "engine/platform/LocalProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/runtime/Debug.h"
#include "PlatformTestSupport.h"

namespace Engine {
namespace {

using Testing::ScopedEnv;
using Testing::TempDataFolder;

bool IsLettersAndDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalProfileTest : public ::testing::Test {
protected:
    ScopedEnv m_id{"VITREL_PROFILE_ID", nullptr};
    ScopedEnv m_gamerId{"VITREL_PROFILE_GAMER_ID", nullptr};
    ScopedEnv m_handle{"VITREL_PROFILE_HANDLE", nullptr};
    ScopedEnv m_token{"VITREL_PROFILE_TOKEN", nullptr};
    ScopedEnv m_language{"VITREL_PROFILE_LANGUAGE", nullptr};
    TempDataFolder m_data;
};

TEST_F(LocalProfileTest, TheProfileIsTheSameAcrossRunsOnOneDataFolder) {
    StandInProfile first = LocalProfile::Load();
    EXPECT_FALSE(first.playerId.empty());
    EXPECT_FALSE(first.handle.empty());
    EXPECT_TRUE(IsLettersAndDigits(first.legacyGamerProfileId)) << first.legacyGamerProfileId;
    EXPECT_FALSE(first.legacyGamerAccessToken.empty());

    m_data.Restart();
    StandInProfile second = LocalProfile::Load();
    EXPECT_EQ(second.playerId, first.playerId);
    EXPECT_EQ(second.handle, first.handle);
    EXPECT_EQ(second.legacyGamerProfileId, first.legacyGamerProfileId);
    // The token is a secret: drawn per run, never written to the settings file.
    std::string stored = FileText(PlayerPrefs::FilePath());
    EXPECT_NE(stored.find(first.legacyGamerProfileId), std::string::npos);
    EXPECT_EQ(stored.find(first.legacyGamerAccessToken), std::string::npos);
    EXPECT_EQ(stored.find(second.legacyGamerAccessToken), std::string::npos);

    TempDataFolder otherMachine;
    EXPECT_NE(LocalProfile::Load().playerId, first.playerId);
}

TEST_F(LocalProfileTest, TheEnvironmentNamesAnotherPlayerWithAProfileOfItsOwn) {
    StandInProfile mine = LocalProfile::Load();
    StandInProfile other;
    {
        ScopedEnv id("VITREL_PROFILE_ID", "tester-2");
        other = LocalProfile::Load();
        m_data.Restart();
        EXPECT_EQ(LocalProfile::Load().legacyGamerProfileId, other.legacyGamerProfileId);
    }
    EXPECT_EQ(other.playerId, "tester-2");
    EXPECT_NE(other.legacyGamerProfileId, mine.legacyGamerProfileId);  // its own save file
    EXPECT_EQ(LocalProfile::Load().playerId, mine.playerId);           // the override is not kept

    ScopedEnv handle("VITREL_PROFILE_HANDLE", "Ada");
    ScopedEnv gamerId("VITREL_PROFILE_GAMER_ID", "Gamer42");
    ScopedEnv token("VITREL_PROFILE_TOKEN", "tok");
    ScopedEnv language("VITREL_PROFILE_LANGUAGE", "pt-BR");
    StandInProfile overridden = LocalProfile::Load();
    EXPECT_EQ(overridden.playerId, mine.playerId);
    EXPECT_EQ(overridden.handle, "Ada");
    EXPECT_EQ(overridden.legacyGamerProfileId, "Gamer42");
    EXPECT_EQ(overridden.legacyGamerAccessToken, "tok");
    EXPECT_EQ(overridden.preferredLanguage, "pt-BR");
}

TEST_F(LocalProfileTest, UnsafeIdsFromTheEnvironmentAreRefused) {
    StandInProfile mine = LocalProfile::Load();
    // The gamer id names the save file: nothing that could leave the folder.
    for (const char* bad : {"../escape", "a/b", "with space", ""}) {
        SCOPED_TRACE(bad);
        ScopedLogCapture log;
        ScopedEnv gamerId("VITREL_PROFILE_GAMER_ID", bad);
        ScopedEnv id("VITREL_PROFILE_ID", bad);
        StandInProfile loaded = LocalProfile::Load();
        EXPECT_EQ(loaded.legacyGamerProfileId, mine.legacyGamerProfileId);
        EXPECT_EQ(loaded.playerId, mine.playerId);
        EXPECT_EQ(log.Count(LogType::Warning), *bad ? 2 : 0);
    }
}

TEST_F(LocalProfileTest, ThePreferredLanguageComesFromTheLocaleUntilChosen) {
    struct Case {
        const char* all;
        const char* lang;
        const char* tag;
    };
    const Case cases[] = {
        {nullptr, "fr_FR.UTF-8", "fr-FR"}, {nullptr, "C", "en-US"},        {nullptr, nullptr, "en-US"},
        {nullptr, "de", "de"},             {nullptr, "sr_RS@latin", "sr-RS"}, {"ja_JP.UTF-8", "fr_FR", "ja-JP"},
    };
    ScopedEnv messages("LC_MESSAGES", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ScopedEnv all("LC_ALL", c.all);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(LocalProfile::LocaleLanguage(), c.tag);
    }

    ScopedEnv all("LC_ALL", "it_IT.UTF-8");
    StandInProfile profile = LocalProfile::Load();
    EXPECT_EQ(profile.preferredLanguage, "it-IT");
    LocalProfile::SavePreferredLanguage(profile.playerId, "es-MX");
    m_data.Restart();
    EXPECT_EQ(LocalProfile::Load().preferredLanguage, "es-MX");
    LocalProfile::SavePreferredLanguage(profile.playerId, "");
    EXPECT_EQ(LocalProfile::Load().preferredLanguage, "it-IT");
}

}  // namespace
}  // namespace Engine
