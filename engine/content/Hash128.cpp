#include "engine/content/Hash128.h"

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return {};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return {};
        bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return Hash128(bytes);
}

bool Hash128::isValid() const {
    for (uint8_t b : m_bytes)
        if (b != 0) return true;
    return false;
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (size_t i = 0; i < 16; ++i) {
        text[2 * i] = kDigits[m_bytes[i] >> 4];
        text[2 * i + 1] = kDigits[m_bytes[i] & 0xF];
    }
    return text;
}

}  // namespace Engine
