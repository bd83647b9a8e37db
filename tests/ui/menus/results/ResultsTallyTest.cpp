// The success tally over a played world: the total, each bonus line counted
// into it as the test calls the clips' events, tap-to-skip, the co-op
// player lines, boss-rush times, and a screen opened before the world ended.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace ResultsTest {
namespace {

using Vitrel::UI::VitrelFormatter;

// Plays a world to its result, opens the results over it and replays the tally by hand.
// AddBonusToScore counts the line on screen into the total and PopulateNextBonus moves to the next
// line, and the tests keep their own running total beside the screen's. When the last line is
// done, the carousel and the buttons take over the same bonus labels. The result belongs to the
// running world, so a screen whose world is unfinished or already ended has nothing to tally.
class Tally : public ResultsScene {
protected:
    // Starts `mode` at `level` of `world` carrying a run total of `carried`
    // and plays it to its result.
    bool Finish(GameMode mode, int world, int level, int64_t carried = 0) {
        // CompleteWorld runs only if the start succeeded, so a false result can come from either
        // step. Callers print the log to tell them apart.
        return Start(Params(mode, world, level, carried)) && CompleteWorld();
    }
    // Requires a completed world, as the optional is dereferenced unchecked. The reference points
    // into the world's own data, so it must not be kept past the end of play.
    const Vitrel::Gameplay::WorldCompleteData& Result() const { return *World()->CompleteData(); }
    std::string Total() const { return Text(results->m_totalNumber); }
    std::string Line() const { return Key(results->m_bonusHeader.get()) + " " + Text(results->m_bonusNumber); }
    float Speed() const { return results->m_animator->speed(); }
};

TEST_F(Tally, EachBonusLineCountsIntoThePreviousTotalPlusTheWorldScore) {
    ASSERT_TRUE(Finish(GameMode::Classic, 0, 8, 1000)) << log->Text();
    const int64_t world = Result().MainScores.at(0);
    // A copy, because the loop below pops it. The world's own queue has to stay whole for the
    // screen to tally.
    std::queue<std::shared_ptr<Vitrel::Gameplay::IFinalBonus>> bonuses = Result().FinalBonus;
    ASSERT_FALSE(bonuses.empty());
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);

    EXPECT_EQ(Key(results->m_headerText.get()), "ENDSCREEN_WORLD_CLEAR");
    EXPECT_EQ(Key(results->m_totalHeader.get()), "ENDSCREEN_MODE_SCORE_TOTAL");
    // The total opens with the carried score and the world score already added: 1000 carried and a
    // world score of 5000 would show 6,000 before any bonus line counts.
    int64_t total = 1000 + world;
    EXPECT_EQ(Total(), VitrelFormatter::ToCommaSeparatedThousands(total));
    EXPECT_EQ(results->WorldScores()->LongValue(), world);
    EXPECT_FALSE(Shown(results->m_ctaButtonParent)) << "no buttons during the tally";
    EXPECT_TRUE(Shown(results->m_tapToSkip));

    for (; !bonuses.empty(); bonuses.pop()) {
        const auto& bonus = *bonuses.front();
        const int64_t points = bonus.ScoreAddition().LongValue();
        EXPECT_EQ(Line(), bonus.Name() + " " + VitrelFormatter::ToCommaSeparatedThousands(points));
        EXPECT_EQ(Speed(), 1.0f);
        // Count first, then advance: PopulateNextBonus replaces the line, and AddBonusToScore adds
        // the one currently shown.
        results->AddBonusToScore();
        total += points;
        EXPECT_EQ(Total(), VitrelFormatter::ToCommaSeparatedThousands(total)) << bonus.Name();
        results->PopulateNextBonus();
    }
    EXPECT_TRUE(results->BonusesComplete());
    // A late event of the last line's clip adds nothing.
    results->AddBonusToScore();
    EXPECT_EQ(Total(), VitrelFormatter::ToCommaSeparatedThousands(total));
    EXPECT_EQ(results->AmountScores()->LongValue(), total);

    // The carousel and the buttons follow; the skip hint goes.
    EXPECT_FALSE(Shown(results->m_tapToSkip));
    EXPECT_TRUE(Shown(results->m_ctaButtonParent));
    EXPECT_TRUE(Interactable(results->m_btnRight.get()));
    EXPECT_TRUE(Interactable(results->m_btnLeft.get()));
    // The carousel reuses the header that named the bonus lines, so a world total here shows that
    // the tally has handed it over.
    EXPECT_EQ(Key(results->m_bonusHeader.get()), "ENDSCREEN_WORLD_SCORE_TOTAL");
    EXPECT_EQ(Funnel().back(), 23) << "the results step follows the level steps";
}

TEST_F(Tally, AnEmptyQueueGoesStraightToTheCarouselAndButtons) {
    // Bonus mode awards no end-of-world lines.
    ASSERT_TRUE(Finish(GameMode::Bonus, 0, 0)) << log->Text();
    ASSERT_TRUE(Result().FinalBonus.empty());
    ASSERT_NE(Open("Bonus"), nullptr);
    Frames(1);
    // One frame is enough and no clip event is needed: with nothing to count, the screen goes from
    // its first frame to the state that otherwise follows the last bonus.
    EXPECT_TRUE(Shown(results->m_ctaButtonParent));
    EXPECT_FALSE(Shown(results->m_tapToSkip));
    EXPECT_FALSE(results->HighScores().empty());
    // Nothing was carried into this run, so the total is the world's main score alone.
    EXPECT_EQ(Total(), VitrelFormatter::ToCommaSeparatedThousands(Result().MainScores.at(0)));
}

TEST_F(Tally, TapToSkipTriplesTheSpeedOnlyUntilTheNextLine) {
    ASSERT_TRUE(Finish(GameMode::Classic, 0, 8)) << log->Text();
    // Two lines are needed, one to speed up and a following one on which the speed must drop back.
    ASSERT_GE(Result().FinalBonus.size(), 2u);
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    EXPECT_EQ(Speed(), 1.0f);
    // The skip changes only the animator's speed. The line still has to be counted and advanced by
    // the two calls below.
    results->DoAction("TapToSkip");
    EXPECT_EQ(Speed(), 3.0f);
    results->AddBonusToScore();
    results->PopulateNextBonus();
    EXPECT_EQ(Speed(), 1.0f) << "the next line runs at its own pace";
}

TEST_F(Tally, ACoopQueueStartsWithBothPlayersScores) {
    ASSERT_TRUE(Start(GameMode::TimeAttackCoop, 0, 0)) << log->Text();
    // CompleteWorld is not used here. The mode ends by its clock, so the test starts play itself
    // and lets time pass.
    Progress()->StartGameplay();
    // The three minutes on a faster clock.
    Engine::Time::SetTimeScale(10.0f);
    // A third of a second per frame at ten times speed is about 3.3 seconds of play, so three
    // minutes take some 54 frames. The limit of 200 ends the loop if the world never completes.
    for (int frame = 0; frame < 200 && !World()->CompleteData().has_value(); ++frame) app->RunFrames(1, 1.0 / 3.0);
    // The scale is global. It is restored before the next assertion can leave the test, and before
    // the tally's clips run on the same clock.
    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(World()->CompleteData().has_value());
    const std::vector<int64_t> players = Result().MainScores;
    ASSERT_EQ(players.size(), 2u);
    const size_t worldLines = Result().FinalBonus.size();
    ASSERT_NE(Open("TimeAttack"), nullptr);
    Frames(1);

    // The two player scores arrive as lines of their own, so they must not be in the opening
    // total. With 300 and 200 points the total goes 0, 300, 500.
    EXPECT_EQ(Total(), "0") << "a co-op total starts from nothing";
    EXPECT_EQ(Line(), "PLAYER_SCORE_0 " + VitrelFormatter::ToCommaSeparatedThousands(players[0]));
    results->AddBonusToScore();
    EXPECT_EQ(Total(), VitrelFormatter::ToCommaSeparatedThousands(players[0]));
    results->PopulateNextBonus();
    EXPECT_EQ(Line(), "PLAYER_SCORE_1 " + VitrelFormatter::ToCommaSeparatedThousands(players[1]));
    results->AddBonusToScore();
    EXPECT_EQ(results->WorldScores()->LongValue(), players[0] + players[1]);
    size_t lines = 2;
    // The loop's first call leaves the second player's line, and each pass counts one line before
    // moving on. With three lines from the mode, the count ends at 5. Nothing is added to the
    // total here.
    for (results->PopulateNextBonus(); !results->BonusesComplete(); results->PopulateNextBonus()) ++lines;
    EXPECT_EQ(lines, 2 + worldLines) << "the mode's own lines follow";
    EXPECT_EQ(Key(results->m_bonusHeader.get()), "YOUR_HIGH_SCORE_MODE");
}

TEST_F(Tally, BossRushCountsTimes) {
    ASSERT_TRUE(Start(GameMode::BossRush, 0, 0)) << log->Text();
    // The world is started once just to learn how many levels it has: with five, the last index is
    // 4. That run is then ended, and play begins again at the last level.
    const int last = static_cast<int>(session->CurrentWorld()->Levels().size()) - 1;
    session->EndGameplay(true);
    Frames(1);
    ASSERT_TRUE(Finish(GameMode::BossRush, 0, last)) << log->Text();
    std::queue<std::shared_ptr<Vitrel::Gameplay::IFinalBonus>> bonuses = Result().FinalBonus;
    ASSERT_FALSE(bonuses.empty());
    ASSERT_NE(Open("BossRushSuccess"), nullptr);
    Frames(1);
    EXPECT_EQ(Key(results->m_totalHeader.get()), "ENDSCREEN_BOSSRUSH_MODE_TOTAL");
    // The opening time is taken from the screen. The loop then checks that each bonus changes it
    // by exactly its own amount.
    int64_t total = results->AmountScores()->LongValue();
    EXPECT_EQ(Total(), VitrelFormatter::LongTimeToString(total));
    for (; !bonuses.empty(); bonuses.pop()) {
        EXPECT_EQ(Line(), bonuses.front()->Name() + " " +
                              VitrelFormatter::LongTimeToString(bonuses.front()->ScoreAddition().LongValue()));
        results->AddBonusToScore();
        total += bonuses.front()->ScoreAddition().LongValue();
        results->PopulateNextBonus();
    }
    EXPECT_EQ(Total(), VitrelFormatter::LongTimeToString(total));
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(results->HighScores().empty());
    for (const auto& line : results->HighScores()) EXPECT_EQ(line.TitleKey, "YOUR_FASTEST_TIME");
    EXPECT_EQ(Line(), "YOUR_FASTEST_TIME " + VitrelFormatter::LongTimeToString(total));
}

TEST_F(Tally, LaunchedBeforeTheWorldIsCompleteShowsNothing) {
    // Started but not completed, so the completion data is still absent when the tally wants to
    // read it.
    ASSERT_TRUE(Start(GameMode::Classic, 0, 8));
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    EXPECT_TRUE(Logged(ResultsScreen::kNoCompletionData));
    EXPECT_FALSE(Shown(results->m_ctaButtonParent));
    EXPECT_TRUE(results->HighScores().empty());
}

TEST_F(Tally, AScreenGoneBeforeItsFirstFrameStartsNothing) {
    ASSERT_TRUE(Finish(GameMode::Classic, 0, 8)) << log->Text();
    ASSERT_NE(Open("StorySuccess"), nullptr);
    // Taken after Open, so steps reported by opening itself are not mistaken for ones reported
    // after the screen is gone.
    const std::vector<int> steps = Funnel();
    // The tally's wait holds the screen by a reference that empties with it.
    Engine::Object::DestroyImmediate(results->gameObject());
    Frames(3);
    EXPECT_EQ(Funnel(), steps) << "nothing more is told of a screen never shown";
    EXPECT_FALSE(Logged("ResultsScreen: ")) << log->Text();
}

TEST_F(Tally, AWorldEndedBeforeTheScreenFirstShowsIsNotRead) {
    ASSERT_TRUE(Finish(GameMode::Classic, 0, 8)) << log->Text();
    ASSERT_NE(Open("StorySuccess"), nullptr);
    // The world goes before the screen's first frame; its result goes with it.
    session->EndGameplay(true);
    Frames(2);
    EXPECT_TRUE(Logged(ResultsScreen::kNoCompletionData));
    EXPECT_FALSE(Shown(results->m_ctaButtonParent));
    // No check follows these two calls: the point is that they return normally with no world
    // behind the screen.
    results->DoAction("Info");
    results->ToggleScoreViewType();
}

}  // namespace
}  // namespace ResultsTest
