#pragma once
// The back end behind the facade: one per run, the Java bridge one on
// Android, the dummy elsewhere. Not for game code, which asks the facade
// (LumoraGamesSdk.h).
#include <map>
#include <string>

#include "base/ConcurrentEvent.h"

namespace Lumora::Games {

namespace Player::Access { class IAccessApi; }
namespace Player::Profiles { class IProfilesApi; }

class IPlatformSdk {
public:
    virtual ~IPlatformSdk() = default;

    // Run on every tick of the SDK pump (SdkProvider), on the main thread.
    Base::ConcurrentEvent<> OnUpdate;
    // Runs the OnUpdate subscribers once, in subscription order.
    virtual void NotifyUpdate() = 0;

    virtual void SetupCrashReporter() = 0;
    virtual std::string GetNativeSdkVersion() = 0;

    virtual Player::Profiles::IProfilesApi* GetProfilesApi() = 0;
    virtual Player::Access::IAccessApi* GetAccessApi() = 0;

    virtual std::map<std::string, std::string> GetTestParams() = 0;
    virtual void doTestLogin(const std::string& email, const std::string& password) = 0;
    virtual void PublishToEventSink(const std::string& name, const std::string& data) = 0;

    virtual bool IsAccessFeatureSupported() = 0;
    virtual bool IsProfilesFeatureSupported() = 0;
};

}  // namespace Lumora::Games
