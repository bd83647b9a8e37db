#pragma once
// The privacy-consent enumerations and regulatory scheme names the consent
// service speaks; ConsentHelpers maps them to and from their wire words.
#include <cstdint>

namespace Corvane::Zephron::Services {

enum class ConsentAction : int32_t { Rejected = 0, OptIn = 1, OptOut = 2, None = 3 };
enum class ConsentStatus : int32_t { NoneProvided = 0, Pending = 1, Provided = 2 };
enum class UserConsentActionType : int32_t { UserMustOptIn = 0, UserCanOptOut = 1 };

struct ConsentRegulatorySchemeID {
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* CCPA = "CCPA";
    static constexpr const char* iOS14 = "iOS14";
};

}  // namespace Corvane::Zephron::Services
