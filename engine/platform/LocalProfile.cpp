#include "engine/platform/LocalProfile.h"

#include <cstdlib>
#include <random>

#include "engine/runtime/Debug.h"
#include "engine/storage/PlayerPrefs.h"

namespace Engine {
namespace {

constexpr const char* CurrentKey = "lumora.standin.current";

std::string Key(const std::string& playerId, const char* member) {
    return "lumora.standin." + playerId + "." + member;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsSafeId(const std::string& text, bool lettersAndDigitsOnly) {
    if (text.empty() || text.size() > 64) return false;
    for (char c : text) {
        if (IsAlphanumeric(c)) continue;
        if (!lettersAndDigitsOnly && (c == '-' || c == '_' || c == '.')) continue;
        return false;
    }
    return true;
}

// An environment id, or empty with a warning when it is not safe to use.
std::string SafeEnvironmentId(const char* name, bool lettersAndDigitsOnly) {
    std::string value = Environment(name);
    if (value.empty() || IsSafeId(value, lettersAndDigitsOnly)) return value;
    Debug::LogWarning(std::string(name) + " is ignored: use up to 64 letters and digits" +
                      (lettersAndDigitsOnly ? "" : " (or - _ .)"));
    return {};
}

std::string RandomAlphanumeric(size_t length) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, sizeof Alphabet - 2);
    std::string text;
    for (size_t i = 0; i < length; ++i) text += Alphabet[pick(device)];
    return text;
}

std::string RandomDigits(size_t length) {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('0' + digit(device));
    return text;
}

// A stored value of the player, made and stored when missing; false in
// made when it already existed.
std::string Kept(const std::string& playerId, const char* member, std::string (*make)(), bool& made) {
    std::string key = Key(playerId, member);
    std::string value = PlayerPrefs::GetString(key);
    if (value.empty()) {
        value = make();
        PlayerPrefs::SetString(key, value);
        made = true;
    }
    return value;
}

}  // namespace

std::string LocalProfile::LocaleLanguage() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment(name);
        if (!locale.empty()) break;
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en-US";
    for (char& c : locale) {
        if (c == '_') c = '-';
    }
    return locale;
}

StandInProfile LocalProfile::ForPlayer(const std::string& playerId) {
    bool made = false;
    StandInProfile profile;
    profile.playerId = playerId;
    profile.handle = Kept(playerId, "handle", [] { return "Player" + RandomDigits(4); }, made);
    profile.legacyGamerProfileId = Kept(playerId, "gamerId", [] { return RandomAlphanumeric(20); }, made);
    profile.preferredLanguage = PlayerPrefs::GetString(Key(playerId, "language"));
    if (profile.preferredLanguage.empty()) profile.preferredLanguage = LocaleLanguage();
    profile.legacyGamerAccessToken = RandomAlphanumeric(40);
    if (made) PlayerPrefs::Save();
    return profile;
}

StandInProfile LocalProfile::Load() {
    std::string playerId = SafeEnvironmentId("VITREL_PROFILE_ID", false);
    if (playerId.empty()) {
        playerId = PlayerPrefs::GetString(CurrentKey);
        if (!IsSafeId(playerId, false)) {
            playerId = "local" + RandomAlphanumeric(16);
            PlayerPrefs::SetString(CurrentKey, playerId);
            PlayerPrefs::Save();
        }
    }
    StandInProfile profile = ForPlayer(playerId);
    if (std::string handle = Environment("VITREL_PROFILE_HANDLE"); !handle.empty()) profile.handle = handle;
    if (std::string gamerId = SafeEnvironmentId("VITREL_PROFILE_GAMER_ID", true); !gamerId.empty()) {
        profile.legacyGamerProfileId = gamerId;
    }
    if (std::string token = Environment("VITREL_PROFILE_TOKEN"); !token.empty()) profile.legacyGamerAccessToken = token;
    if (std::string language = Environment("VITREL_PROFILE_LANGUAGE"); !language.empty()) {
        profile.preferredLanguage = language;
    }
    return profile;
}

void LocalProfile::SavePreferredLanguage(const std::string& playerId, const std::string& language) {
    if (language.empty()) {
        PlayerPrefs::DeleteKey(Key(playerId, "language"));
    } else {
        PlayerPrefs::SetString(Key(playerId, "language"), language);
    }
    PlayerPrefs::Save();
}

}  // namespace Engine
