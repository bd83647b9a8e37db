#pragma once
// The access family of the dummy back end: the platform's events never
// arrive; access requests succeed at once with a placeholder player.
#include "platform/sdk/IAccessApi.h"

namespace Lumora::Games::Player::Access {

class NoOpAccessApi final : public IAccessApi {
public:
    static constexpr const char* PlayerId = "NoOpPlayerId";
    static constexpr const char* AuthorizationCode = "NoOpAuthorizationCode";

    void ShowLumoraAccessButton() override;
    void HideLumoraAccessButton() override;
    void ShowLumoraAccessUIIfNecessary() override;
    // Raises OnLumoraUIHidden on the caller's thread, then answers.
    Base::Task<PlayerAccessResult> RequestPlayerAccess() override;
    Base::Task<LumoraResult<std::string>> GetPlayerAuthorizationCode() override;
};

}  // namespace Lumora::Games::Player::Access
