#pragma once
// A 128-bit decimal number: a 96-bit unsigned magnitude, a sign and a
// power-of-ten scale from 0 to 28. 1.0 and 1.00 are the same number with
// different scales; equality compares numbers, not scales.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core::KVS {

class Decimal {
public:
    static constexpr uint8_t MaxScale = 28;

    constexpr Decimal() = default;
    Decimal(int64_t value);  // NOLINT: implicit, as a number literal is
    // lo, mid, hi are the 32-bit words of the magnitude, least significant first.
    static std::optional<Decimal> FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale);

    // Invariant text: optional '-', digits, and '.' with the fraction digits
    // when the scale is above 0 ("-12.50" keeps its scale 2).
    std::string ToString() const;
    // The inverse of ToString; nothing when the text is not such a number or
    // does not fit 96 bits and scale 28.
    static std::optional<Decimal> Parse(std::string_view text);

    uint32_t Lo() const { return m_lo; }
    uint32_t Mid() const { return m_mid; }
    uint32_t Hi() const { return m_hi; }
    bool IsNegative() const { return m_negative; }
    uint8_t Scale() const { return m_scale; }

    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    uint32_t m_lo = 0;
    uint32_t m_mid = 0;
    uint32_t m_hi = 0;
    bool m_negative = false;
    uint8_t m_scale = 0;
};

}  // namespace Corvane::Core::KVS
