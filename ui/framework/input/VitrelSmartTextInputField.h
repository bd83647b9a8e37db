/*
 * Keeps one string, m_Text, as the field's real content and treats the label and the phone
 * keyboard as copies of it. SetText strips, validates and limits a new value, passes it to an open
 * keyboard, raises the change event and lets UpdateLabel write the visible form, which may add
 * composed text or masking. Choosing a content type fills in input type, keyboard and validation
 * together, and changing one of these by hand turns the type into Custom. Two caret indices into
 * m_Text mark the ends of the selection. OnEnable hooks the field to its label's dirty callbacks
 * and OnDisable unhooks it, while drawing goes through the canvas registry, which calls Rebuild
 * later.
 */
#pragma once
// The game's own editable field over a SmartText, made for entering the
// player's name: a Username content type that takes any script, the Thai
// vowel order corrected when editing ends, and one end-edit event. It draws
// no caret or selection, does not scroll its text and keeps to text order:
// a press or drag puts the caret at the text's end.
//
//   field->onEndEdit().Add([](const std::u16string& name) { Rename(name); });
//   field->SetTextWithoutNotify(signedInName);
//   field->ActivateInputField();
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/text/InputEvent.h"
#include "engine/text/TouchScreenKeyboard.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Selectable.h"

namespace Engine {
// Forward declarations are enough here, as the header handles these types through pointers and Ref
// alone.
class CanvasRenderer;
class Graphic;
class RectTransform;
}  // namespace Engine

namespace Corvane::UI {
class SmartText;
}

namespace Corvane::UI::Vitrel {

// Selectable supplies focus and visual states, and the handler interfaces bring in events.
// ICanvasElement lets the field queue itself for a deferred rebuild, and ILayoutElement reports a
// size that follows the text.
class SmartTextInputField : public Engine::Selectable,
                            public Engine::IUpdateSelectedHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler,
                            public Engine::IPointerClickHandler,
                            public Engine::ISubmitHandler,
                            public Engine::ICanvasElement,
                            public Engine::ILayoutElement {
public:
    // Presets for the settings that EnforceContentType writes. The numbers differ from those of
    // CharacterValidation, for instance Name is 5 here and 4 there, so one must not be cast to the
    // other.
    enum class ContentType : int32_t {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Username = 9,
        // Stands for no preset: the single settings keep whatever values they have.
        Custom = 10,
    };
    // Password makes UpdateLabel replace each shown character with the asterisk character; m_Text
    // keeps the real ones.
    enum class InputType : int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
    // The built-in character rule, used when no onValidateInput delegate is set.
    enum class CharacterValidation : int32_t {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
        Username = 6,
    };
    // Both multi-line values count as multiLine(), which decides wrapping and whether SetText
    // keeps line feeds and tabs.
    enum class LineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    // The answer of KeyPressed; ProcessEvent discards it.
    enum class EditState : int32_t { Continue = 0, Finish = 1 };

    class SubmitEvent : public Base::Event<const std::u16string&> {};
    class OnChangeEvent : public Base::Event<const std::u16string&> {};
    using OnValidateInput = Base::Delegate<char16_t(const std::u16string&, int, char16_t)>;

    static constexpr float kHScrollSpeed = 0.05f;
    static constexpr float kVScrollSpeed = 0.1f;
    static constexpr int k_MaxTextLength = 16382;
    // What Ctrl+Left and Ctrl+Right stop after.
    static constexpr std::u16string_view kSeparators = u" .,\t\r\n";

    SmartTextInputField();
    ~SmartTextInputField() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        // Written with new because the copy constructor is protected and std::make_unique could
        // not reach it.
        return std::unique_ptr<Engine::Component>(new SmartTextInputField(*this));
    }

    // ------------------------------------------------------------ properties
    const std::u16string& text() const { return m_Text; }
    // Takes the value by copy so that it can be cleaned in place and then moved into m_Text.
    void SetText(std::u16string value, bool sendCallback = true);
    // Differs from SetText in the event alone; cleaning, validation, limit and label update still
    // happen.
    void SetTextWithoutNotify(std::u16string value) { SetText(std::move(value), false); }
    SmartText* textComponent() const;
    void SetTextComponent(SmartText* value);
    Engine::Graphic* placeholder() const;
    void SetPlaceholder(Engine::Graphic* value);
    Engine::Color caretColor() const;
    int characterLimit() const { return m_CharacterLimit; }
    // Zero or less means unlimited.
    void SetCharacterLimit(int value);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType value);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType value);
    Engine::TouchScreenKeyboardType keyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(Engine::TouchScreenKeyboardType value);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    bool readOnly() const { return m_ReadOnly; }
    // Affects the caret arithmetic too, as composed text then counts as length 0. SetText does not
    // check it, so code can still change a read-only field.
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    bool shouldActivateOnSelect() const { return m_ShouldActivateOnSelect; }
    void SetShouldActivateOnSelect(bool value) { m_ShouldActivateOnSelect = value; }
    bool shouldHideMobileInput() const;
    // Consulted on Android and iPhone only; see shouldHideMobileInput().
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }
    char16_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char16_t value);

    SubmitEvent& onEndEdit() { return m_OnEndEdit; }
    OnChangeEvent& onValueChanged() { return m_OnValueChanged; }
    const OnValidateInput& onValidateInput() const { return m_OnValidateInput; }
    // Applies to text that arrives later; the current text is not checked again.
    void SetOnValidateInput(OnValidateInput value) { m_OnValidateInput = std::move(value); }

    bool isFocused() const { return m_AllowInput; }
    bool multiLine() const { return m_LineType == LineType::MultiLineNewline || m_LineType == LineType::MultiLineSubmit; }
    bool wasCanceled() const { return m_WasCanceled; }
    // Can be empty, so test it before use, as SetText does.
    const std::shared_ptr<Engine::TouchScreenKeyboard>& touchScreenKeyboard() const { return m_Keyboard; }
    // Reports the moving end of the selection, including composed text: a stored position of 2
    // with three composed characters gives 5.
    int caretPosition() const { return caretSelectPositionInternal(); }
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return caretPositionInternal(); }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return caretSelectPositionInternal(); }
    void SetSelectionFocusPosition(int value);
    // Both ends are shifted by the same composed length, so composing alone never counts as a
    // selection.
    bool hasSelection() const { return caretPositionInternal() != caretSelectPositionInternal(); }
    // Refers to a string owned by the input source, not by the field; copy it if it must outlast
    // later input.
    const std::u16string& compositionString() const;

    // The caret object's renderer, made on the first drawing that hides the
    // phone keyboard's own input line.
    Engine::CanvasRenderer* caretRenderer() const { return m_CachedInputRenderer.get(); }

    // ------------------------------------------------------------ operations
    void ForceLabelUpdate() { UpdateLabel(); }
    void UpdateLabel();
    // Applies the built-in rule alone and does not consult onValidateInput. It returns the
    // character to insert, or zero to drop it.
    char16_t Validate(const std::u16string& text, int pos, char16_t ch);
    void ActivateInputField();
    void DeactivateInputField();
    EditState KeyPressed(const Engine::InputEvent& e);
    void ProcessEvent(const Engine::InputEvent& e) { (void)KeyPressed(e); }
    virtual void Append(std::u16string_view input);
    virtual void Append(char16_t input);
    void SelectAll();
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift);
    void MoveDown(bool shift);
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    int FindtNextWordBegin() const;
    int FindtPrevWordBegin() const;
    // Every point means the end of what the label shows.
    int GetCharacterIndexFromPosition() const;

    // ------------------------------------------------------------ engine hooks
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnUpdateSelected(Engine::BaseEventData& eventData) override;

    // Called by the canvas registry after MarkGeometryAsDirty has queued the field.
    void Rebuild(Engine::CanvasUpdate update) override;
    // Answers the canvas interface with the component's own transform; IsDestroyed below forwards
    // in the same way.
    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return Engine::UIBehaviour::IsDestroyed(); }

    // Nothing is computed ahead: preferredWidth and preferredHeight measure the text whenever they
    // are asked.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // The minimum is a constant, so of the sizes reported only the preferred ones follow the text.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 1; }

    static void RegisterContent();

protected:
    // Protected so that copies are made through CloneComponent, which returns an owned object. A
    // new setting has to be added to its initializer list by hand, or clones silently get the
    // default.
    SmartTextInputField(const SmartTextInputField& other);
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    // -------- properties, label, life (VitrelSmartTextInputField.cpp)
    int compositionLength() const;
    // The stored position plus the composed length, matching the text as the label shows it. Do
    // not store the result back, or the composed length would be counted twice.
    int caretPositionInternal() const { return m_CaretPosition + compositionLength(); }
    int caretSelectPositionInternal() const { return m_CaretSelectPosition + compositionLength(); }
    // Clamps like the public setter but also works during composing, when the public one does
    // nothing.
    void SetCaretPositionInternal(int value) { m_CaretPosition = ClampPos(value); }
    void SetCaretSelectPositionInternal(int value) { m_CaretSelectPosition = ClampPos(value); }
    int ClampPos(int pos) const;
    // The flag tells whether the selection is to be extended.
    void SetPosition(int position, bool shift);
    void EnforceContentType();
    void EnforceTextHOverflow();
    void SetToCustom();
    bool HasValidator() const;
    char16_t RunValidator(const std::u16string& text, int pos, char16_t ch);
    void SendOnValueChanged();
    void SendOnSubmit();
    void SendOnValueChangedAndUpdateLabel();
    void MarkGeometryAsDirty();
    void UpdateCaretMaterial();
    void TextVerticesDirty();
    void AddTextCallbacks(SmartText* text);
    void RemoveTextCallbacks(SmartText* text);
    void AssignPositioningIfNeeded();
    void UpdateGeometry();

    // -------- editing (VitrelSmartTextInputFieldEditing.cpp)
    bool InPlaceEditing() const;
    void ActivateInputFieldInternal();
    void ProcessKeyboardText();
    void UpdateCaretFromKeyboard();
    void Insert(char16_t c);
    void Delete();
    void Backspace();
    void ForwardSpace();
    void EditDone();
    std::u16string GetSelectedString() const;
    bool IsValidChar(char16_t c) const;
    void UpdateTouchKeyboardFromEditChanges();
    bool MayDrag(const Engine::PointerEventData& eventData) const;
    void SetCaretActive();
    void SetCaretVisible();
    void DeselectSelf();
    Base::Routine CaretBlink();
    Base::Routine MouseDragOutsideRect(Engine::PointerEventData* eventData);

    std::shared_ptr<Engine::TouchScreenKeyboard> m_Keyboard;
    // The label in use. The one carrying the callbacks is tracked separately in m_CallbackText.
    Engine::Ref<SmartText> m_TextComponent;
    Engine::Ref<Engine::Graphic> m_Placeholder;
    // Unless this is Custom, the input type, keyboard type and validation are meant to match its
    // preset, which is why their setters call SetToCustom.
    ContentType m_ContentType = ContentType::Standard;
    InputType m_InputType = InputType::Standard;
    char16_t m_AsteriskChar = u'*';
    Engine::TouchScreenKeyboardType m_KeyboardType = Engine::TouchScreenKeyboardType::Default;
    LineType m_LineType = LineType::SingleLine;
    bool m_HideMobileInput = false;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    // Counted in UTF-16 units, like every length and position in this class; 0 means no limit.
    int m_CharacterLimit = 0;
    SubmitEvent m_OnEndEdit;
    OnChangeEvent m_OnValueChanged;
    OnValidateInput m_OnValidateInput;
    Engine::Color m_CaretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    // While false, caretColor() follows the label and falls back to m_CaretColor only when there
    // is no label.
    bool m_CustomCaretColor = false;
    Engine::Color m_SelectionColor{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
    // Holds neither composed text nor mask characters.
    std::u16string m_Text;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_ReadOnly = false;
    bool m_ShouldActivateOnSelect = true;

    // The fixed end of the selection, and the place where composed text is merged in for display.
    // Stored without the composed length.
    int m_CaretPosition = 0;
    // The moving end; equal to m_CaretPosition when nothing is selected.
    int m_CaretSelectPosition = 0;
    Engine::Ref<Engine::RectTransform> caretRectTrans;
    // Null until UpdateGeometry makes the caret object; caretRectTrans is set in the same step.
    Engine::Ref<Engine::CanvasRenderer> m_CachedInputRenderer;
    // True while UpdateLabel runs, so that the label's own callbacks cannot start it again.
    bool m_PreventFontCallback = false;
    // Means that the field is being edited. While it is false, UpdateLabel shows the text from its
    // beginning.
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    bool m_UpdateDrag = false;
    bool m_DragPositionOutOfBounds = false;
    bool m_CaretVisible = false;
    // This handle and the next are stopped and reset in OnDisable.
    Engine::Coroutine m_BlinkCoroutine;
    Engine::Coroutine m_DragCoroutine;
    float m_BlinkStartTime = 0.0f;
    // Start and end index the displayed string, which can be longer than m_Text while text is
    // being composed.
    int m_DrawStart = 0;
    int m_DrawEnd = 0;
    std::u16string m_OriginalText;
    bool m_WasCanceled = false;
    // Set by the first Pressed transition; while it is true, DoStateTransition turns every state
    // into Selected.
    bool m_HasDoneFocusTransition = false;
    Base::WaitForSecondsRealtime m_WaitForSecondsRealtime;
    bool m_TouchKeyboardAllowsInPlaceEditing = false;
    Engine::InputEvent m_ProcessingEvent;
    // Non-null exactly while a label holds this field's callbacks, as far as AddTextCallbacks and
    // RemoveTextCallbacks are the only places that write it.
    Engine::Ref<SmartText> m_CallbackText;
};

}  // namespace Corvane::UI::Vitrel
