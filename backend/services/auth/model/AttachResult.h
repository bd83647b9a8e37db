#pragma once
// The answer to attaching another sign-in method to the signed-in account.
#include <memory>
#include <string>

#include "backend/services/auth/model/Account.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Auth::Model {

class AttachResult {
public:
    static constexpr const char* TypeName = "Corvane.Zephron.Services.Auth.Model.AttachResult";

    std::shared_ptr<Model::Account> Account;
    std::string AuthType;
    std::string ServiceId;
    std::string SessionId;

    // "user" (an object), "service_type", "service_id" and "session_id"
    // are required. No account, or a value that cannot be converted at
    // all: logged, null.
    static std::shared_ptr<AttachResult> Create(const Core::JSONObject& data);

    // The session id shows as "***".
    std::string ToString() const;
};

}  // namespace Corvane::Zephron::Services::Auth::Model
