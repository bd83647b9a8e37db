// Rich text authored as content: the settings clamped after load, a layout
// template whose vertical group sizes its texts to their preferred heights,
// and the game's label template.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameContent.h"
#include "core/ConfigManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UIContentTestSupport.h"
#include "engine/ui/UITestScene.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {
namespace {

// The family is named without its extension; the test copies the .ttf into Resources/Fonts under
// the same name so that it can be found.
constexpr const char* kMonoFont = R"({"$type": "Font", "fontSize": 20, "families": [{"normal": "Fonts/DejaVuSansMono"}]})";

// A canvas with a vertical group of three texts; the second wraps onto
// several lines, the third has out-of-range sizes.
constexpr const char* kColumn = R"({
  "$type": "Template",
  "root": {
    "name": "Column",
    "rectTransform": {},
    "components": [{"$type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
    "children": [{
      "name": "Group",
      "rectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
                        "sizeDelta": {"x": 240, "y": 500}},
      "components": [{"$type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": true,
                      "childControlHeight": true, "childForceExpandHeight": false, "childAlignment": "UpperLeft"}],
      "children": [
        {"name": "Title", "rectTransform": {}, "components": [{"$type": "Corvane.UI.SmartText",
          "m_fontData": {"m_Font": {"$ref": "Fonts/Mono"}, "m_FontSize": 30}, "m_text": "Options"}]},
        {"name": "Body", "rectTransform": {}, "components": [{"$type": "Corvane.UI.SmartText",
          "m_fontData": {"m_Font": {"$ref": "Fonts/Mono"}, "m_FontSize": 20},
          "m_text": "Music, sound and <b>rumble</b> settings are kept for each profile."}]},
        {"name": "Clamped", "rectTransform": {}, "components": [{"$type": "Corvane.UI.SmartText",
          "m_fontData": {"m_Font": {"$ref": "Fonts/Mono"}, "m_FontSize": 900, "m_MinSize": -4, "m_MaxSize": 301,
                         "m_UnruntRatio": 3.5, "m_HorizontalOverflow": 3}, "m_bidiSetting": "UseGlobalFlag",
          "m_text": "x"}]}
      ]
    }]
  }
})";

class SmartTextContentTest : public UITest::UIScene {
protected:
    // The loaded resources, the config manager and both lists are static and would carry over into
    // the next test, so all of them are dropped here before the scene itself goes.
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Core::ConfigManager::s_instance.reset();
        GlobalFontList::ResetInstance();
        MasterColourList::ResetInstance();
        UITest::UIScene::TearDown();
    }
};

TEST_F(SmartTextContentTest, VerticalGroupSizesTextsToTheirPreferredHeights) {
    // Has to come before the load, since the template names its component type,
    // Corvane.UI.SmartText, by string.
    RegisterGameContent();
    // No palette or font list: the texts name their font directly.
    Core::ConfigManager::s_instance = std::make_shared<Core::ConfigManager>();
    // Lists cached by an earlier test would survive the new, empty config manager, so both
    // instances are dropped after it is replaced.
    GlobalFontList::ResetInstance();
    MasterColourList::ResetInstance();
    UITest::TempUIContent content;
    std::filesystem::create_directories(content.root / "Resources" / "Fonts");
    std::filesystem::copy_file(std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf",
                               content.root / "Resources" / "Fonts" / "DejaVuSansMono.ttf");
    content.Write("Fonts/Mono.json", kMonoFont);
    content.Write("UI/Column.json", kColumn);
    // Opened before the load, so that a null template or a logged error can be explained by the
    // captured text in the failure message.
    Engine::ScopedLogCapture log;
    auto column = Engine::Resources::Load<Engine::Template>("UI/Column");
    ASSERT_NE(column, nullptr) << log.Text();
    Engine::GameObject* root = column->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
    // Layout happens during frames, so sizes are read only after this.
    Frames(2);
    // The checks below index this result in the order of the template's children: 0 is Title, 1 is
    // Body, 2 is Clamped.
    const auto texts = root->GetComponentsInChildren<SmartText>();
    ASSERT_EQ(texts.size(), 3u);
    float top = 500;
    for (SmartText* t : texts) {
        const Engine::Rect r = t->rectTransform()->rect();
        // The group controls the height of its children and does not force them to expand, so each
        // text gets its preferred height and the rest of the group's 500 stays empty.
        EXPECT_FLOAT_EQ(r.height, t->preferredHeight()) << t->gameObject()->name();
        // The group's anchors coincide, so its sizeDelta is its size. It sets no padding in the
        // template, which leaves the full 240 for each child.
        EXPECT_FLOAT_EQ(r.width, 240.0f) << t->gameObject()->name();
        EXPECT_GT(r.height, 0.0f);
        top -= r.height;
    }
    // The wrapped body is several lines of the smaller size.
    EXPECT_GT(texts[1]->rectTransform()->rect().height, 2.5f * texts[0]->rectTransform()->rect().height / 1.5f);
    // The template asks for font size 900, minimum -4, maximum 301 and ratio 3.5. After loading
    // these are held to 300, 0, 300 and 0.9, so each limit is tried from outside its range.
    const FontData& clamped = texts[2]->fontData();
    EXPECT_EQ(clamped.m_FontSize, 300);
    EXPECT_EQ(clamped.m_MinSize, 0);
    EXPECT_EQ(clamped.m_MaxSize, 300);
    EXPECT_FLOAT_EQ(clamped.m_UnruntRatio, 0.9f);
    // This value is not clamped: the 3 from the template comes through as it is.
    EXPECT_EQ(clamped.m_HorizontalOverflow, 3);
    EXPECT_EQ(texts[2]->bidiSetting(), SmartText::BidiSetting::UseGlobalFlag);
    // text() gives back the source with its tags; markup is not stripped from the stored string.
    EXPECT_EQ(texts[1]->text(), u"Music, sound and <b>rumble</b> settings are kept for each profile.");
}

TEST_F(SmartTextContentTest, LabelTemplateDrawsOnTheDefaultGlobalFont) {
    RegisterGameContent();
    // Here there is no config manager at all, where the test above has an empty one. A font list
    // must still be available through Instance(), and the label must draw with it.
    Core::ConfigManager::s_instance.reset();
    GlobalFontList::ResetInstance();
    MasterColourList::ResetInstance();
    Engine::ScopedLogCapture log;
    auto label = Engine::Resources::Load<Engine::Template>("UI/Label");
    ASSERT_NE(label, nullptr) << log.Text();
    Engine::GameObject* go = label->Instantiate(root());
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<SmartText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->globalFont(), "Default");
    ASSERT_NE(GlobalFontList::Instance(), nullptr) << log.Text();
    // Two null fonts would also compare equal, so the next line rules that out.
    EXPECT_EQ(text->activeFont(), GlobalFontList::Instance()->GetFont("Default").Font());
    EXPECT_NE(text->activeFont(), nullptr);
    Frames();
    // A font alone does not prove that the label draws; after a frame its renderer must also hold
    // geometry.
    EXPECT_FALSE(go->GetComponent<Engine::CanvasRenderer>()->mesh().vertices.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

}  // namespace
}  // namespace Corvane::UI
