// Canvas objects and components authored in templates.
#include <gtest/gtest.h>

#include "UIContentTestSupport.h"
#include "UITestScene.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/text/Font.h"
#include "engine/text/TextContent.h"

namespace UITest {
namespace {

using Engine::Button;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::ScrollRect;
using Engine::Vector2;

// A panel whose references point in both directions. The scroll rect names its content (10) and Up
// names Down (31) before either has appeared, while Down points back to Up (21). References can
// therefore be resolved only once the objects they name exist.
constexpr const char* kPanel = R"({"$type": "Template", "root": {
  "name": "Panel",
  "rectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0, "y": 1},
                    "offsetMin": {"x": 10, "y": 20}, "offsetMax": {"x": -30, "y": -40}},
  "components": [
    {"$type": "Image", "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "type": "Sliced", "raycastTarget": false},
    {"$type": "ScrollRect", "content": {"$local": 10}, "horizontal": false, "movementType": "Clamped"},
    {"$type": "VerticalLayoutGroup", "enabled": false, "spacing": 4,
     "padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}, "childAlignment": "MiddleCenter"}
  ],
  "children": [
    {"name": "Content", "rectTransform": {"$id": 10, "sizeDelta": {"x": 50, "y": 60},
                                          "anchoredPosition": {"x": 5, "y": 6}}},
    {"name": "Up", "rectTransform": {}, "components": [
      {"$type": "Image", "$id": 20},
      {"$type": "Button", "$id": 21, "targetGraphic": {"$local": 20},
       "navigation": {"mode": "Explicit", "selectOnDown": {"$local": 31}},
       "colors": {"pressedColor": {"r": 0, "g": 0, "b": 1, "a": 1}, "fadeDuration": 0}}]},
    {"name": "Down", "rectTransform": {}, "components": [
      {"$type": "Button", "$id": 31, "navigation": {"mode": "Explicit", "selectOnUp": {"$local": 21}}}]}
  ]}})";

// Gives each test its own content folder, which the test fills with the files it loads.
class UIContent : public UIScene {
protected:
    TempUIContent content;
};

TEST_F(UIContent, ATemplateBuildsRectTransformsAndPointsItsReferencesIntoEachCopy) {
    content.Write("UI/Panel.json", kPanel);
    auto panel = Engine::Resources::Load<Engine::Template>("UI/Panel");
    ASSERT_NE(panel, nullptr);
    // The panel is stretched over its parent, so the parent needs a known size for the width check
    // below.
    Rt(canvasObject)->SetSizeDelta({800, 600});
    GameObject* copy = panel->Instantiate(root());
    ASSERT_NE(copy, nullptr);
    Frames();

    // The cast fails if the template built a plain transform, so this also checks which kind of
    // transform the object got.
    auto* rect = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Vector2(-30, -40));
    // The anchors span the parent, and the offsets take 10 off the left and 30 off the right: 800
    // - 40 = 760.
    EXPECT_EQ(rect->rect().width, 800 - 40);

    auto* image = copy->GetComponent<Engine::UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type(), Engine::UI::Image::Type::Sliced);
    EXPECT_FALSE(image->raycastTarget());

    auto* scroll = copy->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    GameObject* contentObject = copy->GetChildAt(0);
    // The local reference 10 has become the transform of the child in this copy.
    EXPECT_EQ(scroll->content(), contentObject->transform());
    EXPECT_EQ(scroll->content()->sizeDelta(), Vector2(50, 60));
    // The scroll rect moves its content once live; the template keeps what was authored.
    EXPECT_EQ(Rt(panel->root()->GetChildAt(0))->anchoredPosition(), Vector2(5, 6));
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);

    auto* layout = copy->GetComponent<Engine::VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    // A component authored as disabled is still created, and its other members are read all the
    // same.
    EXPECT_FALSE(layout->enabled());
    EXPECT_EQ(layout->spacing(), 4.0f);
    EXPECT_EQ(layout->padding(), Engine::RectOffset(1, 2, 3, 4));
    EXPECT_EQ(layout->childAlignment(), Engine::TextAnchor::MiddleCenter);

    auto* up = copy->GetChildAt(1)->GetComponent<Button>();
    auto* down = copy->GetChildAt(2)->GetComponent<Button>();
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->targetGraphic(), copy->GetChildAt(1)->GetComponent<Engine::UI::Image>());
    EXPECT_EQ(up->navigation().mode, Engine::Navigation::Mode::Explicit);
    // The two buttons refer to each other, so whichever is built first has to wait for the other
    // before its link can be set.
    EXPECT_EQ(up->navigation().selectOnDown, down);
    EXPECT_EQ(down->navigation().selectOnUp, up);
    EXPECT_EQ(up->colors().pressedColor, Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(up->colors().fadeDuration, 0.0f);

    // A second copy points into itself, not into the first.
    GameObject* second = panel->Instantiate(root());
    EXPECT_EQ(second->GetComponent<ScrollRect>()->content(), second->GetChildAt(0)->transform());
    EXPECT_EQ(second->GetChildAt(1)->GetComponent<Button>()->navigation().selectOnDown,
              second->GetChildAt(2)->GetComponent<Button>());
}

// Takes the same object format through a scene file instead of a template. The viewport reference
// names the rect of the very object that holds the scroll rect, so an object can point to itself.
TEST_F(UIContent, SceneObjectsTakeRectTransformsAndDisabledComponentsToo) {
    // An ofstream does not create missing folders, so the folder has to be there before the file
    // is opened.
    std::filesystem::create_directories(content.root / "Scenes");
    std::ofstream(content.root / "Scenes" / "Menu.json") << R"({"$type": "Scene", "objects": [
        {"name": "Hud", "rectTransform": {"$id": 1, "sizeDelta": {"x": 300, "y": 200}}, "components": [
          {"$type": "ScrollRect", "viewport": {"$local": 1}}],
         "children": [{"name": "Badge", "rectTransform": {"anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1}},
                       "components": [{"$type": "Image", "enabled": false}]}]}]})";
    // Makes the scene known under the name that LoadScene uses below.
    Engine::ContentScenes::Register(app.scenes(), "Menu");
    // Opened before the load, so that a failed check further down can print what the load
    // reported.
    Engine::ScopedLogCapture log;
    // Additive keeps the scene that is already loaded, and with it the canvas of the fixture.
    app.scenes().LoadScene("Menu", Engine::LoadSceneMode::Additive);
    Frames();
    GameObject* hud = GameObject::Find("Hud");
    ASSERT_NE(hud, nullptr) << log.Text();
    auto* rect = dynamic_cast<RectTransform*>(hud->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 200));
    EXPECT_EQ(hud->GetComponent<ScrollRect>()->viewport(), rect);
    GameObject* badge = hud->GetChildAt(0);
    ASSERT_NE(dynamic_cast<RectTransform*>(badge->transform()), nullptr);
    EXPECT_EQ(Rt(badge)->anchorMin(), Vector2(1, 1));
    EXPECT_FALSE(badge->GetComponent<Engine::UI::Image>()->enabled());
    // A disabled component is attached to its object and can be found there, but it does not go
    // live.
    EXPECT_FALSE(badge->GetComponent<Engine::UI::Image>()->isLive());
    // Only errors fail the test here; the text is printed to explain them.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(UIContent, ALabelDrawsWithTheFontItReferences) {
    Engine::RegisterTextContent();
    std::filesystem::create_directories(content.root / "Resources" / "Fonts");
    // Links the font from the source tree into the temporary content, so the reference
    // "Fonts/DejaVuSans" finds a real font file without copying it. This overload throws if the
    // link cannot be made, which fails the test at this point.
    std::filesystem::create_symlink(
        std::filesystem::path(std::getenv("VITREL_SOURCE_DIR")) / "content" / "Resources" / "Fonts" / "DejaVuSans.ttf",
        content.root / "Resources" / "Fonts" / "DejaVuSans.ttf");
    content.Write("UI/Label.json", R"({"$type": "Template", "root": {"name": "L", "rectTransform": {}, "components": [
        {"$type": "Text", "text": "Hi", "font": {"$ref": "Fonts/DejaVuSans"}, "fontSize": 20}]}})");
    auto label = Engine::Resources::Load<Engine::Template>("UI/Label");
    ASSERT_NE(label, nullptr);
    auto* text = label->Instantiate(root())->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    // Compares identity, not just the name: the label must hold the same font object that a direct
    // load by that path returns.
    EXPECT_EQ(text->font(), Engine::Resources::Load<Engine::Font>("Fonts/DejaVuSans"));
    EXPECT_EQ(text->fontSize(), 20);
}

// object is the JSON placed as the root of a template, and message is the text expected right
// after the "Content '<path>': " prefix in the log.
struct BrokenCase {
    const char* object;
    const char* message;
};

// The expected place is spelled as a path from the root, with each object's name in brackets and
// list entries by index: root(P).children[0](B).components[0] is the first component of B, the
// first child of P. The cases cover a wrong JSON type, two members that exclude each other, an
// unknown enum value and a local reference without a target.
TEST_F(UIContent, BrokenMembersNameFileObjectAndMember) {
    const BrokenCase cases[] = {
        {R"({"name": "P", "rectTransform": {"pivot": 3}})", "root(P).rectTransform.pivot: expected an object"},
        {R"({"name": "P", "rectTransform": {}, "transform": {}})",
         "root(P): an object has either a \"transform\" or a \"rectTransform\""},
        {R"({"name": "P", "components": [{"$type": "Image", "type": "Round"}]})",
         "root(P).components[0].type: 'Round' is not a value of Image.Type"},
        {R"({"name": "P", "children": [{"name": "B", "components": [{"$type": "Button",
            "navigation": {"selectOnUp": {"$local": 7}}}]}]})",
         "root(P).children[0](B).components[0].navigation.selectOnUp: local reference 7 names no object"},
    };
    int i = 0;
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.object);
        // Each case gets a file of its own, UI/Broken0 to UI/Broken3, so no result can come from
        // an earlier load of the same path.
        std::string path = "UI/Broken" + std::to_string(i++);
        content.Write(path + ".json", std::string(R"({"$type": "Template", "root": )") + c.object + "}");
        // Opened anew for each case, so a message left by an earlier one cannot satisfy the search
        // below.
        Engine::ScopedLogCapture log;
        // One bad member is enough to refuse the whole template: the load gives null and no partly
        // built object.
        EXPECT_EQ(Engine::Resources::Load<Engine::Template>(path), nullptr);
        EXPECT_NE(log.Text().find("Content '" + path + "': " + c.message), std::string::npos) << log.Text();
    }
    // An unknown member is a warning only.
    content.Write("UI/Odd.json", R"({"$type": "Template", "root": {"name": "P", "components": [
        {"$type": "Button", "onClick": []}]}})");
    Engine::ScopedLogCapture log;
    // Here the template still loads, unlike the broken ones above, and the log names the member
    // that was skipped.
    EXPECT_NE(Engine::Resources::Load<Engine::Template>("UI/Odd"), nullptr);
    EXPECT_NE(log.Text().find("Content 'UI/Odd': root(P).components[0]: unknown member 'onClick' of Button is ignored"),
              std::string::npos)
        << log.Text();
}

}  // namespace
}  // namespace UITest
