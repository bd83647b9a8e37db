// The game's name field: its validation, the end of an edit, its keys,
// presses, label and empty caret object.
#include <gtest/gtest.h>

#include "InputFieldFixture.h"
#include "base/Unicode.h"
#include "engine/text/Font.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"

namespace Corvane::UI::Testing {
namespace {

using NameField = Vitrel::SmartTextInputField;

// What a name field reported; stops listening when it goes.
struct NameReports {
    using Handler = Base::Delegate<void(const std::u16string&)>;
    // The handlers are member initialisers, so they exist before this body subscribes them.
    explicit NameReports(NameField* f) : field(f) {
        field->onValueChanged().Add(onChange);
        field->onEndEdit().Add(onEnd);
    }
    // The destructor reaches through the field pointer, so the field has to outlive its reports.
    ~NameReports() {
        field->onValueChanged().Remove(onChange);
        field->onEndEdit().Remove(onEnd);
    }
    NameField* field;
    std::vector<std::u16string> changed, ended;
    // Both handlers capture this, so the struct must stay where it was built while it is
    // subscribed.
    Handler onChange{[this](const std::u16string& t) { changed.push_back(t); }};
    Handler onEnd{[this](const std::u16string& t) { ended.push_back(t); }};
};

class NameFieldScene : public InputFieldScene {
protected:
    // Builds the field by hand, with its label as a child. The label is attached before the line
    // type and text are set, and one frame runs before the field is handed out.
    NameField* MakeNameField(std::u16string text = u"", Field::LineType line = Field::LineType::SingleLine,
                             std::shared_ptr<Engine::Font> font = MonoFont()) {
        Engine::GameObject* go = UITest::MakeRect("Name", root(), {10, 10, 300, 40});
        Engine::GameObject* label = UITest::MakeRect("Text", go->transform(), {0, 0, 300, 40});
        auto* smart = label->AddComponent<SmartText>();
        smart->SetFont(std::move(font));
        smart->SetFontSize(kFontSize);
        smart->SetSupportRichText(false);
        auto* field = go->AddComponent<NameField>();
        field->SetTextComponent(smart);
        // The two field classes have separate LineType enums. The cast relies on equal numbers
        // standing for the same line type in both.
        field->SetLineType(static_cast<NameField::LineType>(line));
        // The text goes in under the starting content type. A test of validation has to set its
        // type first and then call SetText itself, or type the characters.
        field->SetText(std::move(text));
        Frames(1);
        return field;
    }
    // A caret of -1 leaves the position to the activation. A failed ASSERT returns from this
    // helper only, not from the calling test.
    void FocusName(NameField* field, int caret = -1) {
        field->ActivateInputField();
        Frames(1);
        ASSERT_TRUE(field->isFocused());
        if (caret >= 0) field->SetCaretPosition(caret);
    }
    // Queues one key and lets the field consume it at once, so its effect can be read on the next
    // line. A c of 0 means a key that carries no character.
    void NameKey(NameField* field, KeyCode key, char16_t c = 0, EventModifiers m = EventModifiers::None) {
        Engine::TextInput::PushEvent(Engine::InputEvent::KeyboardEvent(key, c, m));
        Engine::BaseEventData data(eventSystem);
        field->OnUpdateSelected(data);
    }
};

TEST_F(NameFieldScene, UsernameTakesLettersOfAnyScriptAndRefusesSymbols) {
    const struct {
        const char* name;
        std::u16string typed;
        // Characters are judged one UTF-16 unit at a time, so both halves of the emoji are refused
        // and "xy" remains.
        std::u16string kept;
    } cases[] = {
        {"latin, cyrillic, greek, han", u"Zo\u00E9\u0436\u03A9\u4E2D", u"Zo\u00E9\u0436\u03A9\u4E2D"},
        {"digits and a combining accent", u"e\u030142", u"e\u030142"},
        {"spaces and punctuation", u"a_b-c.d (e)!", u"a_b-c.d (e)!"},
        {"symbols", u"a+b$c\u20ACd^e", u"abcde"},
        {"an emoji's halves", u"x\U0001F600y", u"xy"},
        {"a lone high surrogate", u"p\xD83Dq", u"pq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NameField* field = MakeNameField();
        field->SetContentType(NameField::ContentType::Username);
        field->SetText(c.typed);
        EXPECT_EQ(Base::Utf16ToUtf8(field->text()), Base::Utf16ToUtf8(c.kept));
    }
}

TEST_F(NameFieldScene, ContentTypesAddUsernameAndMoveCustomToTen) {
    // The multi-line start makes it visible that Username forces a single line.
    NameField* field = MakeNameField(u"", Field::LineType::MultiLineNewline);
    field->SetContentType(NameField::ContentType::Username);
    EXPECT_EQ(field->lineType(), NameField::LineType::SingleLine);
    EXPECT_EQ(field->inputType(), NameField::InputType::Standard);
    EXPECT_EQ(field->keyboardType(), Engine::TouchScreenKeyboardType::Default);
    EXPECT_EQ(field->characterValidation(), NameField::CharacterValidation::Username);
    field->SetInputType(NameField::InputType::Password);
    // Comparing the number pins the enum value itself, so a type inserted in front of Custom would
    // show up here.
    EXPECT_EQ(static_cast<int>(field->contentType()), 10);
    // The label is not set up for caret records.
    EXPECT_FALSE(field->textComponent()->cacheForInputField());
}

TEST_F(NameFieldScene, NamesTakeSpacesAndOneApostropheButNoHyphen) {
    NameField* field = MakeNameField();
    field->SetContentType(NameField::ContentType::Name);
    FocusName(field, 0);
    // The hyphen is dropped and leaves no word break, so "ann" stays small and gives "Maryann",
    // where the other field class would keep "Mary-Ann". The second apostrophe is refused too, but
    // the s behind it stays.
    for (char16_t c : std::u16string_view(u"mary-ann o'neil's")) NameKey(field, KeyCode::None, c);
    EXPECT_EQ(Base::Utf16ToUtf8(field->text()), "Maryann O'neils");
}

TEST_F(NameFieldScene, EndingAnEditReportsTheNameOnce) {
    const struct {
        const char* name;
        KeyCode key;
        std::u16string reported;
    } cases[] = {
        {"return keeps the typing", KeyCode::Return, u"Bo Li"},
        {"escape restores the old name", KeyCode::Escape, u"Bo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NameField* field = MakeNameField(u"Bo");
        NameReports reports(field);
        // Caret 2 is the end of "Bo", so the typing gives "Bo Li". Return keeps that, while Escape
        // goes back to the text from before the edit.
        FocusName(field, 2);
        for (char16_t ch : std::u16string_view(u" Li")) NameKey(field, KeyCode::None, ch);
        // Return is sent with its newline character, and a single-line field must take it as the
        // end of the edit, not as text.
        NameKey(field, c.key, c.key == KeyCode::Return ? u'\n' : 0);
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(field->text(), c.reported);
        // The count is asserted first, as reading the first report needs at least one.
        ASSERT_EQ(reports.ended.size(), 1u);
        EXPECT_EQ(reports.ended[0], c.reported);
    }
}

// Ending the edit rewrites the text: U+0E0D in front of the vowel U+0E38 becomes the private-use
// form U+F70F, and the vowel stays in its place.
TEST_F(NameFieldScene, AThaiNameEndsWithItsVowelsInDrawingOrder) {
    NameField* field = MakeNameField(u"\u0E0D\u0E38");
    NameReports reports(field);
    FocusName(field, 2);
    NameKey(field, KeyCode::Return, u'\n');
    EXPECT_EQ(field->text(), u"\uF70F\u0E38");
    ASSERT_EQ(reports.ended.size(), 1u);
    EXPECT_EQ(reports.ended[0], u"\uF70F\u0E38");
    // The rewritten name reaches listeners through the end report only; no value change is raised
    // for it.
    EXPECT_TRUE(reports.changed.empty());
}

TEST_F(NameFieldScene, KeysMoveInTextOrderAndNeverDeleteWords) {
    NameField* field = MakeNameField(u"ab cd.ef");
    NameReports reports(field);
    FocusName(field, 0);
    NameKey(field, KeyCode::Backspace);
    EXPECT_EQ(field->text(), u"ab cd.ef");
    EXPECT_TRUE(reports.changed.empty()) << "a backspace at the start does nothing";
    // Control with the arrows stops after each separator.
    const int rightStops[] = {3, 6, 8};
    for (int stop : rightStops) {
        NameKey(field, KeyCode::RightArrow, 0, EventModifiers::Control);
        EXPECT_EQ(field->caretPosition(), stop);
    }
    // The way back uses the same stops, starting from 8 where the last move left the caret.
    const int leftStops[] = {6, 3, 0};
    for (int stop : leftStops) {
        NameKey(field, KeyCode::LeftArrow, 0, EventModifiers::Control);
        EXPECT_EQ(field->caretPosition(), stop);
    }
    field->SetCaretPosition(5);
    // Caret 5 is just behind the d. Control adds nothing to Backspace: only the d goes, not the
    // word "cd".
    NameKey(field, KeyCode::Backspace, 0, EventModifiers::Control);
    EXPECT_EQ(field->text(), u"ab c.ef");
    // In a single-line field Up goes to the start and Down to the end, which is 7 now that one
    // letter is gone.
    NameKey(field, KeyCode::UpArrow);
    EXPECT_EQ(field->caretPosition(), 0);
    NameKey(field, KeyCode::DownArrow);
    EXPECT_EQ(field->caretPosition(), 7);

    NameField* lines = MakeNameField(u"ab\ncd", Field::LineType::MultiLineNewline);
    // Caret 4 lies between c and d on the second line. Here Down is expected at 0, unlike in the
    // single-line field above.
    FocusName(lines, 4);
    NameKey(lines, KeyCode::DownArrow);
    EXPECT_EQ(lines->caretPosition(), 0) << "no line-wise moves";
}

TEST_F(NameFieldScene, APressAnywherePutsTheCaretAtTheEnd) {
    NameField* field = MakeNameField(u"abcdef");
    // Starting at 1 makes the move visible, as the caret is neither at the end nor at the pressed
    // letter's start.
    FocusName(field, 1);
    Engine::PointerEventData data(eventSystem);
    data.position = {15, 20};  // over the first letter
    data.button = Engine::PointerEventData::InputButton::Left;
    field->OnPointerDown(data);
    EXPECT_EQ(field->caretPosition(), 6);
    // The generator counts one character more than the text has, 7 for six letters, so its count
    // less one is the end position.
    EXPECT_EQ(field->caretPosition(), field->textComponent()->cachedSmartTextGenerator().CharacterCount() - 1);
}

TEST_F(NameFieldScene, TheLabelShowsEverythingTypedWhileFocused) {
    NameField* field = MakeNameField(u"Al");
    FocusName(field, 2);
    // The label is read right after the keys, without a frame, and must already show more than the
    // two letters the edit began with.
    for (char16_t c : std::u16string_view(u"exandra")) NameKey(field, KeyCode::None, c);
    EXPECT_EQ(field->textComponent()->text(), u"Alexandra");
    field->DeactivateInputField();
    // The label is rebuilt once more after the edit, to show that the whole name also stays
    // without the focus.
    field->ForceLabelUpdate();
    EXPECT_EQ(field->textComponent()->text(), u"Alexandra");
}

TEST_F(NameFieldScene, AKeyWithoutACharacterTypesNothing) {
    NameField* field = MakeNameField(u"ab");
    FocusName(field, 2);
    // PageUp arrives with character 0. If that were inserted like a typed character, the text
    // would grow by an invisible NUL.
    NameKey(field, KeyCode::PageUp, 0);
    EXPECT_EQ(field->text(), u"ab");
    EXPECT_EQ(field->text().find(u'\0'), std::u16string::npos);
}

TEST_F(NameFieldScene, TheCaretObjectIsMadeOnlyWhenTheKeyboardLineIsHiddenAndStaysEmpty) {
    NameField* shown = MakeNameField(u"ab");
    FocusName(shown, 2);
    Frames(2);
    EXPECT_EQ(shown->caretRenderer(), nullptr);

    NameField* hidden = MakeNameField(u"ab");
    // The setting is made before the focus, since it decides whether the caret object is created
    // during the edit.
    hidden->SetShouldHideMobileInput(true);
    FocusName(hidden, 2);
    Frames(2);
    ASSERT_NE(hidden->caretRenderer(), nullptr);
    Engine::GameObject* caret = hidden->caretRenderer()->gameObject();
    EXPECT_EQ(caret->name(), "Name Input Caret");
    EXPECT_EQ(caret->transform()->parent(), hidden->textComponent()->transform()->parent());
    EXPECT_EQ(caret->transform()->GetSiblingIndex(), 0);
    // The object exists, but its mesh has no vertices even while the field is focused.
    EXPECT_TRUE(hidden->caretRenderer()->mesh().vertices.empty());
    // Moving the anchor to 0 while the focus stays at 2 selects "ab". After a forced update and a
    // frame the mesh must still be empty.
    hidden->SetSelectionAnchorPosition(0);
    hidden->ForceLabelUpdate();
    Frames(1);
    EXPECT_TRUE(hidden->caretRenderer()->mesh().vertices.empty()) << "no selection either";
}

}  // namespace
}  // namespace Corvane::UI::Testing
