#pragma once
// The identity-verification values Game Center gives the app, as the
// arguments of an "apple_game_centre" sign-in call.
#include <cstdint>
#include <string>

namespace Corvane::Zephron::Services::Auth::Model {

class AppleGameCentreParams {
public:
    static constexpr const char* TypeName = "Corvane.Zephron.Services.Auth.Model.AppleGameCentreParams";

    AppleGameCentreParams() = default;
    AppleGameCentreParams(std::string publicKeyUrl, std::string appBundleId, std::string playerId, uint64_t timestamp,
                          std::string salt, std::string signature, std::string platform);

    std::string PublicKeyUrl;
    std::string AppBundleId;
    std::string PlayerId;
    uint64_t Timestamp = 0;
    std::string Salt;
    std::string Signature;
    std::string Platform;

    // The signature shows as "***".
    std::string ToString() const;
};

}  // namespace Corvane::Zephron::Services::Auth::Model
