// Editing a focused field through key events, the clipboard and presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFieldFixture.h"
#include "base/Unicode.h"
#include "engine/text/Clipboard.h"

namespace Corvane::UI::Testing {
namespace {

constexpr auto kCtrl = EventModifiers::Control;
constexpr auto kShift = EventModifiers::Shift;
constexpr auto kAlt = EventModifiers::Alt;

// Focus without an index leaves the whole text selected, with the anchor at 5 and the moving end
// at 0. Control A gives the same order, so code that reads the two positions must not expect the
// anchor to be the lower one.
TEST_F(InputFieldScene, FocusSelectsEverythingWithTheFocusAtTheStart) {
    Field* field = MakeField(u"hello");
    Focus(field);
    EXPECT_EQ(field->selectionAnchorPosition(), 5);
    EXPECT_EQ(field->selectionFocusPosition(), 0);
}

// Each case gives the text, the caret before the key and what is left after it. In "hello world"
// with the caret at 9, control backspace removes "wor" (6 to 9) and leaves "hello ld". Control
// delete from 2 runs to the next word's start at 6, so "llo " goes with its space, while from 8
// there is no next word and it runs to the end of the text.
TEST_F(InputFieldScene, ControlBackspaceAndDeleteRemoveWholeWords) {
    const struct {
        const char* name;
        std::u16string text;
        int caret;
        KeyCode key;
        EventModifiers modifiers;
        std::u16string result;
    } cases[] = {
        {"back to the word start", u"hello world", 9, KeyCode::Backspace, kCtrl, u"hello ld"},
        {"the word and the space after it", u"hello world ", 12, KeyCode::Backspace, kCtrl, u"hello "},
        {"plain backspace", u"hello world", 9, KeyCode::Backspace, EventModifiers::None, u"hello wold"},
        {"shift keeps it a plain backspace", u"hello world", 9, KeyCode::Backspace, kCtrl | kShift, u"hello wold"},
        {"backspace at the start", u"hello", 0, KeyCode::Backspace, EventModifiers::None, u"hello"},
        {"forward to the next word", u"hello world", 2, KeyCode::Delete, kCtrl, u"heworld"},
        {"forward in the last word", u"hello world", 8, KeyCode::Delete, kCtrl, u"hello wo"},
        {"delete at the end", u"hello", 5, KeyCode::Delete, EventModifiers::None, u"hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field* field = MakeField(c.text);
        Focus(field, c.caret);
        Key(field, c.key, 0, c.modifiers);
        EXPECT_EQ(Base::Utf16ToUtf8(field->text()), Base::Utf16ToUtf8(c.result));
        field->DeactivateInputField();
    }
}

// Every case checks both the text and the clipboard, so a refused combination has to leave both
// alone. The keys are sent with character 0, which means a change can come only from the key code
// and its modifiers, not from a typed letter.
TEST_F(InputFieldScene, ClipboardKeysCopyCutAndPasteOnlyWithTheirModifiers) {
    const struct {
        const char* name;
        KeyCode key;
        EventModifiers modifiers;
        std::u16string result;   // of "abcd" with "bc" selected, clipboard "XY"
        std::u16string clipboard;
    } cases[] = {
        {"control V pastes", KeyCode::V, kCtrl, u"aXYd", u"XY"},
        {"shift insert pastes", KeyCode::Insert, kShift, u"aXYd", u"XY"},
        {"control shift V does not", KeyCode::V, kCtrl | kShift, u"abcd", u"XY"},
        {"alt V does not", KeyCode::V, kAlt, u"abcd", u"XY"},
        {"control C copies", KeyCode::C, kCtrl, u"abcd", u"bc"},
        {"control insert copies", KeyCode::Insert, kCtrl, u"abcd", u"bc"},
        {"control X cuts", KeyCode::X, kCtrl, u"ad", u"bc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field* field = MakeField(u"abcd");
        Focus(field);
        field->SetSelectionAnchorPosition(1);
        field->SetSelectionFocusPosition(3);
        // The clipboard is shared by the cases and the copying ones overwrite it, so it is set
        // again each time.
        Engine::Clipboard::SetText(u"XY");
        Key(field, c.key, 0, c.modifiers);
        EXPECT_EQ(Base::Utf16ToUtf8(field->text()), Base::Utf16ToUtf8(c.result));
        EXPECT_EQ(Base::Utf16ToUtf8(Engine::Clipboard::GetText()), Base::Utf16ToUtf8(c.clipboard));
        field->DeactivateInputField();
    }
}

// Copying from a password field empties the clipboard instead of leaving "old" there. The cut
// still removes the text: focusing selected all of it, and the copy before kept that selection.
TEST_F(InputFieldScene, APasswordCopiesAndCutsNothingToTheClipboard) {
    Field* field = MakeField(u"secret");
    field->SetContentType(Field::ContentType::Password);
    Focus(field);
    Engine::Clipboard::SetText(u"old");
    Key(field, KeyCode::C, 0, kCtrl);
    EXPECT_EQ(Engine::Clipboard::GetText(), u"");
    Key(field, KeyCode::X, 0, kCtrl);
    EXPECT_EQ(Engine::Clipboard::GetText(), u"");
    EXPECT_EQ(field->text(), u"");
}

// A paste that is too long is not refused as a whole: of 20 characters the first five go in, and
// the caret ends after the last one kept.
TEST_F(InputFieldScene, PastingUnderALimitKeepsWhatFits) {
    Field* field = MakeField();
    field->SetCharacterLimit(5);
    Focus(field, 0);
    Engine::Clipboard::SetText(u"abcdefghijklmnopqrst");
    Key(field, KeyCode::V, 0, kCtrl);
    EXPECT_EQ(field->text(), u"abcde");
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(InputFieldScene, AFullTextTakesNoMoreCharacters) {
    Field* field = MakeField(std::u16string(Field::k_MaxTextLength, u' '));
    Focus(field, Field::k_MaxTextLength);
    // Attached after the text is set and the field focused, so it can record only what typing
    // causes.
    Reports reports(field);
    Type(field, u"b");
    EXPECT_EQ(field->text().size(), static_cast<size_t>(Field::k_MaxTextLength));
    EXPECT_TRUE(reports.changed.empty());
}

// The text goes from "old" to "olde" to "older" and back to "old", which makes three change
// reports. The end report carries the restored text, not the typed one.
TEST_F(InputFieldScene, EscapeRestoresTheTextAndEndsWithoutSubmitting) {
    Field* field = MakeField(u"old");
    Reports reports(field);
    Focus(field, 3);
    Type(field, u"er");
    Key(field, KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(field->text(), u"old");
    EXPECT_TRUE(reports.submitted.empty());
    ASSERT_EQ(reports.ended.size(), 1u);
    EXPECT_EQ(reports.ended[0], u"old");
    // Two typed characters, then the restore.
    ASSERT_EQ(reports.changed.size(), 3u);
    EXPECT_EQ(reports.changed.back(), u"old");

    // Nothing typed: the restore raises no change.
    Focus(field, 3);
    // Only the changes are cleared; the end reports go on counting, hence two below.
    reports.changed.clear();
    Key(field, KeyCode::Escape);
    EXPECT_TRUE(reports.changed.empty());
    EXPECT_EQ(reports.ended.size(), 2u);
}

// A field that submits reports one submit and one end and loses the focus, its text unchanged. One
// that takes new lines reports neither, keeps the focus and gains the line feed.
TEST_F(InputFieldScene, ReturnSubmitsUnlessTheFieldTakesNewLines) {
    const struct {
        Field::LineType line;
        std::u16string text;
        bool submits;
    } cases[] = {
        {Field::LineType::SingleLine, u"ab", true},
        {Field::LineType::MultiLineSubmit, u"ab", true},
        {Field::LineType::MultiLineNewline, u"ab\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.line));
        Field* field = MakeField(u"ab", {.lineType = c.line});
        Reports reports(field);
        Focus(field, 2);
        // Return is sent with its character, since the multi-line case needs the line feed to
        // insert.
        Key(field, KeyCode::Return, u'\n');
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(reports.submitted.size(), c.submits ? 1u : 0u);
        EXPECT_EQ(reports.ended.size(), c.submits ? 1u : 0u);
        EXPECT_EQ(field->isFocused(), !c.submits);
    }
}

TEST_F(InputFieldScene, ControlCharactersInASingleLineField) {
    Field* field = MakeField(u"ab");
    Focus(field, 2);
    // Tab, line feed and carriage return are dropped as typed. The line feed made from the
    // end-of-text character below does get in, so the drop looks at the character before that
    // change.
    Type(field, u"\t\n\r");
    EXPECT_EQ(field->text(), u"ab");
    // The end-of-text character becomes a line feed, which is typed.
    Type(field, u"\x03");
    EXPECT_EQ(field->text(), u"ab\n");
}

TEST_F(InputFieldScene, ArrowsMoveAndShiftSelects) {
    Field* field = MakeField(u"one two");
    Focus(field, 0);
    Key(field, KeyCode::RightArrow);
    EXPECT_EQ(field->caretPosition(), 1);
    // Control right goes to the start of the next word: from 1 over "ne " to 4, not to the end of
    // "one" at 3.
    Key(field, KeyCode::RightArrow, 0, kCtrl);
    EXPECT_EQ(field->caretPosition(), 4);
    Key(field, KeyCode::RightArrow, 0, kShift);
    EXPECT_EQ(field->selectionAnchorPosition(), 4);
    EXPECT_EQ(field->selectionFocusPosition(), 5);
    // Without shift a selection collapses to its end first.
    Key(field, KeyCode::LeftArrow);
    EXPECT_EQ(field->selectionAnchorPosition(), 4);
    EXPECT_EQ(field->selectionFocusPosition(), 4);
    Key(field, KeyCode::LeftArrow, 0, kCtrl);
    EXPECT_EQ(field->caretPosition(), 0);
    Key(field, KeyCode::A, 0, kCtrl);
    EXPECT_EQ(field->selectionAnchorPosition(), 7);
    EXPECT_EQ(field->selectionFocusPosition(), 0);
}

// Index 0 is at the right edge here and indices grow to the left, so the right arrow goes from 2
// to 1 and the left arrow back to 2. The arrows follow the screen, not the order of the text.
TEST_F(InputFieldScene, RightMovesBackwardsInARightToLeftParagraph) {
    Field* field = MakeField(u"\u05D0\u05D1\u05D2", {.font = ShippedFont()});
    Focus(field, 2);
    Key(field, KeyCode::RightArrow);
    EXPECT_EQ(field->caretPosition(), 1);
    Key(field, KeyCode::LeftArrow);
    EXPECT_EQ(field->caretPosition(), 2);
}

// A press goes to the nearest character edge: 7.7 widths gives index 8, inside "big", which spans
// 6 to 9. The waits matter as much as the points, since a press soon after another near the same
// place counts as a double click.
TEST_F(InputFieldScene, ADoubleClickSelectsTheWordAndAThirdPressPlacesTheCaret) {
    Field* field = MakeField(u"hello big world");
    Focus(field, 0);
    Frames(60);  // clear of the focus press
    const float w = W();
    const float y = 30;  // inside the only line
    Press(field, {w * 7.7f, y});
    EXPECT_EQ(field->caretPosition(), 8);
    EXPECT_FALSE(field->hasSelection());
    Frames(24);  // 0.4 s
    // A gap of 0.4 s and a shift of one unit still make a double click.
    Press(field, {w * 7.7f + 1.0f, y + 1.0f});
    EXPECT_EQ(field->selectionAnchorPosition(), 6);
    EXPECT_EQ(field->selectionFocusPosition(), 9);
    Frames(6);
    // Only a tenth of a second later, yet this press starts anew: it drops the selection and does
    // not select the word again.
    Press(field, {w * 7.7f, y});
    EXPECT_FALSE(field->hasSelection());
    EXPECT_EQ(field->caretPosition(), 8);
    // Far apart, two quick presses are two single presses.
    Frames(60);
    Press(field, {w * 1.2f, y});
    Frames(6);
    Press(field, {w * 12.2f, y});
    EXPECT_FALSE(field->hasSelection());
    EXPECT_EQ(field->caretPosition(), 12);
    // On a run of separators the run is selected.
    field->SetText(u"ab   cd");
    Frames(60);
    Press(field, {w * 3.2f, y});
    Frames(6);
    Press(field, {w * 3.2f, y});
    EXPECT_EQ(field->selectionAnchorPosition(), 2);
    EXPECT_EQ(field->selectionFocusPosition(), 5);
}

// The field still takes the focus, and three ways of editing are tried: a typed character, a key
// and a paste. With the caret at the end, a working backspace would have removed the 'd'.
TEST_F(InputFieldScene, AReadOnlyFieldEditsNothing) {
    Field* field = MakeField(u"fixed");
    field->SetReadOnly(true);
    Focus(field, 5);
    Type(field, u"x");
    Key(field, KeyCode::Backspace);
    Engine::Clipboard::SetText(u"y");
    Key(field, KeyCode::V, 0, kCtrl);
    EXPECT_EQ(field->text(), u"fixed");
}

// A caret and a selection rectangle are each one quad, so the field is focused at an index, with
// nothing selected, to make the count mean the caret. At 60 frames a second half a period is about
// 35.3 frames: the checks fall at frame 2 (shown), 38 (hidden) and 74 (shown again, after 70.6).
TEST_F(InputFieldScene, TheCaretBlinksWhileFocused) {
    Field* field = MakeField(u"ab");
    Focus(field, 1);
    Frames(2);
    EXPECT_EQ(Quads(field), 1);
    // Half a period later (0.85 blinks a second) the caret is hidden.
    Frames(36);
    EXPECT_EQ(Quads(field), 0);
    Frames(36);
    EXPECT_EQ(Quads(field), 1);
    field->DeactivateInputField();
    Frames(1);
    EXPECT_EQ(Quads(field), 0);
}

}  // namespace
}  // namespace Corvane::UI::Testing
