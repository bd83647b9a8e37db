#include "platform/sdk/AndroidAccessApi.h"

#include "platform/sdk/AndroidSdk.h"
#include "platform/sdk/LmLog.h"

namespace Lumora::Games::Player::Access {

namespace Java = Engine::Java;
using Engine::JavaObject;

AndroidRequestPlayerAccessInfoCallback::AndroidRequestPlayerAccessInfoCallback(Base::TaskCompletionSource<Result> tcs)
    : AndroidResultCallback(std::move(tcs), [](const JavaObject& data) {
          return std::make_shared<const PlayerAccessInfo>(
              Java::Get<std::string>(AndroidJavaConverter::RequireData(data), "playerId"));
      }) {}

JavaObject AndroidAccessApi::GetAndroidActivity() {
    return Java::GetStatic<JavaObject>(AndroidSdk::EnginePlayerClassName, "currentActivity");
}

void AndroidAccessApi::ShowLumoraAccessButton() {
    LmLog::Log("Android ShowLumoraAccessButton");
    Java::Call(lmgSdk, "showLumoraAccessButton", GetAndroidActivity());
}

void AndroidAccessApi::HideLumoraAccessButton() {
    LmLog::Log("Android HideLumoraAccessButton");
    Java::Call(lmgSdk, "hideLumoraAccessButton", GetAndroidActivity());
}

void AndroidAccessApi::ShowLumoraAccessUIIfNecessary() {
    LmLog::Log("Android ShowLumoraAccessUIIfNecessary");
    Java::Call(lmgSdk, "showLumoraAccessUIIfNecessary");
}

Base::Task<PlayerAccessResult> AndroidAccessApi::RequestPlayerAccess() {
    LmLog::Log("Android RequestPlayerAccess");
    return AndroidRequestPlayerAccessInfoCallback::Call<AndroidRequestPlayerAccessInfoCallback>(lmgSdk, "requestPlayerAccess");
}

Base::Task<LumoraResult<std::string>> AndroidAccessApi::GetPlayerAuthorizationCode() {
    LmLog::Log("LumoraSdkAndroidImpl GetPlayerAuthorizationCode");
    return AndroidPlayerAuthorizationCodeCallback::Call<AndroidPlayerAuthorizationCodeCallback>(lmgSdk,
                                                                                                 "getPlayerAuthorizationCode");
}

}  // namespace Lumora::Games::Player::Access
