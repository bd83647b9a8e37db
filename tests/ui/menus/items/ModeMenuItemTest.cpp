// A mode card pressed by clicks: a click selects a card that is not the
// selection and presses the one that is, running the mode's actions when
// unlocked and the locked actions otherwise.
#include <gtest/gtest.h>

#include "engine/ui/UITestScene.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/items/ModeMenuItem.h"
#include "ui/screens/data/ModeMenuItemData.h"
#include "ui/screens/data/ScreenDataFixture.h"

namespace {

using namespace Vitrel::UI;
using Components::ModeMenuItem;

// Builds cards by hand instead of from a template, and collects the card's Selected event and the
// mode's actions in one journal, so a test can compare exactly what a click caused.
class Card : public Test::ScreenData {
protected:
    Card() { RegisterMenuItemsContentTypes(); }

    // This name hides the base class's Make, hence the qualified call below.
    ModeMenuItem* Make(bool unlocked) {
        auto data = ScreenData::Make<Data::ModeMenuItemData>("Modes/Story", R"({"$type": "Vitrel.UI.Data.ModeMenuItemData",
            "_label": "STORY", "_showBorders": false, "_scoresSection": 10, "_uiContext": {"$ref": "UI/ActionsContext"},
            "Actions": [{"$ref": "Actions/A"}], "ActionsIfLocked": [{"$ref": "Actions/B"}]})");
        Engine::GameObject* go = UITest::MakeRect("Card", nullptr, {0, 0, 200, 300});
        auto* card = go->AddComponent<ModeMenuItem>();
        // The child objects are assigned before Init, because Init sets which of them are active
        // and the test reads those flags as soon as this returns.
        card->_initRoot = UITest::Rt(UITest::MakeRect("Size", go->transform(), {0, 0, 180, 260}));
        card->_unlockedRoot = UITest::Rt(UITest::MakeRect("Unlocked", go->transform(), {0, 0, 10, 10}));
        card->_lockedRoot = UITest::Rt(UITest::MakeRect("Locked", go->transform(), {0, 0, 10, 10}));
        card->_borders = UITest::MakeRect("Borders", go->transform(), {0, 0, 10, 10});
        card->Init(data, unlocked);
        card->Selected.Add([this](Controllers::IUIItem*) { journal.push_back("selected"); });
        return card;
    }
};

TEST_F(Card, AClickSelectsAnotherCardAndPressesTheSelectedOne) {
    struct Case {
        bool unlocked;
        const char* pressed;
    };
    // "A" comes from Actions and "B" from ActionsIfLocked in the card's data.
    for (const Case& c : {Case{true, "A"}, Case{false, "B"}}) {
        SCOPED_TRACE(c.unlocked ? "unlocked" : "locked");
        ModeMenuItem* card = Make(c.unlocked);
        EXPECT_EQ(card->_unlockedRoot->gameObject()->activeSelf(), c.unlocked);
        EXPECT_EQ(card->_lockedRoot->gameObject()->activeSelf(), !c.unlocked);
        EXPECT_FALSE(card->_borders->activeSelf());
        // The width is that of the "Size" child, 180, and not the card's own 200.
        EXPECT_FLOAT_EQ(card->GetRectSize().x, 180);
        Engine::PointerEventData click(nullptr);
        // The card is not yet selected, so the click raises Selected and runs no action.
        card->OnPointerClick(click);
        EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"selected"}));
        card->DoSelect();
        card->OnPointerClick(click);
        // The journal holds the action alone, so neither DoSelect nor the second click raised
        // Selected again.
        EXPECT_EQ(TakeJournal(), (std::vector<std::string>{c.pressed})) << log.Text();
    }
}

}  // namespace
