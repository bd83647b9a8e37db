#include "core/json/JSONNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Corvane::Core {

namespace {

size_t Copy(char* out, const char* text) {
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
}

// Writes the significant digits (no leading or trailing zeros, count of
// them) whose first digit stands at 10^exponent.
size_t Place(bool negative, const char* digits, int count, int exponent, char* out) {
    char* o = out;
    if (negative) *o++ = '-';
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            const auto zeros = static_cast<size_t>(-exponent - 1);
            std::memset(o, '0', zeros);
            o += zeros;
            std::memcpy(o, digits, static_cast<size_t>(count));
            o += count;
        } else {
            const int whole = exponent + 1;
            if (count <= whole) {
                std::memcpy(o, digits, static_cast<size_t>(count));
                std::memset(o + count, '0', static_cast<size_t>(whole - count));
                o += whole;
            } else {
                std::memcpy(o, digits, static_cast<size_t>(whole));
                o += whole;
                *o++ = '.';
                std::memcpy(o, digits + whole, static_cast<size_t>(count - whole));
                o += count - whole;
            }
        }
    } else {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            std::memcpy(o, digits + 1, static_cast<size_t>(count - 1));
            o += count - 1;
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        o = std::to_chars(o, out + JSONNumberText::kMaxLength, exponent < 0 ? -exponent : exponent).ptr;
    }
    return static_cast<size_t>(o - out);
}

// Most numbers in game data have a few decimals (times, prices, tuning),
// which the general shortest search spends hundreds of instructions on.
// Below 10^9 with at most six decimals, magnitude * 10^6 is near an
// integer n of at most 15 digits. When n / 10^6 (one correctly rounded
// division of exact operands, so the double that n's text reads back as)
// is the magnitude again, n's digits are the shortest: two different
// decimals of 15 or fewer significant digits never read back as the same
// double. Anything else is left to the general search.
bool FormatFewDecimals(double magnitude, bool negative, char* out, size_t& length) {
    constexpr double kScale = 1e6;
    constexpr int kDecimals = 6;
    if (!(magnitude < 1e9)) return false;
    // Any candidate will do: the check below alone decides.
    const auto scaled = static_cast<uint64_t>(magnitude * kScale + 0.5);
    if (scaled == 0 || static_cast<double>(scaled) / kScale != magnitude) return false;
    char text[JSONNumberText::kMaxUnsignedDigitsRoom];
    const char* digits = JSONNumberText::FormatUnsigned(scaled, text + sizeof text);
    int count = static_cast<int>(text + sizeof text - digits);
    const int exponent = count - 1 - kDecimals;
    while (digits[count - 1] == '0') --count;
    length = Place(negative, digits, count, exponent, out);
    return true;
}

}  // namespace

size_t JSONNumberText::FormatDouble(double value, char* out) {
    if (std::isnan(value)) return Copy(out, "NaN");
    if (std::isinf(value)) return Copy(out, value < 0 ? "-Infinity" : "Infinity");
    if (value == 0) return Copy(out, "0");

    const bool negative = value < 0;
    size_t length = 0;
    if (FormatFewDecimals(negative ? -value : value, negative, out, length)) return length;

    // Shortest digits in scientific form: [-]d[.ddd]e(+|-)dd[d].
    char scientific[kMaxLength];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific).ptr;
    const char* p = negative ? scientific + 1 : scientific;
    // The exponent is the text after the last 'e'.
    const char* e = end - 1;
    while (*e != 'e') --e;
    int exponent = 0;
    for (const char* d = e + 2; d < end; ++d) exponent = exponent * 10 + (*d - '0');
    if (e[1] == '-') exponent = -exponent;
    // The significant digits without the point.
    char digits[20];
    digits[0] = *p;
    int count = 1;
    if (p[1] == '.') {
        const auto rest = static_cast<size_t>(e - (p + 2));
        std::memcpy(digits + 1, p + 2, rest);
        count += static_cast<int>(rest);
    }
    return Place(negative, digits, count, exponent, out);
}

double JSONNumberText::ShortestFloatAsDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[kMaxLength];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = static_cast<double>(value);
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace Corvane::Core
