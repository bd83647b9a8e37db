// The small menu components as authored in content.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/DefaultFonts.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UIContent.h"
#include "support/TempContentRoot.h"
#include "ui/framework/text/UIContentTypes.h"
#include "ui/menus/widgets/ControlsConsoleLocales.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"
#include "ui/menus/widgets/PointerDisabler.h"
#include "ui/menus/widgets/SelectorFrame.h"
#include "ui/menus/widgets/SpriteAssetChooser.h"
#include "ui/menus/widgets/UIElementRectZOverride.h"
#include "ui/menus/widgets/UIScaler.h"

namespace {

using Engine::GameObject;

// Writes JSON into a temporary content root, loads it through Resources and checks the resulting
// objects. The four registrations in SetUp come first, because the "$type" names in that JSON are
// resolved through them.
class MenuWidgetsContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterAnimationContent();
        Engine::UI::RegisterUIContent();
        Corvane::UI::RegisterContentTypes();
        Vitrel::UI::RegisterMenuWidgetsContentTypes();
        // Text labels share one default font: held from the game's content
        // before the test's own root, which has no fonts, replaces it.
        defaultFont = Engine::DefaultFonts::Shared();
        content.emplace("vitrel-menu-widgets");
    }
    // The content root goes first, then the screen facts, which are static and would otherwise
    // carry a test's 2400 x 1080 into the next.
    void TearDown() override {
        content.reset();
        Engine::Screen::Reset();
    }
    // Loads a template and makes an object from it with no parent. The log capture spans both
    // steps, so a warning or error from either fails the test with its text. The result is null
    // only if the load fails, so callers check it before use; after a mere warning the object is
    // still returned. Messages from later frames are not captured.
    GameObject* Instantiate(const char* path) {
        Engine::ScopedLogCapture log;
        auto templ = Engine::Resources::Load<Engine::Template>(path);
        EXPECT_NE(templ, nullptr) << log.Text();
        if (!templ) return nullptr;
        GameObject* go = templ->Instantiate(nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0) << log.Text();
        return go;
    }
    void Frames(int n) { app.RunFrames(n, 1.0 / 60.0); }

    // Declared first and so destroyed last: the font and the content root are gone before the
    // application is.
    Engine::Application app;
    std::shared_ptr<Engine::Font> defaultFont;
    std::optional<Vitrel::Tests::TempContentRoot> content;
};

// In the template "$id" labels a component, "$local" points to one so labelled in the same
// template, and "$ref" names another content file by its path. The checks compare each loaded
// pointer with the component found on the object, so a reference bound to another instance fails
// too.
TEST_F(MenuWidgetsContent, AuthoredComponentsKeepTheirFieldsAndReferences) {
    content->Write("Menus/Widgets.json", R"({"$type": "Template", "root": {"name": "Widgets",
        "rectTransform": {"sizeDelta": {"x": 300, "y": 100}},
        "components": [{"$type": "Vitrel.UI.UIScaler", "factor": 0.5},
                       {"$type": "Vitrel.UI.UIElementRectZOverride", "_zCoordOverrideOnStart": -250,
                        "_rect": {"x": 1, "y": 2, "width": 30, "height": 40}},
                       {"$type": "EventSystem"},
                       {"$type": "StandaloneInputModule", "$id": 5},
                       {"$type": "Vitrel.UI.PointerDisabler", "m_inputModule": {"$local": 5}},
                       {"$type": "Animator", "$id": 6},
                       {"$type": "Vitrel.UI.SelectorFrame", "_animator": {"$local": 6}},
                       {"$type": "MeshTextLabel", "$id": 7},
                       {"$type": "Vitrel.UI.SpriteAssetChooser", "_text": {"$local": 7},
                        "_switch": {"$ref": "Glyphs/Switch"}, "_ps4": {"$ref": "Glyphs/PS4"},
                        "_forceSelectAsset": 2}]}})");
    // The two glyph sets have the same contents but are separate files, so _ps4 and _switch must
    // come out as different assets. No _xbox is authored, and it must stay null.
    for (const char* pad : {"Switch", "PS4"})
        content->Write(std::string("Glyphs/") + pad + ".json", R"({"$type": "Corvane.UI.InlineImageSet",
            "m_InlineImageList": [{"Key": "Button_Submit", "Image": {"$ref": "Placeholder/Circle"}}]})");
    // The width check near the end rests on this 2400: 1920 / 2400 = 0.8 would take the width from
    // 300 to 240, and a factor of 0.5 stops half way, at 270.
    Engine::Screen::SetNativeFacts(2400, 1080, 160.0f, Engine::Rect(0, 0, 2400, 1080));
    GameObject* go = Instantiate("Menus/Widgets");
    ASSERT_NE(go, nullptr);
    auto* depth = go->GetComponent<Vitrel::UI::UIElementRectZOverride>();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->_zCoordOverrideOnStart, -250.0f);
    EXPECT_EQ(depth->_rect.y, 2.0f);
    EXPECT_EQ(depth->_rect.width, 30.0f);
    auto* keeper = go->GetComponent<Vitrel::UI::PointerDisabler>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->m_inputModule.get(), go->GetComponent<Engine::StandaloneInputModule>());
    auto* frame = go->GetComponent<Vitrel::UI::SelectorFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->_animator.get(), go->GetComponent<Engine::Animator>());
    auto* chooser = go->GetComponent<Vitrel::UI::SpriteAssetChooser>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->_text.get(), go->GetComponent<Engine::MeshTextLabel>());
    ASSERT_NE(chooser->_switch, nullptr);
    EXPECT_NE(chooser->_switch->GetByKey("Button_Submit"), nullptr);
    EXPECT_EQ(chooser->_xbox, nullptr);
    EXPECT_NE(chooser->_ps4, chooser->_switch);
    EXPECT_EQ(chooser->_forceSelectAsset, 2);
    // The field checks above come before this first frame, so they see the values as loaded,
    // before any component has had a frame to act on them. The scaled width is read only after it.
    Frames(1);
    // Half way from 300 to 300 * 1920 / 2400.
    EXPECT_NEAR(static_cast<Engine::RectTransform*>(go->transform())->sizeDelta().x, 270.0f, 1e-3f);
    // The object is destroyed and given one more frame while the application and the content root
    // still stand.
    GameObject::Destroy(go);
    Frames(1);
}

// The table only overwrites keys the map already has: CONTROLS_PAUSE changes from "Press Start" to
// "Press +", while CONTROLS_JUMP, which the map lacks, is not added.
TEST_F(MenuWidgetsContent, TheConsoleLocaleTableLoads) {
    // The dictionary is stored as two parallel lists paired by position, so the second key goes
    // with the second value.
    content->Write("Menus/SwitchLocales.json", R"({"$type": "Vitrel.UI.ControlsConsoleLocales",
        "_dic": {"keys": ["CONTROLS_JUMP", "CONTROLS_PAUSE"], "values": ["Press B", "Press +"]}})");
    auto table = Engine::Resources::Load<Vitrel::UI::ControlsConsoleLocales>("Menus/SwitchLocales");
    ASSERT_NE(table, nullptr);
    std::map<std::string, std::string> locales{{"CONTROLS_PAUSE", "Press Start"}};
    table->SetConsoleLocales(locales);
    EXPECT_EQ(locales, (std::map<std::string, std::string>{{"CONTROLS_PAUSE", "Press +"}}));
}

}  // namespace
