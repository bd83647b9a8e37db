#pragma once
// The profiles family over the platform's Java SDK object. The current
// profile is read from the platform on every call; each one stays bound to
// the Java profile object it was built from and asks it afresh for the
// legacy identifiers.
#include "engine/platform/JavaValue.h"
#include "platform/sdk/AndroidResultCallback.h"
#include "platform/sdk/IProfilesApi.h"

namespace Lumora::Games::Player::Profiles {

// The data is a Java map from player id to {"error", "profile"}.
class AndroidGetProfilesCallback final : public AndroidResultCallback<ProfilesMap> {
public:
    explicit AndroidGetProfilesCallback(Base::TaskCompletionSource<Result> tcs);
    static ProfilesMap ToProfilesMap(const Engine::JavaObject& data);
};

// The language is the data object's "toString".
class AndroidLanguageCallback final : public AndroidResultCallback<std::string> {
public:
    explicit AndroidLanguageCallback(Base::TaskCompletionSource<Result> tcs)
        : AndroidResultCallback(std::move(tcs), &AndroidJavaConverter::DataText) {}
};

class AndroidProfilesApi final : public ProfilesApi {
public:
    explicit AndroidProfilesApi(Engine::JavaObject lmgSdk) : lmgSdk(std::move(lmgSdk)) {}

    // Synchronous; a failure of the bridge itself reaches the caller as an
    // exception.
    CurrentProfileResult GetCurrentProfile() override;
    Base::Task<LumoraResult<ProfilesMap>> GetProfiles(const std::vector<std::string>& playerIDs) override;
    Base::Task<LumoraResult<std::string>> SetPreferredLanguage(const std::string& preferredLanguage) override;
    Base::Task<LumoraResult<std::string>> ResetPreferredLanguage() override;

private:
    Engine::JavaObject lmgSdk;
};

}  // namespace Lumora::Games::Player::Profiles
