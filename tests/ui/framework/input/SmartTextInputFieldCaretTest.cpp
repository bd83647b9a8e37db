// Caret placement over the generator's records of mixed Latin and Hebrew
// text: points to indices, caret edges at direction changes, moves by line
// and to line ends, selection rectangles and scrolling in the viewport.
#include <gtest/gtest.h>

#include "InputFieldFixture.h"

namespace Corvane::UI::Testing {
namespace {

constexpr auto kShift = EventModifiers::Shift;
constexpr auto kCtrl = EventModifiers::Control;

// "abc" over a right-to-left paragraph of alef, bet, gimel.
const std::u16string kTwoParagraphs = u"abc\n\u05D0\u05D1\u05D2";
// Latin around a Hebrew pair, in a left-to-right paragraph.
const std::u16string kEmbedded = u"ab\u05D0\u05D1cd";

FieldOptions Hebrew(Field::LineType line = Field::LineType::MultiLineNewline,
                    SmartText::BidiSetting bidi = SmartText::BidiSetting::DetectFromText) {
    FieldOptions o;
    o.rect = {10, 10, 200, 80};
    o.lineType = line;
    o.font = ShippedFont();
    o.bidi = bidi;
    return o;
}

float Advance(std::u16string_view text) {
    float x = 0;
    for (char16_t c : text) x += AdvanceOf(*ShippedFont(), c);
    return x;
}

TEST_F(InputFieldScene, APointGivesTheIndexItMeansInEitherDirection) {
    Field* field = MakeField(kTwoParagraphs, Hebrew());
    const float alefLeft = Advance(u"\u05D2\u05D1") + 2.0f;  // after the end marker drawn at the left
    const float alefRight = alefLeft + Advance(u"\u05D0");
    const struct {
        const char* name;
        Engine::Vector2 point;  // in the text's rect; the top line spans y 57..80
        int index;
    } cases[] = {
        {"left of the left-to-right line", {-5, 70}, 0},
        {"right of the left-to-right line", {150, 70}, 3},
        {"left of the right-to-left line: its last index", {-5, 45}, 7},
        {"right of the right-to-left line: its first", {150, 45}, 4},
        {"left half of alef: after it", {alefLeft + 2, 45}, 5},
        {"right half of alef: before it", {alefRight - 2, 45}, 4},
        {"above the text", {20, 100}, 0},
        {"below the text", {20, 5}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(field->GetCharacterIndexFromPosition(c.point), c.index);
    }
}

TEST_F(InputFieldScene, AtADirectionChangeTheCaretKeepsToThePrecedingCharacter) {
    Field* field = MakeField(kEmbedded, Hebrew(Field::LineType::SingleLine, SmartText::BidiSetting::LeftToRight));
    const struct {
        int index;
        float x;
    } cases[] = {
        {0, 0},
        {2, Advance(u"ab")},                // before alef: the right edge of b
        {3, Advance(u"ab\u05D1")},          // between alef and bet: alef's left edge, right of bet
        {4, Advance(u"ab")},                // before c: the left edge of bet, which is b's right edge
        {6, Advance(kEmbedded) + 2.0f},     // the end, past the end marker
    };
    Focus(field);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        field->SetCaretPosition(c.index);
        field->ForceLabelUpdate();
        Frames(1);
        ASSERT_EQ(Quads(field), 1);
        EXPECT_FLOAT_EQ(CaretMesh(field).vertices[0].position.x, c.x);
        EXPECT_FLOAT_EQ(CaretMesh(field).vertices[1].position.x, c.x + 1.0f);
    }
}

TEST_F(InputFieldScene, UpAndDownKeepTheCaretsXWithTiesToTheLowerIndex) {
    // Line 0 has two carets at b's right edge (before alef and before c).
    Field* field = MakeField(kEmbedded + u"\nabcd", Hebrew(Field::LineType::MultiLineNewline,
                                                           SmartText::BidiSetting::LeftToRight));
    Focus(field, 9);  // line 1, before c
    Key(field, KeyCode::UpArrow);
    EXPECT_EQ(field->caretPosition(), 2);
    field->SetCaretPosition(4);
    Key(field, KeyCode::DownArrow);
    EXPECT_EQ(field->caretPosition(), 9);
    // From the first line Up goes to the start; from the last Down to the end.
    field->SetCaretPosition(5);
    Key(field, KeyCode::UpArrow);
    EXPECT_EQ(field->caretPosition(), 0);
    field->SetCaretPosition(8);
    Key(field, KeyCode::DownArrow);
    EXPECT_EQ(field->caretPosition(), 11);
}

TEST_F(InputFieldScene, ASingleLineFieldGoesUpToTheStartAndDownToTheEnd) {
    Field* field = MakeField(u"abcdef");
    Focus(field, 3);
    Key(field, KeyCode::UpArrow);
    EXPECT_EQ(field->caretPosition(), 0);
    Key(field, KeyCode::DownArrow);
    EXPECT_EQ(field->caretPosition(), 6);
}

TEST_F(InputFieldScene, HomeAndEndStopAtTheWrappedLinesEnds) {
    // Wrapped after "aaaa bbbb cccc " at 200 units.
    Field* field = MakeField(u"aaaa bbbb cccc dddd",
                             {.rect = {10, 10, 200, 80}, .lineType = Field::LineType::MultiLineNewline});
    Focus(field, 2);
    Key(field, KeyCode::End, 0, kShift);
    EXPECT_EQ(field->selectionAnchorPosition(), 2);
    EXPECT_EQ(field->selectionFocusPosition(), 14);
    Key(field, KeyCode::End, 0, kShift | kCtrl);
    EXPECT_EQ(field->selectionFocusPosition(), 19);
    field->SetCaretPosition(17);
    Key(field, KeyCode::Home, 0, kShift);
    EXPECT_EQ(field->selectionAnchorPosition(), 17);
    EXPECT_EQ(field->selectionFocusPosition(), 15);
    Key(field, KeyCode::Home, 0, kCtrl);
    EXPECT_EQ(field->caretPosition(), 0);
}

TEST_F(InputFieldScene, ASelectionDrawsOneRectanglePerDirectionRunAndLine) {
    Field* field = MakeField(kEmbedded + u"\nabcd\nefgh", Hebrew(Field::LineType::MultiLineNewline,
                                                                 SmartText::BidiSetting::LeftToRight));
    Focus(field);
    const struct {
        const char* name;
        int anchor, focus;
        int rectangles;
    } cases[] = {
        {"b and alef", 1, 3, 2},
        {"b, the Hebrew pair and c", 1, 5, 3},
        {"inside one run", 4, 6, 1},
        {"over three lines", 5, 14, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetSelectionAnchorPosition(c.anchor);
        field->SetSelectionFocusPosition(c.focus);
        field->ForceLabelUpdate();
        Frames(1);
        EXPECT_EQ(Quads(field), c.rectangles);
    }
    // The "b and alef" rectangles: b, then alef just right of bet.
    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(3);
    field->ForceLabelUpdate();
    Frames(1);
    const auto& v = CaretMesh(field).vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].position.x, Advance(u"a"));
    EXPECT_FLOAT_EQ(v[1].position.x, Advance(u"ab"));
    EXPECT_FLOAT_EQ(v[4].position.x, Advance(u"ab\u05D1"));
    EXPECT_FLOAT_EQ(v[5].position.x, Advance(u"ab\u05D1\u05D0"));
}

TEST_F(InputFieldScene, ScreenOrderMovesLeaveTheEndOfTheText) {
    const struct {
        const char* name;
        std::u16string text;
        bool left;
        int from, to;
    } cases[] = {
        {"left from the end of a left-to-right line", u"abc", true, 3, 2},
        {"left at the start of it", u"abc", true, 0, 0},
        {"right at the end of it", u"abc", false, 3, 3},
        {"right from the end of a right-to-left line", u"\u05D0\u05D1\u05D2", false, 3, 2},
        {"left at the end of it", u"\u05D0\u05D1\u05D2", true, 3, 3},
        {"left inside it goes forwards", u"\u05D0\u05D1\u05D2", true, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field* field = MakeField(c.text, Hebrew(Field::LineType::SingleLine));
        Focus(field, c.from);
        if (c.left)
            field->MoveLeft(false, Field::CaretMoveMode::RenderOrder);
        else
            field->MoveRight(false, Field::CaretMoveMode::RenderOrder);
        EXPECT_EQ(field->caretPosition(), c.to);
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldScene, TheTextScrollsToKeepTheCaretInTheViewport) {
    // 20 mono characters of 12 units in a 100-unit viewport.
    Field* field = MakeField(u"abcdefghijklmnopqrst", {.rect = {10, 10, 100, 40}});
    auto* text = field->textComponent()->rectTransform();
    Focus(field, 20);
    field->ForceLabelUpdate();
    Frames(1);
    // The text's right end meets the viewport's (the caret stands past the
    // end marker, which the text's size does not count).
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 100.0f - 20 * W());
    const float caretOnScreen = text->anchoredPosition().x + CaretMesh(field).vertices[0].position.x;
    // A backspace keeps the caret where it is on the screen.
    Key(field, KeyCode::Backspace);
    Frames(1);
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 100.0f - 19 * W());
    EXPECT_FLOAT_EQ(text->anchoredPosition().x + CaretMesh(field).vertices[0].position.x, caretOnScreen);
    // Back at the start the text returns to its place, and leaves it when unfocused.
    Key(field, KeyCode::Home);
    Frames(1);
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 0.0f);
    Key(field, KeyCode::End);
    Frames(1);
    EXPECT_LT(text->anchoredPosition().x, 0.0f);
    field->DeactivateInputField();
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 0.0f);
}

TEST_F(InputFieldScene, ATextShorterThanTheViewportNeverScrolls) {
    for (Engine::TextAnchor anchor : {Engine::TextAnchor::UpperLeft, Engine::TextAnchor::MiddleCenter,
                                      Engine::TextAnchor::LowerRight}) {
        SCOPED_TRACE(static_cast<int>(anchor));
        Field* field = MakeField(u"ab\ncd", {.rect = {10, 10, 300, 120},
                                             .lineType = Field::LineType::MultiLineNewline,
                                             .alignment = anchor});
        Focus(field, 0);
        for (KeyCode key : {KeyCode::End, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::Home, KeyCode::UpArrow}) {
            Key(field, key);
            Frames(1);
            EXPECT_FLOAT_EQ(field->textComponent()->rectTransform()->anchoredPosition().x, 0.0f);
            EXPECT_FLOAT_EQ(field->textComponent()->rectTransform()->anchoredPosition().y, 0.0f);
        }
        field->DeactivateInputField();
    }
}

}  // namespace
}  // namespace Corvane::UI::Testing
