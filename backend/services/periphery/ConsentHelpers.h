#pragma once
// The consent enumerations' wire words. Reading matches exactly (letter case
// included); a failed read leaves the first member and answers false.
//
//   ConsentStatus status;
//   if (ConsentHelpers::TryParseConsentStatus("completed", status)) ...  // Provided
#include <string>
#include <string_view>

#include "backend/services/periphery/ConsentTypes.h"

namespace Corvane::Zephron::Services {

class ConsentHelpers {
public:
    // "rejected", "opt_in", "opt_out" or "none"; any other value raises
    // Base::FormatException.
    static std::string ToZephronString(ConsentAction action);
    // Names as the enumerations spell them, for logs.
    static const char* ToString(ConsentAction action);
    static const char* ToString(ConsentStatus status);
    static const char* ToString(UserConsentActionType type);

    // "rejected", "opt_in", "opt_out" (None on failure).
    static bool TryParseConsentAction(std::string_view text, ConsentAction& action);
    // "needed", "pending", "completed" (NoneProvided on failure).
    static bool TryParseConsentStatus(std::string_view text, ConsentStatus& status);
    // "opt_in", "opt_out" (UserMustOptIn on failure).
    static bool TryParseUserConsentRequirement(std::string_view text, UserConsentActionType& type);
};

}  // namespace Corvane::Zephron::Services
