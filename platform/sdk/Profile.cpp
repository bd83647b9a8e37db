#include "platform/sdk/Profile.h"

#include "platform/sdk/ErrorCodes.h"

namespace Lumora::Games::Player::Profiles {
namespace {
LumoraResult<std::string> NotSupported() {
    return LumoraResult<std::string>(ErrorCodes::Common::NotSupported, "Not supported on this platform");
}
}  // namespace

LumoraResult<std::string> CurrentProfile::GetLegacyGamerProfileID() const { return NotSupported(); }
LumoraResult<std::string> CurrentProfile::GetLegacyGamerAccessToken() const { return NotSupported(); }

}  // namespace Lumora::Games::Player::Profiles
