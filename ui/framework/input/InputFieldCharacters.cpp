/*
 * Decides, one UTF-16 unit at a time, what a typed character may become, and tells which units
 * separate words. The Validate functions return the unit to insert, recased where the name rules
 * ask for it, or 0 to refuse it. They keep no state and never insert anything: the caller passes
 * the text as it stands and does the insertion itself. Callers that filter a whole string must
 * therefore feed it unit by unit, against the text accepted so far.
 */
#include "ui/framework/input/InputFieldCharacters.h"

#include <unicode/uchar.h>

namespace Corvane::UI::InputFieldCharacters {

namespace {

bool IsNameJoiner(char16_t c) { return c == u' ' || c == u'\'' || c == u'-'; }

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

}  // namespace

char16_t ValidateNumber(bool decimal, std::u16string_view text, int pos, char16_t ch, int anchor, int focus) {
    const bool startsWithDash = !text.empty() && text[0] == u'-';
    const bool cursorBeforeDash = pos == 0 && startsWithDash;
    const bool dashInSelection = startsWithDash && ((anchor == 0 && focus > 0) || (focus == 0 && anchor > 0));
    const bool selectionAtStart = anchor == 0 || focus == 0;
    // Nothing goes in front of a dash that stays.
    if (cursorBeforeDash && !dashInSelection) return 0;
    if (ch >= u'0' && ch <= u'9') return ch;
    // A dash may only lead: typing it at index 3 of "123" with both selection ends at 3 is
    // refused, at index 0 it goes in.
    if (ch == u'-' && (pos == 0 || selectionAtStart)) return ch;
    // One decimal mark in the whole text, whichever of the two it is: once "1,5" is held, a
    // further '.' is refused as well.
    if ((ch == u'.' || ch == u',') && decimal && text.find_first_of(u".,") == std::u16string_view::npos) return ch;
    return 0;
}

char16_t ValidateAlphanumeric(char16_t ch) { return IsAsciiLetterOrDigit(ch) ? ch : 0; }

char16_t ValidateName(std::u16string_view text, int pos, char16_t ch) {
    const size_t at = static_cast<size_t>(pos);
    // The sign of pos is tested before `at` counts, because a negative pos becomes a huge size_t.
    // Appending (pos equal to the size) has a previous unit but no next one.
    const bool hasPrevious = pos > 0 && at <= text.size();
    const bool hasNext = pos >= 0 && at < text.size();
    const char16_t previous = hasPrevious ? text[at - 1] : 0;
    const char16_t next = hasNext ? text[at] : 0;
    if (u_isalpha(ch)) {
        // Letters are recased, not refused: 's' after "Ann " goes in as 'S', and 'S' after "Ann"
        // as 's'. After an apostrophe either case is kept.
        if (u_islower(ch) && (pos == 0 || previous == u' ' || previous == u'-'))
            return static_cast<char16_t>(u_toupper(ch));
        if (u_isupper(ch) && pos > 0 && !IsNameJoiner(previous)) return static_cast<char16_t>(u_tolower(ch));
        return ch;
    }
    if (ch == u' ' || ch == u'-') {
        if (pos == 0) return 0;
        if (hasPrevious && IsNameJoiner(previous)) return 0;
        // Looking ahead matters when inserting in the middle: a space at index 3 of "Ann Lee"
        // would stand next to the existing one.
        if (hasNext && IsNameJoiner(next)) return 0;
        return ch;
    }
    if (ch == u'\'') {
        if (text.find(u'\'') != std::u16string_view::npos) return 0;
        if ((hasPrevious && IsNameJoiner(previous)) || (hasNext && IsNameJoiner(next))) return 0;
        return ch;
    }
    return 0;
}

// A typed hyphen matches no branch and reaches the final refusal. A hyphen already in the text is
// no joiner here, so a capital typed after it is lowered.
char16_t ValidateNameWithoutHyphens(std::u16string_view text, int pos, char16_t ch) {
    const size_t at = static_cast<size_t>(pos);
    const bool hasPrevious = pos > 0 && at <= text.size();
    const bool hasNext = pos >= 0 && at < text.size();
    const char16_t previous = hasPrevious ? text[at - 1] : 0;
    const char16_t next = hasNext ? text[at] : 0;
    const auto joiner = [](char16_t c) { return c == u' ' || c == u'\''; };
    if (u_isalpha(ch)) {
        if (u_islower(ch) && (pos == 0 || previous == u' ')) return static_cast<char16_t>(u_toupper(ch));
        if (u_isupper(ch) && pos > 0 && !joiner(previous)) return static_cast<char16_t>(u_tolower(ch));
        return ch;
    }
    if (ch == u'\'') {
        if (text.find(u'\'') != std::u16string_view::npos) return 0;
        if ((hasPrevious && joiner(previous)) || (hasNext && joiner(next))) return 0;
        return ch;
    }
    if (ch == u' ') {
        if (pos == 0 || (hasPrevious && joiner(previous)) || (hasNext && joiner(next))) return 0;
        return ch;
    }
    return 0;
}

char16_t ValidateUsername(char16_t ch) {
    switch (u_charType(ch)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_NON_SPACING_MARK:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_SPACE_SEPARATOR:
        case U_CONNECTOR_PUNCTUATION:
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_OTHER_PUNCTUATION: return ch;
        // Symbols and control characters end here, as do surrogate halves, so a character stored
        // as two units is refused half by half.
        default: return 0;
    }
}

char16_t ValidateEmailAddress(std::u16string_view text, int pos, char16_t ch) {
    if (IsAsciiLetterOrDigit(ch)) return ch;
    if (ch == u'@') return text.find(u'@') == std::u16string_view::npos ? ch : 0;
    if (kEmailSpecialCharacters.find(ch) != std::u16string_view::npos) return ch;
    if (ch == u'.') {
        // The clamp below needs at least one unit to land on, so an empty text is settled first.
        if (text.empty()) return ch;
        const int last = static_cast<int>(text.size()) - 1;
        // Clamping lets the end of the text be tested too: appending to "a." gives index 2,
        // clamped to 1, which is a dot, so the second dot is refused.
        const auto at = [&](int i) { return text[static_cast<size_t>(i < 0 ? 0 : (i > last ? last : i))]; };
        return at(pos) != u'.' && at(pos + 1) != u'.' ? ch : 0;
    }
    return 0;
}

// An apostrophe is punctuation, so "don't" counts as two words, while symbols such as '$' and '+'
// stay inside a word.
bool IsWordSeparator(char16_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
    switch (u_charType(c)) {
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_CONNECTOR_PUNCTUATION:
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_OTHER_PUNCTUATION:
        case U_CONTROL_CHAR: return true;
        default: return false;
    }
}

}  // namespace Corvane::UI::InputFieldCharacters
