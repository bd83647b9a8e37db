#include "backend/services/auth/model/AttachResult.h"

#include "backend/CredentialMask.h"
#include "backend/ZephronLogID.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services::Auth::Model {

std::shared_ptr<AttachResult> AttachResult::Create(const Core::JSONObject& data) {
    const Core::JSONObject& user = AnswerValue::RequiredObject(&data, "user");
    auto result = std::make_shared<AttachResult>();
    try {
        result->Account = Model::Account::Create(user);
        result->AuthType = AnswerValue::ToText(AnswerValue::Required(&data, "service_type"), "service_type");
        result->ServiceId = AnswerValue::ToText(AnswerValue::Required(&data, "service_id"), "service_id");
        result->SessionId = AnswerValue::ToText(AnswerValue::Required(&data, "session_id"), "session_id");
    } catch (const Base::InvalidCastException& e) {
        Core::Log::Error(LogID::ZEPHRON(), "{0}", e.Message());
        return nullptr;
    }
    if (!result->Account) {
        Core::Log::Error(LogID::ZEPHRON(), "Account intantiation fails. Data={0}",
                         AnswerValue::MaskedText(Core::JSONValue(user)));
        return nullptr;
    }
    return result;
}

std::string AttachResult::ToString() const {
    return Base::Format("[{0}: Account={1}, AuthType={2}, ServiceId={3}, SessionId={4}]", TypeName, Account.get(),
                        AuthType, ServiceId, RequestManager::CredentialMask::Mask);
}

}  // namespace Corvane::Zephron::Services::Auth::Model
