// The shipped mode carousel: which cards are open, the strip's choice and
// middle card, the leaderboard preview of the middle card, the detail input
// and the jump after a deep link.
#include <gtest/gtest.h>

#include <cmath>

#include "ModeMenuFixture.h"
#include "support/TempContentRoot.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

using namespace ModeMenuTest;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::Data::Content::LeaderboardsMenuData;
using Bools = std::vector<bool>;

namespace {

// Flattens the lock flags into one list in card order, so that a case can compare all cards at
// once.
Bools LocksOf(const ModeMenuScreen& menu) {
    Bools locks;
    for (const auto& state : menu.MenuItemStatesList()) locks.push_back(state.Locked);
    return locks;
}

// Story, endless, endless co-op, time attack, time-attack co-op, bonus, boss rush.
TEST_F(ModeMenu, CardsOpenByWorldsOpenedAndBossRushByItsOwnFlag) {
    struct Case {
        int worlds;
        bool bossRush;
        Bools locked;
        int lastUnlocked;
    };
    // One opened world gives story alone, two open the cards up to index 4, and four add the bonus
    // card; ten add nothing more. lastUnlocked is the highest open index, not a count: in the last
    // row cards 1 to 5 are locked, yet boss rush makes it 6.
    const Case cases[] = {
        {1, false, {false, true, true, true, true, true, true}, 0},
        {2, false, {false, false, false, false, false, true, true}, 4},
        {4, false, {false, false, false, false, false, false, true}, 5},
        {10, false, {false, false, false, false, false, false, true}, 5},
        {1, true, {false, true, true, true, true, true, false}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "worlds " << c.worlds << (c.bossRush ? " with boss rush" : ""));
        Saved().SetWorldsOpened(c.worlds);
        Saved().SetBossRushOpened(c.bossRush);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        EXPECT_EQ(LocksOf(*menu), c.locked);
        EXPECT_EQ(menu->LastUnlocked(), c.lastUnlocked);
        menu->Close({});
        Engine::Object::DestroyImmediate(root);
        // The object is already destroyed at this point, so the pointer is cleared to keep later
        // code from using it.
        root = nullptr;
        Step(1);
    }
}

TEST_F(ModeMenu, TheHeaderAndTheMiddleCardsNameShow) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    auto text = [](Engine::Component* c) {
        return Base::Utf16ToUtf8(c->gameObject()->GetComponent<Corvane::UI::SmartText>()->text());
    };
    EXPECT_EQ(text(menu->m_header.get()), "Choose a Mode");
    EXPECT_EQ(strip->ActiveMiddleIndex(), 0);
    EXPECT_EQ(text(strip->m_text.get()), "Story");
}

TEST_F(ModeMenu, ThePreviewShowsTheRowsAroundThePlayerForTheMiddleCard) {
    // A row holds player id, name, score and rank. The player's own row is stored as "me" but
    // expected as "Kit", so the preview takes that name from elsewhere than the row.
    scores.SetRows("StoryMode", {{5, "Ada", 99000, 1}, {kPlayerId, "me", 98000, 2}, {6, "<b>Bo", 97000, 3}});
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(menu->ActiveScoresSection(), ScoresSection::StoryMode);
    EXPECT_EQ(MessageText(), "<hidden>");
    EXPECT_EQ(PreviewRow(0), (Strings{"1", "Ada", "99,000"}));
    EXPECT_EQ(PreviewRow(1), (Strings{"2", "Kit", "98,000"}));
    // The opening bracket is replaced by the <lt/> tag, so "<b>" in a player's name is displayed
    // and does not turn the text bold.
    EXPECT_EQ(PreviewRow(2), (Strings{"3", "<lt/>b>Bo", "97,000"})) << "names are shown as text";
    const auto* player = menu->m_scoresItems[1].get();
    EXPECT_EQ(player->m_name->color().r, player->m_playerColourSet.Name.r);
    EXPECT_FALSE(menu->m_spinner->gameObject()->activeSelf());
}

TEST_F(ModeMenu, EachMiddleChangeLoadsAgainAndEndsInRowsOrAMessage) {
    Saved().SetWorldsOpened(10);
    Saved().SetBossRushOpened(true);
    scores.Fail("Endless");  // endless has nothing to read: signed out
    scores.SetRows("BossRush", {{5, "Ada", 83456, 1}});
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(MessageText(), "No scores yet") << "the story board has no rows";

    strip->OnInputNavigationRight();
    // Waits just for the middle card to change. Settle would also wait for the answer, and the
    // loading state checked next would be over.
    ASSERT_TRUE(StepUntil([this] { return strip->ActiveMiddleIndex() == 1; }));
    EXPECT_TRUE(menu->PreviewLoading());
    EXPECT_TRUE(menu->m_spinner->gameObject()->activeSelf());
    EXPECT_EQ(MessageText(), "<hidden>");
    EXPECT_EQ(PreviewRow(0), (Strings{"", "", ""})) << "the rows are emptied while loading";
    Settle();
    EXPECT_EQ(MessageText(), "Sign in to see the leaderboards");

    strip->SetSelectedIndex(6);
    Settle();
    EXPECT_EQ(menu->ActiveScoresSection(), ScoresSection::BossRush);
    // Read as milliseconds, 83456 is 1 minute, 23 seconds and 456 ms. The last part shows as 45
    // hundredths, cut off and not rounded up to 46.
    EXPECT_EQ(PreviewRow(0), (Strings{"1", "Ada", "1:23:45"})) << "boss rush counts times";
}

TEST_F(ModeMenu, APreviewTheServiceCannotReadEndsSignedOutAndIsLogged) {
    // The rank 4294967295 lies beyond the signed 32-bit maximum of 2147483647. The failed read
    // must end in the signed-out message and a console line, not in an exception or an endless
    // spinner.
    scores.SetRows("StoryMode", {{5, "Ada", 1, 4294967295}});
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    EXPECT_EQ(MessageText(), "Sign in to see the leaderboards");
    EXPECT_NE(scores.ConsoleText().find("ModeMenuScreen: reading StoryMode failed"), std::string::npos);
}

TEST_F(ModeMenu, ScrollingFastAcrossCardsLeavesOnlyTheLastCardsPage) {
    Saved().SetWorldsOpened(10);
    scores.SetRows("Endless", {{5, "endless", 1, 1}});
    scores.SetRows("EndlessCoop", {{5, "coop", 1, 1}});
    scores.SetRows("TimeAttack", {{5, "last", 1, 1}});
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // Passes cards 1 and 2 and stops on card 3, with four steps between moves, too few for a
    // passed card's preview to begin its read.
    for (int i = 0; i < 3; ++i) {
        strip->OnInputNavigationRight();
        Step(4);
    }
    Settle();
    EXPECT_EQ(strip->ActiveMiddleIndex(), 3);
    EXPECT_EQ(PreviewRow(0)[1], "last");
    // A further second gives an overtaken request time to answer; the row must still be that of
    // card 3.
    RunFor(1.0);
    EXPECT_EQ(PreviewRow(0)[1], "last") << "no older answer lands afterwards";
    EXPECT_EQ(scores.Reads("Endless") + scores.Reads("EndlessCoop"), 0) << "passed cards were cancelled in their wait";
}

TEST_F(ModeMenu, SubmitActsOnlyOnASettledCardAndLockedCardsRunTheirLockedActions) {
    Saved().SetWorldsOpened(1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Strings pressed;
    // The journals note their own name in pressed when run, so its contents show which action list
    // a submit chose, and in what order.
    content->ModeMenuItems()[0]->Actions = {std::make_shared<Journal>(pressed, "story")};
    content->ModeMenuItems()[1]->Actions = {std::make_shared<Journal>(pressed, "endless")};
    content->ModeMenuItems()[1]->ActionsIfLocked = {std::make_shared<Journal>(pressed, "endless locked")};

    stick.Submit.Invoke();
    EXPECT_EQ(pressed, Strings{"story"});
    strip->OnInputNavigationRight();
    // Two steps leave the strip in mid-scroll, where a submit must do nothing: neither the old
    // card's action nor the new one's may run.
    Step(2);
    stick.Submit.Invoke();
    EXPECT_EQ(pressed, Strings{"story"}) << "the strip is still scrolling";
    Settle();
    // With one opened world the endless card is locked, so the same submit now runs
    // ActionsIfLocked in place of Actions.
    stick.Submit.Invoke();
    EXPECT_EQ(pressed, (Strings{"story", "endless locked"}));
}

TEST_F(ModeMenu, RightOnTheLastCardKeepsItAndIsHandled) {
    Saved().SetWorldsOpened(10);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    strip->SetSelectedIndex(6);
    Settle();
    // True means the input was handled, although the choice stays on 6. Up returns false because
    // the strip has no use for it, and the left edge behaves like the right one.
    EXPECT_TRUE(strip->OnInputNavigationRight());
    EXPECT_EQ(strip->SelectedIndex(), 6);
    EXPECT_FALSE(strip->OnInputNavigationUp());
    strip->SetSelectedIndex(0);
    Settle();
    EXPECT_TRUE(strip->OnInputNavigationLeft());
    EXPECT_EQ(strip->SelectedIndex(), 0);
}

// Keyboard and pad: down from the strip reaches the back button, left and
// right move between it and the leaderboards button, a submit presses the
// focused one, and up gives the focus back to the strip and its card.
TEST_F(ModeMenu, DownReachesTheButtonsBesideTheStripAndUpComesBack) {
    Strings pressed;
    content = Engine::Resources::Load<Vitrel::UI::Data::Content::ModeMenuData>("UI/Screens/ModeMenu/ModeMenuContent");
    // Three different journals stand for the three places a submit can land: the leaderboards
    // button, the back button and the story card.
    content->SubmitActions = {std::make_shared<Journal>(pressed, "leaderboards")};
    content->BackButtonActions = {std::make_shared<Journal>(pressed, "back")};
    content->ModeMenuItems()[0]->Actions = {std::make_shared<Journal>(pressed, "story")};
    Saved().SetWorldsOpened(1);
    menu = Open<ModeMenuScreen>("UI/Screens/ModeMenu/ModeMenu", "UI/Screens/ModeMenu/ModeMenuContent", content);
    ASSERT_NE(menu, nullptr);
    strip = menu->m_scrollGrid.get();
    Settle();
    Engine::GameObject* back = strip->m_backButton.get();
    Engine::GameObject* boards = strip->m_leaderboardsButton.get();
    auto selected = [this] { return events->currentSelectedGameObject(); };
    // Yields false as well when card 0 has no visible object or is of another type, so a missing
    // card fails the check without a crash.
    auto cardShowsFocus = [this] {
        auto* card = dynamic_cast<Vitrel::UI::ModeMenuScrollItem*>(strip->m_scrollGrid->GetVisibleObjectAtIndex(0));
        return card && card->m_selectedState->activeSelf();
    };
    EXPECT_TRUE(cardShowsFocus());

    struct Move {
        Base::Event<>* press;
        Engine::GameObject* focused;
        const char* submitted;
    };
    // The path runs down to back, right to leaderboards, right again with no further button to
    // reach, left to back, down again without effect, then up to the strip. A null focus means the
    // strip has it: the event system selects nothing and a submit goes to the story card.
    const Move moves[] = {
        {&stick.NextV, back, "back"},       {&stick.NextH, boards, "leaderboards"},
        {&stick.NextH, boards, "leaderboards"}, {&stick.PrevH, back, "back"},
        {&stick.NextV, back, "back"},       {&stick.PrevV, nullptr, "story"},
    };
    for (const Move& step : moves) {
        // Cleared before each move, so the comparison below sees the one submit made from the new
        // position.
        pressed.clear();
        step.press->Invoke();
        Step(1);
        EXPECT_EQ(selected(), step.focused);
        EXPECT_EQ(strip->StripSelected(), step.focused == nullptr);
        EXPECT_EQ(cardShowsFocus(), step.focused == nullptr);
        EXPECT_EQ(strip->SelectedIndex(), 0) << "the cards stay where they are";
        stick.Submit.Invoke();
        EXPECT_EQ(pressed, Strings{step.submitted});
    }
}

TEST_F(ModeMenu, CardsShrinkAwayFromTheCentreAndTheGlowFollowsTheNearestCard) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // The scale falls evenly from 1 at the centre to 0.9 at a distance of 200, so 100 gives 0.95,
    // and it stays at 0.9 beyond that.
    EXPECT_FLOAT_EQ(strip->ScaleAt(0), 1.0f);
    EXPECT_FLOAT_EQ(strip->ScaleAt(100), 0.95f);
    EXPECT_FLOAT_EQ(strip->ScaleAt(200), 0.9f);
    EXPECT_FLOAT_EQ(strip->ScaleAt(1000), 0.9f);
    const float width = strip->m_itemPrefab->Width();
    EXPECT_FLOAT_EQ(strip->GlowAlphaAt(0), 1.0f);
    // The glow has lost half its strength a quarter of a card's width from the centre and is gone
    // at a full width. The tolerance allows for rounding in the division.
    EXPECT_NEAR(strip->GlowAlphaAt(width / 4), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(strip->GlowAlphaAt(width), 0.0f);

    strip->SetSelectedIndex(3);
    Settle();
    auto* grid = strip->m_scrollGrid.get();
    // With card 3 centred, both neighbours are already at the smallest scale, so they lie at least
    // 200 from the middle.
    EXPECT_NEAR(grid->GetVisibleObjectAtIndex(3)->transform()->localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(grid->GetVisibleObjectAtIndex(2)->transform()->localScale().x, 0.9f, 1e-3);
    EXPECT_NEAR(grid->GetVisibleObjectAtIndex(4)->transform()->localScale().x, 0.9f, 1e-3);
    EXPECT_NEAR(strip->m_glowHighlight->color().a, 1.0f, 1e-3);

    strip->OnInputNavigationRight();
    Step(6);  // half-way between two cards the glow dims
    EXPECT_LT(strip->m_glowHighlight->color().a, 0.9f);
}

TEST_F(ModeMenu, DetailOpensTheLeaderboardsOnTheMiddleCardsBoardOnceInputIsLive) {
    Strings opened;
    content = Engine::Resources::Load<Vitrel::UI::Data::Content::ModeMenuData>("UI/Screens/ModeMenu/ModeMenuContent");
    content->SubmitActions = {std::make_shared<Journal>(opened, "leaderboards")};
    Saved().SetWorldsOpened(2);
    menu = Open<ModeMenuScreen>("UI/Screens/ModeMenu/ModeMenu", "UI/Screens/ModeMenu/ModeMenuContent", content);
    ASSERT_NE(menu, nullptr);
    strip = menu->m_scrollGrid.get();
    Settle();
    // Card 3 is time attack, and both ways of opening the leaderboards must therefore choose the
    // TimeAttack board.
    strip->SetSelectedIndex(3);
    Settle();
    stick.Detail.Invoke();
    EXPECT_EQ(opened, Strings{"leaderboards"});
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::TimeAttack);

    // The board is set back to Invalid so that the check after the click cannot pass on the value
    // left by the detail input.
    LeaderboardsMenuData::SetCurrentBoardType(ScoresSection::Invalid);
    menu->m_scrollGrid->m_leaderboardsButton->GetComponent<Vitrel::UI::SelectableWidget>()->OnPointerClick(
        Engine::NoEventData());
    EXPECT_EQ(opened, (Strings{"leaderboards", "leaderboards"})) << "the on-screen button does the same";
    EXPECT_EQ(LeaderboardsMenuData::CurrentBoardType(), ScoresSection::TimeAttack);

    menu->Deactivate(Mirel::UI::Data::DeactivateMode::Input);
    stick.Detail.Invoke();
    // The count stays at the two earlier openings; a detail input that got through would make it
    // three.
    EXPECT_EQ(opened.size(), 2u) << "not while the input is off";
}

TEST_F(ModeMenu, AfterADeepLinkTheStripJumpsToTheLastOpenCard) {
    Saved().SetWorldsOpened(4);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_EQ(menu->LastUnlocked(), 5);
    EXPECT_EQ(strip->ActiveMiddleIndex(), 0);
    // Raises the completion event by hand, without following a link. The strip was on card 0, so
    // the move to 5 comes from the menu's own handler.
    deepLinks->OnDeeplinkingCompleted.Invoke();
    Settle();
    EXPECT_EQ(strip->ActiveMiddleIndex(), 5);
    EXPECT_EQ(menu->ActiveScoresSection(), ScoresSection::BonusMode);

    menu->Close({});
    // The deep-link handler outlives the menu, so a handler left behind would be called on a
    // closed screen.
    EXPECT_FALSE(deepLinks->OnDeeplinkingCompleted.HasHandlers()) << "a closed menu stops listening";
}

TEST_F(ModeMenu, APreviewArrivingAfterTheMenuIsGoneIsDropped) {
    Saved().SetWorldsOpened(10);
    scores.SetRows("Endless", {{5, "late", 1, 1}});
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    strip->OnInputNavigationRight();
    RunFor(0.6);  // the middle has changed and the read waits for its answer
    // The root is destroyed without a Close, so dropping the pending preview and the deep-link
    // handler must also work when the object simply goes away.
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    RunFor(1.0);
    EXPECT_FALSE(deepLinks->OnDeeplinkingCompleted.HasHandlers());
}

}  // namespace

namespace {

// Builds one card as JSON. The platform number is a set of bits: 1 has the Android bit, 16 lacks
// it, and -1 has all bits set. The board name is pasted in as it is, so it must need no escaping.
std::string Card(int platforms, int worlds, bool endless, const char* board) {
    return std::string(R"({"$type": "Vitrel.UI.Data.ModeMenuItemData", "m_enabledPlatformFlags": )") +
           std::to_string(platforms) + R"(, "_requireWorldCompleted": )" + std::to_string(worlds) +
           R"(, "_requireEndlessMode": )" + (endless ? "true" : "false") + R"(, "_scoresSection": ")" + board + "\"}";
}

// Cards of a content of its own: one for another platform only, one that
// needs more worlds than there are, one that needs endless completed, and
// boss rush needing nothing but its flag.
TEST_F(ModeMenu, CardsWithoutTheAndroidBitAreLeftOutAndIndexesCountOnlyShownCards) {
    Vitrel::Tests::TempContentRoot temp;
    temp.Write("Modes/PcOnly.json", Card(16, 0, false, "StoryMode"));
    temp.Write("Modes/Far.json", Card(1, 12, false, "TimeAttack"));
    temp.Write("Modes/NeedsEndless.json", Card(-1, 1, true, "Endless"));
    temp.Write("Modes/Boss.json", Card(-1, 0, false, "BossRush"));
    temp.Write("Modes/Menu.json", R"({"$type": "Vitrel.UI.Data.Content.ModeMenuData", "_items": [
        {"$ref": "Modes/PcOnly"}, {"$ref": "Modes/Far"}, {"$ref": "Modes/NeedsEndless"}, {"$ref": "Modes/Boss"}]})");
    auto data = Engine::Resources::Load<Vitrel::UI::Data::Content::ModeMenuData>("Modes/Menu");
    ASSERT_NE(data, nullptr);

    struct Case {
        bool endlessComplete;
        bool bossRush;
        Bools locked;
        int lastUnlocked;
    };
    // The flags have three entries because the card with platform 16 is dropped: index 0 is Far, 1
    // NeedsEndless and 2 Boss. Far is expected open in all three cases, although it asks for 12
    // worlds and 10 are opened. In the last case the highest open index is 2 while card 1 is still
    // locked.
    const Case cases[] = {{false, false, {false, true, true}, 0},
                          {true, false, {false, false, true}, 1},
                          {false, true, {false, true, false}, 2}};
    Saved().SetWorldsOpened(10);
    for (const Case& c : cases) {
        Saved().SetEndlessModeComplete(c.endlessComplete);
        Saved().SetBossRushOpened(c.bossRush);
        // A bare screen without the shipped layout is enough, since Init and SetContext alone must
        // work out the locks. A new one is made for each case, after the progression flags are
        // set.
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Bare", canvas->transform());
        auto* bare = go->AddComponent<ModeMenuScreen>();
        bare->Init(data);
        bare->SetContext(context);
        EXPECT_EQ(LocksOf(*bare), c.locked);
        EXPECT_EQ(bare->LastUnlocked(), c.lastUnlocked);
        Engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
