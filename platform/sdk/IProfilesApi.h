#pragma once
// The profiles family: the current profile (synchronous), other players'
// public profiles by id, and the current profile's preferred language.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "platform/sdk/LumoraError.h"
#include "platform/sdk/Profile.h"

namespace Lumora::Games::Player::Profiles {

using CurrentProfileResult = LumoraResult<std::shared_ptr<const CurrentProfile>>;
using ProfilesMap = std::map<std::string, ProfileResult>;

class IProfilesApi {
public:
    virtual ~IProfilesApi() = default;

    virtual CurrentProfileResult GetCurrentProfile() = 0;
    virtual Base::Task<LumoraResult<ProfilesMap>> GetProfiles(const std::vector<std::string>& playerIDs) = 0;
    virtual Base::Task<LumoraResult<std::string>> SetPreferredLanguage(const std::string& preferredLanguage) = 0;
    virtual Base::Task<LumoraResult<std::string>> ResetPreferredLanguage() = 0;
};

// The base of the platform's own family; the operations are its own.
class ProfilesApi : public IProfilesApi {};

}  // namespace Lumora::Games::Player::Profiles
