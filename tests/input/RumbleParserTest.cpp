// The rumble file: pattern names by prefix, strength rows, the lenient
// numbers, and the faults that keep the asset's previous table.
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "base/Exceptions.h"
#include "engine/runtime/Debug.h"
#include "input/RumbleParser.h"

namespace Vitrel::Input {
namespace {

// The strengths go in as text, so a test can pass something that is not a number. One call makes
// one motor; calls joined with + make the list that an actuator element holds.
std::string Motor(const std::string& start, const std::string& end) {
    return "<entry><strength>" + start + "</strength><end_strength>" + end + "</end_strength></entry>";
}

// Left alone, the defaults give a pattern of length 0.5 whose first motor falls from 0.25 to 0 and
// whose second falls from 0.75 to 0.5. The index counts from one in the file but from zero in the
// table, so "1" fills row 0.
std::string Pattern(const std::string& name, const std::string& index, const std::string& duration = "0.5",
                    const std::string& motors = Motor("0.25", "0") + Motor("0.75", "0.5")) {
    return "<entry><rumble_name>" + name + "</rumble_name><duration>" + duration + "</duration><index>" + index +
           "</index><actuator>" + motors + "</actuator></entry>";
}

// Every file built here also carries a "settings" pattern in a second entry, which the parser must
// pass over. A test that counts the patterns in the table would notice if it were read.
std::string File(const std::string& patterns) {
    return "<root><rumble_set><kel_rumble_patterns><entry><patterns>" + patterns +
           "</patterns></entry><entry><patterns>" + Pattern("settings", "1") +
           "</patterns></entry></kel_rumble_patterns></rumble_set></root>";
}

TEST(RumbleParser, NamesMapByTheFirstMatchingPrefix) {
    // "bonus_ball_lost" contains "ball_lost", but not at its start, so a plain substring search
    // could give the wrong pattern. The tails "_extra", "_2" and "_low" show that whatever follows
    // the prefix is ignored.
    const std::pair<const char*, RumblePattern> rows[] = {
        {"ball_lost_extra", RumblePattern::BallLost},
        {"bonus_ball_lost", RumblePattern::BonusBallLost},
        {"bonus_ball_contact_2", RumblePattern::BonusBallContact},
        {"bat_ball_collision", RumblePattern::BatBallCollision},
        {"settings_low", RumblePattern::Settings},
        {"bat_pickup_collision", RumblePattern::BatPickupCollision},
    };
    for (const auto& [name, pattern] : rows) EXPECT_EQ(RumbleParser::NameToPattern(name), pattern) << name;
    // The capture opens after the successful lookups, so the single error counted below belongs to
    // the one failing name.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(RumbleParser::NameToPattern("Ball_lost"), std::nullopt);  // names are case-sensitive
    EXPECT_NE(log.Text().find("Unhandled name Ball_lost"), std::string::npos);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

// Writes decimals with a comma, as some players' devices do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(RumbleParser, NumbersReadInEveryStyleWithAPointWhateverTheLocale) {
    // The new locale takes ownership of the facet and deletes it with its last reference, so there
    // is no delete here. global() returns the locale it replaces, which is kept for the end of the
    // test.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Separators are dropped before the value is formed: "1,000.5" gives 1000.5 and "0,5" is read
    // as 05, hence 5. A sign may stand before or after the digits. Text that fits no style, such
    // as "1.2.3" with two points, gives zero and does not throw.
    const std::pair<const char*, float> rows[] = {
        {"0.5", 0.5f},   {" 0.5 ", 0.5f}, {"+2", 2.0f},     {"-0.25", -0.25f}, {"0.25-", -0.25f},
        {"1,000.5", 1000.5f}, {"5e-1", 0.5f}, {"$3", 3.0f}, {"abc", 0.0f},     {"", 0.0f},
        {"0,5", 5.0f},  // a comma is a thousands separator here, never the decimal point
        {"1.2.3", 0.0f}, {"--1", 0.0f},
    };
    // EXPECT lets the loop run on after a mismatch, so the line that puts the process-wide locale
    // back is still reached.
    for (const auto& [text, value] : rows) EXPECT_FLOAT_EQ(RumbleParser::ReadNumber(text), value) << text;
    std::locale::global(previous);
}

TEST(RumbleParser, EachEntryFillsOneRowOfItsPattern) {
    // Three entries fill two patterns. "ball_launch" has index 2 and therefore lands in row 1;
    // both "shard_storm" entries have index 1 and compete for row 0.
    const Rumbles table = RumbleParser::ParseRumbles(File(
        Pattern("ball_launch", "2", "abc") + Pattern("shard_storm", "1", "0.1") +
        Pattern("shard_storm", "1", "0.3", Motor("0.1", "0.2") + Motor("0.3", "0.4") + Motor("0.9", "0.9"))));
    ASSERT_EQ(table._rumbles.size(), 2u);  // the second "entry" under the patterns list is not read
    const RumblePatternValuesCollection& launch = table._rumbles.at(RumblePattern::BallLaunch);
    // The duration "abc" reads as zero without discarding the entry: its strengths still arrive,
    // as the next two checks show.
    EXPECT_FLOAT_EQ(launch.Get(1).Lenght, 0.0f);
    EXPECT_FLOAT_EQ(launch.Get(1).m_first.StartStrength, 0.25f);
    EXPECT_FLOAT_EQ(launch.Get(1).m_second.EndStrength, 0.5f);
    // The file gives "ball_launch" one row only. The other two can still be read and hold zeros,
    // so a caller may ask for any of the three strengths.
    for (int silent : {0, 2}) {
        EXPECT_FLOAT_EQ(launch.Get(silent).Lenght, 0.0f);
        EXPECT_FLOAT_EQ(launch.Get(silent).m_second.StartStrength, 0.0f);
    }
    // A later entry of the same row replaces the earlier; a third motor is ignored.
    const RumblePatternValues storm = table._rumbles.at(RumblePattern::ShardStorm).Get(0);
    // 0.3 comes from the later entry, where the earlier one had 0.1. The motors keep their order
    // in the file, and 0.9 from the third appears in neither field.
    EXPECT_FLOAT_EQ(storm.Lenght, 0.3f);
    EXPECT_FLOAT_EQ(storm.m_first.EndStrength, 0.2f);
    EXPECT_FLOAT_EQ(storm.m_second.StartStrength, 0.3f);
}

TEST(RumbleParser, AFaultKeepsTheAssetsTable) {
    // In the row with the unknown name a good "ball_launch" comes before the bad entry. An import
    // that wrote straight into the asset would already have changed it by then, so the new table
    // has to be complete before it replaces the old one. The index rows mark both ends of the
    // valid range, 1 to 3.
    const std::pair<const char*, std::string> rows[] = {
        {"not XML", "<root><rumble_set>"},
        {"no patterns", "<root><rumble_set><kel_rumble_patterns><entry/></kel_rumble_patterns></rumble_set></root>"},
        {"an unknown name", File(Pattern("ball_launch", "1") + Pattern("thunder", "1"))},
        {"one actuator", File(Pattern("ball_launch", "1", "0.5", Motor("1", "0")))},
        {"index 0", File(Pattern("ball_launch", "0"))},
        {"index 4", File(Pattern("ball_launch", "4"))},
        {"no duration", File("<entry><rumble_name>ball_launch</rumble_name><index>1</index><actuator>" +
                             Motor("1", "0") + Motor("1", "0") + "</actuator></entry>")},
    };
    for (const auto& [what, text] : rows) {
        SCOPED_TRACE(what);
        RumbleResources asset;
        // None of the inputs has a length of 9, so finding it afterwards proves that the old row
        // survived.
        asset.m_rumbles.Add(RumblePattern::Settings, RumblePatternValues(9.0f, {{1, 1}, {1, 1}}), 0);
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(RumbleParser::ImportRumbles(asset, text));
        EXPECT_GE(log.Count(Engine::LogType::Error), 1);
        // A size of 1 rules out a leftover "ball_launch" beside the old pattern.
        ASSERT_EQ(asset.m_rumbles._rumbles.size(), 1u);
        EXPECT_FLOAT_EQ(asset.m_rumbles.Get(RumblePattern::Settings, 0).Lenght, 9.0f);
    }
    RumbleResources asset;
    // After the faults, a good file with the highest index, 3, which fills the last row, 2.
    EXPECT_TRUE(RumbleParser::ImportRumbles(asset, File(Pattern("level_complete", "3"))));
    EXPECT_FLOAT_EQ(asset.m_rumbles.Get(RumblePattern::LevelComplete, 2).Lenght, 0.5f);
}

}  // namespace
}  // namespace Vitrel::Input
