/*
 * Fills one sign-in method from its JSON object and drops it again if a value has no conversion.
 */
#include "backend/services/auth/model/AuthMethod.h"

#include "backend/CredentialMask.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services::Auth::Model {

std::shared_ptr<AuthMethod> AuthMethod::Create(const Core::JSONObject& data) {
    auto method = std::make_shared<AuthMethod>();
    const bool read = AnswerValue::ReadConvertible([&] {
        method->Id = AnswerValue::ToText(AnswerValue::Required(&data, "id"), "id");
        method->AuthType = AnswerValue::ToText(AnswerValue::Required(&data, "type"), "type");
        method->Token = AnswerValue::ToText(AnswerValue::Required(&data, "token"), "token");
        // An absent or null "primary" leaves the method non-primary and the record valid. Text
        // other than true or false raises a FormatException, which ReadConvertible does not catch,
        // so it ends the whole read.
        if (const Core::JSONValue* primary = data.Find("primary"))
            method->IsPrimaryMethod = AnswerValue::ToBoolean(*primary, "primary");
    });
    if (!read) return nullptr;
    return method;
}

std::string AuthMethod::ToString() const {
    return Base::Format("[{0}: Id={1}, AuthType={2}, Token={3}, IsPrimaryMethod={4}]", TypeName, Id, AuthType,
                        RequestManager::CredentialMask::Mask, IsPrimaryMethod);
}

}  // namespace Corvane::Zephron::Services::Auth::Model
