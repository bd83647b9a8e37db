#pragma once
// Character rules of editable fields: which characters a validation mode
// lets through (and how it recases names), and what separates words for
// word-wise moves, deletion and double-click selection. All indices are
// UTF-16 units.
#include <string_view>

namespace Corvane::UI::InputFieldCharacters {

// The characters an e-mail address may hold besides letters, digits, '@'
// and '.'.
inline constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

// The integer and decimal rule. `text` is the text without the selection,
// `pos` the insertion index, `anchor` and `focus` the selection ends.
char16_t ValidateNumber(bool decimal, std::u16string_view text, int pos, char16_t ch, int anchor, int focus);
char16_t ValidateAlphanumeric(char16_t ch);
// Names: capitals after a space or hyphen, lower case inside a word, single
// spaces, hyphens and one apostrophe, each between letters.
char16_t ValidateName(std::u16string_view text, int pos, char16_t ch);
// The game's names: as above with spaces and one apostrophe, no hyphens.
char16_t ValidateNameWithoutHyphens(std::u16string_view text, int pos, char16_t ch);
// Player names in any script: letters, non-spacing marks, decimal digits,
// spaces and punctuation.
char16_t ValidateUsername(char16_t ch);
char16_t ValidateEmailAddress(std::u16string_view text, int pos, char16_t ch);

// White space, punctuation and control characters by their Unicode
// general category.
bool IsWordSeparator(char16_t c);

}  // namespace Corvane::UI::InputFieldCharacters
