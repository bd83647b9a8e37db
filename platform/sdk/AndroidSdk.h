#pragma once
// The back end over the platform's Java SDK, reached through the engine's
// Java bridge. Its SDK object is made and initialised once, at the
// crash-reporter set-up that follows the back end's creation: constructor,
// "init" with the application context, "registerLumoraCallback" with the
// event callback, which the back end keeps for its whole life.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/JavaProxy.h"
#include "engine/platform/JavaValue.h"
#include "platform/sdk/PlatformSdk.h"

namespace Lumora::Games {

class AndroidSdk;

// The platform's event callback: one JSON text per event, on platform
// threads, handed to the access family's queue.
class AndroidCallback final : public Engine::JavaProxy {
public:
    static constexpr const char* InterfaceName = "com.lumora.games.sdk.LmgEventCallback";

    explicit AndroidCallback(AndroidSdk& sdk) : Engine::JavaProxy(InterfaceName), m_sdk(sdk) {}

    Engine::JavaValue Invoke(const std::string& method, const Engine::JavaArgs& arguments) override;
    void onLmEvent(const std::string& eventMessage);

private:
    AndroidSdk& m_sdk;
};

class AndroidSdk final : public PlatformSdk {
public:
    static constexpr const char* BridgeClassName = "com.lumora.games.sdk.LmgSdkBridge";
    static constexpr const char* EnginePlayerClassName = "com.vitrel.engine.EnginePlayer";

    // What "getTestParams" answers, read by member name.
    struct TestParams {
        std::optional<std::string> explicitCheckUserAuth;
    };

    AndroidSdk() = default;
    ~AndroidSdk() override;

    // The SDK object, made and initialised on first use.
    Engine::JavaObject lmgSdk();

    void SetupCrashReporter() override;
    std::string GetNativeSdkVersion() override;
    void PublishToEventSink(const std::string& name, const std::string& data) override;
    std::map<std::string, std::string> GetTestParams() override;
    void doTestLogin(const std::string& email, const std::string& password) override;
    // True without creating the family.
    bool IsAccessFeatureSupported() override;

protected:
    std::unique_ptr<Player::Access::IAccessApi> CreateAccessApi() override;
    std::unique_ptr<Player::Profiles::IProfilesApi> CreateProfilesApi() override;

private:
    Engine::JavaObject CreateLmgSdk();

    std::once_flag m_created;  // a failed creation is tried again at the next use
    Engine::JavaObject lmgSdkImpl;
    std::shared_ptr<AndroidCallback> _gCallback;
};

}  // namespace Lumora::Games
