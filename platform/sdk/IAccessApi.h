#pragma once
// The access family: the platform's screens shown and hidden, the player's
// access lost, gained or switched, the platform's access button and screens,
// access requests and authorisation codes.
#include <memory>
#include <string>

#include "base/ConcurrentEvent.h"
#include "base/Task.h"
#include "platform/sdk/LumoraError.h"
#include "platform/sdk/PlayerAccessEvent.h"

namespace Lumora::Games::Player::Access {

using PlayerAccessResult = LumoraResult<std::shared_ptr<const PlayerAccessInfo>>;

class IAccessApi {
public:
    virtual ~IAccessApi() = default;

    Base::ConcurrentEvent<> OnLumoraUIShown;
    Base::ConcurrentEvent<> OnLumoraUIHidden;
    Base::ConcurrentEvent<std::shared_ptr<const PlayerAccessEvent>> OnPlayerAccessChanged;

    virtual void ShowLumoraAccessButton() = 0;
    virtual void HideLumoraAccessButton() = 0;
    virtual void ShowLumoraAccessUIIfNecessary() = 0;
    virtual Base::Task<PlayerAccessResult> RequestPlayerAccess() = 0;
    virtual Base::Task<LumoraResult<std::string>> GetPlayerAuthorizationCode() = 0;
};

}  // namespace Lumora::Games::Player::Access
