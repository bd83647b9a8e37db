/*
 * Builds the record in two stages, first the nested account from "user", then the texts beside it,
 * and hands it out only when both succeeded.
 */
#include "backend/services/auth/model/AttachResult.h"

#include "backend/CredentialMask.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services::Auth::Model {

std::shared_ptr<AttachResult> AttachResult::Create(const Core::JSONObject& data) {
    const Core::JSONObject& user = AnswerValue::RequiredObject(&data, "user");
    auto result = std::make_shared<AttachResult>();
    const bool read = AnswerValue::ReadConvertible([&] {
        // A null account does not stop the reading: the members below are still read, so a missing
        // "session_id" raises even then.
        result->Account = Model::Account::Create(user);
        result->AuthType = AnswerValue::ToText(AnswerValue::Required(&data, "service_type"), "service_type");
        result->ServiceId = AnswerValue::ToText(AnswerValue::Required(&data, "service_id"), "service_id");
        result->SessionId = AnswerValue::ToText(AnswerValue::Required(&data, "session_id"), "session_id");
    });
    // When the read failed, its error is already logged and the short circuit skips the account
    // check.
    if (!read || !AccountWasRead(result->Account, user)) return nullptr;
    return result;
}

std::string AttachResult::ToString() const {
    return Base::Format("[{0}: Account={1}, AuthType={2}, ServiceId={3}, SessionId={4}]", TypeName, Account.get(),
                        AuthType, ServiceId, RequestManager::CredentialMask::Mask);
}

}  // namespace Corvane::Zephron::Services::Auth::Model
