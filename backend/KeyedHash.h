#pragma once
// An HMAC with a fixed key, SHA-1 or SHA-256: the signature of every
// backend request. The key is held only here and never printed.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Corvane::RequestManager {

class KeyedHash {
public:
    enum class Algorithm { SHA1, SHA256 };

    KeyedHash(Algorithm algorithm, std::vector<uint8_t> key);

    Algorithm HashAlgorithm() const { return m_algorithm; }
    std::vector<uint8_t> ComputeHash(std::span<const uint8_t> data) const;
    // The HMAC written as lower-case hexadecimal, two digits per byte.
    std::string ComputeHashHex(std::span<const uint8_t> data) const;

    static std::string ToLowerHex(std::span<const uint8_t> bytes);
    // Compares in time that depends only on the lengths, so a forger learns
    // nothing from how long a refusal took.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);

private:
    Algorithm m_algorithm;
    std::vector<uint8_t> m_key;
};

}  // namespace Corvane::RequestManager
