/*
 * Computes MD5 through OpenSSL and converts a 16-byte digest between bytes, two 64-bit halves and
 * 32 hex digits. Both halves are little-endian, so first holds bytes 0 to 7 with byte 0 lowest.
 * ToText and Parse keep that order, so the text shows the digest bytes from 0 to 15.
 */
#include "core/kvs/HashUtils.h"

#include <openssl/evp.h>

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Corvane::Core::KVS {
namespace {
uint64_t ReadLittleEndian64(const uint8_t* bytes) {
    uint64_t v = 0;
    // Starts at the last byte so that byte 0 ends lowest, whatever the host's byte order: 02 01
    // followed by six zeros gives 0x0102.
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes[i];
    return v;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Digest128 HashUtils::ByteArrayToHash128(std::span<const uint8_t> buffer) {
    if (!VITREL_CHECK(buffer.size() >= 16)) return {};
    return {ReadLittleEndian64(buffer.data()), ReadLittleEndian64(buffer.data() + 8)};
}

Digest128 HashUtils::MD5(std::span<const uint8_t> data) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        throw Base::InvalidOperationException("MD5 is not available");
    }
    return ByteArrayToHash128(std::span<const uint8_t>(digest, 16));
}

std::string HashUtils::ToText(const Digest128& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        const uint64_t half = i < 8 ? digest.first : digest.second;
        // Byte 9, for example, is second shifted right by 8.
        const auto byte = static_cast<uint8_t>(half >> (8 * (i % 8)));
        text[2 * i] = Digits[byte >> 4];
        text[2 * i + 1] = Digits[byte & 0x0f];
    }
    return text;
}

std::optional<Digest128> HashUtils::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        // Tested before the shift, since HexValue marks a non-hex character with -1. Upper-case
        // digits are accepted, though ToText writes lower case.
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return ByteArrayToHash128(bytes);
}

}  // namespace Corvane::Core::KVS
