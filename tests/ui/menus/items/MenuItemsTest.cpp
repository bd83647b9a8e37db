// The shipped entry templates made by the shipped factory, and option rows
// at their ends.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/ui/UIContent.h"
#include "engine/ui/UITestScene.h"
#include "ui/menus/items/MenuItemsContentTypes.h"
#include "ui/menus/items/UIViewItemFactory.h"
#include "ui/screens/data/ScreenDataFixture.h"
#include "ui/screens/data/UISelectItemData.h"

namespace {

using namespace Vitrel::UI;
using namespace Vitrel::UI::Data;
using Components::MenuItem;
using Components::OptionItem;

// Copies the whole file through a string stream. A path that cannot be opened yields an empty
// string with no error here, so a wrong name only shows up later, when the content is loaded.
std::string Shipped(const std::string& file) {
    std::ifstream in(std::string(VITREL_TEST_SOURCE_DIR) + "/content/Resources/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Items : public Vitrel::UI::Test::ScreenData {
protected:
    // The factory is loaded last because the load needs both the registered content types and the
    // files written before it.
    Items() {
        Engine::UI::RegisterUIContent();
        RegisterMenuItemsContentTypes();
        // Each file keeps its path relative to the Resources folder, so it is found under the name
        // the game uses.
        for (const char* file : {"UI/Items/MenuItem.json", "UI/Items/MenuItemVitrelFont.json",
                                 "UI/Items/OptionItem.json", "UI/Data/UIViewItemFactory.json"})
            content.Write(file, Shipped(file));
        // For "Low" this writes Options/Low.json with the label "Low". Row() refers to the three
        // files by these names.
        for (const char* name : {"Low", "Mid", "High"})
            content.Write(std::string("Options/") + name + ".json",
                          std::string(R"({"$type": "Vitrel.UI.Data.UIOptionData", "_label": ")") + name + "\"}");
        // Option rows take their starting index from this action, so they begin at 0, the first
        // option.
        content.Write("Actions/Init.json", R"({"$type": "Tests.IndexInitializer", "m_index": 0})");
        factory = Engine::Resources::Load<UIViewItemFactory>("UI/Data/UIViewItemFactory");
        // A constructor cannot use ASSERT_, so a failed load is only recorded here and the test
        // body still runs.
        EXPECT_NE(factory, nullptr) << log.Text();
        container = UITest::MakeRect("List", nullptr, {0, 0, 300, 300})->transform();
    }

    // The two variants have different content names, so both can exist in one test. The options
    // are listed Low, Mid, High, which gives them the indices 0, 1 and 2.
    std::shared_ptr<UISelectItemData> Row(bool vitrelFont) {
        return Make<UISelectItemData>(vitrelFont ? "Items/RowDisplay" : "Items/Row",
                                      std::string(R"({"$type": "Vitrel.UI.Data.UISelectItemData", "_label": "QUALITY",
            "_vitrelFont": )") + (vitrelFont ? "true" : "false") + R"(,
            "_options": [{"$ref": "Options/Low"}, {"$ref": "Options/Mid"}, {"$ref": "Options/High"}],
            "_valueInitializer": {"$ref": "Actions/Init"}})");
    }

    std::shared_ptr<UIViewItemFactory> factory;
    Engine::Transform* container = nullptr;
};

TEST_F(Items, TheFactoryPicksTheTemplateByItemClass) {
    ASSERT_NE(factory, nullptr);
    auto plain = Make<IUIItemData>("Items/Plain", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "PLAY"})");
    auto display = Make<IUIItemData>("Items/Display", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "PLAY",
        "_vitrelFont": true})");
    struct Case {
        const char* name;
        std::shared_ptr<IUIItemData> item;
        const char* root;
        bool option;
    };
    // The last case sets the display font on a select item and still expects OptionItem: the
    // item's class decides before the font flag does.
    for (const Case& c : {Case{"plain", plain, "MenuItem", false}, Case{"display font", display, "MenuItemVitrelFont", false},
                          Case{"select", Row(false), "OptionItem", true},
                          Case{"select in the display font", Row(true), "OptionItem", true}}) {
        SCOPED_TRACE(c.name);
        Controllers::IUIItem* made = factory->CreateItem(c.item, container);
        ASSERT_NE(made, nullptr) << log.Text();
        // rfind with position 0 is a prefix test, which leaves room for a suffix on the instance's
        // name.
        EXPECT_EQ(made->ItemObject()->name().rfind(c.root, 0), 0u) << made->ItemObject()->name();
        // "MenuItem" is also a prefix of "MenuItemVitrelFont", so the check above would accept the
        // display template for the plain item. This one tells the two apart.
        EXPECT_EQ(made->ItemObject()->name().rfind("MenuItemVitrelFont", 0) == 0, std::string(c.root) == "MenuItemVitrelFont");
        EXPECT_EQ(dynamic_cast<OptionItem*>(made) != nullptr, c.option);
        EXPECT_EQ(made->ItemObject()->parentObject(), container->gameObject());
    }

    auto board = Make<IUIItemData>("Items/Board", R"({"$type": "Vitrel.UI.Data.LeaderboardItemData"})");
    // An item class the factory has no template for gives null and exactly one log line, not a
    // default row.
    EXPECT_EQ(factory->CreateItem(board, container), nullptr);
    EXPECT_EQ(Lines("Unhandled type"), 1) << log.Text();
}

TEST_F(Items, AnOptionRowShowsOnlyTheArrowsItCanTake) {
    auto row = Row(false);
    auto* option = dynamic_cast<OptionItem*>(factory->CreateItem(row, container));
    ASSERT_NE(option, nullptr);
    auto shown = [](const Engine::Ref<Engine::Button>& b) { return b->gameObject()->activeSelf(); };
    EXPECT_FALSE(shown(option->_prebBtn));
    EXPECT_TRUE(shown(option->_nextBtn));

    option->DoPrev();  // nothing before the first
    EXPECT_EQ(row->CurrentIndex(), 0);
    EXPECT_FALSE(shown(option->_prebBtn));

    // One step goes through the button's click and one through the direct call, so the index runs
    // 0, 1, 2. Index 2 is the last of three options, which hides the next arrow.
    option->_nextBtn->onClick().Invoke();
    option->DoNext();
    EXPECT_EQ(row->CurrentIndex(), 2);
    EXPECT_TRUE(shown(option->_prebBtn));
    EXPECT_FALSE(shown(option->_nextBtn));
}

}  // namespace
