#pragma once
// The one facade of the run, created on first read over the back end of the
// run (SdkProvider::GetSdk, which creates that back end if need be).
// Creation is thread-safe: concurrent first readers wait and get the same
// object; later reads take no lock.
#include "platform/sdk/ILumoraGamesSdk.h"
#include "platform/sdk/IPlatformSdk.h"

namespace Lumora::Games {

class LumoraGamesSdk {
public:
    static ILumoraGamesSdk& Instance();
    static void AssertMainThread() {}

    // Forwards every slot to the back end; no state, no checks of its own.
    class LumoraGamesSdkInternal final : public ILumoraGamesSdk {
    public:
        explicit LumoraGamesSdkInternal(IPlatformSdk& platformSdk) : _platformSdk(platformSdk) {}

        Player::Profiles::IProfilesApi* ProfilesApi() override { return _platformSdk.GetProfilesApi(); }
        Player::Access::IAccessApi* AccessApi() override { return _platformSdk.GetAccessApi(); }
        std::string SdkVersion() override { return _platformSdk.GetNativeSdkVersion(); }
        bool IsAccessFeatureSupported() override { return _platformSdk.IsAccessFeatureSupported(); }
        bool IsProfilesFeatureSupported() override { return _platformSdk.IsProfilesFeatureSupported(); }

    private:
        IPlatformSdk& _platformSdk;
    };

private:
    friend class SdkProvider;
    // Tests only, with the back end (SdkProvider::ResetForTests).
    static void ResetForTests();
};

}  // namespace Lumora::Games
