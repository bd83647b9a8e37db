// The shipped leaderboards screen over the real leaderboard service and the
// fake backend: board and filter stepping, the list's states and rows, the
// pinned player row, stick scrolling and keyboard focus.
#include <gtest/gtest.h>

#include "LeaderboardScreensFixture.h"
#include "ui/menus/leaderboards/LeaderboardsScreen.h"

using namespace LeaderboardScreensTest;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::LeaderboardsScreen;
using Vitrel::UI::LeaderboardsScrollGrid;
using Vitrel::UI::LeaderboardsScrollGridItem;
using Vitrel::UI::Data::Content::LeaderboardsMenuData;
using Vitrel::UI::Leaderboards::ScoresFilter;

namespace {

// Opens the shipped screen on a chosen board and reads back what its grid shows. Tests drive it
// through the stick's events, the event system's selection or direct calls on the grid, and run
// frames where a page has to arrive or the view has to update.
class LeaderboardsScreenTest : public LeaderboardScreens {
protected:
    // Opens the screen on `board` and waits for its first page.
    void OpenOn(ScoresSection board) {
        // The preset has to be in place before Open, since the screen takes it while opening.
        // SetUp leaves it at Invalid.
        LeaderboardsMenuData::SetCurrentBoardType(board);
        screen = Open<LeaderboardsScreen>("UI/Screens/Leaderboards/Leaderboards",
                                          "UI/Screens/Leaderboards/LeaderboardsContent", content);
        ASSERT_NE(screen, nullptr) << log->Text();
        grid = screen->m_leaderboardsScrollGrid.get();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(Loaded());
    }
    // Waits for both the read to end and the spinner to go, and gives false after 500 frames (ten
    // simulated seconds). It returns at once if both already hold, so calling it right after a
    // board change relies on the change turning the spinner on immediately.
    bool Loaded() {
        return StepUntil([this] { return !grid->Loading() && !grid->m_loadingSpinner->activeSelf(); });
    }
    // The texts (rank, name, score) of the shown row for list index i.
    std::vector<std::string> RowAt(int i) {
        // An index past the page, or a row that is not currently visible, gives an empty list, so
        // a comparison fails cleanly instead of reading a null row.
        if (i >= static_cast<int>(grid->Scores().size())) return {};
        auto* row = dynamic_cast<LeaderboardsScrollGridItem*>(grid->m_scrollGrid->GetVisibleObjectAtIndex(i));
        if (!row) return {};
        return {TextOf(row->m_rank), TextOf(row->m_name), TextOf(row->m_score)};
    }
    std::string BoardLabel() { return TextOf(Engine::Ref<Corvane::UI::SmartText>(
        screen->m_boardTypeLabel->gameObject()->GetComponent<Corvane::UI::SmartText>())); }
    std::string FilterLabel() { return TextOf(Engine::Ref<Corvane::UI::SmartText>(
        screen->m_filterLabel->gameObject()->GetComponent<Corvane::UI::SmartText>())); }
    bool Shown(const Engine::Ref<Vitrel::UI::LeaderboardsPlayerItem>& pinned) { return pinned->gameObject()->activeSelf(); }

    std::shared_ptr<LeaderboardsMenuData> content;
    // Both pointers refer to objects under root and must not be used once root is destroyed.
    LeaderboardsScreen* screen = nullptr;
    LeaderboardsScrollGrid* grid = nullptr;
};

TEST_F(LeaderboardsScreenTest, ThePresetIsTakenAtInitialiseAndTheTabsCycleWithoutTheCoopBoards) {
    OpenOn(ScoresSection::Endless);
    // The two CurrentBoardType calls differ: the grid's is the board on show, the menu data's is
    // the preset for the next opening.
    EXPECT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::Endless);
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::Invalid) << "the preset is used once";
    EXPECT_EQ(BoardLabel(), "Endless");

    struct Case {
        bool next;
        ScoresSection to;
    };
    // Four steps right and four left end on Endless again, so stepping left retraces the same
    // boards in reverse.
    const Case steps[] = {{true, ScoresSection::TimeAttack}, {true, ScoresSection::BonusMode},
                          {true, ScoresSection::BossRush},   {true, ScoresSection::KineticHarvest},
                          {false, ScoresSection::BossRush},  {false, ScoresSection::BonusMode},
                          {false, ScoresSection::TimeAttack}, {false, ScoresSection::Endless}};
    for (const Case& c : steps) {
        if (c.next) stick.TabRight.Invoke();
        else stick.TabLeft.Invoke();
        // No frame runs between the tab event and this check: the board changes within the event
        // itself, and only its page arrives later.
        EXPECT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), c.to);
    }
    EXPECT_EQ(sounds.events.size(), 8u) << "a move sound per step";
    EXPECT_EQ(sounds.events.front(), Vitrel::Audio::AudioEventId::UIButtonMove);
}

TEST_F(LeaderboardsScreenTest, InARightToLeftLanguageTheRightTabStepsBack) {
    ChangeLanguage("arabic");
    OpenOn(ScoresSection::BonusMode);
    // Left to right, the right tab leads from BonusMode to BossRush; here it leads to TimeAttack.
    stick.TabRight.Invoke();
    EXPECT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::TimeAttack);
    stick.TabLeft.Invoke();
    EXPECT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::BonusMode);
}

TEST_F(LeaderboardsScreenTest, SubmitWithNothingSelectedAlternatesTheFilterWithTheToggleSound) {
    OpenOn(ScoresSection::Endless);
    EXPECT_EQ(grid->CurrentFilter(), ScoresFilter::User);
    EXPECT_EQ(FilterLabel(), "Around You");
    // The screen opens on User, so three presses give Overall, User, Overall.
    for (ScoresFilter expected : {ScoresFilter::Overall, ScoresFilter::User, ScoresFilter::Overall}) {
        stick.Submit.Invoke();
        EXPECT_EQ(grid->CurrentFilter(), expected);
    }
    EXPECT_EQ(FilterLabel(), "Top Scores");
    // Exactly three sounds in total, so opening the screen played none.
    EXPECT_EQ(sounds.events, std::vector<Vitrel::Audio::AudioEventId>(3, Vitrel::Audio::AudioEventId::UIButtonPress));
}

TEST_F(LeaderboardsScreenTest, SubmitOnTheSelectedBackButtonClicksItInstead) {
    Strings backs;
    // The content is loaded ahead of OpenOn so its back actions can be replaced. This depends on
    // the load inside Open returning the same object.
    content = Engine::Resources::Load<LeaderboardsMenuData>("UI/Screens/Leaderboards/LeaderboardsContent");
    ASSERT_NE(content, nullptr);
    content->BackButtonActions = {std::make_shared<Journal>(backs, "back")};
    OpenOn(ScoresSection::Endless);
    events->SetSelectedGameObject(grid->m_back.get());
    stick.Submit.Invoke();
    EXPECT_EQ(backs, Strings{"back"});
    EXPECT_EQ(grid->CurrentFilter(), ScoresFilter::User) << "the filter stays";
}

TEST_F(LeaderboardsScreenTest, RowsShowRanksNamesAndScoresAsTheBoardCountsThem) {
    std::vector<Row> rows = {{5, "Ada", 1234567, 1}, {6, "<c=#F00>Evil</c>", 90500, 2}, {7, "Nobody", 500, -1}};  // unranked: all bits set
    scores.SetRows("Endless", rows);
    scores.SetRows("BossRush", rows);
    OpenOn(ScoresSection::Endless);
    // The fake backend gives the same rows for both filters, so only the filter changes here, not
    // the expected page.
    stick.Submit.Invoke();  // Overall: from the top
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(grid->Scores().size(), rows.size()) << scores.ConsoleText();
    EXPECT_EQ(RowAt(0), (Strings{"1", "Ada", "1,234,567"}));
    // Another player's name is text, not markup that restyles the row.
    EXPECT_EQ(RowAt(1), (Strings{"2", "<lt/>c=#F00>Evil<lt/>/c>", "90,500"}));
    EXPECT_EQ(RowAt(2), (Strings{"-", "Nobody", "500"}));

    stick.TabRight.Invoke();  // TimeAttack has no rows
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(grid->m_noData->activeSelf());
    EXPECT_FALSE(grid->m_signedOut->activeSelf());
    // From TimeAttack the first step lands on BonusMode, whose page is not waited for, and the
    // second on BossRush.
    stick.TabRight.Invoke();
    stick.TabRight.Invoke();  // BossRush counts times
    ASSERT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::BossRush);
    ASSERT_TRUE(Loaded());
    // The scores are milliseconds, shown as minutes, seconds and hundredths. 1234567 is 20
    // minutes, 34 seconds and 567 ms, and the 567 is cut to 56, not rounded to 57. Likewise 90500
    // gives 1:30:50.
    EXPECT_EQ(RowAt(0), (Strings{"1", "Ada", "20:34:56"}));
    EXPECT_EQ(RowAt(1), (Strings{"2", "<lt/>c=#F00>Evil<lt/>/c>", "1:30:50"}));
}

TEST_F(LeaderboardsScreenTest, AReadThatFailsShowsTheSignedOutStateInsteadOfRows) {
    // Set before opening because OpenOn already waits for the first read. The backend then answers
    // with status 500, which has to look different from a board that has no rows.
    scores.Fail("Endless");
    OpenOn(ScoresSection::Endless);
    EXPECT_TRUE(grid->m_signedOut->activeSelf());
    EXPECT_FALSE(grid->m_noData->activeSelf());
    EXPECT_TRUE(grid->Scores().empty());
}

TEST_F(LeaderboardsScreenTest, APageTheServiceCannotReadEndsSignedOutAndIsLogged) {
    // A rank beyond the backend's range makes the read throw, not answer none.
    scores.SetRows("Endless", {{5, "Ada", 1, 4294967295}});
    // OpenOn succeeds only if loading ends, so this also checks that an exception in the read does
    // not leave the spinner running.
    OpenOn(ScoresSection::Endless);
    EXPECT_TRUE(grid->m_signedOut->activeSelf());
    EXPECT_TRUE(grid->Scores().empty());
    // The screen looks the same as after a failed answer; the log line naming the board is what
    // sets this case apart.
    EXPECT_NE(scores.ConsoleText().find("LeaderboardsScrollGrid: reading Endless failed"), std::string::npos);
}

TEST_F(LeaderboardsScreenTest, TwoQuickBoardChangesShowOnlyTheSecondBoardsPage) {
    scores.SetRows("TimeAttack", {{5, "first", 100, 1}});
    scores.SetRows("BonusMode", {{6, "second", 200, 1}});
    OpenOn(ScoresSection::Endless);
    stick.TabRight.Invoke();
    // Three frames are 60 ms, too short for the first board's request to go out, so the second
    // change can still replace it.
    Step(3);
    stick.TabRight.Invoke();
    EXPECT_TRUE(grid->m_loadingSpinner->activeSelf());
    ASSERT_TRUE(Loaded());
    // Fifty more frames give a late page of the first board time to appear and overwrite the
    // second, if it were going to.
    RunFor(1.0);
    ASSERT_EQ(grid->Scores().size(), 1u);
    EXPECT_EQ(grid->Scores()[0]->Name, "second");
    EXPECT_EQ(scores.Reads("TimeAttack"), 0) << "the first request was dropped before it was sent";
}

TEST_F(LeaderboardsScreenTest, APageArrivingAfterTheScreenIsGoneIsDropped) {
    scores.SetRows("Endless", ScoresBackend::Ranked(20, 3));
    OpenOn(ScoresSection::Endless);
    stick.TabLeft.Invoke();
    RunFor(0.5);  // sent, not yet answered
    Engine::Object::DestroyImmediate(root);
    // Cleared so that TearDown does not destroy the screen a second time.
    root = nullptr;
    // These frames keep polling the backend, so the answer comes in after its grid is gone.
    RunFor(1.0);
    EXPECT_EQ(scores.ConsoleText().find("LeaderboardsScrollGrid"), std::string::npos) << scores.ConsoleText();
}

TEST_F(LeaderboardsScreenTest, ThePinnedRowShowsAtTheEdgeThePlayersRowWasCutBy) {
    scores.SetRows("Endless", ScoresBackend::Ranked(100, 50));
    OpenOn(ScoresSection::Endless);
    // Ranks start at 1 and list indices at 0, so rank 50 is index 49.
    ASSERT_EQ(grid->PlayerIndex(), 49);
    Step(2);
    EXPECT_FALSE(Shown(grid->m_playerItemTop));
    EXPECT_FALSE(Shown(grid->m_playerItemBottom)) << "the User page opens on the player's row";

    auto* scroll = grid->m_scrollGrid.get();
    const float atTop = scroll->GetScrollPositionForIndex(49, 0.0f);
    // Normalised positions run from 0 at the top of the list to 1 at the end, so a distance in
    // units is divided by this height. If it were 5000, ten units would be 0.002.
    const float overflow = scroll->ScrollContentHeight();
    // Scrolled 10 units past the row's top: the row is cut at the top edge.
    scroll->SetNormalisedScrollPosition(atTop + 10.0f / overflow);
    Step(2);
    EXPECT_TRUE(Shown(grid->m_playerItemTop));
    EXPECT_FALSE(Shown(grid->m_playerItemBottom));
    // The backend's row carries the alias "p50"; the pinned copy shows the signed-in player's own
    // name instead.
    EXPECT_EQ(TextOf(grid->m_playerItemTop->m_name), "Kit");

    scroll->SetNormalisedScrollPosition(0.0f);
    Step(2);
    EXPECT_FALSE(Shown(grid->m_playerItemTop));
    EXPECT_TRUE(Shown(grid->m_playerItemBottom)) << "the row is far below the view";

    // Without a player rank, Ranked gives no row the player's id, so there is nothing to pin at
    // the top, middle or end of the list.
    scores.SetRows("TimeAttack", ScoresBackend::Ranked(100));
    stick.TabRight.Invoke();
    ASSERT_TRUE(Loaded());
    for (float at : {0.0f, 0.5f, 1.0f}) {
        scroll->SetNormalisedScrollPosition(at);
        Step(2);
        EXPECT_FALSE(Shown(grid->m_playerItemTop) || Shown(grid->m_playerItemBottom)) << "no player on the page";
    }
}

TEST_F(LeaderboardsScreenTest, HalfDeflectionCapsTheSpeedAtHalfTheMaximum) {
    scores.SetRows("Endless", ScoresBackend::Ranked(100, 50));
    OpenOn(ScoresSection::Endless);
    Engine::ScrollRect* scroll = grid->m_scrollRect.get();
    // Read before the stick moves, because scrolling by stick changes the rate.
    const float kept = scroll->decelerationRate();
    stick.direction = {0.0f, 0.5f};
    // 80 frames, or 1.6 s, let the speed build up until it reaches its cap.
    Step(80);
    // Pushing the stick up gives a negative y velocity, with the deflection of 0.5 scaling the
    // maximum.
    EXPECT_FLOAT_EQ(scroll->velocity().y, -0.5f * grid->m_maxScrollSpeed);
    // A rate of 1 keeps the scroll rect from slowing the list while the stick drives it.
    EXPECT_FLOAT_EQ(scroll->decelerationRate(), 1.0f);
    stick.direction = {0.0f, 0.05f};
    Step(1);
    EXPECT_FLOAT_EQ(scroll->decelerationRate(), kept) << "inside the dead zone the list slows by itself";
}

TEST_F(LeaderboardsScreenTest, KeyboardDirectionsMoveFocusAmongTheListAndTheFourButtons) {
    OpenOn(ScoresSection::Endless);
    UseKeyboard(true);
    enum Dir { L, R, U, D };
    // The list has no object of its own to select: a null selection stands for focus on the list.
    GameObject* list = nullptr;
    GameObject* left = grid->m_leftTab.get();
    GameObject* right = grid->m_rightTab.get();
    GameObject* back = grid->m_back.get();
    GameObject* filter = grid->m_filter.get();
    struct Case {
        GameObject* from;
        Dir dir;
        bool handled;
        GameObject* to;
    };
    // The list lies between the two tabs, with back below the left tab and filter below the right
    // one. Right then down, for instance, goes from the list to the right tab and on to filter.
    // Where there is no neighbour, the move is unhandled and the selection stays as it was.
    const Case cases[] = {
        {list, L, true, left},    {right, L, true, list},  {filter, L, true, back},  {back, L, false, back},
        {list, R, true, right},   {left, R, true, list},   {back, R, true, filter},  {filter, R, false, filter},
        {left, D, true, back},    {right, D, true, filter}, {list, D, false, list},  {back, D, false, back},
        {back, U, true, left},    {filter, U, true, right}, {list, U, false, list},  {left, U, false, left},
    };
    for (const Case& c : cases) {
        // Each case sets its own starting focus, so the order of the table does not matter to
        // where a move leads.
        events->SetSelectedGameObject(c.from);
        bool handled = false;
        switch (c.dir) {
        case L: handled = grid->OnInputNavigationLeft(); break;
        case R: handled = grid->OnInputNavigationRight(); break;
        case U: handled = grid->OnInputNavigationUp(); break;
        case D: handled = grid->OnInputNavigationDown(); break;
        }
        const std::string from = c.from ? c.from->name() : "list";
        EXPECT_EQ(handled, c.handled) << from << " dir " << c.dir;
        EXPECT_EQ(events->currentSelectedGameObject(), c.to) << from << " dir " << c.dir;
        if (c.handled) {
            // The list's highlight follows a handled move: on when the focus arrives at the list,
            // off when it goes to a button.
            EXPECT_EQ(grid->m_gridSelectedState->activeSelf(), c.to == nullptr) << from;
        }
    }

    // A gamepad's directions leave the focus alone.
    UseKeyboard(false);
    // With the keyboard, left and right from here would reach the tabs, and down from the left tab
    // would reach back. With a controller the same calls report unhandled.
    events->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(grid->OnInputNavigationLeft());
    EXPECT_FALSE(grid->OnInputNavigationRight());
    events->SetSelectedGameObject(left);
    EXPECT_FALSE(grid->OnInputNavigationDown());
    EXPECT_EQ(events->currentSelectedGameObject(), left);
}

TEST_F(LeaderboardsScreenTest, TheOnScreenTabsStepTheBoard) {
    OpenOn(ScoresSection::Endless);
    auto* tab = grid->m_rightTab->GetComponent<Vitrel::UI::SelectableWidget>();
    ASSERT_NE(tab, nullptr);
    // Goes through the widget's own click handling instead of the stick's tab event, and has to
    // step the board in the same way.
    tab->OnPointerClick(Engine::NoEventData());
    EXPECT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::TimeAttack);
    grid->m_leftTab->GetComponent<Vitrel::UI::SelectableWidget>()->OnPointerClick(Engine::NoEventData());
    EXPECT_EQ(LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::Endless);
}

}  // namespace
