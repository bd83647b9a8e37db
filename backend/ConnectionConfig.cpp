/*
 * Lays environment values over the connection settings loaded from the asset. Text settings are
 * taken as they come, apart from the slashes trimmed off the address; byte settings must pass
 * ParseHex before they replace anything. A refused value leaves its field alone and does not stop
 * the others, so IsComplete is the test of the final result.
 */
#include "backend/ConnectionConfig.h"

#include <cstdlib>

#include "backend/ZephronLogID.h"
#include "core/Log.h"

namespace Corvane::Zephron {

namespace {
// A variable set to nothing counts as unset, so the environment cannot blank a setting.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A requiredLength of 0 accepts any length but zero. The field is assigned only after all checks,
// so it never holds part of a value.
void OverrideBytes(const char* variable, SpecialByteArray& field, size_t requiredLength) {
    const char* value = Env(variable);
    if (value == nullptr) return;
    auto bytes = ConnectionConfig::ParseHex(value);
    if (!bytes || bytes->empty() || (requiredLength != 0 && bytes->size() != requiredLength)) {
        // The value itself is secret: name the variable only.
        Core::Log::Error(LogID::ZEPHRON(), "{0} is not a valid hexadecimal value; the setting is left unchanged",
                         variable);
        return;
    }
    field.Bytes = std::move(*bytes);
}
}  // namespace

void ConnectionConfig::ApplyEnvironmentOverrides() {
    if (const char* url = Env("VITREL_BACKEND_URL")) {
        // An address made only of slashes ends up empty, and IsComplete then answers false.
        ServerURL = url;
        while (!ServerURL.empty() && ServerURL.back() == '/') ServerURL.pop_back();
    }
    if (const char* key = Env("VITREL_BACKEND_APP_KEY")) AppKey = key;
    OverrideBytes("VITREL_BACKEND_APP_SECRET", AppSecretBytes, 0);
    OverrideBytes("VITREL_BACKEND_CONTROL_BYTES", ControlBytes, ControlBytesLength);
}

bool ConnectionConfig::IsComplete() const {
    return !AppKey.empty() && !AppSecretBytes.Bytes.empty() && !ServerURL.empty() &&
           ControlBytes.Bytes.size() == ControlBytesLength;
}

// Empty text gives an empty vector, not none, so a caller that needs bytes must test for both.
// "0aFF" gives 10 and 255.
std::optional<std::vector<uint8_t>> ConnectionConfig::ParseHex(std::string_view text) {
    // The even length also keeps text[i + 1] below in range.
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace Corvane::Zephron
