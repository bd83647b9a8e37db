/*
 * Fills a language's date and time formats from a DateTime. ToFormatedDate picks the record,
 * DateText and TimeText fill its two formats, and the combined style joins them with one space,
 * date first.
 */
#include "localisation/DateFormatter.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::Localisation {

namespace {

std::string DateText(const Base::DateTime& dateTime, bool shortMonth, const DateTimeFormat& format) {
    // The arguments keep the order day, month, year in both branches; the format's placeholder
    // numbers decide what is shown first.
    if (!format.UseMonthNames) return Base::Format(format.DateFormat, dateTime.Day(), dateTime.Month(), dateTime.Year());
    const auto& months = shortMonth ? format.ShortMonths : format.LongMonths;
    if (!months) throw Base::FormatException("The language uses month names but lists none.");
    // Months count from 1 and the array from 0, so March reads index 2.
    return Base::Format(format.DateFormat, dateTime.Day(), (*months)[static_cast<size_t>(dateTime.Month() - 1)],
                        dateTime.Year());
}

std::string TimeText(const Base::DateTime& dateTime, const DateTimeFormat& format) {
    const int hour = dateTime.Hour();
    // No third argument here, so a 24-hour format must not use "{2}".
    if (format.Is24Hour) return Base::Format(format.TimeFormat, hour, dateTime.Minute());
    // The 12-hour clock: midnight is 12 am and noon 12 pm.
    const bool afternoon = hour >= 12;
    // Hours 0 and 12 both show 12, and 13 shows 1.
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    const std::optional<std::string>& word = afternoon ? format.PM : format.AM;
    return Base::Format(format.TimeFormat, shown, dateTime.Minute(), word.value_or(std::string()));
}

}  // namespace

std::string DateFormatter::ToFormatedDate(Base::DateTime dateTime, FormatStyle style, bool shortMonth,
                                          const LanguageDetails* languageDetails) {
    const LanguageDetails& details = languageDetails ? *languageDetails : LocalisationManager::CurrentOrFallbackDetails();
    const DateTimeFormat& format = details.DateFormat;
    switch (style) {
        case FormatStyle::TimeOnly: return TimeText(dateTime, format);
        case FormatStyle::DateOnly: return DateText(dateTime, shortMonth, format);
        case FormatStyle::DateAndTime: break;
    }
    return Base::Format("{0} {1}", DateText(dateTime, shortMonth, format), TimeText(dateTime, format));
}

}  // namespace Corvane::Localisation
