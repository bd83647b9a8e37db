// Properties, content types, the text setter, the label and the life cycle
// of the game's name field.
#include "ui/framework/input/VitrelSmartTextInputField.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/Font.h"
#include "engine/text/TextInput.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/input/InputFieldCaret.h"
#include "ui/framework/input/InputFieldCharacters.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Vitrel {

namespace {
// Stores the value and reports whether it differed from the old one. The setters below use that
// answer to skip their follow-up work, so setting the current value again causes no label update
// and no switch to Custom.
template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

SmartTextInputField::SmartTextInputField() { EnforceTextHOverflow(); }

// Takes over settings, listeners and text, while run-time state keeps its in-class defaults: no
// keyboard, caret at 0, no focus, no caret object, no coroutines. m_CallbackText is left out on
// purpose of this split as well: the callbacks are bound to the source object, so the copy has to
// register its own in OnEnable.
SmartTextInputField::SmartTextInputField(const SmartTextInputField& other)
    : Engine::Selectable(other),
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
      m_OnEndEdit(other.m_OnEndEdit),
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

// Repeats what OnDestroy does, so that a field deleted without that hook, such as a discarded
// clone, leaves no pointer to itself in the registry.
SmartTextInputField::~SmartTextInputField() { Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

// ---------------------------------------------------------------- properties

SmartText* SmartTextInputField::textComponent() const { return m_TextComponent.get(); }
Engine::Graphic* SmartTextInputField::placeholder() const { return m_Placeholder.get(); }
// Does not touch the graphic's enabled state; the next UpdateLabel sets that from the text.
void SmartTextInputField::SetPlaceholder(Engine::Graphic* value) { m_Placeholder = value; }

void SmartTextInputField::SetTextComponent(SmartText* value) {
    if (m_TextComponent.get() == value) return;
    // Unhooks the label recorded in m_CallbackText, which is the one that really holds the
    // callbacks. This has to come before AddTextCallbacks, which overwrites that record.
    RemoveTextCallbacks(m_CallbackText.get());
    m_TextComponent = value;
    EnforceTextHOverflow();
    AddTextCallbacks(value);
}

Engine::Color SmartTextInputField::caretColor() const {
    // The stored colour applies when it was marked custom or when there is no label to follow;
    // otherwise the caret takes the label's colour.
    if (m_CustomCaretColor || !textComponent()) return m_CaretColor;
    return textComponent()->color();
}

void SmartTextInputField::SetCharacterLimit(int value) {
    // Zero means no limit, and negative values are folded into it: -5 is stored as 0. Text already
    // longer than the new limit is not cut here; the limit takes effect on the next SetText that
    // brings a different value.
    if (!Change(m_CharacterLimit, std::max(0, value))) return;
    UpdateLabel();
    if (m_Keyboard) m_Keyboard->SetCharacterLimit(m_CharacterLimit);
}

void SmartTextInputField::SetContentType(ContentType value) {
    // The preset is applied on a real change only, so choosing the type already in force leaves
    // the dependent settings as they are.
    if (Change(m_ContentType, value)) EnforceContentType();
}

void SmartTextInputField::SetLineType(LineType value) {
    if (!Change(m_LineType, value)) return;
    // Standard and Autocorrected leave the line type open, so they survive the change. The other
    // presets force a single line and would no longer describe the field, hence the move to
    // Custom.
    if (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected) SetToCustom();
    EnforceTextHOverflow();
}

void SmartTextInputField::SetInputType(InputType value) {
    // The preset dictates this setting, so once it is set by hand the content type no longer
    // holds. The same goes for the keyboard type and the validation below.
    if (Change(m_InputType, value)) SetToCustom();
}
void SmartTextInputField::SetKeyboardType(Engine::TouchScreenKeyboardType value) {
    if (Change(m_KeyboardType, value)) SetToCustom();
}
void SmartTextInputField::SetCharacterValidation(CharacterValidation value) {
    if (Change(m_CharacterValidation, value)) SetToCustom();
}
void SmartTextInputField::SetAsteriskChar(char16_t value) {
    if (Change(m_AsteriskChar, value)) UpdateLabel();
}

bool SmartTextInputField::shouldHideMobileInput() const {
    // The stored choice counts on phones only. Elsewhere the answer is true, which also lets
    // UpdateGeometry create the caret object there.
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    if (platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer)
        return m_HideMobileInput;
    return true;
}

void SmartTextInputField::SetCaretPosition(int value) {
    // Moving both ends to the same place leaves nothing selected.
    SetSelectionAnchorPosition(value);
    SetSelectionFocusPosition(value);
}
void SmartTextInputField::SetSelectionAnchorPosition(int value) {
    // Ignored while an input method is composing, since the composed text is shown at the anchor
    // and moving it would make that text jump. Out-of-range values are clamped: with "Anna", 9
    // becomes 4.
    if (compositionString().empty()) m_CaretPosition = ClampPos(value);
}
void SmartTextInputField::SetSelectionFocusPosition(int value) {
    if (compositionString().empty()) m_CaretSelectPosition = ClampPos(value);
}

const std::u16string& SmartTextInputField::compositionString() const {
    // Asks the active input module's source first, so a module that supplies its own input is
    // respected, and falls back to the engine's global text input when any link in the chain is
    // null.
    if (Engine::EventSystem* es = Engine::EventSystem::current())
        if (Engine::BaseInputModule* module = es->currentInputModule())
            if (Engine::BaseInput* input = module->input()) return input->compositionString();
    return Engine::TextInput::compositionString();
}

int SmartTextInputField::compositionLength() const {
    // A read-only field takes no composed text, so its caret positions must not be shifted by it.
    return m_ReadOnly ? 0 : static_cast<int>(compositionString().size());
}

// The text's size is itself a valid position, the one after the last character: "Anna" allows 0 to
// 4.
int SmartTextInputField::ClampPos(int pos) const { return std::clamp(pos, 0, static_cast<int>(m_Text.size())); }

// ---------------------------------------------------------------- content types

void SmartTextInputField::EnforceContentType() {
    using KT = Engine::TouchScreenKeyboardType;
    using CV = CharacterValidation;
    // The settings that one content type dictates, gathered so that they are applied together
    // after the switch.
    struct Row {
        bool singleLine;
        InputType input;
        KT keyboard;
        CV validation;
    };
    Row row{};
    switch (m_ContentType) {
        case ContentType::Standard: row = {false, InputType::Standard, KT::Default, CV::None}; break;
        case ContentType::Autocorrected: row = {false, InputType::AutoCorrect, KT::Default, CV::None}; break;
        case ContentType::IntegerNumber: row = {true, InputType::Standard, KT::NumberPad, CV::Integer}; break;
        case ContentType::DecimalNumber:
            row = {true, InputType::Standard, KT::NumbersAndPunctuation, CV::Decimal};
            break;
        case ContentType::Alphanumeric: row = {true, InputType::Standard, KT::ASCIICapable, CV::Alphanumeric}; break;
        case ContentType::Name: row = {true, InputType::Standard, KT::NamePhonePad, CV::Name}; break;
        case ContentType::EmailAddress: row = {true, InputType::Standard, KT::EmailAddress, CV::EmailAddress}; break;
        case ContentType::Password: row = {true, InputType::Password, KT::Default, CV::None}; break;
        // Masked like a password, but with the number pad and integer validation.
        case ContentType::Pin: row = {true, InputType::Password, KT::NumberPad, CV::Integer}; break;
        case ContentType::Username: row = {true, InputType::Standard, KT::Default, CV::Username}; break;
        // Returns before the assignments below, which would otherwise overwrite the settings
        // chosen by hand.
        case ContentType::Custom: EnforceTextHOverflow(); return;
    }
    // Presets can force a single line but never restore several: a multi-line field switched to
    // Pin and then back to Standard stays single-line until SetLineType is called.
    if (row.singleLine) m_LineType = LineType::SingleLine;
    // The members are written directly because the public setters would call SetToCustom and so
    // discard the content type being applied.
    m_InputType = row.input;
    m_KeyboardType = row.keyboard;
    m_CharacterValidation = row.validation;
    EnforceTextHOverflow();
}

// The label neither scrolls nor places a caret, so only the wrapping is set.
void SmartTextInputField::EnforceTextHOverflow() {
    if (SmartText* text = textComponent()) text->SetHorizontalOverflow(multiLine() ? 0 : 1);
}

void SmartTextInputField::SetToCustom() { m_ContentType = ContentType::Custom; }

// ---------------------------------------------------------------- text and validation

bool SmartTextInputField::HasValidator() const {
    // Decides which way SetText goes: character by character through a validator, or as one block.
    return static_cast<bool>(m_OnValidateInput) || m_CharacterValidation != CharacterValidation::None;
}

char16_t SmartTextInputField::RunValidator(const std::u16string& text, int pos, char16_t ch) {
    // A custom delegate replaces the built-in rule rather than adding to it. In both cases a zero
    // result means the character is dropped.
    if (m_OnValidateInput) return m_OnValidateInput(text, pos, ch);
    return Validate(text, pos, ch);
}

void SmartTextInputField::SetText(std::u16string value, bool sendCallback) {
    // An equal value is a complete no-op: no event, no label update, nothing sent to the keyboard.
    if (m_Text == value) return;
    // Unwanted characters go before the limit is applied, so they use up none of it: on a
    // single-line field with a limit of 4, "An\nna" still yields all of "Anna".
    std::erase(value, u'\0');
    if (!multiLine()) std::erase_if(value, [](char16_t c) { return c == u'\n' || c == u'\t'; });
    if (HasValidator()) {
        // Emptied first because the validator is handed the text accepted so far and judges each
        // new character as an addition at its end.
        m_Text.clear();
        // Number validation also reads the caret, so both ends are put at the end of the incoming
        // value. They may lie beyond m_Text during the loop and are pulled back further down.
        m_CaretPosition = m_CaretSelectPosition = static_cast<int>(value.size());
        // The limit counts characters offered, not accepted: with a limit of 3 and five
        // characters, the first three are tried, and if one is refused two remain.
        const size_t count = m_CharacterLimit > 0 ? std::min(static_cast<size_t>(m_CharacterLimit), value.size())
                                                  : value.size();
        for (size_t i = 0; i < count; ++i)
            if (const char16_t c = RunValidator(m_Text, static_cast<int>(m_Text.size()), value[i])) m_Text.push_back(c);
    } else {
        if (m_CharacterLimit > 0 && value.size() > static_cast<size_t>(m_CharacterLimit))
            value.resize(static_cast<size_t>(m_CharacterLimit));
        m_Text = std::move(value);
    }
    // The keyboard receives the cleaned and validated text, not the caller's argument, so both
    // sides hold the same string.
    if (m_Keyboard) m_Keyboard->SetText(m_Text);
    const int length = static_cast<int>(m_Text.size());
    // Keeps both ends inside the new text. With a length of 3, anchor 5 and focus 2 both become 3,
    // whereas anchor 1 and focus 5 become 1 and 3, which keeps the part of the selection that
    // still exists.
    if (m_CaretPosition > length) {
        m_CaretPosition = m_CaretSelectPosition = length;
    } else if (m_CaretSelectPosition > length) {
        m_CaretSelectPosition = length;
    }
    // Listeners run before the label is refreshed. As UpdateLabel reads m_Text afresh, a listener
    // that sets the text again still gets its own text shown.
    if (sendCallback) SendOnValueChanged();
    UpdateLabel();
}

char16_t SmartTextInputField::Validate(const std::u16string& text, int pos, char16_t ch) {
    namespace C = InputFieldCharacters;
    // A disabled field lets every character through the built-in rules, so text set while it is
    // disabled is not filtered by them.
    if (m_CharacterValidation == CharacterValidation::None || !enabled()) return ch;
    switch (m_CharacterValidation) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal:
            // Numbers are the one case that needs the selection as well as the position; the other
            // rules look at the character alone or with its surrounding text.
            return C::ValidateNumber(m_CharacterValidation == CharacterValidation::Decimal, text, pos, ch,
                                     caretPositionInternal(), caretSelectPositionInternal());
        case CharacterValidation::Alphanumeric: return C::ValidateAlphanumeric(ch);
        case CharacterValidation::Name: return C::ValidateNameWithoutHyphens(text, pos, ch);
        case CharacterValidation::EmailAddress: return C::ValidateEmailAddress(text, pos, ch);
        case CharacterValidation::Username: return C::ValidateUsername(ch);
        case CharacterValidation::None: break;
    }
    return ch;
}

void SmartTextInputField::SendOnValueChanged() { m_OnValueChanged.Invoke(m_Text); }
// Raises the end-edit event, in spite of the method's name, with the current text.
void SmartTextInputField::SendOnSubmit() { m_OnEndEdit.Invoke(m_Text); }
void SmartTextInputField::SendOnValueChangedAndUpdateLabel() {
    SendOnValueChanged();
    UpdateLabel();
}

// ---------------------------------------------------------------- label

// The label shows the text from m_DrawStart to m_DrawEnd. The end follows
// the text at every update, focused or not, so the player sees everything
// they type.
void SmartTextInputField::UpdateLabel() {
    SmartText* text = textComponent();
    // The flag stops recursion: writing to the label can mark its vertices dirty, which calls
    // TextVerticesDirty and so comes back here. It is cleared on the last line, so any early
    // return added in between must clear it too, or the label would never update again.
    if (!text || !text->activeFont() || m_PreventFontCallback) return;
    m_PreventFontCallback = true;

    std::u16string fullText = m_Text;
    Engine::EventSystem* es = Engine::EventSystem::current();
    const std::u16string& composition = compositionString();
    // Composed text appears only in the field that is currently selected; other fields see the
    // same global string and must ignore it.
    if (es && es->currentSelectedGameObject() == gameObject() && !composition.empty()) {
        // Uses the stored anchor, not caretPositionInternal(), which already includes the composed
        // length. The clamp matters because substr throws beyond the end. With "Ana", anchor 2 and
        // composed "n", the label reads "Anna" while m_Text stays "Ana".
        const size_t anchor = static_cast<size_t>(ClampPos(m_CaretPosition));
        fullText = m_Text.substr(0, anchor) + composition + m_Text.substr(anchor);
    }
    // Masking comes after the composed text is merged in, so characters still being composed are
    // hidden too.
    if (m_InputType == InputType::Password) fullText.assign(fullText.size(), m_AsteriskChar);
    // Without focus the text is shown from its beginning.
    if (!m_AllowInput) m_DrawStart = 0;
    m_DrawEnd = static_cast<int>(fullText.size());

    std::u16string shown;
    if (!fullText.empty()) {
        // The stored start can lie beyond a text that has just become shorter, and substr would
        // throw.
        const size_t start = static_cast<size_t>(std::clamp(m_DrawStart, 0, static_cast<int>(fullText.size())));
        shown = fullText.substr(start, static_cast<size_t>(std::min<int>(m_DrawEnd, static_cast<int>(fullText.size()))) - start);
        SetCaretVisible();
    }
    // Tests the merged text, so the placeholder disappears as soon as composing starts, before
    // anything is in m_Text.
    if (Engine::Graphic* ph = placeholder()) ph->SetEnabled(fullText.empty());
    text->SetText(std::move(shown));
    MarkGeometryAsDirty();
    m_PreventFontCallback = false;
}

void SmartTextInputField::MarkGeometryAsDirty() {
    // Only queues the field; the work is done when the registry calls Rebuild.
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void SmartTextInputField::UpdateCaretMaterial() {
    SmartText* text = textComponent();
    // There is no caret object before the first UpdateGeometry that makes one, so calls before
    // that, such as the first from OnEnable, have nothing to update.
    if (!text || !caretRenderer()) return;
    caretRenderer()->SetMaterial(text->GetModifiedMaterial(Engine::Graphic::defaultGraphicMaterial()),
                                 InputFieldWhiteTexture());
}

void SmartTextInputField::TextVerticesDirty() {
    // Runs when the label reports dirty vertices. Since UpdateLabel writes the field's text again,
    // a text put straight into the label by other code is replaced.
    MarkGeometryAsDirty();
    UpdateLabel();
}

void SmartTextInputField::AddTextCallbacks(SmartText* text) {
    if (!text) return;
    text->RegisterDirtyVerticesCallback(Base::Delegate<void()>(this, &SmartTextInputField::TextVerticesDirty));
    text->RegisterDirtyMaterialCallback(Base::Delegate<void()>(this, &SmartTextInputField::UpdateCaretMaterial));
    // Remembers where the callbacks were placed, so they can be removed from that label even after
    // m_TextComponent points to another.
    m_CallbackText = text;
}

void SmartTextInputField::RemoveTextCallbacks(SmartText* text) {
    if (!text) return;
    // The delegates are rebuilt from the same object and methods as in AddTextCallbacks; the two
    // lists have to stay in step.
    text->UnregisterDirtyVerticesCallback(Base::Delegate<void()>(this, &SmartTextInputField::TextVerticesDirty));
    text->UnregisterDirtyMaterialCallback(Base::Delegate<void()>(this, &SmartTextInputField::UpdateCaretMaterial));
    // With the record cleared, a second removal passes null and returns at once.
    m_CallbackText.reset();
}

// ---------------------------------------------------------------- layout

float SmartTextInputField::preferredWidth() const {
    SmartText* text = textComponent();
    if (!text || !text->activeFont()) return 0.0f;
    // Measures m_Text itself, without composed text or masking. The division turns generator
    // pixels into layout units: 240 pixels at 2 pixels per unit give 120.
    return text->cachedSmartTextGeneratorForLayout().GetPreferredWidth(
               m_Text, text->GetGenerationSettings({0.0f, 0.0f}), text->imageSet()) /
           text->pixelsPerUnit();
}

float SmartTextInputField::preferredHeight() const {
    SmartText* text = textComponent();
    if (!text || !text->activeFont() || !text->rectTransform()) return 0.0f;
    // Height depends on where lines wrap, so the label's current width is passed in, and without a
    // rect transform there is no answer but zero.
    const float width = text->rectTransform()->rect().width;
    return text->cachedSmartTextGeneratorForLayout().GetPreferredHeight(
               m_Text, text->GetGenerationSettings({width, 0.0f}), text->imageSet()) /
           text->pixelsPerUnit();
}

// ---------------------------------------------------------------- life cycle

void SmartTextInputField::OnEnable() {
    Engine::Selectable::OnEnable();
    m_DrawStart = 0;
    m_DrawEnd = static_cast<int>(m_Text.size());
    UpdateCaretMaterial();
    if (SmartText* text = textComponent()) {
        EnforceTextHOverflow();
        // Hooking up before the first UpdateLabel is harmless, because the guard flag there
        // swallows the notifications that update causes.
        AddTextCallbacks(text);
        UpdateLabel();
    }
}

void SmartTextInputField::OnDisable() {
    // Both coroutines work on this field, so they are stopped and their handles dropped before the
    // rest is taken down.
    StopCoroutine(m_BlinkCoroutine);
    m_BlinkCoroutine = {};
    StopCoroutine(m_DragCoroutine);
    m_DragCoroutine = {};
    m_UpdateDrag = false;
    DeactivateInputField();
    // From here on, changes to the label no longer reach the disabled field; OnEnable registers
    // again.
    RemoveTextCallbacks(m_CallbackText.get());
    Engine::CanvasUpdateRegistry::DisableCanvasElementForRebuild(this);
    // Empties the caret's renderer so that nothing of it stays on screen while the field is off.
    if (Engine::CanvasRenderer* renderer = caretRenderer()) renderer->Clear();
    Engine::Selectable::OnDisable();
}

void SmartTextInputField::OnDestroy() {
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    Engine::Selectable::OnDestroy();
}

void SmartTextInputField::Rebuild(Engine::CanvasUpdate update) {
    // Geometry waits for the last stage before rendering; calls for the earlier stages are
    // ignored.
    if (update == Engine::CanvasUpdate::LatePreRender) UpdateGeometry();
}

// The caret object is made once the phone keyboard's own input line is
// hidden; it stays empty, as the field draws neither caret nor selection.
void SmartTextInputField::UpdateGeometry() {
    if (!shouldHideMobileInput()) return;
    SmartText* text = textComponent();
    if (!caretRenderer() && text) {
        SmartText& label = *text;
        const InputFieldCaretObject caret = MakeInputFieldCaretObject(
            gameObject()->name() + " Input Caret", label, gameObject()->layer(),
            label.GetModifiedMaterial(Engine::Graphic::defaultGraphicMaterial()), false);
        // Both references must be stored before AssignPositioningIfNeeded, which reads
        // caretRectTrans, and the renderer also keeps this block from making a second object.
        caretRectTrans = caret.rect;
        m_CachedInputRenderer = caret.renderer;
        AssignPositioningIfNeeded();
    }
    if (Engine::CanvasRenderer* renderer = caretRenderer()) renderer->SetMesh(Engine::CanvasMesh{});
}

void SmartTextInputField::AssignPositioningIfNeeded() {
    SmartText* text = textComponent();
    Engine::RectTransform* caret = caretRectTrans.get();
    if (text && caret && text->rectTransform()) MatchTextPlacement(*text->rectTransform(), *caret);
}

void SmartTextInputField::DoStateTransition(SelectionState state, bool instant) {
    // The first press is shown as Pressed and sets the flag; every later state is then shown as
    // Selected until the flag is cleared. So Pressed followed by Normal displays Pressed, then
    // Selected, and the field keeps looking active while it is edited.
    if (m_HasDoneFocusTransition) {
        state = SelectionState::Selected;
    } else if (state == SelectionState::Pressed) {
        m_HasDoneFocusTransition = true;
    }
    Engine::Selectable::DoStateTransition(state, instant);
}

}  // namespace Corvane::UI::Vitrel
