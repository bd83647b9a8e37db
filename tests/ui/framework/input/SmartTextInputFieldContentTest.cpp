// A field authored as content, partly under the older keys that screens
// saved by earlier versions still hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "InputFieldFixture.h"
#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Debug.h"
#include "support/TempContentRoot.h"

namespace Corvane::UI::Testing {
namespace {

// Written to Fonts/Mono.json, the asset that kField names as "Fonts/Mono". Its family path has to
// match the place under Resources where SetUp copies the font file.
constexpr const char* kMonoFont = R"({"$type": "Font", "fontSize": 20, "families": [{"normal": "Fonts/DejaVuSansMono"}]})";

// Each "$local" number points at the "$id" of the same number further down (1 the viewport's rect
// transform, 2 the text, 3 the placeholder), so the field names objects that come after it. Some
// values are picked to show a conversion: 35 is the code of '#', a caret width of 9 is above the
// allowed range, and selectionColor is the one colour given, which the test expects back from
// caretColor().
constexpr const char* kField = R"({"$type": "Template", "root": {"name": "NameField",
    "rectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
                      "anchoredPosition": {"x": 10, "y": 10}, "sizeDelta": {"x": 300, "y": 40}},
    "components": [{"$type": "Corvane.UI.SmartTextInputField",
      "text": {"$local": 2}, "m_TextViewport": {"$local": 1}, "m_Placeholder": {"$local": 3},
      "validation": "Name", "characterLimit": 8, "asteriskChar": 35, "hideMobileInput": true,
      "keyboardType": "NamePhonePad", "selectionColor": {"r": 1, "g": 0, "b": 0, "a": 1}, "m_CustomCaretColor": true,
      "mValue": "ann", "m_CaretWidth": 9}],
    "children": [
      {"name": "Viewport", "rectTransform": {"$id": 1, "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}},
       "children": [{"name": "Text", "rectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}},
         "components": [{"$type": "Corvane.UI.SmartText", "$id": 2,
           "m_fontData": {"m_Font": {"$ref": "Fonts/Mono"}, "m_FontSize": 20, "m_RichText": false}}]}]},
      {"name": "Placeholder", "rectTransform": {},
       "components": [{"$type": "Corvane.UI.SmartText", "$id": 3,
         "m_fontData": {"m_Font": {"$ref": "Fonts/Mono"}, "m_FontSize": 20}, "m_text": "Name"}]}]}})";

class InputFieldContent : public InputFieldScene {
protected:
    void SetUp() override {
        InputFieldScene::SetUp();
        RegisterGameContent();
        m_content.emplace("vitrel-input-content");
        // copy_file creates no directories, so the Fonts folder has to exist before the copy.
        std::filesystem::create_directories(m_content->path() / "Resources" / "Fonts");
        std::filesystem::copy_file(std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf",
                                   m_content->path() / "Resources" / "Fonts" / "DejaVuSansMono.ttf");
        m_content->Write("Fonts/Mono.json", kMonoFont);
        m_content->Write("UI/NameField.json", kField);
    }
    // Undoes SetUp in reverse: the content root goes while the base scene still stands.
    void TearDown() override {
        m_content.reset();
        InputFieldScene::TearDown();
    }
    // Optional, so that SetUp can build it after the base scene and TearDown can drop it before.
    std::optional<Vitrel::Tests::TempContentRoot> m_content;
};

TEST_F(InputFieldContent, OlderKeysReadIntoTheSameFieldsAndEveryCopyWorks) {
    Engine::ScopedLogCapture log;
    auto authored = Engine::Resources::Load<Engine::Template>("UI/NameField");
    ASSERT_NE(authored, nullptr) << log.Text();
    // The second pass shows that the first copy's edits, made at the end of the loop, did not
    // reach the template: it must start from "ann" again.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        Engine::GameObject* go = authored->Instantiate(root());
        ASSERT_NE(go, nullptr);
        Frames(1);
        auto* field = go->GetComponent<Field>();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->textComponent(), nullptr);
        // Climbs from Text over Viewport to the copy's root. A link that led to the template's
        // text or the other copy's would end at a different transform.
        EXPECT_EQ(field->textComponent()->gameObject()->transform()->parent()->gameObject()->transform()->parent(),
                  go->transform()) << "the copy's own text";
        EXPECT_EQ(field->characterValidation(), Field::CharacterValidation::Name);
        EXPECT_EQ(field->characterLimit(), 8);
        EXPECT_EQ(field->asteriskChar(), u'#');
        EXPECT_EQ(field->keyboardType(), Engine::TouchScreenKeyboardType::NamePhonePad);
        EXPECT_EQ(field->caretColor(), (Engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(field->caretWidth(), 5) << "clamped to 1..5";
        EXPECT_EQ(field->text(), u"ann");
        EXPECT_EQ(field->textComponent()->text(), u"ann");
        EXPECT_TRUE(field->textComponent()->cacheForInputField());
        EXPECT_FALSE(field->placeholder()->enabled());

        Focus(field, 3);
        // Typed after "ann": the space is kept, 'l' becomes 'L' as the start of a name, and '-'
        // brings the text to 8 characters, so "ROSE" no longer fits. The loaded "ann" keeps its
        // small 'a', since only the typed characters are changed.
        Type(field, u" lee-ROSE");
        EXPECT_EQ(field->text(), u"ann Lee-") << "validated and cut to the limit";
        field->DeactivateInputField();
    }
}

}  // namespace
}  // namespace Corvane::UI::Testing
