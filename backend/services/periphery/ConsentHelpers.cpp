#include "backend/services/periphery/ConsentHelpers.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services {

namespace {

template <typename T, size_t N>
bool Lookup(std::string_view text, const std::pair<const char*, T> (&words)[N], T fallback, T& out) {
    for (const auto& [word, value] : words) {
        if (text == word) {
            out = value;
            return true;
        }
    }
    out = fallback;
    return false;
}

}  // namespace

std::string ConsentHelpers::ToZephronString(ConsentAction action) {
    switch (action) {
        case ConsentAction::Rejected: return "rejected";
        case ConsentAction::OptIn: return "opt_in";
        case ConsentAction::OptOut: return "opt_out";
        case ConsentAction::None: return "none";
    }
    throw Base::FormatException(
        Base::Format("[ZEPHRON CONSENT SERVICE] Action to string {0} not supported. Update service code.",
                     static_cast<int32_t>(action)));
}

const char* ConsentHelpers::ToString(ConsentAction action) {
    switch (action) {
        case ConsentAction::Rejected: return "Rejected";
        case ConsentAction::OptIn: return "OptIn";
        case ConsentAction::OptOut: return "OptOut";
        case ConsentAction::None: return "None";
    }
    return "?";
}

const char* ConsentHelpers::ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NoneProvided: return "NoneProvided";
        case ConsentStatus::Pending: return "Pending";
        case ConsentStatus::Provided: return "Provided";
    }
    return "?";
}

const char* ConsentHelpers::ToString(UserConsentActionType type) {
    switch (type) {
        case UserConsentActionType::UserMustOptIn: return "UserMustOptIn";
        case UserConsentActionType::UserCanOptOut: return "UserCanOptOut";
    }
    return "?";
}

bool ConsentHelpers::TryParseConsentAction(std::string_view text, ConsentAction& action) {
    static const std::pair<const char*, ConsentAction> words[] = {
        {"rejected", ConsentAction::Rejected}, {"opt_in", ConsentAction::OptIn}, {"opt_out", ConsentAction::OptOut}};
    return Lookup(text, words, ConsentAction::None, action);
}

bool ConsentHelpers::TryParseConsentStatus(std::string_view text, ConsentStatus& status) {
    static const std::pair<const char*, ConsentStatus> words[] = {{"needed", ConsentStatus::NoneProvided},
                                                                  {"pending", ConsentStatus::Pending},
                                                                  {"completed", ConsentStatus::Provided}};
    return Lookup(text, words, ConsentStatus::NoneProvided, status);
}

bool ConsentHelpers::TryParseUserConsentRequirement(std::string_view text, UserConsentActionType& type) {
    static const std::pair<const char*, UserConsentActionType> words[] = {
        {"opt_in", UserConsentActionType::UserMustOptIn}, {"opt_out", UserConsentActionType::UserCanOptOut}};
    return Lookup(text, words, UserConsentActionType::UserMustOptIn, type);
}

}  // namespace Corvane::Zephron::Services
