#pragma once
// The backend's model of a player account and its linked sign-in methods,
// rebuilt from the server's answer at every sign-in (never stored).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONValue.h"

namespace Corvane::Zephron {

class UserAuthService {
public:
    std::optional<std::string> Type;
    std::optional<std::string> ID;
    std::optional<std::string> Token;

    // False (nothing changed) without "type" or "id"; otherwise each field
    // is the member's text, or none when it is absent or not a text.
    bool LoadFromDictionary(const Core::JSONObject& dataTree);
    // One line for logs; the token is never shown.
    std::string ToString() const;
};

class User {
public:
    User() = default;
    // A user whose only linked method, also its primary, is the one given.
    User(std::string authServiceType, std::string authId, std::optional<std::string> authToken);

    int64_t ZephronID = 0;
    std::string Name;
    std::string Alias;
    bool HasApp = false;
    std::string SessionID;

    const std::vector<std::shared_ptr<UserAuthService>>& AllAuthServices() const { return m_authServices; }
    const std::shared_ptr<UserAuthService>& PrimaryAuthService() const { return m_primaryAuthService; }

    bool IsAuthenticated() const { return !SessionID.empty(); }
    // A guid primary method.
    bool IsAnonymous() const;
    bool HasAuthService(const std::string& typeName) const;

    // Reads a user object. False with the user unchanged when "id", "name"
    // or "alias" is missing or of the wrong kind, or a linked method lacks
    // "type" or "id"; otherwise the fields are set and the answer is
    // whether a primary method was marked. The session is not touched.
    // A non-integral or out-of-range "id" raises Base::OverflowException.
    bool Load(const Core::JSONObject& dataTree);

    // One line for logs; the session id and tokens are never shown.
    std::string ToString() const;

private:
    std::vector<std::shared_ptr<UserAuthService>> m_authServices;
    std::shared_ptr<UserAuthService> m_primaryAuthService;
};

}  // namespace Corvane::Zephron
