/*
 * Checks how a length of time is written out as text, from whole Unix seconds, from a TimeSpan and
 * from separate units. The language details decide the unit words, the spacing and the decimal
 * separator, so they are passed in and no manager is needed.
 */
#include "localisation/TimeSpanFormatter.h"

#include <gtest/gtest.h>

#include "localisation/LocalisationManager.h"

namespace Corvane::Localisation {
namespace {

// The pointer leads into the map that ValidLanguageDetails returns and must not outlive it.
const LanguageDetails* Language(const char* key) { return &LocalisationManager::ValidLanguageDetails().at(key); }

constexpr int64_t kDay = 86400;

TEST(TimeSpanFormatter, DurationsShowAtMostTwoNeighbouringUnits) {
    struct Case {
        int64_t seconds;
        bool useShort;
        // Writes a zero unit that would otherwise be left out: 3600 gives "1 hours 0 minutes" and
        // 0 gives "0 seconds" in place of an empty string.
        bool keepZeros;
        const char* language;
        std::string expected;
    } cases[] = {
        {3725, false, false, "english", "1 hours 2 minutes"},
        {3600, false, false, "english", "1 hours"},
        {3600, false, true, "english", "1 hours 0 minutes"},
        {45, false, false, "english", "45 seconds"},
        {0, false, false, "english", ""},
        {0, false, true, "english", "0 seconds"},
        {kDay + 3661, false, false, "english", "1 days 1 hours"},
        {kDay + 1800, false, false, "english", "1 days"},  // the minutes never show under days
        {61, true, false, "english", "1m 1s"},
        {60, true, false, "english", "1m"},
        {60, true, true, "english", "1m 0s"},
        {kDay + 7200, false, false, "chinese_simplified", "1\u5929" "2\u5C0F\u65F6"},  // 1天2小时
        {90, false, false, "german", "1 Minuten 30 Sekunden"},
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds, and the seconds fall away as a third unit. A day
    // and 1800 seconds has zero hours, and the 30 minutes do not move up to take their place.
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpanFormatter::UnixTimeSpanToFormattedString(c.seconds, c.useShort, c.keepZeros, Language(c.language)),
                  c.expected)
            << c.seconds << " " << c.language;
    EXPECT_EQ(TimeSpanFormatter::UnixTimeSpanToFormattedString(3725), "1 hours 2 minutes") << "English with no manager";
}

TEST(TimeSpanFormatter, FractionalSecondsUseTheFormatAndTheLanguagesSeparator) {
    const Base::TimeSpan span = Base::TimeSpan::FromSeconds(61.5);
    EXPECT_EQ(TimeSpanFormatter::ToFormattedString(span, true, "0.0", false, false, Language("english")),
              "1 minutes 1.5 seconds");
    EXPECT_EQ(TimeSpanFormatter::ToFormattedString(span, true, "0.0", false, false, Language("german")),
              "1 Minuten 1,5 Sekunden");
    // The 1.5 seconds are cut to 1, where rounding would give 2.
    EXPECT_EQ(TimeSpanFormatter::ToFormattedString(span, false, {}, false, false, Language("english")),
              "1 minutes 1 seconds") << "whole seconds without decimals";
    EXPECT_EQ(TimeSpanFormatter::ToString(0, 0, 0, 0.0, "0.0", false, false, Language("english")), "");
    EXPECT_EQ(TimeSpanFormatter::ToString(0, 0, 0, 0.0, "0.0", false, true, Language("english")), "0.0 seconds");
    // The zero check looks at the value and not at its text: 0.04 is not zero, so it is written
    // although the format turns it into "0.0".
    EXPECT_EQ(TimeSpanFormatter::ToString(0, 0, 0, 0.04, "0.0", true, false, Language("english")), "0.0s")
        << "a fraction that rounds to zero still shows";
}

}  // namespace
}  // namespace Corvane::Localisation
