// Properties, content types, the text setter, the label and the life cycle
// of the editable field.
#include "ui/framework/input/SmartTextInputField.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SystemInfo.h"
#include "engine/text/Clipboard.h"
#include "engine/text/Font.h"
#include "engine/text/TextInput.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/input/InputFieldCaret.h"
#include "ui/framework/input/InputFieldCharacters.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {

// Shared by all fields: the first Awake compares the device model and sets this flag, and later
// ones reuse the stored answer.
bool SmartTextInputField::s_IsQuestDeviceEvaluated = false;
bool SmartTextInputField::s_IsQuestDevice = false;

namespace {

// Stores the value and tells whether it differed, so that a setter does its follow-up work only on
// a real change.
template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

SmartTextInputField::SmartTextInputField() { EnforceTextHOverflow(); }

// The authored settings; run-time state starts fresh.
SmartTextInputField::SmartTextInputField(const SmartTextInputField& other)
    : Engine::Selectable(other),
      m_TextViewport(other.m_TextViewport),
      m_TextComponent(other.m_TextComponent),
      m_Placeholder(other.m_Placeholder),
      m_ContentType(other.m_ContentType),
      m_InputType(other.m_InputType),
      m_AsteriskChar(other.m_AsteriskChar),
      m_KeyboardType(other.m_KeyboardType),
      m_LineType(other.m_LineType),
      m_HideMobileInput(other.m_HideMobileInput),
      m_CharacterValidation(other.m_CharacterValidation),
      m_CharacterLimit(other.m_CharacterLimit),
      m_OnSubmit(other.m_OnSubmit),
      m_OnDidEndEdit(other.m_OnDidEndEdit),
      m_OnValueChanged(other.m_OnValueChanged),
      m_OnValidateInput(other.m_OnValidateInput),
      m_CaretColor(other.m_CaretColor),
      m_CustomCaretColor(other.m_CustomCaretColor),
      m_SelectionColor(other.m_SelectionColor),
      m_Text(other.m_Text),
      m_CaretBlinkRate(other.m_CaretBlinkRate),
      m_CaretWidth(other.m_CaretWidth),
      m_ReadOnly(other.m_ReadOnly),
      m_ShouldActivateOnSelect(other.m_ShouldActivateOnSelect) {}

// The registry is handed this object's address whenever a rebuild is requested, so the entry has
// to go before the object does.
SmartTextInputField::~SmartTextInputField() { Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

// ---------------------------------------------------------------- properties

SmartText* SmartTextInputField::textComponent() const { return m_TextComponent.get(); }
Engine::RectTransform* SmartTextInputField::textViewport() const { return m_TextViewport.get(); }
void SmartTextInputField::SetTextViewport(Engine::RectTransform* value) { m_TextViewport = value; }
Engine::Graphic* SmartTextInputField::placeholder() const { return m_Placeholder.get(); }
void SmartTextInputField::SetPlaceholder(Engine::Graphic* value) { m_Placeholder = value; }
Engine::CanvasRenderer* SmartTextInputField::caretRenderer() const { return m_CachedInputRenderer.get(); }

void SmartTextInputField::SetTextComponent(SmartText* value) {
    if (m_TextComponent.get() == value) return;
    // The old text must be released before the new one is hooked up: RemoveTextCallbacks clears
    // m_CallbackText, which AddTextCallbacks then sets again. With a null value it stays cleared.
    RemoveTextCallbacks(m_CallbackText.get());
    m_TextComponent = value;
    EnforceTextHOverflow();
    AddTextCallbacks(value);
    // A field put together in code gets its caret object once it has a text.
    if (value && !caretRenderer() && isActiveAndEnabled() && Engine::Application::isPlaying()) CreateCaretObject();
}

Engine::Color SmartTextInputField::caretColor() const {
    // Without a custom colour the caret follows the text's colour; the stored one is then just the
    // fallback for a field that has no text.
    if (m_CustomCaretColor) return m_CaretColor;
    if (SmartText* text = textComponent()) return text->color();
    return m_CaretColor;
}

void SmartTextInputField::SetCaretColor(Engine::Color value) {
    if (Change(m_CaretColor, value)) MarkGeometryAsDirty();
}
void SmartTextInputField::SetCustomCaretColor(bool value) {
    if (Change(m_CustomCaretColor, value)) MarkGeometryAsDirty();
}
void SmartTextInputField::SetSelectionColor(Engine::Color value) {
    if (Change(m_SelectionColor, value)) MarkGeometryAsDirty();
}
void SmartTextInputField::SetCaretBlinkRate(float value) {
    // The value is clamped before it is compared, so asking for 9 when the rate is already 4
    // changes nothing and does not restart the caret.
    if (Change(m_CaretBlinkRate, std::clamp(value, 0.0f, 4.0f)) && m_AllowInput) SetCaretActive();
}
void SmartTextInputField::SetCaretWidth(int value) {
    if (Change(m_CaretWidth, std::clamp(value, 1, 5))) MarkGeometryAsDirty();
}

void SmartTextInputField::SetCharacterLimit(int value) {
    // Negative limits become 0, which means no limit. The held text is not cut here; SetText
    // applies the limit to the next text it is given.
    if (!Change(m_CharacterLimit, std::max(0, value))) return;
    UpdateLabel();
    if (m_Keyboard) m_Keyboard->SetCharacterLimit(m_CharacterLimit);
}

void SmartTextInputField::SetContentType(ContentType value) {
    if (Change(m_ContentType, value)) EnforceContentType();
}

void SmartTextInputField::SetLineType(LineType value) {
    if (!Change(m_LineType, value)) return;
    // Standard and Autocorrected leave the line type open, while the other presets force a single
    // line. Changing it under one of those means the preset no longer describes the field, so it
    // becomes Custom.
    SetToCustomIfContentTypeIsNot({ContentType::Standard, ContentType::Autocorrected});
    EnforceTextHOverflow();
}

void SmartTextInputField::SetInputType(InputType value) {
    // A preset fixes input type, keyboard and validation together. Changing one of them alone
    // breaks the set, and Custom is the type that EnforceContentType leaves untouched.
    if (Change(m_InputType, value)) SetToCustom();
}
void SmartTextInputField::SetKeyboardType(Engine::TouchScreenKeyboardType value) {
    if (Change(m_KeyboardType, value)) SetToCustom();
}
void SmartTextInputField::SetCharacterValidation(CharacterValidation value) {
    if (Change(m_CharacterValidation, value)) SetToCustom();
}

// The engine knows no TV platform, where selecting would not mean typing.
bool SmartTextInputField::shouldActivateOnSelect() const { return m_ShouldActivateOnSelect; }

bool SmartTextInputField::shouldHideMobileInput() const {
    // The stored wish counts on the two phone platforms only; elsewhere the answer is true
    // whatever was set.
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android:
        case Engine::RuntimePlatform::IPhonePlayer: return m_HideMobileInput;
        default: return true;
    }
}

void SmartTextInputField::SetAsteriskChar(char16_t value) {
    if (Change(m_AsteriskChar, value)) UpdateLabel();
}

void SmartTextInputField::SetCaretPosition(int value) {
    // Both ends on the same index means a caret without a selection.
    SetSelectionAnchorPosition(value);
    SetSelectionFocusPosition(value);
}

void SmartTextInputField::SetSelectionAnchorPosition(int value) {
    // An open composition is displayed at m_CaretPosition (see UpdateLabel), so moving the caret
    // now would shift the half-entered text; the request is dropped.
    if (!compositionString().empty()) return;
    m_CaretPosition = ClampPos(value);
}

void SmartTextInputField::SetSelectionFocusPosition(int value) {
    if (!compositionString().empty()) return;
    m_CaretSelectPosition = ClampPos(value);
}

std::u16string SmartTextInputField::clipboard() { return Engine::Clipboard::GetText(); }
void SmartTextInputField::SetClipboard(std::u16string_view value) { Engine::Clipboard::SetText(value); }

const std::u16string& SmartTextInputField::compositionString() const {
    // The active input module's source comes first. If the event system, its module or the
    // module's input is missing, the engine's own composition string is used.
    if (Engine::EventSystem* es = Engine::EventSystem::current())
        if (Engine::BaseInputModule* module = es->currentInputModule())
            if (Engine::BaseInput* input = module->input()) return input->compositionString();
    return Engine::TextInput::compositionString();
}

int SmartTextInputField::compositionLength() const {
    // A read-only field takes no composed text, so it reports none even while a composition is
    // open elsewhere.
    if (m_ReadOnly) return 0;
    return static_cast<int>(compositionString().size());
}

// The size itself is a valid position, the caret after the last unit: for "abc", 9 becomes 3, 3
// stays and -2 becomes 0.
int SmartTextInputField::ClampPos(int pos) const { return std::clamp(pos, 0, static_cast<int>(m_Text.size())); }
// Unlike the public setters, this one and the next work during a composition too.
void SmartTextInputField::SetCaretPositionInternal(int value) { m_CaretPosition = ClampPos(value); }
void SmartTextInputField::SetCaretSelectPositionInternal(int value) { m_CaretSelectPosition = ClampPos(value); }

// ---------------------------------------------------------------- content types

void SmartTextInputField::EnforceContentType() {
    using KT = Engine::TouchScreenKeyboardType;
    // Writes the fields directly. Going through the public setters would call SetToCustom and lose
    // the very preset being applied.
    const auto set = [this](InputType input, KT keyboard, CharacterValidation validation) {
        m_InputType = input;
        m_KeyboardType = keyboard;
        m_CharacterValidation = validation;
    };
    switch (m_ContentType) {
        case ContentType::Standard: set(InputType::Standard, KT::Default, CharacterValidation::None); break;
        case ContentType::Autocorrected: set(InputType::AutoCorrect, KT::Default, CharacterValidation::None); break;
        case ContentType::IntegerNumber:
            m_LineType = LineType::SingleLine;
            set(InputType::Standard, KT::NumberPad, CharacterValidation::Integer);
            break;
        case ContentType::DecimalNumber:
            m_LineType = LineType::SingleLine;
            set(InputType::Standard, KT::NumbersAndPunctuation, CharacterValidation::Decimal);
            break;
        case ContentType::Alphanumeric:
            m_LineType = LineType::SingleLine;
            set(InputType::Standard, KT::ASCIICapable, CharacterValidation::Alphanumeric);
            break;
        case ContentType::Name:
            m_LineType = LineType::SingleLine;
            set(InputType::Standard, KT::NamePhonePad, CharacterValidation::Name);
            break;
        case ContentType::EmailAddress:
            m_LineType = LineType::SingleLine;
            set(InputType::Standard, KT::EmailAddress, CharacterValidation::EmailAddress);
            break;
        case ContentType::Password:
            m_LineType = LineType::SingleLine;
            set(InputType::Password, KT::Default, CharacterValidation::None);
            break;
        // Combines the masking of a password with the number pad and the integer rule.
        case ContentType::Pin:
            m_LineType = LineType::SingleLine;
            set(InputType::Password, KT::NumberPad, CharacterValidation::Integer);
            break;
        case ContentType::Custom: break;
    }
    // A preset may just have changed the line type, on which the text's horizontal overflow
    // depends.
    EnforceTextHOverflow();
}

// The generator must write the per-character records the caret is placed
// by, and the text must be free to run past its rectangle, which the
// viewport then scrolls.
void SmartTextInputField::EnforceTextHOverflow() {
    SmartText* text = textComponent();
    if (!text) return;
    text->SetHorizontalOverflow(multiLine() ? 0 : 1);
    text->SetVerticalOverflow(1);
    text->SetCacheForInputField(true);
}

void SmartTextInputField::SetToCustom() {
    if (m_ContentType != ContentType::Custom) m_ContentType = ContentType::Custom;
}

void SmartTextInputField::SetToCustomIfContentTypeIsNot(std::initializer_list<ContentType> allowed) {
    if (m_ContentType == ContentType::Custom) return;
    if (std::find(allowed.begin(), allowed.end(), m_ContentType) == allowed.end()) SetToCustom();
}

// ---------------------------------------------------------------- text and validation

bool SmartTextInputField::HasValidator() const {
    // SetText asks this to choose between filtering unit by unit and taking the string whole.
    return static_cast<bool>(m_OnValidateInput) || m_CharacterValidation != CharacterValidation::None;
}

char16_t SmartTextInputField::RunValidator(const std::u16string& text, int pos, char16_t ch) {
    // A custom validator replaces the built-in rule altogether, and it is still asked when the
    // field is disabled, unlike Validate.
    if (m_OnValidateInput) return m_OnValidateInput(text, pos, ch);
    return Validate(text, pos, ch);
}

void SmartTextInputField::SetText(std::u16string value, bool sendCallback) {
    // The comparison uses the value as given, before filtering. An equal text ends here, with no
    // callback and no label update.
    if (m_Text == value) return;
    // Zero is the validators' sign for a refused unit, so it cannot be text.
    std::erase(value, u'\0');
    if (!multiLine()) std::erase_if(value, [](char16_t c) { return c == u'\n' || c == u'\t'; });

    if (HasValidator()) {
        m_Text.clear();
        // The number rules are also handed the caret ends, and an end at 0 would let a dash in
        // anywhere. With the ends moved to the incoming length, "12-3" under Integer becomes
        // "123": the dash arrives at index 2 and is refused.
        m_CaretPosition = m_CaretSelectPosition = static_cast<int>(value.size());
        // The limit counts incoming units, not accepted ones: with a limit of 3 under Integer,
        // "1a23" is read as far as "1a2" and gives "12".
        const size_t count = m_CharacterLimit > 0 ? std::min(static_cast<size_t>(m_CharacterLimit), value.size())
                                                  : value.size();
        for (size_t i = 0; i < count; ++i) {
            // Each unit is judged against what has been accepted so far, always at its end, so
            // rules about neighbours see the filtered text and not the raw value.
            const char16_t c = RunValidator(m_Text, static_cast<int>(m_Text.size()), value[i]);
            if (c != 0) m_Text.push_back(c);
        }
    } else {
        if (m_CharacterLimit > 0 && value.size() > static_cast<size_t>(m_CharacterLimit))
            value.resize(static_cast<size_t>(m_CharacterLimit));
        m_Text = std::move(value);
    }

    // The on-screen keyboard receives the filtered text, so that the two do not drift apart.
    if (m_Keyboard) m_Keyboard->SetText(m_Text);
    const int length = static_cast<int>(m_Text.size());
    // A shorter text may leave the ends behind it. If the anchor is past the end, the selection
    // collapses there; if only the focus is, a selection remains: anchor 2 and focus 5 in a text
    // of length 3 become 2 and 3.
    if (m_CaretPosition > length) {
        m_CaretPosition = m_CaretSelectPosition = length;
    } else if (m_CaretSelectPosition > length) {
        m_CaretSelectPosition = length;
    }
    // Listeners run before the label is refreshed. One that sets the text again is still followed
    // by a label built from the newest m_Text.
    if (sendCallback) SendOnValueChanged();
    UpdateLabel();
}

char16_t SmartTextInputField::Validate(const std::u16string& text, int pos, char16_t ch) {
    // A disabled field applies no built-in rule, so text set from code passes unchanged.
    if (m_CharacterValidation == CharacterValidation::None || !enabled()) return ch;
    namespace C = InputFieldCharacters;
    switch (m_CharacterValidation) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal:
            // The rule needs the live caret ends besides the text, to see whether the selection
            // touches the start.
            return C::ValidateNumber(m_CharacterValidation == CharacterValidation::Decimal, text, pos, ch,
                                     caretPositionInternal(), caretSelectPositionInternal());
        case CharacterValidation::Alphanumeric: return C::ValidateAlphanumeric(ch);
        case CharacterValidation::Name: return C::ValidateName(text, pos, ch);
        case CharacterValidation::EmailAddress: return C::ValidateEmailAddress(text, pos, ch);
        case CharacterValidation::None: break;
    }
    // A mode without a case of its own lets the character through.
    return ch;
}

void SmartTextInputField::SendOnValueChanged() { m_OnValueChanged.Invoke(m_Text); }
void SmartTextInputField::SendOnSubmit() { m_OnSubmit.Invoke(m_Text); }
void SmartTextInputField::SendOnEndEdit() { m_OnDidEndEdit.Invoke(m_Text); }

void SmartTextInputField::SendOnValueChangedAndUpdateLabel() {
    SendOnValueChanged();
    UpdateLabel();
}

// ---------------------------------------------------------------- label

void SmartTextInputField::UpdateLabel() {
    SmartText* text = textComponent();
    // Setting the label's text can come back here through TextVerticesDirty. The flag ends that
    // loop, so a return added between raising and clearing it would freeze the label for good.
    if (!text || !text->activeFont() || m_PreventFontCallback) return;
    m_PreventFontCallback = true;

    std::u16string fullText;
    Engine::EventSystem* es = Engine::EventSystem::current();
    const std::u16string& composition = compositionString();
    // Only the selected field shows the composition, since the string itself is shared by all
    // fields.
    if (es && es->currentSelectedGameObject() == gameObject() && !composition.empty()) {
        m_IsCompositionActive = true;
        const size_t anchor = static_cast<size_t>(std::clamp(m_CaretPosition, 0, static_cast<int>(m_Text.size())));
        // With "abcd", the caret at 2 and the composition "xy", the label shows "abxycd". m_Text
        // is left alone until the units are really typed.
        fullText = m_Text.substr(0, anchor) + composition + m_Text.substr(anchor);
    } else {
        m_IsCompositionActive = false;
        // Raised whenever no composition is shown, so the next one begins with the flag set.
        m_ShouldUpdateIMEWindowPosition = true;
        fullText = m_Text;
    }

    // One mask character per UTF-16 unit keeps the label as long as the real text, so an index
    // into one is valid in the other. An open composition is masked too.
    std::u16string shown =
        m_InputType == InputType::Password ? std::u16string(fullText.size(), m_AsteriskChar) : fullText;

    // Judged by the full text, so a composition alone already hides the placeholder.
    if (Engine::Graphic* ph = placeholder()) ph->SetEnabled(fullText.empty());
    if (!fullText.empty()) SetCaretVisible();

    text->SetText(std::move(shown));
    MarkGeometryAsDirty();
    m_PreventFontCallback = false;
}

void SmartTextInputField::MarkGeometryAsDirty() {
    // Nothing is built here. The registry calls Rebuild later, which does the work in its last
    // phase.
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void SmartTextInputField::UpdateCaretMaterial() {
    SmartText* text = textComponent();
    Engine::CanvasRenderer* renderer = caretRenderer();
    if (!text || !renderer) return;
    // The caret takes the material as the text modifies it, so what the text does to its own
    // material holds for the caret as well.
    renderer->SetMaterial(text->GetModifiedMaterial(Engine::Graphic::defaultGraphicMaterial()), InputFieldWhiteTexture());
}

void SmartTextInputField::TextVerticesDirty() {
    // UpdateLabel marks the geometry too, but returns early without a font or while an update is
    // running, so the mark is made here first.
    MarkGeometryAsDirty();
    UpdateLabel();
}

void SmartTextInputField::AddTextCallbacks(SmartText* text) {
    if (!text) return;
    text->RegisterDirtyVerticesCallback(Base::Delegate<void()>(this, &SmartTextInputField::TextVerticesDirty));
    text->RegisterDirtyMaterialCallback(Base::Delegate<void()>(this, &SmartTextInputField::UpdateCaretMaterial));
    // Records which text holds the callbacks, because m_TextComponent may point elsewhere by the
    // time they are removed.
    m_CallbackText = text;
}

void SmartTextInputField::RemoveTextCallbacks(SmartText* text) {
    if (!text) return;
    // The delegates must name the same object and methods as in AddTextCallbacks, or the
    // registered ones would stay behind.
    text->UnregisterDirtyVerticesCallback(Base::Delegate<void()>(this, &SmartTextInputField::TextVerticesDirty));
    text->UnregisterDirtyMaterialCallback(Base::Delegate<void()>(this, &SmartTextInputField::UpdateCaretMaterial));
    m_CallbackText.reset();
}

// ---------------------------------------------------------------- layout

float SmartTextInputField::preferredWidth() const {
    SmartText* text = textComponent();
    if (!text || !text->activeFont()) return 0.0f;
    // Measures m_Text, so an open composition does not change the size asked for. The zero extents
    // leave the line unbounded.
    return text->cachedSmartTextGeneratorForLayout().GetPreferredWidth(
               m_Text, text->GetGenerationSettings({0.0f, 0.0f}), text->imageSet()) /
           text->pixelsPerUnit();
}

float SmartTextInputField::preferredHeight() const {
    SmartText* text = textComponent();
    if (!text || !text->activeFont()) return 0.0f;
    Engine::RectTransform* viewport = textViewport();
    // Lines wrap at the viewport's width; without a viewport the 0 means no wrapping bound.
    const float width = viewport ? viewport->rect().width : 0.0f;
    return text->cachedSmartTextGeneratorForLayout().GetPreferredHeight(
               m_Text, text->GetGenerationSettings({width, 0.0f}), text->imageSet()) /
           text->pixelsPerUnit();
}

// ---------------------------------------------------------------- life cycle

void SmartTextInputField::Awake() {
    Engine::Selectable::Awake();
    if (!s_IsQuestDeviceEvaluated) {
        s_IsQuestDevice = Engine::SystemInfo::deviceModel() == kOculusQuestDeviceModel;
        s_IsQuestDeviceEvaluated = true;
    }
}

void SmartTextInputField::OnEnable() {
    Engine::Selectable::OnEnable();
    if (Engine::Application::isPlaying()) {
        // The caret object is made once and kept across disabling. On a later enable it just gets
        // its material back, since OnDisable cleared the renderer.
        if (!caretRenderer() && textComponent()) {
            CreateCaretObject();
        } else if (Engine::CanvasRenderer* renderer = caretRenderer()) {
            renderer->SetMaterial(Engine::Graphic::defaultGraphicMaterial(), InputFieldWhiteTexture());
        }
    }
    if (SmartText* text = textComponent()) {
        // A field read from content gets its text's settings here.
        EnforceTextHOverflow();
        // Paired with the removal in OnDisable, so a disabled field no longer reacts to its text.
        AddTextCallbacks(text);
        UpdateLabel();
    }
}

// A caret graphic first under the text's parent, so it draws behind the text.
void SmartTextInputField::CreateCaretObject() {
    const InputFieldCaretObject caret = MakeInputFieldCaretObject(
        "Caret", *textComponent(), gameObject()->layer(), Engine::Graphic::defaultGraphicMaterial(), true);
    caretRectTrans = caret.rect;
    m_CachedInputRenderer = caret.renderer;
    // Has to follow the two assignments, since it reads caretRectTrans and does nothing while that
    // is empty.
    AssignPositioningIfNeeded();
}

// The caret object keeps the text's placement, so caret positions taken in
// the text's space land on the text.
void SmartTextInputField::AssignPositioningIfNeeded() {
    SmartText* text = textComponent();
    Engine::RectTransform* caret = caretRectTrans.get();
    if (!text || !caret || !text->rectTransform()) return;
    MatchTextPlacement(*text->rectTransform(), *caret);
}

void SmartTextInputField::OnDisable() {
    // Routines end with the object; their handles must not outlive them.
    StopCoroutine(m_BlinkCoroutine);
    // An emptied handle also tells later code that no routine is running.
    m_BlinkCoroutine = {};
    StopCoroutine(m_DragCoroutine);
    m_DragCoroutine = {};
    m_UpdateDrag = false;
    // Editing ends while the text callbacks and the caret renderer are still in place; both are
    // taken down afterwards.
    DeactivateInputField();
    RemoveTextCallbacks(m_CallbackText.get());
    Engine::CanvasUpdateRegistry::DisableCanvasElementForRebuild(this);
    // The caret is drawn by an object of its own, which can stay active when this component is
    // disabled, so its last picture must be cleared explicitly.
    if (Engine::CanvasRenderer* renderer = caretRenderer()) renderer->Clear();
    m_Mesh.reset();
    Engine::Selectable::OnDisable();
}

void SmartTextInputField::OnDestroy() {
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    Engine::Selectable::OnDestroy();
}

void SmartTextInputField::Rebuild(Engine::CanvasUpdate update) {
    // Earlier phases are ignored: by the last one the layout has settled, and the caret is built
    // against the text's final placement.
    if (update == Engine::CanvasUpdate::LatePreRender) UpdateGeometry();
}

void SmartTextInputField::DoStateTransition(SelectionState state, bool instant) {
    // The first press goes through as Pressed and raises the flag. While it is up, each requested
    // state is replaced by Selected, so a pointer leaving the field does not take away its focused
    // look.
    if (m_HasDoneFocusTransition) {
        state = SelectionState::Selected;
    } else if (state == SelectionState::Pressed) {
        m_HasDoneFocusTransition = true;
    }
    Engine::Selectable::DoStateTransition(state, instant);
}

}  // namespace Corvane::UI
