// The first-generation list and pause menus over real entries, content and
// menu input: which entries show, the first selection, a menu without
// entries, covering and uncovering, and the pause menu's name lines.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "engine/runtime/GameObject.h"
#include "ui/menus/firstgen/CommonMenu.h"
#include "ui/menus/firstgen/PauseMenu.h"
#include "ui/menus/items/MenuItem.h"
#include "ui/screens/data/MenuContentData.h"

namespace FirstGenTest {
namespace {

using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;
using Vitrel::UI::CommonMenu;
using Vitrel::UI::PauseMenu;
using Vitrel::UI::Data::Content::MenuContentData;

// Writes menu entries as content files and opens menus over them. An entry's action leaves its
// name in the journal, which is how the tests see what a press has run.
class ListMenu : public Menus {
protected:
    // Entries e0..e(count-1); those in `hidden` are for another platform.
    std::string Buttons(int count, const std::set<int>& hidden = {}) {
        // Returns the JSON list of references, and the files behind them are written along the
        // way. The platform flags are -1, all bits set, for shown entries and 2 for hidden ones.
        std::string refs;
        for (int i = 0; i < count; ++i) {
            const std::string name = "e" + std::to_string(i);
            content.Write("Items/" + name + ".json",
                          R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": ")" + name +
                              R"(", "Actions": [{"$ref": "Actions/)" + name + R"("}], "m_enabledPlatformFlags": )" +
                              (hidden.count(i) ? "2" : "-1") + "}");
            refs += (i ? ", " : "") + std::string(R"({"$ref": "Items/)") + name + "\"}";
        }
        return "[" + refs + "]";
    }
    // setUp runs after the common fields are wired and before the menu opens, so a derived menu
    // can fill in its own fields in time.
    template <typename Menu = CommonMenu>
    Menu* OpenMenu(const std::string& members, const std::function<void(Menu*)>& setUp = nullptr) {
        // The counter gives each menu its own content path, so several menus opened in one test do
        // not share a file.
        auto data = Make<MenuContentData>("Menus/Menu" + std::to_string(++made),
                                          R"({"$type": "Vitrel.UI.Data.Content.MenuContentData", )" + Lists() + ", " +
                                              members + "}");
        Engine::GameObject* go = UITest::MakeRect("Menu", nullptr, {0, 0, 400, 600});
        auto* menu = go->AddComponent<Menu>();
        menu->_factory = factory;
        menu->_itemsContainer = UITest::Rt(UITest::MakeRect("Items", go->transform(), {0, 0, 400, 500}));
        menu->_headerRoot = UITest::MakeRect("Header", go->transform(), {0, 0, 400, 50});
        for (auto* hint : {&menu->_leftHint, &menu->_rightHint})
            *hint = UITest::MakeRect("Hint", go->transform(), {0, 0, 100, 20})->AddComponent<Vitrel::UI::Components::Hint>();
        if (setUp) setUp(menu);
        Open(menu, data);
        // Opening already writes to the journal. Emptying it here means a test reads only what its
        // own presses caused.
        TakeJournal();
        return menu;
    }
    // Takes the button as a pointer to a member of the input interface, so tests can loop over
    // buttons.
    void Press(Base::Event<> Vitrel::IUIInput::*button) { (input.*button).Invoke(); }
    int made = 0;
};

TEST_F(ListMenu, HiddenItemsAreLeftOutAndARestoredIndexCountsOnlyShownEntries) {
    // With e1 and e3 hidden, the shown entries are e0, e2 and e4. Index 2 therefore means e4,
    // where counting the hidden ones would give e2.
    CommonMenu* menu = OpenMenu(R"("_buttons": )" + Buttons(5, {1, 3}) + R"(, "_defaultSelected": 2)");
    ASSERT_EQ(menu->Entries().size(), 3u);
    EXPECT_EQ(menu->GetCurrentSelectedIndex(), 2);
    Press(&Vitrel::IUIInput::Submit);
    EXPECT_EQ(TakeJournal(), Strings{"e4"});
}

TEST_F(ListMenu, TheFirstSelectionIsClampedAndLoopingWrapsUpFromTheFirst) {
    struct Case {
        int selected;
        bool loop;
        bool moveUp;
        int expected;
    };
    // With three entries, 7 is pulled back to 2 and -3 raised to 0. Moving up from 0 wraps to 2
    // when looping and stays at 0 otherwise.
    for (const Case& c : {Case{7, false, false, 2}, Case{-3, false, false, 0}, Case{0, true, true, 2},
                          Case{0, false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.selected) + (c.loop ? " loop" : "") + (c.moveUp ? " up" : ""));
        CommonMenu* menu = OpenMenu(R"("_buttons": )" + Buttons(3) + R"(, "_defaultSelected": )" +
                                    std::to_string(c.selected) + R"(, "_loopMenu": )" + (c.loop ? "true" : "false"));
        if (c.moveUp) Press(&Vitrel::IUIInput::PrevV);
        EXPECT_EQ(menu->GetCurrentSelectedIndex(), c.expected);
        // All menus listen to the same input, so this one must be gone before the next case
        // presses a button.
        Engine::Object::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(ListMenu, InitAndAfterShowRunOnce) {
    // Built by hand because OpenMenu discards the journal of the opening, which is exactly what is
    // checked here. Only the factory is wired.
    auto data = Make<MenuContentData>("Menus/Plain", R"({"$type": "Vitrel.UI.Data.Content.MenuContentData", )" +
                                                         Lists() + R"(, "_buttons": )" + Buttons(2) + "}");
    auto* menu = UITest::MakeRect("Menu", nullptr, {0, 0, 400, 600})->AddComponent<CommonMenu>();
    menu->_factory = factory;
    Open(menu, data);
    EXPECT_EQ(TakeJournal(), (Strings{"init", "aftershow"}));
}

TEST_F(ListMenu, AMenuWithoutEntriesRunsSubmitDirectlyEvenWhileCoveredUntilClosed) {
    CommonMenu* menu = OpenMenu(R"("_buttons": [])");
    // Of the five buttons, the two for moving leave no trace, as there is nothing to select.
    for (auto button : {&Vitrel::IUIInput::NextV, &Vitrel::IUIInput::PrevV, &Vitrel::IUIInput::Submit,
                        &Vitrel::IUIInput::Cancel, &Vitrel::IUIInput::Pause})
        Press(button);
    EXPECT_EQ(TakeJournal(), (Strings{"submit", "cancel", "pause"}));
    // While the menu is covered, submit still gets through but cancel no longer does. Only Close
    // stops submit as well.
    menu->Deactivate(DeactivateMode::Input | DeactivateMode::View);
    Press(&Vitrel::IUIInput::Submit);
    Press(&Vitrel::IUIInput::Cancel);
    EXPECT_EQ(TakeJournal(), Strings{"submit"});
    menu->Close(nullptr);
    Press(&Vitrel::IUIInput::Submit);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ListMenu, APopupOverTheMenuKeepsTheSelectionAndOnlyTheGivenHintReturns) {
    content.Write("Items/Back.json", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "BACK"})");
    // Only the left hint is given, so the right one has to stay hidden both on opening and after
    // uncovering.
    CommonMenu* menu = OpenMenu(R"("_buttons": )" + Buttons(3) + R"(, "_leftHint": {"$ref": "Items/Back"})");
    Press(&Vitrel::IUIInput::NextV);
    // The list holds a more general type, and the cast is needed to ask whether the entry is
    // selected.
    auto* second = dynamic_cast<Vitrel::UI::Components::MenuItem*>(menu->Entries()[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_TRUE(menu->_leftHint->gameObject()->activeSelf());
    EXPECT_FALSE(menu->_rightHint->gameObject()->activeSelf());

    menu->Deactivate(DeactivateMode::Input | DeactivateMode::View);
    // The entry loses its selected look, but the menu remembers the index, which is what Activate
    // restores from below.
    EXPECT_FALSE(second->IsSelected());
    EXPECT_FALSE(menu->_headerRoot->activeSelf());
    EXPECT_FALSE(menu->_leftHint->gameObject()->activeSelf());
    Press(&Vitrel::IUIInput::Submit);
    // Had this press moved the selection while covered, the index after Activate would be 2 and
    // not 1. Unlike the menu without entries, this one ignores submit as well.
    Press(&Vitrel::IUIInput::NextV);
    EXPECT_TRUE(TakeJournal().empty());

    menu->Activate();
    EXPECT_EQ(menu->GetCurrentSelectedIndex(), 1);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_TRUE(menu->_headerRoot->activeSelf());
    EXPECT_TRUE(menu->_leftHint->gameObject()->activeSelf());
    // Uncovering brings back what was shown before and does not simply switch every part on.
    EXPECT_FALSE(menu->_rightHint->gameObject()->activeSelf());
    Press(&Vitrel::IUIInput::Submit);
    EXPECT_EQ(TakeJournal(), Strings{"e1"});
}

// The name lines: world, level, then a line after both; each holds a
// caption and a name label.
class Pause : public ListMenu {
protected:
    // The lines are created in the setup step, so the captions and names are wired before the menu
    // opens and reads them.
    PauseMenu* OpenPause(const std::string& members) {
        return OpenMenu<PauseMenu>(members, [this](PauseMenu* menu) {
            lines = UITest::MakeRect("Lines", menu->transform(), {0, 0, 400, 100});
            // The order matters: Score is not wired to the menu and only stands behind Level, so
            // that a move of the level line to the end can be seen.
            for (const char* name : {"World", "Level", "Score"}) {
                Engine::GameObject* holder = UITest::MakeRect(name, lines->transform(), {0, 0, 400, 30});
                Engine::Transform* caption = UITest::MakeRect("Caption", holder->transform(), {0, 0, 100, 30})->transform();
                auto* label = UITest::MakeRect("Name", holder->transform(), {0, 0, 300, 30})->AddComponent<Engine::MeshTextLabel>();
                // Starting from "old" makes a name that was written as empty differ from one that
                // was never touched.
                label->SetText("old");
                // Turned into a string first, because comparing two char pointers would compare
                // addresses and not letters.
                if (std::string(name) == "World") {
                    menu->_worldLabel = caption;
                    menu->_worldNameLabel = label;
                } else if (std::string(name) == "Level") {
                    menu->_levelLabel = caption;
                    menu->_levelNameLabel = label;
                }
            }
        });
    }
    // Each name is followed by a space, so the expected orders end in one too. OpenPause has to
    // run first, as it sets lines.
    std::string LineOrder() const {
        std::string order;
        for (int i = 0; i < lines->transform()->childCount(); ++i) order += lines->transform()->GetChild(i)->gameObject()->name() + " ";
        return order;
    }
    Engine::GameObject* lines = nullptr;
};

TEST_F(Pause, WithoutAWorldNameAllFourCaptionsHide) {
    PauseMenu* menu = OpenPause(R"("_buttons": )" + Buttons(2));
    for (Engine::GameObject* part : {menu->_worldLabel->gameObject(), menu->_worldNameLabel->gameObject(),
                                     menu->_levelLabel->gameObject(), menu->_levelNameLabel->gameObject()})
        EXPECT_FALSE(part->activeSelf()) << part->name();
    // With no names to show, the level line is not moved and keeps its place before Score.
    EXPECT_EQ(LineOrder(), "World Level Score ");
    EXPECT_EQ(menu->Entries().size(), 2u);
}

// The name items answer no text (their older localisation is retired): the
// names read empty, so the level line goes last, and the menu still works.
TEST_F(Pause, NameItemsWithoutTextReadEmptyAndTheLevelLineGoesLast) {
    // The items are written before OpenPause, whose content refers to them by path.
    for (const char* name : {"WorldName", "LevelName"})
        content.Write(std::string("Items/") + name + ".json",
                      std::string(R"({"$type": "Vitrel.UI.Data.ArgedUIItemData", "_label": ")") + name + "\"}");
    PauseMenu* menu = OpenPause(R"("_buttons": )" + Buttons(2) +
                                R"(, "_worldName": {"$ref": "Items/WorldName"}, "_levelName": {"$ref": "Items/LevelName"})");
    // Empty instead of "old" shows that the label was written to.
    EXPECT_EQ(menu->_worldNameLabel->text(), "");
    EXPECT_EQ(menu->_levelNameLabel->text(), "");
    // The caption is visible although the name is empty: having a world name item decides this,
    // not its text.
    EXPECT_TRUE(menu->_worldLabel->gameObject()->activeSelf());
    // The whole Level holder has moved behind Score, with its caption and name still inside it.
    EXPECT_EQ(LineOrder(), "World Score Level ");
    Press(&Vitrel::IUIInput::Submit);
    EXPECT_EQ(TakeJournal(), Strings{"e0"});
}

}  // namespace
}  // namespace FirstGenTest
