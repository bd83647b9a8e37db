#include "ui/menus/widgets/NumberToCharArray.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/Log.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI {

namespace {

char s_buffer[NumberToCharArray::BufferSize];

// Writes the decimal digits of `value` so that they end just before `end`;
// returns where they start.
char* WriteDigits(char* end, uint64_t value) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

const char* NotWritten(double value, int& count) {
    count = 0;
    Corvane::Core::Log::Error(LogID::UI(), "NumberToCharArray: {0} does not fit in {1} characters; nothing written",
                              value, NumberToCharArray::BufferSize);
    return s_buffer;
}

}  // namespace

const char* NumberToCharArray::ToCharArray(int value, int& count, char thousandSeparator) {
    // Built from the right; the widest int, "-2,147,483,648", takes 14.
    char scratch[BufferSize];
    char* const end = scratch + BufferSize;
    char* start = end;
    // Unsigned, so that the magnitude of the smallest int does not overflow.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--start = thousandSeparator;
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0) *--start = '-';
    count = static_cast<int>(end - start);
    std::memcpy(s_buffer, start, static_cast<size_t>(count));
    return s_buffer;
}

const char* NumberToCharArray::ToCharArray(double value, int& count, int precision) {
    if (value == 0) {
        s_buffer[0] = '0';
        count = 1;
        return s_buffer;
    }
    if (!std::isfinite(value)) return NotWritten(value, count);

    const bool negative = value < 0;
    double magnitude = std::fabs(value);
    int decimals = 0;
    while (decimals < precision && magnitude < 1'000'000.0) {
        magnitude *= 10;
        ++decimals;
    }
    // The default rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(magnitude);

    // The rounded integer's digits. Scaling stops below ten million, so only
    // an unscaled value can be wider than 64 bits; at 1e32 it has more
    // digits than the buffer holds.
    char digitBuffer[40];
    const char* digits = nullptr;
    int length = 0;
    if (rounded < 1e19) {
        char* const end = digitBuffer + sizeof digitBuffer;
        digits = WriteDigits(end, static_cast<uint64_t>(rounded));
        length = static_cast<int>(end - digits);
    } else if (rounded < 1e32) {
        length = std::snprintf(digitBuffer, sizeof digitBuffer, "%.0f", rounded);
        digits = digitBuffer;
    } else {
        return NotWritten(value, count);
    }

    // The last `decimals` digits, zero-filled on the left, are the decimals.
    const int integerLength = length > decimals ? length - decimals : 0;
    const int zeroFill = decimals - (length - integerLength);
    auto decimalAt = [&](int i) { return i < zeroFill ? '0' : digits[integerLength + i - zeroFill]; };
    int kept = decimals;
    while (kept > 0 && decimalAt(kept - 1) == '0') --kept;

    const int total = (negative ? 1 : 0) + (integerLength > 0 ? integerLength : 1) + (kept > 0 ? 1 + kept : 0);
    if (total > BufferSize) return NotWritten(value, count);

    char* out = s_buffer;
    if (negative) *out++ = '-';
    if (integerLength > 0) {
        std::memcpy(out, digits, static_cast<size_t>(integerLength));
        out += integerLength;
    } else {
        *out++ = '0';
    }
    if (kept > 0) {
        *out++ = '.';
        for (int i = 0; i < kept; ++i) *out++ = decimalAt(i);
    }
    count = total;
    return s_buffer;
}

}  // namespace Vitrel::UI
