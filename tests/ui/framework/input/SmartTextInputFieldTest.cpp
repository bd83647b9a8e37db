// The field's settings, content types, text setter, validation and label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFieldFixture.h"
#include "base/Unicode.h"

namespace Corvane::UI::Testing {
namespace {

using CV = Field::CharacterValidation;
using CT = Field::ContentType;

TEST_F(InputFieldScene, StartsWithTheDocumentedDefaults) {
    Field* field = MakeField();
    EXPECT_FLOAT_EQ(field->caretBlinkRate(), 0.85f);
    const Engine::Color caret{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
    // The custom colour is switched on before caretColor() is read, so the grey of 50/255 is what
    // a field reports in that mode without any colour having been set.
    field->SetCustomCaretColor(true);
    EXPECT_EQ(field->caretColor(), caret);
    EXPECT_EQ(field->selectionColor(), (Engine::Color{168.0f / 255.0f, 206.0f / 255.0f, 1.0f, 192.0f / 255.0f}));
    EXPECT_EQ(Field::k_MaxTextLength, 16382);
    EXPECT_EQ(field->caretWidth(), 1);
    EXPECT_EQ(field->asteriskChar(), u'*');
    // The text is laid out for caret placement and may run past its rect.
    EXPECT_TRUE(field->textComponent()->cacheForInputField());
    EXPECT_EQ(field->textComponent()->horizontalOverflow(), 1);
    EXPECT_EQ(field->textComponent()->verticalOverflow(), 1);
}

// A preset is checked through all the settings it writes, and the label's overflow shows that the
// change also reaches the text component.
TEST_F(InputFieldScene, ContentTypesSetLineInputKeyboardAndValidation) {
    using KT = Engine::TouchScreenKeyboardType;
    using IT = Field::InputType;
    // Each row gives the full result for one type. Pin, for example, masks like Password but keeps
    // the number pad and integer validation.
    const struct {
        CT type;
        bool singleLine;
        IT input;
        KT keyboard;
        CV validation;
    } cases[] = {
        {CT::Standard, false, IT::Standard, KT::Default, CV::None},
        {CT::Autocorrected, false, IT::AutoCorrect, KT::Default, CV::None},
        {CT::IntegerNumber, true, IT::Standard, KT::NumberPad, CV::Integer},
        {CT::DecimalNumber, true, IT::Standard, KT::NumbersAndPunctuation, CV::Decimal},
        {CT::Alphanumeric, true, IT::Standard, KT::ASCIICapable, CV::Alphanumeric},
        {CT::Name, true, IT::Standard, KT::NamePhonePad, CV::Name},
        {CT::EmailAddress, true, IT::Standard, KT::EmailAddress, CV::EmailAddress},
        {CT::Password, true, IT::Password, KT::Default, CV::None},
        {CT::Pin, true, IT::Password, KT::NumberPad, CV::Integer},
    };
    for (const auto& c : cases) {
        // The rows have no name, so a failure is traced by the enum's number.
        SCOPED_TRACE(static_cast<int>(c.type));
        // Starting from a multi-line field tells a type that forces a single line from one that
        // leaves the line type alone. Standard and Autocorrected keep MultiLineNewline, while the
        // other seven types switch to SingleLine.
        Field* field = MakeField(u"", {.lineType = Field::LineType::MultiLineNewline});
        field->SetContentType(c.type);
        EXPECT_EQ(field->lineType(), c.singleLine ? Field::LineType::SingleLine : Field::LineType::MultiLineNewline);
        EXPECT_EQ(field->inputType(), c.input);
        EXPECT_EQ(field->keyboardType(), c.keyboard);
        EXPECT_EQ(field->characterValidation(), c.validation);
        // Horizontal overflow follows the resulting line type: 1 lets a single line run past its
        // rect, 0 applies when the field still holds several lines.
        EXPECT_EQ(field->textComponent()->horizontalOverflow(), c.singleLine ? 1 : 0);
    }
}

// Leaving a preset must lose only its label. After Name and then a Password input type, the type
// reads Custom, but the validation and keyboard that Name set are still in force.
TEST_F(InputFieldScene, ChangingOneSettingFromCodeMakesTheTypeCustom) {
    Field* field = MakeField();
    field->SetContentType(CT::Name);
    field->SetInputType(Field::InputType::Password);
    EXPECT_EQ(field->contentType(), CT::Custom);
    EXPECT_EQ(field->characterValidation(), CV::Name);
    EXPECT_EQ(field->keyboardType(), Engine::TouchScreenKeyboardType::NamePhonePad);
    // Standard stays Standard when only the line type changes.
    Field* other = MakeField();
    // The line type is not part of what Standard fixes, so changing it does not turn the field
    // Custom.
    other->SetLineType(Field::LineType::MultiLineSubmit);
    EXPECT_EQ(other->contentType(), CT::Standard);
}

TEST_F(InputFieldScene, SetTextCleansValidatesAndCutsTheValue) {
    // The rows pair a raw value with what the field keeps. With integer validation "12-3" loses
    // its dash because a dash is accepted only in front, so "-12" passes whole.
    const struct {
        const char* name;
        CV validation;
        int limit;
        Field::LineType line;
        // A string object is used because it can carry a NUL. The last row passes length 3 for
        // that reason; built from the bare literal, the value would end after the "a".
        std::u16string value;
        std::u16string stored;
        // Where a validation is set, the caret ends behind the last accepted character, 3 for
        // "123". With validation None it stays at 0, even when the limit cuts "abcdef" to "abc".
        int caret;
    } cases[] = {
        {"dash away from the start", CV::Integer, 0, Field::LineType::SingleLine, u"12-3", u"123", 3},
        {"leading dash", CV::Integer, 0, Field::LineType::SingleLine, u"-12", u"-12", 3},
        {"limit with validation", CV::Integer, 3, Field::LineType::SingleLine, u"12345", u"123", 3},
        {"limit without validation", CV::None, 3, Field::LineType::SingleLine, u"abcdef", u"abc", 0},
        {"single line drops feeds and tabs", CV::None, 0, Field::LineType::SingleLine, u"a\nb\tc", u"abc", 0},
        {"multi-line keeps them", CV::None, 0, Field::LineType::MultiLineNewline, u"a\nb\tc", u"a\nb\tc", 0},
        {"NULs go", CV::None, 0, Field::LineType::SingleLine, std::u16string(u"a\0b", 3), u"ab", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field* field = MakeField(u"", {.lineType = c.line});
        // Validation and limit are set while the field is empty, so it is SetText that has to
        // apply them to the incoming value.
        field->SetCharacterValidation(c.validation);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.value);
        // UTF-8 strings keep a failure message readable.
        EXPECT_EQ(Base::Utf16ToUtf8(field->text()), Base::Utf16ToUtf8(c.stored));
        // Anchor and focus must agree, which means that setting the text leaves no selection
        // behind.
        EXPECT_EQ(field->selectionAnchorPosition(), c.caret);
        EXPECT_EQ(field->selectionFocusPosition(), c.caret);
        EXPECT_EQ(field->textComponent()->text(), c.stored);
    }
}

TEST_F(InputFieldScene, TheSameTextRaisesNothingButTheSameTextWithNulsDoes) {
    Field* field = MakeField(u"abc");
    // The listener is attached after the field got its first text, so that text is not counted.
    Reports reports(field);
    field->SetText(u"abc");
    EXPECT_TRUE(reports.changed.empty());
    // The length 4 keeps the NUL in the value. The value differs from the stored "abc" as passed
    // in and equals it only once cleaned, and a change is still reported.
    field->SetText(std::u16string(u"ab\0c", 4));
    EXPECT_EQ(field->text(), u"abc");
    ASSERT_EQ(reports.changed.size(), 1u);
    EXPECT_EQ(reports.changed[0], u"abc");
    // The count stays at 1, so the silent setter adds no report even though the text is a new one.
    field->SetTextWithoutNotify(u"xyz");
    EXPECT_EQ(reports.changed.size(), 1u);
}

// Characters typed one by one into a focused field.
TEST_F(InputFieldScene, TypingGoesThroughTheValidation) {
    // What a character becomes depends on what is already there. In "john o'neil-smith" the letter
    // after a space or hyphen is raised, but the n after the apostrophe stays small. In "ann- lee"
    // the space after the hyphen is dropped, so the l directly follows the hyphen and becomes L.
    const struct {
        const char* name;
        CV validation;
        std::u16string typed;
        std::u16string stored;
    } cases[] = {
        {"names are recased", CV::Name, u"john o'neil-smith", u"John O'neil-Smith"},
        {"a second apostrophe", CV::Name, u"o'ne'il", u"O'neil"},
        {"a leading space", CV::Name, u" ann", u"Ann"},
        {"a space after a hyphen", CV::Name, u"ann- lee", u"Ann-Lee"},
        {"capitals inside a word", CV::Name, u"mARY", u"Mary"},
        {"digits in a name", CV::Name, u"al2", u"Al"},
        {"one decimal point", CV::Decimal, u"1.2.3", u"1.23"},
        {"a comma after a point", CV::Decimal, u"1.2,3", u"1.23"},
        {"no point in an integer", CV::Integer, u"1.5", u"15"},
        {"letters and digits only", CV::Alphanumeric, u"a-b_9", u"ab9"},
        {"one at sign", CV::EmailAddress, u"a@b@c.d", u"a@bc.d"},
        {"no dot after a dot", CV::EmailAddress, u"a..b", u"a.b"},
        {"special characters", CV::EmailAddress, u"a+b!#~@x", u"a+b!#~@x"},
        {"no validation", CV::None, u"J o-'", u"J o-'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field* field = MakeField();
        field->SetCharacterValidation(c.validation);
        // The validation is in place before the focus, and the caret starts at 0 in an empty
        // field, so the first typed character is judged as the start of the text.
        Focus(field, 0);
        Type(field, c.typed);
        EXPECT_EQ(Base::Utf16ToUtf8(field->text()), Base::Utf16ToUtf8(c.stored));
        // The fields of all rows share one scene, so this edit is ended before the next field
        // takes the focus.
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldScene, NameRefusesJoinersInFrontOfAJoiner) {
    Field* field = MakeField();
    field->SetCharacterValidation(CV::Name);
    field->SetText(u"Ann Lee");
    // Caret 3 lies between the last n of "Ann" and the space. A refused character changes nothing,
    // so all three are tried at the same spot: a letter before it, a joiner after it.
    Focus(field, 3);
    for (char16_t c : {u' ', u'-', u'\''}) Key(field, KeyCode::None, c);
    EXPECT_EQ(field->text(), u"Ann Lee");
}

TEST_F(InputFieldScene, APasswordShowsOneMaskPerUnitAlsoWhileComposing) {
    Field* field = MakeField();
    field->SetContentType(CT::Password);
    field->SetText(u"pa\U0001F600");  // an emoji is two UTF-16 units
    EXPECT_EQ(field->textComponent()->text(), u"****");
    // The caret goes to the end: "pa" is two units and the emoji two more, which makes 4.
    Focus(field, 4);
    // The two composed units are masked too, so the label grows from 4 to 6 stars while the stored
    // text keeps its 4 units.
    input->SetCompositionString(u"ab");
    // No frame runs here, so the label is rebuilt by hand before it is read.
    field->ForceLabelUpdate();
    EXPECT_EQ(field->textComponent()->text(), u"******");
    EXPECT_EQ(field->text(), u"pa\U0001F600");
}

// The composition exists only in the label. With the anchor at 2, one composed unit appears
// between "ab" and "cd", and the caret reads 2 + 1 = 3.
TEST_F(InputFieldScene, TheCompositionShowsAtTheAnchorWithoutChangingTheText) {
    Field* field = MakeField(u"abcd");
    Focus(field, 2);
    input->SetCompositionString(u"\u304B");
    field->ForceLabelUpdate();
    EXPECT_EQ(field->textComponent()->text(), u"ab\u304Bcd");
    EXPECT_EQ(field->text(), u"abcd");
    // Positions count the composition while it is shown.
    EXPECT_EQ(field->caretPosition(), 3);
    // With the composition emptied, the label must fall back to the stored text, with nothing left
    // to undo.
    input->SetCompositionString(u"");
    field->ForceLabelUpdate();
    EXPECT_EQ(field->textComponent()->text(), u"abcd");
}

TEST_F(InputFieldScene, ThePlaceholderShowsExactlyWhenTheTextIsEmpty) {
    Field* field = MakeField();
    Engine::GameObject* go = UITest::MakeRect("Placeholder", field->transform(), {0, 0, 100, 20});
    auto* placeholder = go->AddComponent<SmartText>();
    field->SetPlaceholder(placeholder);
    // The placeholder was attached to a finished field, so an update is forced before its state is
    // read. The later SetText needs no such call.
    field->ForceLabelUpdate();
    EXPECT_TRUE(placeholder->enabled());
    field->SetText(u"x");
    EXPECT_FALSE(placeholder->enabled());
}

TEST_F(InputFieldScene, TheCaretObjectSitsFirstUnderTheTextsParent) {
    Field* field = MakeField(u"abc");
    Engine::Transform* parent = field->textComponent()->transform()->parent();
    // At least two children are required before child 0 is taken. With only one, that child would
    // be the text itself.
    ASSERT_GE(parent->childCount(), 2);
    Engine::GameObject* caret = parent->GetChild(0)->gameObject();
    EXPECT_EQ(caret->name(), "Caret");
    EXPECT_TRUE(Engine::HasFlag(caret->hideFlags(), Engine::HideFlags::DontSave));
    // Comparing the renderers proves that the object found by its place is the one the field uses,
    // not just one with the right name.
    EXPECT_EQ(field->caretRenderer(), caret->GetComponent<Engine::CanvasRenderer>());
}

}  // namespace
}  // namespace Corvane::UI::Testing
