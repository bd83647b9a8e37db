#pragma once
// The desktop's platform profile. The platform keeps the player's profile;
// here it is kept in stored settings, made on the first run: a player id, a
// handle and a legacy gamer profile id of letters and digits. The access
// token is drawn afresh for every run and never stored (a token is a
// secret; the platform would issue a new one per session too). The preferred
// language is the one the player set, else the process locale's.
//
// Environment overrides, read on every load: VITREL_PROFILE_ID (another
// player: that player's own profile is made and kept the same way),
// VITREL_PROFILE_HANDLE, VITREL_PROFILE_GAMER_ID, VITREL_PROFILE_TOKEN and
// VITREL_PROFILE_LANGUAGE. An id that is not of safe characters is refused
// with a warning (the gamer id names the player's save file).
#include <string>

namespace Engine {

struct StandInProfile {
    std::string playerId;
    std::string handle;
    std::string preferredLanguage;
    std::string legacyGamerProfileId;
    std::string legacyGamerAccessToken;

    friend bool operator==(const StandInProfile&, const StandInProfile&) = default;
};

class LocalProfile {
public:
    // The profile of this desktop, with the environment applied.
    static StandInProfile Load();
    // The local profile of the given player, made and kept on first use.
    static StandInProfile ForPlayer(const std::string& playerId);

    // Keeps (or, with an empty text, forgets) the player's chosen language.
    static void SavePreferredLanguage(const std::string& playerId, const std::string& language);
    // The process locale as a language tag ("fr_FR.UTF-8" gives "fr-FR"; the
    // C locale gives "en-US").
    static std::string LocaleLanguage();
};

}  // namespace Engine
