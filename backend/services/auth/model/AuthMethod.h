#pragma once
// One way of signing in to a backend account: its type ("guid",
// "facebook", "lumora", "apple_game_centre"), the method's id and token,
// and whether it is the account's primary method.
#include <memory>
#include <string>

#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services::Auth::Model {

class AuthMethod {
public:
    static constexpr const char* TypeName = "Corvane.Zephron.Services.Auth.Model.AuthMethod";

    std::string Id;
    std::string AuthType;
    std::string Token;
    // Only a "primary" member that converts to true makes a method primary.
    bool IsPrimaryMethod = false;

    // "id", "type" and "token" are required; a value that cannot be
    // converted at all is logged and yields null (see AnswerValue.h for
    // the errors that reach the caller instead).
    static std::shared_ptr<AuthMethod> Create(const Core::JSONObject& data);

    // The token shows as "***".
    std::string ToString() const;
};

}  // namespace Corvane::Zephron::Services::Auth::Model
