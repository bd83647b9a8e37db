#include "platform/sdk/AndroidSdk.h"

#include <exception>

#include "engine/runtime/Debug.h"
#include "platform/sdk/AndroidAccessApi.h"
#include "platform/sdk/AndroidProfilesApi.h"
#include "platform/sdk/JsonRecord.h"
#include "platform/sdk/LmLog.h"

namespace Lumora::Games {

namespace Java = Engine::Java;
using Engine::JavaObject;

Engine::JavaValue AndroidCallback::Invoke(const std::string& method, const Engine::JavaArgs& arguments) {
    if (method == "onLmEvent" && arguments.size() == 1) onLmEvent(arguments[0].AsString().value_or(""));
    return {};
}

void AndroidCallback::onLmEvent(const std::string& eventMessage) {
    LmLog::Log("LumoraAndroidCallback onLmEvent " + eventMessage);
    auto* access = dynamic_cast<Player::Access::AccessApi*>(m_sdk.GetAccessApi());
    if (!access) {
        LmLog::Log("onLmEvent failed due to null player access client");
        return;
    }
    try {
        access->AddLumoraEvent(eventMessage);
    } catch (const std::exception& e) {
        // Not queued; the platform's thread goes on.
        Engine::Debug::LogError(std::string("onLmEvent could not read the event: ") + e.what());
    }
}

AndroidSdk::~AndroidSdk() {
    // The platform may be delivering an event into this back end right now.
    if (_gCallback) _gCallback->Detach();
}

JavaObject AndroidSdk::lmgSdk() {
    std::call_once(m_created, [this] { lmgSdkImpl = CreateLmgSdk(); });
    return lmgSdkImpl;
}

JavaObject AndroidSdk::CreateLmgSdk() {
    JavaObject sdk = Java::New(BridgeClassName);
    JavaObject activity = Java::GetStatic<JavaObject>(EnginePlayerClassName, "currentActivity");
    JavaObject context = Java::Call<JavaObject>(activity, "getApplicationContext");
    LmLog::Log("SdkBridge calling init");
    Java::Call(sdk, "init", context);
    _gCallback = std::make_shared<AndroidCallback>(*this);
    Java::Call(sdk, "registerLumoraCallback", std::static_pointer_cast<Engine::JavaProxy>(_gCallback));
    LmLog::Log("SdkBridge init called");
    return sdk;
}

void AndroidSdk::SetupCrashReporter() {
    LmLog::Log("AndroidSdk SetupCrashReporter");
    lmgSdk();
}

std::string AndroidSdk::GetNativeSdkVersion() { return Java::Call<std::string>(lmgSdk(), "getLmgSdkVersion"); }

void AndroidSdk::PublishToEventSink(const std::string& name, const std::string& data) {
    LmLog::Log("LogToEventSink(" + name + ", " + data + ")");
    Java::Call(lmgSdk(), "logToEventSink", name, data);
}

std::map<std::string, std::string> AndroidSdk::GetTestParams() {
    std::optional<std::string> text = Java::Call<std::optional<std::string>>(lmgSdk(), "getTestParams");
    LmLog::Log("GetTestParams() returned " + text.value_or(""));
    std::map<std::string, std::string> parameters;
    if (!text || text->empty()) return parameters;
    TestParams params;
    try {
        params.explicitCheckUserAuth = JsonRecord::Text(JsonRecord::ReadObject(*text), "explicitCheckUserAuth");
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("GetTestParams: the parameters could not be read: ") + e.what());
        return parameters;
    }
    if (params.explicitCheckUserAuth) parameters.emplace("explicitCheckUserAuth", *params.explicitCheckUserAuth);
    return parameters;
}

void AndroidSdk::doTestLogin(const std::string& email, const std::string& password) {
    LmLog::Log("doTestLogin: running a headless test login");
    Java::Call(lmgSdk(), "doTestLogin", email, password);
}

bool AndroidSdk::IsAccessFeatureSupported() { return true; }

std::unique_ptr<Player::Access::IAccessApi> AndroidSdk::CreateAccessApi() {
    return std::make_unique<Player::Access::AndroidAccessApi>(*this, lmgSdk());
}

std::unique_ptr<Player::Profiles::IProfilesApi> AndroidSdk::CreateProfilesApi() {
    return std::make_unique<Player::Profiles::AndroidProfilesApi>(lmgSdk());
}

}  // namespace Lumora::Games
