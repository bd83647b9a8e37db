// A screen header drawn on its title label and icon image: the text follows
// the language through the last Draw only, and the icon replaces the text
// when the screen has an image for it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/MemoryManifest.h"
#include "support/TempContentRoot.h"
#include "ui/framework/text/SmartText.h"
#include "ui/screens/framework/FrameworkContentTypes.h"
#include "ui/screens/framework/MenuHeader.h"
#include "ui/screens/framework/UIResources.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace {

using Corvane::Localisation::LocalisationManager;
using Corvane::UI::SmartText;
using Engine::GameObject;
using Vitrel::UI::Data::Content::MenuHeader;

class Header : public Corvane::Localisation::Testing::LocalisationFixture {
protected:
    void SetUp() override {
        Vitrel::UI::RegisterFrameworkContentTypes();
        auto strings = std::make_shared<Corvane::Localisation::Testing::MemoryManifest>("HeaderStrings", 5);
        strings->AddTable("english", {{"OPTIONS", "Options"}});
        strings->AddTable("german", {{"OPTIONS", "Optionen"}});
        RunUntilDone(LocalisationManager::Instance()->AddLocalisationSetAsync(strings));

        content.emplace("vitrel-menu-header");
        content->Write("UI/Data/UIResources.json", R"({"$type": "Vitrel.Resources.UIResources",
            "_icons": {"keys": ["Credits"], "values": [{"$ref": "Placeholder/RoundedRect"}]}})");
        content->Write("UI/Data/UIResourcesProvider.json", R"({"$type": "Vitrel.Resources.UIResourcesProvider"})");
        content->Write("UI/ActionsContext.json", R"({"$type": "Vitrel.UI.Actions.UIActionsContext"})");
        auto provider = Engine::Resources::Load<Vitrel::Resources::UIResourcesProvider>("UI/Data/UIResourcesProvider");
        ASSERT_NE(provider, nullptr);
        provider->SetResources(Engine::Resources::Load<Vitrel::Resources::UIResources>("UI/Data/UIResources"));
    }
    void TearDown() override { content.reset(); }

    std::shared_ptr<MenuHeader> Load(const std::string& icon) {
        content->Write("Content/Header" + icon + ".json",
                       R"({"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "OPTIONS", "_icon": ")" + icon +
                           R"(", "_uiContext": {"$ref": "UI/ActionsContext"},
                           "_uiResources": {"$ref": "UI/Data/UIResourcesProvider"}})");
        auto header = Engine::Resources::Load<MenuHeader>("Content/Header" + icon);
        EXPECT_NE(header, nullptr) << log->Text();
        return header;
    }
    static SmartText* Label(const char* name) {
        return GameObject::CreateWith<Engine::RectTransform>(name)->AddComponent<SmartText>();
    }
    static Engine::UI::Image* Picture() {
        return GameObject::CreateWith<Engine::RectTransform>("Icon")->AddComponent<Engine::UI::Image>();
    }
    void ChangeLanguage(const std::string& language) {
        RunUntilDone(LocalisationManager::Instance()->ChangeLanguage(language));
    }

    std::optional<Vitrel::Tests::TempContentRoot> content;
};

TEST_F(Header, TheIconShowsInsteadOfTheTextOnlyWithAnImageToShowItOn) {
    struct Case {
        const char* icon;
        bool withImage;
        bool iconShown;
    };
    const Case cases[] = {{"Credits", true, true}, {"Credits", false, false}, {"None", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.icon) + (c.withImage ? " with an image" : " without"));
        auto header = Load(c.icon);
        ASSERT_NE(header, nullptr);
        SmartText* label = Label("Title");
        Engine::UI::Image* image = c.withImage ? Picture() : nullptr;
        header->Draw(label, image);
        EXPECT_EQ(label->text(), u"Options");
        EXPECT_EQ(label->gameObject()->activeSelf(), !c.iconShown);
        if (image) {
            EXPECT_EQ(image->gameObject()->activeSelf(), c.iconShown);
            EXPECT_EQ(image->sprite() != nullptr, c.iconShown);
        }
    }
}

TEST_F(Header, OnlyTheLastDrawFollowsTheLanguage) {
    auto header = Load("None");
    ASSERT_NE(header, nullptr);
    SmartText* first = Label("First");
    SmartText* second = Label("Second");
    header->Draw(first, nullptr);
    header->Draw(second, nullptr);
    ChangeLanguage("german");
    EXPECT_EQ(first->text(), u"Options");
    EXPECT_EQ(second->text(), u"Optionen");
}

TEST_F(Header, ALabelDestroyedWithItsScreenIsNotWrittenLater) {
    // The header is shared for the whole run and outlives the label.
    auto header = Load("None");
    ASSERT_NE(header, nullptr);
    SmartText* label = Label("Title");
    header->Draw(label, nullptr);
    GameObject::Destroy(label->gameObject());
    app->RunFrames(1, 0.02);
    ChangeLanguage("german");
    SmartText* next = Label("Next");
    header->Draw(next, nullptr);
    EXPECT_EQ(next->text(), u"Optionen");
}

}  // namespace
