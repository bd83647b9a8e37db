#pragma once
// The access family over the platform's Java SDK object. The activity the
// access button needs is read afresh from the engine's player class on
// every call.
#include "engine/platform/JavaValue.h"
#include "platform/sdk/AccessApi.h"
#include "platform/sdk/AndroidResultCallback.h"

namespace Lumora::Games::Player::Access {

// A PlayerAccessInfo of the data's field "playerId".
class AndroidRequestPlayerAccessInfoCallback final
    : public AndroidResultCallback<std::shared_ptr<const PlayerAccessInfo>> {
public:
    explicit AndroidRequestPlayerAccessInfoCallback(Base::TaskCompletionSource<Result> tcs);
};

// The code is the data object's "toString".
class AndroidPlayerAuthorizationCodeCallback final : public AndroidResultCallback<std::string> {
public:
    explicit AndroidPlayerAuthorizationCodeCallback(Base::TaskCompletionSource<Result> tcs)
        : AndroidResultCallback(std::move(tcs), &AndroidJavaConverter::DataText) {}
};

class AndroidAccessApi final : public AccessApi {
public:
    AndroidAccessApi(IPlatformSdk& sdk, Engine::JavaObject lmgSdk) : AccessApi(sdk), lmgSdk(std::move(lmgSdk)) {}

    void ShowLumoraAccessButton() override;
    void HideLumoraAccessButton() override;
    void ShowLumoraAccessUIIfNecessary() override;
    Base::Task<PlayerAccessResult> RequestPlayerAccess() override;
    Base::Task<LumoraResult<std::string>> GetPlayerAuthorizationCode() override;

    static Engine::JavaObject GetAndroidActivity();

private:
    Engine::JavaObject lmgSdk;
};

}  // namespace Lumora::Games::Player::Access
