// What a world unlocked: marked as told when the screen initialises, shown
// as cards when the right button is pressed after the tally; and the
// bonus-information popup with its lines per mode.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "gameplay/levels/BonusScoresController.h"
#include "ui/menus/results/BonusInfoElement.h"
#include "ui/menus/results/BonusInfoPopup.h"
#include "ui/menus/results/UnlockElement.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace ResultsTest {
namespace {

// Sets the saved progress so that certain worlds and modes are open but not yet told, then follows
// those notices through the results screen. Open gathers them and marks them as told at once,
// while the cards wait for the first "Right" after the tally. The button's own set runs on a later
// press, once OnUnlockIdle has given input back. The popup tests follow the same pattern of input
// being off while a clip plays and on again afterwards.
class Unlocks : public ResultsScene {
protected:
    // Each card's slot shown, and the shown cards' type and name keys.
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        // Cards and containers are parallel lists sharing one index. A hidden slot still adds an
        // entry, so the result also tells which slot each card is in.
        for (size_t i = 0; i < results->m_unlockElements.size(); ++i) {
            if (!Shown(results->m_unlockElementContainers[i])) {
                cards.push_back("hidden");
                continue;
            }
            const Vitrel::UI::UnlockElement* card = results->m_unlockElements[i].get();
            cards.push_back(Key(card->m_unlockType.get()) + " " + Key(card->m_unlockName.get()));
        }
        return cards;
    }
};

TEST_F(Unlocks, TheFirstStoryWorldsNoticesAreMarkedAtOnceAndShownOnTheRightButton) {
    ASSERT_TRUE(FinishStoryWorld()) << log->Text();
    // Two worlds open but only one told leaves exactly one world notice pending, and the mode that
    // opened adds the second card.
    ASSERT_EQ(Data().WorldsOpened(), 2);
    ASSERT_TRUE(Data().EndlessModeOpened());
    ASSERT_EQ(Data().WorldsOpenedHintShown(), 1);
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Record("Right");

    // Told as soon as the screen is up, even if the player leaves now.
    EXPECT_EQ(Data().WorldsOpenedHintShown(), 2);
    EXPECT_TRUE(Data().EndlessModeOpenedHintShown());
    // The new marks are changes to the saved data, so it has to count as unsaved.
    EXPECT_TRUE(Data().IsDirty());
    EXPECT_TRUE(results->HasUnlocks());

    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    EXPECT_EQ(Key(results->m_btnRight.get()), "HTP_MENU_CONTINUE_OPTION");
    // The same button is pressed twice in this test: this press brings the cards, and the one
    // after OnUnlockIdle runs the recorded set.
    results->DoAction("Right");
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::Disabled) << "no input while the cards come in";
    EXPECT_EQ(Cards(), (std::vector<std::string>{"UNLOCKED_WORLD WORLD_002_NAME", "UNLOCKED_MODE MODE_SELECT_MENU_ENDLESS",
                                                 "hidden"}));
    EXPECT_TRUE(Take().empty()) << "the notices replace the right button's set";
    // Called by hand in place of the cards' clip reaching its idle state. Until then input stays
    // disabled.
    results->OnUnlockIdle();
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::UI);
    results->DoAction("Right");
    EXPECT_EQ(Take(), Strings{"Right"});
}

TEST_F(Unlocks, NoticesBeyondTheCardsAreDropped) {
    Data().SetWorldsOpened(3);
    // Marking three of three worlds as told leaves only the world opened by this run to announce:
    // playing index 2 raises the count to 4, hence WORLD_004.
    Data().SetWorldsOpenedHintShown(3);
    ASSERT_TRUE(Start(GameMode::Classic, 2, 8));
    // Opened during this world: the start marked only what was open before.
    Data().SetBonusModeOpened(true);
    Data().SetBossRushOpened(true);
    Data().SetEndlessModeOpened(true);
    ASSERT_TRUE(CompleteWorld()) << log->Text();
    ASSERT_EQ(Data().WorldsOpened(), 4);
    ASSERT_NE(Open("StorySuccess"), nullptr);
    Frames(1);
    ASSERT_NO_FATAL_FAILURE(TallyToCarousel());
    results->DoAction("Right");
    // Four notices compete for three slots. The world comes first, then bonus and boss rush, and
    // endless is the one left without a card.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"UNLOCKED_WORLD WORLD_004_NAME", "UNLOCKED_MODE MODE_SELECT_MENU_BONUS",
                                                 "UNLOCKED_MODE MODE_SELECT_MENU_BOSSRUSH"}));
    EXPECT_TRUE(Data().EndlessModeOpenedHintShown()) << "dropped, but marked as told";
    EXPECT_EQ(Key(results->m_btnRight.get()), "HTP_MENU_CONTINUE_OPTION") << "the content's own label is back";
}

TEST_F(Unlocks, WithOneWorldOpenAndEverythingToldThereIsNothingToShow) {
    ASSERT_TRUE(Start(GameMode::Classic, 1, 8));
    // Set after Start, so that starting the second world cannot change the counts the screen will
    // see.
    Data().SetWorldsOpened(1);
    Data().SetWorldsOpenedHintShown(1);
    ASSERT_NE(Open("StorySuccess"), nullptr);
    EXPECT_FALSE(results->HasUnlocks());
    // With nothing new to tell, the mark stays at 1.
    EXPECT_EQ(Data().WorldsOpenedHintShown(), 1);
}

TEST_F(Unlocks, TheFirstEndlessOrTimeAttackResultAnnouncesTimeAttack) {
    for (GameMode mode : {GameMode::Endless, GameMode::TimeAttack}) {
        SCOPED_TRACE(ToString(mode));
        // Both modes announce the same unlock. Without a reset on each pass, the second would find
        // it already told and show nothing.
        Data().ToDefault();
        ASSERT_TRUE(Start(mode, 0, 0));
        ASSERT_NE(Open("Endless"), nullptr);
        // The world was started but not completed, so it is opening the results that records the
        // mode as complete.
        EXPECT_TRUE(Data().EndlessModeComplete());
        EXPECT_TRUE(Data().EndlessModeCompleteHintShown());
        EXPECT_TRUE(results->HasUnlocks());
        // Called directly because there is no finished world here, and so no tally leading to the
        // right button.
        results->ShowUnlocks();
        EXPECT_EQ(Cards()[0], "UNLOCKED_MODE MODE_SELECT_MENU_TIMEATTACK");
        session->EndGameplay(true);
        Frames(1);
    }
}

TEST_F(Unlocks, TheInfoPopupListsTheModesBonusesOnceAndClosesOnCancel) {
    ASSERT_TRUE(FinishStoryWorld()) << log->Text();
    ASSERT_NE(Open("StorySuccess", false), nullptr);
    Frames(1);
    // Asked for while the tally is still running: the popup does not wait for the buttons.
    results->DoAction("Info");
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::Disabled);
    Run(0.5);  // the popup's opening clip
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::UI);
    Vitrel::UI::BonusInfoPopup* popup = results->m_infoPopup.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    const auto expected = Vitrel::Gameplay::BonusScoresController::GetPossibleScores(GameMode::Classic);
    std::vector<Vitrel::UI::BonusInfoElement*> lines = popup->Lines();
    // Asserted, since the loop below uses the same index into both lists.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Key(lines[i]->m_name.get()), "BONUSLIST_" + expected[i].first);
        EXPECT_EQ(Text(lines[i]->m_value), Vitrel::UI::VitrelFormatter::ToCommaSeparatedThousands(expected[i].second));
    }
    // Asked again while open: nothing more.
    results->DoAction("Info");
    // A second request must neither append the lines again nor restart the opening, which would
    // switch input off.
    EXPECT_EQ(popup->Lines().size(), expected.size());
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::UI);

    input->Cancel.Invoke();
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::Disabled);
    Run(0.5);  // the closing clip
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(gameInput.mode, Vitrel::InputMode::UI);
    // The popup has to unbind its own cancel handler when it closes. A handler left behind would
    // also answer the next cancel meant for the screen.
    EXPECT_EQ(input->Cancel.Count(), 1u) << "only the screen's own cancel is left bound";
}

TEST_F(Unlocks, BonusModesPopupHasNoLines) {
    ASSERT_TRUE(Start(GameMode::Bonus, 0, 0));
    ASSERT_NE(Open("Bonus"), nullptr);
    results->ShowBonusInfoPopup();
    // Bonus mode has no lines to list, which matches the empty bonus queue its worlds end with, so
    // the popup opens without being populated.
    EXPECT_FALSE(results->m_infoPopup->Populated());
    EXPECT_EQ(results->m_infoPopup->Lines().size(), 0u);
}

}  // namespace
}  // namespace ResultsTest
