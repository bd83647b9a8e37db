// A first-generation list menu over the shipped entry templates and English
// table, drawn offscreen: first_generation_menu.png in the test output
// folder, the second of four entries selected and a message above them.
#include <gtest/gtest.h>

#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/menus/firstgen/CommonMenu.h"
#include "ui/menus/firstgen/FirstGenContentTypes.h"
#include "ui/menus/items/UIViewItemFactory.h"
#include "ui/menus/title/TitleFixture.h"
#include "ui/screens/data/MenuContentData.h"

namespace FirstGenTest {
namespace {

using Engine::GameObject;
using Vitrel::UI::CommonMenu;
using Vitrel::UI::Data::Content::MenuContentData;

// Renders one list menu offscreen and saves the picture. The fixture opens the offscreen target,
// registers the content types and turns JSON text into a data object; the test then builds the
// object tree by hand, wires the menu's fields and takes the menu through its opening calls. The
// picture is compared with nothing: the checks are on the number of entries and the selected
// index.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

class MenuPng : public TitleTest::TitleScene {
protected:
    // A fatal failure while opening the offscreen target returns from here, so neither the base
    // set-up nor the registrations run without one.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        TitleScene::SetUp();
        UseShippedContent();
        Vitrel::UI::RegisterFirstGenContentTypes();
    }
    // Runs against the order of SetUp: resources are unloaded while the scene still stands, and
    // the offscreen target closes last.
    void TearDown() override {
        Engine::Resources::UnloadAll();
        TitleScene::TearDown();
        CloseOffscreen();
    }
    // Finds the type by its registered name and fills the object member by member, so the
    // registrations in SetUp must have run. A parse error or a reader error is recorded but still
    // returns an object; only an unknown type name gives null.
    std::shared_ptr<MenuContentData> ReadMenu(const std::string& json) {
        Engine::ContentNode node;
        std::string error;
        EXPECT_TRUE(Engine::ParseContentText(json, node, error)) << error;
        const Engine::ContentTypeInfo* info = Engine::ContentRegistry::FindByName("Vitrel.UI.Data.Content.MenuContentData");
        EXPECT_NE(info, nullptr);
        // The fatal ASSERT macros need a function that returns void, so the null case is left by
        // hand after the EXPECT.
        if (!info) return nullptr;
        auto data = std::make_shared<MenuContentData>();
        Engine::ContentReader reader("test menu");
        Engine::ContentRegistry::ReadMembers(*info, data.get(), node, reader);
        EXPECT_EQ(reader.errorCount(), 0);
        return data;
    }
};

TEST_F(MenuPng, FourEntriesWithTheSecondSelected) {
    // The default selection counts from zero, so 1 picks SETTINGS_MUSIC, the second entry.
    auto data = ReadMenu(R"({"_text": "SETTINGS_CONTROLS", "_defaultSelected": 1, "_buttons": [
        {"$type": "Vitrel.UI.Data.UIItemData", "_label": "SETTINGS_SOUND"},
        {"$type": "Vitrel.UI.Data.UIItemData", "_label": "SETTINGS_MUSIC"},
        {"$type": "Vitrel.UI.Data.UIItemData", "_label": "SETTINGS_VIBRATION"},
        {"$type": "Vitrel.UI.Data.UIItemData", "_label": "SETTINGS_LANGUAGE"}]})");
    ASSERT_NE(data, nullptr);
    auto factory = Engine::Resources::Load<Vitrel::UI::Data::UIViewItemFactory>("UI/Data/UIViewItemFactory");
    ASSERT_NE(factory, nullptr);

    GameObject* root = MakeRect("Menu", canvas->transform());
    root->GetComponent<Engine::RectTransform>()->SetSizeDelta({kWidth, kHeight});
    auto* menu = root->AddComponent<CommonMenu>();
    GameObject* message = MakeRect("Message", root->transform());
    auto* messageRect = message->GetComponent<Engine::RectTransform>();
    messageRect->SetSizeDelta({600, 60});
    messageRect->SetAnchoredPosition({0, 150});
    menu->_messageText = message->AddComponent<Engine::MeshTextLabel>();
    menu->_messageText->SetFontSize(32);
    GameObject* items = MakeRect("Items", root->transform());
    items->GetComponent<Engine::RectTransform>()->SetSizeDelta({300, 220});
    auto* stack = items->AddComponent<Engine::VerticalLayoutGroup>();
    stack->SetSpacing(12);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandHeight(false);
    // The container, factory and message label are all wired before Init, the first of the opening
    // calls.
    menu->_itemsContainer = items->GetComponent<Engine::RectTransform>();
    menu->_factory = factory;
    menu->Init(data);
    menu->SetContext(context);
    menu->Activate();
    menu->Show();
    // A wrong count ends the test here and no picture is written, while a wrong index below still
    // leaves one to look at.
    ASSERT_EQ(menu->Entries().size(), 4u);
    EXPECT_EQ(menu->GetCurrentSelectedIndex(), 1);
    Engine::Image shot = screen->Frame(10, 0.05);
    screen->Save(shot, "first_generation_menu.png");
}

}  // namespace
}  // namespace FirstGenTest
