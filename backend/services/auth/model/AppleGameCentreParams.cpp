/*
 * Stores the sign-in values unchanged and formats them for display; nothing is checked or
 * converted here.
 */
#include "backend/services/auth/model/AppleGameCentreParams.h"

#include "backend/CredentialMask.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services::Auth::Model {

// The strings are taken by value and moved into the members, so a caller that passes temporaries
// pays for no copy.
AppleGameCentreParams::AppleGameCentreParams(std::string publicKeyUrl, std::string appBundleId, std::string playerId,
                                             uint64_t timestamp, std::string salt, std::string signature,
                                             std::string platform)
    : PublicKeyUrl(std::move(publicKeyUrl)),
      AppBundleId(std::move(appBundleId)),
      PlayerId(std::move(playerId)),
      Timestamp(timestamp),
      Salt(std::move(salt)),
      Signature(std::move(signature)),
      Platform(std::move(platform)) {}

// The mask constant takes the place of argument {6}, so the real signature never enters the
// formatted text.
std::string AppleGameCentreParams::ToString() const {
    return Base::Format(
        "[{0}: PublicKeyUrl={1}, AppBundleId={2}, PlayerId={3}, Timestamp={4}, Salt={5}, Signature={6}, Platform={7}]",
        TypeName, PublicKeyUrl, AppBundleId, PlayerId, Timestamp, Salt, RequestManager::CredentialMask::Mask, Platform);
}

}  // namespace Corvane::Zephron::Services::Auth::Model
