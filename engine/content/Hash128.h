#pragma once
// A 128-bit content hash (an asset bundle's version), written as 32
// hexadecimal digits. All zeros is the invalid hash: what a manifest answers
// for a bundle it does not list, and what text that is not 32 hexadecimal
// digits parses to.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<uint8_t, 16>& bytes) : m_bytes(bytes) {}

    // Upper or lower case; anything but exactly 32 hexadecimal digits gives
    // the invalid hash.
    static Hash128 Parse(std::string_view text);

    bool isValid() const;
    // 32 lower-case hexadecimal digits, the bytes in order.
    std::string ToString() const;
    const std::array<uint8_t, 16>& bytes() const { return m_bytes; }

    friend bool operator==(const Hash128&, const Hash128&) = default;
    friend auto operator<=>(const Hash128&, const Hash128&) = default;

private:
    std::array<uint8_t, 16> m_bytes{};
};

}  // namespace Engine
