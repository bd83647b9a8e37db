/*
 * Checks the records that LanguageTable::Create() builds, in three ways: sampled values from
 * single entries, rules that must hold across the whole table, and the culture each record derives
 * from its CultureCode. CultureInfo() falls back to en-US and logs a console error when a code is
 * unknown, so the culture tests swap the console sink for the length of a test and judge by the
 * lines it caught.
 */
#include "localisation/LanguageTable.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Console.h"

using Corvane::Localisation::BidiMode;
using Corvane::Localisation::LanguageDetails;
using Corvane::Localisation::LanguageTable;

namespace {

// Captures the error lines of the console while alive.
class ErrorCapture {
public:
    ErrorCapture() {
        // The sink holds this object's address, so the capture has to stay where it was built for
        // as long as the sink is installed.
        m_previous = Corvane::Core::Console::SetSink([this](Corvane::Core::ConsoleSeverity severity, const std::string& line) {
            if (severity == Corvane::Core::ConsoleSeverity::Error) lines.push_back(line);
        });
    }
    // Puts the earlier sink back. Without this the console would go on calling a lambda that
    // points at a destroyed object.
    ~ErrorCapture() { Corvane::Core::Console::SetSink(m_previous); }
    std::vector<std::string> lines;

private:
    Corvane::Core::Console::Sink m_previous;
};

const std::string NBSP = "\xC2\xA0";

TEST(LanguageTable, HoldsTheLanguages) {
    const auto table = LanguageTable::Create();
    EXPECT_EQ(table.size(), 33u);

    const LanguageDetails& english = table.at("english");
    EXPECT_EQ(english.Title, "English");
    EXPECT_EQ(english.AcceptHeader, "en,*;q=0.5");
    EXPECT_EQ(english.CultureCode, "en-US");
    EXPECT_EQ(english.DateFormat.TimeFormat, "{0}:{1:D2} {2}");
    EXPECT_EQ(english.DateFormat.AM, "am");
    EXPECT_FALSE(english.DateFormat.Is24Hour);

    EXPECT_EQ(table.at("spanish_mexican").AcceptHeader, "es-MX,en;q=0.7,*;q=0.5");
    EXPECT_EQ(table.at("chinese_simplified").CultureCode, "zh");
    EXPECT_EQ(table.at("chinese_traditional").CultureCode, "zh");
    EXPECT_EQ(table.at("chinese_traditional").DateFormat.TimeFormat, "{2}{0}:{1:D2}");
    EXPECT_EQ(table.at("korean").DateFormat.PM, "오후");
    EXPECT_EQ(table.at("french").TimeSpanFormatShort.Hours, "{0}" + NBSP + "h");
    EXPECT_EQ(table.at("arabic").TimeSpanFormatShort.Days, "{0}" + NBSP + "ي");
    EXPECT_EQ(table.at("italian").DateFormat.LongMonths->at(0), " gennaio ");
    EXPECT_FALSE(table.at("japanese").DateFormat.LongMonths.has_value());
    EXPECT_FALSE(table.at("japanese").DateFormat.UseMonthNames);
    EXPECT_FALSE(table.at("german").DateFormat.AM.has_value());

    // Rules for the whole table rather than samples: a language added later is checked here too,
    // and the key streamed after each check names the entry that broke one.
    for (const auto& [key, details] : table) {
        const bool rightToLeft = key == "arabic" || key == "hebrew";
        EXPECT_EQ(details.BidiMode, rightToLeft ? BidiMode::RightToLeft : BidiMode::LeftToRight) << key;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It holds for both chinese_simplified and chinese_traditional.
        const bool chinese = key.rfind("chinese", 0) == 0;
        EXPECT_EQ(details.TimeSpanDelimeter, chinese ? "" : " ") << key;
        EXPECT_FALSE(details.Title.empty()) << key;
        EXPECT_EQ(details.DateFormat.LongMonths.has_value(), details.DateFormat.UseMonthNames) << key;
        // A record carries an AM text exactly when its clock is not 24-hour: english has "am" and
        // Is24Hour false, german has neither an AM text nor a 12-hour clock.
        EXPECT_EQ(details.DateFormat.Is24Hour, !details.DateFormat.AM.has_value()) << key;
    }
}

TEST(LanguageTable, MonthNamesAreDistinct) {
    for (const auto& [key, details] : LanguageTable::Create()) {
        for (const auto* months : {&details.DateFormat.LongMonths, &details.DateFormat.ShortMonths}) {
            if (!months->has_value()) continue;
            // A set drops repeats, so two months sharing one abbreviation would leave 11 names
            // instead of 12.
            const std::set<std::string> distinct((*months)->begin(), (*months)->end());
            EXPECT_EQ(distinct.size(), 12u) << key;
        }
    }
    // Months count from zero, so index 9 is October.
    EXPECT_EQ(LanguageTable::Create().at("russian").DateFormat.ShortMonths->at(9), "окт.");
}

TEST(LanguageTable, EveryCultureIsKnown) {
    ErrorCapture errors;
    for (const auto& [key, details] : LanguageTable::Create()) {
        EXPECT_EQ(details.CultureInfo().Name(), details.CultureCode) << key;
    }
    // A failed lookup logs an error, so silence here shows that no record reached its culture by
    // way of the fallback.
    EXPECT_TRUE(errors.lines.empty());
}

TEST(LanguageTable, UnknownCultureFallsBackOncePerRecord) {
    ErrorCapture errors;
    LanguageDetails details;
    details.CultureCode = "xx-XX";
    EXPECT_EQ(details.CultureInfo().Name(), "en-US");
    // The second call gives the same answer without a new error line, so the record remembers its
    // fallback. The count below must be asserted, as the line after it indexes the first entry.
    EXPECT_EQ(details.CultureInfo().Name(), "en-US");
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Failed to get culture info for: xx-XX, falling back to 'en-US'"), std::string::npos);

    // Another record looks up again and logs again.
    LanguageDetails other;
    other.CultureCode = "xx-XX";
    EXPECT_EQ(other.CultureInfo().Name(), "en-US");
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST(LanguageTable, CultureFacts) {
    const auto table = LanguageTable::Create();
    EXPECT_EQ(table.at("english").CultureInfo().NumberGroupSeparator(), ",");
    EXPECT_EQ(table.at("english").CultureInfo().NumberDecimalSeparator(), ".");
    EXPECT_EQ(table.at("french").CultureInfo().NumberDecimalSeparator(), ",");
    // Turkish casing maps a dotted i to a dotted capital, where English gives a plain I.
    // Upper-casing therefore has to go through the record's own culture.
    EXPECT_EQ(table.at("turkish").CultureInfo().ToUpper("istanbul"), "İSTANBUL");
    EXPECT_EQ(table.at("english").CultureInfo().ToUpper("istanbul"), "ISTANBUL");
    // A record made for an unknown key has no culture code: the invariant culture.
    EXPECT_EQ(LanguageDetails{}.CultureInfo().Name(), "");
}

}  // namespace
