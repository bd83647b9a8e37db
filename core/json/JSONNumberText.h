#pragma once
// Number texts of the JSON writer: the shortest decimal digits that read
// back as the same value, in plain notation when the first significant
// digit sits at a power of ten from -4 to 14 (0.0001, 1.5, 100), otherwise
// as digits, 'E', a sign and the exponent (1E-5, 1.5E+20).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Corvane::Core {

class JSONNumberText {
public:
    // Large enough for any text FormatDouble writes.
    static constexpr size_t kMaxLength = 32;

    // Writes the text of value to out and returns its length. Negative zero
    // is "0"; infinities and NaN are "Infinity", "-Infinity" and "NaN".
    static size_t FormatDouble(double value, char* out);

    // Room FormatUnsigned may write into ahead of its end: 24 bytes.
    static constexpr size_t kMaxUnsignedDigitsRoom = 24;
    // Writes the decimal digits of value (no leading zeros) so they end at
    // end, using at most kMaxUnsignedDigitsRoom bytes before it, and returns
    // the first.
    static char* FormatUnsigned(uint64_t value, char* end) {
        char* p = end;
        while (value >= 100000000) {
            p -= 8;
            WriteEightDigits(static_cast<uint32_t>(value % 100000000), p);
            value /= 100000000;
        }
        p -= 8;
        WriteEightDigits(static_cast<uint32_t>(value), p);
        return p + 8 - DigitCount(static_cast<uint32_t>(value));
    }

    // The double nearest to the float's shortest round-trip text, so the
    // float writes as that text (0.1f as 0.1, not 0.100000001490116).
    static double ShortestFloatAsDouble(float value);

private:
    static constexpr std::array<char, 200> kDigitPairs = [] {
        std::array<char, 200> pairs{};
        for (int i = 0; i < 100; ++i) {
            pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
            pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();

    // The eight digits of value (below 10^8), leading zeros included. The
    // four pairs come from independent divisions, not one long chain.
    static void WriteEightDigits(uint32_t value, char* out) {
        const uint32_t high = value / 10000;
        const uint32_t low = value % 10000;
        std::memcpy(out, &kDigitPairs[2 * (high / 100)], 2);
        std::memcpy(out + 2, &kDigitPairs[2 * (high % 100)], 2);
        std::memcpy(out + 4, &kDigitPairs[2 * (low / 100)], 2);
        std::memcpy(out + 6, &kDigitPairs[2 * (low % 100)], 2);
    }

    // The number of decimal digits of value (below 10^8; 1 for 0).
    static int DigitCount(uint32_t value) {
        return 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) + (value >= 100000) +
               (value >= 1000000) + (value >= 10000000);
    }
};

}  // namespace Corvane::Core
