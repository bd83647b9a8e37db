/*
 * Computes HMACs through OpenSSL's one-shot call and offers helpers that write bytes as
 * hexadecimal and compare texts. ComputeHashHex passes the raw digest of ComputeHash through
 * ToLowerHex. Computing leaves the key unchanged, so one object can sign any number of messages.
 */
#include "backend/KeyedHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "base/Exceptions.h"

namespace Corvane::RequestManager {

KeyedHash::KeyedHash(Algorithm algorithm, std::vector<uint8_t> key) : m_algorithm(algorithm), m_key(std::move(key)) {}

std::vector<uint8_t> KeyedHash::ComputeHash(std::span<const uint8_t> data) const {
    const EVP_MD* digest = m_algorithm == Algorithm::SHA1 ? EVP_sha1() : EVP_sha256();
    // The buffer fits the longest digest; HMAC reports the real length, and the resize below cuts
    // it to 20 bytes for SHA-1 or 32 for SHA-256.
    std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // An empty vector or span may hold a null pointer, so an empty key or message is passed as a
    // real address with length 0.
    static const uint8_t kEmpty = 0;
    const uint8_t* key = m_key.empty() ? &kEmpty : m_key.data();
    const uint8_t* bytes = data.empty() ? &kEmpty : data.data();
    if (HMAC(digest, key, static_cast<int>(m_key.size()), bytes, data.size(), out.data(), &length) == nullptr)
        throw Base::InvalidOperationException("Could not compute the request signature");
    out.resize(length);
    return out;
}

std::string KeyedHash::ComputeHashHex(std::span<const uint8_t> data) const { return ToLowerHex(ComputeHash(data)); }

std::string KeyedHash::ToLowerHex(std::span<const uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first: 0xA7 gives "a", then "7".
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0F]);
    }
    return text;
}

bool KeyedHash::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Corvane::RequestManager
