#pragma once
// Number texts of the JSON writer: the shortest decimal digits that read
// back as the same value, in plain notation when the first significant
// digit sits at a power of ten from -4 to 14 (0.0001, 1.5, 100), otherwise
// as digits, 'E', a sign and the exponent (1E-5, 1.5E+20).
#include <cstddef>

namespace Corvane::Core {

class JSONNumberText {
public:
    // Large enough for any text FormatDouble writes.
    static constexpr size_t kMaxLength = 32;

    // Writes the text of value to out and returns its length. Negative zero
    // is "0"; infinities and NaN are "Infinity", "-Infinity" and "NaN".
    static size_t FormatDouble(double value, char* out);

    // The double nearest to the float's shortest round-trip text, so the
    // float writes as that text (0.1f as 0.1, not 0.100000001490116).
    static double ShortestFloatAsDouble(float value);
};

}  // namespace Corvane::Core
