// The thin first-generation screens that show two hints and pass menu
// input to their content: the game-over count and the hint-only screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "ui/menus/firstgen/EmptyScreenWithHints.h"
#include "ui/menus/firstgen/GameOverCountUI.h"
#include "ui/screens/data/GenericContentData.h"

namespace FirstGenTest {
namespace {

using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;
using Vitrel::UI::EmptyScreenWithHints;
using Vitrel::UI::GameOverCountUI;

// Opens either hint screen over the same content and watches it through the journal. OpenScreen
// builds the content and the two hint objects, opens the screen and empties the journal; Press
// then raises one input event, and TakeJournal tells which action lists ran.
class HintScreens : public Menus {
protected:
    // Works for a screen type that has _leftHint and _rightHint. The members text goes in after
    // RestartActions, so it must be empty or start with a comma.
    template <typename Screen>
    Screen* OpenScreen(const std::string& members) {
        // The counter gives each content file its own path, such as Menus/Count1, so a later call
        // does not write over an earlier one.
        auto data = Make<Vitrel::UI::Data::Content::UIContentData>(
            "Menus/Count" + std::to_string(++made), R"({"$type": "Vitrel.UI.Data.Content.GenericContentData", )" + Lists() +
                               R"(, "RestartActions": [{"$ref": "Actions/e0"}])" + members + "}");
        Engine::GameObject* go = UITest::MakeRect("Count", nullptr, {0, 0, 800, 600});
        auto* screen = go->AddComponent<Screen>();
        for (auto* hint : {&screen->_leftHint, &screen->_rightHint})
            *hint = UITest::MakeRect("Hint", go->transform(), {0, 0, 100, 20})->AddComponent<Vitrel::UI::Components::Hint>();
        Open(screen, data);
        // Drops what opening wrote, so a test sees only the effect of its own presses.
        TakeJournal();
        return screen;
    }
    // Takes the event as a pointer to member and raises it on the shared input, as a real press
    // would.
    void Press(Base::Event<> Vitrel::IUIInput::*button) { (input.*button).Invoke(); }
    int made = 0;
};

TEST_F(HintScreens, TheGameOverCountRunsRestartOnceWhileActiveNothingWhileCoveredAndClosingHidesTheHints) {
    content.Write("Items/Back.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "BACK"})");
    GameOverCountUI* screen = OpenScreen<GameOverCountUI>(R"(, "_rightHint": {"$ref": "Items/Back"})");
    EXPECT_FALSE(screen->_leftHint->gameObject()->activeSelf());
    EXPECT_TRUE(screen->_rightHint->gameObject()->activeSelf());
    // Open has already activated the screen, so the single "e0" below also shows that a second
    // activation does not double the listening.
    screen->Activate();
    Press(&Vitrel::IUIInput::Restart);
    Press(&Vitrel::IUIInput::Pause);
    EXPECT_EQ(TakeJournal(), (Strings{"e0", "pause"}));
    screen->Deactivate(DeactivateMode::Input);
    Press(&Vitrel::IUIInput::Restart);
    Press(&Vitrel::IUIInput::Submit);
    EXPECT_TRUE(TakeJournal().empty());
    // Active again before closing, so the silence after Close comes from closing and not from the
    // earlier Deactivate.
    screen->Activate();
    screen->Close(nullptr);
    EXPECT_FALSE(screen->_rightHint->gameObject()->activeSelf());
    Press(&Vitrel::IUIInput::Cancel);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(HintScreens, TheHintOnlyScreenShowsOnlyItsHintsAndListensOnlyWhileActive) {
    content.Write("Items/Back.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "BACK"})");
    EmptyScreenWithHints* screen = OpenScreen<EmptyScreenWithHints>(R"(, "_rightHint": {"$ref": "Items/Back"})");
    EXPECT_FALSE(screen->_leftHint->gameObject()->activeSelf());
    EXPECT_TRUE(screen->_rightHint->gameObject()->activeSelf());
    // The content has a Restart list here too, but this screen leaves it alone: of the two presses
    // only "submit" reaches the journal.
    Press(&Vitrel::IUIInput::Submit);
    Press(&Vitrel::IUIInput::Restart);
    EXPECT_EQ(TakeJournal(), Strings{"submit"});
    screen->Deactivate(DeactivateMode::Input | DeactivateMode::View);
    Press(&Vitrel::IUIInput::Submit);
    EXPECT_TRUE(TakeJournal().empty());
    screen->Activate();
    Press(&Vitrel::IUIInput::Cancel);
    Press(&Vitrel::IUIInput::Pause);
    EXPECT_EQ(TakeJournal(), (Strings{"cancel", "pause"}));
}

}  // namespace
}  // namespace FirstGenTest
