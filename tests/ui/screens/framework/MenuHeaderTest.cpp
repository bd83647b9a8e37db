// A screen header drawn on its title label and icon image: the text follows
// the language through the last Draw only, and the icon replaces the text
// when the screen has an image for it. The last test draws a text header and
// an icon header on a canvas and keeps menu_header.png in the test program's
// build folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/MemoryManifest.h"
#include "support/ScreenCapture.h"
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

TEST_F(Header, DrawsTheTextOrTheIconOnAScreen) {
    constexpr int kWidth = 320, kHeight = 120;
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &*app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    auto* canvas = GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    GameObject* back = UITest::MakeRect("Back", canvas->transform(), {0, 0, kWidth, kHeight});
    back->AddComponent<Engine::UI::Image>()->SetColor({0.08f, 0.10f, 0.18f, 1});

    // Two title slots, each a label with an icon image over it: the left one
    // shows a header without an icon, the right one a header with one.
    struct Slot {
        SmartText* label;
        Engine::UI::Image* image;
    };
    // A font file of the test fixtures: the content root here holds no fonts.
    Engine::FontFamilyFiles files;
    files.normal = std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf";
    const auto font = Engine::Font::CreateDynamicFont("DejaVuSansMono", {files}, 28);
    auto makeSlot = [&](float x) {
        SmartText* label = UITest::MakeRect("Title", canvas->transform(), {x, 30, 140, 60})->AddComponent<SmartText>();
        label->SetFont(font);
        label->SetFontSize(28);
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        auto* image = UITest::MakeRect("Icon", canvas->transform(), {x + 40, 30, 60, 60})
                          ->AddComponent<Engine::UI::Image>();
        return Slot{label, image};
    };
    const Slot text = makeSlot(10), icon = makeSlot(170);
    auto plain = Load("None");
    auto withIcon = Load("Credits");
    ASSERT_TRUE(plain && withIcon);
    plain->Draw(text.label, text.image);
    withIcon->Draw(icon.label, icon.image);
    ChangeLanguage("german");

    const Engine::Image shot = screen.Frame();
    Vitrel::Tests::ScreenCapture::Save(shot, "menu_header.png");
    // Bright pixels in a column band of the picture (rows counted from the top).
    auto bright = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = shot.GetPixel(x, y);
                n += p.r + p.g + p.b > 3 * 160 ? 1 : 0;
            }
        return n;
    };
    EXPECT_EQ(text.label->text(), u"Optionen");
    EXPECT_GT(bright(10, 150), 100);  // the German title
    EXPECT_GT(bright(210, 270), 2000);  // the icon's white rounded square
    EXPECT_LT(bright(170, 205) + bright(275, 310), 20);  // and no title around it
}

}  // namespace
