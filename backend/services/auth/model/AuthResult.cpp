/*
 * Reads the account and session from one answer, treating the dates and the count as optional. The
 * fields are filled inside ReadConvertible, and the finished record is returned only if that
 * succeeded and the account was read.
 */
#include "backend/services/auth/model/AuthResult.h"

#include "backend/CredentialMask.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services::Auth::Model {

namespace {
std::optional<Base::DateTime> OptionalDate(const Core::JSONObject& data, std::string_view key) {
    const Core::JSONValue* value = data.Find(key);
    // Null has to be caught here, because ToDateTime refuses it and the whole record would be
    // lost.
    if (value == nullptr || value->IsNull()) return std::nullopt;
    return AnswerValue::ToDateTime(*value, key);
}

Base::FormatArg OptionalArg(const std::optional<Base::DateTime>& value) {
    return value ? Base::FormatArg(value->ToString()) : Base::FormatArg("");
}
}  // namespace

std::shared_ptr<AuthResult> AuthResult::Create(const Core::JSONObject& data) {
    const Core::JSONObject& user = AnswerValue::RequiredObject(&data, "user");
    auto result = std::make_shared<AuthResult>();
    const bool read = AnswerValue::ReadConvertible([&] {
        result->Account = Model::Account::Create(user);
        // A null "session_id" converts to an empty text, so a record can come back whose
        // IsAuthenticated is false.
        result->SessionId = AnswerValue::ToText(AnswerValue::Required(&data, "session_id"), "session_id");
        result->LastSeen = OptionalDate(data, "last_seen");
        result->FirstSeen = OptionalDate(data, "first_seen");
        // Without the null test ToInt32 would turn null into 0, and an unknown count would look
        // like a real one.
        if (const Core::JSONValue* count = data.Find("session_count"); count != nullptr && !count->IsNull())
            result->SessionCount = AnswerValue::ToInt32(*count, "session_count");
    });
    // `user` is kept outside the lambda because the account check needs it for its log line.
    if (!read || !AccountWasRead(result->Account, user)) return nullptr;
    return result;
}

std::string AuthResult::ToString() const {
    return Base::Format("[{0}: Account={1}, SessionId={2}, LastSeen={3}, FirstSeen={4}, SessionCount={5}, "
                        "IsAuthenticated={6}]",
                        TypeName, Account.get(), RequestManager::CredentialMask::Mask, OptionalArg(LastSeen),
                        OptionalArg(FirstSeen), SessionCount ? Base::FormatArg(*SessionCount) : Base::FormatArg(""),
                        IsAuthenticated());
}

}  // namespace Corvane::Zephron::Services::Auth::Model
