// The first-generation leaderboard page over content read from text, the
// game's localisation and a menu input raised by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "base/Unicode.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/menus/firstgen/LeaderboardsMenu.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

namespace FirstGenTest {
namespace {

using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::LeaderboardsMenu;
using Vitrel::UI::Components::LeaderboardMenuScroller;

// Drives the leaderboard page with seventeen board headings and three filters. OpenBoards writes
// the content, builds the page with its scroller and row template, and opens it; the tests then
// press tabs, moves and pages and read the labels, the journal and the scroller's event. The
// current board type is static on the scroller and outlives a page, so the fixture puts it back
// around each test.
class Boards : public LocalisedMenus {
protected:
    void SetUp() override {
        LocalisedMenus::SetUp();
        content->Write("Actions/move.json", R"({"$type": "Tests.JournalAction", "m_name": "move"})");
        content->Write("Items/Rows.json", R"({"$type": "Vitrel.UI.Data.LeaderboardItemData"})");
        // Starts each test on the board whose heading is BOARD_0, whatever board an earlier page
        // was left on.
        LeaderboardMenuScroller::SetCurrentBoardType(ScoresSection::KineticHarvest);
    }
    void TearDown() override {
        LeaderboardMenuScroller::SetCurrentBoardType(ScoresSection::KineticHarvest);
        LocalisedMenus::TearDown();
    }

    // Builds a JSON array of headings numbered from zero: prefix "FILTER_" with count 3 gives
    // texts FILTER_0 to FILTER_2, and a count of zero gives an empty array.
    static std::string Headers(const char* prefix, int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": ")" + prefix +
                    std::to_string(i) + "\"}";
        return "[" + list + "]";
    }
    // Can be called more than once in a test: each call writes a new content file and builds a new
    // page, while the static board type carries over between them.
    LeaderboardsMenu* OpenBoards() {
        auto data = Make<Vitrel::UI::Data::Content::LeaderboardsMenuData>(
            "Menus/Boards" + std::to_string(++made),
            R"({"$type": "Vitrel.UI.Data.Content.LeaderboardsMenuData", )" + Lists() + R"(, "_boardHeaders": )" +
                Headers("BOARD_", 17) + R"(, "_filters": )" + Headers("FILTER_", 3) +
                R"(, "_leaderboardItem": {"$ref": "Items/Rows"}, "_playMenuMoveAudioAction": {"$ref": "Actions/move"}})");
        Engine::GameObject* go = UITest::MakeRect("Boards", nullptr, {0, 0, 800, 600});
        auto* menu = go->AddComponent<LeaderboardsMenu>();
        menu->_header = UITest::MakeRect("Header", go->transform(), {0, 0, 400, 40})->AddComponent<Corvane::UI::SmartText>();
        menu->_filter = UITest::MakeRect("Filter", go->transform(), {0, 0, 400, 40})->AddComponent<Corvane::UI::SmartText>();
        Engine::GameObject* list = UITest::MakeRect("List", go->transform(), {0, 0, 400, 500});
        auto* scroller = list->AddComponent<LeaderboardMenuScroller>();
        Engine::GameObject* row = UITest::MakeRect("Row", list->transform(), {0, 0, 400, 20});
        scroller->_boardItemTemplate = row->AddComponent<Vitrel::UI::Components::LeaderboardListItem>();
        // The row is only a template for the scroller, so it is switched off and does not show as
        // a row itself.
        row->SetActive(false);
        scroller->_boardItemsRoot = UITest::MakeRect("Rows", list->transform(), {0, 0, 400, 500})->transform();
        scroller->_upArrow = UITest::MakeRect("Up", list->transform(), {0, 0, 10, 10});
        menu->_menuScroller = scroller;
        Open(menu, data);
        // Opening runs content lists of its own; their entries are dropped here.
        TakeJournal();
        return menu;
    }
    static std::string Text(const Engine::Ref<Corvane::UI::SmartText>& label) { return Base::Utf16ToUtf8(label->text()); }
    void Press(Base::Event<> Vitrel::IUIInput::*button) { (input.*button).Invoke(); }
    int made = 0;
};

TEST_F(Boards, TabsCycleTheBoardRunningSubmitOnceAndRedrawingTheHeader) {
    LeaderboardsMenu* menu = OpenBoards();
    // Searches for the key inside the text instead of comparing the whole, because a key without a
    // translation is shown with marks around it.
    EXPECT_NE(Text(menu->_header).find("BOARD_0"), std::string::npos) << Text(menu->_header);
    EXPECT_NE(Text(menu->_filter).find("FILTER_2"), std::string::npos) << Text(menu->_filter);
    // Tabbing left from the first board wraps to the last: 0 becomes 16 of the seventeen.
    Press(&Vitrel::IUIInput::TabLeft);
    EXPECT_NE(Text(menu->_header).find("BOARD_16"), std::string::npos) << Text(menu->_header);
    EXPECT_EQ(TakeJournal(), Strings{"submit"});
    Press(&Vitrel::IUIInput::TabRight);
    // The press before the loop wraps from 16 back to 0 and these five lead to 5, six presses in
    // all and so six "submit" entries.
    for (int i = 0; i < 5; ++i) Press(&Vitrel::IUIInput::TabRight);
    EXPECT_EQ(TakeJournal().size(), 6u);
    EXPECT_NE(Text(menu->_header).find("BOARD_5"), std::string::npos) << Text(menu->_header);

    // A new page opens on the board last shown.
    menu->Close(nullptr);
    LeaderboardsMenu* again = OpenBoards();
    EXPECT_NE(Text(again->_header).find("BOARD_5"), std::string::npos) << Text(again->_header);
}

TEST_F(Boards, MovesPlayTheSoundPagesMoveTheFirstRankAndCancelWorksWhileCovered) {
    LeaderboardsMenu* menu = OpenBoards();
    std::vector<int> raised;
    // Collects each value the scroller raises, so the test can tell a page press that moved the
    // list from one that only made a sound.
    menu->_menuScroller->UpperIndexChanged.Add([&raised](int value) { raised.push_back(value); });
    Press(&Vitrel::IUIInput::NextV);
    EXPECT_EQ(TakeJournal(), Strings{"move"});
    Press(&Vitrel::IUIInput::PageUp);
    Press(&Vitrel::IUIInput::PageDown);
    EXPECT_EQ(TakeJournal(), (Strings{"move", "move"}));
    // Both page presses played the sound, but only PageDown raised a value. PageUp at the top has
    // nowhere to go, and one page down moves the first rank from 0 to MaxItemsView.
    EXPECT_EQ(raised, (std::vector<int>{menu->_menuScroller->MaxItemsView()}));
    // Cancel still runs with both input and view switched off; only Close ends it, as the last
    // presses show.
    menu->Deactivate(DeactivateMode::Input | DeactivateMode::View);
    Press(&Vitrel::IUIInput::Cancel);
    EXPECT_EQ(TakeJournal(), Strings{"cancel"});
    menu->Close(nullptr);
    Press(&Vitrel::IUIInput::Cancel);
    Press(&Vitrel::IUIInput::NextV);
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace
}  // namespace FirstGenTest
