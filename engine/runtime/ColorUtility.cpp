/*
 * Reads a colour from text by one of two paths: a leading '#' means hex digits, anything else is
 * looked up in a fixed table of names. Both paths produce one packed 32-bit value, red in the top
 * byte and alpha in the lowest, which FromRgba turns into float channels. The output is written
 * only after the whole text has been accepted.
 */
#include "engine/runtime/ColorUtility.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColour {
    std::string_view name;
    uint32_t rgba;
};

// The names are compared without regard to case.
constexpr std::array<NamedColour, 22> kNames{{
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"magenta", 0xFF00FFFF}, {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},    {"black", 0x000000FF},  {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},   {"maroon", 0x800000FF}, {"green", 0x008000FF}, {"olive", 0x808000FF}, {"navy", 0x000080FF},
    {"teal", 0x008080FF},
}};

// The casts matter: tolower is undefined for negative values, which a plain char may hold for
// non-ASCII bytes.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// 0xFFA500FF becomes 1, 165/255 (about 0.647), 0 and 1.
Color FromRgba(uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColour& named : kNames)
            if (EqualsIgnoreCase(named.name, text)) {
                out = FromRgba(named.rgba);
                return true;
            }
        return false;
    }
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    // Checked before the loop, so at most 8 digits of 4 bits are shifted into the 32-bit value.
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    uint32_t rgba = 0;
    if (n == 3 || n == 4) {
        // Widen each digit to a byte (0xA -> 0xAA).
        uint32_t wide = 0;
        for (size_t i = 0; i < n; ++i) {
            // Takes digits from the left: for "#F0A" the shifts are 8, 4 and 0, and wide grows
            // 0xFF, 0xFF00, 0xFF00AA; the added alpha then makes 0xFF00AAFF.
            const uint32_t d = (value >> (4 * (n - 1 - i))) & 0xF;
            wide = (wide << 8) | (d * 0x11);
        }
        rgba = n == 3 ? (wide << 8) | 0xFF : wide;
    } else {
        rgba = n == 6 ? (value << 8) | 0xFF : value;
    }
    out = FromRgba(rgba);
    return true;
}

}  // namespace Engine
