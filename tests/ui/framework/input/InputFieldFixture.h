#pragma once
// A canvas with an event system and one editable field on the monospaced
// test font: a viewport rect that holds the field's text, and helpers that
// feed key events and presses to the field as the event system would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/text/InputEvent.h"
#include "engine/text/TextInput.h"
#include "engine/text/TouchScreenKeyboard.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UITestScene.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "core/ConfigManager.h"
#include "ui/framework/text/GeneratorFixture.h"
#include "ui/framework/text/StylingFixture.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Testing {

using Field = SmartTextInputField;
using Engine::EventModifiers;
using Engine::KeyCode;

struct FieldOptions {
    Engine::Rect rect{10, 10, 400, 40};
    Field::LineType lineType = Field::LineType::SingleLine;
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
    std::shared_ptr<Engine::Font> font = MonoFont();
    SmartText::BidiSetting bidi = SmartText::BidiSetting::DetectFromText;
};

// What a field reported while a test ran; stops listening when it goes.
struct Reports {
    using Handler = Base::Delegate<void(const std::u16string&)>;
    explicit Reports(Field* f) : field(f) {
        field->onValueChanged().Add(onChange);
        field->onSubmit().Add(onSubmit);
        field->onEndEdit().Add(onEnd);
    }
    ~Reports() {
        field->onValueChanged().Remove(onChange);
        field->onSubmit().Remove(onSubmit);
        field->onEndEdit().Remove(onEnd);
    }
    Field* field;
    std::vector<std::u16string> changed, submitted, ended;
    Handler onChange{[this](const std::u16string& t) { changed.push_back(t); }};
    Handler onSubmit{[this](const std::u16string& t) { submitted.push_back(t); }};
    Handler onEnd{[this](const std::u16string& t) { ended.push_back(t); }};
};

class InputFieldScene : public UITest::UIScene {
protected:
    void SetUp() override {
        Vitrel::Tests::InstallUnicodeData();
        // No palette, fonts or styles from the content folder.
        Core::ConfigManager::s_instance = std::make_shared<Core::ConfigManager>();
        ResetStylingLists();
        UITest::UIScene::SetUp();
        Engine::TextInput::Reset();
        Engine::TouchScreenKeyboard::CloseAll();
        Engine::TouchScreenKeyboard::SetInPlaceEditingAllowed(true);
        Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
        eventSystem = es->AddComponent<Engine::EventSystem>();
        auto* module = es->AddComponent<Engine::StandaloneInputModule>();
        input = es->AddComponent<Engine::BaseInput>();
        module->SetInputOverride(input);
    }
    void TearDown() override {
        Engine::TextInput::Reset();
        Engine::TouchScreenKeyboard::CloseAll();
        Engine::TouchScreenKeyboard::SetInPlaceEditingAllowed(true);
        UITest::UIScene::TearDown();
        Core::ConfigManager::s_instance.reset();
        ResetStylingLists();
    }

    // A field whose text fills its viewport, drawn from right to left
    // where the text says so (on the mono font unless asked otherwise).
    Field* MakeField(std::u16string text = u"", FieldOptions options = {}) {
        Engine::GameObject* go = UITest::MakeRect("Field", root(), options.rect);
        Engine::GameObject* viewport = UITest::MakeRect("Viewport", go->transform(), {0, 0, options.rect.width, options.rect.height});
        Engine::GameObject* label = UITest::MakeRect("Text", viewport->transform(), {0, 0, options.rect.width, options.rect.height});
        auto* smart = label->AddComponent<SmartText>();
        smart->SetFont(options.font);
        smart->SetFontSize(kFontSize);
        smart->SetSupportRichText(false);
        smart->SetAlignment(options.alignment);
        smart->SetBidiSetting(options.bidi);
        auto* field = go->AddComponent<Field>();
        field->SetTextViewport(UITest::Rt(viewport));
        field->SetTextComponent(smart);
        field->SetLineType(options.lineType);
        field->SetText(std::move(text));
        Frames(1);
        return field;
    }
    // Focused, with the caret at `caret` (the whole text is selected on focus).
    void Focus(Field* field, int caret = -1) {
        field->ActivateInputField();
        Frames(1);
        ASSERT_TRUE(field->isFocused());
        if (caret >= 0) field->SetCaretPosition(caret);
    }
    // One key event delivered through the field's update-selected handler.
    void Key(Field* field, KeyCode key, char16_t character = 0, EventModifiers modifiers = EventModifiers::None) {
        Engine::TextInput::PushEvent(Engine::InputEvent::KeyboardEvent(key, character, modifiers));
        Engine::BaseEventData data(eventSystem);
        field->OnUpdateSelected(data);
    }
    void Type(Field* field, std::u16string_view text) {
        for (char16_t c : text) Key(field, KeyCode::None, c);
    }
    // A left press at a point local to the field's text rect.
    void Press(Field* field, Engine::Vector2 local) {
        Engine::PointerEventData data(eventSystem);
        const Engine::Vector3 world = field->textComponent()->transform()->TransformPoint({local.x, local.y, 0});
        data.position = {world.x, world.y};
        data.pressPosition = data.position;
        data.pointerPressRaycast.screenPosition = data.position;
        data.button = Engine::PointerEventData::InputButton::Left;
        field->OnPointerDown(data);
    }
    // The caret object's mesh as last drawn.
    static const Engine::CanvasMesh& CaretMesh(Field* field) { return field->caretRenderer()->mesh(); }
    static int Quads(Field* field) { return static_cast<int>(CaretMesh(field).vertices.size()) / 4; }
    static float W() { return AdvanceOf(*MonoFont(), u'a'); }

    Engine::EventSystem* eventSystem = nullptr;
    Engine::BaseInput* input = nullptr;
};

}  // namespace Corvane::UI::Testing
