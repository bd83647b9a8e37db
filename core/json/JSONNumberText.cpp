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

    // Shortest digits in scientific form: [-]d[.ddd]e(+|-)xx.
    char scientific[kMaxLength];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                      std::chars_format::scientific);
    const char* p = scientific;
    const char* end = result.ptr;
    char* o = out;
    if (*p == '-') {
        *o++ = '-';
        ++p;
    }
    char digits[20];
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);

    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            for (int i = -1; i > exponent; --i) *o++ = '0';
            for (int i = 0; i < count; ++i) *o++ = digits[i];
        } else {
            for (int i = 0; i <= exponent; ++i) *o++ = i < count ? digits[i] : '0';
            if (count > exponent + 1) {
                *o++ = '.';
                for (int i = exponent + 1; i < count; ++i) *o++ = digits[i];
            }
        }
    } else {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            for (int i = 1; i < count; ++i) *o++ = digits[i];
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
