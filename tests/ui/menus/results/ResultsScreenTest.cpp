// The results screen's buttons and carousel: the labels of every shipped
// variant, the carousel's lines by mode and its place kept across a visit to
// the leaderboards, a friend's name shown as typed, and what each button
// name runs.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "core/NetworkState.h"
#include "gameplay/levels/ScoresSectionUtil.h"
#include "tests/gameplay/levels/TargetTestSupport.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace ResultsTest {
namespace {

using Vitrel::UI::VitrelFormatter;

// Opens one results content variant at a time over a real session and reads the screen back as
// label keys, button states and the names of the action sets that ran. Most tests finish a world
// first, call Open, give the screen a frame to start its tally, and then use TallyToCarousel to
// reach the point where buttons work. After that DoAction runs a set by name, and Take returns the
// sets that Record watched, in the order they ran. The derived fixture adds scripted leaderboards
// and an online device.
class Screen : public ResultsScene {
protected:
    std::string LeftKey() const { return Key(results->m_btnLeft.get()); }
    std::string RightKey() const { return Key(results->m_btnRight.get()); }
    // The carousel's line now on screen: title key and text.
    std::string Line() const { return Key(results->m_bonusHeader.get()) + " " + Text(results->m_bonusNumber); }
};

TEST_F(Screen, EveryVariantLabelsItsButtonsFromItsValues) {
    struct Case {
        const char* variant;
        const char* left;
        const char* right;
        bool success;
    };
    // The first six variants are successes and the last four are failures. The last column is
    // compared with both Success() and the visibility of the skip hint.
    const Case cases[] = {
        {"StorySuccess", "MAIN_MENU", "HTP_MENU_CONTINUE_OPTION", true},
        {"StorySuccessLastWorld", "MAIN_MENU", "HAO_CREDITS_OPTION", true},
        {"BossRushSuccess", "MAIN_MENU", "RESTART_MODE", true},
        {"Endless", "MAIN_MENU", "RESTART_MODE", true},
        {"TimeAttack", "MAIN_MENU", "RESTART_MODE", true},
        {"Bonus", "MAIN_MENU", "RESTART_MODE", true},
        {"StoryContinue", "INGAME_RESTART_WORLD_OPTION", "HINT_RETRY_TOUCH", false},
        {"StoryGameOver", "MAIN_MENU", "INGAME_RESTART_WORLD_OPTION", false},
        {"BossRushContinue", "RESTART_MODE", "HINT_RETRY_TOUCH", false},
        {"BossRushGameOver", "MAIN_MENU", "RESTART_MODE", false},
    };
    // The world is started but never completed, and no frame runs after Open, so these checks
    // cover only what the screen sets up while opening.
    ASSERT_TRUE(Start(GameMode::Classic, 0, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        ASSERT_NE(Open(c.variant), nullptr);
        EXPECT_EQ(LeftKey(), c.left);
        EXPECT_EQ(RightKey(), c.right);
        EXPECT_EQ(content->Success(), c.success);
        EXPECT_EQ(Shown(results->m_tapToSkip), c.success) << "the skip hint belongs to the tally";
        // Even the failure variants, which show no skip hint, open with the button parent hidden
        // and the right button not interactable.
        EXPECT_FALSE(Shown(results->m_ctaButtonParent));
        EXPECT_FALSE(Interactable(results->m_btnRight.get()));
        EXPECT_NE(content->GetActionSet("Right"), nullptr);
        EXPECT_NE(content->GetActionSet("Left"), nullptr);
        // The set must exist exactly when the content offers the button: a button without a set
        // and a set without a button both fail.
        EXPECT_EQ(content->GetActionSet("Leaderboard") != nullptr, content->LeaderboardsButton());
    }
    EXPECT_FALSE(Logged("Unsupported"));
    // The ten variants never reach the unsupported path, so its message is built directly from a
    // value cast outside the ones they use.
    EXPECT_EQ(ResultsScreen::UnsupportedLeftButton(static_cast<Content::LeftButton>(7)),
              "Unsupported left button enum: 7");
}

TEST_F(Screen, TheStoryCarouselCyclesItsLinesAndKeepsItsPlaceAcrossTheLeaderboards) {
    ASSERT_TRUE(FinishStoryWorld()) << log->Text();
    // A stored best for the world; none yet for the mode.
    const auto worldSection = Vitrel::Gameplay::ScoresSectionUtil::GetScoresSectionByWorld(0);
    // Stored before Open so the carousel can read it. The mode gets no stored score, which is why
    // the third expected line repeats this run's own total.
    ASSERT_TRUE(Data().TrySetPlayerScore(worldSection, 987654321, false));
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Record("Leaderboard");
    Frames(1);
    // A fatal failure inside a helper returns only from that helper. This wrapper stops the test
    // as well, so the lines below never run on a half-finished tally.
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());

    // Offline, no friend is known: those lines are left out.
    const int64_t world = results->WorldScores()->LongValue();
    const int64_t total = results->AmountScores()->LongValue();
    const std::vector<std::string> lines{
        "ENDSCREEN_WORLD_SCORE_TOTAL " + VitrelFormatter::ToCommaSeparatedThousands(world),
        "YOUR_HIGH_SCORE_WORLD " + VitrelFormatter::ToCommaSeparatedThousands(987654321),
        "YOUR_HIGH_SCORE_MODE " + VitrelFormatter::ToCommaSeparatedThousands(total),
    };
    ASSERT_EQ(results->HighScores().size(), lines.size());
    EXPECT_EQ(Line(), lines[0]);
    results->PopulateNextHighScore();
    EXPECT_EQ(Line(), lines[1]);

    // Off to the leaderboards and back: the carousel goes on from line 2.
    results->DoAction("Leaderboard");
    EXPECT_EQ(Take(), Strings{"Leaderboard"});
    results->gameObject()->SetActive(false);
    results->gameObject()->SetActive(true);
    EXPECT_EQ(Line(), lines[2]);
    results->PopulateNextHighScore();
    EXPECT_EQ(Line(), lines[0]) << "the carousel wraps";
}

// Unlike the test above, the set is not recorded and the object is not toggled by hand: the real
// screen stack hides the results and brings them back.
TEST_F(Screen, TheShippedLeaderboardsButtonOpensTheBoardsOverTheResultsAndComesBack) {
    ASSERT_TRUE(FinishStoryWorld()) << log->Text();
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    results->PopulateNextHighScore();
    const int next = results->HighScoreIndex();
    results->DoAction("Leaderboard");
    Frames(2);
    ASSERT_EQ(Vitrel::UI::Data::UIIdConverter::ToEnum(screens->GetCurrentUiId()), VitrelUIId::Leaderboards) << log->Text();
    // Asserted rather than expected, because the next check reads through results, which needs the
    // screen to be alive.
    ASSERT_TRUE(shown) << "the results stay behind the boards";
    EXPECT_FALSE(results->gameObject()->activeSelf());
    screens->Pop();
    Frames(2);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(results->gameObject()->activeSelf());
    // Coming back moves the index on by one, modulo the number of lines: with three lines, 1
    // becomes 2 and 2 becomes 0.
    EXPECT_EQ(results->HighScoreIndex(), (next + 1) % static_cast<int>(results->HighScores().size()))
        << "the carousel went on from its line";
}

TEST_F(Screen, ButtonNamesRunTheirSetsAndUnknownNamesNothing) {
    ASSERT_TRUE(FinishStoryWorld()) << log->Text();
    // No notice pending: the opened world and mode were told before.
    Data().SetWorldsOpenedHintShown(5);
    Data().SetEndlessModeOpenedHintShown(true);
    // The marks above have to come before Open, which gathers the notices. The finished world
    // leaves two worlds open, and a mark of 5 covers both. With a notice pending, "Right" would
    // show cards instead of running its set.
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Record("Right");
    Record("Left");
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    ASSERT_FALSE(results->HasUnlocks());
    results->DoAction("Right");
    results->DoAction("Left");
    results->DoAction("NoSuchSet");
    // Two names for three calls: the unknown name neither runs a set nor disturbs the order of the
    // others.
    EXPECT_EQ(Take(), (Strings{"Right", "Left"}));
}

// A friend above the player on the world's board, read through the session's
// leaderboard cache while the device is online.
class Rival : public Screen {
protected:
    // The scripted boards are put in place before the base set-up, so that whatever it builds from
    // the pointer finds them. The device goes online only once the scene exists.
    void SetUp() override {
        leaderboards = &scripted;
        Screen::SetUp();
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged("true");
    }
    void TearDown() override {
        // The network state is a shared instance that outlives the fixture. Left online, it would
        // carry over into tests that count on no friend being known, such as the story carousel's.
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged("false");
        Screen::TearDown();
    }
    Vitrel::Gameplay::Testing::ScriptedScoresHolder scripted;
};

TEST_F(Rival, AFriendsNameIsShownAsTypedNotAsMarkup) {
    // Start and CompleteWorld are called separately here so that the boards can be answered while
    // the world is still running.
    ASSERT_TRUE(Start(GameMode::Classic, 0, 8));
    // Every board the world asks for has the friend first and the player below.
    for (size_t i = 0; i < scripted.requests.size(); ++i)
        scripted.Answer(i, 1, Vitrel::Gameplay::Testing::Rows({{1, "<c=#ff0000>Eve</c>", 900000000000}, {2, "me", 1}}));
    ASSERT_TRUE(CompleteWorld()) << log->Text();
    // Completing the world may ask for more boards. Requests answered by the first loop are
    // already completed and must be skipped, so only the open ones get the same rows.
    for (size_t i = 0; i < scripted.requests.size(); ++i)
        if (!scripted.requests[i].answer.Task().IsCompleted())
            scripted.Answer(i, 1, Vitrel::Gameplay::Testing::Rows({{1, "<c=#ff0000>Eve</c>", 900000000000}, {2, "me", 1}}));
    Frames(2);
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    bool found = false;
    // One step per line makes exactly one full turn of the carousel, so the friend's line is met
    // wherever it stands.
    for (size_t i = 0; i < results->HighScores().size(); ++i) {
        if (Key(results->m_bonusHeader.get()) == "FRIEND_TARGET_SCORE_WORLD") {
            found = true;
            // Each "<" of the name becomes "<lt/>" while ">" stays as it is, so "</c>" turns into
            // "<lt/>/c>". The white tag is wrapped around the name after the escaping and
            // therefore still works.
            EXPECT_EQ(Text(results->m_bonusNumber),
                      "<c=#ffffff><lt/>c=#ff0000>Eve<lt/>/c></c> " + VitrelFormatter::ToCommaSeparatedThousands(900000000000))
                << "the name's markup is escaped; only the screen's own white tag is live";
        }
        results->PopulateNextHighScore();
    }
    // Without this check, a carousel with no friend line would pass, since the text is compared
    // only inside the branch.
    EXPECT_TRUE(found) << "the friend's line is in the carousel";
}

}  // namespace
}  // namespace ResultsTest
