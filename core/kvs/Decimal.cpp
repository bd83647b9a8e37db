/*
 * Converts 96-bit scaled numbers to and from text and compares them by value. Magnitude joins the
 * three 32-bit words into one 128-bit integer for ToString and equality; Parse builds such an
 * integer and splits it through FromParts. The value is magnitude / 10^scale, so 12.50 is 1250
 * with scale 2, and the scale survives a round trip through text.
 */
#include "core/kvs/Decimal.h"

#include <algorithm>

namespace Corvane::Core::KVS {
namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr UInt128 MaxMagnitude = (UInt128{1} << 96) - 1;

UInt128 Magnitude(const Decimal& d) {
    return (UInt128{d.Hi()} << 64) | (UInt128{d.Mid()} << 32) | UInt128{d.Lo()};
}

// Strips trailing zero digits of the fraction so that equal numbers compare
// equal whatever their scale.
void Normalise(UInt128& magnitude, uint8_t& scale) {
    // 150 with scale 2 becomes 15 with scale 1. The scale test keeps the zeros of whole numbers
    // and ends the loop for a zero magnitude.
    while (scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
}

}  // namespace

Decimal::Decimal(int64_t value) {
    // Negating as unsigned gives the lowest int64_t its magnitude 2^63, where signed negation
    // would overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    m_lo = static_cast<uint32_t>(magnitude);
    m_mid = static_cast<uint32_t>(magnitude >> 32);
    m_negative = value < 0;
}

std::optional<Decimal> Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale) {
    if (scale > MaxScale) return std::nullopt;
    Decimal d;
    d.m_lo = lo;
    d.m_mid = mid;
    d.m_hi = hi;
    d.m_negative = negative;
    d.m_scale = scale;
    return d;
}

std::string Decimal::ToString() const {
    UInt128 magnitude = Magnitude(*this);
    std::string digits;
    // Digits come out lowest first, and zero still yields one. For 5 with scale 2 the padding
    // makes "500", reversed "005", and the point gives "0.05".
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    while (digits.size() <= m_scale) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (m_scale > 0) digits.insert(digits.end() - m_scale, '.');
    if (m_negative) digits.insert(digits.begin(), '-');
    return digits;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    UInt128 magnitude = 0;
    int scale = -1;  // -1 until the point is seen
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (scale >= 0 || !anyDigit) return std::nullopt;
            scale = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // Checked at each digit, so the product stays below 2^100 and cannot overflow 128 bits.
        if (magnitude > MaxMagnitude) return std::nullopt;
        anyDigit = true;
        if (scale >= 0 && ++scale > MaxScale) return std::nullopt;
    }
    // A scale still at 0 means the text ended at its point, as in "12.".
    if (!anyDigit || scale == 0) return std::nullopt;
    return FromParts(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32),
                     static_cast<uint32_t>(magnitude >> 64), negative, static_cast<uint8_t>(scale < 0 ? 0 : scale));
}

bool operator==(const Decimal& a, const Decimal& b) {
    UInt128 ma = Magnitude(a);
    UInt128 mb = Magnitude(b);
    uint8_t sa = a.m_scale;
    uint8_t sb = b.m_scale;
    Normalise(ma, sa);
    Normalise(mb, sb);
    if (ma == 0 && mb == 0) return true;  // -0 equals 0
    return ma == mb && sa == sb && a.m_negative == b.m_negative;
}

}  // namespace Corvane::Core::KVS
