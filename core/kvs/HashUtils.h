#pragma once
// The 128-bit digest that guards each save record, and its text form.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Core::KVS {

struct Digest128 {
    uint64_t first = 0;
    uint64_t second = 0;
    friend bool operator==(const Digest128&, const Digest128&) = default;
};

class HashUtils {
public:
    // Bytes 0..7 and 8..15 of buffer, each read as a little-endian 64-bit number.
    static Digest128 ByteArrayToHash128(std::span<const uint8_t> buffer);
    // The MD5 digest of data.
    static Digest128 MD5(std::span<const uint8_t> data);
    // The 16 digest bytes as 32 lower-case hexadecimal digits.
    static std::string ToText(const Digest128& digest);
    // The inverse of ToText (either case); nothing for any other text.
    static std::optional<Digest128> Parse(std::string_view text);
};

}  // namespace Corvane::Core::KVS
