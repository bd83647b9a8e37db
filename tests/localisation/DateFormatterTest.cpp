/*
 * Checks the text that ToFormatedDate makes from a date, a style and a language record. The record
 * supplies the month names and the patterns for date and time, so order, separators and the
 * 12-hour or 24-hour clock vary by language. Without a record or a manager the result is English,
 * and a record that cannot fill its own patterns raises a FormatException.
 */
#include "localisation/DateFormatter.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::Localisation {
namespace {

// at() throws for an unknown key, so a misspelt language name fails the test and adds no new
// record.
const LanguageDetails* Language(const char* key) { return &LocalisationManager::ValidLanguageDetails().at(key); }

TEST(DateFormatter, DatesAndTimesComeOutInEachLanguagesWords) {
    // Day and month differ, so swapping them would show. Hour 13 and minute 5 test the 12-hour
    // conversion and the leading zero of the minutes.
    const Base::DateTime march5(2024, 3, 5, 13, 5, 0);
    auto at = [](int hour, int minute) { return Base::DateTime(2024, 3, 5, hour, minute, 0); };
    struct Case {
        Base::DateTime date;
        FormatStyle style;
        bool shortMonth;
        const char* language;
        std::string expected;
    } cases[] = {
        {march5, FormatStyle::DateOnly, false, "english", "5 March, 2024"},
        {march5, FormatStyle::DateOnly, true, "english", "5 Mar, 2024"},
        {march5, FormatStyle::DateAndTime, false, "english", "5 March, 2024 1:05 pm"},
        {at(13, 5), FormatStyle::TimeOnly, false, "english", "1:05 pm"},
        {at(12, 30), FormatStyle::TimeOnly, false, "english", "12:30 pm"},  // noon is pm
        {at(0, 15), FormatStyle::TimeOnly, false, "english", "12:15 am"},   // midnight reads 12
        {at(11, 59), FormatStyle::TimeOnly, false, "english", "11:59 am"},
        {at(23, 0), FormatStyle::TimeOnly, false, "english", "11:00 pm"},
        {march5, FormatStyle::DateOnly, false, "vietnamese", "5/3/2024"},
        {march5, FormatStyle::DateOnly, false, "german", "5. M\u00E4rz 2024"},
        {at(13, 5), FormatStyle::TimeOnly, false, "german", "13:05"},
        {at(0, 5), FormatStyle::TimeOnly, false, "german", "0:05"},
        {at(13, 5), FormatStyle::TimeOnly, false, "korean", "\uC624\uD6C4 1:05"},          // 오후
        {at(9, 5), FormatStyle::TimeOnly, false, "korean", "\uC624\uC804 9:05"},           // 오전
        {at(13, 5), FormatStyle::TimeOnly, false, "chinese_traditional", "\u4E0B\u5348" "1:05"},  // 下午
        {at(9, 5), FormatStyle::TimeOnly, false, "chinese_traditional", "\u4E0A\u5348" "9:05"},   // 上午
        {march5, FormatStyle::DateOnly, false, "chinese_simplified", "2024\u5E743\u67085\u65E5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter::ToFormatedDate(c.date, c.style, c.shortMonth, Language(c.language)), c.expected)
            << c.language << " " << c.expected;
}

TEST(DateFormatter, WithoutARecordOrManagerTheDateIsEnglish) {
    // Only the date and the style are passed here, so this also covers the defaults: the long
    // month name and no language record.
    EXPECT_EQ(DateFormatter::ToFormatedDate(Base::DateTime(2024, 3, 5), FormatStyle::DateOnly), "5 March, 2024");
}

TEST(DateFormatter, ARecordThatCannotFillItsFormatsThrows) {
    // A copy is changed, so the shared record stays intact for other tests.
    LanguageDetails noMonths = *Language("english");
    // The English date pattern needs the long month name, and with the list gone the formatter
    // throws; it does not leave a gap or use the short names.
    noMonths.DateFormat.LongMonths.reset();
    EXPECT_THROW(DateFormatter::ToFormatedDate(Base::DateTime(2024, 3, 5), FormatStyle::DateOnly, false, &noMonths),
                 Base::FormatException);
    LanguageDetails extraPlaceholder = *Language("german");
    // The pattern asks for a third value after hour and minute. German has none to give for {2},
    // so the formatting fails.
    extraPlaceholder.DateFormat.TimeFormat = "{0}:{1:D2} {2}";
    EXPECT_THROW(DateFormatter::ToFormatedDate(Base::DateTime(2024, 3, 5), FormatStyle::TimeOnly, false, &extraPlaceholder),
                 Base::FormatException);
}

}  // namespace
}  // namespace Corvane::Localisation
