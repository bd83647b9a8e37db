#pragma once
// The consent the signed-in user still has to give, read from the consent
// check answer: its scheme, status and the texts to show, keyed by message
// type (looked up without regard to letter case).
//
//   std::shared_ptr<Consent> consent = Consent::Create(answer);  // null when unreadable
//   if (consent && consent->Status != ConsentStatus::Provided) Show(consent->DefaultMessage());
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "backend/services/periphery/ConsentTypes.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class Consent {
public:
    static constexpr const char* DEFAULT_MESSAGE_KEY = "CONSENT_MESSAGE_DEFAULT";
    static constexpr const char* INCENTIVISED_MESSAGE_KEY = "CONSENT_MESSAGE_INCENTIVISED";
    static constexpr const char* MESSAGE_TYPE_KEY = "message_type";
    static constexpr const char* MESSAGE_VALUE_KEY = "message";

    std::string Name;
    int32_t Priority = 0;
    ConsentStatus Status = ConsentStatus::NoneProvided;
    ConsentAction UserAction = ConsentAction::None;
    UserConsentActionType UserActionType = UserConsentActionType::UserMustOptIn;
    std::string RegulatorySchemeID;
    bool IsIncentivised = false;

    // Null without a "consent" object, or when a required member is missing
    // (logged as an error). A message entry that is not an object
    // (Base::FormatException), a "priority" text that is not a whole number
    // (Base::FormatException) and an unknown "status"
    // (Base::NotSupportedException) raise to the caller.
    static std::shared_ptr<Consent> Create(const Core::JSONObject& dataDictionary);

    // The message of that type in any letter case, or "".
    std::string GetKeyedMessage(std::string_view key) const;
    std::string DefaultMessage() const { return GetKeyedMessage(DEFAULT_MESSAGE_KEY); }
    std::string IncentivisedMessage() const { return GetKeyedMessage(INCENTIVISED_MESSAGE_KEY); }
    void SetKeyedMessage(std::string key, std::string message) {
        m_keyedLocalisedStrings[std::move(key)] = std::move(message);
    }

    std::string ToString() const;

private:
    // Ordinal comparison that ignores ASCII letter case.
    struct IgnoreCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::map<std::string, std::string, IgnoreCaseLess> m_keyedLocalisedStrings;
};

}  // namespace Corvane::Zephron::Services
