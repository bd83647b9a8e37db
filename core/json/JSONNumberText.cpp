#include "core/json/JSONNumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Corvane::Core {

namespace {

size_t Copy(char* out, const char* text) {
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
}

}  // namespace

size_t JSONNumberText::FormatDouble(double value, char* out) {
    if (std::isnan(value)) return Copy(out, "NaN");
    if (std::isinf(value)) return Copy(out, value < 0 ? "-Infinity" : "Infinity");
    if (value == 0) return Copy(out, "0");

    // Shortest digits in scientific form: [-]d[.ddd]e(+|-)dd[d].
    char scientific[kMaxLength];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific).ptr;
    const char* p = scientific;
    char* o = out;
    if (*p == '-') {
        *o++ = '-';
        ++p;
    }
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
        o = std::to_chars(o, out + kMaxLength, exponent < 0 ? -exponent : exponent).ptr;
    }
    return static_cast<size_t>(o - out);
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
