#pragma once
// The facade game code asks for the platform's API families and feature
// flags (LumoraGamesSdk::Instance()).
#include <string>

namespace Lumora::Games {

namespace Player::Access { class IAccessApi; }
namespace Player::Profiles { class IProfilesApi; }

class ILumoraGamesSdk {
public:
    virtual ~ILumoraGamesSdk() = default;

    virtual Player::Profiles::IProfilesApi* ProfilesApi() = 0;
    virtual Player::Access::IAccessApi* AccessApi() = 0;
    virtual std::string SdkVersion() = 0;

    virtual bool IsAccessFeatureSupported() = 0;
    virtual bool IsProfilesFeatureSupported() = 0;
};

}  // namespace Lumora::Games
