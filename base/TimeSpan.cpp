/*
 * Builds signed durations held as a 64-bit tick count, does checked arithmetic on them and formats
 * them as text. The floating-point factories all go through Interval, and the constructor without
 * days delegates to the one with them. Arithmetic throws instead of wrapping. ToString splits the
 * unsigned magnitude into components once, then either writes a one-letter standard form or walks
 * a custom pattern run by run.
 */
#include "base/TimeSpan.h"

#include <cmath>

#include "base/Exceptions.h"

namespace Base {
namespace {

const char* const kOverflow = "TimeSpan overflowed because the duration is too long.";

void AppendPadded(std::string& out, uint64_t value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) out.append(digits - text.size(), '0');
    out += text;
}

// The fraction of a second in `digits` digits, truncated (not rounded).
uint64_t Fraction(uint64_t magnitude, int digits) {
    uint64_t fraction = magnitude % TimeSpan::TicksPerSecond;
    // A second holds 10,000,000 ticks, so the full fraction has seven digits and each digit not
    // wanted costs one division: 1234567 in three digits is divided four times and gives 123.
    for (int i = digits; i < 7; ++i) fraction /= 10;
    return fraction;
}

// "F" specifiers: the fraction without trailing zeros, nothing when zero.
void AppendTrimmedFraction(std::string& out, uint64_t magnitude, int digits) {
    std::string text;
    // Leading zeros must be in place before trailing ones go: 500000 ticks is 0.05 s, padded to
    // "0500000" and trimmed to "05"; unpadded it would come out as "5".
    AppendPadded(text, Fraction(magnitude, digits), digits);
    while (!text.empty() && text.back() == '0') text.pop_back();
    out += text;
}

int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // Moving half a millisecond away from zero makes the truncating cast below round to nearest,
    // ties outward: 1.5 ms becomes 2 and -1.5 ms becomes -2.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMax = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    constexpr double kMin = static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond);
    // The test must come before the cast, because converting an out-of-range double to int64_t is
    // undefined. Infinities are caught here too, and within these bounds the multiplication cannot
    // overflow.
    if (millis > kMax || millis < kMin) throw OverflowException(kOverflow);
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts have no range check of their own: 25 hours becomes one day and one hour, and parts of
// opposite sign offset each other.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Fits in 64 bits for every int input; only the conversion to ticks can overflow.
    const int64_t totalMs =
        ((int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000) + milliseconds;
    // Dividing the limits, rather than multiplying the total, keeps the check itself from
    // overflowing. The exception type differs from the OverflowException of the factories.
    if (totalMs > INT64_MAX / TicksPerMillisecond || totalMs < INT64_MIN / TicksPerMillisecond)
        throw ArgumentOutOfRangeException(kOverflow);
    m_ticks = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result;
    // The builtin reports overflow through its return value, avoiding undefined signed wraparound.
    // The throw comes before any assignment, so a failed += leaves its target unchanged.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &result)) throw OverflowException(kOverflow);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result)) throw OverflowException(kOverflow);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits, so it is the one value that cannot be
    // negated.
    if (m_ticks == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (m_ticks == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    // Unsigned subtraction gives INT64_MIN its true magnitude of 2^63, so MinValue can be printed
    // even though Negate throws on it.
    const uint64_t magnitude = m_ticks < 0 ? 0 - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t hours = magnitude / TicksPerHour % 24;
    const uint64_t minutes = magnitude / TicksPerMinute % 60;
    const uint64_t seconds = magnitude / TicksPerSecond % 60;
    const uint64_t fraction = magnitude % TicksPerSecond;
    std::string out;

    if (format.empty()) format = "c";
    if (format.size() == 1) {
        const char f = format[0];
        if (m_ticks < 0) out += '-';
        if (f == 'c' || f == 't' || f == 'T') {
            if (days) out += std::to_string(days) + ".";
            AppendPadded(out, hours, 2);
            out += ':';
            AppendPadded(out, minutes, 2);
            out += ':';
            AppendPadded(out, seconds, 2);
            if (fraction) {
                out += '.';
                AppendPadded(out, fraction, 7);
            }
        } else if (f == 'g') {
            // For 90.5 s this form gives "0:01:30.5", where 'c' gives "00:01:30.5000000" and 'G'
            // gives "0:00:01:30.5000000".
            if (days) out += std::to_string(days) + ":";
            out += std::to_string(hours) + ":";
            AppendPadded(out, minutes, 2);
            out += ':';
            AppendPadded(out, seconds, 2);
            if (fraction) {
                out += '.';
                AppendTrimmedFraction(out, magnitude, 7);
            }
        } else if (f == 'G') {
            out += std::to_string(days) + ":";
            AppendPadded(out, hours, 2);
            out += ':';
            AppendPadded(out, minutes, 2);
            out += ':';
            AppendPadded(out, seconds, 2);
            out += '.';
            AppendPadded(out, fraction, 7);
        } else {
            throw FormatException();
        }
        return out;
    }

    // Only patterns of two or more characters get here, which is why a lone custom specifier needs
    // the % prefix. Each pass consumes one piece of the pattern.
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int count = RepeatCount(format, i);
        size_t next = i + count;
        if (c == '%') {
            // A lone specifier given as a custom pattern: "%h".
            if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
            c = format[i + 1];
            if (std::string_view("dhmsfF").find(c) == std::string_view::npos) throw FormatException();
            count = RepeatCount(format, i + 1);
            next = i + 1 + count;
        }
        switch (c) {
            case 'd':
                // The longest span has 10675199 days, which is eight digits.
                if (count > 8) throw FormatException();
                AppendPadded(out, days, count);
                break;
            case 'h':
            case 'm':
            case 's':
                if (count > 2) throw FormatException();
                AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, count);
                break;
            case 'f':
                if (count > 7) throw FormatException();
                AppendPadded(out, Fraction(magnitude, count), count);
                break;
            case 'F':
                if (count > 7) throw FormatException();
                AppendTrimmedFraction(out, magnitude, count);
                break;
            case '\'':
            case '"': {
                const size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatException();
                out.append(format.substr(i + 1, close - i - 1));
                next = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                out += format[i + 1];
                // Exactly two characters are consumed whatever the run length, so four backslashes
                // print two.
                next = i + 2;
                break;
            default:
                // Every literal in a custom time-span pattern must be quoted or escaped.
                throw FormatException();
        }
        i = next;
    }
    return out;
}

}  // namespace Base
