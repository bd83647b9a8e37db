#include "localisation/TimeSpanFormatter.h"

#include <cmath>

#include "base/Format.h"
#include "core/SharedStringBuilderScope.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::Localisation {

namespace {

const LanguageDetails& DetailsOrCurrent(const LanguageDetails* details) {
    return details ? *details : LocalisationManager::CurrentOrFallbackDetails();
}

// The seconds unit is passed already written, so both variants share the walk.
std::string Compose(int days, int hours, int minutes, const std::string& secondsText, bool secondsZero, bool useShort,
                    bool keepZeros, const LanguageDetails& details) {
    const TimeSpanFormat& units = useShort ? details.TimeSpanFormatShort : details.TimeSpanFormatLong;
    Core::SharedStringBuilderScope scope;
    std::string& builder = scope.Builder();
    auto unit = [&](const std::string& format, const Base::FormatArg& count) {
        Base::AppendFormatArray(builder, format, &count, 1);
    };
    auto second = [&](const std::string& format, const Base::FormatArg& count, bool show) {
        if (!show) return;
        builder += details.TimeSpanDelimeter;
        unit(format, count);
    };
    if (days > 0) {
        unit(units.Days, days);
        second(units.Hours, hours, hours != 0 || keepZeros);
    } else if (hours > 0) {
        unit(units.Hours, hours);
        second(units.Minutes, minutes, minutes != 0 || keepZeros);
    } else if (minutes > 0) {
        unit(units.Minutes, minutes);
        second(units.Seconds, secondsText, !secondsZero || keepZeros);
    } else if (!secondsZero || keepZeros) {
        unit(units.Seconds, secondsText);
    }
    return builder;
}

}  // namespace

std::string TimeSpanFormatter::UnixTimeSpanToFormattedString(int64_t time, bool useShort, bool keepZeros,
                                                             const LanguageDetails* languageDetails) {
    return ToString(static_cast<int>(time / 86400), static_cast<int>(time % 86400 / 3600),
                    static_cast<int>(time % 3600 / 60), static_cast<int>(time % 60), useShort, keepZeros,
                    languageDetails);
}

std::string TimeSpanFormatter::ToFormattedString(Base::TimeSpan timeSpan, bool useSecondsDecimals,
                                                 std::string_view secondsDecimalFormat, bool useShort, bool keepZeros,
                                                 const LanguageDetails* languageDetails) {
    if (useSecondsDecimals)
        return ToString(timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes(), std::fmod(timeSpan.TotalSeconds(), 60.0),
                        secondsDecimalFormat, useShort, keepZeros, languageDetails);
    return ToString(timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds(), useShort, keepZeros,
                    languageDetails);
}

std::string TimeSpanFormatter::ToString(int days, int hours, int minutes, int seconds, bool useShort, bool keepZeros,
                                        const LanguageDetails* languageDetails) {
    return Compose(days, hours, minutes, Base::FormatInteger(seconds, {}), seconds == 0, useShort, keepZeros,
                   DetailsOrCurrent(languageDetails));
}

std::string TimeSpanFormatter::ToString(int days, int hours, int minutes, double seconds,
                                        std::string_view secondsDecimalFormat, bool useShort, bool keepZeros,
                                        const LanguageDetails* languageDetails) {
    const LanguageDetails& details = DetailsOrCurrent(languageDetails);
    const std::string text = Base::FormatDouble(seconds, secondsDecimalFormat, details.CultureInfo().NumberFormat());
    return Compose(days, hours, minutes, text, seconds == 0.0, useShort, keepZeros, details);
}

}  // namespace Corvane::Localisation
