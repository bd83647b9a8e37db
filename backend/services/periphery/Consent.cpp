#include "backend/services/periphery/Consent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "backend/Helpers.h"
#include "backend/ZephronLogID.h"
#include "backend/services/periphery/ConsentHelpers.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services {

namespace {

// A member the answer must have is missing or of the wrong kind: the answer
// is logged and read as none.
struct MissingMember {
    std::string message;
};

const Core::JSONValue& Required(const Core::JSONObject& object, std::string_view key) {
    const Core::JSONValue* value = object.Find(key);
    if (value == nullptr) throw MissingMember{Base::Format("The consent answer has no \"{0}\".", key)};
    return *value;
}

const Core::JSONObject& RequiredObject(const Core::JSONObject& object, std::string_view key) {
    const Core::JSONValue& value = Required(object, key);
    if (!value.IsObject()) throw MissingMember{Base::Format("The consent answer's \"{0}\" is not an object.", key)};
    return value.AsObject();
}

std::string TextOf(const Core::JSONValue& value) {
    if (value.IsNull()) return std::string();
    if (value.IsString()) return value.AsString();
    return Core::JSON::Serialise(value);
}

int32_t PriorityOf(const Core::JSONValue& value) {
    if (value.IsNull()) return 0;
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    if (value.IsArray() || value.IsObject())
        throw MissingMember{"The consent answer's \"priority\" is not a number."};
    double number = 0.0;
    if (value.IsString()) {
        const std::string& text = value.AsString();
        size_t used = 0;
        long long parsed = 0;
        try {
            parsed = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        while (used < text.size() && std::isspace(static_cast<unsigned char>(text[used]))) ++used;
        if (used == 0 || used != text.size())
            throw Base::FormatException(Base::Format("The consent priority \"{0}\" is not a whole number.", text));
        number = static_cast<double>(parsed);
    } else {
        number = value.IsInteger() ? static_cast<double>(value.AsInteger()) : std::nearbyint(value.AsDouble());
    }
    if (!(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()))
        throw Base::OverflowException("The consent priority is outside the 32-bit range.");
    return static_cast<int32_t>(number);
}

void ReadMessages(const Core::JSONObject& answer, Consent& consent) {
    const Core::JSONValue* messages = answer.Find("messages");
    if (messages == nullptr || !messages->IsArray()) return;
    for (const Core::JSONValue& element : messages->AsArray()) {
        if (!element.IsObject())
            throw Base::FormatException(
                "[ZEPHRON CONSENT SERVICE] Response from server has malformed messages payload - message entries "
                "aren't dictionaries.");
        std::string type;
        std::string message;
        if (Helpers::TryGetTypedValue(element.AsObject(), Consent::MESSAGE_TYPE_KEY, type) &&
            Helpers::TryGetTypedValue(element.AsObject(), Consent::MESSAGE_VALUE_KEY, message))
            consent.SetKeyedMessage(std::move(type), std::move(message));
    }
}

std::shared_ptr<Consent> Read(const Core::JSONObject& answer, const Core::JSONObject& details) {
    auto consent = std::make_shared<Consent>();
    ReadMessages(answer, *consent);
    consent->Name = TextOf(Required(details, "name"));
    consent->Priority = PriorityOf(Required(details, "priority"));

    const Core::JSONValue& status = Required(answer, "status");
    if (!status.IsString() || !ConsentHelpers::TryParseConsentStatus(status.AsString(), consent->Status))
        throw Base::NotSupportedException(
            "[ZEPHRON CONSENT SERVICE] Response from the server has an unrecognised status - client/server API "
            "mismatch");

    std::string action;
    ConsentAction parsedAction = ConsentAction::None;
    if (Helpers::TryGetTypedValue(answer, "action", action) &&
        ConsentHelpers::TryParseConsentAction(action, parsedAction))
        consent->UserAction = parsedAction;

    const Core::JSONValue& opt = Required(RequiredObject(details, "consent_scheme"), "opt");
    if (!opt.IsObject()) return consent;
    const Core::JSONObject& options = opt.AsObject();
    Helpers::TryGetTypedValue(options, "incenvitised", consent->IsIncentivised);
    std::string schemeId;
    if (Helpers::TryGetTypedValue(options, "scheme_id", schemeId)) consent->RegulatorySchemeID = std::move(schemeId);
    std::string actionType;
    UserConsentActionType parsedType = UserConsentActionType::UserMustOptIn;
    if (Helpers::TryGetTypedValue(options, "user_action_type", actionType) &&
        ConsentHelpers::TryParseUserConsentRequirement(actionType, parsedType))
        consent->UserActionType = parsedType;
    return consent;
}

}  // namespace

bool Consent::IgnoreCaseLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

std::shared_ptr<Consent> Consent::Create(const Core::JSONObject& dataDictionary) {
    const Core::JSONValue* details = dataDictionary.Find("consent");
    if (details == nullptr || !details->IsObject()) return nullptr;
    try {
        return Read(dataDictionary, details->AsObject());
    } catch (const MissingMember& missing) {
        Core::Log::Error(LogID::ZEPHRON(), "{0}", missing.message);
        return nullptr;
    }
}

std::string Consent::GetKeyedMessage(std::string_view key) const {
    auto it = m_keyedLocalisedStrings.find(key);
    return it == m_keyedLocalisedStrings.end() ? std::string() : it->second;
}

std::string Consent::ToString() const {
    return Base::Format(
        "Consent entity: [Name]: {0}, [Priority]: {1}, [Scheme ID]: {2}, [User Action Type]: {3}, [Status]: {4}, "
        "[User Action]: {5}, [Is Incentivised]: {6}, [Default String]: {7}",
        Name, Priority, RegulatorySchemeID, ConsentHelpers::ToString(UserActionType), ConsentHelpers::ToString(Status),
        ConsentHelpers::ToString(UserAction), IsIncentivised ? "True" : "False", DefaultMessage());
}

}  // namespace Corvane::Zephron::Services
