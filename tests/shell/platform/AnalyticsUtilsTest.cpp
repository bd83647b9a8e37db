// The level and results steps of the new-player funnel: which level starts
// and results screens send a step, with which number and text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/platform/AnalyticsUtils.h"

namespace {

using Vitrel::AnalyticsUtils;
using Vitrel::FunnelEvent;

// Catches the funnel events in a list instead of sending them, so the tests can check their count,
// number and text.
class LevelFunnel : public ::testing::Test {
protected:
    void SetUp() override {
        // The call hands back the sender it replaces, which TearDown puts back. The new one
        // captures this, so it must not stay installed after the fixture is gone.
        m_previous = AnalyticsUtils::SetFunnelSender([this](const FunnelEvent& e) { sent.push_back(e); });
    }
    void TearDown() override { AnalyticsUtils::SetFunnelSender(std::move(m_previous)); }

    std::vector<FunnelEvent> sent;

private:
    AnalyticsUtils::FunnelSender m_previous;
};

TEST_F(LevelFunnel, ClassicLevelStartsSendTheirStep) {
    struct Case {
        int world, level;  // 0-based, as play counts
        int32_t progression;
        const char* detail;
    };
    // From the second world on, nine levels per world are numbered in a row as 25 + 9 * (world -
    // 1) + level. For example {3, 7} gives 25 + 18 + 7 = 50. The first world does not follow this:
    // {0, 2} is 12 and {0, 6} is 20. In the tenth world the eighth level is a wave and the ninth
    // the boss, where the other worlds listed have boss and bonus.
    const Case cases[] = {
        {0, 2, 12, "Wave 3 start"},        {0, 6, 20, "Wave 7 start"},
        {0, 7, 21, "World 1: Boss Start"}, {0, 8, 22, "World 1: Bonus Start"},
        {1, 0, 25, "World 2: Wave 1 Start"}, {3, 7, 50, "World 4: Boss Start"},
        {8, 8, 96, "World 9: Bonus Start"}, {9, 0, 97, "World 10: Wave 1 Start"},
        {9, 7, 104, "World 10: Wave 8 Start"}, {9, 8, 105, "World 10: Boss Start"},
    };
    for (const Case& c : cases) {
        sent.clear();
        AnalyticsUtils::SendLevelStartFunnelEvent(true, c.world, c.level);
        // Stops the test here if nothing was sent, as the next lines index sent[0].
        ASSERT_EQ(sent.size(), 1u) << c.world << "/" << c.level;
        EXPECT_EQ(sent[0].Progression, c.progression) << c.detail;
        EXPECT_EQ(sent[0].StepDetail, c.detail);
    }
}

TEST_F(LevelFunnel, LevelsWithoutAStepAndOtherModesSendNothing) {
    // The first world's first two levels are the tutorial's steps; there is
    // no eleventh world and no tenth level.
    const std::pair<int, int> unlisted[] = {{0, 0}, {0, 1}, {10, 0}, {2, 9}, {-1, 0}};
    for (auto [world, level] : unlisted) AnalyticsUtils::SendLevelStartFunnelEvent(true, world, level);
    // The same level has step 25 in classic mode, so only the flag can be what holds it back.
    AnalyticsUtils::SendLevelStartFunnelEvent(false, 1, 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(LevelFunnel, OnlyTheFirstClassicWorldsResultsAreSteps) {
    struct Case {
        bool classic;
        int world;
        size_t sent;  // each of the two calls
    };
    const Case cases[] = {{true, 0, 1}, {true, 1, 0}, {false, 0, 0}};
    for (const Case& c : cases) {
        sent.clear();
        AnalyticsUtils::SendResultsShownFunnelEvent(c.classic, c.world);
        AnalyticsUtils::SendResultsCompleteFunnelEvent(c.classic, c.world);
        ASSERT_EQ(sent.size(), 2 * c.sent) << c.classic << "/" << c.world;
        // With nothing sent there are no elements to index below.
        if (c.sent == 0) continue;
        EXPECT_EQ(sent[0].Progression, 23);
        EXPECT_EQ(sent[0].StepDetail, "Results shown");
        EXPECT_EQ(sent[1].Progression, 24);
        EXPECT_EQ(sent[1].StepDetail, "Results complete");
    }
}

}  // namespace

namespace {

using Vitrel::AnalyticsUtils;
using Vitrel::FunnelEvent;

// Gathers the single steps, the tutorial table and the level steps, then counts how often each
// number occurs.
TEST(FunnelTables, TogetherTheyNumberEveryStepFrom1To106Once) {
    std::vector<FunnelEvent> steps = {AnalyticsUtils::VitrelLogoScreen, AnalyticsUtils::MainMenuScreen,
                                      AnalyticsUtils::IntroCutScene,    AnalyticsUtils::ResultsShown,
                                      AnalyticsUtils::ResultsComplete,  AnalyticsUtils::OutroCutScene};
    steps.insert(steps.end(), AnalyticsUtils::TutorialFunnelEvents.begin(), AnalyticsUtils::TutorialFunnelEvents.end());
    // Keys count from 1, as in "w:1,lvl:3". The loops go one past the ten worlds and nine levels,
    // so an extra entry would also be collected and counted. Keys without a step return an empty
    // optional and are skipped.
    for (int world = 1; world <= 11; ++world)
        for (int level = 1; level <= 10; ++level)
            if (auto step = AnalyticsUtils::LevelFunnelEvent("w:" + std::to_string(world) + ",lvl:" + std::to_string(level)))
                steps.push_back(*step);
    // 107 slots let a step number be its own index. Slot 0 stays unused.
    std::vector<int> seen(107, 0);
    for (const FunnelEvent& step : steps) {
        // The two range checks are ASSERTs because Progression indexes seen just below, and a
        // number outside 1 to 106 must not get there.
        ASSERT_GE(step.Progression, 1) << step.StepDetail;
        ASSERT_LE(step.Progression, 106) << step.StepDetail;
        ++seen[step.Progression];
        EXPECT_FALSE(step.StepDetail.empty()) << step.Progression;
    }
    // Exactly 1 catches both a gap (0) and a number used twice (2).
    for (int n = 1; n <= 106; ++n) EXPECT_EQ(seen[n], 1) << "step " << n;
    EXPECT_EQ(AnalyticsUtils::IntroCutScene.StepDetail, "Intro cut sceen");
}

}  // namespace
