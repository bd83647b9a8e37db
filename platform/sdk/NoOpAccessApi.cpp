#include "platform/sdk/NoOpAccessApi.h"

#include "platform/sdk/LmLog.h"

namespace Lumora::Games::Player::Access {

void NoOpAccessApi::ShowLumoraAccessButton() { LmLog::Log("LumoraSdkImpl NoOpShowLumoraAccessButton"); }
void NoOpAccessApi::HideLumoraAccessButton() { LmLog::Log("LumoraSdkImpl NoOpHideLumoraAccessButton"); }
void NoOpAccessApi::ShowLumoraAccessUIIfNecessary() { LmLog::Log("LumoraSdkImpl NoOpShowLumoraUIIfNecessary"); }

Base::Task<PlayerAccessResult> NoOpAccessApi::RequestPlayerAccess() {
    LmLog::Log("LumoraSdkImpl NoOpShowLumoraUI");
    OnLumoraUIHidden.Invoke();
    return Base::Task<PlayerAccessResult>::FromResult(
        PlayerAccessResult(std::make_shared<const PlayerAccessInfo>(PlayerId)));
}

Base::Task<LumoraResult<std::string>> NoOpAccessApi::GetPlayerAuthorizationCode() {
    LmLog::Log("LumoraSdkImpl NoOpGetPlayerAuthorizationCode");
    return Base::Task<LumoraResult<std::string>>::FromResult(LumoraResult<std::string>(std::string(AuthorizationCode)));
}

}  // namespace Lumora::Games::Player::Access
