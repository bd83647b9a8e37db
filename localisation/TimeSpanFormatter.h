#pragma once
// Durations in a language's words, at most two neighbouring units chosen by
// the largest one that is not zero: 3725 s is "1 hours 2 minutes" in
// English ("1h 2m" short), one day two hours "1天2小时" in Chinese; a smaller
// unit never shows once a larger one does (1 day 0 hours 30 minutes is
// "1 days"). Zero units are left out unless `keepZeros` is set.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"
#include "localisation/LanguageDetails.h"

namespace Corvane::Localisation {

class TimeSpanFormatter {
public:
    // Without a record, each uses the current language's (English's with no
    // manager).
    static std::string UnixTimeSpanToFormattedString(int64_t time, bool useShort = false, bool keepZeros = false,
                                                     const LanguageDetails* languageDetails = nullptr);
    // With `useSecondsDecimals` the seconds keep their fraction, written with
    // `secondsDecimalFormat` ("0.0") in the language's number format.
    static std::string ToFormattedString(Base::TimeSpan timeSpan, bool useSecondsDecimals = false,
                                         std::string_view secondsDecimalFormat = {}, bool useShort = false,
                                         bool keepZeros = false, const LanguageDetails* languageDetails = nullptr);
    static std::string ToString(int days, int hours, int minutes, int seconds, bool useShort = false,
                                bool keepZeros = false, const LanguageDetails* languageDetails = nullptr);
    static std::string ToString(int days, int hours, int minutes, double seconds, std::string_view secondsDecimalFormat,
                                bool useShort = false, bool keepZeros = false,
                                const LanguageDetails* languageDetails = nullptr);
};

}  // namespace Corvane::Localisation
