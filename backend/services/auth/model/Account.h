#pragma once
// One backend account as the version 1 authentication interface answers
// it: id, name, alias, whether the player has the app, and its sign-in
// methods with the primary one picked out.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/auth/model/AuthMethod.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Auth::Model {

class Account {
public:
    static constexpr const char* TypeName = "Corvane.Zephron.Services.Auth.Model.Account";

    // 64-bit like the user's backend id: account numbers pass 2^31 - 1.
    std::optional<int64_t> Id;
    std::string Name;
    std::string Alias;
    std::optional<bool> HasApp;
    // The last method of the list marked primary, or null.
    std::shared_ptr<AuthMethod> PrimaryAuthMethod;
    std::vector<std::shared_ptr<AuthMethod>> AuthMethods;

    // "id", "name", "alias", "hasapp" and the "services" list are
    // required. A method that cannot be read, or a value that cannot be
    // converted at all, is logged and yields null.
    static std::shared_ptr<Account> Create(const Core::JSONObject& data);

    std::string ToString() const;
};

// Whether an answer's account was read; if not, logs so with the "user"
// object it came from (credentials masked).
bool AccountWasRead(const std::shared_ptr<Account>& account, const Core::JSONObject& user);

// Every entry read as an account, in list order; null (logged with the
// whole list, credentials masked) when one of them cannot be read.
std::optional<std::vector<std::shared_ptr<Account>>> ParseAccountList(const Core::JSONArray& list);

}  // namespace Corvane::Zephron::Services::Auth::Model
