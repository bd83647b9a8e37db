#pragma once
// Hides credentials in text bound for a log: the values of JSON members
// and query parameters whose names denote a credential (session ids,
// tokens, keys, secrets, passwords, signatures, credential objects) are
// replaced by "***". Every log line of the backend client that carries
// outside text goes through here.
#include <string>
#include <string_view>

namespace Corvane::RequestManager {

class CredentialMask {
public:
    static constexpr std::string_view Mask = "***";

    // Whether a member or parameter of this name holds a credential.
    static bool IsCredentialName(std::string_view name);
    // JSON (or JSON-like) text with credential member values masked;
    // strings, objects and arrays under such a name are masked whole.
    static std::string MaskJson(std::string_view text);
    // A URL with the values of credential query parameters masked.
    static std::string MaskUrl(std::string_view url);
};

}  // namespace Corvane::RequestManager
