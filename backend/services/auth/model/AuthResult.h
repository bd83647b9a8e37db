#pragma once
// The answer to a login or an upgrade: the account, its new session and
// when the player was last and first seen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/services/auth/model/Account.h"
#include "base/DateTime.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Auth::Model {

class AuthResult {
public:
    static constexpr const char* TypeName = "Corvane.Zephron.Services.Auth.Model.AuthResult";

    std::shared_ptr<Model::Account> Account;
    std::string SessionId;
    std::optional<Base::DateTime> LastSeen;
    std::optional<Base::DateTime> FirstSeen;
    std::optional<int32_t> SessionCount;

    bool IsAuthenticated() const { return !SessionId.empty(); }

    // "user" (an object) and "session_id" are required; "last_seen",
    // "first_seen" and "session_count" are read when present and not null.
    // No account, or a value that cannot be converted at all: logged, null.
    static std::shared_ptr<AuthResult> Create(const Core::JSONObject& data);

    // The session id shows as "***".
    std::string ToString() const;
};

}  // namespace Corvane::Zephron::Services::Auth::Model
