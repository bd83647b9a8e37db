/*
 * Splits one text field into three groups of private methods (label and properties, editing, caret
 * geometry) that share the stored string, two caret indices and a set of flags. Keys and pointer
 * events change the indices. The geometry methods turn them into places on the screen through the
 * text generator's records, and UpdateGeometry() builds either a caret or a highlight from them.
 * Drawing is not passive: it also scrolls the label and places the input method's window. The
 * stored indices leave out uncommitted composition text, and the accessors ending in Internal add
 * its length back.
 */
#pragma once
// The library's editable text field. It edits a string and shows it through
// a SmartText, validates what is typed, edits with keys, the clipboard, the
// input method and the phone keyboard, selects with the pointer (a double
// click selects a word) and draws its caret and selection into a "Caret"
// object behind the text. Caret and selection are placed from the text
// generator's per-character records, so they follow mixed-direction text,
// and the text is scrolled inside its viewport by moving the text object.
//
//   field->SetTextComponent(label);       // a SmartText under the viewport
//   field->SetTextViewport(viewport);
//   field->SetContentType(SmartTextInputField::ContentType::Name);
//   field->onEndEdit().Add([](const std::u16string& name) { ... });
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/text/InputEvent.h"
#include "engine/text/TouchScreenKeyboard.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIVertex.h"
#include "ui/framework/text/GeneratorRecords.h"

namespace Engine {
class CanvasRenderer;
class Graphic;
class RectTransform;
class VertexHelper;
struct CanvasMesh;
}  // namespace Engine

namespace Corvane::UI {

class SmartText;
class SmartTextGenerator;

// A selection is a pair of indices: m_CaretPosition is the end that stays and
// m_CaretSelectPosition the end that moves. Equal indices mean a plain caret, so there is no
// separate flag to keep in step with them.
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
    // The numbers are explicit, so an entry added in the middle without one would collide: after
    // Name = 5 it would get 6, the value of EmailAddress.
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
        Custom = 9,
    };
    enum class InputType : int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
    // Numbered apart from ContentType, although names recur: Alphanumeric is 3 here and 4 there,
    // so a cast between the two picks the wrong entry.
    enum class CharacterValidation : int32_t {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
    };
    // Both multi-line values make multiLine() true, which turns on line-by-line up and down moves
    // and the vertical part of the pointer test.
    enum class LineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    // How MoveLeft() and MoveRight() find the next index: TextOrder steps by one in the string,
    // RenderOrder goes to the neighbour on the screen, and Word asks the two word searches.
    enum class CaretMoveMode : int32_t { TextOrder = 0, RenderOrder = 1, Word = 2 };
    enum class EditState : int32_t { Continue = 0, Finish = 1 };

    // The three events share one signature but are distinct types, so one cannot be passed where
    // another is expected.
    class SubmitEvent : public Base::Event<const std::u16string&> {};
    class EndEditEvent : public Base::Event<const std::u16string&> {};
    class OnChangeEvent : public Base::Event<const std::u16string&> {};
    // (text, insertion index, added character) -> the character to insert; 0 refuses it.
    using OnValidateInput = Base::Delegate<char16_t(const std::u16string&, int, char16_t)>;

    static constexpr float kHScrollSpeed = 0.05f;
    static constexpr float kVScrollSpeed = 0.1f;
    static constexpr float kDoubleClickDelay = 0.5f;
    static constexpr const char* kOculusQuestDeviceModel = "Oculus Quest";
    static constexpr int k_MaxTextLength = 16382;

    SmartTextInputField();
    // Has to be defined where CanvasMesh is complete: m_Mesh is a unique_ptr to it and this header
    // only forward-declares the type.
    ~SmartTextInputField() override;
    // Uses new because the copy constructor is protected and std::make_unique could not reach it.
    // The caller owns the copy.
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new SmartTextInputField(*this));
    }

    // ------------------------------------------------------------ properties
    const std::u16string& text() const { return m_Text; }
    // Stores the text (cleaned, validated, cut to the limit) and updates the label.
    void SetText(std::u16string value, bool sendCallback = true);
    // Takes the same path as SetText(), so the value is handled in the same way and just the
    // callback flag differs.
    void SetTextWithoutNotify(std::u16string value) { SetText(std::move(value), false); }

    SmartText* textComponent() const;
    void SetTextComponent(SmartText* value);
    Engine::RectTransform* textViewport() const;
    void SetTextViewport(Engine::RectTransform* value);
    Engine::Graphic* placeholder() const;
    void SetPlaceholder(Engine::Graphic* value);

    Engine::Color caretColor() const;
    void SetCaretColor(Engine::Color value);
    bool customCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value);
    Engine::Color selectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(Engine::Color value);
    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float value);
    // In the text object's units, not in generator pixels: GenerateCaret() adds it after the
    // scaling.
    int caretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int value);
    int characterLimit() const { return m_CharacterLimit; }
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
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    bool shouldActivateOnSelect() const;
    void SetShouldActivateOnSelect(bool value) { m_ShouldActivateOnSelect = value; }
    bool shouldHideMobileInput() const;
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }
    char16_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char16_t value);

    EndEditEvent& onEndEdit() { return m_OnDidEndEdit; }
    SubmitEvent& onSubmit() { return m_OnSubmit; }
    OnChangeEvent& onValueChanged() { return m_OnValueChanged; }
    // A second name for the same event, so listeners added through either name are in one list.
    OnChangeEvent& onValueChange() { return m_OnValueChanged; }
    const OnValidateInput& onValidateInput() const { return m_OnValidateInput; }
    void SetOnValidateInput(OnValidateInput value) { m_OnValidateInput = std::move(value); }

    // Focused means that the field accepts input. The caret and the highlight are drawn just while
    // this is true; when it is false the next fill produces an empty mesh.
    bool isFocused() const { return m_AllowInput; }
    bool multiLine() const { return m_LineType == LineType::MultiLineNewline || m_LineType == LineType::MultiLineSubmit; }
    bool wasCanceled() const { return m_WasCanceled; }
    const std::shared_ptr<Engine::TouchScreenKeyboard>& touchScreenKeyboard() const { return m_Keyboard; }
    // Both ends carry the same composition length, so it cancels out: stored 3 and 3 with two
    // composing characters read as 5 and 5, which is no selection.
    bool hasSelection() const { return caretPositionInternal() != caretSelectPositionInternal(); }

    // Reports the moving end. For a selection made forwards from 2 to 7 this is 7, while
    // selectionAnchorPosition() is 2.
    int caretPosition() const { return caretSelectPositionInternal(); }
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return caretPositionInternal(); }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return caretSelectPositionInternal(); }
    void SetSelectionFocusPosition(int value);

    static std::u16string clipboard();
    static void SetClipboard(std::u16string_view value);

    // The input method's uncommitted text: from the current input module's
    // input when there is one, else from the engine's text entry.
    const std::u16string& compositionString() const;

    // ------------------------------------------------------------ content types, validation, label
    void ForceLabelUpdate() { UpdateLabel(); }
    void UpdateLabel();
    char16_t Validate(const std::u16string& text, int pos, char16_t ch);

    // ------------------------------------------------------------ editing (activation, keys, pointer)
    void ActivateInputField();
    void DeactivateInputField();
    // Drops the EditState, so a caller that must know whether a key finished the edit has to call
    // KeyPressed() itself.
    void ProcessEvent(const Engine::InputEvent& e) { (void)KeyPressed(e); }
    EditState KeyPressed(const Engine::InputEvent& e);
    // A derived class that overrides one of the two Append() overloads hides the other by name
    // unless it adds a using-declaration.
    virtual void Append(std::u16string_view input);
    virtual void Append(char16_t input);
    void SelectAll();
    int FindNextWordBegin(int rawCharIndex) const;
    int FindPrevWordBegin(int rawCharIndex) const;

    // ------------------------------------------------------------ caret geometry
    // Text index under a point local to the text component's rectangle.
    int GetCharacterIndexFromPosition(Engine::Vector2 pos) const;
    void MoveLeft(bool shift, CaretMoveMode mode);
    void MoveRight(bool shift, CaretMoveMode mode);
    // On the first line goToFirstChar decides between index 0 and staying put. A single-line field
    // ignores the flag and goes to 0.
    void MoveUp(bool shift, bool goToFirstChar = true);
    // On the last line goToLastChar decides between the end of the text and staying put. A
    // single-line field goes to the end whatever the flag says.
    void MoveDown(bool shift, bool goToLastChar = true);
    void MoveTextStart(bool shift, bool ctrl);
    void MoveTextEnd(bool shift, bool ctrl);

    // ------------------------------------------------------------ engine hooks
    void Awake() override;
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

    void Rebuild(Engine::CanvasUpdate update) override;
    // The component base and the canvas interface both have this function; forwarding to the base
    // gives callers of either the same answer. IsDestroyed() below is resolved in the same way.
    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return Engine::UIBehaviour::IsDestroyed(); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 5.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 1; }

    // The caret object's renderer (made when the field is enabled in play).
    Engine::CanvasRenderer* caretRenderer() const;

    // Authored fields, older keys included.
    static void RegisterContent();

protected:
    // Written by hand because m_Mesh, a unique_ptr, would make the implicit copy constructor
    // deleted. Protected, so outside code copies a field through CloneComponent().
    SmartTextInputField(const SmartTextInputField& other);

    void DoStateTransition(SelectionState state, bool instant) override;

private:
    // -------- properties and label (SmartTextInputField.cpp)
    int compositionLength() const;
    // Includes the uncommitted composition: a stored 4 with two composing characters reads as 6.
    // Storing such a value back unchanged would count the composition twice, and the next read
    // would give 8.
    int caretPositionInternal() const { return m_CaretPosition + compositionLength(); }
    int caretSelectPositionInternal() const { return m_CaretSelectPosition + compositionLength(); }
    void SetCaretPositionInternal(int value);
    void SetCaretSelectPositionInternal(int value);
    int ClampPos(int pos) const;
    void EnforceContentType();
    void EnforceTextHOverflow();
    void SetToCustom();
    void SetToCustomIfContentTypeIsNot(std::initializer_list<ContentType> allowed);
    bool HasValidator() const;
    char16_t RunValidator(const std::u16string& text, int pos, char16_t ch);
    void SendOnValueChanged();
    void SendOnSubmit();
    void SendOnEndEdit();
    void SendOnValueChangedAndUpdateLabel();
    void MarkGeometryAsDirty();
    void UpdateCaretMaterial();
    void AddTextCallbacks(SmartText* text);
    void RemoveTextCallbacks(SmartText* text);
    void TextVerticesDirty();
    void CreateCaretObject();
    void AssignPositioningIfNeeded();

    // -------- editing (SmartTextInputFieldEditing.cpp)
    bool InPlaceEditing() const;
    bool InPlaceEditingChanged() const;
    bool TouchScreenKeyboardShouldBeUsed() const;
    void ActivateInputFieldInternal();
    void OnFocus() { SelectAll(); }
    void UpdateCaretFromKeyboard();
    void ProcessKeyboardText();
    void Insert(char16_t c);
    void Delete();
    void Backspace(bool deleteWord);
    void ForwardSpace(bool deleteWord);
    void DeletionDone();
    std::u16string GetSelectedString() const;
    bool IsValidChar(char16_t c) const;
    void UpdateTouchKeyboardFromEditChanges();
    void SelectWordFromPosition(Engine::Vector2 localPoint);
    bool MayDrag(const Engine::PointerEventData& eventData) const;
    void SetCaretActive();
    void SetCaretVisible();
    void DeselectSelf();
    Base::Routine CaretBlink();
    Base::Routine MouseDragOutsideRect(Engine::PointerEventData* eventData);

    // -------- caret geometry (SmartTextInputFieldCaret.cpp)
    SmartTextGenerator* Generator() const;
    int VisibleIndexOf(int textIndex) const;
    int DetermineCharacterLine(int visibleIndex) const;
    int GetUnclampedCharacterLineFromPosition(float y) const;
    // line stays -1 when there is no layout to measure, and GenerateCaret() tests it before using
    // the rest. data is a copy, so it does not depend on the generator's arrays after the call.
    struct CursorPosition {
        float x = 0;
        int line = -1;
        InputFieldLineData data;
    };
    CursorPosition GetCursorPosition(int visibleIndex) const;
    int GetNearestCharacterAtLine(float x, const InputFieldLineData& line) const;
    int LineUpCharacterPosition(int originalPos, bool goToFirstChar) const;
    int LineDownCharacterPosition(int originalPos, bool goToLastChar) const;
    int RenderOrderLeft(int focus) const;
    int RenderOrderRight(int focus) const;
    void UpdateGeometry();
    void OnFillVBO(Engine::CanvasMesh& mesh);
    void GenerateCaret(Engine::VertexHelper& vh, Engine::Vector2 roundingOffset);
    void CreateCursorVerts();
    void GenerateHighlight(Engine::VertexHelper& vh, Engine::Vector2 roundingOffset);
    void DrawSelectionRect(Engine::VertexHelper& vh, Engine::Vector2 roundingOffset, const Engine::UIVertex& vert,
                           float unitsPerPixel, const InputFieldLineData& line, const InputFieldCharData& first,
                           const InputFieldCharData& last);
    void UpdateImeWindowPosition(int line);
    void UpdateTextComponentPositionToContainSelection(float targetX, float targetY, float lineHeight);

    static bool s_IsQuestDeviceEvaluated;
    static bool s_IsQuestDevice;

    std::shared_ptr<Engine::TouchScreenKeyboard> m_Keyboard;
    Engine::Ref<Engine::RectTransform> m_TextViewport;
    Engine::Ref<SmartText> m_TextComponent;
    Engine::Ref<Engine::Graphic> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    InputType m_InputType = InputType::Standard;
    char16_t m_AsteriskChar = u'*';
    Engine::TouchScreenKeyboardType m_KeyboardType = Engine::TouchScreenKeyboardType::Default;
    LineType m_LineType = LineType::SingleLine;
    bool m_HideMobileInput = false;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    SubmitEvent m_OnSubmit;
    EndEditEvent m_OnDidEndEdit;
    OnChangeEvent m_OnValueChanged;
    OnValidateInput m_OnValidateInput;
    Engine::Color m_CaretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    bool m_CustomCaretColor = false;
    // Partly transparent: the alpha is about 0.75. ToColor32() turns these fractions back into the
    // bytes 168, 206, 255 and 192 for the highlight's corners.
    Engine::Color m_SelectionColor{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f};
    std::u16string m_Text;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_ReadOnly = false;
    bool m_ShouldActivateOnSelect = true;

    // Fixed end of the selection, without the composition length. Moves without shift set it to
    // the same index as the moving end; moves with shift leave it alone.
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    // Transform of the caret object. UpdateImeWindowPosition() needs it to bring a caret corner
    // from local to world space.
    Engine::Ref<Engine::RectTransform> caretRectTrans;
    // Four caret corners kept between draws. GenerateCaret() rewrites just position and colour,
    // and UpdateImeWindowPosition() reads corner 0, the top left one, so it can do nothing before
    // a first caret has been drawn.
    std::vector<Engine::UIVertex> m_CursorVerts;
    Engine::Ref<Engine::CanvasRenderer> m_CachedInputRenderer;
    // Made on the first draw and refilled on later ones.
    std::unique_ptr<Engine::CanvasMesh> m_Mesh;
    bool m_PreventFontCallback = false;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    bool m_UpdateDrag = false;
    bool m_DragPositionOutOfBounds = false;
    // Blink state. While it is false GenerateCaret() adds no quad; GenerateHighlight() does not
    // look at it, so a selection does not blink.
    bool m_CaretVisible = false;
    Engine::Coroutine m_BlinkCoroutine;
    Engine::Coroutine m_DragCoroutine;
    float m_BlinkStartTime = 0.0f;
    std::u16string m_OriginalText;
    bool m_WasCanceled = false;
    bool m_HasDoneFocusTransition = false;
    Base::WaitForSecondsRealtime m_WaitForSecondsRealtime;
    bool m_TouchKeyboardAllowsInPlaceEditing = false;
    bool m_IsCompositionActive = false;
    // Asks for the input method's window to be placed at the next drawn caret even if the caret is
    // still on the same line. UpdateImeWindowPosition() clears it.
    bool m_ShouldUpdateIMEWindowPosition = false;
    // Line of the last window placement. A caret drawn on another line moves the window without
    // any request.
    int m_PreviousIMEInsertionLine = 0;
    Engine::Vector2 m_LastPointerDownPosition;
    float m_PointerDownClickStartTime = 0.0f;
    // Caret target of the last scroll, in the text's own units. After a deletion its distance to
    // the new target is how far the text is moved.
    Engine::Vector2 m_LastTargetPosition;
    // Works once: the next scroll that has a layout and a viewport uses it and sets it back to
    // false.
    bool m_isLastActionDelete = false;
    Engine::InputEvent m_ProcessingEvent;
    // The text component the callbacks were added to, so the same one loses them.
    Engine::Ref<SmartText> m_CallbackText;
};

}  // namespace Corvane::UI
