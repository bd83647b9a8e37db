// The first-generation mode carousel over real cards, content and saved
// progression: which cards open, moving without wrap-around, pressing
// locked and unlocked cards, and the score panel's loading rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "gameplay/levels/GameplayProgression.h"
#include "ui/menus/firstgen/ModeMenu.h"
#include "ui/screens/data/ModeMenuData.h"

namespace FirstGenTest {
namespace {

using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;
using Vitrel::UI::ModeMenu;
using Vitrel::UI::Components::LeaderboardListItem;
using Vitrel::UI::Components::ModeMenuItem;

// Exercises the mode carousel with cards that differ only in what they require. OpenModes turns a
// list of requirements into card content, sets the saved progression, builds the menu with its
// card template and score rows, and opens it. The tests then read which cards are unlocked, move
// along the row, press cards and look at the score rows. Progression has to be set before the menu
// opens, and the context must be rebuilt to carry it.
struct Requirement {
    int worlds;
    bool endless;
};

// Each card runs its own "e" action when open and the shared "locked" action when not, so the
// journal tells which card was pressed and in what state.
class Modes : public Menus {
protected:
    Modes() {
        content.Write("Actions/locked.json", R"({"$type": "Tests.JournalAction", "m_name": "locked"})");
        content.Write("Items/Scores.json", R"({"$type": "Vitrel.UI.Data.LeaderboardItemData", "_loadingLabel": "LOADING"})");
    }
    // Cards e0.. with the given requirements, story boards (no input switch on press).
    ModeMenu* OpenModes(const std::vector<Requirement>& cards, int worldsOpened, bool endlessDone, int selected = 0,
                        int scoreRows = 0) {
        // Collects one reference for each card, in order: two cards give references to Modes/e0
        // and Modes/e1, parted by a comma.
        std::string refs;
        for (size_t i = 0; i < cards.size(); ++i) {
            const std::string name = "e" + std::to_string(i);
            // Card number i runs Actions/e followed by i. The base fixture writes e0 to e4, so a
            // test can have at most five cards unless it writes more actions.
            content.Write("Modes/" + name + ".json",
                          R"({"$type": "Vitrel.UI.Data.ModeMenuItemData", "_label": ")" + name +
                              R"(", "_scoresSection": 10, "_uiContext": {"$ref": "UI/ActionsContext"},
                "_requireWorldCompleted": )" + std::to_string(cards[i].worlds) +
                              R"(, "_requireEndlessMode": )" + (cards[i].endless ? "true" : "false") +
                              R"(, "Actions": [{"$ref": "Actions/)" + name +
                              R"("}], "ActionsIfLocked": [{"$ref": "Actions/locked"}]})");
            refs += (i ? ", " : "") + std::string(R"({"$ref": "Modes/)") + name + "\"}";
        }
        // The menu content gets a new numbered path on each call, while the card files above keep
        // their names and are written again.
        auto data = Make<Vitrel::UI::Data::Content::ModeMenuData>(
            "Menus/Modes" + std::to_string(++made), R"({"$type": "Vitrel.UI.Data.Content.ModeMenuData", )" + Lists() +
                                                        R"(, "_items": [)" + refs + R"(], "_defaultSelected": )" +
                                                        std::to_string(selected) +
                                                        R"(, "_modeMenuScoresData": {"$ref": "Items/Scores"}})");
        progression.ProgressionData->SetWorldsOpened(worldsOpened);
        progression.ProgressionData->SetEndlessModeComplete(endlessDone);
        // Replaces the context from the base fixture, which has no progression, with one that
        // carries the values just set.
        context = std::make_shared<Vitrel::UI::UIContext>(&provider, &progression, nullptr, nullptr);

        Engine::GameObject* go = UITest::MakeRect("Modes", nullptr, {0, 0, 800, 400});
        auto* menu = go->AddComponent<ModeMenu>();
        Engine::GameObject* row = UITest::MakeRect("Row", go->transform(), {0, 0, 800, 300});
        menu->_content = row->AddComponent<Engine::HorizontalLayoutGroup>();
        // The template card hangs beside the row, not in it, and is switched off, so it is not
        // laid out among the cards.
        Engine::GameObject* card = UITest::MakeRect("Card", go->transform(), {0, 0, 200, 300});
        auto* view = card->AddComponent<ModeMenuItem>();
        view->_unlockedRoot = UITest::Rt(UITest::MakeRect("Unlocked", card->transform(), {0, 0, 10, 10}));
        view->_lockedRoot = UITest::Rt(UITest::MakeRect("Locked", card->transform(), {0, 0, 10, 10}));
        card->SetActive(false);
        menu->_modeMenuItem = view;
        // With the default of zero the score panel has no rows. Each row made here gets only the
        // status label, the one part the loading test reads.
        for (int i = 0; i < scoreRows; ++i) {
            Engine::GameObject* r = UITest::MakeRect("Score" + std::to_string(i), go->transform(), {0, 0, 200, 30});
            auto* rowView = r->AddComponent<LeaderboardListItem>();
            rowView->_defaultLabel =
                UITest::MakeRect("Status", r->transform(), {0, 0, 200, 30})->AddComponent<Engine::MeshTextLabel>();
            menu->_scoresItems.emplace_back(rowView);
        }
        Open(menu, data);
        TakeJournal();
        return menu;
    }
    // Returns the lock state in card order, so it can be compared with a case's list in one step.
    std::vector<bool> Unlocked(const ModeMenu& menu) const {
        std::vector<bool> open;
        for (const ModeMenuItem* card : menu.Cards()) open.push_back(card->IsUnlocked());
        return open;
    }
    void Press(Base::Event<> Vitrel::IUIInput::*button) { (input.*button).Invoke(); }

    Vitrel::Gameplay::GameplayProgression progression;
    int made = 0;
};

// The count is not a plain comparison with the requirement. The card asking for 1 stays locked
// with 1 world opened and opens with 3; the card asking for 12 is locked with 3 and open with 10.
// The endless card follows its flag alone: it is locked with 10 worlds and open once endless is
// done.
TEST_F(Modes, CardsOpenByWorldsOpenedAndEndlessCompletion) {
    const std::vector<Requirement> cards = {{0, false}, {1, false}, {0, true}, {12, false}};
    struct Case {
        int worlds;
        bool endless;
        std::vector<bool> open;
    };
    for (const Case& c : {Case{1, false, {true, false, false, false}}, Case{10, false, {true, true, false, true}},
                          Case{3, true, {true, true, true, false}}}) {
        SCOPED_TRACE(std::to_string(c.worlds) + (c.endless ? " endless done" : ""));
        ModeMenu* menu = OpenModes(cards, c.worlds, c.endless);
        EXPECT_EQ(Unlocked(*menu), c.open);
        // The locked picture must always be the opposite of the unlocked state, card by card.
        for (size_t i = 0; i < menu->Cards().size(); ++i)
            EXPECT_EQ(menu->Cards()[i]->_lockedRoot->gameObject()->activeSelf(), !c.open[i]) << i;
        // Removes this case's menu at once, so it is gone before the next case opens one on the
        // same input.
        Engine::Object::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(Modes, LeftAndRightStopAtTheEndsAndAnIndexPastTheCardsSelectsTheLast) {
    // Index 7 with three cards is brought back to the last one, 2.
    ModeMenu* menu = OpenModes({{0, false}, {0, false}, {0, false}}, 1, false, 7);
    EXPECT_EQ(menu->SelectedIndex(), 2);
    Press(&Vitrel::IUIInput::NextH);
    EXPECT_EQ(menu->SelectedIndex(), 2);
    // Three presses from index 2 go to 1, to 0 and then stay at 0, one press more than there are
    // steps.
    Press(&Vitrel::IUIInput::PrevH);
    Press(&Vitrel::IUIInput::PrevH);
    Press(&Vitrel::IUIInput::PrevH);
    EXPECT_EQ(menu->SelectedIndex(), 0);
}

TEST_F(Modes, SubmitPressesTheSelectedCardAndCancelRunsTheContentsList) {
    // With one world opened the second card, which asks for five, is locked, so the same Submit
    // gives "e0" on the first card and "locked" on the second. The move between them writes
    // nothing.
    ModeMenu* menu = OpenModes({{0, false}, {5, false}}, 1, false);
    Press(&Vitrel::IUIInput::Submit);
    Press(&Vitrel::IUIInput::NextH);
    Press(&Vitrel::IUIInput::Submit);
    Press(&Vitrel::IUIInput::Cancel);
    EXPECT_EQ(TakeJournal(), (Strings{"e0", "locked", "cancel"})) << log.Text();
    // Only input is switched off, so the presses go unheard while the cards stay visible, as the
    // last check confirms.
    menu->Deactivate(DeactivateMode::Input);
    Press(&Vitrel::IUIInput::Submit);
    Press(&Vitrel::IUIInput::Cancel);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(menu->Cards()[1]->gameObject()->activeSelf());
}

TEST_F(Modes, TheScorePanelShowsItsLoadingTextOnOddRowsOnly) {
    // One open card and three score rows, with no scores given to them.
    ModeMenu* menu = OpenModes({{0, false}}, 1, false, 0, 3);
    std::vector<bool> shown;
    for (const auto& row : menu->_scoresItems) shown.push_back(row->_defaultLabel->gameObject()->activeSelf());
    // Rows count from zero, so of rows 0, 1 and 2 only the middle one shows the text.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace FirstGenTest
