// Focus, the phone keyboard, keys, editing and pointer input of the game's
// name field.
#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/text/Font.h"
#include "engine/text/TextInput.h"
#include "engine/text/Clipboard.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "localisation/ThaiReformatting.h"
#include "ui/framework/input/InputFieldKeys.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI::Vitrel {

namespace {
// Append takes one UTF-16 unit at a time, so a character beyond U+FFFF would arrive as two halves.
// U+1F600, for example, is D83D DE00; both lie in this range and both are dropped, so no lone half
// is inserted.
bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
}  // namespace

// Tells who owns the text. When true, keys and paste edit m_Text here; when false,
// ProcessKeyboardText copies the text from the keyboard and Append refuses input. With a touch
// keyboard the answer is fresh only after ActivateInputFieldInternal has opened it.
bool SmartTextInputField::InPlaceEditing() const {
    return !Engine::TouchScreenKeyboard::isSupported() || m_TouchKeyboardAllowsInPlaceEditing;
}

// ---------------------------------------------------------------- focus

void SmartTextInputField::ActivateInputField() {
    // Activation is only requested here and LateUpdate carries it out. A field that is inactive,
    // not interactable or without a font drops the request.
    SmartText* text = textComponent();
    if (!text || !text->activeFont() || !IsActive() || !IsInteractable()) return;
    // A focused field whose keyboard was put away gets the same keyboard back with the current
    // text. LateUpdate then finds the field focused and merely clears the request, so
    // m_OriginalText still holds the text from the start of the edit.
    if (isFocused() && m_Keyboard && !m_Keyboard->active()) {
        m_Keyboard->SetActive(true);
        m_Keyboard->SetText(m_Text);
    }
    m_ShouldActivateNextUpdate = true;
}

// The keyboard opens wherever the device has one; whether the field may
// edit in place is asked of it once it is open.
void SmartTextInputField::ActivateInputFieldInternal() {
    Engine::EventSystem* es = Engine::EventSystem::current();
    if (!es) return;
    // If this selection leads back to OnSelect, the request it sets is harmless: LateUpdate clears
    // the flag after this method returns.
    if (es->currentSelectedGameObject() != gameObject()) es->SetSelectedGameObject(gameObject());
    const bool keyboardUsed = Engine::TouchScreenKeyboard::isSupported();
    if (keyboardUsed) {
        Engine::BaseInputModule* module = es->currentInputModule();
        Engine::BaseInput* input = module ? module->input() : nullptr;
        if (input && input->touchSupported()) Engine::TouchScreenKeyboard::SetHideInput(shouldHideMobileInput());
        const bool secure = m_InputType == InputType::Password;
        m_Keyboard = Engine::TouchScreenKeyboard::Open(m_Text, m_KeyboardType,
                                                       m_InputType == InputType::AutoCorrect && !secure, multiLine(),
                                                       secure, false, u"", m_CharacterLimit);
        m_TouchKeyboardAllowsInPlaceEditing = Engine::TouchScreenKeyboard::isInPlaceEditingAllowed();
        if (!InPlaceEditing()) MoveTextEnd(false);
    }
    // With everything selected, the first typed character replaces the old name, since Insert
    // deletes the selection first. A keyboard that owns the text gets the caret at the end
    // instead.
    if (!keyboardUsed || InPlaceEditing()) {
        Engine::TextInput::SetImeCompositionMode(Engine::IMECompositionMode::On);
        SelectAll();
    }
    // Kept for a cancel: DeactivateInputField puts this text back when m_WasCanceled is set, so it
    // must be taken before the edit changes anything.
    m_OriginalText = m_Text;
    // This must be set before SetCaretVisible, which returns at once while m_AllowInput is false.
    m_AllowInput = true;
    m_WasCanceled = false;
    SetCaretVisible();
    UpdateLabel();
}

// The name is reported once, with its Thai vowels in their drawing order.
void SmartTextInputField::DeactivateInputField() {
    // An edit can be ended twice, first by a finishing key in OnUpdateSelected and later by
    // OnDeselect. The flag lets the first call through and is cleared before SendOnSubmit, so a
    // listener that leads back here does not report the name again.
    if (!m_AllowInput) return;
    m_HasDoneFocusTransition = false;
    m_AllowInput = false;
    if (Engine::Graphic* ph = placeholder()) ph->SetEnabled(m_Text.empty());
    if (textComponent() && IsInteractable()) {
        // The original text goes back before the submit, so a canceled edit is reported too, but
        // with the name it started with.
        if (m_WasCanceled) SetText(m_OriginalText, true);
        m_Text = Localisation::ThaiReformatting::FixThaiVowel(m_Text);
        SendOnSubmit();
        if (m_Keyboard) {
            // The keyboard is closed and let go, so later edits from code do not reach it through
            // UpdateTouchKeyboardFromEditChanges. The next activation opens a new one.
            m_Keyboard->SetActive(false);
            m_Keyboard.reset();
        }
        m_CaretPosition = m_CaretSelectPosition = 0;
        Engine::TextInput::SetImeCompositionMode(Engine::IMECompositionMode::Auto);
    }
    MarkGeometryAsDirty();
}

void SmartTextInputField::DeselectSelf() {
    // Going through OnDeselect runs both DeactivateInputField and the base class's own handling.
    // The event system is not told here to select anything else.
    Engine::BaseEventData data(Engine::EventSystem::current());
    OnDeselect(data);
}

void SmartTextInputField::SelectAll() {
    // The anchor goes to the end and the moving side to 0, so the selection runs backwards. For
    // "Anna" that is anchor 4 and focus 0: Left then collapses it to 0, Right to 4.
    SetCaretPositionInternal(static_cast<int>(m_Text.size()));
    SetCaretSelectPositionInternal(0);
}

void SmartTextInputField::LateUpdate() {
    if (m_ShouldActivateNextUpdate) {
        if (!isFocused()) {
            // The update ends right after activation, so the text of a newly opened keyboard is
            // first looked at in the next update.
            ActivateInputFieldInternal();
            m_ShouldActivateNextUpdate = false;
            return;
        }
        m_ShouldActivateNextUpdate = false;
    }
    AssignPositioningIfNeeded();
    if (isFocused() && Engine::TouchScreenKeyboard::isSupported() && !InPlaceEditing()) ProcessKeyboardText();
}

// The keyboard owns the text; when it closes the field deselects itself,
// which ends the edit.
void SmartTextInputField::ProcessKeyboardText() {
    using Status = Engine::TouchScreenKeyboard::Status;
    if (!m_Keyboard) {
        DeselectSelf();
        return;
    }
    // The closing keyboard's last text is taken over first, then a cancel is noted. Both must come
    // before DeselectSelf, because DeactivateInputField reads m_WasCanceled and reports the text.
    if (m_Keyboard->status() != Status::Visible || !m_Keyboard->active()) {
        if (!m_ReadOnly) SetText(m_Keyboard->text(), true);
        if (m_Keyboard->status() == Status::Canceled) m_WasCanceled = true;
        DeselectSelf();
        return;
    }
    const std::u16string keyboardText = m_Keyboard->text();
    if (keyboardText == m_Text) {
        // With equal texts there is only the caret to bring into step. If the keyboard's own input
        // line is hidden, the field's selection is sent to it: anchor 5 and focus 2 become start 2
        // and length 3. Otherwise the keyboard's selection is taken over.
        if (m_HideMobileInput && m_Keyboard->canSetSelection()) {
            const int anchor = caretPositionInternal();
            const int focus = caretSelectPositionInternal();
            m_Keyboard->SetSelection({std::min(anchor, focus), std::abs(focus - anchor)});
        } else if (m_Keyboard->canGetSelection() && !m_HideMobileInput) {
            UpdateCaretFromKeyboard();
        }
    } else if (m_ReadOnly) {
        // A read-only field undoes what was typed on the keyboard by writing its own text back.
        m_Keyboard->SetText(m_Text);
    } else {
        // The whole text is rebuilt, not just the changed part. The validator sees each character
        // with the text accepted so far and its end as the position, and a result of 0 drops the
        // character.
        std::u16string value;
        for (char16_t c : keyboardText) {
            if (c == u'\r' || c == 3) c = u'\n';
            if (HasValidator()) c = RunValidator(value, static_cast<int>(value.size()), c);
            if (m_LineType == LineType::MultiLineSubmit && c == u'\n') {
                m_Keyboard->SetText(value);
                DeselectSelf();
                return;
            }
            if (c != 0) value.push_back(c);
        }
        // The limit is applied after validation, so refused characters do not count towards it.
        // With a limit of 5 and a validator that refuses digits, "ab1cdef" becomes "abcdef" and
        // then "abcde".
        if (m_CharacterLimit > 0 && value.size() > static_cast<size_t>(m_CharacterLimit))
            value.resize(static_cast<size_t>(m_CharacterLimit));
        m_Text = value;
        if (m_Keyboard->canGetSelection()) {
            UpdateCaretFromKeyboard();
        } else {
            m_CaretPosition = m_CaretSelectPosition = static_cast<int>(m_Text.size());
        }
        // The keyboard is written to only when validation, line-break conversion or the limit
        // changed its text. Without this the two texts would differ again on the next update and
        // the change would be reported once more.
        if (value != keyboardText) m_Keyboard->SetText(value);
        SendOnValueChangedAndUpdateLabel();
    }
    // A listener called just above may have ended the edit, which resets m_Keyboard, so the
    // pointer is tested again before its status is read.
    if (m_Keyboard && m_Keyboard->status() != Status::Visible) {
        if (m_Keyboard->status() == Status::Canceled) m_WasCanceled = true;
        DeselectSelf();
    }
}

void SmartTextInputField::UpdateCaretFromKeyboard() {
    const Engine::RangeInt selection = m_Keyboard->selection();
    bool changed = false;
    // The selection's start becomes the anchor and its end the focus, so start 2 and length 3 give
    // 2 and 5. The positions are compared first because this runs on every update with unchanged
    // text: restarting the blink each time would keep the caret lit.
    if (caretPositionInternal() != selection.start) {
        changed = true;
        SetCaretPositionInternal(selection.start);
    }
    if (caretSelectPositionInternal() != selection.end()) {
        changed = true;
        SetCaretSelectPositionInternal(selection.end());
    }
    if (changed) {
        m_BlinkStartTime = Engine::Time::unscaledTime();
        UpdateLabel();
    }
}

// ---------------------------------------------------------------- selection events

void SmartTextInputField::OnSelect(Engine::BaseEventData& eventData) {
    Engine::Selectable::OnSelect(eventData);
    if (shouldActivateOnSelect()) ActivateInputField();
}

void SmartTextInputField::OnDeselect(Engine::BaseEventData& eventData) {
    DeactivateInputField();
    Engine::Selectable::OnDeselect(eventData);
}

void SmartTextInputField::OnSubmit(Engine::BaseEventData&) {
    // A submit while the field is focused is left to KeyPressed, which ends the edit through
    // EditState::Finish. Here it only starts one.
    if (IsActive() && IsInteractable() && !isFocused()) m_ShouldActivateNextUpdate = true;
}

void SmartTextInputField::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerEventData::InputButton::Left) ActivateInputField();
}

void SmartTextInputField::OnUpdateSelected(Engine::BaseEventData& eventData) {
    if (!isFocused()) return;
    bool consumed = false;
    bool deactivated = false;
    // All waiting events are handled in one call and the label is refreshed once afterwards. The
    // loop stops at the key that ends the edit, so events behind it stay in the queue.
    while (Engine::TextInput::PopEvent(m_ProcessingEvent)) {
        const Engine::InputEvent& e = m_ProcessingEvent;
        if (e.type == Engine::EventType::KeyDown) {
            consumed = true;
            if (KeyPressed(e) == EditState::Finish) {
                DeactivateInputField();
                deactivated = true;
                break;
            }
        } else if ((e.type == Engine::EventType::ValidateCommand || e.type == Engine::EventType::ExecuteCommand) &&
                   e.commandName == "SelectAll") {
            SelectAll();
            consumed = true;
        }
    }
    if (consumed || deactivated) UpdateLabel();
    eventData.Use();
}

// ---------------------------------------------------------------- keys

SmartTextInputField::EditState SmartTextInputField::KeyPressed(const Engine::InputEvent& e) {
    const bool shift = e.shift();
    const bool ctrl = e.control();
    const auto copy = [this] {
        // For a password an empty string is written, so copying replaces what was on the clipboard
        // without revealing the text.
        Engine::Clipboard::SetText(m_InputType != InputType::Password ? GetSelectedString() : u"");
    };
    switch (DecodeInputFieldKey(e, m_LineType != LineType::MultiLineNewline)) {
        case InputFieldKey::Backspace: Backspace(); return EditState::Continue;
        case InputFieldKey::Delete: ForwardSpace(); return EditState::Continue;
        case InputFieldKey::Home: MoveTextStart(shift); return EditState::Continue;
        case InputFieldKey::End: MoveTextEnd(shift); return EditState::Continue;
        case InputFieldKey::SelectAll: SelectAll(); return EditState::Continue;
        case InputFieldKey::Copy: copy(); return EditState::Continue;
        case InputFieldKey::Paste:
            Append(Engine::Clipboard::GetText());
            UpdateLabel();
            return EditState::Continue;
        case InputFieldKey::Cut:
            // The copy must come first, as Delete removes the selection it reads. Delete itself
            // reports nothing, so the keyboard, the listeners and the label are brought up to date
            // here.
            copy();
            Delete();
            UpdateTouchKeyboardFromEditChanges();
            SendOnValueChanged();
            UpdateLabel();
            return EditState::Continue;
        case InputFieldKey::Left: MoveLeft(shift, ctrl); return EditState::Continue;
        case InputFieldKey::Right: MoveRight(shift, ctrl); return EditState::Continue;
        case InputFieldKey::Up: MoveUp(shift); return EditState::Continue;
        case InputFieldKey::Down: MoveDown(shift); return EditState::Continue;
        case InputFieldKey::Submit: return EditState::Finish;
        // The flag is set before Finish is returned, because DeactivateInputField uses it to
        // choose between the edited and the original name.
        case InputFieldKey::Cancel: m_WasCanceled = true; return EditState::Finish;
        case InputFieldKey::Type: break;
    }
    char16_t c = e.character;
    if (!multiLine()) {
        if (c == u'\t' || c == u'\r' || c == u'\n') return EditState::Continue;
        if (c == 3) c = u'\n';
    } else if (c == u'\r' || c == 3) {
        c = u'\n';
    }
    if (IsValidChar(c)) Append(c);
    // During input-method composition a key may bring no character while the unfinished text has
    // changed, so the label is still refreshed.
    if (c == 0 && !compositionString().empty()) UpdateLabel();
    return EditState::Continue;
}

// A key without a character carries NUL, which must not reach the name.
bool SmartTextInputField::IsValidChar(char16_t c) const {
    if (c == 0 || c == 127) return false;
    // Tab and newline pass before the font is asked, so they do not depend on it having a glyph
    // for them. Other characters are refused if the font lacks them.
    if (c == u'\t' || c == u'\n') return true;
    SmartText* text = textComponent();
    return text && text->activeFont() && text->activeFont()->HasCharacter(c);
}

// ---------------------------------------------------------------- moves

void SmartTextInputField::SetPosition(int position, bool shift) {
    // The focus side always moves and the anchor follows only without shift. From 3, moving to 5
    // with shift selects 3 to 5; without shift both sides end at 5.
    SetCaretSelectPositionInternal(position);
    if (!shift) SetCaretPositionInternal(position);
}

void SmartTextInputField::MoveLeft(bool shift, bool ctrl) {
    // Without shift a selection is collapsed to its left edge instead of moving one further.
    // Anchor 2 and focus 5 give a caret at 2, not 4; MoveRight does the same with the right edge.
    if (hasSelection() && !shift) {
        SetPosition(std::min(caretPositionInternal(), caretSelectPositionInternal()), false);
        return;
    }
    SetPosition(ctrl ? FindtPrevWordBegin() : caretSelectPositionInternal() - 1, shift);
}

void SmartTextInputField::MoveRight(bool shift, bool ctrl) {
    if (hasSelection() && !shift) {
        SetPosition(std::max(caretPositionInternal(), caretSelectPositionInternal()), false);
        return;
    }
    SetPosition(ctrl ? FindtNextWordBegin() : caretSelectPositionInternal() + 1, shift);
}

// There is no line-wise movement: Up goes to the start, Down to the end of
// a single line and to the start of several.
void SmartTextInputField::MoveUp(bool shift) {
    if (hasSelection() && !shift) SetPosition(std::min(caretPositionInternal(), caretSelectPositionInternal()), false);
    SetPosition(0, shift);
}

void SmartTextInputField::MoveDown(bool shift) {
    if (hasSelection() && !shift) SetPosition(std::max(caretPositionInternal(), caretSelectPositionInternal()), false);
    SetPosition(multiLine() ? 0 : static_cast<int>(m_Text.size()), shift);
}

void SmartTextInputField::MoveTextStart(bool shift) {
    SetPosition(0, shift);
    UpdateLabel();
}

void SmartTextInputField::MoveTextEnd(bool shift) {
    SetPosition(static_cast<int>(m_Text.size()), shift);
    UpdateLabel();
}

int SmartTextInputField::FindtNextWordBegin() const {
    const int length = static_cast<int>(m_Text.size());
    // The search starts one past the caret and the result is the place after the separator found.
    // If a space is a separator, "Anna Lee" goes from 0 to 5, and from 5 to the end at 8.
    const int from = caretSelectPositionInternal() + 1;
    if (from >= length) return length;
    const size_t separator = m_Text.find_first_of(kSeparators, static_cast<size_t>(from));
    return separator == std::u16string::npos ? length : static_cast<int>(separator) + 1;
}

int SmartTextInputField::FindtPrevWordBegin() const {
    // Starting two before the caret skips a separator directly to its left; otherwise a caret at a
    // word's start would stay there. In "Anna Lee", with a space as separator, 8 goes to 5 and 5
    // goes to 0.
    const int from = caretSelectPositionInternal() - 2;
    if (from < 0) return 0;
    const size_t separator =
        m_Text.find_last_of(kSeparators, static_cast<size_t>(std::min(from, static_cast<int>(m_Text.size()) - 1)));
    return separator == std::u16string::npos ? 0 : static_cast<int>(separator) + 1;
}

// ---------------------------------------------------------------- editing

void SmartTextInputField::Append(std::u16string_view input) {
    if (m_ReadOnly || !InPlaceEditing()) return;
    // Control characters other than tab and line breaks are left out. Each accepted character is
    // inserted and reported on its own, so pasting "Ann" can send three change events.
    for (char16_t c : input)
        if (c >= u' ' || c == u'\t' || c == u'\r' || c == u'\n') Append(c);
}

void SmartTextInputField::Append(char16_t input) {
    if (IsSurrogate(input)) return;
    if (m_ReadOnly || m_Text.size() >= static_cast<size_t>(k_MaxTextLength) || !InPlaceEditing()) return;
    const int anchor = ClampPos(caretPositionInternal());
    const int focus = ClampPos(caretSelectPositionInternal());
    const int insertion = std::min(anchor, focus);
    // The validator is shown the text as it will be once the selection is replaced. With 1 to 3
    // selected in "Anna" it gets "Aa" and position 1. It may return another character, or 0 to
    // refuse, in which case the text and selection stay untouched.
    if (HasValidator()) {
        std::u16string withoutSelection = m_Text;
        withoutSelection.erase(static_cast<size_t>(insertion), static_cast<size_t>(std::abs(focus - anchor)));
        input = RunValidator(withoutSelection, insertion, input);
    }
    if (input != 0) Insert(input);
}

void SmartTextInputField::Insert(char16_t c) {
    if (m_ReadOnly) return;
    // The selection goes first, so the limit is measured on what remains. With a limit of 4 and
    // two characters of "Anna" selected, two are left and the new one fits.
    Delete();
    if (m_CharacterLimit > 0 && m_Text.size() >= static_cast<size_t>(m_CharacterLimit)) return;
    const int at = ClampPos(m_CaretPosition);
    m_Text.insert(static_cast<size_t>(at), 1, c);
    m_CaretPosition = m_CaretSelectPosition = ClampPos(at + 1);
    UpdateTouchKeyboardFromEditChanges();
    SendOnValueChanged();
}

void SmartTextInputField::Delete() {
    if (m_ReadOnly) return;
    // Removes the selection without telling the keyboard, the listeners or the label. Callers do
    // that once their whole edit is finished, so a replacement does not report the half-way text.
    const int anchor = ClampPos(m_CaretPosition);
    const int focus = ClampPos(m_CaretSelectPosition);
    if (anchor == focus) return;
    const int from = std::min(anchor, focus);
    m_Text.erase(static_cast<size_t>(from), static_cast<size_t>(std::abs(focus - anchor)));
    m_CaretPosition = m_CaretSelectPosition = from;
}

void SmartTextInputField::Backspace() {
    if (m_ReadOnly) return;
    if (m_CaretPosition == m_CaretSelectPosition) {
        // At the start of the text this returns before EditDone, so a key press that changes
        // nothing sends no change event.
        if (m_CaretPosition <= 0 || m_CaretPosition > static_cast<int>(m_Text.size())) return;
        m_Text.erase(static_cast<size_t>(m_CaretPosition - 1), 1);
        m_CaretPosition = m_CaretSelectPosition = m_CaretPosition - 1;
    } else {
        Delete();
    }
    EditDone();
}

void SmartTextInputField::ForwardSpace() {
    if (m_ReadOnly) return;
    if (m_CaretPosition == m_CaretSelectPosition) {
        if (m_CaretPosition < 0 || m_CaretPosition >= static_cast<int>(m_Text.size())) return;
        // The caret stays where it is, since the following text closes up to it; Backspace has to
        // move it back by one.
        m_Text.erase(static_cast<size_t>(m_CaretPosition), 1);
    } else {
        Delete();
    }
    EditDone();
}

void SmartTextInputField::EditDone() {
    // The keyboard gets the new text before the listeners run, so they do not find the two out of
    // step.
    UpdateTouchKeyboardFromEditChanges();
    SendOnValueChanged();
    UpdateLabel();
}

std::u16string SmartTextInputField::GetSelectedString() const {
    const int anchor = ClampPos(caretPositionInternal());
    const int focus = ClampPos(caretSelectPositionInternal());
    return m_Text.substr(static_cast<size_t>(std::min(anchor, focus)), static_cast<size_t>(std::abs(focus - anchor)));
}

void SmartTextInputField::UpdateTouchKeyboardFromEditChanges() {
    // Text is pushed only while the field edits in place. Otherwise the keyboard is the source and
    // ProcessKeyboardText handles the exchange.
    if (m_Keyboard && InPlaceEditing()) m_Keyboard->SetText(m_Text);
}

// ---------------------------------------------------------------- pointer

int SmartTextInputField::GetCharacterIndexFromPosition() const {
    SmartText* text = textComponent();
    return text ? text->cachedSmartTextGenerator().CharacterCount() - 1 : 0;
}

bool SmartTextInputField::MayDrag(const Engine::PointerEventData& eventData) const {
    // When the keyboard owns the text, the pointer may place the caret only if the keyboard's own
    // input line is hidden, since the field is then where the caret is shown.
    return IsActive() && IsInteractable() && eventData.button == Engine::PointerEventData::InputButton::Left &&
           textComponent() && (InPlaceEditing() || m_HideMobileInput);
}

void SmartTextInputField::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(gameObject(), &eventData);
    const bool hadFocus = m_AllowInput;
    Engine::Selectable::OnPointerDown(eventData);
    // With the keyboard away, a press only asks for activation through OnSelect and places no
    // caret. The event is not marked as used on this path.
    if (Engine::TouchScreenKeyboard::isSupported() && !InPlaceEditing() && (!m_Keyboard || !m_Keyboard->active())) {
        OnSelect(eventData);
        return;
    }
    // The press that gives the field focus does not place the caret, so the selection made on
    // activation stands; later presses do.
    if (hadFocus) SetPosition(GetCharacterIndexFromPosition() + m_DrawStart, false);
    UpdateLabel();
    eventData.Use();
}

void SmartTextInputField::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = true;
}

void SmartTextInputField::OnEndDrag(Engine::PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = false;
}

// One display: the pointer is always on the display it was pressed on.
void SmartTextInputField::OnDrag(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // Only the focus side follows the pointer. The anchor stays where the press put it, which
    // makes the drag a selection.
    SetCaretSelectPositionInternal(GetCharacterIndexFromPosition() + m_DrawStart);
    MarkGeometryAsDirty();
    m_DragPositionOutOfBounds = !Engine::RectTransformUtility::RectangleContainsScreenPoint(
        textComponent()->rectTransform(), eventData.position, eventData.pressEventCamera());
    // A pointer held still outside the text keeps extending the selection through this routine.
    // The handle test prevents a second one from starting and doubling the speed.
    if (m_DragPositionOutOfBounds && !m_DragCoroutine) m_DragCoroutine = StartCoroutine(MouseDragOutsideRect(&eventData));
    eventData.Use();
}

Base::Routine SmartTextInputField::MouseDragOutsideRect(Engine::PointerEventData* eventData) {
    while (m_UpdateDrag && m_DragPositionOutOfBounds) {
        SmartText* text = textComponent();
        if (!text || !text->rectTransform()) break;
        Engine::Vector2 local;
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(text->rectTransform(), eventData->position,
                                                                         eventData->pressEventCamera(), local);
        const Engine::Rect r = text->rectTransform()->rect();
        if (multiLine()) {
            if (local.y > r.yMax())
                MoveUp(true);
            else if (local.y < r.yMin())
                MoveDown(true);
        } else {
            if (local.x < r.xMin())
                MoveLeft(true, false);
            else if (local.x > r.xMax())
                MoveRight(true, false);
        }
        UpdateLabel();
        // These constants are waits in seconds between two steps, so a larger value scrolls more
        // slowly.
        m_WaitForSecondsRealtime = Base::WaitForSecondsRealtime(multiLine() ? kVScrollSpeed : kHScrollSpeed);
        co_yield m_WaitForSecondsRealtime;
    }
    // An empty handle lets OnDrag start the routine again the next time the pointer leaves the
    // text.
    m_DragCoroutine = {};
}

// ---------------------------------------------------------------- caret blink

void SmartTextInputField::SetCaretActive() {
    if (!m_AllowInput) return;
    if (m_CaretBlinkRate > 0.0f) {
        if (!m_BlinkCoroutine) m_BlinkCoroutine = StartCoroutine(CaretBlink());
    } else {
        m_CaretVisible = true;
    }
}

void SmartTextInputField::SetCaretVisible() {
    if (!m_AllowInput) return;
    m_CaretVisible = true;
    // Restarting the phase puts the caret at the beginning of its lit half, so it is visible right
    // after activation.
    m_BlinkStartTime = Engine::Time::unscaledTime();
    SetCaretActive();
}

Base::Routine SmartTextInputField::CaretBlink() {
    m_CaretVisible = true;
    co_yield Base::NextFrame{};
    // The rate is read again on every frame, so a change takes effect at once, and a rate of 0
    // ends the loop before the division below.
    while (isFocused() && m_CaretBlinkRate > 0.0f) {
        const float period = 1.0f / m_CaretBlinkRate;
        // The caret is lit for the first half of each period. At rate 2 the period is 0.5 s: after
        // 0.6 s the remainder is 0.1, below 0.25, so it shows; after 0.8 s it is 0.3 and it is
        // hidden.
        const bool visible = std::fmod(Engine::Time::unscaledTime() - m_BlinkStartTime, period) < period / 2.0f;
        if (m_CaretVisible != visible) {
            m_CaretVisible = visible;
            if (!hasSelection()) MarkGeometryAsDirty();
        }
        co_yield Base::NextFrame{};
    }
    // SetCaretActive starts a routine only when this handle is empty, so without the reset the
    // caret would not blink in the next edit.
    m_BlinkCoroutine = {};
}

}  // namespace Corvane::UI::Vitrel
