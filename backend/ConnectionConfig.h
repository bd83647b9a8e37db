#pragma once
// The backend connection settings: the server address, the app key, the
// app secret and the key-mixing constant the server shares. They are
// authored data (the "ConnectionConfig" asset, held by the ConfigManager;
// byte arrays are written as hexadecimal text) and can be overridden from
// the environment, which is applied whenever the asset is loaded; none of
// them is ever written to a log.
//
//   VITREL_BACKEND_URL            server address, no trailing "/"
//   VITREL_BACKEND_APP_KEY        app key
//   VITREL_BACKEND_APP_SECRET     app secret, hexadecimal
//   VITREL_BACKEND_CONTROL_BYTES  key-mixing constant, 32 hexadecimal digits
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace Corvane::Zephron {

// A byte array kept in a data asset.
struct SpecialByteArray {
    std::vector<uint8_t> Bytes;
};

class ConnectionConfig : public Engine::DataAsset {
public:
    static constexpr size_t ControlBytesLength = 16;

    std::string AppKey;
    SpecialByteArray AppSecretBytes;
    std::string ServerURL;
    // The 16-byte constant mixed into the secret to form the signing key.
    SpecialByteArray ControlBytes;

    // Replaces fields with the environment's values where set. A value
    // that is not valid hexadecimal (or a constant of the wrong length) is
    // refused with an error line naming the variable, and the field keeps
    // its value.
    void ApplyEnvironmentOverrides();
    // Whether every field is filled and the constant has 16 bytes.
    bool IsComplete() const;

    // Hexadecimal text (either case, even length) to bytes; none when
    // malformed.
    static std::optional<std::vector<uint8_t>> ParseHex(std::string_view text);
};

}  // namespace Corvane::Zephron
