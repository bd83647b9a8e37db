/*
 * Checks the text made from times and scores, and the replacement of characters that cannot be
 * shown. Times are split into minutes, seconds and hundredths by truncation, both as plain text
 * and with spacing tags. Scores take their group separator from the localisation manager when
 * there is one and fall back to a comma when there is none, so those two situations are tested
 * apart, the second with a fixture that runs a real manager.
 */
#include "ui/menus/widgets/VitrelFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localisation/LocalisationFixture.h"
#include "localisation/MemoryManifest.h"

namespace Vitrel::UI {
namespace {

TEST(VitrelFormatterTest, LongTimeToStringWritesMinutesSecondsAndTruncatedHundredths) {
    struct Case {
        int64_t milliseconds;
        const char* text;
    };
    // 83456 ms is one minute (60000), 23 seconds (23000) and 456 ms left over, of which 45 whole
    // hundredths are shown.
    const Case cases[] = {
        {83456, "1:23:45"}, {5000, "0:05:00"}, {0, "0:00:00"},
        {3'600'000, "60:00:00"},  // minutes do not wrap into hours
        {999, "0:00:99"},         // truncated, never rounded up to a second
        {59'999, "0:59:99"},
    };
    for (const Case& c : cases) EXPECT_EQ(VitrelFormatter::LongTimeToString(c.milliseconds), c.text) << c.milliseconds;
}

TEST(VitrelFormatterTest, MonoSpacedTimeWrapsEachFieldInItsOwnTag) {
    struct Case {
        int64_t milliseconds;
        int spacing;
        bool lowPrecision;
        const char* text;
    };
    // The colons stay outside the tags. In low precision the 456 ms left over are 4 tenths,
    // written as 04, and 999 ms gives 09.
    const Case cases[] = {
        {83456, 30, false, "<mspace=30>1</mspace>:<mspace=30>23</mspace>:<mspace=30>45</mspace>"},
        // Low precision shows the tenths, still in two digits.
        {83456, 30, true, "<mspace=30>1</mspace>:<mspace=30>23</mspace>:<mspace=30>04</mspace>"},
        {3'600'000, 50, false, "<mspace=50>60</mspace>:<mspace=50>00</mspace>:<mspace=50>00</mspace>"},
        {999, 25, true, "<mspace=25>0</mspace>:<mspace=25>00</mspace>:<mspace=25>09</mspace>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VitrelFormatter::LongTimeToStringMonoSpaced(c.milliseconds, c.spacing, c.lowPrecision), c.text)
            << c.milliseconds << " low " << c.lowPrecision;
    }
}

TEST(VitrelFormatterTest, SecondsAndMillisecondsConvertInSinglePrecision) {
    struct Case {
        float seconds;
        int64_t milliseconds;
    };
    // 1.2345f * 1000 is 1234.4999 in single precision, so 1234 (1235 in double).
    const Case cases[] = {{1.2345f, 1234}, {83.456f, 83456}, {0.0f, 0}, {-1.5f, -1500}, {0.0009f, 0}};
    // The fraction is cut towards zero: 0.0009 s is 0.9 ms and becomes 0.
    for (const Case& c : cases) EXPECT_EQ(VitrelFormatter::TimeToLong_MinSecMilsec(c.seconds), c.milliseconds) << c.seconds;

    EXPECT_FLOAT_EQ(VitrelFormatter::LongTimeToMilsec(83456), 83.456f);
    EXPECT_EQ(VitrelFormatter::FormatTime(83.456f), (VitrelFormatter::Time{1, 23, 45}));
    // As with the text, minutes go past 59: 3600.5 s is 60 minutes, 0 seconds and 50 hundredths.
    EXPECT_EQ(VitrelFormatter::FormatTime(3600.5f), (VitrelFormatter::Time{60, 0, 50}));
}

// In C++, converting a NaN or an out-of-range float to an integer is undefined, so such input has
// to be caught before the cast. Here NaN gives 0, and 1e30 s, far above the 64-bit limit of about
// 9.2e18, gives the largest value.
TEST(VitrelFormatterTest, TimesOutsideTheIntegerRangeStayDefined) {
    EXPECT_EQ(VitrelFormatter::TimeToLong_MinSecMilsec(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(VitrelFormatter::TimeToLong_MinSecMilsec(1e30f), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(VitrelFormatter::FormatTime(std::numeric_limits<float>::quiet_NaN()), (VitrelFormatter::Time{}));
}

TEST(VitrelFormatterTest, ScoresGroupInvariantlyWithoutALocalisationManager) {
    // The expected commas depend on this: a manager left alive by another test would bring in its
    // own language's separator.
    ASSERT_FALSE(Corvane::Localisation::LocalisationManager::Exists());
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousands(1234567), "1,234,567");
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousands(-1234567), "-1,234,567");
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousands(999), "999");
    // A score gets one tag around the whole number, separators included, unlike a time with a tag
    // for each field.
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousandsMonoSpaced(1234567, 30), "<mspace=30>1,234,567</mspace>");
}

class VitrelFormatterLanguageTest : public Corvane::Localisation::Testing::LocalisationFixture {};

TEST_F(VitrelFormatterLanguageTest, ScoresTakeTheCurrentLanguagesSeparator) {
    auto* manager = Corvane::Localisation::LocalisationManager::Instance();
    auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("Scores", 5);
    strings->AddTable("english", {{"SCORE", "Score"}});
    strings->AddTable("german", {{"SCORE", "Punkte"}});
    // Adding strings and changing language are asynchronous, so each is run to its end before the
    // next step relies on it.
    RunUntilDone(manager->AddLocalisationSetAsync(strings));

    RunUntilDone(manager->ChangeLanguage("english"));
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousands(1234567), "1,234,567");
    RunUntilDone(manager->ChangeLanguage("german"));
    ASSERT_EQ(manager->CurrentLanguage(), "german");
    // The game's German is Austrian German, which groups with a no-break space.
    const std::string separator = manager->CultureInfo().NumberGroupSeparator();
    // A no-break space takes two bytes in UTF-8, so the separator has to be handled as a string
    // and not as a single char.
    EXPECT_EQ(separator, "\u00a0");
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousands(1234567), "1" + separator + "234" + separator + "567");
    EXPECT_EQ(VitrelFormatter::ToCommaSeparatedThousandsMonoSpaced(1234567, 25),
              "<mspace=25>1" + separator + "234" + separator + "567</mspace>");
}

TEST(VitrelFormatterTest, UnknownCharactersBecomeOneBoxEach) {
    struct Case {
        const char* text;
        const char* fixed;
    };
    // The box is U+25A1, and one stands for each character rather than each byte: the emoji
    // U+1F600 is four bytes long but gives one box. In the last case the literal is split because
    // the b would otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {"", ""},
        // Letters and marks of every script stay.
        {"Score \u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u041f\u0440\u0438\u0432\u0435\u0442",
         "Score \u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u041f\u0440\u0438\u0432\u0435\u0442"},
        {"\u0645\u0631\u062d\u0628\u0627 \u65e5\u672c\u8a9e \u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 "
         "\u0939\u093f\u0928\u094d\u0926\u0940",
         "\u0645\u0631\u062d\u0628\u0627 \u65e5\u672c\u8a9e \u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 "
         "\u0939\u093f\u0928\u094d\u0926\u0940"},
        // Digits, white space, punctuation, math and currency symbols, backtick and caret.
        {"1 + 2 = 3;\t$5 \u20ac7 `x^2` <a|b> ~ (ok)!", "1 + 2 = 3;\t$5 \u20ac7 `x^2` <a|b> ~ (ok)!"},
        // Emoji, other symbols and IPA letters do not; the letters just outside the IPA block stay.
        {"I \u2764 \U0001F600!", "I \u25a1 \u25a1!"},
        {"\u0259\u0283 \u0250\u02af \u024f\u02b0", "\u25a1\u25a1 \u25a1\u25a1 \u024f\u02b0"},
        // Broken UTF-8 cannot be shown either.
        {"a\xff" "b", "a\u25a1b"},
    };
    for (const Case& c : cases) EXPECT_EQ(VitrelFormatter::FixStringForUnknownCharacters(c.text), c.fixed) << c.text;
}

}  // namespace
}  // namespace Vitrel::UI
