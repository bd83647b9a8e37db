// Focus, the phone keyboard, key handling, the editing operations, pointer
// presses and drags, and the caret blink of the editable field.
#include <algorithm>
#include <cmath>

#include "core/StringUtils.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/text/Font.h"
#include "engine/text/TextInput.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/framework/input/InputFieldCharacters.h"
#include "ui/framework/input/InputFieldKeys.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {

namespace {

using Core::StringUtils;
using InputFieldCharacters::IsWordSeparator;

// Runs an editing session on the field, from gaining focus to giving it up. Activation requests
// only set a flag; LateUpdate acts on it, opens the phone keyboard where one is used, and sets
// m_AllowInput, which guards deactivation and the caret blink. Text then changes along one of two
// paths: key events go through KeyPressed to the editing operations, or ProcessKeyboardText copies
// what the phone keyboard holds. Both work on m_Text and two indices into it, m_CaretPosition as
// the anchor and m_CaretSelectPosition as the moving end, which are equal when nothing is
// selected. DeactivateInputField closes the session and restores the old text after a cancel.
bool IsSeparator(char16_t c) { return IsWordSeparator(c); }
bool IsNotSeparator(char16_t c) { return !IsWordSeparator(c); }
bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

// ---------------------------------------------------------------- touch keyboard rules

bool SmartTextInputField::TouchScreenKeyboardShouldBeUsed() const {
    // On Android, Quest devices aside, and on WebGL the keyboard is used just when in-place
    // editing is not allowed. Elsewhere, Quest included, support alone decides.
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    if ((platform == Engine::RuntimePlatform::Android && !s_IsQuestDevice) ||
        platform == Engine::RuntimePlatform::WebGLPlayer)
        return !Engine::TouchScreenKeyboard::isInPlaceEditingAllowed();
    return Engine::TouchScreenKeyboard::isSupported();
}

bool SmartTextInputField::InPlaceEditing() const {
    // Reads the value cached at activation rather than the live one, so the mode stays fixed for
    // the whole session. InPlaceEditingChanged compares the two, and LateUpdate ends the session
    // when they differ.
    return !Engine::TouchScreenKeyboard::isSupported() || m_TouchKeyboardAllowsInPlaceEditing;
}

bool SmartTextInputField::InPlaceEditingChanged() const {
    if (s_IsQuestDevice) return false;
    return Engine::TouchScreenKeyboard::isInPlaceEditingAllowed() != m_TouchKeyboardAllowsInPlaceEditing;
}

// ---------------------------------------------------------------- focus

void SmartTextInputField::ActivateInputField() {
    SmartText* text = textComponent();
    if (!text || !text->activeFont() || !IsActive() || !IsInteractable()) return;
    // The field is still focused but its keyboard was put away, so the same keyboard is brought
    // back with the current text instead of a new one being opened.
    if (isFocused() && m_Keyboard && !m_Keyboard->active()) {
        m_Keyboard->SetActive(true);
        m_Keyboard->SetText(m_Text);
    }
    // The request is carried out in LateUpdate, which just drops it if the field is focused by
    // then.
    m_ShouldActivateNextUpdate = true;
}

void SmartTextInputField::ActivateInputFieldInternal() {
    Engine::EventSystem* es = Engine::EventSystem::current();
    if (!es) return;
    if (es->currentSelectedGameObject() != gameObject()) es->SetSelectedGameObject(gameObject());

    // Must be set before InPlaceEditing() is asked below, since that answer rests on this cached
    // value.
    m_TouchKeyboardAllowsInPlaceEditing = !s_IsQuestDevice && Engine::TouchScreenKeyboard::isInPlaceEditingAllowed();
    const bool keyboardUsed = TouchScreenKeyboardShouldBeUsed();
    if (keyboardUsed) {
        Engine::BaseInputModule* module = es->currentInputModule();
        Engine::BaseInput* input = module ? module->input() : nullptr;
        if (input && input->touchSupported()) Engine::TouchScreenKeyboard::SetHideInput(shouldHideMobileInput());
        const bool secure = m_InputType == InputType::Password;
        m_Keyboard = Engine::TouchScreenKeyboard::Open(m_Text, m_KeyboardType,
                                                       m_InputType == InputType::AutoCorrect && !secure, multiLine(),
                                                       secure, false, u"", m_CharacterLimit);
        // With the keyboard owning the text, the caret starts at the end of it.
        if (!InPlaceEditing()) MoveTextEnd(false, true);
    }
    if (!keyboardUsed || InPlaceEditing()) {
        Engine::TextInput::SetImeCompositionMode(Engine::IMECompositionMode::On);
        OnFocus();
    }

    // Kept for a cancel: DeactivateInputField puts this text back when m_WasCanceled is set.
    m_OriginalText = m_Text;
    m_AllowInput = true;
    m_WasCanceled = false;
    // Has to follow m_AllowInput = true, because SetCaretVisible returns at once while that flag
    // is false.
    SetCaretVisible();
    UpdateLabel();
}

void SmartTextInputField::DeactivateInputField() {
    // Makes a second call harmless, which happens in normal use: a finishing key deactivates the
    // field, and the later deselect event calls this again.
    if (!m_AllowInput) return;
    m_HasDoneFocusTransition = false;
    // Cleared before the end-edit listeners run, so a listener that deactivates the field again
    // stops at the guard above.
    m_AllowInput = false;
    if (Engine::Graphic* ph = placeholder()) ph->SetEnabled(m_Text.empty());

    SmartText* text = textComponent();
    if (text && IsInteractable()) {
        // The old text goes back before the end-edit event is sent, so its listeners run with the
        // restored text in place.
        if (m_WasCanceled) SetText(m_OriginalText, true);
        SendOnEndEdit();
        if (m_Keyboard) {
            m_Keyboard->SetActive(false);
            m_Keyboard.reset();
        }
        m_CaretPosition = m_CaretSelectPosition = 0;
        // The text scrolled to follow the caret goes back to its place.
        if (Engine::RectTransform* rt = text->rectTransform()) rt->SetAnchoredPosition({0.0f, 0.0f});
        AssignPositioningIfNeeded();
        Engine::TextInput::SetImeCompositionMode(Engine::IMECompositionMode::Auto);
    }
    MarkGeometryAsDirty();
}

void SmartTextInputField::DeselectSelf() {
    // Builds an event by hand so that the field leaves through the same OnDeselect path as a real
    // deselection.
    Engine::BaseEventData data(Engine::EventSystem::current());
    OnDeselect(data);
}

void SmartTextInputField::SelectAll() {
    // The anchor goes to the end and the moving end to 0, so extending the selection afterwards
    // moves its left edge.
    SetCaretPositionInternal(static_cast<int>(m_Text.size()));
    SetCaretSelectPositionInternal(0);
}

// ---------------------------------------------------------------- after-update step

void SmartTextInputField::LateUpdate() {
    if (m_ShouldActivateNextUpdate) {
        if (!isFocused()) {
            ActivateInputFieldInternal();
            // Cleared after the activation call, not before: that call selects the object, and
            // OnSelect may set the flag again through ActivateInputField.
            m_ShouldActivateNextUpdate = false;
            return;
        }
        m_ShouldActivateNextUpdate = false;
    }
    if (!isFocused()) return;

    if (InPlaceEditingChanged()) {
        // An empty mesh removes the caret and selection drawn in the old mode before the session
        // ends.
        if (Engine::CanvasRenderer* renderer = caretRenderer()) renderer->SetMesh(Engine::CanvasMesh{});
        DeactivateInputField();
    }
    // Focus is tested again because the block above may just have ended the session.
    if (isFocused() && Engine::TouchScreenKeyboard::isSupported() && !InPlaceEditing()) ProcessKeyboardText();
}

// The phone keyboard owns the text: the field follows it, and ends editing
// when the keyboard closes.
void SmartTextInputField::ProcessKeyboardText() {
    using Status = Engine::TouchScreenKeyboard::Status;
    if (!m_Keyboard) {
        DeselectSelf();
        return;
    }
    if (m_Keyboard->status() != Status::Visible || !m_Keyboard->active()) {
        // The keyboard's last text is taken even on a cancel. Setting m_WasCanceled before
        // DeselectSelf then makes the deactivation replace it with the original text.
        if (!m_ReadOnly) SetText(m_Keyboard->text(), true);
        if (m_Keyboard->status() == Status::Canceled) {
            m_WasCanceled = true;
        } else if (m_Keyboard->status() == Status::Done) {
            SendOnSubmit();
        }
        DeselectSelf();
        return;
    }

    const std::u16string keyboardText = m_Keyboard->text();
    if (keyboardText == m_Text) {
        // With the mobile input hidden, the field's own selection is sent to the keyboard;
        // otherwise the keyboard's selection is read back. The range is a start and a length, so
        // an anchor of 7 and a moving end of 3 become {3, 4}.
        if (m_HideMobileInput && m_Keyboard->canSetSelection()) {
            const int anchor = caretPositionInternal();
            const int focus = caretSelectPositionInternal();
            m_Keyboard->SetSelection({std::min(anchor, focus), std::abs(focus - anchor)});
        } else if (m_Keyboard->canGetSelection() && !m_HideMobileInput) {
            UpdateCaretFromKeyboard();
        }
    } else if (m_ReadOnly) {
        // A read-only field refuses the change by writing its own text back over the keyboard's.
        m_Keyboard->SetText(m_Text);
    } else {
        // The text is rebuilt from nothing, so the validator sees each character against those
        // accepted before it. A result of 0 drops the character.
        std::u16string value;
        value.reserve(keyboardText.size());
        for (char16_t c : keyboardText) {
            if (c == u'\r' || c == 3) c = u'\n';
            if (HasValidator()) c = RunValidator(value, static_cast<int>(value.size()), c);
            if (m_LineType == LineType::MultiLineSubmit && c == u'\n') {
                m_Keyboard->SetText(value);
                SendOnSubmit();
                DeselectSelf();
                return;
            }
            if (c != 0) value.push_back(c);
        }
        if (m_CharacterLimit > 0 && value.size() > static_cast<size_t>(m_CharacterLimit))
            value.resize(static_cast<size_t>(m_CharacterLimit));
        // Assigned before the caret is updated, so that the new positions are set against the new
        // text.
        m_Text = value;
        if (m_Keyboard->canGetSelection()) {
            UpdateCaretFromKeyboard();
        } else {
            m_CaretPosition = m_CaretSelectPosition = static_cast<int>(m_Text.size());
        }
        // Hands the filtered text back. Otherwise the keyboard would keep the rejected characters,
        // and the next pass would find the two texts different again.
        if (value != keyboardText) m_Keyboard->SetText(value);
        SendOnValueChangedAndUpdateLabel();
    }

    // The pointer is tested again because a value listener may have deactivated the field, which
    // resets m_Keyboard.
    if (m_Keyboard && m_Keyboard->status() != Status::Visible) {
        if (m_Keyboard->status() == Status::Canceled) {
            m_WasCanceled = true;
        } else if (m_Keyboard->status() == Status::Done) {
            SendOnSubmit();
        }
        DeselectSelf();
    }
}

void SmartTextInputField::UpdateCaretFromKeyboard() {
    // The start becomes the anchor and the end the moving end: a start of 2 with a length of 3
    // gives 2 and 5.
    const Engine::RangeInt selection = m_Keyboard->selection();
    const int start = selection.start;
    const int end = selection.end();
    bool changed = false;
    if (caretPositionInternal() != start) {
        changed = true;
        SetCaretPositionInternal(start);
    }
    if (caretSelectPositionInternal() != end) {
        changed = true;
        SetCaretSelectPositionInternal(end);
    }
    if (changed) {
        // Restarting the blink period puts the caret in its visible half right after it moves.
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
    // Only asks for activation, so the field is not yet focused while the submit event itself is
    // being handled.
    if (IsActive() && IsInteractable() && !isFocused()) m_ShouldActivateNextUpdate = true;
}

void SmartTextInputField::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerEventData::InputButton::Left) ActivateInputField();
}

void SmartTextInputField::OnUpdateSelected(Engine::BaseEventData& eventData) {
    if (!isFocused()) return;
    bool consumed = false;
    while (Engine::TextInput::PopEvent(m_ProcessingEvent)) {
        const Engine::InputEvent& e = m_ProcessingEvent;
        if (e.type == Engine::EventType::KeyDown) {
            consumed = true;
            // A composition just committed or cancelled sends a bare key
            // the field must not act on.
            if (m_IsCompositionActive && compositionString().empty() && e.character == 0 &&
                e.modifiers == Engine::EventModifiers::None)
                continue;
            if (KeyPressed(e) == EditState::Finish) {
                // Submit and cancel both return Finish; m_WasCanceled is what tells them apart, so
                // a cancel sends no submit.
                if (!m_WasCanceled) SendOnSubmit();
                DeactivateInputField();
                continue;
            }
            UpdateLabel();
        } else if ((e.type == Engine::EventType::ValidateCommand || e.type == Engine::EventType::ExecuteCommand) &&
                   e.commandName == "SelectAll") {
            SelectAll();
            consumed = true;
        }
    }
    // Also covers the branches that left the loop body early, which skip the UpdateLabel inside
    // it.
    if (consumed) UpdateLabel();
    eventData.Use();
}

// ---------------------------------------------------------------- keys

SmartTextInputField::EditState SmartTextInputField::KeyPressed(const Engine::InputEvent& e) {
    const bool ctrl = e.control();
    // Deleting by word needs control alone; with shift or alt held as well, the delete keys take a
    // single character or the selection.
    const bool ctrlOnly = ctrl && !e.alt() && !e.shift();
    const bool shift = e.shift();
    const CaretMoveMode mode = ctrl ? CaretMoveMode::Word : CaretMoveMode::TextOrder;
    // A password field puts an empty string on the clipboard, so copying replaces what was there
    // without exposing the text.
    const auto copy = [this] { SetClipboard(m_InputType != InputType::Password ? GetSelectedString() : u""); };
    // The arrows follow the paragraph the caret is in.
    const auto rtlParagraph = [this] {
        SmartTextGenerator* generator = Generator();
        if (!generator) return false;
        const auto& chars = *generator->InputFieldVisibleTextOrderedChars();
        const int v = VisibleIndexOf(caretPositionInternal());
        // Turns the caret's visible index into an index in the raw text, which the direction
        // lookup takes. A caret outside the visible characters, such as one after the last, uses
        // its own position.
        const int raw = v >= 0 && v < chars.Length() ? chars[v].RawCharIndex : caretPositionInternal();
        return generator->IsBaseDirectionRTL(raw);
    };

    // The second argument is true for single-line fields and for MultiLineSubmit, and false only
    // when the line type is MultiLineNewline.
    switch (DecodeInputFieldKey(e, m_LineType != LineType::MultiLineNewline)) {
        case InputFieldKey::Backspace: Backspace(ctrlOnly); return EditState::Continue;
        case InputFieldKey::Delete: ForwardSpace(ctrlOnly); return EditState::Continue;
        case InputFieldKey::Home: MoveTextStart(shift, ctrl); return EditState::Continue;
        case InputFieldKey::End: MoveTextEnd(shift, ctrl); return EditState::Continue;
        case InputFieldKey::SelectAll: SelectAll(); return EditState::Continue;
        case InputFieldKey::Copy: copy(); return EditState::Continue;
        case InputFieldKey::Paste:
            // Sends no value event here, because Insert sends one for each character it accepts.
            Append(clipboard());
            UpdateLabel();
            return EditState::Continue;
        case InputFieldKey::Cut:
            copy();
            // Delete changes the text silently, so the keyboard update, the value event and the
            // label refresh have to follow it. The copy comes first, while the selection still
            // exists.
            Delete();
            UpdateTouchKeyboardFromEditChanges();
            SendOnValueChanged();
            UpdateLabel();
            return EditState::Continue;
        case InputFieldKey::Right:
            // The moves count in text order, where forward runs leftwards on screen in a
            // right-to-left paragraph, so the two arrows trade places.
            if (rtlParagraph())
                MoveLeft(shift, mode);
            else
                MoveRight(shift, mode);
            return EditState::Continue;
        case InputFieldKey::Left:
            if (rtlParagraph())
                MoveRight(shift, mode);
            else
                MoveLeft(shift, mode);
            return EditState::Continue;
        case InputFieldKey::Up: MoveUp(shift, true); return EditState::Continue;
        case InputFieldKey::Down: MoveDown(shift, true); return EditState::Continue;
        case InputFieldKey::Submit: return EditState::Finish;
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
    // During a composition keys may carry no character, yet the label still has to show the
    // composed text.
    if (c == 0 && !compositionString().empty()) UpdateLabel();
    return EditState::Continue;
}

bool SmartTextInputField::IsValidChar(char16_t c) const {
    // Zero means the key carries no character, and 127 is the ASCII delete control. Tab and
    // newline pass without asking the font, which need not have them. Pasted text goes straight to
    // Append and does not meet this test.
    if (c == 0 || c == 127) return false;
    if (c == u'\t' || c == u'\n') return true;
    SmartText* text = textComponent();
    return text && text->activeFont() && text->activeFont()->HasCharacter(c);
}

// ---------------------------------------------------------------- editing

void SmartTextInputField::Append(std::u16string_view input) {
    if (m_ReadOnly || !InPlaceEditing()) return;
    // Pasted text is entered one character at a time, so each passes the validator and the length
    // limits. Control characters other than tab and line breaks are left out.
    for (char16_t c : input)
        if (c >= u' ' || c == u'\t' || c == u'\r' || c == u'\n') Append(c);
}

void SmartTextInputField::Append(char16_t input) {
    // Text is inserted one UTF-16 unit at a time, so half of a surrogate pair must not get in
    // alone.
    if (IsSurrogate(input)) return;
    if (m_ReadOnly || m_Text.size() >= static_cast<size_t>(k_MaxTextLength) || !InPlaceEditing()) return;
    const int anchor = ClampPos(caretPositionInternal());
    const int focus = ClampPos(caretSelectPositionInternal());
    const int insertion = std::min(anchor, focus);
    if (HasValidator()) {
        // The validator gets the text as it will be once the selection is replaced. With "1234"
        // and positions 1 to 3 selected, it sees "14" and insertion index 1.
        std::u16string withoutSelection = m_Text;
        withoutSelection.erase(static_cast<size_t>(insertion), static_cast<size_t>(std::abs(focus - anchor)));
        input = RunValidator(withoutSelection, insertion, input);
    }
    if (input == 0) return;
    Insert(input);
}

void SmartTextInputField::Insert(char16_t c) {
    if (m_ReadOnly) return;
    // The selection goes before the limit is checked, so typing over it works in a full field:
    // with a limit of 5 and two of five characters selected, three remain and the new one fits.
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
    // Sends no events, which leaves that to the callers. Positions are clamped because they may be
    // past the end if the text has become shorter.
    const int anchor = ClampPos(m_CaretPosition);
    const int focus = ClampPos(m_CaretSelectPosition);
    if (anchor == focus) return;
    const int from = std::min(anchor, focus);
    m_Text.erase(static_cast<size_t>(from), static_cast<size_t>(std::abs(focus - anchor)));
    m_CaretPosition = m_CaretSelectPosition = ClampPos(from);
}

void SmartTextInputField::Backspace(bool deleteWord) {
    if (m_ReadOnly) return;
    if (deleteWord) {
        // Deleting a word moves the lower end back to a word start, which turns a bare caret into
        // a selection for Delete. In "one two" with the caret at 7 it moves to 4, leaving "one ".
        if (m_CaretSelectPosition < m_CaretPosition)
            m_CaretSelectPosition = ClampPos(FindPrevWordBegin(m_CaretSelectPosition));
        else
            m_CaretPosition = ClampPos(FindPrevWordBegin(m_CaretPosition));
    }
    if (m_CaretPosition == m_CaretSelectPosition) {
        if (m_CaretPosition <= 0 || m_CaretPosition > static_cast<int>(m_Text.size())) {
            m_isLastActionDelete = true;
            return;
        }
        m_Text.erase(static_cast<size_t>(m_CaretPosition - 1), 1);
        m_CaretPosition = m_CaretSelectPosition = ClampPos(m_CaretPosition - 1);
    } else {
        Delete();
    }
    DeletionDone();
}

void SmartTextInputField::ForwardSpace(bool deleteWord) {
    if (m_ReadOnly) return;
    if (deleteWord) {
        // Mirrors Backspace by pushing the upper end forward to the next word start. With "one
        // two" and the caret at 0, positions 0 to 4 are removed, the space included.
        if (m_CaretPosition < m_CaretSelectPosition)
            m_CaretSelectPosition = ClampPos(FindNextWordBegin(m_CaretSelectPosition));
        else
            m_CaretPosition = ClampPos(FindNextWordBegin(m_CaretPosition));
    }
    if (m_CaretPosition == m_CaretSelectPosition) {
        if (m_CaretPosition < 0 || m_CaretPosition >= static_cast<int>(m_Text.size())) {
            m_isLastActionDelete = true;
            return;
        }
        m_Text.erase(static_cast<size_t>(m_CaretPosition), 1);
    } else {
        Delete();
    }
    DeletionDone();
}

// After a deletion the text scrolls so that the caret keeps its place.
void SmartTextInputField::DeletionDone() {
    UpdateTouchKeyboardFromEditChanges();
    SendOnValueChanged();
    UpdateLabel();
    m_isLastActionDelete = true;
}

std::u16string SmartTextInputField::GetSelectedString() const {
    if (!hasSelection()) return {};
    const int anchor = ClampPos(caretPositionInternal());
    const int focus = ClampPos(caretSelectPositionInternal());
    const int from = std::min(anchor, focus);
    return m_Text.substr(static_cast<size_t>(from), static_cast<size_t>(std::abs(focus - anchor)));
}

void SmartTextInputField::UpdateTouchKeyboardFromEditChanges() {
    // Pushes the text only when the field edits in place; in the other mode the keyboard is the
    // source and ProcessKeyboardText reads from it.
    if (m_Keyboard && InPlaceEditing()) m_Keyboard->SetText(m_Text);
}

// ---------------------------------------------------------------- words

int SmartTextInputField::FindNextWordBegin(int rawCharIndex) const {
    const int length = static_cast<int>(m_Text.size());
    if (rawCharIndex >= length) return length;
    // Skips the rest of the current word, then the separators after it. In "one two" from 0, the
    // separator is at 3 and the result is 4; from 5 no separator follows, so the result is the
    // length, 7.
    const int separator = StringUtils::IndexOf(m_Text, std::max(rawCharIndex, 0), IsSeparator);
    if (separator == -1 || separator == length - 1) return length;
    const int next = StringUtils::IndexOf(m_Text, separator + 1, IsNotSeparator);
    return next == -1 ? length : next;
}

int SmartTextInputField::FindPrevWordBegin(int rawCharIndex) const {
    const int length = static_cast<int>(m_Text.size());
    if (rawCharIndex <= 0 || length == 0) return 0;
    // Steps back over separators to a word's last character, then to the separator before that
    // word. In "one two" from 4, the word ends at 2 and nothing separates it from the start, so
    // the result is 0.
    const int word = StringUtils::LastIndexOf(m_Text, std::min(rawCharIndex, length) - 1, IsNotSeparator);
    if (word <= 0) return 0;
    const int separator = StringUtils::LastIndexOf(m_Text, word - 1, IsSeparator);
    return separator == -1 ? 0 : separator + 1;
}

void SmartTextInputField::SelectWordFromPosition(Engine::Vector2 localPoint) {
    const int length = static_cast<int>(m_Text.size());
    if (length == 0) {
        m_CaretPosition = m_CaretSelectPosition = 0;
        return;
    }
    int k = std::clamp(GetCharacterIndexFromPosition(localPoint), 0, length);
    // A press past the last character counts as one on it, which keeps the index valid for the
    // lookup below.
    if (k == length) --k;
    const bool separator = IsWordSeparator(m_Text[static_cast<size_t>(k)]);
    const auto otherKind = [separator](char16_t c) { return IsWordSeparator(c) != separator; };
    // Selects the run of the same kind around the character, be it a word or separators. In "ab
    // cd" with k at 2, the neighbours of the other kind are at 1 and 4, so positions 2 to 4, both
    // spaces, are selected.
    const int before = StringUtils::LastIndexOf(m_Text, k, otherKind);
    const int after = StringUtils::IndexOf(m_Text, k, otherKind);
    SetCaretPositionInternal(before == -1 ? 0 : before + 1);
    SetCaretSelectPositionInternal(after == -1 ? length : after);
}

// ---------------------------------------------------------------- pointer

bool SmartTextInputField::MayDrag(const Engine::PointerEventData& eventData) const {
    // With the phone keyboard owning the text, presses and drags count only if the mobile input is
    // hidden.
    return IsActive() && IsInteractable() && eventData.button == Engine::PointerEventData::InputButton::Left &&
           textComponent() && (InPlaceEditing() || m_HideMobileInput);
}

void SmartTextInputField::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(gameObject(), &eventData);
    // Activation waits for LateUpdate, so the press that gives focus still reads false here and
    // does not place the caret; later presses do.
    const bool hadFocus = m_AllowInput;
    Engine::Selectable::OnPointerDown(eventData);

    if (Engine::TouchScreenKeyboard::isSupported() && !InPlaceEditing() && (!m_Keyboard || !m_Keyboard->active())) {
        OnSelect(eventData);
        return;
    }

    const float now = Engine::Time::unscaledTime();
    bool doubleClick = false;
    // A double click must also land close to the first press: the squared distance stays under 5,
    // so an offset of (2, 0) counts and (2, 1) does not.
    if (now - m_PointerDownClickStartTime < kDoubleClickDelay &&
        (eventData.position - m_LastPointerDownPosition).sqrMagnitude() < 5.0f) {
        doubleClick = true;
        // Resetting the time keeps a third quick press from counting as another double click.
        m_PointerDownClickStartTime = 0.0f;
    } else {
        m_PointerDownClickStartTime = now;
    }
    m_LastPointerDownPosition = eventData.position;

    if (hadFocus) {
        Engine::Vector2 local;
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            textComponent()->rectTransform(), eventData.pointerPressRaycast.screenPosition, eventData.pressEventCamera(),
            local);
        if (doubleClick) {
            SelectWordFromPosition(local);
        } else {
            SetCaretPositionInternal(GetCharacterIndexFromPosition(local));
            // Both ends meet at the pressed character, which clears any selection and leaves the
            // anchor for a drag to extend from.
            SetCaretSelectPositionInternal(m_CaretPosition);
        }
    }
    UpdateLabel();
    eventData.Use();
}

void SmartTextInputField::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = true;
}

void SmartTextInputField::OnEndDrag(Engine::PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = false;
}

void SmartTextInputField::OnDrag(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(textComponent()->rectTransform(),
                                                                     eventData.position, eventData.pressEventCamera(),
                                                                     local);
    // Only the moving end follows the pointer; the anchor stays where the press put it.
    SetCaretSelectPositionInternal(GetCharacterIndexFromPosition(local));
    MarkGeometryAsDirty();
    Engine::RectTransform* viewport = textViewport();
    m_DragPositionOutOfBounds =
        viewport && !Engine::RectTransformUtility::RectangleContainsScreenPoint(viewport, eventData.position,
                                                                                eventData.pressEventCamera());
    // The handle check keeps a single scrolling routine alive, however many drag events arrive
    // outside the viewport.
    if (m_DragPositionOutOfBounds && !m_DragCoroutine) m_DragCoroutine = StartCoroutine(MouseDragOutsideRect(&eventData));
    eventData.Use();
}

// Keeps selecting towards the pointer while it is held outside the viewport.
// The pointer data belongs to the input module and outlives the drag.
Base::Routine SmartTextInputField::MouseDragOutsideRect(Engine::PointerEventData* eventData) {
    // Both flags are kept up to date by the drag handlers, so the routine ends once the pointer
    // comes back inside or the drag ends.
    while (m_UpdateDrag && m_DragPositionOutOfBounds) {
        Engine::RectTransform* viewport = textViewport();
        if (!viewport) break;
        Engine::Vector2 local;
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport, eventData->position,
                                                                         eventData->pressEventCamera(), local);
        const Engine::Rect r = viewport->rect();
        if (multiLine()) {
            if (local.y > r.yMax())
                MoveUp(true, true);
            else if (local.y < r.yMin())
                MoveDown(true, true);
        } else {
            if (local.x < r.xMin())
                MoveLeft(true, CaretMoveMode::RenderOrder);
            else if (local.x > r.xMax())
                MoveRight(true, CaretMoveMode::RenderOrder);
        }
        UpdateLabel();
        m_WaitForSecondsRealtime = Base::WaitForSecondsRealtime(multiLine() ? kVScrollSpeed : kHScrollSpeed);
        co_yield m_WaitForSecondsRealtime;
    }
    // Clearing the handle lets OnDrag start the routine again the next time the pointer leaves.
    m_DragCoroutine = {};
}

// ---------------------------------------------------------------- caret blink

void SmartTextInputField::SetCaretActive() {
    if (!m_AllowInput) return;
    if (m_CaretBlinkRate > 0.0f) {
        // One routine at a time: if it is already running, moving m_BlinkStartTime is enough to
        // restart the rhythm.
        if (!m_BlinkCoroutine) m_BlinkCoroutine = StartCoroutine(CaretBlink());
    } else {
        m_CaretVisible = true;
    }
}

void SmartTextInputField::SetCaretVisible() {
    if (!m_AllowInput) return;
    m_CaretVisible = true;
    m_BlinkStartTime = Engine::Time::unscaledTime();
    SetCaretActive();
}

Base::Routine SmartTextInputField::CaretBlink() {
    m_CaretVisible = true;
    co_yield Base::NextFrame{};
    while (isFocused() && m_CaretBlinkRate > 0.0f) {
        const float period = 1.0f / m_CaretBlinkRate;
        // The caret shows for the first half of each period. At a rate of 2 the period is 0.5
        // seconds, so 0.6 seconds after the start the remainder is 0.1, below 0.25, and it is
        // visible.
        const bool visible = std::fmod(Engine::Time::unscaledTime() - m_BlinkStartTime, period) < period / 2.0f;
        if (m_CaretVisible != visible) {
            m_CaretVisible = visible;
            // The geometry is rebuilt only when the state flips, and not while there is a
            // selection.
            if (!hasSelection()) MarkGeometryAsDirty();
        }
        co_yield Base::NextFrame{};
    }
    // Without this, SetCaretActive would take the finished routine for a running one and never
    // start the blink again.
    m_BlinkCoroutine = {};
}

}  // namespace Corvane::UI
