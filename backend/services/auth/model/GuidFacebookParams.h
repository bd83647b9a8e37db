#pragma once
// The arguments of a "guid" or "facebook" sign-in call.
#include <optional>
#include <string>

namespace Corvane::Zephron::Services::Auth::Model {

class GuidFacebookParams {
public:
    static constexpr const char* TypeName = "Corvane.Zephron.Services.Auth.Model.GuidFacebookParams";

    GuidFacebookParams() = default;
    // The type goes through SetAuthType's rule.
    GuidFacebookParams(std::string authType, std::string authToken, std::string platform);

    std::string AuthToken;
    std::string Platform;

    // None until a "guid" or "facebook" is set.
    const std::optional<std::string>& AuthType() const { return m_authType; }
    // Only "guid" and "facebook" are taken; anything else keeps the old type.
    void SetAuthType(std::string authType);

    // The token shows as "***".
    std::string ToString() const;

private:
    std::optional<std::string> m_authType;
};

}  // namespace Corvane::Zephron::Services::Auth::Model
