#pragma once
// Player-identity results of the platform. Nothing in this build creates
// them; they stand ready for the platform's identity lookups.
#include <cstdint>
#include <map>
#include <string>

#include "platform/sdk/ErrorCodes.h"

namespace Lumora::Games {

struct PlayerIdentity {
    PlayerIdentity(std::string playerId, std::string handle) : playerId(std::move(playerId)), handle(std::move(handle)) {}
    std::string playerId;
    std::string handle;
};

enum class PlayerIdentityStatus : int32_t { Ok = 0, NotFound = 1, Unavailable = 2 };

struct PlayerIdentityResult {
    PlayerIdentityResult(PlayerIdentityStatus status, PlayerIdentity playerIdentity)
        : status(status), playerIdentity(std::move(playerIdentity)) {}
    PlayerIdentityStatus status;
    PlayerIdentity playerIdentity;
};

struct GetPlayerIdentitiesResult {
    GetPlayerIdentitiesResult(RequestStatus status, std::string description,
                              std::map<std::string, PlayerIdentityResult> identities)
        : status(status), description(std::move(description)), identities(std::move(identities)) {}
    RequestStatus status;
    std::string description;
    std::map<std::string, PlayerIdentityResult> identities;
};

}  // namespace Lumora::Games
