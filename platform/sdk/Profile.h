#pragma once
// Platform profiles: a player's public profile, the current profile with its
// preferred language and the two legacy identifiers the backend sign-in
// needs, and the per-player answer of a profile lookup.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/LumoraError.h"

namespace Lumora::Games::Player::Profiles {

class Profile {
public:
    Profile(std::string playerId, std::string handle) : Handle(std::move(handle)), PlayerID(std::move(playerId)) {}
    virtual ~Profile() = default;

    std::string Handle;
    std::string PlayerID;
};

// What the no-op family hands out: its legacy identifiers are not supported.
class CurrentProfile : public Profile {
public:
    CurrentProfile(std::string playerId, std::string handle, std::string preferredLanguage)
        : Profile(std::move(playerId), std::move(handle)), PreferredLanguage(std::move(preferredLanguage)) {}

    virtual LumoraResult<std::string> GetLegacyGamerProfileID() const;
    virtual LumoraResult<std::string> GetLegacyGamerAccessToken() const;

    std::string PreferredLanguage;
};

using LegacyGamerProfileID = std::function<LumoraResult<std::string>()>;
using LegacyGamerAccessToken = std::function<LumoraResult<std::string>()>;

// The platform's current profile: each legacy identifier asks the platform
// afresh through the function it was built with.
class CurrentProfileImpl final : public CurrentProfile {
public:
    CurrentProfileImpl(std::string playerId, std::string handle, std::string preferredLanguage,
                       LegacyGamerProfileID gpidDelegate, LegacyGamerAccessToken gamerAccessTokenDelegate)
        : CurrentProfile(std::move(playerId), std::move(handle), std::move(preferredLanguage)),
          _gpidDelegate(std::move(gpidDelegate)),
          _gamerAccessTokenDelegate(std::move(gamerAccessTokenDelegate)) {}

    LumoraResult<std::string> GetLegacyGamerProfileID() const override { return _gpidDelegate(); }
    LumoraResult<std::string> GetLegacyGamerAccessToken() const override { return _gamerAccessTokenDelegate(); }

private:
    LegacyGamerProfileID _gpidDelegate;
    LegacyGamerAccessToken _gamerAccessTokenDelegate;
};

class ProfileResult {
public:
    explicit ProfileResult(std::shared_ptr<const Profiles::Profile> profile) : Profile(std::move(profile)) {}
    explicit ProfileResult(LumoraError error) : Error(std::make_shared<const LumoraError>(std::move(error))) {}

    std::shared_ptr<const LumoraError> Error;
    std::shared_ptr<const Profiles::Profile> Profile;
};

}  // namespace Lumora::Games::Player::Profiles
