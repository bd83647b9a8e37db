/*
 * Turns times and scores into display text and replaces characters the fonts lack. The time
 * functions split values by integer division and build their fields with AppendNumber, which does
 * the zero padding; the mono-spaced forms add a tag around the same digits. Float input goes
 * through Truncate, so odd values end at a limit instead of in an undefined cast. The character
 * filter works in UTF-16 with one shared pattern and falls back to the unchanged text on failure.
 */
#include "ui/menus/widgets/VitrelFormatter.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cmath>
#include <limits>
#include <memory>

#include "base/Assert.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/SharedStringBuilderScope.h"
#include "localisation/LocalisationManager.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI {

namespace {

// Truncation toward zero that stays defined for NaN (0) and for values past
// the target's range (its limit), which a plain cast is not.
template <typename T>
T Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // For int64_t the limit rounds up to 2^63 as a double, which no longer fits the type, so
    // equality has to be caught here as well.
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

// `value` with at least `minDigits` digits, zero-filled; a negative value
// gets its "-" before the zeros ("-05").
void AppendNumber(std::string& out, int64_t value, int minDigits) {
    char digits[24];
    char* const end = digits + sizeof digits;
    char* start = end;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The digits are written from the back of the buffer, and the loop runs at least once so that
    // 0 gives "0".
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) out += '-';
    for (int width = static_cast<int>(end - start); width < minDigits; ++width) out += '0';
    out.append(start, end);
}

// Spacing 30, value 5 and two digits give "<mspace=30>05</mspace>".
void AppendMonoSpaced(std::string& out, int spacing, int64_t value, int minDigits) {
    out += "<mspace=";
    AppendNumber(out, spacing, 1);
    out += '>';
    AppendNumber(out, value, minDigits);
    out += "</mspace>";
}

const icu::RegexPattern* UnknownCharacters() {
    // Compiled once and then shared. A failed compile is kept as null too and is not tried again.
    // The second set in the pattern is needed because the IPA letters count as word characters,
    // which the first set lets through.
    static const std::unique_ptr<icu::RegexPattern> s_pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
            icu::UnicodeString(R"([^\w\s\p{P}\p{Sm}\p{Sc}`^]|[\x{0250}-\x{02AF}])", -1, US_INV), where, status));
        VITREL_CHECK(U_SUCCESS(status));
        return U_SUCCESS(status) ? std::move(pattern) : nullptr;
    }();
    return s_pattern.get();
}

}  // namespace

VitrelFormatter::Time VitrelFormatter::FormatTime(float time) {
    const int whole = Truncate<int>(time);
    // 83.456 s has 83 whole seconds, giving 1 minute, 23 seconds and 45 hundredths from the
    // remaining 0.456.
    return {whole / 60, whole % 60, Truncate<int>((time - static_cast<float>(whole)) * 100.0f)};
}

int64_t VitrelFormatter::TimeToLong_MinSecMilsec(float time) {
    // Kept in single precision: 1.2345f * 1000 is 1234.4999, so 1234 ms.
    const float milliseconds = time * 1000.0f;
    return Truncate<int64_t>(milliseconds);
}

// Takes milliseconds and returns seconds: 83456 gives about 83.456. The product is made in double,
// since a float would already round some whole milliseconds above 16,777,216.
float VitrelFormatter::LongTimeToMilsec(int64_t time) { return static_cast<float>(static_cast<double>(time) * 0.001); }

std::string VitrelFormatter::LongTimeToString(int64_t totalMilliseconds) {
    const int64_t seconds = totalMilliseconds / 1000;
    Corvane::Core::SharedStringBuilderScope scope;
    std::string& text = scope.Builder();
    AppendNumber(text, seconds / 60, 1);
    text += ':';
    AppendNumber(text, seconds % 60, 2);
    text += ':';
    // Dividing by 10 drops the last millisecond digit: 65070 gives 6507, then 7, so the text is
    // "1:05:07".
    AppendNumber(text, totalMilliseconds / 10 % 100, 2);
    return scope.ToString();
}

std::string VitrelFormatter::LongTimeToStringMonoSpaced(int64_t totalMilliseconds, int spacing, bool lowPrecision) {
    const int64_t seconds = totalMilliseconds / 1000;
    // For 83456 the low precision form takes 834 % 10 = 4, shown as "04"; the other takes 45. The
    // colons stay outside the tags and keep their normal width.
    const int64_t last = lowPrecision ? totalMilliseconds / 100 % 10 : totalMilliseconds / 10 % 100;
    Corvane::Core::SharedStringBuilderScope scope;
    std::string& text = scope.Builder();
    AppendMonoSpaced(text, spacing, seconds / 60, 1);
    text += ':';
    AppendMonoSpaced(text, spacing, seconds % 60, 2);
    text += ':';
    AppendMonoSpaced(text, spacing, last, 2);
    return scope.ToString();
}

std::string VitrelFormatter::ToCommaSeparatedThousands(int64_t value) {
    using Corvane::Localisation::LocalisationManager;
    // Read on each call, so a language change shows in the next score formatted.
    const Base::NumberFormat& separators = LocalisationManager::Exists()
                                               ? LocalisationManager::Instance()->CultureInfo().NumberFormat()
                                               : Base::NumberFormat::Invariant();
    return Base::FormatInteger(value, "n0", 8, separators);
}

// One tag spans the whole number, separators included: "<mspace=30>1,234,567</mspace>".
std::string VitrelFormatter::ToCommaSeparatedThousandsMonoSpaced(int64_t value, int spacing) {
    std::string text = "<mspace=";
    AppendNumber(text, spacing, 1);
    text += '>';
    text += ToCommaSeparatedThousands(value);
    text += "</mspace>";
    return text;
}

std::string VitrelFormatter::FixStringForUnknownCharacters(const std::string& value) {
    if (value.empty()) return value;
    const icu::RegexPattern* pattern = UnknownCharacters();
    if (!pattern) return value;
    UErrorCode status = U_ZERO_ERROR;
    // Kept in a named variable because the matcher refers to the input without copying it.
    // Malformed UTF-8 arrives as U+FFFD, which the pattern also replaces.
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(value);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    icu::UnicodeString replaced;
    if (U_SUCCESS(status)) replaced = matcher->replaceAll(icu::UnicodeString(static_cast<UChar>(0x25A1)), status);
    // Covers a failed matcher and a failed replacement alike, so a partial result is not returned.
    if (U_FAILURE(status)) {
        Corvane::Core::Log::Error(LogID::UI(), "FixStringForUnknownCharacters: {0}", u_errorName(status));
        return value;
    }
    std::string text;
    replaced.toUTF8String(text);
    return text;
}

}  // namespace Vitrel::UI
