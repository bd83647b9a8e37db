#include "backend/services/auth/model/AuthMethod.h"

#include "backend/CredentialMask.h"
#include "backend/ZephronLogID.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services::Auth::Model {

std::shared_ptr<AuthMethod> AuthMethod::Create(const Core::JSONObject& data) {
    auto method = std::make_shared<AuthMethod>();
    try {
        method->Id = AnswerValue::ToText(AnswerValue::Required(&data, "id"), "id");
        method->AuthType = AnswerValue::ToText(AnswerValue::Required(&data, "type"), "type");
        method->Token = AnswerValue::ToText(AnswerValue::Required(&data, "token"), "token");
        if (const Core::JSONValue* primary = data.Find("primary"))
            method->IsPrimaryMethod = AnswerValue::ToBoolean(*primary, "primary");
    } catch (const Base::InvalidCastException& e) {
        Core::Log::Error(LogID::ZEPHRON(), "{0}", e.Message());
        return nullptr;
    }
    return method;
}

std::string AuthMethod::ToString() const {
    return Base::Format("[{0}: Id={1}, AuthType={2}, Token={3}, IsPrimaryMethod={4}]", TypeName, Id, AuthType,
                        RequestManager::CredentialMask::Mask, IsPrimaryMethod);
}

}  // namespace Corvane::Zephron::Services::Auth::Model
