/*
 * Checks the lookups that turn a world index or a game mode into a leaderboard section, and the
 * small predicates on sections and achievement platforms. The lookups answer bad input with
 * ScoresSection::Invalid and one logged error, so the tests capture the log around the call and
 * check both the result and the message. The predicates are checked by their return value alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Debug.h"
#include "gameplay/levels/AchievementId.h"
#include "gameplay/levels/ScoresSectionUtil.h"

namespace {

using namespace Vitrel::Gameplay;

TEST(ScoresSectionUtil, WorldsZeroToNineHaveTheirBoardsAndOthersAreLogged) {
    // The cast ties world indices to enum values: world 3 must give the section whose value is 3.
    // Reordering the first ten sections would break this.
    for (int world = 0; world <= 9; ++world)
        EXPECT_EQ(ScoresSectionUtil::GetScoresSectionByWorld(world), static_cast<ScoresSection>(world)) << world;
    struct {
        int world;
        const char* logged;
    } unknown[] = {{10, "Unknown world indexed 10"}, {-1, "Unknown world indexed -1"}};
    for (const auto& c : unknown) {
        // The capture lives for one pass of the loop, so the count of one error belongs to this
        // index alone.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(ScoresSectionUtil::GetScoresSectionByWorld(c.world), ScoresSection::Invalid);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
    }
}

// A null `logged` marks a mode that has a board and must log no error. TimeTrail is a known mode
// without a board and is logged by name, while 42 is outside the enum and is logged as its number.
TEST(ScoresSectionUtil, EveryModeButTimeTrailHasABoard) {
    struct {
        GameMode mode;
        ScoresSection section;
        const char* logged;
    } cases[] = {
        {GameMode::Classic, ScoresSection::StoryMode, nullptr},
        {GameMode::TimeAttack, ScoresSection::TimeAttack, nullptr},
        {GameMode::Endless, ScoresSection::Endless, nullptr},
        {GameMode::Bonus, ScoresSection::BonusMode, nullptr},
        {GameMode::EndlessCoop, ScoresSection::EndlessCoop, nullptr},
        {GameMode::TimeAttackCoop, ScoresSection::TimeAttackCoop, nullptr},
        {GameMode::BossRush, ScoresSection::BossRush, nullptr},
        {GameMode::TimeTrail, ScoresSection::Invalid, "Unknown Game Mode: TimeTrail"},
        {static_cast<GameMode>(42), ScoresSection::Invalid, "Unknown Game Mode: 42"},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        EXPECT_EQ(ScoresSectionUtil::GetScoresSectionByGameMode(c.mode), c.section) << static_cast<int>(c.mode);
        if (c.logged) {
            EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
            EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        } else {
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
        }
    }
}

// Count and Invalid are sentinels, so both predicates must reject them; a section failing one test
// does not thereby pass the other.
TEST(ScoreSectionExtensions, WorldsAndModesAreTheRealBoardsOnly) {
    struct {
        ScoresSection section;
        bool world;
        bool mode;
    } cases[] = {
        {ScoresSection::KineticHarvest, true, false}, {ScoresSection::TheEndOfTheWorld, true, false},
        {ScoresSection::StoryMode, false, true},      {ScoresSection::BossRush, false, true},
        {ScoresSection::Count, false, false},         {ScoresSection::Invalid, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreSectionExtensions::IsWorld(c.section), c.world) << static_cast<int>(c.section);
        EXPECT_EQ(ScoreSectionExtensions::IsGameMode(c.section), c.mode) << static_cast<int>(c.section);
    }
}

// The value is a set of bits: ANDROID is enough even with PC beside it, two other bits together
// are not, and the empty set is unavailable.
TEST(AchievementPlatformExtensions, OnlyTheAndroidBitMakesAnAchievementAvailable) {
    EXPECT_TRUE(AchievementPlatformExtensions::IsAvailable(AchievementPlatform::ANDROID | AchievementPlatform::PC));
    EXPECT_FALSE(AchievementPlatformExtensions::IsAvailable(AchievementPlatform::PC | AchievementPlatform::IOS));
    EXPECT_FALSE(AchievementPlatformExtensions::IsAvailable(AchievementPlatform{}));
}

}  // namespace
